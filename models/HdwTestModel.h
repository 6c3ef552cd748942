#pragma once

#include "HardwareTestParams.h"
#include "ModelBase.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// The flags of one hardware test. A test the document lacks leaves the model
// without a record: it reads as a test that is off and ignores writes, so a
// page shows every other test.
class HdwTestModel : public QObject, public ModelBase<image_preferences::HardwareTestParams>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool required READ required WRITE setRequired NOTIFY requiredChanged)
    Q_PROPERTY(bool isAuto READ isAuto NOTIFY isAutoChanged)

public:
    explicit HdwTestModel(image_preferences::HardwareTestParams *data);

    bool enabled() const { return m_data && m_data->enabled.get(); }
    bool required() const { return m_data && m_data->mandatory.get(); }
    bool isAuto() const { return m_data && m_data->automatic; }

    // A required test cannot be switched off.
    void setEnabled(bool enabled);
    // Requiring a test switches it on.
    void setRequired(bool required);

    void notifyAll() override;

signals:
    void enabledChanged(bool enabled);
    void requiredChanged(bool required);
    void isAutoChanged(bool isAuto);
};

} // namespace orvik::image_configuration::preferences
