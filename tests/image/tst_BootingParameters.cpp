// Parsing and rebuilding the ISOLINUX and GRUB configurations word by word:
// BootingParameters over LegacyBootData and UEFIData.
#include "BootingParameters.h"
#include "ImageTestSupport.h"
#include "LegacyBootData.h"
#include "TestSupport.h"
#include "UEFIData.h"

#include <functional>
#include <gtest/gtest.h>
#include <type_traits>

using namespace orvik;
using imagetest::bytes;
using imagetest::text;

namespace {

// Both syntaxes are reached through one interface and destroyed through it.
static_assert(std::is_abstract_v<BootingParameters::BootCfgData>);
static_assert(std::has_virtual_destructor_v<BootingParameters::BootCfgData>);
static_assert(std::is_base_of_v<BootingParameters::BootCfgData, BootingParameters::LegacyBootData>);
static_assert(std::is_base_of_v<BootingParameters::BootCfgData, BootingParameters::UEFIData>);

// Two modes whose default word names custom, the second by position; the cases below change or
// clear that selection.
const std::string legacyTwoModes = "default custom\n"
                                   "label auto\n"
                                   "menu label Auto\n"
                                   "append quiet\n"
                                   "label custom\n"
                                   "menu label Custom\n"
                                   "append quiet";

// A one-mode legacy configuration whose only entry is named custom, so appendLine is the custom
// command line under test.
std::string legacyCustom(const std::string &appendLine)
{
    return "default custom\nlabel custom\nmenu label Custom\n" + appendLine;
}

// The same configuration as written back, its selected mode marked.
std::string legacyCustomWritten(const std::string &appendLine)
{
    // Since custom is the selected mode, the only other change on writing is "[DEFAULT]" after its
    // menu label; appendLine is passed already in its rewritten form.
    return "default custom\nlabel custom\nmenu label Custom [DEFAULT]\n" + appendLine;
}

// One GRUB entry with id custom and kernel "/k"; beside legacyCustom both syntaxes name the same
// mode.
const std::string grubCustom = "set default=custom\nmenuentry 'Custom' --id=custom {\nlinuxefi /k quiet\n}";

// One row: the two inputs, a change applied between reading and writing, and the three expected
// results.
struct BootCase
{
    const char *name;
    std::string legacy;
    std::string uefi;
    // Runs on the parsed parameters before anything is serialized; noChange tests reading and
    // writing alone.
    std::function<void(BootingParameters &)> change;
    std::string expectedLegacy;
    std::string expectedUefi;
    // Expected customCommandLine(): the custom entry's words after its kernel keyword, empty when
    // there is no custom entry, as "append initrd=x  quiet" gives "initrd=x  quiet".
    std::string expectedCustomLine;
};

// Lets GoogleTest name a failing case by its name instead of dumping its fields.
void PrintTo(const BootCase &c, std::ostream *out)
{
    *out << c.name;
}

void noChange(BootingParameters &)
{
}

// The rows fix the rules by example: memtest is written with two digits (5 becomes 05, 150 is
// capped at 99, "abc" reads as 00); option words gather where the first option word stood, in the
// order memtest, flr, noapic, nomodeset, intremap, with other words keeping their order around
// them; a line with no option word, like "append quiet", comes back unchanged. Indentation and
// carriage returns go, inner spacing stays. "[DEFAULT]" goes after every occurrence of the
// selected mode's label, even in a comment, while a GRUB entry titled otherwise ('C' beside label
// Custom) stays unmarked.
const BootCase bootCases[] = {
    {"InteriorSpacingSurvivesIndentationDoesNot", "\nprompt  0\n   timeout 5\r", "  set  timeout=5\t", noChange,
     "\nprompt  0\ntimeout 5", "set  timeout=5", ""},
    {"LegacyDefaultNamesTheSelectedMode", legacyTwoModes, "", [](auto &p) { p.setSelectedMode(0); },
     "default auto\nlabel auto\nmenu label Auto [DEFAULT]\nappend quiet\nlabel custom\nmenu label Custom\nappend quiet",
     "", "quiet"},
    {"GrubDefaultNamesTheSelectedMode", legacyTwoModes,
     "set default=abc\nmenuentry 'Auto' --id=auto {\n  linuxefi /k quiet\n}", [](auto &p) { p.setSelectedMode(1); },
     "default custom\nlabel auto\nmenu label Auto\nappend quiet\nlabel custom\nmenu label Custom [DEFAULT]\nappend "
     "quiet",
     "set default=custom\nmenuentry 'Auto' --id=auto {\nlinuxefi /k quiet\n}", "quiet"},
    {"NoSelectionKeepsTheDefaultWord", legacyTwoModes, "set default=custom",
     [](auto &p) { p.setSelectedMode(std::nullopt); },
     "default custom\nlabel auto\nmenu label Auto\nappend quiet\nlabel custom\nmenu label Custom\nappend quiet",
     "set default=custom", "quiet"},
    {"KernelLineIndentedWithTabIsFound", legacyCustom("\tappend quiet noapic"),
     "set default=custom\nmenuentry 'C' --id=custom {\n\tlinuxefi /k quiet noapic\n}", noChange,
     legacyCustomWritten("append quiet memtest=00 noapic"),
     "set default=custom\nmenuentry 'C' --id=custom {\nlinuxefi /k quiet memtest=00 noapic\n}",
     "quiet memtest=00 noapic"},
    {"SpacingBeforeAnOptionWordSurvives", legacyCustom("append quiet   noapic"), "", noChange,
     legacyCustomWritten("append quiet   memtest=00 noapic"), "", "quiet   memtest=00 noapic"},
    {"CrlfLinesReadLikeLfLines", "default custom\r\nlabel custom\r\nmenu label Custom\r\nappend quiet noapic\r", "",
     noChange, legacyCustomWritten("append quiet memtest=00 noapic"), "", "quiet memtest=00 noapic"},
    {"OptionsMoveToTheFirstOptionWordInFixedOrder", legacyCustom("append quiet noapic memtest=5"), "", noChange,
     legacyCustomWritten("append quiet memtest=05 noapic"), "", "quiet memtest=05 noapic"},
    {"EveryKernelOption", legacyCustom("append intremap=nosid quiet flr=disabled nomodeset noapic memtest=7"), "",
     noChange, legacyCustomWritten("append memtest=07 flr=disabled noapic nomodeset intremap=nosid quiet"), "",
     "memtest=07 flr=disabled noapic nomodeset intremap=nosid quiet"},
    {"MemtestAbove99ReadsAs99", legacyCustom("append memtest=150"), "", noChange,
     legacyCustomWritten("append memtest=99"), "", "memtest=99"},
    {"MemtestOfNoNumberReadsAs0", legacyCustom("append memtest=abc"), "", noChange,
     legacyCustomWritten("append memtest=00"), "", "memtest=00"},
    {"CustomCommandLineOfOneWordGetsMemtest", legacyCustom("append noapic"), grubCustom,
     [](auto &p) { p.setCustomCommandLine("quiet"); }, legacyCustomWritten("append quiet memtest=00"),
     "set default=custom\nmenuentry 'Custom [DEFAULT]' --id=custom {\n"
     "linuxefi /arch/boot/x86_64/vmlinuz-skv-linux quiet memtest=00\n}",
     "quiet memtest=00"},
    {"GrubOptionsTakeTheLegacyValues", legacyCustom("append flr=10"),
     "set default=x\nmenuentry 'C' --id=custom {\n"
     "linuxefi /k noapic flr=60 quiet\n}",
     noChange, legacyCustomWritten("append memtest=00 flr=10"),
     "set default=custom\nmenuentry 'C' --id=custom {\nlinuxefi /k memtest=00 flr=10  quiet\n}", "memtest=00 flr=10"},
    {"LabelWithParenthesesIsMarkedEverywhere",
     "# Erase (automatic)\ndefault auto\nlabel auto\nmenu label Erase (automatic)\nappend quiet",
     "set default=auto\nmenuentry 'Erase (automatic)' --id=auto {\nlinuxefi /k\n}", noChange,
     "# Erase (automatic) [DEFAULT]\ndefault auto\nlabel auto\nmenu label Erase (automatic) [DEFAULT]\nappend quiet",
     "set default=auto\nmenuentry 'Erase (automatic) [DEFAULT]' --id=auto {\nlinuxefi /k\n}", ""},
    {"MarksFromAnEarlierSaveAreNotDoubled",
     "default auto\nlabel auto\nmenu label Erase (automatic) [DEFAULT]\nappend quiet", "", noChange,
     "default auto\nlabel auto\nmenu label Erase (automatic) [DEFAULT]\nappend quiet", "", ""},
    {"MemtestOfOtherEntriesFollowsTheSharedValue",
     "default custom\nlabel auto\nmenu label A\nappend memtest=17\nlabel custom\nmenu label C\nappend memtest=5",
     "set default=custom\nmenuentry 'A' --id=auto {\nlinuxefi /k memtest=17\n}", [](auto &p) { p.setMemtest(30); },
     "default custom\nlabel auto\nmenu label A\nappend memtest=30\nlabel custom\nmenu label C [DEFAULT]\nappend "
     "memtest=30",
     "set default=custom\nmenuentry 'A' --id=auto {\nlinuxefi /k memtest=30\n}", "memtest=30"},
    {"ModeWithoutLabelIsNotMarked", "default auto\nlabel auto\nappend quiet", "set default=auto", noChange,
     "default auto\nlabel auto\nappend quiet", "set default=auto", ""},
    {"IndentedCustomLineGivesItsOptionsOnly",
     "default custom\nlabel custom\n  menu label Custom\n  append initrd=x  quiet", "", noChange,
     "default custom\nlabel custom\nmenu label Custom [DEFAULT]\nappend initrd=x  quiet", "", "initrd=x  quiet"},
    {"WithoutCustomEntryTheCommandLineCannotBeSet", "default auto\nlabel auto\nmenu label A\nappend quiet", "",
     [](auto &p) { p.setCustomCommandLine("noapic"); },
     "default auto\nlabel auto\nmenu label A [DEFAULT]\nappend quiet", "", ""},
};

// Runs once per row of bootCases.
class BootConfigurations : public ::testing::TestWithParam<BootCase>
{};

TEST_P(BootConfigurations, RebuildAsDocumented)
{
    const BootCase &c = GetParam();
    BootingParameters parameters(bytes(c.legacy), bytes(c.uefi));
    // The change runs before either serialize call, so both outputs reflect it.
    c.change(parameters);
    EXPECT_EQ(text(parameters.serializeLegacyBoot()), c.expectedLegacy);
    EXPECT_EQ(text(parameters.serializeUefi()), c.expectedUefi);
    EXPECT_EQ(parameters.customCommandLine(), c.expectedCustomLine);
}

// Tests take each row's name, so names must be unique and consist only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(BootingParameters, BootConfigurations, ::testing::ValuesIn(bootCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(BootingParameters, ReadsModesSelectionOptionsAndSizes)
{
    std::vector<unsigned char> legacy =
        bytes(legacyCustom("append quiet noapic nomodeset flr=forced intremap=off memtest=42"));
    // Pads the legacy input with 100 zero bytes; legacySectionSize must still report the whole
    // buffer, padding included.
    legacy.resize(legacy.size() + 100, 0);
    BootingParameters parameters(legacy, bytes(grubCustom));
    ASSERT_EQ(parameters.modes().size(), 1u);
    EXPECT_EQ(parameters.modes()[0].name, "custom");
    EXPECT_EQ(parameters.modes()[0].label, "Custom");
    // The default word names custom, the only mode, so mode 0 is selected without any call.
    EXPECT_EQ(parameters.selectedMode(), std::optional<uint32_t>(0));
    EXPECT_EQ(parameters.legacySectionSize(), legacy.size());
    EXPECT_EQ(parameters.uefiSectionSize(), grubCustom.size());

    const BootOptions &options = parameters.options();
    EXPECT_EQ(options.memtest, 42u);
    // Table words are read as their keys: flr=forced as 6, intremap=off as 2.
    EXPECT_EQ(options.flr, std::optional<uint32_t>(6));
    EXPECT_EQ(options.intremap, std::optional<uint32_t>(2));
    EXPECT_TRUE(options.noapic);
    EXPECT_TRUE(options.nomodeset);

    // With one mode there is no mode 1, so the call fails and the selection stays 0.
    EXPECT_FALSE(parameters.setSelectedMode(1));
    EXPECT_EQ(parameters.selectedMode(), std::optional<uint32_t>(0));
    // Resetting drops noapic, nomodeset, flr and intremap and sets memtest back to 0, leaving
    // quiet and the memtest word.
    parameters.resetOptions();
    EXPECT_EQ(parameters.customCommandLine(), "quiet memtest=00");
}

TEST(BootingParameters, EveryTableOptionIsReadAndWrittenBack)
{
    // field points to a BootOptions member, so one lambda checks both the flr and the intremap
    // table.
    const auto check = [](const std::map<uint32_t, std::string> &table, std::optional<uint32_t> BootOptions::*field) {
        for (const auto &[key, word] : table) {
            BootingParameters parameters(bytes(legacyCustom("append " + word)), {});
            EXPECT_EQ(parameters.options().*field, std::optional<uint32_t>(key)) << word;
            // A lone table word is written back after memtest=00, following the fixed option
            // order.
            EXPECT_EQ(parameters.customCommandLine(), "memtest=00 " + word);
        }
    };
    check(BootOptions::flrTable(), &BootOptions::flr);
    check(BootOptions::intremapTable(), &BootOptions::intremap);
    // Keys with no table entry, 7 for flr and 6 for intremap, give the text "Unknown".
    EXPECT_EQ(BootOptions::tableText(BootOptions::flrTable(), 7), "Unknown");
    EXPECT_EQ(BootOptions::tableText(BootOptions::intremapTable(), 6), "Unknown");
}

TEST(BootingParameters, OptionWordsOfOtherEntriesAreKeptAsText)
{
    BootingParameters parameters(bytes("default custom\nlabel auto\nmenu label A\nappend noapic flr=10\nlabel custom\n"
                                       "menu label C\nappend quiet"),
                                 {});
    // Only the custom entry fills the options; noapic and flr=10 in the auto entry leave them
    // unset and are written back as they were.
    EXPECT_FALSE(parameters.options().noapic);
    EXPECT_FALSE(parameters.options().flr);
    EXPECT_NE(text(parameters.serializeLegacyBoot()).find("append noapic flr=10"), std::string::npos);
}

// Configurations whose rebuild, read and rebuilt again, came out different: each fault
// made a later save change the image further.
struct RebuildCase
{
    const char *name;
    std::string legacy;
    std::string uefi;
};

void PrintTo(const RebuildCase &c, std::ostream *out)
{
    *out << c.name;
}

const RebuildCase rebuildCases[] = {
    // Dropped without a selection, the name let the next read take "prompt" for it.
    {"DefaultNamingNoEntry", "default missing\nprompt 0\nlabel auto\nmenu label A\nappend quiet memtest=5",
     "set default=missing\nmenuentry 'A' --id=auto {\nlinuxefi /k quiet memtest=5\n}"},
    // Found only once the rebuild had trimmed the line.
    {"KernelKeywordBehindFormFeed", legacyCustom("\fappend noapic flr=30"), ""},
    // Each rebuild took one of the spaces before an option word.
    {"SpacesBeforeOptionWords", legacyCustom("append quiet    noapic   nomodeset"),
     "set default=custom\nmenuentry 'C' --id=custom {\nlinuxefi /k    nomodeset  noapic\n}"},
    // The rebuild dropped the memtest word behind "flr=30\r" and trimmed the carriage
    // return with the line, so the next read found an option the first had not.
    {"OptionWordBeforeCarriageReturn", legacyCustom("append quiet noapic flr=30\r\r memtest=5"),
     "set default=custom\nmenuentry 'C' --id=custom {\nlinuxefi /k noapic flr=30\r memtest=17\n}"},
    // Removing the inner mark joined the text around it into a mark the next read removed.
    {"MarkJoinedByRemovingAMark", "default auto\nmenu title A [DEF [DEFAULT]AULT]\nlabel auto\nappend quiet", ""},
};

class RebuildOfARebuild : public ::testing::TestWithParam<RebuildCase>
{};

TEST_P(RebuildOfARebuild, ChangesNothing)
{
    const RebuildCase &c = GetParam();
    const BootingParameters first(bytes(c.legacy), bytes(c.uefi));
    // Reads the first rebuild's output as a new configuration; every comparison below must hold,
    // or each save would change the image again.
    const BootingParameters second(first.serializeLegacyBoot(), first.serializeUefi());
    EXPECT_EQ(second.selectedMode(), first.selectedMode());
    EXPECT_EQ(second.customCommandLine(), first.customCommandLine());
    EXPECT_EQ(text(second.serializeLegacyBoot()), text(first.serializeLegacyBoot()));
    EXPECT_EQ(text(second.serializeUefi()), text(first.serializeUefi()));
}

INSTANTIATE_TEST_SUITE_P(BootingParameters, RebuildOfARebuild, ::testing::ValuesIn(rebuildCases),
                         [](const auto &info) { return std::string(info.param.name); });

class RealConfigurations : public ::testing::Test
{
protected:
    // Data files lie under testDir()/data.
    static std::vector<unsigned char> data(const std::string &name)
    {
        return bytes(testsupport::readFile(imagetest::testDir() + "/data/" + name));
    }

