#include "RaidModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

RaidModel::RaidModel(image_preferences::RaidData *data) : ModelBase(data)
{
    watch(&image_preferences::RaidData::showLogicalDisks, [this] { emit showLogicalDisksChanged(showLogicalDisks()); });
}

void RaidModel::setShowLogicalDisks(bool show)
{
    writeThrough(m_data->showLogicalDisks, show);
}

void RaidModel::setEnablePassthrough(bool enable)
{
    setPlain(m_data->enablePassthrough, enable, this, &RaidModel::enablePassthroughChanged);
}

void RaidModel::notifyAll()
{
    emit showLogicalDisksChanged(showLogicalDisks());
    emit enablePassthroughChanged(enablePassthrough());
}

} // namespace orvik::image_configuration::preferences
