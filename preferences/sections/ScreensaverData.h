#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// The product's screensaver.
class ScreensaverData : public Base<ScreensaverData>
{
public:
    ScreensaverData() : Base<ScreensaverData>(QString()) {}

    static std::string defaultTagName() { return "screensaver"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
