/*
 * Keeps the NVMe over Fabrics connections in step with a list view. data and setData read and
 * write the section's rows through roles, and each write, insertion, removal or rebind ends in
 * reevaluateFlags. That call refreshes every duplicate mark, then folds row validity and
 * duplicates into hasInvalidField, emitting each summary signal only when its value flips.
 * markAddress rejudges an address whenever it changes, at construction and at bind, so the flags
 * hold even for rows no view has created.
 */
#include "NvmeOverFabricsModel.h"

#include "HostNameText.h"
#include "ModelSetters.h"

#include <algorithm>

namespace orvik::image_configuration::preferences {

using image_preferences::NvmeOverFabricConnection;
using image_preferences::NvmeOverFabricsProtocolType;

namespace {

// Two connections repeat each other only when port, address and protocol all match; the same
// address on 4420 and 4421 is no repeat.
bool sameTarget(const NvmeOverFabricConnection &a, const NvmeOverFabricConnection &b)
{
    return a.port == b.port && a.address == b.address && a.protocol.get() == b.protocol.get();
}

bool isProtocol(int value)
{
    // NOFP_UNSET counts as a protocol here; only values from NOFP_TOTAL up, or below UNSET, are
    // refused.
    return value >= image_preferences::NOFP_UNSET && value < image_preferences::NOFP_TOTAL;
}

} // namespace

NvmeOverFabricsModel::NvmeOverFabricsModel(image_preferences::NvmeOverFabrics *data) : ModelBase(data)
{
    // enabled announces its own changes, so setEnabled only writes through and this watch emits
    // isEnabledChanged.
    watch(&image_preferences::NvmeOverFabrics::enabled, [this] { onEnabledChanged(); });
    // Every loaded address is judged before the first flag evaluation below.
    for (NvmeOverFabricConnection &connection : *m_data)
        markAddress(connection);
    reevaluateFlags();
}

void NvmeOverFabricsModel::setEnabled(bool enabled)
{
    writeThrough(m_data->enabled, enabled);
}

quint32 NvmeOverFabricsModel::minPort() const
{
    return NvmeOverFabricConnection::portRestrictions().minimum;
}

quint32 NvmeOverFabricsModel::maxPort() const
{
    return NvmeOverFabricConnection::portRestrictions().maximum;
}

int NvmeOverFabricsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_data->size());
}

bool NvmeOverFabricsModel::isRow(const QModelIndex &index) const
{
    // Refuses indexes of other models, other columns and rows past the current size, so an index
    // kept after a removal reads and writes nothing.
    return index.isValid() && index.model() == this && index.column() == 0 && index.row() >= 0
           && static_cast<std::size_t>(index.row()) < m_data->size();
}

QVariant NvmeOverFabricsModel::data(const QModelIndex &index, int role) const
{
    if (!isRow(index))
        return {};
    const NvmeOverFabricConnection &connection = (*m_data)[static_cast<std::size_t>(index.row())];
    switch (role) {
    case IdRole:
        // One-based: the first row shows 1.
        return index.row() + 1;
    case ProtocolIdxRole:
        return static_cast<int>(connection.protocol.get());
    case IpAddressRole:
        return QString::fromStdString(connection.address);
    case PortRole:
        return connection.port;
    case HasDuplicatePortRole:
        return connection.hasDuplicatePort;
    default:
        return {};
    }
}

bool NvmeOverFabricsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isRow(index))
        return false;
    NvmeOverFabricConnection &connection = (*m_data)[static_cast<std::size_t>(index.row())];
    switch (role) {
    case ProtocolIdxRole: {
        // A number that names no protocol would be written as a name the
        // product does not know; the combo snaps back to the stored one.
        const int protocol = value.toInt();
        // A refused number keeps the stored protocol, yet dataChanged still goes out so the view
        // rereads it.
        if (isProtocol(protocol))
            connection.protocol.set(static_cast<NvmeOverFabricsProtocolType>(protocol));
        emit dataChanged(index, index);
        break;
    }
    case IpAddressRole: {
        const std::string address = value.toString().toStdString();
        // An unchanged address skips the write but still reaches reevaluateFlags and returns true.
        if (address == connection.address)
            break;
        connection.address = address;
        // Rejudged at once, so the row's invalid mark follows the new text.
        markAddress(connection);
        emit dataChanged(index, index);
        break;
    }
    case PortRole: {
        const quint32 port = value.toUInt();
        if (port == connection.port)
            break;
        connection.port = port;
        // Only the port is announced here; duplicate marks change through reevaluateFlags below.
        emit dataChanged(index, index, {PortRole});
        break;
    }
    case InvalidIpAddressRole:
        // The report is ORed with the model's own check: true always sets the mark, false clears
        // it only when the model also accepts the address.
        markAddress(connection, value.toBool());
        break;
    default:
        return false;
    }
    reevaluateFlags();
    return true;
}

