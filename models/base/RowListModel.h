#pragma once

#include "ModelBase.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

#include <memory>
#include <vector>

namespace orvik::image_configuration {

// The base of a list model whose rows are editing models over the items of a
// std::vector in the document. A row model points into the vector, so every
// change of the vector (which may move all items) is wrapped the same way:
// begin the change, change the vector, re-point every row at its item, end the
// change. Views therefore never read a row that points at a moved item.
// Removed rows are deleted later: a QML delegate may still hold one until the
// view has processed the removal.
//
// `Row` is a QObject deriving from ModelBase<Item>, constructed from an Item*;
// its listeners are guarded per bind, so re-pointing leaves none behind that
// could fire twice or for a deleted row.
template <typename Item, typename Row>
class RowListModel : public QAbstractListModel, public ModelBase<std::vector<Item>>
{
public:
    explicit RowListModel(std::vector<Item> *items) : ModelBase<std::vector<Item>>(items) { rebuildRows(); }
    ~RowListModel() override { qDeleteAll(m_rows); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    // The row model, or null for a row outside the list.
    Row *rowAt(int row) const { return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr; }
    Row *rowAt(const QModelIndex &index) const
    {
        return index.isValid() && index.model() == this ? rowAt(index.row()) : nullptr;
    }

    // A new document's list replaces the rows whole.
    void bind(std::vector<Item> *items) override
    {
        beginResetModel();
        ModelBase<std::vector<Item>>::bind(items);
        retireRows(0, m_rows.size());
        rebuildRows();
        itemsChanged();
        endResetModel();
    }

protected:
    void insertItem(int row, Item item)
    {
        beginInsertRows(QModelIndex(), row, row);
        this->m_data->insert(this->m_data->begin() + row, std::move(item));
        m_rows.insert(row, new Row(&(*this->m_data)[static_cast<std::size_t>(row)]));
        repointRows();
        itemsChanged();
        endInsertRows();
    }

    void appendItem(Item item) { insertItem(static_cast<int>(m_rows.size()), std::move(item)); }

    // False for a row outside the list, which changes nothing.
    bool removeItem(int row)
    {
        if (row < 0 || row >= m_rows.size())
            return false;
        beginRemoveRows(QModelIndex(), row, row);
        retireRows(row, 1);
        this->m_data->erase(this->m_data->begin() + row);
        repointRows();
        itemsChanged();
        endRemoveRows();
        return true;
    }

    // Removes every row for which `drop(item)` holds, one removal per row.
    template <typename Predicate>
    void removeItemsIf(Predicate drop)
    {
        for (int row = static_cast<int>(m_rows.size()) - 1; row >= 0; --row) {
            if (drop((*this->m_data)[static_cast<std::size_t>(row)]))
                removeItem(row);
        }
    }

    // Tells the views that a row's values changed outside its row model.
    void rowChanged(int row, const QVector<int> &roles = {})
    {
        const QModelIndex at = index(row);
        emit dataChanged(at, at, roles);
    }

    const QList<Row *> &rows() const { return m_rows; }

    // Runs after every change of the list, with the rows already following
    // their items and before the views hear that the change ended: the place
    // for rules over the whole list (names by position, validation).
    virtual void itemsChanged() {}

private:
    void rebuildRows()
    {
        for (Item &item : *this->m_data)
            m_rows.append(new Row(&item));
    }

    void repointRows()
    {
        for (int row = 0; row < m_rows.size(); ++row) {
            Item *item = &(*this->m_data)[static_cast<std::size_t>(row)];
            if (m_rows[row]->boundData() != item)
                m_rows[row]->bind(item);
        }
    }

    // A retired row keeps a copy of its item until it is deleted, so a view
    // that still reads it meanwhile reads valid data, and no listener of it
    // stays on an item of the list.
    void retireRows(int first, int count)
    {
        for (int i = 0; i < count; ++i) {
            Row *row = m_rows.takeAt(first);
            auto orphan = std::make_shared<Item>(*row->boundData());
            row->bind(orphan.get());
            QObject::connect(row, &QObject::destroyed, row, [orphan] {});
            row->deleteLater();
        }
    }

    QList<Row *> m_rows;
};

} // namespace orvik::image_configuration
