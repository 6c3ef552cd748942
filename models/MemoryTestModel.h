/*
 * Declares the QML face of the memory test: a writable pass count, its constant minimum, maximum
 * and default, and params for the embedded hardware test model. The section pointer goes to
 * TestRecordModelBase, which holds m_data and m_embedded.
 */
#pragma once

#include "HdwTestModel.h"
#include "MemoryTestParams.h"
#include "TestRecordModelBase.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// The memory test and how many passes it runs.
class MemoryTestModel : public QObject, public TestRecordModelBase<image_preferences::MemoryTestParams, HdwTestModel>
{
    Q_OBJECT
    Q_PROPERTY(uint passes READ passes WRITE setPasses RESET resetPasses NOTIFY passesChanged)
    Q_PROPERTY(uint minPasses READ minPasses CONSTANT)
    Q_PROPERTY(uint maxPasses READ maxPasses CONSTANT)
    Q_PROPERTY(uint defPasses READ defPasses CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *params READ params CONSTANT)

public:
    explicit MemoryTestModel(image_preferences::MemoryTestParams *data) : TestRecordModelBase(data) {}

    uint passes() const { return m_data->passes; }
    uint minPasses() const;
    uint maxPasses() const;
    uint defPasses() const;
    // Points at a member, so the object lives exactly as long as this model.
    HdwTestModel *params() { return &m_embedded; }

    void setPasses(uint passes);
    // Re-emits the stored value unchanged, so a QML reset shows the stored count again.
    void resetPasses() { emit passesChanged(passes()); }

    void notifyAll() override;

signals:
    void passesChanged(uint passes);
};

} // namespace orvik::image_configuration::preferences
