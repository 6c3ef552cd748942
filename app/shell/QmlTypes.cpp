/*
 * Registers the controller's C++ types with QML under one URI, all at version 1.0. Most types are
 * registered as uncreatable: QML can use instances it is given but cannot construct them, and if
 * it tries it gets an error naming the type. Two list models are registered as creatable elements.
 * The image_preferences enums are exposed through their namespace meta-object, and CTItem is
 * exposed as a singleton built by a factory. startup::setUpEngine calls this with "Orvik" before
 * the main QML file loads.
 */
#include "QmlTypes.h"

#include "BootingParamsModel.h"
#include "CTItem.h"
#include "CustomFieldsModel.h"
#include "CustomFieldsProxyModel.h"
#include "ErasureModel.h"
#include "ImagePreferencesEnums.h"
#include "Model.h"
#include "MultiselectComboBoxListModel.h"
#include "ProcessStandardsModel.h"
#include "SkipSectorsSortFilterProxyModel.h"
#include "WorkflowModel.h"
#include "XmlVersionModel.h"

#include <QQmlEngine>

namespace {

// Sets the reason QML reports when it tries to create T. For example, name "Model" gives "Model
// instance cannot be created!".
template <typename T>
void registerUncreatable(const char *uri, const char *name)
{
    qmlRegisterUncreatableType<T>(uri, 1, 0, name,
                                  QString::fromLatin1(name) + QStringLiteral(" instance cannot be created!"));
}

// Qt calls this factory once per engine, on the first use of CT, and the engine takes ownership of
// the object it returns.
QObject *createCtSingleton(QQmlEngine *engine, QJSEngine *)
{
    return new CTItem(engine);
}

} // namespace

void registerQmlTypes(const char *uri)
{
    using namespace orvik::image_configuration;
    registerUncreatable<Model>(uri, "Model");
    registerUncreatable<BootingParamsModel>(uri, "BootingParamsModel");
    registerUncreatable<preferences::CdEjectModel>(uri, "CdEjectModel");
    registerUncreatable<preferences::CustomerModel>(uri, "CustomerModel");
    registerUncreatable<preferences::CustomFieldsModel>(uri, "CustomFieldsModel");
    registerUncreatable<preferences::DeviceEnrollmentDetectionModel>(uri, "DeviceEnrollmentDetectionModel");
    registerUncreatable<preferences::ErasureModel>(uri, "ErasureModel");
    registerUncreatable<preferences::ExternalDeviceServiceModel>(uri, "ExternalDeviceServiceModel");
    registerUncreatable<preferences::FingerprintModel>(uri, "FingerprintModel");
    registerUncreatable<preferences::FormatDiskModel>(uri, "FormatDiskModel");
    registerUncreatable<preferences::GuiSettingsModel>(uri, "GuiSettingsModel");
    registerUncreatable<preferences::HdwTestsModel>(uri, "HdwTestsModel");
    registerUncreatable<preferences::HotplugModel>(uri, "HotplugModel");
    registerUncreatable<preferences::McModel>(uri, "McModel");
    registerUncreatable<preferences::NetworkModel>(uri, "NetworkModel");
    registerUncreatable<preferences::NetworkSecurityModel>(uri, "NetworkSecurityModel");
    registerUncreatable<preferences::NetworkShareModel>(uri, "NetworkShareModel");
    registerUncreatable<preferences::ProcessStandardModel>(uri, "ProcessStandardModel");
    registerUncreatable<preferences::ProcessStandardsModel>(uri, "ProcessStandardsModel");
    registerUncreatable<preferences::ProxyModel>(uri, "ProxyModel");
    registerUncreatable<preferences::RaidModel>(uri, "RaidModel");
    registerUncreatable<preferences::ReportModel>(uri, "ReportModel");
    registerUncreatable<preferences::SkipSectorsSortFilterProxyModel>(uri, "SkipSectorsSortFilterProxyModel");
    registerUncreatable<preferences::SystemTerminationModel>(uri, "SystemTerminationModel");
    registerUncreatable<preferences::TimezonesModel>(uri, "TimezonesModel");
    registerUncreatable<preferences::ToggleModel>(uri, "ToggleModel");
    registerUncreatable<preferences::VNCRemoteModel>(uri, "VNCRemoteModel");
    registerUncreatable<preferences::WirelessModel>(uri, "WirelessModel");
    registerUncreatable<preferences::WorkflowModel>(uri, "WorkflowModel");
    registerUncreatable<preferences::XmlVersionModel>(uri, "XmlVersionModel");
    // The namespace's meta-object lets QML read its enums as ImagePreferences.<value>, while no
    // instance of the namespace can be created.
    qmlRegisterUncreatableMetaObject(orvik::image_preferences::staticMetaObject, uri, 1, 0, "ImagePreferences",
                                     QStringLiteral("An enum instance cannot be created!"));
    // These two are creatable, so QML files can declare their own instances as elements.
    qmlRegisterType<preferences::CustomFieldsProxyModel>(uri, 1, 0, "CustomFieldsProxyModel");
    qmlRegisterType<preferences::MultiselectComboBoxListModel>(uri, 1, 0, "MultiselectComboBoxListModel");
    qmlRegisterSingletonType<CTItem>(uri, 1, 0, "CT", createCtSingleton);
}
