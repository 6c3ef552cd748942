#include "ModelTesterFindings.h"
#include "SignalLog.h"
#include "StringMultiOptionsModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

using orvik::image_configuration::preferences::StringMultiOptionsModel;
using Entries = StringMultiOptionsModel::Entries;
using Log = QStringList;

std::vector<bool> flags(const Entries &entries)
{
    std::vector<bool> result;
    for (const auto &entry : entries)
        result.push_back(entry.second);
    return result;
}

TEST(StringMultiOptionsContract, HoldsWhileOptionsAreReplacedAndToggled)
{
    ModelTesterFindings findings;
    Entries first{{"a", false}, {"b", true}, {"c", false}};
    Entries second{{"x", true}};
    Entries empty;
    StringMultiOptionsModel model(&first);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

    model.toggleSelectItemAtIndex(0);
    model.invertSelection();
    model.toggleSelectAllItems();
    model.setSelectedId(2);
    model.setSelectedEntry("nothing");
    model.bind(&second);
    model.toggleSelectItemAtIndex(0);
    model.bind(&empty);
    model.toggleSelectAllItems();
    first.emplace_back("d", true);
    model.bind(&first);
    model.invertSelection();

    EXPECT_EQ(ModelTesterFindings::take(), QStringList());
    EXPECT_EQ(model.rowCount(), 4);
}

TEST(StringMultiOptionsContract, ABindResetsViewsSoTheyReadTheNewRows)
{
    Entries first{{"a", false}};
    Entries second{{"x", true}, {"y", false}};
    StringMultiOptionsModel model(&first);
    QList<int> rowsSeen;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { rowsSeen << model.rowCount(); });

    model.bind(&second);
    EXPECT_EQ(rowsSeen, QList<int>{2});
}

TEST(StringMultiOptionsRows, AnswerSelectedAndTextRolesByNameAndNothingElse)
{
    Entries entries{{"a", false}, {"b", true}};
    StringMultiOptionsModel model(&entries, [](const QString &text) { return text.toUpper(); });

    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{Qt::UserRole + 1, "selected"}, {Qt::UserRole + 2, "text"}}));
    EXPECT_EQ(model.data(model.index(1), StringMultiOptionsModel::SelectedRole), QVariant(true));
    EXPECT_EQ(model.data(model.index(1), StringMultiOptionsModel::TextRole), QVariant("b"));
    EXPECT_FALSE(model.data(model.index(1), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(model.index(2), StringMultiOptionsModel::TextRole).isValid());
    EXPECT_EQ(model.options(), (QStringList{"A", "B"}));
}

// The owner rebinds after editing the entries; until then a view may still ask
// for a row that is gone.
TEST(StringMultiOptionsRows, ARowRemovedBeforeTheRebindReadsAsNothing)
{
    Entries entries{{"a", false}, {"b", true}};
    StringMultiOptionsModel model(&entries);
    const QModelIndex last = model.index(1);
    entries.pop_back();
    EXPECT_FALSE(model.data(last, StringMultiOptionsModel::TextRole).isValid());
}

TEST(StringMultiOptionsEmpty, ReadsNothingSelectedAndOnlySelectAllResets)
{
    Entries entries;
    StringMultiOptionsModel model(&entries);
    SignalLog log(&model);
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });

    EXPECT_EQ(model.selectedId(), -1);
    EXPECT_EQ(model.selectedEntry(), QString());
    EXPECT_EQ(model.selectedCount(), 0);
    EXPECT_FALSE(model.selectOnly(0));
    model.invertSelection();
    EXPECT_EQ(resets, 0);
    model.toggleSelectAllItems();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(log.take(), Log{});
}

