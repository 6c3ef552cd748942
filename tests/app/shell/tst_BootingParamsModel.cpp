// The boot menu as QML edits it: entries, default entry, the custom command
// line with its limit, and the memory-test value, over the configurations the
// test images carry.
#include "BootingParameters.h"
#include "BootingParamsModel.h"
#include "ControllerTestSupport.h"
#include "SignalLog.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using orvik::BootingParameters;
using orvik::image_configuration::BootingParamsModel;
using orvik::image_configuration::BootSectionRoom;

namespace {

// Converts text to the byte vectors that BootingParameters takes and serializes; text below turns
// them back for string comparisons.
std::vector<unsigned char> bytes(const std::string &text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

std::string text(const std::vector<unsigned char> &data)
{
    return std::string(data.begin(), data.end());
}

// Reads a configuration shipped with the test data under KELMORA_TEST_SOURCE_DIR/image/data, byte
// for byte.
std::vector<unsigned char> data(const std::string &name)
{
    return bytes(testsupport::readFile(std::string(KELMORA_TEST_SOURCE_DIR) + "/image/data/" + name));
}

// Ample room for the test configurations, as an image gives it.
const BootSectionRoom imageRoom{2048, 4036};

// The model is built on an empty configuration and rebound per test. The declaration order
// matters: unbound and memtestField are built before the model that takes their addresses, and log
// after the model it watches.
class BootingParamsModelTest : public ::testing::Test
{
protected:
    // The images' own configurations, bound as a load binds them.
    void bindImageConfiguration(BootSectionRoom room = imageRoom)
    {
        // isolinux.cfg is the legacy configuration and grub.cfg the UEFI one, in the order
        // BootingParameters takes them.
        bindTexts(data("isolinux.cfg"), data("grub.cfg"), room);
    }

    void bindTexts(const std::vector<unsigned char> &legacy, const std::vector<unsigned char> &uefi,
                   BootSectionRoom room)
    {
        // A fresh BootingParameters is parsed from the two texts for each bind, and the model is
        // then bound to it with the memtest field and the room.
        parameters = std::make_unique<BootingParameters>(legacy, uefi);
        model.bind(parameters.get(), &memtestField, room, true);
        // Empties the log, so each test sees only the signals its own calls cause.
        log.take();
    }

    // Both serialized configurations joined by a separator line, so one comparison tells whether
    // either one was rewritten.
    std::string written() const
    {
        return text(parameters->serializeLegacyBoot()) + "\n--\n" + text(parameters->serializeUefi());
    }

    // Empty configurations for the model to point at before any image is bound.
    BootingParameters unbound{{}, {}};
    // Stands in for the image's memtest value, which setMemtest writes through to (5 after
    // setMemtest(5)).
    std::uint32_t memtestField = 0;
    BootingParamsModel model{&unbound, &memtestField};
    SignalLog log{&model};
    std::unique_ptr<BootingParameters> parameters;
};

// Unbound, customModeId -2 means no custom entry and selectedModeId -1 no selection; memtest
// ranges 0..99 with 17 as the default.
TEST_F(BootingParamsModelTest, BeforeAnyImageTheLimitIs255AndThereIsNoCustomEntry)
{
    EXPECT_EQ(model.maxCustomCommandLineLength(), 255u);
    EXPECT_EQ(model.customModeId(), -2);
    EXPECT_EQ(model.selectedModeId(), -1);
    EXPECT_EQ(model.modes(), QStringList());
    EXPECT_EQ(model.minMemtest(), 0u);
    EXPECT_EQ(model.maxMemtest(), 99u);
    EXPECT_EQ(model.defMemtest(), 17u);
}

// The test configurations have three entries, with Custom at index 2 as the default; its line
// carries memtest=17.
TEST_F(BootingParamsModelTest, ShowsTheEntriesTheDefaultAndTheCustomLine)
{
    bindImageConfiguration();
    EXPECT_EQ(model.modes(), (QStringList{"Erase (automatic)", "Safe mode", "Custom"}));
    EXPECT_EQ(model.customModeId(), 2);
    EXPECT_EQ(model.selectedModeId(), 2);
    EXPECT_EQ(model.memtest(), 17u);
    EXPECT_EQ(model.customCommandLine(), "initrd=/arch/boot/x86_64/initramfs.img quiet memtest=17 flr=30 noapic");
}

TEST_F(BootingParamsModelTest, BindAnnouncesNothingAndNotifyAllAnnouncesEverything)
{
    const std::string before = text(data("isolinux.cfg"));
    bindImageConfiguration();
    EXPECT_EQ(log.take(), QStringList());
    // The bind leaves the parameters' own default entry at 2, the Custom entry.
    EXPECT_EQ(parameters->selectedMode(), std::optional<std::uint32_t>(2));

    model.notifyAll();
    // The regular expression cuts each entry at its first parenthesis, so only the signal names
    // and their order are compared.
    const QStringList names = log.take().replaceInStrings(QRegularExpression("\\(.*"), QString());
    EXPECT_EQ(names, (QStringList{"modesChanged", "customModeIdChanged", "selectedModeIdChanged", "memtestChanged",
                                  "customCommandLineChanged", "maxCustomCommandLineLengthChanged", "editableChanged"}));
}

TEST_F(BootingParamsModelTest, SelectingNoEntryOrTheCurrentOneAnnouncesNothing)
{
    bindImageConfiguration();
    const std::string before = written();
    // -1 (no entry), 2 (the current one) and -7 (out of range) are all ignored without a signal or
    // a rewrite.
    for (const int id : {-1, 2, -7}) {
        model.setSelectedModeId(id);
        EXPECT_EQ(log.take(), QStringList()) << id;
    }
    EXPECT_EQ(written(), before);

    model.setSelectedModeId(0);
    EXPECT_EQ(log.take(), QStringList{"selectedModeIdChanged(0)"});
    // Choosing entry 0 makes the legacy configuration default to its auto label.
    EXPECT_NE(text(parameters->serializeLegacyBoot()).find("default auto"), std::string::npos);
    // Index 3 is past the three entries: the model keeps entry 0 and announces it again.
    model.setSelectedModeId(3);
    EXPECT_EQ(log.take(), QStringList{"selectedModeIdChanged(0)"});
}

TEST_F(BootingParamsModelTest, MemtestIsWrittenIntoEveryMemtestWordAndTheDocument)
{
    bindImageConfiguration();
    model.setMemtest(5);
    // Memtest is written as two digits, so 5 becomes memtest=05 in the custom line.
    EXPECT_EQ(log.take(),
              (QStringList{"memtestChanged(5)", "customCommandLineChanged(initrd=/arch/boot/x86_64/initramfs.img quiet "
                                                "memtest=05 flr=30 noapic)"}));
    EXPECT_EQ(memtestField, 5u);
    EXPECT_EQ(written().find("memtest=17"), std::string::npos);
    EXPECT_NE(text(parameters->serializeUefi()).find("quiet memtest=05"), std::string::npos);

    model.setMemtest(5);
    EXPECT_EQ(log.take(), QStringList());
    // A longer number would outgrow the room the limit was computed for.
    model.setMemtest(150);
    // 150 is above maxMemtest, so the value is clamped to 99.
    EXPECT_EQ(log.take(), (QStringList{"memtestChanged(99)",
                                       "customCommandLineChanged(initrd=/arch/boot/x86_64/initramfs.img quiet "
                                       "memtest=99 flr=30 noapic)"}));
    EXPECT_EQ(memtestField, 99u);
    model.setMemtest(150);
    // Asking for 150 again re-announces the clamped 99, but the line is already right and is not
    // announced.
    EXPECT_EQ(log.take(), QStringList{"memtestChanged(99)"});

    model.resetMemtest();
    EXPECT_EQ(log.take().size(), 2);
    EXPECT_EQ(model.memtest(), 99u);
}

TEST_F(BootingParamsModelTest, ALineWithoutMemtestSetsItToZero)
{
    bindImageConfiguration();
    model.setCustomCommandLine("quiet");
    // A line without a memtest word gets " memtest=00" appended, and memtest follows it to 0.
    EXPECT_EQ(log.take(), (QStringList{"memtestChanged(0)", "customCommandLineChanged(quiet memtest=00)"}));
    EXPECT_EQ(model.customCommandLine(), "quiet memtest=00");

    // Unchanged: nothing is rebuilt and nothing announced.
    const std::string before = written();
    model.setCustomCommandLine("quiet memtest=00");
    EXPECT_EQ(log.take(), QStringList());
    EXPECT_EQ(written(), before);
}

TEST_F(BootingParamsModelTest, AnImageWithoutCustomEntryHasNoCommandLineToEdit)
{
    // Both configurations lack a Custom entry, so there is no line to edit and an attempt only
    // re-announces the empty line.
    bindTexts(bytes("default auto\nlabel auto\nmenu label Auto\nappend quiet memtest=17\n"),
              bytes("set default=auto\nmenuentry 'Auto' --id=auto {\nlinuxefi /k quiet memtest=17\n}"), imageRoom);
    EXPECT_EQ(model.customModeId(), -2);
    EXPECT_EQ(model.customCommandLine(), "");
    const std::string before = written();
    model.setCustomCommandLine("quiet");
    EXPECT_EQ(log.take(), QStringList{"customCommandLineChanged()"});
    EXPECT_EQ(written(), before);
    EXPECT_EQ(model.memtest(), 17u);
}

class BootingParamsModelLimit : public BootingParamsModelTest, public ::testing::WithParamInterface<BootSectionRoom>
{};

// The limit is what the fullest section leaves over every default entry: a
// line of that many bytes fits everywhere, one byte more is refused.
TEST_P(BootingParamsModelLimit, ALineOfTheLimitFitsEverySectionAndOneByteMoreDoesNot)
{
    const BootSectionRoom room = GetParam();
    bindImageConfiguration(room);
    const std::size_t limit = model.maxCustomCommandLineLength();
    const std::string suffix = " memtest=17";
    // Guards the unsigned subtractions below: the limit must exceed the 11 bytes of " memtest=17".
    ASSERT_GT(limit, suffix.size());
    const QString stored = model.customCommandLine();

    // limit + 1 - 11 letters plus the 11-byte suffix make a line of limit + 1 bytes, which must be
    // refused.
    model.setCustomCommandLine(QString::fromStdString(std::string(limit + 1 - suffix.size(), 'y') + suffix));
    EXPECT_EQ(model.customCommandLine(), stored);

    const std::string line = std::string(limit - suffix.size(), 'x') + suffix;
    model.setCustomCommandLine(QString::fromStdString(line));
    EXPECT_EQ(model.customCommandLine().toStdString(), line);
    // Each of the three entries in turn is made the default, and both serialized configurations
    // must still fit their room.
    for (std::uint32_t mode = 0; mode < 3; ++mode) {
        parameters->setSelectedMode(mode);
        EXPECT_LE(parameters->serializeLegacyBoot().size(), room.legacy) << mode;
        EXPECT_LE(parameters->serializeUefi().size(), room.uefi) << mode;
    }
}

// Ample room, then a tight UEFI section, then a tight legacy one, so the limit is set by each
// section in turn.
INSTANTIATE_TEST_SUITE_P(Rooms, BootingParamsModelLimit,
                         ::testing::Values(imageRoom, BootSectionRoom{2048, 700}, BootSectionRoom{700, 4036}));

// A configuration larger than its section leaves no room rather than wrapping
// around to a huge limit; without sections there is no limit to speak of.
TEST_F(BootingParamsModelTest, LimitSaturates)
{
    // 10 bytes is less than either configuration needs, so the limit drops to the length of the
    // current line: no growth at all.
    bindImageConfiguration({10, 10});
    EXPECT_EQ(model.maxCustomCommandLineLength(), model.customCommandLine().size());
    bindImageConfiguration({BootSectionRoom::unlimited, BootSectionRoom::unlimited});
    // Unlimited room is reported as the largest int, as an unsigned value.
    EXPECT_EQ(model.maxCustomCommandLineLength(), static_cast<uint>(std::numeric_limits<int>::max()));
}

// The line takes as many bytes in its sections as it has in UTF-8, so a line
// of two-byte letters leaves the limit where it was.
TEST_F(BootingParamsModelTest, LimitCountsUtf8Bytes)
{
    bindImageConfiguration();
    const uint before = model.maxCustomCommandLineLength();
    // Each é is two bytes in UTF-8, so this line is three bytes longer than its character count.
    model.setCustomCommandLine(QStringLiteral("quiet label=\u00e9\u00e9\u00e9 memtest=17"));
    ASSERT_EQ(model.customCommandLine(), QStringLiteral("quiet label=\u00e9\u00e9\u00e9 memtest=17"));
    // Rebinding the same parameters computes the limit afresh, now with the line of two-byte
    // letters in place.
    model.bind(parameters.get());
    EXPECT_EQ(model.maxCustomCommandLineLength(), before);
}

struct RefusedLine
{
    const char *name;
    std::string line;
};

// Lets googletest print a case by its name instead of dumping its fields.
void PrintTo(const RefusedLine &c, std::ostream *out)
{
    *out << c.name;
}

class BootingParamsModelRefusal : public BootingParamsModelTest, public ::testing::WithParamInterface<RefusedLine>
{};

// What the field would take but the sections could not, or what would damage
// the image, is refused and the stored line shown again, so no save fails.
TEST_P(BootingParamsModelRefusal, KeepsTheStoredLine)
{
    // A UEFI room of 700 bytes cannot hold the 800-byte line of the first case.
    bindImageConfiguration({2048, 700});
    const QString stored = model.customCommandLine();
    const std::string before = written();
    model.setCustomCommandLine(QString::fromStdString(GetParam().line));
    // The refusal announces the stored line again, so the field goes back to showing it.
    EXPECT_EQ(log.take(), QStringList{"customCommandLineChanged(" + stored + ")"});
    EXPECT_EQ(written(), before);
    EXPECT_LE(parameters->serializeUefi().size(), 700u);
}

// The second line holds the hybrid drive list's header marker, which would open a section of its
// own in the image.
INSTANTIATE_TEST_SUITE_P(Lines, BootingParamsModelRefusal,
                         ::testing::Values(RefusedLine{"LongerThanTheLimit", std::string(800, 'x') + " memtest=17"},
                                           RefusedLine{"SectionMarker",
                                                       "quiet # HYBRID DRIVE LIST HEADER - DO NOT REMOVE memtest=17"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
