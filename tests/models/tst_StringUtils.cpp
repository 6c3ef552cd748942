// StringUtils (the clean-up of custom-field values and the drop-down's comma
// list) and MultiselectComboBoxListModel (the form preview's multi-choice card).
#include "MultiselectComboBoxListModel.h"
#include "SignalLog.h"
#include "StringUtils.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

using orvik::image_configuration::preferences::MultiselectComboBoxListModel;
using orvik::image_configuration::preferences::StringUtils;
using Log = QStringList;

struct NormalizeCase
{
    QString text;
    QString normalized;
};

class Normalize : public ::testing::TestWithParam<NormalizeCase>
{};

TEST_P(Normalize, TurnsLineFeedsIntoBlanksDropsInvisibleCharactersAndTrims)
{
    EXPECT_EQ(StringUtils::normalize(GetParam().text), GetParam().normalized);
}

INSTANTIATE_TEST_SUITE_P(Texts, Normalize,
                         ::testing::Values(NormalizeCase{"one\ttwo", "onetwo"}, NormalizeCase{"one\ntwo", "one two"},
                                           NormalizeCase{"  inner text \r", "inner text"},
                                           NormalizeCase{"a\u200Bb", "ab"}, NormalizeCase{"", ""},
                                           NormalizeCase{" \n ", ""}, NormalizeCase{"Prüfung 日本", "Prüfung 日本"}));

TEST(Normalize, AListLosesLaterDuplicatesAfterNormalising)
{
    EXPECT_EQ(StringUtils::normalize(QStringList{"A", " A", "", "B", "A\t", ""}), (QStringList{"A", "", "B"}));
}

struct SelectionCase
{
    QString text;
    QStringList values;
    QStringList selected;
};

class ParseSelectionList : public ::testing::TestWithParam<SelectionCase>
{};

TEST_P(ParseSelectionList, SplitsAtEveryCommaAndTakesATrailingMarkAsADefault)
{
    QStringList values{"stale"};
    QStringList selected{"stale"};
    StringUtils::parseSelectionList(GetParam().text, values, selected);
    EXPECT_EQ(values, GetParam().values);
    EXPECT_EQ(selected, GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseSelectionList,
                         ::testing::Values(SelectionCase{"", {""}, {}},
                                           SelectionCase{"a~,b, a ,~", {"a", "b", ""}, {"a", ""}},
                                           SelectionCase{"x~~", {"x~"}, {"x~"}},
                                           SelectionCase{"a,b~,c", {"a", "b", "c"}, {"b"}},
                                           SelectionCase{"a,", {"a", ""}, {}}, SelectionCase{",,", {""}, {}}));

// The multi-choice list of the form preview's cards.
TEST(MultiselectComboBoxListModel, TogglingAllSelectsEveryChoiceThenClearsOnlyAnExactSelection)
{
    MultiselectComboBoxListModel model({"a", "b", "c"}, {});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    model.toggleSelectAllItems();
    EXPECT_EQ(model.getSelectedStrings(), (QStringList{"a", "b", "c"}));
    model.toggleSelectAllItems();
    EXPECT_EQ(model.getSelectedStrings(), QStringList{});

    model.setSelectedStrings({"c", "b", "a"});
    model.toggleSelectAllItems();
    EXPECT_EQ(model.getSelectedStrings(), (QStringList{"a", "b", "c"}));
}

TEST(MultiselectComboBoxListModel, InvertingKeepsStringsThatAreNoChoice)
{
    MultiselectComboBoxListModel model({"a", "b"}, {"b", "x"});
    model.invertSelection();
    EXPECT_EQ(model.getSelectedStrings(), (QStringList{"x", "a"}));
    EXPECT_EQ(model.getSelectedIndexes(), QList<int>{0});
    EXPECT_EQ(model.data(model.index(0), MultiselectComboBoxListModel::SelectedRole), QVariant(true));
    EXPECT_EQ(model.data(model.index(1), MultiselectComboBoxListModel::TextRole), QVariant("b"));
    EXPECT_FALSE(model.data(model.index(1), Qt::DisplayRole).isValid());

    model.setStrings({"z"});
    EXPECT_EQ(model.selectedCount(), 2);
}

TEST(MultiselectComboBoxListModel, SelectionNotificationsComeInOrderEvenForAnEqualList)
{
    MultiselectComboBoxListModel model({"a", "b", "c"}, {"a"});
    SignalLog log(&model);

    model.toggleSelectItemAtIndex(-1);
    model.toggleSelectItemAtIndex(3);
    EXPECT_EQ(log.take(), Log{});

    model.setSelectedStrings({"a"});
    EXPECT_EQ(log.take(), (Log{"selectedCountChanged(1)", "selectionChanged()"}));
    model.toggleSelectItemAtIndex(2);
    EXPECT_EQ(model.getSelectedStrings(), (QStringList{"a", "c"}));
    model.toggleSelectItemAtIndex(0);
    EXPECT_EQ(model.getSelectedStrings(), (QStringList{"c"}));
}

} // namespace
