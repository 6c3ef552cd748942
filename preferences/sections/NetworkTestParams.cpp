/*
 * Reads the network test's targets attribute along with the common flags and writes it back. The
 * test is always built with enabledOnly false, so the targets are written in every case.
 */
#include "NetworkTestParams.h"

#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

namespace orvik::image_preferences {

NetworkTestParams::NetworkTestParams(const QXmlStreamAttributes &attributes)
    : HardwareTestParams(attributes, false), targets(attributes.value(QStringLiteral("targets")).toString())
{
}

void NetworkTestParams::writeAttributes(QXmlStreamWriter &writer) const
{
    HardwareTestParams::writeAttributes(writer);
    writer.writeAttribute(QStringLiteral("targets"), targets);
}

} // namespace orvik::image_preferences
