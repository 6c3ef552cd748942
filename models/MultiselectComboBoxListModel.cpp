/*
 * Keeps a selection of strings beside a QStringListModel's choices. data answers SelectedRole by
 * membership of the row's text and TextRole with the text itself. Every selection change ends in
 * announceSelection, which refreshes the selected role of all rows and both selection signals.
 */
#include "MultiselectComboBoxListModel.h"

namespace orvik::image_configuration::preferences {

MultiselectComboBoxListModel::MultiselectComboBoxListModel(QObject *parent) : QStringListModel(parent)
{
}

MultiselectComboBoxListModel::MultiselectComboBoxListModel(const QStringList &strings,
                                                           const QStringList &selectedStrings, QObject *parent)
    : QStringListModel(strings, parent)
{
    setSelectedStrings(selectedStrings);
}

QVariant MultiselectComboBoxListModel::data(const QModelIndex &index, int role) const
{
    // An invalid index yields an empty QVariant for any role.
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return {};
    if (role == SelectedRole)
        return m_selectedStrings.contains(QStringListModel::data(index, Qt::DisplayRole).toString());
    if (role == TextRole)
        return QStringListModel::data(index, Qt::DisplayRole);
    return {};
}

QHash<int, QByteArray> MultiselectComboBoxListModel::roleNames() const
{
    return {{SelectedRole, "selected"}, {TextRole, "text"}};
}

void MultiselectComboBoxListModel::setStrings(const QStringList &strings)
{
    // An equal list resets nothing and emits nothing.
    if (strings == stringList())
        return;
    // The selection is left as it is, so chosen strings missing from the new list stay selected.
    setStringList(strings);
    emit stringListChanged(strings);
}

void MultiselectComboBoxListModel::setSelectedStrings(const QStringList &strings)
{
    m_selectedStrings = strings;
    announceSelection();
}

QList<int> MultiselectComboBoxListModel::getSelectedIndexes() const
{
    QList<int> rows;
    const QStringList strings = stringList();
    for (int row = 0; row < strings.size(); ++row) {
        if (m_selectedStrings.contains(strings[row]))
            rows.append(row);
    }
    return rows;
}

void MultiselectComboBoxListModel::invertSelection()
{
    // Each choice flips, while selected strings that are no choice stay. With choices [a, b, c]
    // and selection [c, x], the result is [x, a, b].
    for (const QString &string : stringList()) {
        if (m_selectedStrings.contains(string))
            m_selectedStrings.removeAll(string);
        else
            m_selectedStrings.append(string);
    }
    announceSelection();
}

void MultiselectComboBoxListModel::toggleSelectAllItems()
{
    // The comparison is order sensitive: selection [b, a] with choices [a, b] selects all instead
    // of clearing.
    if (m_selectedStrings == stringList())
        m_selectedStrings.clear();
    else
        m_selectedStrings = stringList();
    announceSelection();
}

void MultiselectComboBoxListModel::toggleSelectItemAtIndex(int index)
{
    const QStringList strings = stringList();
    if (index < 0 || index >= strings.size())
        return;
    // Removes the first occurrence if present; otherwise appends, so the text becomes the newest
    // selection.
    if (!m_selectedStrings.removeOne(strings[index]))
        m_selectedStrings.append(strings[index]);
    announceSelection();
}

void MultiselectComboBoxListModel::announceSelection()
{
    const int rows = rowCount();
    // With no rows, index(rows - 1) would be invalid, so only the count and selection signals go
    // out.
    if (rows > 0)
        emit dataChanged(index(0), index(rows - 1), {SelectedRole});
    emit selectedCountChanged(selectedCount());
    emit selectionChanged();
}

} // namespace orvik::image_configuration::preferences