TEST(StringMultiOptionsSingleChoice, WritingARowSelectsItAloneAndEmitsIdEntryCount)
{
    Entries entries{{"a", true}, {"b", true}};
    StringMultiOptionsModel model(&entries);
    SignalLog log(&model);
    EXPECT_EQ(model.selectedId(), 0);
    EXPECT_EQ(model.selectedEntry(), "a");

    EXPECT_TRUE(model.selectOnly(1));
    EXPECT_EQ(flags(entries), (std::vector<bool>{false, true}));
    EXPECT_EQ(log.take(), (Log{"selectedIdChanged(1)", "selectedEntryChanged(b)", "selectedCountChanged(1)"}));

    EXPECT_FALSE(model.selectOnly(1));
    EXPECT_EQ(log.take(), Log{});
}

class StringMultiOptionsUnknownSelection : public ::testing::TestWithParam<QString>
{};

TEST_P(StringMultiOptionsUnknownSelection, ClearsEveryFlag)
{
    Entries entries{{"a", true}, {"b", true}};
    StringMultiOptionsModel model(&entries);
    SignalLog log(&model);

    if (GetParam().isEmpty())
        model.setSelectedId(5);
    else
        model.setSelectedEntry(GetParam());
    EXPECT_EQ(flags(entries), (std::vector<bool>{false, false}));
    EXPECT_EQ(log.take(), (Log{"selectedIdChanged(-1)", "selectedEntryChanged()", "selectedCountChanged(0)"}));
}

INSTANTIATE_TEST_SUITE_P(RowOrText, StringMultiOptionsUnknownSelection,
                         ::testing::Values(QString(), QStringLiteral("A"), QStringLiteral("c")));

TEST(StringMultiOptionsMultiChoice, InvertFlipsEveryFlagAndEmitsOnlyACountThatMoved)
{
    Entries entries{{"a", true}, {"b", false}, {"c", false}};
    StringMultiOptionsModel model(&entries);
    SignalLog log(&model);

    model.invertSelection();
    EXPECT_EQ(flags(entries), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(log.take(), Log{"selectedCountChanged(2)"});

    entries = {{"a", true}, {"b", false}};
    model.bind(&entries);
    model.invertSelection();
    EXPECT_EQ(log.take(), Log{});
    EXPECT_EQ(model.getSelectedIndexes(), QList<int>{1});
}

TEST(StringMultiOptionsMultiChoice, SelectAllNeverClearsAFullySelectedList)
{
    Entries entries{{"a", true}, {"b", false}};
    StringMultiOptionsModel model(&entries);
    SignalLog log(&model);

    model.toggleSelectAllItems();
    EXPECT_EQ(log.take(), Log{"selectedCountChanged(2)"});
    model.toggleSelectAllItems();
    EXPECT_EQ(flags(entries), (std::vector<bool>{true, true}));
    EXPECT_EQ(log.take(), Log{});
}

TEST(StringMultiOptionsMultiChoice, ToggleOneRowChangesThatRowAloneAndIgnoresRowsOutside)
{
    Entries entries{{"a", false}, {"b", false}, {"c", true}};
    StringMultiOptionsModel model(&entries);
    SignalLog log(&model);
    QList<int> changedRows;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &from, const QModelIndex &to) { changedRows << from.row() << to.row(); });

    model.toggleSelectItemAtIndex(1);
    EXPECT_EQ(changedRows, (QList<int>{1, 1}));
    EXPECT_EQ(log.take(), Log{"selectedCountChanged(2)"});
    EXPECT_EQ(model.getSelectedIndexes(), (QList<int>{1, 2}));
    EXPECT_EQ(model.getSelectedValues(), (QStringList{"b", "c"}));

    model.toggleSelectItemAtIndex(5);
    model.toggleSelectItemAtIndex(-1);
    EXPECT_EQ(log.take(), Log{});
    EXPECT_EQ(changedRows.size(), 2);
}

TEST(StringMultiOptionsNotifyAll, EmitsOptionsIdEntryCountInThatOrder)
{
    Entries entries{{"a", false}, {"b", true}};
    StringMultiOptionsModel model(&entries);
    SignalLog log(&model);

    model.notifyAll();
    EXPECT_EQ(log.take(), (Log{"optionsChanged([a,b])", "selectedIdChanged(1)", "selectedEntryChanged(b)",
                               "selectedCountChanged(1)"}));
}

} // namespace
