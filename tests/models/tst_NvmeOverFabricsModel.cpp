// The NVMe over Fabrics table model: its contract with views while the list
// grows and shrinks, new rows, repeated connections, rows judged without a view,
// and writes outside the list.
#include "ModelTesterFindings.h"
#include "NvmeOverFabricsModel.h"
#include "SignalLog.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvik::image_configuration::preferences::NvmeOverFabricsModel;
using orvik::image_preferences::NvmeOverFabricConnection;
using orvik::image_preferences::NvmeOverFabrics;
using namespace orvik::image_preferences;
using Log = QStringList;

NvmeOverFabrics section(std::vector<NvmeOverFabricConnection> connections)
{
    NvmeOverFabrics list;
    for (auto &connection : connections)
        list.push_back(std::move(connection));
    return list;
}

struct Row
{
    int protocol;
    QString address;
    quint32 port;
    bool duplicate;

    bool operator==(const Row &other) const
    {
        return protocol == other.protocol && address == other.address && port == other.port
               && duplicate == other.duplicate;
    }
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << "{" << row.protocol << ", " << row.address.toStdString() << ", " << row.port << ", " << row.duplicate
         << "}";
}

std::vector<Row> rows(const NvmeOverFabricsModel &model)
{
    std::vector<Row> result;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex at = model.index(row);
        result.push_back({model.data(at, NvmeOverFabricsModel::ProtocolIdxRole).toInt(),
                          model.data(at, NvmeOverFabricsModel::IpAddressRole).toString(),
                          model.data(at, NvmeOverFabricsModel::PortRole).toUInt(),
                          model.data(at, NvmeOverFabricsModel::HasDuplicatePortRole).toBool()});
    }
    return result;
}

void setRow(NvmeOverFabricsModel &model, int row, int protocol, const QString &address, quint32 port)
{
    const QModelIndex at = model.index(row);
    model.setData(at, protocol, NvmeOverFabricsModel::ProtocolIdxRole);
    model.setData(at, address, NvmeOverFabricsModel::IpAddressRole);
    model.setData(at, port, NvmeOverFabricsModel::PortRole);
}

// The rows are the section's own records: a growing list moves them all, and
// nothing of the model may point at the old storage.
TEST(NvmeOverFabricsContract, HoldsWhileRowsAreAddedPastCapacityEditedAndRemoved)
{
    ModelTesterFindings findings;
    NvmeOverFabrics list = section({{"10.0.0.1", 4420, NOFP_TCP}});
    list.shrink_to_fit();
    NvmeOverFabrics other = section({{"other", 1, NOFP_RDMA}, {"other", 1, NOFP_RDMA}});
    NvmeOverFabricsModel model(&list);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

    const std::size_t capacity = list.capacity();
    while (list.size() <= 2 * capacity + 4) {
        model.addItem();
        setRow(model, model.rowCount() - 1, NOFP_TCP, QStringLiteral("host%1").arg(model.rowCount()),
               static_cast<quint32>(4000 + model.rowCount()));
    }
    EXPECT_GT(list.capacity(), capacity);
    setRow(model, 3, NOFP_TCP, "host2", 4002);
    model.removeItem(0);
    model.removeItem(model.rowCount() - 1);
    model.removeInvalidItems();
    model.bind(&other);
    model.addItem();
    model.removeInvalidItems();
    model.bind(&list);
    while (model.rowCount() > 0)
        model.removeItem(model.rowCount() / 2);
    model.addItem();

    EXPECT_EQ(ModelTesterFindings::take(), QStringList());
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(other.size(), 1u);
}

TEST(NvmeOverFabricsRows, ANewRowHasPort4420RdmaAndNoAddressAndIsNotYetValid)
{
    NvmeOverFabrics list;
    NvmeOverFabricsModel model(&list);
    SignalLog log(&model);
    model.addItem();

    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].port, 4420u);
    EXPECT_EQ(list[0].protocol.get(), NOFP_RDMA);
    EXPECT_EQ(list[0].address, "");
    EXPECT_EQ(model.data(model.index(0), NvmeOverFabricsModel::IdRole), QVariant(1));
    EXPECT_EQ(NvmeOverFabricConnection::protocolNames().name(list[0].protocol.get()), "rdma");
    EXPECT_EQ(log.take(), Log{"hasInvalidFieldChanged(true)"});

    model.setData(model.index(0), "nvme-target.lab", NvmeOverFabricsModel::IpAddressRole);
    EXPECT_FALSE(model.hasInvalidField());
}

