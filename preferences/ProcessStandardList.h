#pragma once

#include "ProcessStandardData.h"
#include "Property.h"

#include <optional>
#include <vector>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace orvik::image_preferences {

// The erasure or the verification standards the product offers, with the one
// chosen; the document's rules and the models watch the choice.
struct ProcessStandardList
{
    std::vector<ProcessStandardData> standards;
    Property<std::optional<unsigned char>> selected;

    // Appends the standards of the list the reader stands on; a standard marked
    // selected becomes the choice.
    void read(QXmlStreamReader &reader);
    void write(QXmlStreamWriter &writer, const QString &tag, bool present) const;
};

} // namespace orvik::image_preferences
