#pragma once

class QQmlEngine;
class QUrl;

// The start-up steps that the tool and its window test share.
namespace startup {

// The fonts from the resources, "Lato" as the application font with the CJK
// families standing in for the glyphs it lacks, and the window icon. Needs the
// application object.
void setUpApplicationLook();

// Imports from the resources and the "Orvik" types; once per process, before the
// main file loads.
void setUpEngine(QQmlEngine &engine);

QUrl mainQml();

} // namespace startup
