// The custom-field models: CustomFieldModel (one field and its value text),
// CustomFieldsModel (the table, its edits and validity flags) and
// CustomFieldsProxyModel (the fields one tab of the form preview shows).
#include "CustomFieldsModel.h"
#include "CustomFieldsProxyModel.h"
#include "SignalLog.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <tuple>

#include <gtest/gtest.h>

namespace {

using namespace orvik::image_configuration::preferences;
using orvik::image_preferences::CFT_DROPDOWN;
using orvik::image_preferences::CFT_INPUT;
using orvik::image_preferences::CFT_MULTIDROPDOWN;
using orvik::image_preferences::CustomField;
using Log = QStringList;

// Flushes deferred deletions so rows removed from the table are destroyed and their QPointers turn
// null.
void deleteRetiredRows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A type, the value text typed for it, the options it should parse to and the text written back
// from them.
struct ValueTextCase
{
    int type;
    QString text;
    CustomField::Values values;
    QString written;
};

class ValueText : public ::testing::TestWithParam<ValueTextCase>
{};

TEST_P(ValueText, ParsesForTheTypeAndWritesBackCanonically)
{
    // An empty result means the type was refused; otherwise each option carries its text and
    // whether it is marked as default.
    const auto values = CustomFieldModel::parseValueText(GetParam().type, GetParam().text);
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, GetParam().values);
    EXPECT_EQ(CustomFieldModel::valueText(*values), GetParam().written);
}

// A trailing ~ marks a default. A drop-down with no mark gets its first option marked, red~; a
// repeated option is kept once with its mark, a~; empty text is one empty marked option, written
// ~. A multi drop-down keeps any number of marks, or none. An input keeps one option with
// whitespace runs collapsed to one space and the ends trimmed.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValueText,
    ::testing::Values(
        ValueTextCase{CFT_DROPDOWN, "a,b~,c", {{"a", false}, {"b", true}, {"c", false}}, "a,b~,c"},
        ValueTextCase{
            CFT_DROPDOWN, "red,green,blue", {{"red", true}, {"green", false}, {"blue", false}}, "red~,green,blue"},
        ValueTextCase{CFT_DROPDOWN, "a,a~", {{"a", true}}, "a~"}, ValueTextCase{CFT_DROPDOWN, "", {{"", true}}, "~"},
        ValueTextCase{CFT_MULTIDROPDOWN, "x~,y~,z", {{"x", true}, {"y", true}, {"z", false}}, "x~,y~,z"},
        ValueTextCase{CFT_MULTIDROPDOWN, "p,q", {{"p", false}, {"q", false}}, "p,q"},
        ValueTextCase{CFT_INPUT, " first\nsecond\t ", {{"first second", false}}, "first second"}));

TEST(ValueText, AnUnknownTypeGivesNothing)
{
    // Types 3 and -1 are not among the known ones, so nothing is parsed.
    EXPECT_FALSE(CustomFieldModel::parseValueText(3, "a"));
    EXPECT_FALSE(CustomFieldModel::parseValueText(-1, "a"));
}

class CustomFields : public ::testing::Test
{
protected:
    // Each field is added as an input and then titled through the last row, which is the one just
    // added.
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

    // fields is declared before model because model is built over its address.
    std::vector<CustomField> fields;
    CustomFieldsModel model{&fields};
};

TEST_F(CustomFields, AnAddedFieldHasNoTitleSoTheListTurnsInvalidOnce)
{
    SignalLog log(&model);
    // A new field has no title, so the table turns invalid and says so once.
    model.addItem(CFT_DROPDOWN, QStringLiteral("x,y"));
    EXPECT_EQ(log.take(), Log{"invalidFieldsFlagChanged(true)"});
    ASSERT_EQ(fields.size(), 1u);
    // The generated name carries the field's position, 0 for the first.
    EXPECT_EQ(fields[0].fieldName, "custom_field_0");
    EXPECT_EQ(fields[0].type.get(), CFT_DROPDOWN);
    // The title is stored trimmed, and giving the only field a title makes the table valid again.
    model.setItemTitle(0, QStringLiteral("  Site  "));
    EXPECT_EQ(fields[0].title, "Site");
    EXPECT_EQ(log.take(), Log{"invalidFieldsFlagChanged(false)"});

    // Type 7 is refused, so no row is added.
    model.addItem(7, QStringLiteral("x"));
    EXPECT_EQ(model.rowCount(), 1);
}

// The titles in row order, the duplicate mark expected per row, and the index of the expected last
// invalid row, or -1 for none.
struct FlagsCase
{
    std::vector<QString> titles;
    std::vector<bool> duplicate;
    int lastInvalid;
};

class CustomFieldFlags : public CustomFields, public ::testing::WithParamInterface<FlagsCase>
{};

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

