// The skipped-sector list (SkipSectorModel, SkipSectorsModel and
// SkipSectorsSortFilterProxyModel): each range's limits, the overlap rules
// between ranges, the list contract while rows come and go, and the sorted
// view.
#include "ModelTesterFindings.h"
#include "QtPrinters.h"
#include "SignalLog.h"
#include "SkipSectorsModel.h"
#include "SkipSectorsSortFilterProxyModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

using orvik::image_configuration::preferences::SkipSectorModel;
using orvik::image_configuration::preferences::SkipSectorsModel;
using orvik::image_configuration::preferences::SkipSectorsSortFilterProxyModel;
using orvik::image_preferences::SkipSector;
using Ranges = std::vector<SkipSector>;

constexpr qint64 maxSector = 100000000000000LL;

std::vector<bool> overlappingRows(const SkipSectorsModel &model)
{
    std::vector<bool> flags;
    for (int row = 0; row < model.rowCount(); ++row)
        flags.push_back(model.rowAt(row)->overlapping());
    return flags;
}

std::vector<std::pair<qint64, qint64>> bounds(const Ranges &ranges)
{
    std::vector<std::pair<qint64, qint64>> result;
    for (const SkipSector &range : ranges)
        result.emplace_back(range.startSector, range.endSector);
    return result;
}

struct RangeLimits
{
    const char *name;
    qint64 start;
    qint64 end;
    bool startOverMax;
    bool endOverMax;
    bool startGtEnd;
};

class SkipSectorLimits : public ::testing::TestWithParam<RangeLimits>
{};

