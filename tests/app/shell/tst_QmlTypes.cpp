// What QML finds under "import Orvik 1.0": the enumerations by value, and the
// models only as objects the controller hands out.
#include "Model.h"
#include "QmlTypes.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

QByteArray unqualified(const char *className)
{
    const QByteArray name(className);
    return name.mid(name.lastIndexOf(':') + 1);
}

// The classes of the object properties of `meta`.
std::vector<const QMetaObject *> objectPropertyTypes(const QMetaObject &meta)
{
    std::vector<const QMetaObject *> types;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (!(QMetaType::typeFlags(property.userType()) & QMetaType::PointerToQObject))
            continue;
        if (const QMetaObject *type = QMetaType::metaObjectForType(property.userType()))
            types.push_back(type);
        else
            ADD_FAILURE() << meta.className() << "::" << property.name() << " has an unknown class";
    }
    return types;
}

// What QML names under "import Orvik 1.0", read from the controller's own
// meta-object: the controller and the class of each of its object properties,
// besides the two that QML reaches through CT.model without naming them, and
// the selected erasure or verification standard, which QML names although it
// reaches it through a standards list.
std::set<QByteArray> registeredModelTypes()
{
    const QMetaObject &controller = orvik::image_configuration::Model::staticMetaObject;
    const std::set<QByteArray> unnamed{"ValidityManager", "NvmeOverFabricsModel"};
    std::set<QByteArray> names{unqualified(controller.className()), "ProcessStandardModel"};
    for (const QMetaObject *type : objectPropertyTypes(controller)) {
        const QByteArray name = unqualified(type->className());
        if (!unnamed.count(name))
            names.insert(name);
    }
    return names;
}

// Every class QML can reach from CT.model through object properties.
std::set<QByteArray> reachableTypes()
{
    std::set<QByteArray> names;
    std::vector<const QMetaObject *> pending{&orvik::image_configuration::Model::staticMetaObject};
    while (!pending.empty()) {
        const QMetaObject *type = pending.back();
        pending.pop_back();
        if (!names.insert(unqualified(type->className())).second)
            continue;
        for (const QMetaObject *next : objectPropertyTypes(*type))
            pending.push_back(next);
    }
    return names;
}

class QmlTypes : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { registerQmlTypes("Orvik"); }

    std::unique_ptr<QObject> create(const QByteArray &qml)
    {
        component.setData("import QtQml 2.14\nimport Orvik 1.0\n" + qml, QUrl());
        return std::unique_ptr<QObject>(component.create());
    }

    QQmlEngine engine;
    QQmlComponent component{&engine};
};

TEST_F(QmlTypes, EnumerationsReadAsTheirValues)
{
    const auto object =
        create("QtObject { property var values: [ImagePreferences.EVS_UNSET, ImagePreferences.PRT_MANUAL,"
               " ImagePreferences.ECT_COMBINED, ImagePreferences.WKET_TOTAL, ImagePreferences.RVT_ADVANCED,"
               " ImagePreferences.CFT_MULTIDROPDOWN, ImagePreferences.VNCR_TOTAL, ImagePreferences.NOFP_UNSET] }");
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("values").toList(), (QVariantList{-1, 3, 3, 4, 1, 2, 2, -1}));
}

TEST_F(QmlTypes, ControllerTypesAreKnownButCannotBeCreated)
{
    const std::set<QByteArray> names = registeredModelTypes();
    ASSERT_GT(names.size(), 2u);
    for (const QByteArray &name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(create(name + " {}"));
        EXPECT_TRUE(component.errorString().contains(name + " instance cannot be created!"))
            << component.errorString().toStdString();
    }
}

TEST_F(QmlTypes, NoModelReachableFromTheControllerCanBeCreated)
{
    const std::set<QByteArray> names = reachableTypes();
    ASSERT_GT(names.size(), registeredModelTypes().size());
    for (const QByteArray &name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(create(name + " {}"));
    }
}

TEST_F(QmlTypes, EnumerationNamespaceCannotBeCreated)
{
    EXPECT_FALSE(create("ImagePreferences {}"));
    EXPECT_TRUE(component.errorString().contains("An enum instance cannot be created!"))
        << component.errorString().toStdString();
}

TEST_F(QmlTypes, SingletonReachesTheController)
{
    const auto object =
        create("QtObject { property bool hasImage: CT.model.hasImage; property string locale: CT.locale }");
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("hasImage").toBool(), false);
    EXPECT_EQ(object->property("locale").toString(), "en_US");
}

} // namespace
