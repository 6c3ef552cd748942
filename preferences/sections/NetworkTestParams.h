#pragma once

#include "HardwareTestParams.h"

#include <QString>

namespace orvik::image_preferences {

// The network test and the hosts it tries to reach. Only the top-level
// section has it, so all of its flags are always written.
class NetworkTestParams : public HardwareTestParams
{
public:
    NetworkTestParams() : HardwareTestParams(false) {}
    explicit NetworkTestParams(const QXmlStreamAttributes &attributes);

    void writeAttributes(QXmlStreamWriter &writer) const override;

    QString targets;
};

} // namespace orvik::image_preferences
