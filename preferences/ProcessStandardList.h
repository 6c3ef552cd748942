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

    // The chosen standard; none when nothing is chosen or the choice lies
    // beyond the list, so that no caller can read past its end.
    const ProcessStandardData *selectedStandard() const;

    // Appends the standards of the list the reader stands on; a standard marked
    // selected becomes the choice.
    void read(QXmlStreamReader &reader);
    void write(QXmlStreamWriter &writer, const QString &tag, bool present) const;
};

} // namespace orvik::image_preferences
