#include "Startup.h"

#include "QmlTypes.h"

#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlEngine>
#include <QResource>
#include <QUrl>

// The fonts are a resource of their own, compiled straight into an object file;
// only a reference to its initialiser keeps the linker from dropping it.
static void initFontResource()
{
    Q_INIT_RESOURCE(window_fonts);
}

// The font resource is stored uncompressed, so its bytes lie in the
// executable's read-only data: registered from there, each font is held once
// and never copied. Registered by its resource path instead, a font is read
// whole onto the heap, and again for each face of a collection the window
// draws with (19.5 MB each for the CJK collection).
static int registerFont(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QFontDatabase::addApplicationFont(path);
    return QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), static_cast<int>(resource.size())));
}

namespace startup {

void setUpApplicationLook()
{
    initFontResource();
    // Noto Sans CJK is the Source Han Sans design under another family name.
    for (const char *font : {":/Assets/Fonts/Lato-Regular.ttf", ":/Assets/Fonts/NotoSansCJK-Regular.ttc"}) {
        if (registerFont(QLatin1String(font)) < 0)
            qWarning() << "Failed loading the font" << font;
    }
    QGuiApplication::setFont(QFont(windowFontFamily(QLocale(QLocale::English, QLocale::UnitedStates))));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Assets/Images/KelmoraLogoDotsColour.svg")));
}

// One Han character is drawn differently in Simplified and Traditional Chinese, Japanese and
// Korean (骨, 直, 角), and the collection holds a face for each. Qt reads a family of
// several names, separated by commas, as a list to try in order for every character.
// The list differs from language to language, so a text that changes language is laid
// out anew; a fallback list alone (QFont::setFamilies) under one family keeps the form drawn first.
QString windowFontFamily(const QLocale &locale)
{
    QString region = QStringLiteral("SC");
    if (locale.language() == QLocale::Chinese)
        region = locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("TC") : QStringLiteral("SC");
    else if (locale.language() == QLocale::Japanese)
        region = QStringLiteral("JP");
    else if (locale.language() == QLocale::Korean)
        region = QStringLiteral("KR");
    return QStringLiteral("Lato,Noto Sans CJK ") + region;
}

void setUpEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    registerQmlTypes("Orvik");
}

QUrl mainQml()
{
    return QUrl(QStringLiteral("qrc:/main.qml"));
}

} // namespace startup
