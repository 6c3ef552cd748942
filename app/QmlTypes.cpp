#include "QmlTypes.h"

#include "CTItem.h"
#include "ImagePreferencesEnums.h"
#include "Model.h"
#include "XmlVersionModel.h"

#include <QQmlEngine>

namespace {

template <typename T>
void registerUncreatable(const char *uri, const char *name)
{
    qmlRegisterUncreatableType<T>(uri, 1, 0, name, QString::fromLatin1(name) + QStringLiteral(" instance cannot be created!"));
}

QObject *createCtSingleton(QQmlEngine *engine, QJSEngine *)
{
    return new CTItem(engine);
}

} // namespace

void registerQmlTypes(const char *uri)
{
    using namespace orvik::image_configuration;
    registerUncreatable<Model>(uri, "Model");
    registerUncreatable<preferences::CdEjectModel>(uri, "CdEjectModel");
    registerUncreatable<preferences::DeviceEnrollmentDetectionModel>(uri, "DeviceEnrollmentDetectionModel");
    registerUncreatable<preferences::ExternalDeviceServiceModel>(uri, "ExternalDeviceServiceModel");
    registerUncreatable<preferences::FingerprintModel>(uri, "FingerprintModel");
    registerUncreatable<preferences::FormatDiskModel>(uri, "FormatDiskModel");
    registerUncreatable<preferences::HotplugModel>(uri, "HotplugModel");
    registerUncreatable<preferences::RaidModel>(uri, "RaidModel");
    registerUncreatable<preferences::XmlVersionModel>(uri, "XmlVersionModel");
    qmlRegisterUncreatableMetaObject(orvik::image_preferences::staticMetaObject, uri, 1, 0, "ImagePreferences",
                                     QStringLiteral("An enum instance cannot be created!"));
    qmlRegisterSingletonType<CTItem>(uri, 1, 0, "CT", createCtSingleton);
}
