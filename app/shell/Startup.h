#pragma once

class QLocale;
class QQmlEngine;
class QString;
class QUrl;

// The start-up steps that the tool and its window test share.
namespace startup {

// The fonts from the resources, the window font of US English as the application
// font, and the window icon. Needs the application object.
void setUpApplicationLook();

// The window's font family for a language: "Lato", then Noto Sans CJK for the glyphs
// Lato lacks, in the regional form the language's readers expect.
QString windowFontFamily(const QLocale &locale);

// Imports from the resources and the "Orvik" types; once per process, before the
// main file loads.
void setUpEngine(QQmlEngine &engine);

QUrl mainQml();

} // namespace startup