// Every row sharing a title is marked, the first too; an empty title is invalid but no duplicate;
// case counts, so a and A are distinct. The last invalid row is the highest: 2 in A, empty, A, and
// 1 in A, empty, B.
INSTANTIATE_TEST_SUITE_P(Titles, CustomFieldFlags,
                         ::testing::Values(FlagsCase{{"A", "B", "A"}, {true, false, true}, 2},
                                           FlagsCase{{"A", "", "A"}, {true, false, true}, 2},
                                           FlagsCase{{"A", "", "B"}, {false, false, false}, 1},
                                           FlagsCase{{"a", "A"}, {false, false}, -1}, FlagsCase{{}, {}, -1}));

TEST_F(CustomFields, BeforeASaveOnlyTheFirstFieldOfEachTitleStays)
{
    // Of A, empty, A, B, A the empty title and the two later A rows go, and the rest are renamed
    // by position, so B, the fourth field, becomes custom_field_1.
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
    // Every option text in ,, is empty, which counts as a missing default only once the field is
    // required.
    model.addItem(CFT_DROPDOWN, QStringLiteral(",,"));
    model.setItemTitle(0, QStringLiteral("Choice"));
    EXPECT_FALSE(model.rowAt(0)->isDefaultMissing());
    model.setItemRequired(0, true);
    EXPECT_TRUE(model.rowAt(0)->isDefaultMissing());
    EXPECT_TRUE(model.hasInvalidFields());
    model.setItemValue(0, QStringLiteral("x,y"));
    EXPECT_FALSE(model.rowAt(0)->isDefaultMissing());
    // Selecting id 1 moves the mark to the second option, so the value text becomes x,y~.
    model.setItemSelectedId(0, 1);
    EXPECT_EQ(model.rowAt(0)->value(), QStringLiteral("x,y~"));
    EXPECT_FALSE(model.hasInvalidFields());
}

TEST_F(CustomFields, EditsOutsideTheListChangeNothingAndEmitNothing)
{
    addTitled({"A"});
    SignalLog log(&model);
    SignalLog rowLog(model.rowAt(0));
    // With a single row, both -1 and 1 are outside the table; every setter and removeItem must
    // then change nothing and signal nothing from the table or the row.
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
    // The row log starts after required and per drive are set, so only the effects of locking are
    // recorded.
    SignalLog row(model.rowAt(0));
    model.setItemLocked(0, true);
    // Locking clears required, then per drive, and only then announces the lock.
    EXPECT_EQ(row.take(), (Log{"requiredChanged(false)", "perDriveChanged(false)", "lockedChanged(true)"}));
    // Unlocking leaves both flags cleared.
    model.setItemLocked(0, false);
    EXPECT_FALSE(fields[0].mandatory.get());
    EXPECT_FALSE(fields[0].perDrive.get());
    EXPECT_EQ(row.take(), Log{"lockedChanged(false)"});

    model.setItemLocked(0, true);
    // A type change on a locked field unlocks it: the unlock must be the second logged signal and
    // come before typeChanged(1).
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
    // Setting a pattern empties the value and unlocks the field; ( is no valid expression, so the
    // row reports a pattern that is invalid, with an error text.
    model.setItemPattern(0, QStringLiteral("("));
    CustomFieldModel &row = *model.rowAt(0);
    EXPECT_EQ(row.value(), QString());
    EXPECT_FALSE(row.locked());
    EXPECT_TRUE(row.fieldHasRegex());
    EXPECT_FALSE(row.fieldRegexIsValid());
    EXPECT_FALSE(row.fieldRegexErrorString().isEmpty());

    model.setItemValue(0, QStringLiteral("kept"));
    SignalLog log(&row);
    // Setting the same pattern again keeps the value and emits nothing.
    model.setItemPattern(0, QStringLiteral("("));
    EXPECT_EQ(row.value(), QStringLiteral("kept"));
    EXPECT_EQ(log.take(), Log{});
    // An empty pattern removes both the expression and its error text.
    model.setItemPattern(0, QString());
    EXPECT_FALSE(row.fieldHasRegex());
    EXPECT_TRUE(row.fieldRegexErrorString().isEmpty());
}

TEST_F(CustomFields, ToggledOptionsAnnounceTheNewValueText)
{
    model.addItem(CFT_MULTIDROPDOWN, QStringLiteral("a,b"));
    SignalLog log(model.rowAt(0));
    // The option model reached through values() is edited directly, and the row announces the new
    // value text with b now marked.
    model.rowAt(0)->values()->toggleSelectItemAtIndex(1);
    EXPECT_EQ(log.take(), Log{"valueChanged(a,b~)"});
}

