#include "SkipSectorsModel.h"

#include <algorithm>

namespace orvik::image_configuration::preferences {

namespace {

using image_preferences::SkipSector;

// Whether two ranges share a sector, deciding by the first rule that applies.
// Sectors counted from the start (>= 0) and from the end (< 0) cannot be
// compared without the drive's size, so ranges that mix both are judged by
// where each end lies.
bool overlap(const SkipSector &a, const SkipSector &b)
{
    const qint64 si = a.startSector, ei = a.endSector, sj = b.startSector, ej = b.endSector;
    if (sj <= si && si <= ej)
        return true;
    if (sj <= ei && ei <= ej)
        return true;
    if (ei >= 0 && ej >= 0)
        return si <= sj && ei >= ej;
    if (si < 0 && sj < 0)
        return si <= sj && ei >= ej;
    if (si >= 0 && ei < 0 && (si <= sj || ei >= sj || ei >= ej || si <= ej))
        return true;
    if (sj >= 0 && ej < 0)
        return si >= sj || si <= ej || ei >= sj || ei <= ej;
    return false;
}

} // namespace

SkipSectorsModel::SkipSectorsModel(std::vector<SkipSector> *ranges) : RowListModel(ranges)
{
    for (SkipSectorModel *row : rows())
        watchRow(row);
    updateValidity();
}

QVariant SkipSectorsModel::data(const QModelIndex &index, int role) const
{
    const SkipSectorModel *row = rowAt(index);
    if (!row)
        return {};
    switch (role) {
    case StartSectorRole:
        return row->startSector();
    case EndSectorRole:
        return row->endSector();
    case CommentRole:
        return row->comment();
    case InvalidRole:
        return row->invalid();
    case StartOverMaxRole:
        return row->startOverMax();
    case EndOverMaxRole:
        return row->endOverMax();
    case StartGtEndRole:
        return row->startGtEnd();
    case OverlappingRole:
        return row->overlapping();
    case MaxValueRole:
        return row->maxValue();
    case MinValueRole:
        return row->minValue();
    default:
        return {};
    }
}

bool SkipSectorsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    SkipSectorModel *row = rowAt(index);
    if (!row)
        return false;
    if (role == StartSectorRole || role == EndSectorRole) {
        const qint64 sector = value.toLongLong();
        const bool start = role == StartSectorRole;
        if (sector == (start ? row->startSector() : row->endSector()))
            return false;
        if (start)
            row->setStartSector(sector);
        else
            row->setEndSector(sector);
        rowChanged(index.row());
        return true;
    }
    if (role == CommentRole) {
        const QString comment = value.toString();
        if (comment == row->comment())
            return false;
        row->setComment(comment);
        rowChanged(index.row(), {CommentRole});
        return true;
    }
    return false;
}

Qt::ItemFlags SkipSectorsModel::flags(const QModelIndex &index) const
{
    return RowListModel::flags(index) | (rowAt(index) ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

QHash<int, QByteArray> SkipSectorsModel::roleNames() const
{
    return {{StartSectorRole, "startSector"}, {EndSectorRole, "endSector"},       {CommentRole, "comment"},
            {InvalidRole, "invalid"},         {StartOverMaxRole, "startOverMax"}, {EndOverMaxRole, "endOverMax"},
            {StartGtEndRole, "startGtEnd"},   {OverlappingRole, "overlapping"},   {MaxValueRole, "maxValue"},
            {MinValueRole, "minValue"}};
}

QList<QObject *> SkipSectorsModel::items() const
{
    return QList<QObject *>(rows().begin(), rows().end());
}

void SkipSectorsModel::addItem()
{
    appendItem(SkipSector());
    watchRow(rows().last());
    listChanged();
}

void SkipSectorsModel::removeItem(int row)
{
    if (RowListModel::removeItem(row))
        listChanged();
}

void SkipSectorsModel::bind(std::vector<SkipSector> *ranges)
{
    RowListModel::bind(ranges);
    for (SkipSectorModel *row : rows())
        watchRow(row);
    listChanged();
}

void SkipSectorsModel::notifyAll()
{
    emit itemsChanged(items());
}

void SkipSectorsModel::updateValidity()
{
    markOverlaps();
    const bool invalid =
        std::any_of(rows().begin(), rows().end(), [](const SkipSectorModel *row) { return row->invalid(); });
    if (invalid == m_hasInvalidFields)
        return;
    m_hasInvalidFields = invalid;
    emit hasInvalidFieldsChanged(invalid);
}

void SkipSectorsModel::watchRow(SkipSectorModel *row)
{
    connect(row, &SkipSectorModel::startSectorChanged, this, &SkipSectorsModel::updateValidity);
    connect(row, &SkipSectorModel::endSectorChanged, this, &SkipSectorsModel::updateValidity);
}

void SkipSectorsModel::markOverlaps()
{
    const QList<SkipSectorModel *> &all = rows();
    std::vector<bool> marked(static_cast<std::size_t>(all.size()), false);
    for (int i = 0; i < all.size(); ++i) {
        for (int j = i + 1; j < all.size(); ++j) {
            if (overlap(*all[i]->boundData(), *all[j]->boundData()))
                marked[static_cast<std::size_t>(i)] = marked[static_cast<std::size_t>(j)] = true;
        }
    }
    for (int i = 0; i < all.size(); ++i) {
        const bool overlapping = marked[static_cast<std::size_t>(i)];
        if (all[i]->overlapping() == overlapping)
            continue;
        all[i]->setOverlapping(overlapping);
        // Overlapping decides whether the row is invalid too.
        rowChanged(i, {OverlappingRole, InvalidRole});
    }
    const bool any = std::find(marked.begin(), marked.end(), true) != marked.end();
    if (any == m_hasOverlappingFields)
        return;
    m_hasOverlappingFields = any;
    emit hasOverlappingFieldsChanged(any);
}

void SkipSectorsModel::listChanged()
{
    updateValidity();
    emit itemsChanged(items());
}

} // namespace orvik::image_configuration::preferences
