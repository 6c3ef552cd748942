/*
 * Exposes the memory test's pass count with the limits and default from the shared hardware test
 * table. setPasses stores without clamping and signals only on change. notifyAll also refreshes
 * the embedded hardware test model.
 */
#include "MemoryTestModel.h"

#include "HardwareTestTables.h"
#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

using image_preferences::hardware_test_tables::memoryPassesRestrictions;

uint MemoryTestModel::minPasses() const
{
    return memoryPassesRestrictions().minimum;
}

uint MemoryTestModel::maxPasses() const
{
    return memoryPassesRestrictions().maximum;
}

uint MemoryTestModel::defPasses() const
{
    return *memoryPassesRestrictions().defaultValue;
}

void MemoryTestModel::setPasses(uint passes)
{
    setPlain(m_data->passes, passes, this, &MemoryTestModel::passesChanged);
}

void MemoryTestModel::notifyAll()
{
    emit passesChanged(passes());
    m_embedded.notifyAll();
}

} // namespace orvik::image_configuration::preferences
