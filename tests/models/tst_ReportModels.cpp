// The report models: ReportModel with its CustomSignatureModel, TimezonesModel
// (the report's UTC offset) and ToggleModel (the bootable report and idle-disk
// spin-down switches).
#include "ImagePreferences.h"
#include "ReportModel.h"
#include "SignalLog.h"
#include "TimezonesModel.h"
#include "ToggleModel.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace orvik::image_configuration::preferences;
using orvik::image_preferences::CustomSignatureData;
using orvik::image_preferences::ReportData;
using Log = QStringList;

// Anchored lowercase-hex 8-4-4-4-12 form, so a generated label must be a UUID in exactly this text
// form with nothing around it.
const QRegularExpression uuidText(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));

struct LabelCase
{
    const char *name;
    std::string stored;
    QString written;
    // Empty: a fresh UUID is expected.
    std::string expected;
    // Only used when a label is expected; in the UUID cases the test builds the one expected
    // signal from the generated label.
    Log emitted;
};

class CustomSignatureLabel : public ::testing::TestWithParam<LabelCase>
{};

TEST_P(CustomSignatureLabel, StoresTheTrimmedTextAndSignalsOnlyWhatTheFieldMustShow)
{
    CustomSignatureData signature;
    signature.label = GetParam().stored;
    CustomSignatureModel model(&signature);
    SignalLog log(&model);

    model.setLabel(GetParam().written);
    // An empty expected label selects the UUID branch, where the stored label must match uuidText
    // and be the only text signalled.
    if (GetParam().expected.empty()) {
        const QString label = QString::fromStdString(signature.label);
        EXPECT_TRUE(uuidText.match(label).hasMatch()) << signature.label;
        EXPECT_EQ(log.take(), Log{"labelChanged(" + label + ")"});
    } else {
        EXPECT_EQ(signature.label, GetParam().expected);
        EXPECT_EQ(log.take(), GetParam().emitted);
    }
}

// Stored "key" and written "  key  " leave the store unchanged yet still signal, so a field
// showing the padded text is refreshed to the trimmed one; blank and empty input both get a UUID.
INSTANTIATE_TEST_SUITE_P(
    Cases, CustomSignatureLabel,
    ::testing::Values(LabelCase{"PaddedTextIsTrimmed", "", "  key  ", "key", {"labelChanged(key)"}},
                      LabelCase{"SameTextAgainIsSilent", "key", "key", "key", {}},
                      LabelCase{"SamePaddedTextCorrectsTheField", "key", "  key  ", "key", {"labelChanged(key)"}},
                      LabelCase{"BlankGetsAUuid", "key", "   ", "", {}}, LabelCase{"EmptyGetsAUuid", "", "", "", {}},
                      LabelCase{"NonAsciiIsKept",
                                "",
                                QString::fromUtf8("Schlüssel Å"),
                                "Schlüssel Å",
                                {QString::fromUtf8("labelChanged(Schlüssel Å)")}}),
    [](const auto &info) { return info.param.name; });

// Two blank writes in a row must store different labels, so each blank write makes a new UUID
// rather than keeping the previous one.
TEST(CustomSignatureLabel, EveryBlankLabelGetsItsOwnUuid)
{
    CustomSignatureData signature;
    CustomSignatureModel model(&signature);
    model.setLabel(QString());
    const std::string first = signature.label;
    model.setLabel(QStringLiteral(" "));
    EXPECT_NE(signature.label, first);
}

TEST(CustomSignatureLabel, ClearingSignalsOnlyWhenThereWasALabel)
{
    CustomSignatureData signature;
    signature.label = "key";
    CustomSignatureModel model(&signature);
    SignalLog log(&model);

    // Clearing stores an empty label instead of a UUID, signals once, and a second clear finds
    // nothing to change and stays silent.
    model.clearLabel();
    EXPECT_EQ(signature.label, "");
    EXPECT_EQ(log.take(), Log{"labelChanged()"});
    model.clearLabel();
    EXPECT_EQ(log.take(), Log{});
}

TEST(CustomSignatureEnabled, AChangeMadeInTheDocumentReachesQml)
{
    CustomSignatureData signature;
    CustomSignatureModel model(&signature);
    SignalLog log(&model);

    // A change made in the document itself signals true; the model's own write of true then finds
    // nothing to change, and only the write of false signals again.
    signature.enabled.set(true);
    model.setEnabled(true);
    model.setEnabled(false);
    EXPECT_EQ(log.take(), (Log{"enabledChanged(true)", "enabledChanged(false)"}));
}

// A setter and getter as member pointers with the signal's name, so one test body covers each
// report flag.
struct ReportFlag
{
    const char *name;
    void (ReportModel::*set)(bool);
    bool (ReportModel::*get)() const;
    const char *signal;
};

class ReportFlags : public ::testing::TestWithParam<ReportFlag>
{};

