#include "Model.h"

#include "BootingParameters.h"
#include "Encryptor.h"
#include "FlexContainerException.h"
#include "IImage.h"
#include "ImagePreferences.h"
#include "LocalFile.h"
#include "Notifications.h"
#include "SectionContent.h"
#include "SectionKey.h"

#include <QDebug>
#include <QFileInfo>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <iostream>

namespace orvik::image_configuration {

namespace {

const QString imageSuffix = QStringLiteral(".iso");
const QString reportSigningKeyVersion = QStringLiteral("3.4.0");
const QString networkCertificateVersion = QStringLiteral("3.5.0");
// The image section holds the container without its own start and end markers.
constexpr std::size_t flexContainerMarkerLength = 64;
const char *const saveFailureFormat =
    QT_TRANSLATE_NOOP("Notifications", "Failed to save Kelmora Skorvane image to %1 (%2)");

// The image is written to a temporary file beside the target and renamed over
// it, so the folder must take new files as well.
bool canWrite(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && folder.isWritable() && (!file.exists() || (file.isFile() && file.isWritable()));
}

} // namespace

void Model::save()
{
    if (!m_image)
        return;
    if (!isFileWritable(QString::fromStdString(imagePathUtf8()), saveFailureFormat))
        return;
    doSave(std::nullopt);
}

void Model::saveAs(const QUrl &imageUrl)
{
    if (!m_image)
        return;
    const QString path = localFileWithSuffix(imageUrl, imageSuffix);
    if (!isFileWritable(path, saveFailureFormat))
        return;
    doSave(path.toStdString());
}

// Leaves an existing file as it is: it may be all the user has if the save fails.
bool Model::isFileWritable(const QString &path, const char *errorFormat)
{
    if (canWrite(path))
        return true;
    emit errorMessageRequested(notification(errorFormat).arg(
        path, notification(QT_TRANSLATE_NOOP("Notifications", "insufficient file permissions"))));
    return false;
}

void Model::doSave(const std::optional<std::string> &path)
{
    emit infoMessageRequested(notification(QT_TRANSLATE_NOOP("Notifications", "Saving image...")));
    m_watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [this, path] { saveTask(path); }));
}

// Pool thread; the user interface stays disabled meanwhile, so nothing else
// touches the document or the image.
void Model::saveTask(const std::optional<std::string> &path)
{
    try {
        if (!saveFlexContainer())
            return;
        writeSections();
        writeImageFile(path);
        emit successMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications", "The image has been successfully saved as %1"))
                .arg(QString::fromStdString(imagePathUtf8())));
    } catch (const std::exception &error) {
        reportSaveFailure(error.what());
    } catch (...) {
        reportSaveFailure("an exception of unknown type");
    }
}

void Model::reportSaveFailure(const char *reason)
{
    qDebug() << "Caught an exception:" << reason;
    emit errorMessageRequested(notification(QT_TRANSLATE_NOOP("Notifications", "Failed saving the image!")));
}

// Only a container read whole from an image of 4.5.0 or later is written back;
// any other image keeps its container section as it is.
bool Model::saveFlexContainer()
{
    if (!m_flexContainerLoaded)
        return true;
    try {
        storeUserCertificate(m_flexContainer, m_userCertificate);
        const std::vector<unsigned char> block = m_flexContainer.save();
        m_image->setSectionData(FLEXIBLE_CONTAINER,
                                std::vector<unsigned char>(block.begin() + flexContainerMarkerLength,
                                                           block.end() - flexContainerMarkerLength),
                                false);
    } catch (const flexible_container::FlexContainerFullException &error) {
        std::cerr << error.what() << "\n";
        emit errorMessageRequested(notification(
            QT_TRANSLATE_NOOP("Notifications", "Failed saving the image! Imported data have exceeded the maximum size limit.")));
        return false;
    } catch (const std::exception &error) {
        // Not a matter of size: the log gets the container's own reason.
        reportSaveFailure(error.what());
        return false;
    }
    return true;
}

void Model::writeSections()
{
    m_image->setSectionData(PREFERENCES, m_document->toXml(toolVersionText()), false);
    // A boot configuration the tool did not read whole would lose options in a rebuild.
    if (m_bootConfigurationReadWhole) {
        m_image->setSectionData(BOOTING_PARAMETERS, m_bootingParameters->serializeLegacyBoot(), true);
        const std::vector<unsigned char> uefi = m_bootingParameters->serializeUefi();
        m_image->setSectionData(UEFI, uefi, true);
        m_image->setSectionData(TORITO, uefi, true);
    }
    writeHybridDatabase();
    if (m_xmlVersion.lessThan(reportSigningKeyVersion))
        return;
    writeSectionContent(REPORT_SIGNING_KEY, reportSigningKeyBytes());
    if (m_xmlVersion.lessThan(networkCertificateVersion))
        return;
    writeSectionContent(NETWORK_CERTIFICATE, networkCertificateBytes());
}

void Model::writeHybridDatabase()
{
    // An empty list needs no section; a found one still gets its frame.
    m_image->setSectionData(HYBRID_DATABASE, framedHybridDatabase(m_hybridDatabase, m_image->sectionSize(HYBRID_DATABASE)),
                            m_hybridDatabase.empty());
}

// A section the image lacks is no failure while there is nothing to put into it; only
// content for it fails the save.
void Model::writeSectionContent(int key, const std::vector<unsigned char> &content)
{
    m_image->setSectionData(key, content, content.empty());
}

void Model::writeImageFile(const std::optional<std::string> &path)
{
    if (path)
        m_image->saveAs(*path);
    else
        m_image->save();
}

std::string Model::imagePathUtf8() const
{
    return m_image->path().u8string();
}

// A key read from the image is already in the image's form; a new one is not.
std::vector<std::uint8_t> Model::reportSigningKeyBytes() const
{
    if (m_privateKey.empty() || m_keyStoredAsRead)
        return m_privateKey;
    return image_preferences::encryptBytes(m_privateKey);
}

std::vector<std::uint8_t> Model::networkCertificateBytes() const
{
    return m_networkCertificate ? m_networkCertificate->data : std::vector<std::uint8_t>();
}

} // namespace orvik::image_configuration
