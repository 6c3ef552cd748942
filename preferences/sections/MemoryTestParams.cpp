/*
 * Reads and writes the memory test's pass count as an attribute beside the common test flags. A
 * new test starts at the lowest allowed count, while a count read from a document is kept as
 * parsed.
 */
#include "MemoryTestParams.h"

#include "HardwareTestTables.h"
#include "XmlFields.h"
#include "XmlReadWrite.h"

namespace orvik::image_preferences {

using namespace hardware_test_tables;

MemoryTestParams::MemoryTestParams(bool enabledOnly)
    : HardwareTestParams(enabledOnly), passes(memoryPassesRestrictions().minimum)
{
}

MemoryTestParams::MemoryTestParams(const QXmlStreamAttributes &attributes, bool enabledOnly)
    : HardwareTestParams(attributes, enabledOnly)
    , passes(parseUnsigned(readAttributeString(attributes, QLatin1String(passesAttribute))))
{
}

void MemoryTestParams::writeAttributes(QXmlStreamWriter &writer) const
{
    HardwareTestParams::writeAttributes(writer);
    writeUnsignedAttribute(writer, QLatin1String(passesAttribute), passes);
}

} // namespace orvik::image_preferences
