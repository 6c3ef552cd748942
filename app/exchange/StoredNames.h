#pragma once

#include <QString>

#include <string>

namespace orvik::image_configuration {

// Names the tool stores in the image for files the user picked (workflow
// names, certificate file names) reach the booted product as file names and
// come back to the user as labels. One rule holds for all of them: not empty,
// not "." or "..", no path separator (slash or backslash) and no character
// that isUnstorableCharacter names.
bool isStorableName(const QString &name);
// A control character or a line or paragraph separator (a line feed would
// split the trailer or header that carries the name, and U+2028 the line it
// is shown on), or a bidirectional formatting character (U+202E would show
// "gpj.exe" as "exe.jpg").
bool isUnstorableCharacter(char32_t c);

// Whether a flex container entry name (UTF-8) fits the name field of the ustar
// header that the booted product unpacks it from.
bool fitsEntryNameField(const std::string &entryName);

// The reason, as the %2 of an upload's failure text, that a file's name was
// refused.
QString unstorableNameReason();

} // namespace orvik::image_configuration

namespace orvik::image_configuration {

QString nameTooLongReason();

} // namespace orvik::image_configuration
