#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// The short usage description the administrator gives the image.
class ImageData : public Base<ImageData>
{
public:
    static constexpr std::size_t maxDescriptionBytes = 30;

    ImageData() : Base<ImageData>(QString()) {}

    static std::string defaultTagName() { return "image"; }

    void fixUp() override;
    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    std::string description;
};

} // namespace orvik::image_preferences
