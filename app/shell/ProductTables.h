#pragma once

#include <QString>

#include <map>

namespace orvik::image_configuration {

// The fixed choices the booted product offers. Names are kept in English (or
// in the language's own name) and translated where they are shown.

// Locale code to the language's own name, ordered by code.
const std::map<QString, QString> &productLanguages();
// Layout code to English name; shown translated in the context "KeyboardLayouts".
const std::map<QString, const char *> &keyboardLayoutNames();
// Process type to English name; shown translated in the context "ProcessTypes".
const std::map<int, const char *> &processTypeNames();

} // namespace orvik::image_configuration
