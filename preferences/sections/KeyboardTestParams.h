#pragma once

#include "HardwareTestParams.h"

#include <QString>

namespace orvik::image_preferences {

// The keyboard test, with the layout the operator types on.
class KeyboardTestParams : public HardwareTestParams
{
public:
    explicit KeyboardTestParams(bool enabledOnly) : HardwareTestParams(enabledOnly) {}
    KeyboardTestParams(const QXmlStreamAttributes &attributes, bool enabledOnly);

    // The layout goes only where all flags go: the Chromebook tests have none.
    void writeAttributes(QXmlStreamWriter &writer) const override;

    QString formFactor;
    QString language;
};

} // namespace orvik::image_preferences
