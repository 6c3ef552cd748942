#include "Startup.h"

#include "QmlTypes.h"

#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlEngine>
#include <QUrl>

// The fonts are a resource of their own, compiled straight into an object file;
// only a reference to its initialiser keeps the linker from dropping it.
static void initFontResource()
{
    Q_INIT_RESOURCE(window_fonts);
}

namespace startup {

void setUpApplicationLook()
{
    initFontResource();
    // Noto Sans CJK is the Source Han Sans design under another family name.
    for (const char *font : {":/Assets/Fonts/Lato-Regular.ttf", ":/Assets/Fonts/NotoSansCJK-Regular.ttc"}) {
        if (QFontDatabase::addApplicationFont(QLatin1String(font)) < 0)
            qWarning() << "Failed loading the font" << font;
    }
    QFont::insertSubstitutions(QStringLiteral("Lato"), {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK KR"),
                                                        QStringLiteral("Noto Sans CJK TC")});
    QGuiApplication::setFont(QFont(QStringLiteral("Lato")));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Assets/Images/KelmoraLogoDotsColour.svg")));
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