    // Writes the rebuilt configuration into this test's temporary folder; a non-zero exit of
    // grub-script-check means the syntax is rejected.
    bool grubAccepts(const std::vector<unsigned char> &config)
    {
        const std::string file = dir.file("grub.cfg");
        testsupport::writeFile(file, text(config));
        return testsupport::runCommand("grub-script-check " + testsupport::shellQuote(file)).exitCode == 0;
    }

    // Each test gets its own temporary folder, so writes do not leak between tests.
    testsupport::TempDir dir;
};

TEST_F(RealConfigurations, GrubAcceptsEveryModeAndCommandLine)
{
    BootingParameters parameters(data("isolinux.cfg"), data("grub.cfg"));
    // The real isolinux.cfg holds three modes, the first labelled "Erase (automatic)".
    ASSERT_EQ(parameters.modes().size(), 3u);
    EXPECT_EQ(parameters.modes()[0].label, "Erase (automatic)");
    EXPECT_EQ(parameters.customCommandLine(), "initrd=/arch/boot/x86_64/initramfs.img quiet memtest=17 flr=30 noapic");
    // Selecting each mode in turn moves the default word and the mark, so the same custom line is
    // checked for GRUB syntax under every selection.
    for (uint32_t mode = 0; mode < parameters.modes().size(); ++mode) {
        parameters.setSelectedMode(mode);
        parameters.setCustomCommandLine("quiet intremap=no_x2apic_optout nomodeset noapic flr memtest=3");
        EXPECT_TRUE(grubAccepts(parameters.serializeUefi())) << text(parameters.serializeUefi());
    }
}

TEST_F(RealConfigurations, RebuildingIsStable)
{
    BootingParameters first(data("isolinux.cfg"), data("grub.cfg"));
    first.setSelectedMode(0);
    // Changing both selection and memtest before the first save makes the round trip cover a
    // marked label and rewritten memtest words in every entry.
    first.setMemtest(9);
    BootingParameters second(first.serializeLegacyBoot(), first.serializeUefi());
    EXPECT_EQ(second.selectedMode(), std::optional<uint32_t>(0));
    EXPECT_EQ(second.customCommandLine(), first.customCommandLine());
    EXPECT_EQ(text(second.serializeLegacyBoot()), text(first.serializeLegacyBoot()));
    EXPECT_EQ(text(second.serializeUefi()), text(first.serializeUefi()));
}

} // namespace