TEST_P(SkipSectorLimits, FlagEachRangeByItsOwnBounds)
{
    const RangeLimits &c = GetParam();
    SkipSector range(c.start, c.end, {});
    SkipSectorModel model(&range);
    EXPECT_EQ(model.startOverMax(), c.startOverMax);
    EXPECT_EQ(model.endOverMax(), c.endOverMax);
    EXPECT_EQ(model.startGtEnd(), c.startGtEnd);
    EXPECT_EQ(model.invalid(), c.startOverMax || c.endOverMax || c.startGtEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SkipSectorLimits,
    ::testing::Values(RangeLimits{"FirstSectorOnly", 0, 0, false, false, false},
                      RangeLimits{"FromTheStartToTheLastSector", 100, -1, false, false, false},
                      RangeLimits{"FromTheEndToASectorFromTheStart", -1, 100, false, false, true},
                      RangeLimits{"StartAfterEnd", 200, 100, false, false, true},
                      RangeLimits{"NearerTheEndFirst", -2, -3, false, false, true},
                      RangeLimits{"LargestStart", maxSector, maxSector, false, false, false},
                      RangeLimits{"StartPastTheLimit", maxSector + 1, -1, true, false, false},
                      RangeLimits{"EndPastTheLimit", 0, maxSector + 1, false, true, false},
                      RangeLimits{"FarthestFromTheEnd", -maxSector - 1, -1, false, false, false},
                      RangeLimits{"PastTheFarthestFromTheEnd", -maxSector - 2, -1, true, false, false},
                      RangeLimits{"LargestSignedNumbers", INT64_MAX, INT64_MIN, true, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

struct OverlapCase
{
    const char *name;
    SkipSector first;
    SkipSector second;
    bool overlapping;
};

class SkipSectorOverlaps : public ::testing::TestWithParam<OverlapCase>
{};

// Each case is decided by the rule its name gives; both ranges are marked.
TEST_P(SkipSectorOverlaps, MarkBothRangesOrNeither)
{
    const OverlapCase &c = GetParam();
    Ranges ranges{c.first, c.second};
    SkipSectorsModel model(&ranges);
    EXPECT_EQ(overlappingRows(model), std::vector<bool>(2, c.overlapping));
    EXPECT_EQ(model.hasOverlappingFields(), c.overlapping);
    EXPECT_EQ(model.hasInvalidFields(), c.overlapping);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SkipSectorOverlaps,
    ::testing::Values(OverlapCase{"Rule1StartInsideTheOther", {50, 150, ""}, {0, 99, ""}, true},
                      OverlapCase{"Rule1SharedFirstSector", {10, 20, ""}, {10, 30, ""}, true},
                      OverlapCase{"Rule2EndInsideTheOther", {0, 99, ""}, {50, 150, ""}, true},
                      OverlapCase{"Rule2SharedLastSector", {0, 10, ""}, {10, 20, ""}, true},
                      OverlapCase{"Rule3CoversTheOther", {0, 200, ""}, {50, 100, ""}, true},
                      OverlapCase{"Rule3Apart", {0, 10, ""}, {11, 30, ""}, false},
                      OverlapCase{"Rule4FromTheEndCoversTheOther", {-100, -1, ""}, {-50, -20, ""}, true},
                      OverlapCase{"Rule4FromTheEndApart", {-100, -90, ""}, {-50, -20, ""}, false},
                      OverlapCase{"Rule5ToTheEndOverALaterRange", {10, -1, ""}, {20, 30, ""}, true},
                      OverlapCase{"Rule5ToTheEndOverARangeFromTheEnd", {10, -1, ""}, {-3, -2, ""}, true},
                      OverlapCase{"Rule5ToTheEndBeforeARangeAtTheEnd", {10, -5, ""}, {-3, -1, ""}, false},
                      OverlapCase{"Rule6LaterRangeUnderOneToTheEnd", {20, 30, ""}, {10, -1, ""}, true},
                      OverlapCase{"Rule6EarlierRangeBesideOneToTheEnd", {0, 5, ""}, {10, -1, ""}, false},
                      OverlapCase{"Rule7FromTheStartAndFromTheEnd", {0, 5, ""}, {-20, -10, ""}, false},
                      OverlapCase{"Rule7FromTheEndAndFromTheStart", {-20, -10, ""}, {0, 5, ""}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SkipSectorsList, RangeToTheLastSectorOverlapsEveryRangeStartingAtOrAfterItsStart)
{
    Ranges ranges{{10, -1, "tail"}, {10, 10, ""}, {5, 9, ""}, {1000, 2000, ""}};
    SkipSectorsModel model(&ranges);
    EXPECT_EQ(overlappingRows(model), (std::vector<bool>{true, true, false, true}));
}

// Views must see a loaded document as it is: an invalid range is shown and
// marked, never dropped behind the user's back.
TEST(SkipSectorsList, BindingKeepsInvalidAndOverlappingRangesAndMarksThem)
{
    Ranges empty;
    Ranges loaded{{0, 99, "a"}, {50, 150, "b"}, {-1, 100, "c"}, {200, 300, "d"}};
    SkipSectorsModel model(&empty);
    SignalLog log(&model);
    model.bind(&loaded);

    EXPECT_EQ(bounds(loaded), (std::vector<std::pair<qint64, qint64>>{{0, 99}, {50, 150}, {-1, 100}, {200, 300}}));
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(overlappingRows(model), (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(model.rowAt(2)->startGtEnd());
    EXPECT_FALSE(model.rowAt(3)->invalid());
    EXPECT_TRUE(model.hasInvalidFields());
    const QStringList signalsSeen = log.take();
    EXPECT_TRUE(signalsSeen.contains("hasInvalidFieldsChanged(true)"));
    EXPECT_EQ(signalsSeen.last().left(13), "itemsChanged(");

    Ranges clean{{0, 1, ""}};
    model.bind(&clean);
    EXPECT_FALSE(model.hasInvalidFields());
    EXPECT_TRUE(log.take().contains("hasInvalidFieldsChanged(false)"));
}

TEST(SkipSectorsList, EditingIntoAnOverlapMarksBothRowsAndUndoingItClearsThem)
{
    Ranges ranges{{0, 99, ""}, {200, 300, ""}};
    SkipSectorsModel model(&ranges);
    SignalLog log(&model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    EXPECT_TRUE(model.setData(model.index(1), 50, SkipSectorsModel::StartSectorRole));
    EXPECT_EQ(ranges[1].startSector, 50);
    EXPECT_EQ(overlappingRows(model), (std::vector<bool>{true, true}));
    EXPECT_EQ(log.take(), (QStringList{"hasOverlappingFieldsChanged(true)", "hasInvalidFieldsChanged(true)"}));
    // Two overlap marks (overlapping and invalid), then the edited row.
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(),
              (QVector<int>{SkipSectorsModel::OverlappingRole, SkipSectorsModel::InvalidRole}));
    EXPECT_EQ(changed.at(2).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.at(2).at(2).value<QVector<int>>(), QVector<int>());

    EXPECT_TRUE(model.setData(model.index(1), "100", SkipSectorsModel::StartSectorRole));
    EXPECT_EQ(overlappingRows(model), (std::vector<bool>{false, false}));
    EXPECT_EQ(log.take(), (QStringList{"hasOverlappingFieldsChanged(false)", "hasInvalidFieldsChanged(false)"}));
}

TEST(SkipSectorsList, SetDataWritesOnlySectorsAndCommentsOfRowsInTheList)
{
    Ranges ranges{{0, 9, "a"}, {20, 29, "b"}};
    SkipSectorsModel model(&ranges);
    const QModelIndex last = model.index(1);
    model.removeItem(0);
    ASSERT_EQ(ranges.size(), 1u);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    SignalLog log(&model);

    // An index kept from before the removal names a row past the list.
    EXPECT_FALSE(model.setData(last, 5, SkipSectorsModel::StartSectorRole));
    EXPECT_FALSE(model.setData(QModelIndex(), 5, SkipSectorsModel::StartSectorRole));
    EXPECT_FALSE(model.setData(model.index(0), true, SkipSectorsModel::InvalidRole));
    EXPECT_FALSE(model.setData(model.index(0), 20, SkipSectorsModel::StartSectorRole));
    EXPECT_FALSE(model.setData(model.index(0), "b", SkipSectorsModel::CommentRole));
    EXPECT_FALSE(model.setData(model.index(0), 1, Qt::DisplayRole));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(log.take(), QStringList());
    EXPECT_EQ(bounds(ranges), (std::vector<std::pair<qint64, qint64>>{{20, 29}}));
    EXPECT_EQ(model.data(last, SkipSectorsModel::StartSectorRole), QVariant());
    EXPECT_EQ(model.data(model.index(0), SkipSectorsModel::MinValueRole + 1), QVariant());

    EXPECT_TRUE(model.setData(model.index(0), "x", SkipSectorsModel::StartSectorRole));
    EXPECT_EQ(ranges[0].startSector, 0) << "text that is no number counts as 0";
    EXPECT_TRUE(model.setData(model.index(0), QStringLiteral("zone ü"), SkipSectorsModel::CommentRole));
    EXPECT_EQ(ranges[0].comment, "zone ü");
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(2).value<QVector<int>>(), QVector<int>{SkipSectorsModel::CommentRole});
}

TEST(SkipSectorsList, RemovingARowOutsideTheListChangesNothing)
{
    Ranges ranges{{0, 9, ""}};
    SkipSectorsModel model(&ranges);
    SignalLog log(&model);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    model.removeItem(-1);
    model.removeItem(1);
    EXPECT_EQ(ranges.size(), 1u);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(log.take(), QStringList());
}

TEST(SkipSectorsList, RolesAreNamedInOrderFromTheFirstUserRole)
{
    Ranges ranges;
    SkipSectorsModel model(&ranges);
    const auto names = model.roleNames();
    const QByteArray expected[] = {"startSector", "endSector",  "comment",     "invalid",  "startOverMax",
                                   "endOverMax",  "startGtEnd", "overlapping", "maxValue", "minValue"};
    ASSERT_EQ(names.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(names.value(257 + i), expected[i]);
}

// Adding past the vector's capacity moves every range; a view that reads the
// rows while it is told of the change must read the moved ranges, never the
// freed ones (AddressSanitizer watches the reads).
TEST(SkipSectorsContract, HoldsForTheListAndItsSortedViewWhileRowsComeAndGo)
{
    ModelTesterFindings findings;
    Ranges ranges{{0, 9, "first"}};
    ranges.shrink_to_fit();
    SkipSectorsModel model(&ranges);
    SkipSectorsSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester sourceTester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::Warning);

    QStringList mismatches;
    const auto readAll = [&] {
        for (int row = 0; row < model.rowCount(); ++row) {
            const auto &range = (*model.boundData())[static_cast<std::size_t>(row)];
            const QModelIndex at = model.index(row);
            if (at.data(SkipSectorsModel::StartSectorRole).toLongLong() != range.startSector
                || at.data(SkipSectorsModel::CommentRole).toString().toStdString() != range.comment)
                mismatches << QString::number(row);
        }
    };
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, readAll);
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, readAll);

    for (int i = 1; i <= 20; ++i) {
        proxy.addItem();
        ASSERT_TRUE(model.setData(model.index(i), i * 100, SkipSectorsModel::EndSectorRole));
        ASSERT_TRUE(model.setData(model.index(i), i * 100 - 50, SkipSectorsModel::StartSectorRole));
        ASSERT_TRUE(model.setData(model.index(i), QString::number(i), SkipSectorsModel::CommentRole));
    }
    proxy.sortStartSector();
    model.setData(model.index(3), 0, SkipSectorsModel::StartSectorRole);
    proxy.sortComment();
    proxy.removeItem(0);
    model.removeItem(5);
    model.removeItem(0);
    Ranges other{{1, 2, ""}, {3, 4, ""}};
    model.bind(&other);
    proxy.addItem();
    model.bind(&ranges);
    while (model.rowCount() > 0)
        proxy.removeItem(proxy.rowCount() - 1);

    EXPECT_EQ(ModelTesterFindings::take(), QStringList());
    EXPECT_EQ(mismatches, QStringList());
    EXPECT_TRUE(ranges.empty());
    EXPECT_EQ(other.size(), 3u);
}

TEST(SkipSectorsContract, AddedRowsStartAtTheFirstSectorAndAreWatched)
{
    Ranges ranges{{0, 9, ""}};
    SkipSectorsModel model(&ranges);
    SignalLog log(&model);
    model.addItem();
    EXPECT_EQ(bounds(ranges), (std::vector<std::pair<qint64, qint64>>{{0, 9}, {0, 0}}));
    EXPECT_TRUE(model.hasInvalidFields()) << "0..0 lies inside 0..9";
    const QStringList seen = log.take();
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen.at(0), "hasOverlappingFieldsChanged(true)");
    EXPECT_EQ(seen.at(1), "hasInvalidFieldsChanged(true)");

    // An edit through the row object reaches the list's checks as well.
    model.rowAt(1)->setStartSector(10);
    model.rowAt(1)->setEndSector(20);
    EXPECT_FALSE(model.hasInvalidFields());
}

TEST(SkipSectorsSortedView, ClicksFlipTheOrderAndSectorsFromTheEndSortLast)
{
    Ranges ranges{{5, 5, "b"}, {-1, -1, "e"}, {0, 0, "a"}, {-2, -2, "d"}, {100, 100, "c"}};
    SkipSectorsModel model(&ranges);
    SkipSectorsSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    SignalLog log(&proxy);
    const auto starts = [&] {
        std::vector<qint64> shown;
        for (int row = 0; row < proxy.rowCount(); ++row)
            shown.push_back(proxy.index(row, 0).data(SkipSectorsModel::StartSectorRole).toLongLong());
        return shown;
    };
    EXPECT_TRUE(proxy.isAsc());
    EXPECT_EQ(proxy.sortedColumn(), -1);

    proxy.sortStartSector();
    EXPECT_EQ(starts(), (std::vector<qint64>{-1, -2, 100, 5, 0}));
    EXPECT_EQ(log.take(), (QStringList{"isAscChanged(false)", "sortedColumChanged(0)"}));
    proxy.sortStartSector();
    EXPECT_EQ(starts(), (std::vector<qint64>{0, 5, 100, -2, -1}));
    EXPECT_EQ(log.take(), QStringList{"isAscChanged(true)"});
    proxy.sortComment();
    EXPECT_EQ(starts(), (std::vector<qint64>{-1, -2, 100, 5, 0}));
    EXPECT_EQ(log.take(), (QStringList{"isAscChanged(false)", "sortedColumChanged(2)"}));
    proxy.sortEndSector();
    EXPECT_EQ(proxy.sortedColumn(), 1);
    EXPECT_EQ(starts(), (std::vector<qint64>{0, 5, 100, -2, -1}));

    // The document keeps its order; removal goes by the row shown.
    EXPECT_EQ(ranges[0].comment, "b");
    proxy.removeItem(1);
    EXPECT_EQ(ranges.size(), 4u);
    EXPECT_EQ(ranges[0].comment, "e");
    proxy.removeItem(7);
    EXPECT_EQ(ranges.size(), 4u);
}

} // namespace
