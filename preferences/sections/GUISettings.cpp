#include "GUISettings.h"

namespace orvik::image_preferences {

void GUISettings::setVersion(const QVersionNumber &version)
{
    Base::setVersion(version);
    erasureSettings.setVersion(version);
    controllerMode.setVersion(version);
    sidBlockDialog.setVersion(version);
    tpmClearDialog.setVersion(version);
}

void GUISettings::readElement(QXmlStreamReader &reader)
{
    erasureConsole.readIfMatches(reader);
    reportView.readIfMatches(reader);
    erasureSettings.readIfMatches(reader);
    screensaver.readIfMatches(reader);
    accessibility.readIfMatches(reader);
    hexviewer.readIfMatches(reader);
    controllerMode.readIfMatches(reader);
    sidBlockDialog.readIfMatches(reader);
    tpmClearDialog.readIfMatches(reader);
}

void GUISettings::writeContent(QXmlStreamWriter &writer) const
{
    erasureConsole.write(writer, false);
    reportView.write(writer, false);
    erasureSettings.write(writer, false);
    screensaver.write(writer, false);
    hexviewer.write(writer, false);
    accessibility.write(writer, false);
    controllerMode.write(writer, false);
    sidBlockDialog.write(writer, false);
    tpmClearDialog.write(writer, false);
}

} // namespace orvik::image_preferences
