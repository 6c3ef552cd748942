#pragma once

#include <QString>
#include <QVersionNumber>

namespace orvik::image_preferences {

// Turns a version text of the preferences document into a comparable, normalised
// product version. Old images name version 3.6.5 as "3.65"; that text alone is
// read the old way. Text that does not start with a number is the null version,
// which sorts below every other version.
QVersionNumber parseXmlVersion(const QString &text);

} // namespace orvik::image_preferences
