/*
 * Lets QML edit a GUISettings record through properties. Scalar getters read m_data directly, and
 * the setters in the source write and signal. The eight child sections are exposed as CONSTANT
 * pointers to member sub-models, so QML bindings to them survive bind() switching records, while
 * the sub-models themselves follow the new record.
 */
#pragma once

#include "AccessibilityModel.h"
#include "ControllerModeModel.h"
#include "ErasureConsoleModel.h"
#include "ErasureSettingsModel.h"
#include "GUISettings.h"
#include "ModelBase.h"
#include "ReportViewModel.h"
#include "ScreensaverModel.h"
#include "SidBlockDialogModel.h"
#include "TpmClearDialogModel.h"

#include <QObject>

namespace orvik::image_configuration::preferences {

// The booted product's own screen: what it shows, how it looks and sounds,
// with one sub-model per child section. None of the numbers here is checked:
// the widgets offer only values the product takes, and a value read from a
// document stays as it came.
class GuiSettingsModel : public QObject, public ModelBase<image_preferences::GUISettings>
{
    Q_OBJECT
    Q_PROPERTY(bool showRemovableDevices READ showRemovableDevices WRITE setShowRemovableDevices NOTIFY
                   showRemovableDevicesChanged)
    Q_PROPERTY(bool showCustomer READ showCustomer WRITE setShowCustomer NOTIFY showCustomerChanged)
    Q_PROPERTY(bool showOperator READ showOperator WRITE setShowOperator NOTIFY showOperatorChanged)
    Q_PROPERTY(bool showPartitions READ showPartitions WRITE setShowPartitions NOTIFY showPartitionsChanged)
    Q_PROPERTY(
        bool hexviewerAutostart READ hexviewerAutostart WRITE setHexviewerAutostart NOTIFY hexviewerAutostartChanged)
    Q_PROPERTY(bool mcMonitor READ mcMonitor WRITE setMcMonitor NOTIFY mcMonitorChanged)
    Q_PROPERTY(uint driveSelectPercent READ driveSelectPercent WRITE setDriveSelectPercent RESET resetDriveSelectPercent
                   NOTIFY driveSelectPercentChanged)
    Q_PROPERTY(int scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(int erasureViewIdx READ erasureViewIdx WRITE setErasureViewIdx NOTIFY erasureViewIdxChanged)
    Q_PROPERTY(int soundLevel READ soundLevel WRITE setSoundLevel NOTIFY soundLevelChanged)
    Q_PROPERTY(
        orvik::image_configuration::preferences::ErasureConsoleModel *erasureConsole READ erasureConsole CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::ReportViewModel *reportView READ reportView CONSTANT)
    Q_PROPERTY(
        orvik::image_configuration::preferences::ErasureSettingsModel *erasureSettings READ erasureSettings CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::ScreensaverModel *screensaver READ screensaver CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::AccessibilityModel *accessibility READ accessibility CONSTANT)
    Q_PROPERTY(
        orvik::image_configuration::preferences::ControllerModeModel *controllerMode READ controllerMode CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::SidBlockDialogModel *sidBlock READ sidBlock CONSTANT)
    Q_PROPERTY(orvik::image_configuration::preferences::TpmClearDialogModel *tpmClear READ tpmClear CONSTANT)

public:
    // data must not be null: the constructor takes the addresses of its child members to build the
    // sub-models.
    explicit GuiSettingsModel(image_preferences::GUISettings *data);

    bool showRemovableDevices() const { return m_data->showRemovableDevices; }
    void setShowRemovableDevices(bool show);
    bool showCustomer() const { return m_data->showCustomer; }
    void setShowCustomer(bool show);
    bool showOperator() const { return m_data->showOperator; }
    void setShowOperator(bool show);
    bool showPartitions() const { return m_data->showPartitions; }
    void setShowPartitions(bool show);
    bool hexviewerAutostart() const { return m_data->hexviewer.autostart; }
    void setHexviewerAutostart(bool autostart);
    // Read through get(). The setter writes with writeThrough, and the change signal comes from
    // the constructor's watch.
    bool mcMonitor() const { return m_data->mcMonitor.get(); }
    void setMcMonitor(bool monitor);
    uint driveSelectPercent() const { return m_data->driveSelectionPercentage; }
    void setDriveSelectPercent(uint percent);
    // Writes nothing. It re-emits the stored percentage so a bound view shows the stored value
    // again.
    void resetDriveSelectPercent() { emit driveSelectPercentChanged(driveSelectPercent()); }
    int scaleFactor() const { return m_data->scaleFactor; }
    void setScaleFactor(int percent);
    // -1 unset, 0 list, 1 grid. Nothing but the editing combo box shows the
    // view, so a change is not announced; notifyAll re-emits it.
    int erasureViewIdx() const { return m_data->erasureView.get(); }
    // Takes the combo's int index and casts it to ErasureViewStyle only after the range check in
    // the source.
    void setErasureViewIdx(int index);
    int soundLevel() const { return m_data->soundLevel; }
    void setSoundLevel(int level);

    // These return the addresses of members, which stay the same for the model's whole life; that
    // is what makes the CONSTANT declarations hold.
    ErasureConsoleModel *erasureConsole() { return &m_erasureConsole; }
    ReportViewModel *reportView() { return &m_reportView; }
    ErasureSettingsModel *erasureSettings() { return &m_erasureSettings; }
    ScreensaverModel *screensaver() { return &m_screensaver; }
    AccessibilityModel *accessibility() { return &m_accessibility; }
    ControllerModeModel *controllerMode() { return &m_controllerMode; }
    SidBlockDialogModel *sidBlock() { return &m_sidBlock; }
    TpmClearDialogModel *tpmClear() { return &m_tpmClear; }

    // Rebinds this model and all eight sub-models to newData. The sub-model pointers QML already
    // holds do not change.
    void bind(image_preferences::GUISettings *newData) override;
    // Re-emits every own signal and calls notifyAll on each sub-model, so views refresh after bind
    // switches records.
    void notifyAll() override;

signals:
    void showRemovableDevicesChanged(bool showRemovableDevices);
    void showCustomerChanged(bool showCustomer);
    void showOperatorChanged(bool showOperator);
    void showPartitionsChanged(bool showPartitions);
    void hexviewerAutostartChanged(bool hexviewerAutostart);
    void mcMonitorChanged(bool mcMonitor);
    void driveSelectPercentChanged(uint percent);
    void scaleFactorChanged(int scaleFactor);
    // Only notifyAll emits this; no setter or watch in this model does.
    void erasureViewIdxChanged(int newIdx);
    void soundLevelChanged(int soundLevel);

private:
    // Initialised in this declaration order after the ModelBase base, each from its child member
    // of the same record.
    ErasureConsoleModel m_erasureConsole;
    ReportViewModel m_reportView;
    ErasureSettingsModel m_erasureSettings;
    ScreensaverModel m_screensaver;
    AccessibilityModel m_accessibility;
    ControllerModeModel m_controllerMode;
    SidBlockDialogModel m_sidBlock;
    TpmClearDialogModel m_tpmClear;
};

} // namespace orvik::image_configuration::preferences
