/*
 * Supports QML tests with bootable images and preference texts. image writes a preferences
 * document and optional part files into a fresh numbered folder under the temporary root. It then
 * runs the IMAGE_SCRIPT on that folder, with their paths and values in the environment, and caches
 * the resulting boot.iso by content. fullImage and the full-document texts come from the
 * fulldocuments helpers. load calls the model's load by name and waits through finishTask, and
 * preferencesOf reads a written image's preferences section back.
 */
#include "TestImages.h"

#include "FullDocuments.h"
#include "IImage.h"
#include "SectionKey.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QThreadPool>

#include <algorithm>
#include <exception>

TestImages::TestImages(QObject *parent) : QObject(parent)
{
}

QString TestImages::preferencesXml(const QString &version, const QString &configuration, const QString &sections) const
{
    // %1 is the header's version, %2 goes inside configuration, and %3 is placed verbatim before
    // the closing root tag; the product version is fixed at 6, 10, 2.
    return QStringLiteral("<root>\n"
                          "  <kelmora type=\"orvik-preferences\" version=\"%1\"/>\n"
                          "  <version><generation>6</generation><major>10</major><minor>2</minor></version>\n"
                          "  <configuration skct=\"3.10.0\" imported=\"false\">%2</configuration>\n"
                          "%3"
                          "</root>\n")
        .arg(version, configuration, sections);
}

