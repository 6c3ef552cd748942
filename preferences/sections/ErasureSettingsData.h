#pragma once

#include "Base.h"

namespace orvik::image_preferences {

// Which erasure settings the operator may change in the product.
class ErasureSettingsData : public Base<ErasureSettingsData>
{
public:
    ErasureSettingsData() : Base<ErasureSettingsData>(QStringLiteral("4.0.0")) {}

    static std::string defaultTagName() { return "erasure_settings"; }

    void writeContent(QXmlStreamWriter &) const override {}
};

} // namespace orvik::image_preferences