TEST_P(ReportFlags, AChangeSignalsOnceAndARepeatNothing)
{
    ReportData report;
    ReportModel model(&report);
    SignalLog log(&model);

    (model.*GetParam().set)(true);
    (model.*GetParam().set)(true);
    EXPECT_TRUE((model.*GetParam().get)());
    EXPECT_EQ(log.take(), Log{QString::fromLatin1(GetParam().signal) + "(true)"});
}

INSTANTIATE_TEST_SUITE_P(Flags, ReportFlags,
                         ::testing::Values(ReportFlag{"perDrive", &ReportModel::setPerDrive, &ReportModel::perDrive,
                                                      "perDriveChanged"},
                                           ReportFlag{"autoBackup", &ReportModel::setAutoBackup,
                                                      &ReportModel::autoBackup, "autoBackupChanged"},
                                           ReportFlag{"networkInfo", &ReportModel::setNetworkInfo,
                                                      &ReportModel::networkInfo, "networkInfoChanged"},
                                           ReportFlag{"driveLifeEstimation", &ReportModel::setDriveLifeEstimation,
                                                      &ReportModel::driveLifeEstimation, "driveLifeEstimationChanged"}),
                         [](const auto &info) { return info.param.name; });

TEST(ReportBinding, NotifiesFormatsAndSignatureFirstAndFollowsTheNewSection)
{
    ReportData first;
    ReportData second;
    // Two format options with index 1 selected, so the selected entry after the bind must be
    // "xml".
    second.extensions = {{"pdf", "xml"}, 1};
    second.customSignature.enabled.set(true);
    second.customSignature.label = "lab";
    second.perDrive.set(true);
    second.networkInfo = true;
    ReportModel model(&first);
    SignalLog report(&model);
    SignalLog formats(model.extensions());
    SignalLog signature(model.customSignature());

    // Binding alone is not checked; notifyAll afterwards must report the new section's values to
    // the formats, signature and report logs.
    model.bind(&second);
    model.notifyAll();
    EXPECT_EQ(formats.take(), (Log{"optionsChanged([pdf,xml])", "selectedIdChanged(1)", "selectedEntryChanged(xml)"}));
    EXPECT_EQ(signature.take(), (Log{"enabledChanged(true)", "labelChanged(lab)"}));
    EXPECT_EQ(report.take(), (Log{"perDriveChanged(true)", "autoBackupChanged(false)", "networkInfoChanged(true)",
                                  "driveLifeEstimationChanged(false)"}));

    // The old section's listeners are stale; the new one's reach the model.
    first.perDrive.set(true);
    // Changes in the old section must stay silent; only the two changes in the bound section may
    // reach the logs.
    first.customSignature.enabled.set(true);
    second.autoBackup.set(true);
    second.customSignature.enabled.set(false);
    EXPECT_EQ(report.take(), Log{"autoBackupChanged(true)"});
    EXPECT_EQ(signature.take(), Log{"enabledChanged(false)"});
}

// Every zone of the list, spelled out: offset and text.
struct Zone
{
    int offset;
    const char *text;
};

// Offsets in seconds from UTC with the text each one shows, in list order; for example 3600
// seconds is +01:00.
const Zone zones[] = {
    {-43200, "−12:00 (Y)"}, {-39600, "−11:00 (X)"}, {-36000, "−10:00 (W)"},  {-34200, "−09:30 (V†)"},
    {-32400, "−09:00 (V)"}, {-28800, "−08:00 (U)"}, {-25200, "−07:00 (T)"},  {-21600, "−06:00 (S)"},
    {-18000, "−05:00 (R)"}, {-14400, "−04:00 (Q)"}, {-12600, "−03:30 (P†)"}, {-10800, "−03:00 (P)"},
    {-7200, "−02:00 (O)"},  {-3600, "−01:00 (N)"},  {0, "+00:00 (Z)"},       {3600, "+01:00 (A)"},
    {7200, "+02:00 (B)"},   {10800, "+03:00 (C)"},  {12600, "+03:30 (C†)"},  {14400, "+04:00 (D)"},
    {16200, "+04:30 (D†)"}, {18000, "+05:00 (E)"},  {19800, "+05:30 (E†)"},  {20700, "+05:45 (E*)"},
    {21600, "+06:00 (F)"},  {23400, "+06:30 (F†)"}, {25200, "+07:00 (G)"},   {28800, "+08:00 (H)"},
    {31500, "+08:45 (H*)"}, {32400, "+09:00 (I)"},  {34200, "+09:30 (I†)"},  {36000, "+10:00 (K)"},
    {37800, "+10:30 (K†)"}, {39600, "+11:00 (L)"},  {43200, "+12:00 (M)"},   {45900, "+12:45 (M*)"},
    {46800, "+13:00 (M†)"}, {50400, "+14:00 (M†)"},
};
// Used as the half-open end of the parameter range and as the first position past the list.
constexpr int zoneCount = static_cast<int>(std::size(zones));

class TimezoneEntry : public ::testing::TestWithParam<int>
{};

