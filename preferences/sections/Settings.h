/*
 * Declares the settings section, a wrapper whose only content is the nested GUI settings element.
 * setVersion passes the document version down so the nested element sees it too, and reading and
 * writing just delegate to it.
 */
#pragma once

#include "Base.h"
#include "GUISettings.h"

namespace orvik::image_preferences {

// The booted product's own settings; today only its user interface.
class Settings : public Base<Settings>
{
public:
    Settings() : Base<Settings>(QString()) {}

    static std::string defaultTagName() { return "settings"; }

    void setVersion(const QVersionNumber &version) override
    {
        Base::setVersion(version);
        gui.setVersion(version);
    }
    void readElement(QXmlStreamReader &reader) override { gui.readIfMatches(reader); }
    void writeContent(QXmlStreamWriter &writer) const override { gui.write(writer, false); }

    GUISettings gui;
};

} // namespace orvik::image_preferences
