/*
 * Holds the fixed tables the controller offers as choices: locale codes to the language's own
 * name, keyboard layout codes to English names, and process types to English names. Each table is
 * a function-local static map, built on the first call and returned by reference, so every caller
 * shares one instance that lives until the program ends. The English names are marked with
 * QT_TRANSLATE_NOOP so that lupdate collects them under the same context the callers translate
 * them with. Callers iterate in key order (by code string or by enum value), not in the order the
 * entries are written.
 */
#include "ProductTables.h"

#include "ProcessType.h"

#include <QtGlobal>

namespace orvik::image_configuration {

const std::map<QString, QString> &productLanguages()
{
    // The names stay untranslated because each is the language's own name. "en_US" must remain a
    // key: Model::locale falls back to it through at(), which throws std::out_of_range if the key
    // is missing.
    static const std::map<QString, QString> languages{
        {QStringLiteral("de_DE"), QStringLiteral("Deutsch")},  {QStringLiteral("en_US"), QStringLiteral("English")},
        {QStringLiteral("es_ES"), QStringLiteral("Español")},  {QStringLiteral("fr_FR"), QStringLiteral("Français")},
        {QStringLiteral("hu_HU"), QStringLiteral("Magyar")},   {QStringLiteral("it_IT"), QStringLiteral("Italiano")},
        {QStringLiteral("ja_JP"), QStringLiteral("日本語")},   {QStringLiteral("ko_KR"), QStringLiteral("한국어")},
        {QStringLiteral("pl_PL"), QStringLiteral("Polski")},   {QStringLiteral("pt_BR"), QStringLiteral("Português")},
        {QStringLiteral("ru_RU"), QStringLiteral("Русский")},  {QStringLiteral("sk_SK"), QStringLiteral("Slovenský")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")}, {QStringLiteral("zh_TW"), QStringLiteral("繁体中文")},
    };
    return languages;
}

const std::map<QString, const char *> &keyboardLayoutNames()
{
    // The map orders entries by code string, not by the English order written here, so "br" comes
    // before "ca". The context must stay "KeyboardLayouts" to match the translate call in Model's
    // layoutName.
    static const std::map<QString, const char *> layouts{
        {QStringLiteral("be"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Belgian")},
        {QStringLiteral("cn"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Chinese")},
        {QStringLiteral("dk"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Danish")},
        {QStringLiteral("nl"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Dutch")},
        {QStringLiteral("gb"), QT_TRANSLATE_NOOP("KeyboardLayouts", "English (United Kingdom)")},
        {QStringLiteral("us"), QT_TRANSLATE_NOOP("KeyboardLayouts", "English (United States)")},
        {QStringLiteral("fi"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Finnish")},
        {QStringLiteral("fr"), QT_TRANSLATE_NOOP("KeyboardLayouts", "French")},
        {QStringLiteral("ca"), QT_TRANSLATE_NOOP("KeyboardLayouts", "French (Canada)")},
        {QStringLiteral("ch_fr"), QT_TRANSLATE_NOOP("KeyboardLayouts", "French (Switzerland)")},
        {QStringLiteral("de"), QT_TRANSLATE_NOOP("KeyboardLayouts", "German")},
        {QStringLiteral("ch"), QT_TRANSLATE_NOOP("KeyboardLayouts", "German (Switzerland)")},
        {QStringLiteral("hu"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Hungarian")},
        {QStringLiteral("it"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Italian")},
        {QStringLiteral("jp"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Japanese")},
        {QStringLiteral("kr"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Korean")},
        {QStringLiteral("no"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Norwegian")},
        {QStringLiteral("pl"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Polish")},
        {QStringLiteral("pt"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Portuguese")},
        {QStringLiteral("br"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Portuguese (Brazil)")},
        {QStringLiteral("ru"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Russian")},
        {QStringLiteral("es"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Spanish")},
        {QStringLiteral("latam"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Spanish (Latin American)")},
        {QStringLiteral("sk"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Slovak")},
        {QStringLiteral("se"), QT_TRANSLATE_NOOP("KeyboardLayouts", "Swedish")},
    };
    return layouts;
}

const std::map<int, const char *> &processTypeNames()
{
    using namespace image_preferences;
    // Keys are the enum values converted to int, and the map orders them numerically.
    // Model::allowedProcessTypes, and so the process list indices QML sees, follow that order. The
    // "ProcessTypes" context matches Model::processes.
    static const std::map<int, const char *> names{
        {PRT_WORKFLOW, QT_TRANSLATE_NOOP("ProcessTypes", "Workflow")},
        {PRT_AUTO, QT_TRANSLATE_NOOP("ProcessTypes", "Automatic")},
        {PRT_SEMI, QT_TRANSLATE_NOOP("ProcessTypes", "Semi-automatic")},
        {PRT_MANUAL, QT_TRANSLATE_NOOP("ProcessTypes", "Manual")},
    };
    return names;
}

} // namespace orvik::image_configuration