TEST_P(TimezoneEntry, ShowsItsTextAndSelectsItsOffset)
{
    const int position = GetParam();
    // The start offset is a zone other than the one tested, so selecting it is a real change and
    // must signal once; position 0 starts from zones[1] for that reason.
    std::int32_t offset = position == 0 ? zones[1].offset : zones[0].offset;
    TimezonesModel model(&offset);
    EXPECT_EQ(model.displayTexts().at(position), QString::fromUtf8(zones[position].text));
    SignalLog log(&model);

    model.setSelectedId(position);
    EXPECT_EQ(offset, zones[position].offset);
    EXPECT_EQ(model.selectedId(), position);
    EXPECT_EQ(log.take(), Log{QStringLiteral("selectedIdChanged(%1)").arg(position)});
    // Selecting the same position again must stay silent.
    model.setSelectedId(position);
    EXPECT_EQ(log.take(), Log{});
}

INSTANTIATE_TEST_SUITE_P(AllZones, TimezoneEntry, ::testing::Range(0, zoneCount));

TEST(Timezones, ListsExactlyTheZonesInOrder)
{
    std::int32_t offset = 0;
    TimezonesModel model(&offset);
    QStringList expected;
    for (const Zone &zone : zones)
        expected << QString::fromUtf8(zone.text);
    EXPECT_EQ(model.displayTexts(), expected);
}

TEST(Timezones, AnOffsetOfNoZoneShowsNoSelection)
{
    // Offsets that match no zone: one second past +01:00, -1, one second past +14:00, and 86400.
    for (const std::int32_t unknown : {3601, -1, 50401, 86400}) {
        std::int32_t offset = unknown;
        TimezonesModel model(&offset);
        EXPECT_EQ(model.selectedId(), -1) << unknown;
    }
}

// Positions that name no zone (one past the list among them) change nothing.
TEST(Timezones, PositionsOutsideTheListAreIgnored)
{
    // 3601 matches no zone, so nothing is selected at the start, and every position tried below
    // must leave the offset and the log untouched.
    std::int32_t offset = 3601;
    TimezonesModel model(&offset);
    SignalLog log(&model);
    for (const int position : {-1, -2, zoneCount, zoneCount + 1, 1000})
        model.setSelectedId(position);
    EXPECT_EQ(offset, 3601);
    EXPECT_EQ(log.take(), Log{});
}

TEST(Timezones, NotifiesTextsThenSelection)
{
    std::int32_t offset = 3601;
    TimezonesModel model(&offset);
    SignalLog log(&model);
    model.notifyAll();
    const Log entries = log.take();
    ASSERT_EQ(entries.size(), 2);
    // Only the start of the text list is checked, then the selection of none as -1.
    EXPECT_TRUE(entries[0].startsWith(QString::fromUtf8("displayTextsChanged([−12:00 (Y),")));
    EXPECT_EQ(entries[1], "selectedIdChanged(-1)");
}

TEST(Toggle, WritesThroughTheSwitchAndFollowsChangesMadeElsewhere)
{
    orvik::Property<bool, bool> flag;
    ToggleModel model(&flag);
    SignalLog log(&model);

    // The repeated write is silent; a change made on the switch itself still signals false, and
    // notifyAll repeats false even though nothing changed.
    model.setEnabled(true);
    model.setEnabled(true);
    EXPECT_TRUE(flag.get());
    flag.set(false);
    model.notifyAll();
    EXPECT_EQ(log.take(), (Log{"enabledChanged(true)", "enabledChanged(false)", "enabledChanged(false)"}));
}

TEST(Toggle, ARebindLeavesTheOldSwitchSilent)
{
    orvik::Property<bool, bool> first;
    orvik::Property<bool, bool> second;
    ToggleModel model(&first);
    // After the bind only the second switch is watched, so the write to the first one must not
    // reach the log.
    model.bind(&second);
    SignalLog log(&model);

    first.set(true);
    second.set(true);
    EXPECT_EQ(log.take(), Log{"enabledChanged(true)"});
}

// The asset report holds its sectors at the start of the drive, which the
// fingerprint then may not use.
TEST(Toggle, TheAssetReportMovesTheFingerprintsMinimumLocation)
{
    // A minimal document whose bootable report starts disabled.
    const std::string xml = R"(<root><kelmora type="orvik-preferences" version="4.10"/>
        <bootable_report><enabled>false</enabled></bootable_report></root>)";
    orvik::ImagePreferences document(std::vector<std::uint8_t>(xml.begin(), xml.end()), false, false);
    ToggleModel model(&document.bootableReport.enabled);

    model.setEnabled(true);
    // Turning the report on raises the fingerprint's minimum location to 200, and turning it off
    // again brings it back to 0.
    EXPECT_EQ(document.fingerprint.minLocation.get(), 200u);
    model.setEnabled(false);
    EXPECT_EQ(document.fingerprint.minLocation.get(), 0u);
}

} // namespace
