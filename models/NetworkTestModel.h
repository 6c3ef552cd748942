/*
 * Declares the network test model. Targets are read straight from the params as a QString, so no
 * conversion is needed. The embedded HdwTestModel from TestRecordModelBase is handed to QML
 * through params.
 */
#pragma once

#include "HdwTestModel.h"
#include "NetworkTestParams.h"
#include "TestRecordModelBase.h"

#include <QObject>
#include <QString>

namespace orvik::image_configuration::preferences {

// The network test and the addresses it pings, separated by white space.
class NetworkTestModel : public QObject, public TestRecordModelBase<image_preferences::NetworkTestParams, HdwTestModel>
{
    Q_OBJECT
    Q_PROPERTY(QString targets READ targets WRITE setTargets RESET resetTargets NOTIFY targetsChanged)
    Q_PROPERTY(orvik::image_configuration::preferences::HdwTestModel *params READ params CONSTANT)

public:
    explicit NetworkTestModel(image_preferences::NetworkTestParams *data) : TestRecordModelBase(data) {}

    QString targets() const { return m_data->targets; }
    HdwTestModel *params() { return &m_embedded; }

    void setTargets(const QString &targets);
    // Reset writes nothing: it re-emits the stored list so a bound field can show the stored value
    // again.
    void resetTargets() { emit targetsChanged(targets()); }

    void notifyAll() override;

signals:
    void targetsChanged(const QString &targets);
};

} // namespace orvik::image_configuration::preferences
