#include "CustomFieldsModel.h"
#include "CustomFieldsProxyModel.h"
#include "SignalLog.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using namespace orvik::image_configuration::preferences;
using orvik::image_preferences::CFT_DROPDOWN;
using orvik::image_preferences::CFT_INPUT;
using orvik::image_preferences::CFT_MULTIDROPDOWN;
using orvik::image_preferences::CustomField;
using Log = QStringList;

void deleteRetiredRows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct ValueTextCase
{
    int type;
    QString text;
    CustomField::Values values;
    QString written;
};

class ValueText : public ::testing::TestWithParam<ValueTextCase>
{
};

TEST_P(ValueText, ParsesForTheTypeAndWritesBackCanonically)
{
    const auto values = CustomFieldModel::parseValueText(GetParam().type, GetParam().text);
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, GetParam().values);
    EXPECT_EQ(CustomFieldModel::valueText(*values), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ValueText,
    ::testing::Values(
        ValueTextCase{CFT_DROPDOWN, "a,b~,c", {{"a", false}, {"b", true}, {"c", false}}, "a,b~,c"},
        ValueTextCase{CFT_DROPDOWN, "red,green,blue", {{"red", true}, {"green", false}, {"blue", false}},
                      "red~,green,blue"},
        ValueTextCase{CFT_DROPDOWN, "a,a~", {{"a", true}}, "a~"},
        ValueTextCase{CFT_DROPDOWN, "", {{"", true}}, "~"},
        ValueTextCase{CFT_MULTIDROPDOWN, "x~,y~,z", {{"x", true}, {"y", true}, {"z", false}}, "x~,y~,z"},
        ValueTextCase{CFT_MULTIDROPDOWN, "p,q", {{"p", false}, {"q", false}}, "p,q"},
        ValueTextCase{CFT_INPUT, " first\nsecond\t ", {{"first second", false}}, "first second"}));

TEST(ValueText, AnUnknownTypeGivesNothing)
{
    EXPECT_FALSE(CustomFieldModel::parseValueText(3, "a"));
    EXPECT_FALSE(CustomFieldModel::parseValueText(-1, "a"));
}

class CustomFields : public ::testing::Test
{
protected:
    void addTitled(const std::vector<QString> &titles)
    {
        for (const QString &title : titles) {
            model.addItem(CFT_INPUT, QStringLiteral("value"));
            model.setItemTitle(model.rowCount() - 1, title);
        }
    }

    QStringList titles() const
    {
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown.append(model.rowAt(row)->title());
        return shown;
    }

    std::vector<CustomField> fields;
    CustomFieldsModel model{&fields};
};

TEST_F(CustomFields, AnAddedFieldHasNoTitleSoTheListTurnsInvalidOnce)
{
    SignalLog log(&model);
    model.addItem(CFT_DROPDOWN, QStringLiteral("x,y"));
    EXPECT_EQ(log.take(), Log{"invalidFieldsFlagChanged(true)"});
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].fieldName, "custom_field_0");
    EXPECT_EQ(fields[0].type.get(), CFT_DROPDOWN);
    model.setItemTitle(0, QStringLiteral("  Site  "));
    EXPECT_EQ(fields[0].title, "Site");
    EXPECT_EQ(log.take(), Log{"invalidFieldsFlagChanged(false)"});

    model.addItem(7, QStringLiteral("x"));
    EXPECT_EQ(model.rowCount(), 1);
}

struct FlagsCase
{
    std::vector<QString> titles;
    std::vector<bool> duplicate;
    int lastInvalid;
};

class CustomFieldFlags : public CustomFields, public ::testing::WithParamInterface<FlagsCase>
{
};

TEST_P(CustomFieldFlags, MarkRepeatedTitlesAndTheLastInvalidRow)
{
    addTitled(GetParam().titles);
    for (int row = 0; row < model.rowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(model.rowAt(row)->isDuplicate(), GetParam().duplicate[static_cast<std::size_t>(row)]);
        EXPECT_EQ(model.rowAt(row)->isLastInvalid(), row == GetParam().lastInvalid);
    }
    EXPECT_EQ(model.hasInvalidFields(), GetParam().lastInvalid >= 0);
}

INSTANTIATE_TEST_SUITE_P(Titles, CustomFieldFlags,
                         ::testing::Values(FlagsCase{{"A", "B", "A"}, {true, false, true}, 2},
                                           FlagsCase{{"A", "", "A"}, {true, false, true}, 2},
                                           FlagsCase{{"A", "", "B"}, {false, false, false}, 1},
                                           FlagsCase{{"a", "A"}, {false, false}, -1},
                                           FlagsCase{{}, {}, -1}));

