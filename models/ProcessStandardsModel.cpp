/*
 * Shows a list of standards to the standards dialog as one ProcessStandardModel row per section
 * entry. It maps the section's selection, an optional 8-bit position among all standards, to and
 * from a position among enabled standards only. Check box edits reach the rows as pending flags.
 * Applying writes them, then repairSelection moves a choice that no longer names an enabled
 * standard, and announceFlags re-emits the derived properties. Changes of the watched selection
 * emit selectedEnabledIdChanged, which also updates the selected row.
 */
#include "ProcessStandardsModel.h"

#include <algorithm>

namespace orvik::image_configuration::preferences {

namespace {

// A position above 255 yields no value, which callers store as no selection.
std::optional<unsigned char> positionOf(std::size_t index)
{
    // The document stores the choice in 8 bits.
    if (index > 255)
        return std::nullopt;
    return static_cast<unsigned char>(index);
}

} // namespace

ProcessStandardsModel::ProcessStandardsModel(image_preferences::ProcessStandardList *data) : ModelBase(data)
{
    rebuildRows();
    watch(&image_preferences::ProcessStandardList::selected,
          [this] { emit selectedEnabledIdChanged(selectedEnabledId()); });
    connect(this, &ProcessStandardsModel::selectedEnabledIdChanged, this, &ProcessStandardsModel::updateSelected);
    updateSelected();
}

QStringList ProcessStandardsModel::enabledNames() const
{
    QStringList names;
    for (const auto &standard : m_data->standards) {
        if (standard.enabled.get())
            names.append(QString::fromStdString(standard.displayName));
    }
    return names;
}

// With A off, B on and C on and C chosen, one enabled standard comes before C, so the id is 1.
int ProcessStandardsModel::selectedEnabledId() const
{
    const auto &selection = m_data->selected.get();
    if (!selection || m_data->standards.empty())
        return -1;
    // A disabled standard the document chose has no place among the enabled
    // ones: the choice box shows none rather than another standard than the
    // one that stays chosen.
    if (*selection >= m_data->standards.size() || !m_data->standards[*selection].enabled.get())
        return -1;
    int count = 0;
    for (std::size_t i = 0; i < *selection; ++i) {
        if (m_data->standards[i].enabled.get())
            ++count;
    }
    return count;
}

void ProcessStandardsModel::setSelectedEnabledId(int n)
{
    std::optional<unsigned char> selection;
    int count = 0;
    // n counts enabled standards only; a negative n or one past the last enabled standard leaves
    // selection empty and clears the choice.
    for (std::size_t i = 0; n >= 0 && i < m_data->standards.size(); ++i) {
        if (m_data->standards[i].enabled.get() && count++ == n) {
            selection = positionOf(i);
            break;
        }
    }
    m_data->selected.set(selection);
}

QList<QObject *> ProcessStandardsModel::standards() const
{
    return QList<QObject *>(m_rows.begin(), m_rows.end());
}

bool ProcessStandardsModel::hasEnabled() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const ProcessStandardModel *row) { return row->enabled(); });
}

void ProcessStandardsModel::setStandardPendingEnabled(int index, bool enabled)
{
    if (index < 0 || index >= m_rows.size())
        return;
    m_rows[index]->setEnabled(enabled);
    // hasEnabled reads the rows' pending flags, so the dialog sees unsaved changes.
    emit hasEnabledChanged(hasEnabled());
}

void ProcessStandardsModel::toggleAll()
{
    // If all are on, all go off; otherwise all go on, so two on and one off turn all three on.
    const bool allOn =
        std::all_of(m_rows.begin(), m_rows.end(), [](const ProcessStandardModel *row) { return row->enabled(); });
    for (ProcessStandardModel *row : m_rows)
        row->setEnabled(!allOn);
    emit hasEnabledChanged(hasEnabled());
}

void ProcessStandardsModel::applyStandardsPendingData()
{
    for (ProcessStandardModel *row : m_rows)
        row->applyPending();
    // Runs after the rows are applied, since it reads the stored flags.
    repairSelection();
    announceFlags();
}

// Cancelling leaves the document as it was, its choice included.
void ProcessStandardsModel::dismissStandardsPendingData()
{
    for (ProcessStandardModel *row : m_rows)
        row->dismissPending();
    announceFlags();
}

void ProcessStandardsModel::announceFlags()
{
    emit enabledNamesChanged(enabledNames());
    emit selectedEnabledIdChanged(selectedEnabledId());
    // Dropped pending flags may have been all that was off (or on).
    emit hasEnabledChanged(hasEnabled());
}

void ProcessStandardsModel::repairSelection()
{
    std::optional<unsigned char> firstEnabled;
    std::optional<unsigned char> selection = m_data->selected.get();
    for (std::size_t i = 0; i < m_data->standards.size(); ++i) {
        const bool enabled = m_data->standards[i].enabled.get();
        if (enabled && !firstEnabled)
            firstEnabled = positionOf(i);
        if (selection && *selection == i && !enabled)
            selection.reset();
    }
    if (selection && *selection >= m_data->standards.size())
        selection.reset();
    // A choice that is out of range or names a disabled standard falls back to the first enabled
    // one, or to none when no standard is enabled.
    m_data->selected.set(selection ? selection : firstEnabled);
}

void ProcessStandardsModel::rebuildRows()
{
    // Drops the selected row before its object is scheduled for deletion.
    setSelected(nullptr);
    // A dialog may still show the old rows until it has seen standardsChanged.
    for (ProcessStandardModel *row : m_rows)
        row->deleteLater();
    m_rows.clear();
    for (auto &standard : m_data->standards)
        m_rows.append(new ProcessStandardModel(&standard, this));
}

void ProcessStandardsModel::updateSelected()
{
    const auto &selection = m_data->selected.get();
    ProcessStandardModel *row = nullptr;
    // Indexed by position among all standards and clamped to the last row, so unlike
    // selectedEnabledId it may point at a disabled standard.
    if (selection && !m_rows.isEmpty())
        row = m_rows.at(std::min<int>(*selection, m_rows.size() - 1));
    setSelected(row);
}

void ProcessStandardsModel::setSelected(ProcessStandardModel *selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit selectedChanged(selected);
}

void ProcessStandardsModel::bind(image_preferences::ProcessStandardList *newData)
{
    ModelBase::bind(newData);
    // The old rows point into the previous section, so every row is rebuilt.
    rebuildRows();
}

void ProcessStandardsModel::notifyAll()
{
    emit enabledNamesChanged(enabledNames());
    emit selectedEnabledIdChanged(selectedEnabledId());
    // The row list is sent anew, since bind may have replaced every row object.
    emit standardsChanged(standards());
    emit hasEnabledChanged(hasEnabled());
}

} // namespace orvik::image_configuration::preferences
