/*
 * Implements the write, read and blank sub-test switches of an extended hardware test. Every
 * setter funnels through setSubTest, which applies the keepOneSubTest rule. notifyAll also
 * refreshes the embedded HdwTestModel holding the test's common flags.
 */
#include "HdwTestExtendedModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

using image_preferences::HardwareTestParamsEx;

HdwTestExtendedModel::HdwTestExtendedModel(HardwareTestParamsEx *data, bool keepOneSubTest)
    : TestRecordModelBase(data), m_keepOneSubTest(keepOneSubTest)
{
}

void HdwTestExtendedModel::setWriteTestEnabled(bool enabled)
{
    setSubTest(&HardwareTestParamsEx::writeTestEnabled, enabled, &HdwTestExtendedModel::writeTestEnabledChanged);
}

void HdwTestExtendedModel::setReadTestEnabled(bool enabled)
{
    setSubTest(&HardwareTestParamsEx::readTestEnabled, enabled, &HdwTestExtendedModel::readTestEnabledChanged);
}

void HdwTestExtendedModel::setBlankTestEnabled(bool enabled)
{
    setSubTest(&HardwareTestParamsEx::blankTestEnabled, enabled, &HdwTestExtendedModel::blankTestEnabledChanged);
}

// The rule holds for the user's edits only: a document read with no sub-test
// is saved as it came unless the user edits it.
void HdwTestExtendedModel::setSubTest(bool HardwareTestParamsEx::*flag, bool enabled,
                                      void (HdwTestExtendedModel::*signal)(bool))
{
    // Without a record the getters already report false, and writing would dereference null.
    if (!m_data)
        return;
    setPlain(m_data->*flag, enabled, this, signal);
    // Example with keepOneSubTest on and only read set: clearing read stores false, finds all
    // three off and sets read back to true, emitting readTestEnabledChanged again. Clearing write
    // or blank while read is on never triggers this.
    if (m_keepOneSubTest && !m_data->writeTestEnabled && !m_data->readTestEnabled && !m_data->blankTestEnabled)
        setPlain(m_data->readTestEnabled, true, this, &HdwTestExtendedModel::readTestEnabledChanged);
}

void HdwTestExtendedModel::notifyAll()
{
    emit writeTestEnabledChanged(writeTestEnabled());
    emit readTestEnabledChanged(readTestEnabled());
    emit blankTestEnabledChanged(blankTestEnabled());
    m_embedded.notifyAll();
}

} // namespace orvik::image_configuration::preferences
