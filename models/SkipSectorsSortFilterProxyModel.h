#pragma once

#include <QSortFilterProxyModel>

namespace orvik::image_configuration::preferences {

class SkipSectorsModel;

// The skipped-sector table as QML shows it: sorted by a clicked column, each
// click flipping the order, without ever reordering the document's list.
class SkipSectorsSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool hasInvalidFields READ hasInvalidFields NOTIFY hasInvalidFieldsChanged)
    Q_PROPERTY(bool isAsc READ isAsc NOTIFY isAscChanged)
    Q_PROPERTY(int sortedColumn READ sortedColumn NOTIFY sortedColumChanged)

public:
    explicit SkipSectorsSortFilterProxyModel(QObject *parent = nullptr);

    bool hasInvalidFields() const;
    bool isAsc() const { return !m_descending; }
    int sortedColumn() const { return m_sortedColumn; }

    Q_INVOKABLE void sortStartSector();
    Q_INVOKABLE void sortEndSector();
    Q_INVOKABLE void sortComment();
    Q_INVOKABLE void addItem();
    // The row as the table shows it.
    Q_INVOKABLE void removeItem(int row);

signals:
    void hasInvalidFieldsChanged(bool invalid);
    void isAscChanged(bool ascending);
    void sortedColumChanged(int column);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    SkipSectorsModel *ranges() const;
    void sortBy(int role);

    bool m_descending = false;
    int m_sortedColumn = -1;
};

} // namespace orvik::image_configuration::preferences
