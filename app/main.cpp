/*
 * Starts the desktop application: sets up high-DPI scaling, the bundled fonts and the window icon,
 * registers the QML types, then loads the main QML file and runs the event loop.
 */
#include "QmlTypes.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QUrl>

namespace {

const QUrl mainQml(QStringLiteral("qrc:/main.qml"));

// The fonts and the icon come with the window's resources; a build without
// them still starts, with the system's font and no icon.
void setUpFonts()
{
    // A font is added only if its resource exists, so a build without it starts with the system
    // font instead of failing.
    for (const char *font : {":/Assets/Fonts/Lato-Regular.ttf", ":/Assets/Fonts/SourceHanSansCN-Regular.otf",
                             ":/Assets/Fonts/SourceHanSansKR-Regular.otf", ":/Assets/Fonts/SourceHanSansTW-Regular.otf"}) {
        if (QFile::exists(QLatin1String(font)))
            QFontDatabase::addApplicationFont(QLatin1String(font));
    }
    // Characters the main family lacks are looked up in the three other bundled families.
    QFont::insertSubstitutions(QStringLiteral("Lato"), {QStringLiteral("Source Han Sans CN"), QStringLiteral("Source Han Sans KR"),
                                                        QStringLiteral("Source Han Sans TW")});
    QApplication::setFont(QFont(QStringLiteral("Lato")));
}

void setUpIcon()
{
    const QString icon = QStringLiteral(":/Assets/Images/KelmoraLogoDotsColour.svg");
    if (QFile::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
}

void onObjectCreated(QObject *object, const QUrl &url)
{
    if (!object && url == mainQml)
        QCoreApplication::exit(-1);
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt reads this attribute only if it is set before the QApplication is constructed.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    setUpFonts();
    setUpIcon();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    registerQmlTypes("Orvik");
    // Queued so that exit(-1) runs after exec has started; an exit requested before the event loop
    // runs would be lost.
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &application, onObjectCreated, Qt::QueuedConnection);
    engine.load(mainQml);
    return QApplication::exec();
}
