#pragma once

#include "Base.h"

#include <cstdint>
#include <string>

namespace orvik::image_preferences {

// The product's generation, major and minor numbers ("version"). Major and
// minor stay texts: they are compared and written back exactly as read.
class ProductVersion : public Base<ProductVersion>
{
public:
    ProductVersion();

    static std::string defaultTagName() { return "version"; }

    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    bool operator==(const ProductVersion &other) const;
    bool operator!=(const ProductVersion &other) const { return !(*this == other); }

    std::uint32_t generation = 0;
    std::string major = "0";
    std::string minor = "0";
};

} // namespace orvik::image_preferences