TEST_F(CustomFields, BeforeASaveOnlyTheFirstFieldOfEachTitleStays)
{
    addTitled({"A", "", "A", "B", "A"});
    model.removeInvalidItems();
    EXPECT_EQ(titles(), (QStringList{"A", "B"}));
    EXPECT_FALSE(model.hasInvalidFields());
    EXPECT_EQ(fields[0].fieldName, "custom_field_0");
    EXPECT_EQ(fields[1].fieldName, "custom_field_1");
    deleteRetiredRows();
}

TEST_F(CustomFields, ARequiredChoiceWithoutAnyOptionTextLacksItsDefault)
{
    model.addItem(CFT_DROPDOWN, QStringLiteral(",,"));
    model.setItemTitle(0, QStringLiteral("Choice"));
    EXPECT_FALSE(model.rowAt(0)->isDefaultMissing());
    model.setItemRequired(0, true);
    EXPECT_TRUE(model.rowAt(0)->isDefaultMissing());
    EXPECT_TRUE(model.hasInvalidFields());
    model.setItemValue(0, QStringLiteral("x,y"));
    EXPECT_FALSE(model.rowAt(0)->isDefaultMissing());
    model.setItemSelectedId(0, 1);
    EXPECT_EQ(model.rowAt(0)->value(), QStringLiteral("x,y~"));
    EXPECT_FALSE(model.hasInvalidFields());
}

TEST_F(CustomFields, EditsOutsideTheListChangeNothingAndEmitNothing)
{
    addTitled({"A"});
    SignalLog log(&model);
    SignalLog rowLog(model.rowAt(0));
    for (const int index : {-1, 1}) {
        model.setItemTitle(index, QStringLiteral("X"));
        model.setItemValue(index, QStringLiteral("X"));
        model.setItemPattern(index, QStringLiteral("X"));
        model.setItemHint(index, QStringLiteral("X"));
        model.setItemType(index, 1);
        model.setItemRequired(index, true);
        model.setItemPerDrive(index, true);
        model.setItemLocked(index, true);
        model.setItemSelectedId(index, 0);
        model.removeItem(index);
    }
    EXPECT_EQ(log.take(), Log{});
    EXPECT_EQ(rowLog.take(), Log{});
    EXPECT_EQ(titles(), QStringList{"A"});
}

// Locking is for a preset value nobody changes: it cannot be demanded or asked
// per drive, and any edit that contradicts it unlocks the field.
TEST_F(CustomFields, LockingClearsRequiredAndPerDriveAndUnlockingRestoresNothing)
{
    addTitled({"A"});
    model.setItemRequired(0, true);
    model.setItemPerDrive(0, true);
    SignalLog row(model.rowAt(0));
    model.setItemLocked(0, true);
    EXPECT_EQ(row.take(), (Log{"requiredChanged(false)", "perDriveChanged(false)", "lockedChanged(true)"}));
    model.setItemLocked(0, false);
    EXPECT_FALSE(fields[0].mandatory.get());
    EXPECT_FALSE(fields[0].perDrive.get());
    EXPECT_EQ(row.take(), Log{"lockedChanged(false)"});

    model.setItemLocked(0, true);
    model.setItemType(0, CFT_DROPDOWN);
    const Log afterType = row.take();
    ASSERT_GE(afterType.size(), 3);
    EXPECT_EQ(afterType[1], "lockedChanged(false)");
    EXPECT_TRUE(afterType.contains("typeChanged(1)"));
    EXPECT_LT(afterType.indexOf("lockedChanged(false)"), afterType.indexOf("typeChanged(1)"));
}

TEST_F(CustomFields, APatternEmptiesTheValueAndBuildsTheExpression)
{
    addTitled({"A"});
    model.setItemLocked(0, true);
    model.setItemPattern(0, QStringLiteral("("));
    CustomFieldModel &row = *model.rowAt(0);
    EXPECT_EQ(row.value(), QString());
    EXPECT_FALSE(row.locked());
    EXPECT_TRUE(row.fieldHasRegex());
    EXPECT_FALSE(row.fieldRegexIsValid());
    EXPECT_FALSE(row.fieldRegexErrorString().isEmpty());

    model.setItemValue(0, QStringLiteral("kept"));
    SignalLog log(&row);
    model.setItemPattern(0, QStringLiteral("("));
    EXPECT_EQ(row.value(), QStringLiteral("kept"));
    EXPECT_EQ(log.take().size(), 4);
    model.setItemPattern(0, QString());
    EXPECT_FALSE(row.fieldHasRegex());
    EXPECT_TRUE(row.fieldRegexErrorString().isEmpty());
}

