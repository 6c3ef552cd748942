// What QML finds under "import Orvik 1.0": the enumerations by value, and the
// models only as objects the controller hands out.
#include "QmlTypes.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QmlTypes : public ::testing::Test
{
protected:
    // Registers the types once for the whole suite, before any test's fixture exists, so every
    // test's engine can resolve the module import.
    static void SetUpTestSuite() { registerQmlTypes("Orvik"); }

    std::unique_ptr<QObject> create(const QByteArray &qml)
    {
        // Each call replaces the component's source, so errorString afterwards reports only the
        // errors of this snippet. The imports put in front make every snippet a complete document.
        component.setData("import QtQml 2.14\nimport Orvik 1.0\n" + qml, QUrl());
        // A failed compile or creation gives a null pointer, which the tests read as an empty
        // result. The caller owns the object, and it is deleted when the test ends.
        return std::unique_ptr<QObject>(component.create());
    }

    QQmlEngine engine;
    // Declared after the engine, so it is built with the engine already in place and destroyed
    // before it.
    QQmlComponent component{&engine};
};

TEST_F(QmlTypes, EnumerationsReadAsTheirValues)
{
    const auto object = create("QtObject { property var values: [ImagePreferences.EVS_UNSET, ImagePreferences.PRT_MANUAL,"
                               " ImagePreferences.ECT_COMBINED, ImagePreferences.WKET_TOTAL, ImagePreferences.RVT_ADVANCED,"
                               " ImagePreferences.CFT_MULTIDROPDOWN, ImagePreferences.VNCR_TOTAL, ImagePreferences.NOFP_UNSET] }");
    ASSERT_TRUE(object) << component.errorString().toStdString();
    // The expected list pairs with the enumerators in order, so the first and the last, both unset
    // values, read as -1.
    EXPECT_EQ(object->property("values").toList(), (QVariantList{-1, 3, 3, 4, 1, 2, 2, -1}));
}

TEST_F(QmlTypes, ModelsCannotBeCreatedInQml)
{
    // ImagePreferences comes last and is checked with a different message, because it is an
    // enumeration type rather than a model.
    for (const QByteArray name : {"Model", "BootingParamsModel", "CdEjectModel", "CustomerModel", "CustomFieldsModel",
                                  "DeviceEnrollmentDetectionModel", "ErasureModel", "ExternalDeviceServiceModel",
                                  "FingerprintModel", "FormatDiskModel", "GuiSettingsModel", "HdwTestsModel",
                                  "HotplugModel", "McModel", "NetworkModel", "NetworkSecurityModel", "NetworkShareModel",
                                  "ProcessStandardModel", "ProcessStandardsModel", "ProxyModel", "RaidModel",
                                  "ReportModel", "SkipSectorsSortFilterProxyModel", "SystemTerminationModel",
                                  "TimezonesModel", "ToggleModel", "VNCRemoteModel", "WirelessModel", "WorkflowModel",
                                  "XmlVersionModel", "ImagePreferences"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(create(name + " {}"));
        // For CustomerModel the expected text is "CustomerModel instance cannot be created!"; only
        // the enumeration type gets the fixed enum message.
        const QString reason = name == "ImagePreferences" ? "An enum instance cannot be created!"
                                                          : name + " instance cannot be created!";
        // Checks containment rather than equality, so any text the engine puts around the message
        // does not matter.
        EXPECT_TRUE(component.errorString().contains(reason)) << component.errorString().toStdString();
    }
}

TEST_F(QmlTypes, SingletonReachesTheController)
{
    // CT is used as a singleton, with no instance made in the snippet. The test expects no image
    // to be loaded and the locale to be en_US.
    const auto object = create("QtObject { property bool hasImage: CT.model.hasImage; property string locale: CT.locale }");
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("hasImage").toBool(), false);
    EXPECT_EQ(object->property("locale").toString(), "en_US");
}

} // namespace