// Rows follow their records through every move of the list; a removed row
// hears nothing, and no row hears a change twice.
TEST_F(CustomFields, FiftyFieldsAddedEditedAndRemovedUnderTheTesters)
{
    // Three proxies over one table, per drive, global and unfiltered, each checked by its own
    // tester, as the table is.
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
        // Types cycle 0, 1, 2 through i % 3, and even rows are per drive, which gives 25 per-drive
        // and 25 global fields.
        model.addItem(i % 3, QStringLiteral("v%1,w").arg(i));
        model.setItemTitle(i, QStringLiteral("T%1").arg(i));
        model.setItemPerDrive(i, i % 2 == 0);
    }
    // The option list of the last field gets a tester too.
    QAbstractItemModelTester valuesTester(model.rowAt(49)->values(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(perDrive.rowCount(), 25);
    EXPECT_EQ(global.rowCount(), 25);
    EXPECT_EQ(all.rowCount(), 50);

    QPointer<CustomFieldModel> removed = model.rowAt(10);
    CustomFieldModel *moved = model.rowAt(40);
    SignalLog removedLog(removed);
    SignalLog movedLog(moved);
    // Removing 10, then 0, then 20, each before it, moves the row that was at 40 to 39, 38 and
    // finally 37.
    for (const int row : {10, 0, 20})
        model.removeItem(row);
    ASSERT_EQ(model.rowCount(), 47);
    EXPECT_EQ(model.rowAt(37), moved);
    // The generated name follows the field's new position.
    EXPECT_EQ(fields[37].fieldName, "custom_field_37");
    // Drains what the removals logged so the next checks see only the two edits.
    movedLog.take();
    removedLog.take();

    model.setItemHint(37, QStringLiteral("hint"));
    // A write straight to the record reaches the row that now owns it, and the removed row hears
    // neither change.
    fields[37].showInEditor.set(true);
    EXPECT_EQ(movedLog.take(), (Log{"hintChanged(hint)", "showInEditorChanged(true)"}));
    EXPECT_EQ(removedLog.take(), Log{});
    deleteRetiredRows();
    EXPECT_TRUE(removed.isNull());

    // Only field 37 has showInEditor set, so with the table limited to such fields the unfiltered
    // proxy shows one row.
    model.setShowInEditorOnly(true);
    all.setTypeFilter(CustomFieldsProxyModel::TypeFilter::TypeFilterPerDrive);
    all.setTypeFilter(CustomFieldsProxyModel::TypeFilter::TypeFilterNone);
    EXPECT_EQ(all.rowCount(), 1);
    // Removing from the end empties the table step by step under all four testers.
    while (model.rowCount() > 0)
        model.removeItem(model.rowCount() - 1);
    deleteRetiredRows();
}

// A list as an image holds it, not in the form the table would write: a
// drop-down without a marked default, a repeated option, a repeated title, a
// title with blanks around it.
std::vector<CustomField> uncanonicalList()
{
    std::vector<CustomField> list;
    // Each record gets its type, field name and options at construction; title, required flag,
    // hint and pattern are set afterwards.
    list.emplace_back(CFT_DROPDOWN, "colour", CustomField::Values{{"Red", false}, {"Green", false}});
    list[0].title = "Colour";
    list.emplace_back(CFT_MULTIDROPDOWN, "size", CustomField::Values{{"S", true}, {"S", false}, {"M", false}});
    list[1].title = "Colour";
    list[1].mandatory.set(true);
    list.emplace_back(CFT_INPUT, "site", CustomField::Values{{" padded ", false}});
    list[2].title = " Site ";
    list[2].hint = "hint";
    list[2].pattern.set("^.*$");
    return list;
}

// What the list writes into the document, field by field.
std::vector<std::tuple<int, std::string, std::string, CustomField::Values, bool, bool, bool, std::string, std::string>>
recordsOf(const std::vector<CustomField> &list)
{
    std::vector<
        std::tuple<int, std::string, std::string, CustomField::Values, bool, bool, bool, std::string, std::string>>
        records;
    // mandatory is the flag the table edits through setItemRequired.
    for (const CustomField &field : list)
        records.emplace_back(field.type.get(), field.fieldName, field.title, field.values, field.mandatory.get(),
                             field.perDrive.get(), field.locked.get(), field.pattern.get(), field.hint);
    return records;
}

// Tabbing through the table finishes the edit of every cell with the text it
// shows; the loaded list must come out of the save as it was read.
class CustomFieldsFocusPass : public ::testing::Test
{
protected:
    // The table is first built over an empty list and only then bound to the loaded one.
    void SetUp() override { model.bind(&loaded); }
    void TearDown() override { deleteRetiredRows(); }

    // loaded is declared before before, so it is already filled when recordsOf reads it; the
    // member order matters here.
    std::vector<CustomField> loaded = uncanonicalList();
    const decltype(recordsOf(loaded)) before = recordsOf(loaded);
    // empty must precede model, which is built over its address.
    std::vector<CustomField> empty;
    CustomFieldsModel model{&empty};
};

TEST_F(CustomFieldsFocusPass, FinishingEditsWithTheShownTextsChangesNoRecord)
{
    SignalLog log(&model);
    for (int index = 0; index < model.rowCount(); ++index) {
        // Each getter is read before the matching setter writes the same text back.
        CustomFieldModel &row = *model.rowAt(index);
        model.setItemTitle(index, row.title());
        model.setItemValue(index, row.value());
        model.setItemType(index, row.type());
        model.setItemPattern(index, row.pattern());
        model.setItemHint(index, row.hint());
        model.setItemRequired(index, row.required());
        model.setItemPerDrive(index, row.perDrive());
        model.setItemLocked(index, row.locked());
        model.validateModel();
    }
    model.removeInvalidItems();
    EXPECT_EQ(recordsOf(loaded), before);
    // Since no record changes, the table emits nothing, not even the invalid flag.
    EXPECT_EQ(log.take(), Log{});
}

// Editing one row leaves the others as they were read.
TEST_F(CustomFieldsFocusPass, AnEditOfOneRowRewritesNoOtherRow)
{
    // Edits of rows 2 and 0 must leave the options of rows 0 and 1 in their read form: Red and
    // Green without a default, S twice.
    model.setItemHint(2, QStringLiteral("new hint"));
    model.setItemRequired(0, true);
    EXPECT_EQ(loaded[0].values, std::get<3>(before[0]));
    EXPECT_EQ(loaded[1].values, std::get<3>(before[1]));
    EXPECT_EQ(loaded[2].hint, "new hint");
    // A new value text for row 0 is parsed: the repeated Red is kept once and, with no mark given,
    // marked as default being the first option.
    model.setItemValue(0, QStringLiteral("Red,Red,Blue"));
    EXPECT_EQ(loaded[0].values, (CustomField::Values{{"Red", true}, {"Blue", false}}));
    EXPECT_EQ(loaded[1].values, std::get<3>(before[1]));
}

TEST_F(CustomFields, ATypeOutsideTheTableIsNeverStored)
{
    addTitled({"A"});
    model.setItemType(0, CFT_DROPDOWN);
    SignalLog log(&model);
    SignalLog rowLog(model.rowAt(0));
    // 3, -1 and 100 are refused through the table and through the row's own setter alike, so the
    // type stays the drop-down and no signal is sent.
    for (const int type : {3, -1, 100}) {
        model.setItemType(0, type);
        model.rowAt(0)->setType(type);
    }
    EXPECT_EQ(fields[0].type.get(), CFT_DROPDOWN);
    EXPECT_EQ(log.take(), Log{});
    EXPECT_EQ(rowLog.take(), Log{});
}

TEST(CustomFieldsBind, ALoadedListIsShownAsReadWithItsNamesAndValues)
{
    std::vector<CustomField> loaded;
    // A drop-down with no marked default and an input with padded text, both to be shown as read.
    loaded.emplace_back(CFT_DROPDOWN, "site_field", CustomField::Values{{"x", false}, {"y", false}});
    loaded[0].title = "Site";
    loaded.emplace_back(CFT_INPUT, "other", CustomField::Values{{" padded ", false}});
    loaded[1].pattern.set("^[0-9]+$");
    const std::vector<CustomField> before = loaded;
    std::vector<CustomField> empty;
    CustomFieldsModel model(&empty);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    SignalLog log(&model);

    // bind must keep field names and options untouched and compile each row's pattern.
    model.bind(&loaded);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(loaded[0].fieldName, "site_field");
    EXPECT_EQ(loaded[0].values, before[0].values);
    EXPECT_EQ(loaded[1].values, before[1].values);
    // Row 1 has no title, so it is the last invalid row and bind announces the invalid flag once.
    EXPECT_TRUE(model.rowAt(1)->isLastInvalid());
    EXPECT_FALSE(model.rowAt(0)->fieldHasRegex());
    EXPECT_TRUE(model.rowAt(1)->fieldRegexIsValid());
    // The compiled expression of row 1 matches 42.
    EXPECT_TRUE(model.rowAt(1)->fieldRegularExpression().match(QStringLiteral("42")).hasMatch());
    EXPECT_EQ(log.take(), Log{"invalidFieldsFlagChanged(true)"});
    // FieldRole gives the row object itself; the role after it is not served.
    EXPECT_EQ(model.data(model.index(0), CustomFieldsModel::FieldRole).value<CustomFieldModel *>(), model.rowAt(0));
    EXPECT_FALSE(model.data(model.index(0), CustomFieldsModel::FieldRole + 1).isValid());
    deleteRetiredRows();
}

} // namespace
