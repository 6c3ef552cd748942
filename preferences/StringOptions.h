#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace orvik::image_preferences {

// A list of option names with at most one of them chosen, as the document keeps
// its languages, keyboard layouts and process types.
struct StringOptions
{
    std::vector<std::string> items;
    std::optional<unsigned char> selected;

    // The chosen name, if a selection exists and lies inside the list.
    std::optional<std::string> selectedItem() const;

    bool operator==(const StringOptions &other) const { return items == other.items && selected == other.selected; }
};

// Appends the items of the list the reader stands on; an item marked selected
// becomes the selection.
void readStringOptions(QXmlStreamReader &reader, StringOptions &options);

void writeStringOptions(QXmlStreamWriter &writer, const QString &tag, const QString &itemTag,
                        const StringOptions &options, bool present);

} // namespace orvik::image_preferences
