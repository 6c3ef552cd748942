#include "SkipSectorsSortFilterProxyModel.h"

#include "SkipSectorsModel.h"

namespace orvik::image_configuration::preferences {

SkipSectorsSortFilterProxyModel::SkipSectorsSortFilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(false);
}

SkipSectorsModel *SkipSectorsSortFilterProxyModel::ranges() const
{
    return qobject_cast<SkipSectorsModel *>(sourceModel());
}

bool SkipSectorsSortFilterProxyModel::hasInvalidFields() const
{
    const SkipSectorsModel *source = ranges();
    return source && source->hasInvalidFields();
}

void SkipSectorsSortFilterProxyModel::sortStartSector()
{
    sortBy(SkipSectorsModel::StartSectorRole);
}

void SkipSectorsSortFilterProxyModel::sortEndSector()
{
    sortBy(SkipSectorsModel::EndSectorRole);
}

void SkipSectorsSortFilterProxyModel::sortComment()
{
    sortBy(SkipSectorsModel::CommentRole);
}

void SkipSectorsSortFilterProxyModel::sortBy(int role)
{
    setSortRole(role);
    m_descending = !m_descending;
    emit isAscChanged(isAsc());
    sort(0, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    const int column = role - SkipSectorsModel::StartSectorRole;
    if (column == m_sortedColumn)
        return;
    m_sortedColumn = column;
    emit sortedColumChanged(column);
}

void SkipSectorsSortFilterProxyModel::addItem()
{
    if (SkipSectorsModel *source = ranges())
        source->addItem();
}

void SkipSectorsSortFilterProxyModel::removeItem(int row)
{
    SkipSectorsModel *source = ranges();
    const QModelIndex at = mapToSource(index(row, 0));
    if (source && at.isValid())
        source->removeItem(at.row());
}

// Sectors counted from the end are negative; as unsigned numbers they sort
// after every sector counted from the start, nearest the end last.
bool SkipSectorsSortFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int role = sortRole();
    if (role == SkipSectorsModel::StartSectorRole || role == SkipSectorsModel::EndSectorRole)
        return static_cast<quint64>(left.data(role).toLongLong()) < static_cast<quint64>(right.data(role).toLongLong());
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace orvik::image_configuration::preferences
