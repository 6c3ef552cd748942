/*
 * Exposes a CDEjectData record to Qt as four writable flags for when the boot medium is ejected:
 * after boot, after erasure, after the report and at shutdown. Getters read the record directly
 * through m_data, and each setter has a matching change signal that carries the new flag.
 */
#pragma once

#include "CDEjectData.h"
#include "ModelBase.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// When the product ejects its boot medium.
class CdEjectModel : public QObject, public ModelBase<image_preferences::CDEjectData>
{
    Q_OBJECT
    Q_PROPERTY(bool afterBoot READ afterBoot WRITE setAfterBoot NOTIFY afterBootChanged)
    Q_PROPERTY(bool afterErasure READ afterErasure WRITE setAfterErasure NOTIFY afterErasureChanged)
    Q_PROPERTY(bool afterReport READ afterReport WRITE setAfterReport NOTIFY afterReportChanged)
    Q_PROPERTY(bool atShutdown READ atShutdown WRITE setAtShutdown NOTIFY atShutdownChanged)

public:
    explicit CdEjectModel(image_preferences::CDEjectData *data) : ModelBase(data) {}

    bool afterBoot() const { return m_data->afterBoot; }
    bool afterErasure() const { return m_data->afterErasure; }
    bool afterReport() const { return m_data->afterReport; }
    bool atShutdown() const { return m_data->atShutdown; }

    void setAfterBoot(bool eject);
    void setAfterErasure(bool eject);
    void setAfterReport(bool eject);
    void setAtShutdown(bool eject);

    void notifyAll() override;

signals:
    // Each signal carries the flag's current value, which notifyAll also sends.
    void afterBootChanged(bool afterBoot);
    void afterErasureChanged(bool afterErasure);
    void afterReportChanged(bool afterReport);
    void atShutdownChanged(bool atShutdown);
};

} // namespace orvik::image_configuration::preferences
