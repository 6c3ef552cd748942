/*
 * Serves a list of (text, selected) pairs from the bound entries as a list model with two roles,
 * and answers the single-choice properties from the first selected row. Every selection change
 * writes the flags straight into the entries. Whole-list changes run inside a model reset, while a
 * single toggle emits dataChanged for its one row. The id, entry and count signals follow so bound
 * QML properties refresh. The display transform touches only options(); selectedEntry and
 * getSelectedValues return the stored texts.
 */
#include "StringMultiOptionsModel.h"

#include <algorithm>

namespace orvik::image_configuration::preferences {

StringMultiOptionsModel::StringMultiOptionsModel(Entries *data, Transform transform)
    : ModelBase(data), m_transform(std::move(transform))
{
}

int StringMultiOptionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_data->size());
}

QVariant StringMultiOptionsModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes of another model and rows past the end, such as an index kept from before a
    // bind to shorter entries.
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return {};
    const auto &[text, selected] = (*m_data)[static_cast<std::size_t>(index.row())];
    switch (role) {
    case SelectedRole:
        return selected;
    case TextRole:
        return QString::fromStdString(text);
    default:
        return {};
    }
}

QHash<int, QByteArray> StringMultiOptionsModel::roleNames() const
{
    return {{SelectedRole, "selected"}, {TextRole, "text"}};
}

QStringList StringMultiOptionsModel::options() const
{
    QStringList texts;
    for (const auto &entry : *m_data) {
        const QString text = QString::fromStdString(entry.first);
        // Only the shown texts pass through the transform; matching by text elsewhere uses the
        // stored strings.
        texts.append(m_transform ? m_transform(text) : text);
    }
    return texts;
}

int StringMultiOptionsModel::selectedId() const
{
    // The first selected row wins: flags {false, true, true} give 1, and no selected row gives -1.
    const auto first = std::find_if(m_data->begin(), m_data->end(), [](const auto &entry) { return entry.second; });
    return first == m_data->end() ? -1 : static_cast<int>(first - m_data->begin());
}

QString StringMultiOptionsModel::selectedEntry() const
{
    const int row = selectedId();
    return row < 0 ? QString() : QString::fromStdString((*m_data)[static_cast<std::size_t>(row)].first);
}

int StringMultiOptionsModel::selectedCount() const
{
    return static_cast<int>(
        std::count_if(m_data->begin(), m_data->end(), [](const auto &entry) { return entry.second; }));
}

bool StringMultiOptionsModel::selectOnly(int row)
{
    bool changed = false;
    // Every row is visited, so a row of -1 or past the end clears all flags; row 2 of {true,
    // false, false} leaves {false, false, true} with changed true.
    for (std::size_t i = 0; i < m_data->size(); ++i) {
        bool &selected = (*m_data)[i].second;
        const bool wanted = static_cast<int>(i) == row;
        changed = changed || selected != wanted;
        selected = wanted;
    }
    if (!changed)
        return false;
    // The flags are already written, so the reset is empty; it only tells views that any row may
    // differ.
    beginResetModel();
    endResetModel();
    emit selectedIdChanged(selectedId());
    emit selectedEntryChanged(selectedEntry());
    emit selectedCountChanged(selectedCount());
    return true;
}

void StringMultiOptionsModel::setSelectedEntry(const QString &entry)
{
    const std::string text = entry.toStdString();
    const auto found =
        std::find_if(m_data->begin(), m_data->end(), [&text](const auto &option) { return option.first == text; });
    // With duplicate texts the first match is chosen; an unknown text passes -1, which clears
    // every flag.
    selectOnly(found == m_data->end() ? -1 : static_cast<int>(found - m_data->begin()));
}

QList<int> StringMultiOptionsModel::getSelectedIndexes() const
{
    QList<int> rows;
    for (std::size_t i = 0; i < m_data->size(); ++i) {
        if ((*m_data)[i].second)
            rows.append(static_cast<int>(i));
    }
    return rows;
}

QStringList StringMultiOptionsModel::getSelectedValues() const
{
    QStringList values;
    for (const auto &[text, selected] : *m_data) {
        if (selected)
            values.append(QString::fromStdString(text));
    }
    return values;
}

void StringMultiOptionsModel::resetFlags(const std::function<void(bool &)> &change)
{
    // Counted before the change for comparison: inverting {true, false} keeps the count at 1, so
    // no count signal follows.
    const int before = selectedCount();
    beginResetModel();
    for (auto &entry : *m_data)
        change(entry.second);
    endResetModel();
    if (selectedCount() != before)
        emit selectedCountChanged(selectedCount());
}

void StringMultiOptionsModel::invertSelection()
{
    // An empty list has nothing to invert, so no reset is run.
    if (!m_data->empty())
        resetFlags([](bool &selected) { selected = !selected; });
}

// Never clears: an all-selected list stays as it is.
void StringMultiOptionsModel::toggleSelectAllItems()
{
    // A reset runs even when every row was already selected; the count signal then stays silent
    // because the count did not move.
    resetFlags([](bool &selected) { selected = true; });
}

void StringMultiOptionsModel::toggleSelectItemAtIndex(int index)
{
    // Out-of-range indexes from QML are ignored without any signal.
    if (index < 0 || index >= rowCount())
        return;
    bool &selected = (*m_data)[static_cast<std::size_t>(index)].second;
    selected = !selected;
    // A toggle always moves the count by one, so the count signal below always carries a new
    // value.
    const QModelIndex changed = this->index(index);
    emit dataChanged(changed, changed);
    emit selectedCountChanged(selectedCount());
}

void StringMultiOptionsModel::bind(Entries *newData)
{
    // The switch sits inside the reset so views never read the new entries with the old row count.
    beginResetModel();
    ModelBase::bind(newData);
    endResetModel();
}

void StringMultiOptionsModel::notifyAll()
{
    // Announces all four properties from the current entries whether or not they changed.
    emit optionsChanged(options());
    emit selectedIdChanged(selectedId());
    emit selectedEntryChanged(selectedEntry());
    emit selectedCountChanged(selectedCount());
}

} // namespace orvik::image_configuration::preferences
