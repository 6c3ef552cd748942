/*
 * Exposes one single-choice list held in a StringOptions as its texts, its selected index and its
 * selected text. The index is stored as an optional 8-bit value; an empty optional reads as -1.
 * Selecting by text goes through setSelectedId, so one range check covers both setters, and each
 * accepted change announces both id and entry.
 */
#include "StringOptionsModel.h"

#include <algorithm>

namespace orvik::image_configuration::preferences {

StringOptionsModel::StringOptionsModel(image_preferences::StringOptions *data, Transform transform)
    : ModelBase(data), m_transform(std::move(transform))
{
}

QStringList StringOptionsModel::options() const
{
    QStringList texts;
    for (const std::string &item : m_data->items) {
        const QString text = QString::fromStdString(item);
        texts.append(m_transform ? m_transform(text) : text);
    }
    return texts;
}

int StringOptionsModel::selectedId() const
{
    return m_data->selected ? *m_data->selected : -1;
}

QString StringOptionsModel::selectedEntry() const
{
    const auto item = m_data->selectedItem();
    return item ? QString::fromStdString(*item) : QString();
}

void StringOptionsModel::setSelectedId(int id)
{
    // The document stores the index in 8 bits.
    const int count = static_cast<int>(std::min<std::size_t>(m_data->items.size(), 256));
    // With 300 items the count is 256: id 255 is taken, 256 is ignored, and -1 clears.
    if (id < -1 || id >= count)
        return;
    const std::optional<unsigned char> selected =
        id < 0 ? std::nullopt : std::optional<unsigned char>(static_cast<unsigned char>(id));
    // Choosing the stored value again writes nothing and emits nothing.
    if (m_data->selected == selected)
        return;
    m_data->selected = selected;
    emit selectedIdChanged(selectedId());
    emit selectedEntryChanged(selectedEntry());
}

void StringOptionsModel::setSelectedEntry(const QString &entry)
{
    const auto &items = m_data->items;
    const auto found = std::find(items.begin(), items.end(), entry.toStdString());
    // Duplicate texts resolve to the first one; a text that matches no item passes -1.
    setSelectedId(found == items.end() ? -1 : static_cast<int>(found - items.begin()));
}

void StringOptionsModel::notifyAll()
{
    emit optionsChanged(options());
    emit selectedIdChanged(selectedId());
    emit selectedEntryChanged(selectedEntry());
}

} // namespace orvik::image_configuration::preferences
