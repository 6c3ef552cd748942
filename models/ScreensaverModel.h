#pragma once

#include "ModelBase.h"
#include "Restrictions.h"
#include "ScreensaverData.h"

#include <QObject>

#include <cstdint>

namespace orvik::image_configuration::preferences {

// The booted product's screensaver.
class ScreensaverModel : public QObject, public ModelBase<image_preferences::ScreensaverData>
{
    Q_OBJECT
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY lockedChanged)
    Q_PROPERTY(bool showExceptions READ showExceptions WRITE setShowExceptions NOTIFY showExceptionsChanged)
    Q_PROPERTY(uint timeout READ timeout WRITE setTimeout RESET resetTimeout NOTIFY timeoutChanged)
    Q_PROPERTY(uint minTimeout READ minTimeout CONSTANT)
    Q_PROPERTY(uint maxTimeout READ maxTimeout CONSTANT)

public:
    using ModelBase::ModelBase;

    // Seconds of a running screensaver; 0, which switches it off, lies outside.
    static const Restrictions<std::uint32_t> &timeoutRange();

    bool locked() const { return m_data->locked; }
    void setLocked(bool locked);

    bool showExceptions() const { return m_data->showExceptions; }
    void setShowExceptions(bool showExceptions);

    uint timeout() const { return m_data->timeout; }
    // 0 stays 0; any other time is clamped into the range.
    void setTimeout(uint seconds);
    void resetTimeout() { emit timeoutChanged(timeout()); }

    uint minTimeout() const { return timeoutRange().minimum; }
    uint maxTimeout() const { return timeoutRange().maximum; }

    void notifyAll() override;

signals:
    void lockedChanged(bool locked);
    void showExceptionsChanged(bool showExceptions);
    void timeoutChanged(uint timeout);
};

} // namespace orvik::image_configuration::preferences