Qt::ItemFlags NvmeOverFabricsModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    return isRow(index) ? base | Qt::ItemIsEditable : base;
}

QHash<int, QByteArray> NvmeOverFabricsModel::roleNames() const
{
    return {{IdRole, "id"},     {ProtocolIdxRole, "protocolIdx"},           {IpAddressRole, "ipAddress"},
            {PortRole, "port"}, {HasDuplicatePortRole, "hasDuplicatePort"}, {InvalidIpAddressRole, "invalidIpAddress"}};
}

void NvmeOverFabricsModel::addItem()
{
    const int row = rowCount();
    // Appends, so the new row's index is the old count.
    beginInsertRows(QModelIndex(), row, row);
    m_data->emplace_back();
    endInsertRows();
    reevaluateFlags();
}

void NvmeOverFabricsModel::removeItem(int index)
{
    // Out-of-range indexes are ignored.
    if (index < 0 || index >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), index, index);
    m_data->erase(m_data->begin() + index);
    endRemoveRows();
    reevaluateFlags();
}

void NvmeOverFabricsModel::removeInvalidItems()
{
    // One reset instead of per-row removals, since several rows may go in one pass.
    beginResetModel();
    auto &connections = *m_data;
    // Walks backwards so erasing row i leaves the rows still to visit in place. A later copy is
    // seen first and erased, after which the earlier one has no match and stays; with rows 0 and 2
    // equal, row 2 finds row 0 and goes, then row 0 finds nothing.
    for (std::size_t i = connections.size(); i-- > 0;) {
        const auto repeats = [&](std::size_t other) {
            return other != i && sameTarget(connections[other], connections[i]);
        };
        bool repeated = false;
        for (std::size_t other = 0; other < connections.size() && !repeated; ++other)
            repeated = repeats(other);
        if (!connections[i].isValid() || repeated)
            connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
    }
    endResetModel();
    reevaluateFlags();
}

void NvmeOverFabricsModel::updateDuplicateFlag()
{
    // Each pair is compared once and both members are marked, so with three equal rows all three
    // are marked.
    std::vector<bool> marked(m_data->size(), false);
    for (std::size_t i = 0; i < m_data->size(); ++i) {
        for (std::size_t j = i + 1; j < m_data->size(); ++j) {
            if (sameTarget((*m_data)[i], (*m_data)[j]))
                marked[i] = marked[j] = true;
        }
    }
    bool any = false;
    for (std::size_t i = 0; i < m_data->size(); ++i) {
        NvmeOverFabricConnection &connection = (*m_data)[i];
        any = any || marked[i];
        // dataChanged goes out only for rows whose mark flips.
        if (connection.hasDuplicatePort == marked[i])
            continue;
        connection.hasDuplicatePort = marked[i];
        const QModelIndex at = index(static_cast<int>(i));
        emit dataChanged(at, at);
    }
    // hasDuplicatePortChanged fires only when the summary flips.
    if (any != m_hasDuplicatePort) {
        m_hasDuplicatePort = any;
        emit hasDuplicatePortChanged(any);
    }
}

void NvmeOverFabricsModel::bind(image_preferences::NvmeOverFabrics *newData)
{
    beginResetModel();
    ModelBase::bind(newData);
    // A new section's addresses are judged inside the reset, before views reread the rows.
    for (NvmeOverFabricConnection &connection : *m_data)
        markAddress(connection);
    endResetModel();
    reevaluateFlags();
}

void NvmeOverFabricsModel::notifyAll()
{
    onEnabledChanged();
}

void NvmeOverFabricsModel::onEnabledChanged()
{
    emit isEnabledChanged(enabled());
}

// The address is judged here, not only by the field that shows it: a row that
// no view has created yet must not pass as valid. A field may report an address
// invalid; it cannot clear the mark of an address the model refuses.
void NvmeOverFabricsModel::markAddress(NvmeOverFabricConnection &connection, bool reportedInvalid)
{
    // An empty address is not passed to isHostName; a non-empty one is marked when isHostName
    // refuses it.
    connection.invalidIpAddress = reportedInvalid || (!connection.address.empty() && !isHostName(connection.address));
}

void NvmeOverFabricsModel::reevaluateFlags()
{
    updateDuplicateFlag();
    const bool anyInvalid = std::any_of(m_data->begin(), m_data->end(), [](const NvmeOverFabricConnection &connection) {
        return !connection.isValid();
    });
    // A repeated connection alone makes the list invalid, even when every row is valid by itself.
    const bool invalid = anyInvalid || m_hasDuplicatePort;
    if (invalid == m_hasInvalidField)
        return;
    m_hasInvalidField = invalid;
    emit hasInvalidFieldChanged(invalid);
}

} // namespace orvik::image_configuration::preferences
