#include "ScreensaverModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

const Restrictions<std::uint32_t> &ScreensaverModel::timeoutRange()
{
    static const Restrictions<std::uint32_t> range{5, 86400, std::nullopt};
    return range;
}

void ScreensaverModel::setLocked(bool locked)
{
    setPlain(m_data->locked, locked, this, &ScreensaverModel::lockedChanged);
}

void ScreensaverModel::setShowExceptions(bool showExceptions)
{
    setPlain(m_data->showExceptions, showExceptions, this, &ScreensaverModel::showExceptionsChanged);
}

void ScreensaverModel::setTimeout(uint seconds)
{
    if (seconds == 0) {
        m_data->timeout = 0;
        emit timeoutChanged(0);
        return;
    }
    setClamped(m_data->timeout, seconds, timeoutRange(), this, &ScreensaverModel::timeoutChanged);
}

void ScreensaverModel::notifyAll()
{
    emit lockedChanged(locked());
    emit showExceptionsChanged(showExceptions());
    emit timeoutChanged(timeout());
}

} // namespace orvik::image_configuration::preferences