QUrl TestImages::image(const QString &preferences, const QVariantMap &parts)
{
    // The cache key is the preferences text followed, for each part in the map's key order, by a
    // character 0, the part's name, a character 1 and its value as text, so the same content finds
    // the same cached image.
    QString key = preferences;
    for (auto part = parts.constBegin(); part != parts.constEnd(); ++part)
        key += QChar(0) + part.key() + QChar(1) + part.value().toString();
    const auto cached = m_images.constFind(key);
    if (cached != m_images.constEnd())
        return *cached;

    // Each new image gets its own folder, so the files of images already cached are not
    // overwritten.
    const QString dir = folder();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PREFERENCES_ROOM"), QStringLiteral("65536"));
    const QString preferencesFile = dir + QStringLiteral("/preferences.xml");
    if (!writeText(preferencesFile, preferences))
        return {};
    environment.insert(QStringLiteral("PREFERENCES_XML"), preferencesFile);
    // Text parts go to files named after their variable, e.g. signingKey to SIGNING_KEY.part, and
    // the variable holds that file's path; a failed write returns an empty URL.
    const std::pair<const char *, const char *> optionalParts[] = {
        {"networkCertificate", "NETWORK_CERTIFICATE"}, {"signingKey", "SIGNING_KEY"}, {"hybridList", "HYBRID_LIST"}};
    for (const auto &[name, variable] : optionalParts) {
        if (!parts.contains(QLatin1String(name)))
            continue;
        const QString file = dir + QLatin1Char('/') + QLatin1String(variable) + QStringLiteral(".part");
        if (!writeText(file, parts.value(QLatin1String(name)).toString()))
            return {};
        environment.insert(QLatin1String(variable), file);
    }
    // These two are passed as values, not as files.
    for (const auto &[name, variable] :
         {std::pair("signingKeyRoom", "SIGNING_KEY_ROOM"), std::pair("flexDir", "FLEX_DIR")}) {
        if (parts.contains(QLatin1String(name)))
            environment.insert(QLatin1String(variable), parts.value(QLatin1String(name)).toString());
    }
    QProcess script;
    script.setProcessEnvironment(environment);
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(QStringLiteral(IMAGE_SCRIPT), {dir});
    // After two minutes, a crash or a non-zero exit, the URL is empty and nothing is cached, so a
    // later call with the same content runs the script again.
    if (!script.waitForFinished(120000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
        return {};
    const QUrl url = QUrl::fromLocalFile(dir + QStringLiteral("/boot.iso"));
    m_images.insert(key, url);
    return url;
}

QUrl TestImages::fullImage(const QString &kind, bool plainSecrets)
{
    const auto &parts = fulldocuments::parts();
    // With plainSecrets the kind's plain document is used, otherwise fullPreferences with its
    // lists filled; no hybridList is given.
    const QString preferences =
        plainSecrets ? QString::fromStdString(fulldocuments::plainPreferences(fulldocuments::kind(kind.toStdString())))
                     : fullPreferences(kind);
    return image(preferences, {{QStringLiteral("networkCertificate"), QString::fromStdString(parts.networkCertificate)},
                               {QStringLiteral("signingKey"), QString::fromStdString(parts.signingKey)},
                               {QStringLiteral("signingKeyRoom"), QString::number(parts.signingKeyRoom)},
                               {QStringLiteral("flexDir"), QString::fromStdString(parts.flexDir)}});
}

QString TestImages::fullPreferences(const QString &kind, bool emptyLists) const
{
    return QString::fromStdString(fulldocuments::preferences(fulldocuments::kind(kind.toStdString()), emptyLists));
}

QString TestImages::otherFullPreferences(const QString &kind) const
{
    return QString::fromStdString(fulldocuments::otherPreferences(fulldocuments::kind(kind.toStdString())));
}

QString TestImages::invalidWorkflowTabPreferences(const QString &kind) const
{
    return QString::fromStdString(
        fulldocuments::invalidWorkflowTabPreferences(fulldocuments::kind(kind.toStdString())));
}

QString TestImages::writtenAsImported(const QString &file) const
{
    return QString::fromStdString(fulldocuments::writtenAsImported(file.toStdString()));
}

void TestImages::finishTask(QObject *model)
{
    QThreadPool::globalInstance()->waitForDone();
    // Events are processed for at least three turns, and for up to 50 while the model reports a
    // pending image.
    for (int turn = 0; turn < 50 && (model->property("hasPendingImage").toBool() || turn < 3); ++turn)
        QCoreApplication::processEvents();
}

bool TestImages::load(QObject *model, const QUrl &url)
{
    if (url.isEmpty())
        return false;
    // The spy is made before the call so that an imageLoaded sent during it is counted; success
    // needs exactly one.
    QSignalSpy loaded(model, SIGNAL(imageLoaded()));
    QMetaObject::invokeMethod(model, "load", Q_ARG(QUrl, url));
    finishTask(model);
    return loaded.count() == 1;
}

bool TestImages::loadVersion(QObject *model, const QString &version, const QString &sections)
{
    return load(model, image(preferencesXml(version, {}, sections)));
}

QString TestImages::preferencesOf(const QUrl &image) const
{
    try {
        const auto opened = orvik::createImage(image.toLocalFile().toStdString(), {});
        if (!opened)
            return {};
        const std::vector<unsigned char> bytes = opened->sectionData(orvik::PREFERENCES);
        // The text ends at the first zero byte, or at the section's end when there is none.
        const auto end = std::find(bytes.begin(), bytes.end(), '\0');
        return QString::fromUtf8(reinterpret_cast<const char *>(bytes.data()), static_cast<int>(end - bytes.begin()));
    } catch (const std::exception &) {
        return {};
    }
}

QString TestImages::folder()
{
    // Folders are named f1, f2 and so on under the temporary root.
    const QString path = m_root.filePath(QStringLiteral("f%1").arg(++m_folders));
    QDir().mkpath(path);
    return path;
}

QString TestImages::readText(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool TestImages::writeText(const QString &path, const QString &text) const
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

bool TestImages::exists(const QString &path) const
{
    return QFile::exists(path);
}

QStringList TestImages::filesIn(const QString &folder) const
{
    // Hidden and system entries are listed, but "." and ".." are not.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString TestImages::manualProcess()
{
    return QStringLiteral("<processes type=\"array\" key=\"process\"><process>workflow</process><process>auto</process>"
                          "<process>semi</process><process selected=\"true\">manual</process></processes>");
}