TEST(NvmeOverFabricsRows, RoleNamesAndLimitsAreThePublishedOnes)
{
    NvmeOverFabrics list = section({{"a", 1, NOFP_RDMA}});
    NvmeOverFabricsModel model(&list);
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{257, "id"},
                                                         {258, "protocolIdx"},
                                                         {259, "ipAddress"},
                                                         {260, "port"},
                                                         {261, "hasDuplicatePort"},
                                                         {262, "invalidIpAddress"}}));
    EXPECT_FALSE(model.data(model.index(0), NvmeOverFabricsModel::InvalidIpAddressRole).isValid());
    EXPECT_TRUE(model.flags(model.index(0)) & Qt::ItemIsEditable);
    EXPECT_EQ(std::make_pair(model.minPort(), model.maxPort()), std::make_pair(1u, 65535u));
}

// A connection repeats another when port, address and protocol are all equal.
struct DuplicateCase
{
    const char *name;
    std::vector<NvmeOverFabricConnection> connections;
    std::vector<bool> marked;
};

class NvmeOverFabricsDuplicates : public ::testing::TestWithParam<DuplicateCase>
{};

TEST_P(NvmeOverFabricsDuplicates, AreMarkedOnBothRowsAndMakeTheTableInvalid)
{
    NvmeOverFabrics list = section(GetParam().connections);
    NvmeOverFabricsModel model(&list);
    std::vector<bool> marked;
    for (const Row &row : rows(model))
        marked.push_back(row.duplicate);
    EXPECT_EQ(marked, GetParam().marked);
    const bool any = std::find(marked.begin(), marked.end(), true) != marked.end();
    EXPECT_EQ(model.hasDuplicatePort(), any);
    EXPECT_EQ(model.hasInvalidField(), any);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, NvmeOverFabricsDuplicates,
    ::testing::Values(
        DuplicateCase{"SameEverything", {{"10.0.0.1", 4420, NOFP_TCP}, {"10.0.0.1", 4420, NOFP_TCP}}, {true, true}},
        DuplicateCase{"OtherProtocol", {{"10.0.0.1", 4420, NOFP_TCP}, {"10.0.0.1", 4420, NOFP_RDMA}}, {false, false}},
        DuplicateCase{"OtherPort", {{"10.0.0.1", 4420, NOFP_TCP}, {"10.0.0.1", 4421, NOFP_TCP}}, {false, false}},
        DuplicateCase{"OtherAddress", {{"10.0.0.1", 4420, NOFP_TCP}, {"10.0.0.2", 4420, NOFP_TCP}}, {false, false}},
        DuplicateCase{"AddressCaseCounts", {{"host", 4420, NOFP_TCP}, {"HOST", 4420, NOFP_TCP}}, {false, false}},
        DuplicateCase{
            "FirstAndLast", {{"a", 1, NOFP_TCP}, {"b", 1, NOFP_TCP}, {"a", 1, NOFP_TCP}}, {true, false, true}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NvmeOverFabricsDuplicateEdit, ChangingOneProtocolClearsBothMarks)
{
    NvmeOverFabrics list = section({{"10.0.0.1", 4420, NOFP_TCP}, {"10.0.0.1", 4420, NOFP_TCP}});
    NvmeOverFabricsModel model(&list);
    SignalLog log(&model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.setData(model.index(1), int(NOFP_RDMA), NvmeOverFabricsModel::ProtocolIdxRole);
    EXPECT_EQ(rows(model),
              (std::vector<Row>{{NOFP_TCP, "10.0.0.1", 4420, false}, {NOFP_RDMA, "10.0.0.1", 4420, false}}));
    EXPECT_EQ(log.take(), (Log{"hasDuplicatePortChanged(false)", "hasInvalidFieldChanged(false)"}));
    // The written row, then each row whose mark changed.
    EXPECT_EQ(changed.count(), 3);

    model.setData(model.index(1), int(NOFP_TCP), NvmeOverFabricsModel::ProtocolIdxRole);
    EXPECT_TRUE(model.hasDuplicatePort());
}

// The fault this guards: addresses were judged only by the row delegates, so a
// row that no view had created passed as valid and was saved.
struct AddressCase
{
    const char *name;
    const char *address;
    bool valid;
};

class NvmeOverFabricsAddresses : public ::testing::TestWithParam<AddressCase>
{};

TEST_P(NvmeOverFabricsAddresses, AreJudgedByTheModelWithoutAnyView)
{
    const AddressCase &c = GetParam();
    NvmeOverFabrics list = section({{"10.0.0.1", 4420, NOFP_TCP}, {c.address, 4420, NOFP_RDMA}});
    NvmeOverFabricsModel model(&list);
    EXPECT_EQ(model.hasInvalidField(), !c.valid);

    NvmeOverFabrics fine = section({{"10.0.0.1", 4420, NOFP_TCP}});
    model.bind(&fine);
    EXPECT_FALSE(model.hasInvalidField());
    model.bind(&list);
    EXPECT_EQ(model.hasInvalidField(), !c.valid);

    model.bind(&fine);
    model.setData(model.index(0), c.address, NvmeOverFabricsModel::IpAddressRole);
    EXPECT_EQ(model.hasInvalidField(), !c.valid);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, NvmeOverFabricsAddresses,
    ::testing::Values(AddressCase{"HostName", "nvme-target.lab", true}, AddressCase{"Ipv4", "192.168.10.20", true},
                      AddressCase{"Ipv6", "fd00::15", false}, AddressCase{"Underscore", "bad_host", false},
                      AddressCase{"HyphenAtEnd", "host-.lab", false}, AddressCase{"Blank", "   ", false},
                      AddressCase{"TrailingLineFeed", "host\n", false}, AddressCase{"Empty", "", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NvmeOverFabricsAddressMark, AFieldCanReportAnAddressInvalidButNotClearTheModelsVerdict)
{
    NvmeOverFabrics list = section({{"fd00::15", 4420, NOFP_TCP}});
    NvmeOverFabricsModel model(&list);
    model.setData(model.index(0), false, NvmeOverFabricsModel::InvalidIpAddressRole);
    EXPECT_TRUE(model.hasInvalidField());

    model.setData(model.index(0), "10.0.0.9", NvmeOverFabricsModel::IpAddressRole);
    EXPECT_FALSE(model.hasInvalidField());
    model.setData(model.index(0), true, NvmeOverFabricsModel::InvalidIpAddressRole);
    EXPECT_TRUE(model.hasInvalidField());
    model.setData(model.index(0), false, NvmeOverFabricsModel::InvalidIpAddressRole);
    EXPECT_FALSE(model.hasInvalidField());
}

TEST(NvmeOverFabricsValidity, AnUnsetProtocolIsInvalidWithoutBeingARepetition)
{
    NvmeOverFabrics list = section({{"10.0.0.1", 4420, NOFP_UNSET}});
    NvmeOverFabricsModel model(&list);
    EXPECT_TRUE(model.hasInvalidField());
    EXPECT_FALSE(model.hasDuplicatePort());
}

TEST(NvmeOverFabricsValidity, APortOutsideItsRangeIsStoredAndInvalid)
{
    NvmeOverFabrics list = section({{"10.0.0.1", 4420, NOFP_TCP}});
    NvmeOverFabricsModel model(&list);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setData(model.index(0), 70000, NvmeOverFabricsModel::PortRole);
    EXPECT_EQ(list[0].port, 70000u);
    EXPECT_TRUE(model.hasInvalidField());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{NvmeOverFabricsModel::PortRole});
}

TEST(NvmeOverFabricsValidity, AProtocolNumberWithoutANameIsRefusedAndTheComboSnapsBack)
{
    NvmeOverFabrics list = section({{"10.0.0.1", 4420, NOFP_TCP}});
    NvmeOverFabricsModel model(&list);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setData(model.index(0), 5, NvmeOverFabricsModel::ProtocolIdxRole);
    EXPECT_EQ(list[0].protocol.get(), NOFP_TCP);
    EXPECT_EQ(changed.count(), 1);
}

// A write to a row outside the list (a delegate that outlived its row, another
// model's index) must neither touch the section nor announce anything.
class NvmeOverFabricsOutside : public ::testing::TestWithParam<int>
{};

TEST_P(NvmeOverFabricsOutside, SetDataChangesNothing)
{
    NvmeOverFabrics list = section({{"10.0.0.1", 4420, NOFP_TCP}, {"10.0.0.2", 4420, NOFP_TCP}});
    NvmeOverFabricsModel model(&list);
    QStringListModel stranger(QStringList{"a", "b", "c"});
    // An index taken before its row was removed still names row 1.
    const QModelIndex stale = model.index(1);
    model.removeItem(1);
    const QModelIndex indexes[] = {stale, model.index(-1), QModelIndex(), stranger.index(0)};
    const QModelIndex at = indexes[GetParam()];
    SignalLog log(&model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    for (int role = NvmeOverFabricsModel::IdRole; role <= NvmeOverFabricsModel::InvalidIpAddressRole; ++role)
        EXPECT_FALSE(
            model.setData(at, role == NvmeOverFabricsModel::IpAddressRole ? QVariant("x") : QVariant(2), role));
    EXPECT_EQ(rows(model), (std::vector<Row>{{NOFP_TCP, "10.0.0.1", 4420, false}}));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(log.take(), Log{});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(model.data(at, NvmeOverFabricsModel::IpAddressRole).isValid());
}

INSTANTIATE_TEST_SUITE_P(Indexes, NvmeOverFabricsOutside, ::testing::Range(0, 4));

TEST(NvmeOverFabricsRemoval, OutsideIndexesAreIgnored)
{
    NvmeOverFabrics list = section({{"10.0.0.1", 4420, NOFP_TCP}});
    NvmeOverFabricsModel model(&list);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.removeItem(-1);
    model.removeItem(1);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(removed.count(), 0);
}

TEST(NvmeOverFabricsRemoval, RemoveInvalidItemsKeepsTheFirstOfEqualValidConnections)
{
    NvmeOverFabrics list = section({{"10.0.0.1", 4420, NOFP_TCP},
                                    {"", 4420, NOFP_TCP},
                                    {"10.0.0.1", 4420, NOFP_TCP},
                                    {"fd00::15", 4420, NOFP_TCP},
                                    {"10.0.0.2", 4420, NOFP_UNSET},
                                    {"10.0.0.1", 4420, NOFP_TCP},
                                    {"10.0.0.3", 0, NOFP_RDMA},
                                    {"10.0.0.4", 4421, NOFP_RDMA}});
    NvmeOverFabricsModel model(&list);
    SignalLog log(&model);

    model.removeInvalidItems();
    EXPECT_EQ(rows(model),
              (std::vector<Row>{{NOFP_TCP, "10.0.0.1", 4420, false}, {NOFP_RDMA, "10.0.0.4", 4421, false}}));
    EXPECT_EQ(log.take(), (Log{"hasDuplicatePortChanged(false)", "hasInvalidFieldChanged(false)"}));
}

TEST(NvmeOverFabricsSwitch, AnnouncesEveryChangeOnceAndOnlyForTheBoundSection)
{
    NvmeOverFabrics first;
    NvmeOverFabrics second;
    NvmeOverFabricsModel model(&first);
    SignalLog log(&model);

    model.setEnabled(true);
    model.setEnabled(true);
    EXPECT_TRUE(first.enabled.get());
    model.bind(&second);
    first.enabled.set(false);
    second.enabled.set(true);
    model.notifyAll();
    EXPECT_EQ(log.take(), (Log{"isEnabledChanged(true)", "isEnabledChanged(true)", "isEnabledChanged(true)"}));
}

} // namespace
