// The toolkit the models are built from: the value conversions
// (ModelConversions.h), the setters (ModelSetters.h) and RowListModel.
#include "ModelConversions.h"
#include "ModelSetters.h"
#include "ProbeModel.h"
#include "RowListModel.h"
#include "SignalLog.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <map>

namespace {

using Log = QStringList;
using namespace orvik::image_configuration;

// Number text, for fields that are always set: the stored value is shown
// again for text that is no number, and the empty text unsets nothing.
struct NumberTextCase
{
    const char *text;
    std::int64_t stored;
    const char *shown;
};

class NumberTextSetter : public ::testing::TestWithParam<NumberTextCase>
{};

// A model whose setters come straight from the ModelSetters.h helpers; notifyAll does nothing, so
// the log holds only what each helper emits.
class OffsetModel : public QObject, public ModelBase<ProbeSection>
{
    Q_OBJECT
public:
    using ModelBase::ModelBase;
    void setOffsetText(const QString &text)
    {
        // The text is parsed, clamped to offsetRange and the stored value is then emitted as text.
        setNumberText(m_data->offset, text, ProbeSection::offsetRange, this, &OffsetModel::offsetTextChanged);
    }
    void setLevelText(const QString &text)
    {
        setNumberText(m_data->level, text, ProbeSection::levelRange, this, &OffsetModel::levelTextChanged);
    }
    // resetToDefault stores the default carried by levelWithDefault, which is 4.
    void resetLevel() { resetToDefault(m_data->level, levelWithDefault, this, &OffsetModel::levelChanged); }
    // The count 3 matches the three Kind values, so indexes 0 to 2 are accepted.
    void setKind(int index) { setEnumeration(m_data->kind, index, 3, this, &OffsetModel::kindChanged); }
    // The same helper applied to an observable number field, with 4 as the number of choices.
    void setObservedKind(int index) { setEnumeration(m_data->level, index, 4, this, &OffsetModel::levelChanged); }
    void notifyAll() override {}

