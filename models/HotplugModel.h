/*
 * Exposes the hotplug section to QML: enabled and timeout are stored in HotplugData. The timeout
 * bounds are the same for every instance and come from the static timeoutRange().
 */
#pragma once

#include "EnablableModelBase.h"
#include "HotplugData.h"
#include "Restrictions.h"

#include <QObject>

#include <cstdint>

namespace orvik::image_configuration::preferences {

// Drives attached while the product runs, and how long it waits for them.
class HotplugModel : public QObject, public EnablableModelBase<image_preferences::HotplugData>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(quint32 timeout READ timeout WRITE setTimeout RESET resetTimeout NOTIFY timeoutChanged)
    Q_PROPERTY(quint32 minTimeout READ minTimeout CONSTANT)
    Q_PROPERTY(quint32 maxTimeout READ maxTimeout CONSTANT)

public:
    // Seconds.
    static const Restrictions<std::uint32_t> &timeoutRange();

    explicit HotplugModel(image_preferences::HotplugData *data);

    quint32 timeout() const { return m_data->timeout; }
    // The bounds are the same across instances, so these properties are CONSTANT and do not change
    // between documents.
    quint32 minTimeout() const { return timeoutRange().minimum; }
    quint32 maxTimeout() const { return timeoutRange().maximum; }

    void setTimeout(quint32 seconds);
    // Writes nothing; it re-emits the stored timeout so a bound field shows it again.
    void resetTimeout() { emit timeoutChanged(timeout()); }

    void notifyAll() override;

signals:
    void enabledChanged(bool enabled);
    void timeoutChanged(quint32 timeout);
};

} // namespace orvik::image_configuration::preferences