namespace {

// Whether a configuration was read whole decides whether the tool may rebuild it: a rebuild
// of one it did not understand would lose options.
struct ReadWholeCase
{
    const char *name;
    // Takes the real file's text and returns this case's variant of it.
    std::function<std::string(std::string)> legacy; // from the real legacy configuration
    std::function<std::string(std::string)> uefi;   // from the real UEFI configuration
    // Expected readWhole().
    bool whole;
};

void PrintTo(const ReadWholeCase &c, std::ostream *out)
{
    *out << c.name;
}

std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    // Replaces only the first occurrence; without one, the text comes back unchanged and the case
    // reads the real file.
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Leaves the real configuration as it is.
const auto same = [](std::string text) { return text; };

// Expected: not whole when legacy is empty, when the custom entry's label differs in case, when
// GRUB carries a mark with no mode selected, or when the two syntaxes disagree on memtest; whole
// when GRUB is empty or the legacy label already carries a mark from an earlier save.
const ReadWholeCase readWholeCases[] = {
    {"RealConfigurations", same, same, true},
    {"LegacyMarkedDefault", [](std::string t) { return replaced(t, "Custom", "Custom [DEFAULT]"); }, same, true},
    {"LegacyMissing", [](std::string) { return std::string(); }, same, false},
    {"CustomEntryLabelledCustom", [](std::string t) { return replaced(t, "label custom", "label Custom"); }, same,
     false},
    {"UefiDefaultMarkWithoutSelection", [](std::string t) { return replaced(t, "default custom", "default none"); },
     [](std::string t) { return replaced(t, "'Custom'", "'Custom [DEFAULT]'"); }, false},
    {"UefiMemtestDiffersFromLegacy", same, [](std::string t) { return replaced(t, "memtest=17", "memtest=05"); },
     false},
    {"OnlyLegacy", same, [](std::string) { return std::string(); }, true},
};

class BootConfigurationReadWhole : public ::testing::TestWithParam<ReadWholeCase>
{};

TEST_P(BootConfigurationReadWhole, OnlyWhenARebuildKeepsEveryOption)
{
    const ReadWholeCase &c = GetParam();
    const auto data = [](const std::string &name) {
        return testsupport::readFile(imagetest::testDir() + "/data/" + name);
    };
    // Each real file goes through the case's transform before parsing.
    const BootingParameters parameters(bytes(c.legacy(data("isolinux.cfg"))), bytes(c.uefi(data("grub.cfg"))));
    EXPECT_EQ(parameters.readWhole(), c.whole);
}

INSTANTIATE_TEST_SUITE_P(BootingParameters, BootConfigurationReadWhole, ::testing::ValuesIn(readWholeCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