    // Same bounds as ProbeSection::levelRange, but with 4 as the default that those ranges leave
    // empty.
    static constexpr orvik::Restrictions<std::uint32_t> levelWithDefault{2, 10, 4};

signals:
    void offsetTextChanged(const QString &text);
    void levelTextChanged(const QString &text);
    void levelChanged(int level);
    void kindChanged(int kind);
};

TEST_P(NumberTextSetter, StoresANumberClampedAndShowsTheStoredValueOtherwise)
{
    ProbeSection section;
    section.offset = 42;
    OffsetModel model(&section);
    SignalLog log(&model);

    model.setOffsetText(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(section.offset, GetParam().stored);
    EXPECT_EQ(log.take(), Log{QStringLiteral("offsetTextChanged(%1)").arg(QLatin1String(GetParam().shown))});
}

// The offset starts at 42 in a -100 to 100 range: empty text, abc, 5 5 and 0x10 keep 42; a leading
// space and a plus sign are accepted; 99999 clamps to 100 and a number past the 64-bit range
// clamps to -100.
INSTANTIATE_TEST_SUITE_P(SignedRange, NumberTextSetter,
                         ::testing::Values(NumberTextCase{"", 42, "42"}, NumberTextCase{"0", 0, "0"},
                                           NumberTextCase{"abc", 42, "42"}, NumberTextCase{"99999", 100, "100"},
                                           NumberTextCase{" 7", 7, "7"}, NumberTextCase{"-1", -1, "-1"},
                                           NumberTextCase{"-99999999999999999999", -100, "-100"},
                                           NumberTextCase{"+5", 5, "5"}, NumberTextCase{"5 5", 42, "42"},
                                           NumberTextCase{"0x10", 42, "42"}));

TEST(NumberTextSetter, AnObservableFieldSignalsOnceThroughItsListener)
{
    ProbeSection section;
    OffsetModel model(&section);
    int heard = 0;
    section.level.addListener([&heard] { ++heard; });
    SignalLog log(&model);

    // Only 7 changes level; over both calls the test expects one listener call and one
    // levelTextChanged(7), and abc leaves 7 stored.
    model.setLevelText(QStringLiteral("7"));
    model.setLevelText(QStringLiteral("abc"));
    EXPECT_EQ(section.level.get(), 7u);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(log.take(), Log{"levelTextChanged(7)"});
}

TEST(ResetToDefault, StoresTheDefaultAndAlwaysEmitsIt)
{
    ProbeSection section;
    section.flag = false;
    OffsetModel model(&section);
    SignalLog log(&model);

    section.level.set(9);
    // The reset lands on 4, the default of levelWithDefault, not on the section's initial 5.
    model.resetLevel();
    EXPECT_EQ(section.level.get(), 4u);
    model.resetLevel();
    EXPECT_EQ(log.take(), (Log{"levelChanged(4)"}));
}

TEST(EnumerationSetter, RefusesIndexesOutsideTheEnumerationAndShowsTheStoredChoice)
{
    ProbeSection section;
    OffsetModel model(&section);
    SignalLog log(&model);

    // Third is index 2; four calls leave Third stored and log three signals, each carrying 2, as
    // neither 3 nor -1 is a valid index.
    model.setKind(2);
    model.setKind(2);
    model.setKind(3);
    model.setKind(-1);
    EXPECT_EQ(section.kind, ProbeSection::Kind::Third);
    EXPECT_EQ(log.take(), (Log{"kindChanged(2)", "kindChanged(2)", "kindChanged(2)"}));

    // 7 lies beyond the four choices, so level keeps 5 and the signal repeats that value.
    model.setObservedKind(7);
    EXPECT_EQ(section.level.get(), 5u);
    EXPECT_EQ(log.take(), (Log{"levelChanged(5)"}));
}

TEST(Conversions, TextListsRoundTripThroughUtf8)
{
    const QStringList texts{QStringLiteral("a"), QString(), QStringLiteral("Ünïcødé 日本")};
    // The null QString and the non-ASCII text both survive the trip to std::string and back, and
    // the third entry is checked in its UTF-8 form.
    EXPECT_EQ(toQStringList(toStdStrings(texts)), texts);
    EXPECT_EQ(toStdStrings(texts)[2], "Ünïcødé 日本");
}

TEST(FindMappedValue, GivesTheStoredValueOrNull)
{
    std::map<std::string, int> map{{"memory", 3}};
    // The returned pointer refers into the map, so the write on the next line turns the stored 3
    // into 4.
    ASSERT_NE(findMappedValue(map, "memory"), nullptr);
    *findMappedValue(map, "memory") = 4;
    EXPECT_EQ(map.at("memory"), 4);
    EXPECT_EQ(findMappedValue(map, "keyboard"), nullptr);
    const auto &constant = map;
    // The const overload also yields null for a missing key.
    EXPECT_EQ(findMappedValue(constant, "battery"), nullptr);
}

// A list model written with the row-list helper: each row edits one section.
class ProbeRow : public QObject, public ModelBase<ProbeSection>
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
public:
    explicit ProbeRow(ProbeSection *section) : ModelBase(section)
    {
        // watch ties a listener on the section's name property to nameChanged, so a rename written
        // into the item reaches the row.
        watch(&ProbeSection::name, [this] { emit nameChanged(name()); });
    }
    QString name() const { return QString::fromStdString(m_data->name.get()); }
    void notifyAll() override { emit nameChanged(name()); }
signals:
    void nameChanged(const QString &name);
};

class ProbeList : public RowListModel<ProbeSection, ProbeRow>
{
    Q_OBJECT
public:
    using RowListModel::RowListModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        // rowAt yields null for an index without a row; that, like any role but DisplayRole, gives
        // an invalid QVariant.
        const ProbeRow *row = rowAt(index);
        return row && role == Qt::DisplayRole ? QVariant(row->name()) : QVariant();
    }
    void add(const std::string &name)
    {
        ProbeSection section;
        section.name.set(name);
        appendItem(section);
    }
    void insertAt(int row, const std::string &name)
    {
        ProbeSection section;
        section.name.set(name);
        insertItem(row, section);
    }
    bool remove(int row) { return removeItem(row); }
    void notifyAll() override {}
};