TEST_F(CustomFields, ToggledOptionsAnnounceTheNewValueText)
{
    model.addItem(CFT_MULTIDROPDOWN, QStringLiteral("a,b"));
    SignalLog log(model.rowAt(0));
    model.rowAt(0)->values()->toggleSelectItemAtIndex(1);
    EXPECT_EQ(log.take(), Log{"valueChanged(a,b~)"});
}

// Rows follow their records through every move of the list; a removed row
// hears nothing, and no row hears a change twice.
TEST_F(CustomFields, FiftyFieldsAddedEditedAndRemovedUnderTheTesters)
{
    CustomFieldsProxyModel perDrive;
    CustomFieldsProxyModel global;
    CustomFieldsProxyModel all;
    perDrive.setTypeFilter(CustomFieldsProxyModel::TypeFilter::TypeFilterPerDrive);
    global.setTypeFilter(CustomFieldsProxyModel::TypeFilter::TypeFilterGlobal);
    for (CustomFieldsProxyModel *proxy : {&perDrive, &global, &all})
        proxy->setSourceModel(&model);
    QAbstractItemModelTester listTester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester perDriveTester(&perDrive, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester globalTester(&global, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester allTester(&all, QAbstractItemModelTester::FailureReportingMode::Fatal);

    for (int i = 0; i < 50; ++i) {
        model.addItem(i % 3, QStringLiteral("v%1,w").arg(i));
        model.setItemTitle(i, QStringLiteral("T%1").arg(i));
        model.setItemPerDrive(i, i % 2 == 0);
    }
    QAbstractItemModelTester valuesTester(model.rowAt(49)->values(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(perDrive.rowCount(), 25);
    EXPECT_EQ(global.rowCount(), 25);
    EXPECT_EQ(all.rowCount(), 50);

    QPointer<CustomFieldModel> removed = model.rowAt(10);
    CustomFieldModel *moved = model.rowAt(40);
    SignalLog removedLog(removed);
    SignalLog movedLog(moved);
    for (const int row : {10, 0, 20})
        model.removeItem(row);
    ASSERT_EQ(model.rowCount(), 47);
    EXPECT_EQ(model.rowAt(37), moved);
    EXPECT_EQ(fields[37].fieldName, "custom_field_37");
    movedLog.take();
    removedLog.take();

    model.setItemHint(37, QStringLiteral("hint"));
    fields[37].showInEditor.set(true);
    EXPECT_EQ(movedLog.take(), (Log{"hintChanged(hint)", "showInEditorChanged(true)"}));
    EXPECT_EQ(removedLog.take(), Log{});
    deleteRetiredRows();
    EXPECT_TRUE(removed.isNull());

    model.setShowInEditorOnly(true);
    all.setTypeFilter(CustomFieldsProxyModel::TypeFilter::TypeFilterPerDrive);
    all.setTypeFilter(CustomFieldsProxyModel::TypeFilter::TypeFilterNone);
    EXPECT_EQ(all.rowCount(), 1);
    while (model.rowCount() > 0)
        model.removeItem(model.rowCount() - 1);
    deleteRetiredRows();
}

TEST(CustomFieldsBind, ALoadedListIsShownAsReadWithItsNamesAndValues)
{
    std::vector<CustomField> loaded;
    loaded.emplace_back(CFT_DROPDOWN, "site_field", CustomField::Values{{"x", false}, {"y", false}});
    loaded[0].title = "Site";
    loaded.emplace_back(CFT_INPUT, "other", CustomField::Values{{" padded ", false}});
    loaded[1].pattern.set("^[0-9]+$");
    const std::vector<CustomField> before = loaded;
    std::vector<CustomField> empty;
    CustomFieldsModel model(&empty);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    SignalLog log(&model);

    model.bind(&loaded);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(loaded[0].fieldName, "site_field");
    EXPECT_EQ(loaded[0].values, before[0].values);
    EXPECT_EQ(loaded[1].values, before[1].values);
    EXPECT_TRUE(model.rowAt(1)->isLastInvalid());
    EXPECT_FALSE(model.rowAt(0)->fieldHasRegex());
    EXPECT_TRUE(model.rowAt(1)->fieldRegexIsValid());
    EXPECT_TRUE(model.rowAt(1)->fieldRegularExpression().match(QStringLiteral("42")).hasMatch());
    EXPECT_EQ(log.take(), Log{"invalidFieldsFlagChanged(true)"});
    EXPECT_EQ(model.data(model.index(0), CustomFieldsModel::FieldRole).value<CustomFieldModel *>(), model.rowAt(0));
    EXPECT_FALSE(model.data(model.index(0), CustomFieldsModel::FieldRole + 1).isValid());
    deleteRetiredRows();
}

} // namespace
