/*
 * Backs the GUISettings record. Plain fields are written through setPlain with their own change
 * signal. The two fields read through get(), mcMonitor and erasureView, are written through
 * writeThrough. Eight child sections are handled by sub-models pointing into the same record. bind
 * and notifyAll forward to every sub-model, so switching records or refreshing views reaches each
 * child section.
 */
#include "GuiSettingsModel.h"

#include "ModelSetters.h"

namespace orvik::image_configuration::preferences {

using image_preferences::GUISettings;

// Each sub-model is built on the matching child member of data, so it works on the same record as
// this model.
GuiSettingsModel::GuiSettingsModel(GUISettings *data)
    : ModelBase(data)
    , m_erasureConsole(&data->erasureConsole)
    , m_reportView(&data->reportView)
    , m_erasureSettings(&data->erasureSettings)
    , m_screensaver(&data->screensaver)
    , m_accessibility(&data->accessibility)
    , m_controllerMode(&data->controllerMode)
    , m_sidBlock(&data->sidBlockDialog)
    , m_tpmClear(&data->tpmClearDialog)
{
    // mcMonitorChanged is emitted from this watch, because setMcMonitor passes no signal of its
    // own.
    watch(&GUISettings::mcMonitor, [this] { emit mcMonitorChanged(mcMonitor()); });
}

void GuiSettingsModel::setShowRemovableDevices(bool show)
{
    setPlain(m_data->showRemovableDevices, show, this, &GuiSettingsModel::showRemovableDevicesChanged);
}

void GuiSettingsModel::setShowCustomer(bool show)
{
    setPlain(m_data->showCustomer, show, this, &GuiSettingsModel::showCustomerChanged);
}

void GuiSettingsModel::setShowOperator(bool show)
{
    setPlain(m_data->showOperator, show, this, &GuiSettingsModel::showOperatorChanged);
}

void GuiSettingsModel::setShowPartitions(bool show)
{
    setPlain(m_data->showPartitions, show, this, &GuiSettingsModel::showPartitionsChanged);
}

void GuiSettingsModel::setHexviewerAutostart(bool autostart)
{
    // The flag lives in the nested hexviewer struct, and no sub-model wraps it, so this model
    // carries its signal.
    setPlain(m_data->hexviewer.autostart, autostart, this, &GuiSettingsModel::hexviewerAutostartChanged);
}

void GuiSettingsModel::setMcMonitor(bool monitor)
{
    writeThrough(m_data->mcMonitor, monitor);
}

void GuiSettingsModel::setDriveSelectPercent(uint percent)
{
    setPlain(m_data->driveSelectionPercentage, percent, this, &GuiSettingsModel::driveSelectPercentChanged);
}

void GuiSettingsModel::setScaleFactor(int percent)
{
    setPlain(m_data->scaleFactor, percent, this, &GuiSettingsModel::scaleFactorChanged);
}

// Indices outside [EVS_UNSET, EVS_TOTAL) are dropped with no write and no signal, so the stored
// view stays as it was.
void GuiSettingsModel::setErasureViewIdx(int index)
{
    // A number without a name would be written as "Unknown".
    if (index >= image_preferences::EVS_UNSET && index < image_preferences::EVS_TOTAL)
        writeThrough(m_data->erasureView, static_cast<image_preferences::ErasureViewStyle>(index));
}

void GuiSettingsModel::setSoundLevel(int level)
{
    setPlain(m_data->soundLevel, level, this, &GuiSettingsModel::soundLevelChanged);
}

void GuiSettingsModel::bind(GUISettings *newData)
{
    // Rebinds the base first, then points each sub-model at the matching child of newData. A
    // sub-model left out would keep editing the previous record.
    ModelBase::bind(newData);
    m_erasureConsole.bind(&newData->erasureConsole);
    m_reportView.bind(&newData->reportView);
    m_erasureSettings.bind(&newData->erasureSettings);
    m_screensaver.bind(&newData->screensaver);
    m_accessibility.bind(&newData->accessibility);
    m_controllerMode.bind(&newData->controllerMode);
    m_sidBlock.bind(&newData->sidBlockDialog);
    m_tpmClear.bind(&newData->tpmClearDialog);
}

void GuiSettingsModel::notifyAll()
{
    // Children notify first, then every own field, mcMonitor and erasureViewIdx included even
    // though their setters pass no signal.
    m_erasureConsole.notifyAll();
    m_reportView.notifyAll();
    m_erasureSettings.notifyAll();
    m_screensaver.notifyAll();
    m_accessibility.notifyAll();
    m_controllerMode.notifyAll();
    m_sidBlock.notifyAll();
    m_tpmClear.notifyAll();
    emit showRemovableDevicesChanged(showRemovableDevices());
    emit showCustomerChanged(showCustomer());
    emit showOperatorChanged(showOperator());
    emit showPartitionsChanged(showPartitions());
    emit hexviewerAutostartChanged(hexviewerAutostart());
    emit mcMonitorChanged(mcMonitor());
    emit driveSelectPercentChanged(driveSelectPercent());
    emit scaleFactorChanged(scaleFactor());
    emit erasureViewIdxChanged(erasureViewIdx());
    emit soundLevelChanged(soundLevel());
}

} // namespace orvik::image_configuration::preferences