std::vector<std::string> names(const ProbeList &list)
{
    std::vector<std::string> shown;
    for (int row = 0; row < list.rowCount(); ++row)
        shown.push_back(list.data(list.index(row), Qt::DisplayRole).toString().toStdString());
    return shown;
}

// Rows leaving a list are deleted later; this flushes those deferred deletions so QPointer checks
// see them gone and no row outlives its test.
void deleteRetiredRows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every change of the list moves its items; the tester reads every row after
// each step, under ASan, so a row left pointing at a moved item is found.
TEST(RowListModel, RowsFollowTheirItemsWhileTheListGrowsPastCapacityAndShrinks)
{
    // One item and shrink_to_fit leave no spare capacity, so the first add already makes the
    // vector move its items.
    std::vector<ProbeSection> items(1);
    items[0].name.set("first");
    items.shrink_to_fit();
    ProbeList list(&items);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // Forty adds and one insert at the front give 42 rows: zero, first, then row0 to row39.
    for (int i = 0; i < 40; ++i)
        list.add("row" + std::to_string(i));
    list.insertAt(0, "zero");
    ASSERT_EQ(list.rowCount(), 42);
    EXPECT_EQ(names(list).front(), "zero");
    EXPECT_EQ(names(list)[1], "first");
    EXPECT_EQ(names(list).back(), "row39");

    // A row's listener follows its item to wherever the vector moved it.
    ProbeRow *row = list.rowAt(30);
    SignalLog log(row);
    // A write straight to the item at index 30 reaches the row found at that index after the
    // vector has moved.
    items[30].name.set("renamed");
    EXPECT_EQ(log.take(), Log{"nameChanged(renamed)"});

    // Removing rows 0 and 10, both before it, moves that row from 30 to 28; with 40 rows left, 40
    // and -1 are out of range and give false.
    EXPECT_TRUE(list.remove(0));
    EXPECT_TRUE(list.remove(10));
    EXPECT_FALSE(list.remove(40));
    EXPECT_FALSE(list.remove(-1));
    ASSERT_EQ(list.rowCount(), 40);
    EXPECT_EQ(list.rowAt(28), row);
    items[28].name.set("again");
    EXPECT_EQ(log.take(), Log{"nameChanged(again)"});
    EXPECT_EQ(list.rowAt(40), nullptr);
    deleteRetiredRows();
}

TEST(RowListModel, ARemovedRowStaysReadableUntilDeletedAndHearsNothingOfTheList)
{
    std::vector<ProbeSection> items(3);
    items[0].name.set("a");
    items[1].name.set("b");
    items[2].name.set("c");
    ProbeList list(&items);
    // QPointer turns null once the deferred delete runs, which the end of the test checks.
    QPointer<ProbeRow> removed = list.rowAt(1);
    SignalLog log(removed);

    // The removed row is retired rather than deleted at once, so it still reads b, and the item
    // now at index 1 reaches it no more.
    list.remove(1);
    EXPECT_EQ(removed->name(), "b");
    items[1].name.set("c2");
    EXPECT_EQ(log.take(), Log{});
    deleteRetiredRows();
    EXPECT_TRUE(removed.isNull());
}

TEST(RowListModel, BindingANewListResetsTheRowsAndLeavesTheOldListSilent)
{
    std::vector<ProbeSection> first(2);
    std::vector<ProbeSection> second(3);
    second[2].name.set("new");
    ProbeList list(&first);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QPointer<ProbeRow> old = list.rowAt(0);
    SignalLog log(old);

    // Binding replaces the rows with three for second; the old rows stop listening to first and go
    // with the next deferred delete.
    list.bind(&second);
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(names(list)[2], "new");
    first[0].name.set("stale");
    EXPECT_EQ(log.take(), Log{});
    deleteRetiredRows();
    EXPECT_TRUE(old.isNull());
}

} // namespace

#include "tst_ModelToolkit.moc"
