#pragma once

#include "RowListModel.h"
#include "SkipSector.h"
#include "SkipSectorModel.h"

#include <QList>
#include <QObject>

#include <vector>

namespace orvik::image_configuration::preferences {

// The ranges that verification leaves out, checked against their limits and
// against each other. A range that is out of its limits or overlaps another is
// kept and marked invalid, also when a document is loaded with it: the user
// sees it, and the Verification tab blocks saving until it is fixed.
class SkipSectorsModel : public RowListModel<image_preferences::SkipSector, SkipSectorModel>
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> items READ items NOTIFY itemsChanged)
    Q_PROPERTY(bool hasInvalidFields READ hasInvalidFields NOTIFY hasInvalidFieldsChanged)
    Q_PROPERTY(bool hasOverlappingFields READ hasOverlappingFields NOTIFY hasOverlappingFieldsChanged)

public:
    enum Roles {
        StartSectorRole = Qt::UserRole + 1,
        EndSectorRole,
        CommentRole,
        InvalidRole,
        StartOverMaxRole,
        EndOverMaxRole,
        StartGtEndRole,
        OverlappingRole,
        MaxValueRole,
        MinValueRole,
    };

    explicit SkipSectorsModel(std::vector<image_preferences::SkipSector> *ranges);

    QVariant data(const QModelIndex &index, int role) const override;
    // Writes the start, end or comment of a row of this list; anything else,
    // a row outside the list included, changes nothing and returns false.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<QObject *> items() const;
    bool hasInvalidFields() const { return m_hasInvalidFields; }
    bool hasOverlappingFields() const { return m_hasOverlappingFields; }

    // A range from sector 0 to sector 0 at the end of the list.
    void addItem();
    // A row outside the list is ignored.
    void removeItem(int row);

    void bind(std::vector<image_preferences::SkipSector> *ranges) override;
    void notifyAll() override;

public slots:
    void updateValidity();

signals:
    void itemsChanged(const QList<QObject *> &items);
    void hasInvalidFieldsChanged(bool invalid);
    void hasOverlappingFieldsChanged(bool overlapping);

private:
    void watchRow(SkipSectorModel *row);
    void markOverlaps();
    void listChanged();

    bool m_hasInvalidFields = false;
    bool m_hasOverlappingFields = false;
};

} // namespace orvik::image_configuration::preferences
