/*
 * Registers the application's C++ types with QML under the module URI the caller passes, all at
 * version 1.0, and must run before any QML importing that URI loads. Most models are registered
 * uncreatable: QML can use instances handed to it from C++ but cannot construct them. The
 * ImagePreferences enums are exposed through their meta-object alone. Two models may be created
 * directly in QML, and CT is a singleton built by a factory.
 */
#include "QmlTypes.h"

#include "BootingParamsModel.h"
#include "CTItem.h"
#include "CustomFieldsModel.h"
#include "CustomFieldsProxyModel.h"
#include "ImagePreferencesEnums.h"
#include "Model.h"
#include "MultiselectComboBoxListModel.h"
#include "ErasureModel.h"
#include "ProcessStandardsModel.h"
#include "SkipSectorsSortFilterProxyModel.h"
#include "WorkflowModel.h"
#include "XmlVersionModel.h"

#include <QQmlEngine>

namespace {

// Each uncreatable type refuses construction with a message naming it, e.g. "Model instance cannot
// be created!" for Model.
template <typename T>
void registerUncreatable(const char *uri, const char *name)
{
    qmlRegisterUncreatableType<T>(uri, 1, 0, name, QString::fromLatin1(name) + QStringLiteral(" instance cannot be created!"));
}

// QML calls this factory once per engine; the engine is passed to the CTItem constructor, and the
// engine owns the returned singleton.
QObject *createCtSingleton(QQmlEngine *engine, QJSEngine *)
{
    return new CTItem(engine);
}

} // namespace

void registerQmlTypes(const char *uri)
{
    using namespace orvik::image_configuration;
    // These types reach QML only as objects the C++ side publishes.
    registerUncreatable<Model>(uri, "Model");
    registerUncreatable<preferences::CdEjectModel>(uri, "CdEjectModel");
    registerUncreatable<preferences::DeviceEnrollmentDetectionModel>(uri, "DeviceEnrollmentDetectionModel");
    registerUncreatable<preferences::ExternalDeviceServiceModel>(uri, "ExternalDeviceServiceModel");
    registerUncreatable<preferences::FingerprintModel>(uri, "FingerprintModel");
    registerUncreatable<preferences::FormatDiskModel>(uri, "FormatDiskModel");
    registerUncreatable<preferences::HotplugModel>(uri, "HotplugModel");
    registerUncreatable<preferences::RaidModel>(uri, "RaidModel");
    registerUncreatable<preferences::CustomFieldsModel>(uri, "CustomFieldsModel");
    registerUncreatable<preferences::GuiSettingsModel>(uri, "GuiSettingsModel");
    registerUncreatable<preferences::SystemTerminationModel>(uri, "SystemTerminationModel");
    registerUncreatable<preferences::ErasureModel>(uri, "ErasureModel");
    registerUncreatable<preferences::ProcessStandardModel>(uri, "ProcessStandardModel");
    registerUncreatable<preferences::ProcessStandardsModel>(uri, "ProcessStandardsModel");
    registerUncreatable<preferences::SkipSectorsSortFilterProxyModel>(uri, "SkipSectorsSortFilterProxyModel");
    registerUncreatable<BootingParamsModel>(uri, "BootingParamsModel");
    registerUncreatable<preferences::XmlVersionModel>(uri, "XmlVersionModel");
    registerUncreatable<preferences::WorkflowModel>(uri, "WorkflowModel");
    // Only the meta-object is registered, so QML reads the enums of orvik::image_preferences as
    // ImagePreferences values but never holds an instance.
    qmlRegisterUncreatableMetaObject(orvik::image_preferences::staticMetaObject, uri, 1, 0, "ImagePreferences",
                                     QStringLiteral("An enum instance cannot be created!"));
    // Unlike the models above, these two can be instantiated in QML files.
    qmlRegisterType<preferences::CustomFieldsProxyModel>(uri, 1, 0, "CustomFieldsProxyModel");
    qmlRegisterType<preferences::MultiselectComboBoxListModel>(uri, 1, 0, "MultiselectComboBoxListModel");
    qmlRegisterSingletonType<CTItem>(uri, 1, 0, "CT", createCtSingleton);
}
