// The small sections read and written: CDEjectData, CustomerData,
// DeviceEnrollmentDetectionData, FingerprintData, FormatDiskData, HotplugData
// and RaidData.
#include "CDEjectData.h"
#include "CustomerData.h"
#include "DeviceEnrollmentDetectionData.h"
#include "FingerprintData.h"
#include "FormatDiskData.h"
#include "HotplugData.h"
#include "RaidData.h"
#include "SectionFragments.h"

#include <gtest/gtest.h>

using namespace orvik::image_preferences;
using testsections::Fragment;
using testsections::lifeOf;
using testsections::SectionFragments;

namespace {

// Expected text of a format_disk section, in which enabled always precedes type whatever the input
// order.
std::string formatDisk(const char *enabled, const char *type)
{
    return std::string("\n<format_disk>\n  <enabled>") + enabled + "</enabled>\n  <type>" + type
           + "</type>\n</format_disk>\n";
}

// Starting state for fragments that must show whether read replaced the type. An NTFS section that
// afterwards writes exfat was overwritten, and one that still writes ntfs was left alone.
FormatDiskData ntfsFormat()
{
    FormatDiskData section;
    section.type = FormatDiskData::Ntfs;
    return section;
}

// 7 is a type value the writer has no name for, so it is written as "Unknown". Reading "Unknown"
// back gives exfat, not 7.
FormatDiskData formatWithoutName()
{
    FormatDiskData section;
    section.type = 7;
    return section;
}

// Type names match only in exact case. "NTFS", an empty type and "Unknown" all become exfat, while
// a missing type element keeps the starting NTFS value.
const Fragment formatDiskFragments[] = {
    {"FormatDiskData: fat32",
     lifeOf<FormatDiskData>(),
     "4.10.0",
     "<format_disk><enabled>true</enabled><type>fat32</type></format_disk>",
     formatDisk("true", "fat32"),
     {}},
    {"FormatDiskData: ntfs, children in any order",
     lifeOf<FormatDiskData>(),
     "4.10.0",
     "<format_disk><type>ntfs</type><enabled>true</enabled></format_disk>",
     formatDisk("true", "ntfs"),
     {}},
    {"FormatDiskData: names are case-sensitive",
     lifeOf<FormatDiskData>(ntfsFormat),
     "4.10.0",
     "<format_disk><type>NTFS</type></format_disk>",
     formatDisk("false", "exfat"),
     {}},
    {"FormatDiskData: an empty type is exfat",
     lifeOf<FormatDiskData>(ntfsFormat),
     "4.10.0",
     "<format_disk><enabled>true</enabled><type/></format_disk>",
     formatDisk("true", "exfat"),
     {}},
    {"FormatDiskData: Unknown reads back as exfat",
     lifeOf<FormatDiskData>(ntfsFormat),
     "4.10.0",
     "<format_disk><type>Unknown</type></format_disk>",
     formatDisk("false", "exfat"),
     {}},
    {"FormatDiskData: without a type element the type is kept",
     lifeOf<FormatDiskData>(ntfsFormat),
     "4.10.0",
     "<format_disk><enabled>true</enabled></format_disk>",
     formatDisk("true", "ntfs"),
     {}},
    {"FormatDiskData: a type without a name is written as Unknown",
     lifeOf<FormatDiskData>(formatWithoutName),
     "4.10.0",
     "",
     formatDisk("false", "Unknown"),
     {}},
};

INSTANTIATE_TEST_SUITE_P(FormatDisk, SectionFragments, ::testing::ValuesIn(formatDiskFragments));

// Two texts start as "Before" so the fragment can tell the two cases apart: a missing element
// keeps business_name, while an empty element clears erasure_person.
CustomerData namedCustomer()
{
    CustomerData section;
    section.businessName = "Before";
    section.erasurePerson = "Before";
    return section;
}

// Builds a fingerprint section at a chosen location. It serves either as a non-zero starting point
// that read must replace or as the location that setMinLocation clamps.
FingerprintData fingerprintAt(std::uint64_t location)
{
    FingerprintData section;
    section.location = location;
    return section;
}

// Booleans read true only from the exact text "true", so 1 and TRUE give false. Customer texts are
// written in a fixed order unrelated to the input and escaped again. A fingerprint location is
// stored as read, up to 18446744073709551615, while a non-number or a negative time-out becomes 0.
// kill_logical_disks is written as the opposite of show_logical_disks, whatever its own element
// says.
const Fragment smallSectionFragments[] = {
    {"CDEjectData: every flag on",
     lifeOf<CDEjectData>(),
     "4.10.0",
     "<cd_eject><at_shutdown>true</at_shutdown><after_report>true</after_report><after_erasure>true</after_erasure>"
     "<after_boot>true</after_boot></cd_eject>",
     "\n<cd_eject>\n  <after_boot>true</after_boot>\n  <after_erasure>true</after_erasure>\n"
     "  <after_report>true</after_report>\n  <at_shutdown>true</at_shutdown>\n</cd_eject>\n",
     {}},
    {"CDEjectData: only the exact word is true",
     lifeOf<CDEjectData>(),
     "4.10.0",
     "<cd_eject><after_boot>1</after_boot><after_erasure>TRUE</after_erasure><after_report>true</after_report>"
     "</cd_eject>",
     "\n<cd_eject>\n  <after_boot>false</after_boot>\n  <after_erasure>false</after_erasure>\n"
     "  <after_report>true</after_report>\n  <at_shutdown>false</at_shutdown>\n</cd_eject>\n",
     {}},

    {"CustomerData: texts in the product's order, escaped",
     lifeOf<CustomerData>(),
     "4.10.0",
     "<customer_data><business_name>Grünwald &amp; Söhne</business_name><erasure_provider>A&lt;B&gt;</erasure_provider>"
     "<erasure_person>Ana</erasure_person><customer_license>L-1</customer_license>"
     "<business_location>Zürich</business_location></customer_data>",
     "\n<customer_data>\n  <business_location>Zürich</business_location>\n  <customer_license>L-1</customer_license>\n"
     "  <erasure_person>Ana</erasure_person>\n  <erasure_provider>A&lt;B&gt;</erasure_provider>\n"
     "  <business_name>Grünwald &amp; Söhne</business_name>\n</customer_data>\n",
     {}},
    {"CustomerData: a missing text is kept, an empty one empties it",
     lifeOf<CustomerData>(namedCustomer),
     "4.10.0",
     "<customer_data><erasure_person/></customer_data>",
     "\n<customer_data>\n  <business_location></business_location>\n  <customer_license></customer_license>\n"
     "  <erasure_person></erasure_person>\n  <erasure_provider></erasure_provider>\n"
     "  <business_name>Before</business_name>\n</customer_data>\n",
     {}},

    {"DeviceEnrollmentDetectionData: persistent software",
     lifeOf<DeviceEnrollmentDetectionData>(),
     "3.2.0",
     "<device_enrollment_detection><persistent_software>true</persistent_software></device_enrollment_detection>",
     "\n<device_enrollment_detection>\n  <persistent_software>true</persistent_software>\n"
     "</device_enrollment_detection>\n",
     {}},

    {"FingerprintData: a location beyond the range is stored as read",
     lifeOf<FingerprintData>(),
     "4.10.0",
     "<fingerprint><location>1000000000000</location><enabled>true</enabled></fingerprint>",
     "\n<fingerprint>\n  <enabled>true</enabled>\n  <location>1000000000000</location>\n</fingerprint>\n",
     {}},
    {"FingerprintData: the largest 64-bit location survives",
     lifeOf<FingerprintData>(),
     "4.10.0",
     "<fingerprint><location>18446744073709551615</location></fingerprint>",
     "\n<fingerprint>\n  <enabled>false</enabled>\n  <location>18446744073709551615</location>\n</fingerprint>\n",
     {}},
    {"FingerprintData: a location that is no number is 0",
     lifeOf<FingerprintData>([] { return fingerprintAt(9); }),
     "4.10.0",
     "<fingerprint><location>abc</location></fingerprint>",
     "\n<fingerprint>\n  <enabled>false</enabled>\n  <location>0</location>\n</fingerprint>\n",
     {}},

    {"HotplugData: time-out",
     lifeOf<HotplugData>(),
     "4.10.0",
     "<hotplug><timeout>120</timeout><enabled>true</enabled></hotplug>",
     "\n<hotplug>\n  <enabled>true</enabled>\n  <timeout>120</timeout>\n</hotplug>\n",
     {}},
    {"HotplugData: a negative time-out is no number",
     lifeOf<HotplugData>(),
     "4.10.0",
     "<hotplug><timeout>-5</timeout></hotplug>",
     "\n<hotplug>\n  <enabled>false</enabled>\n  <timeout>0</timeout>\n</hotplug>\n",
     {}},

    {"RaidData: kill_logical_disks follows show_logical_disks, never the document",
     lifeOf<RaidData>(),
     "4.10.0",
     "<raid><show_logical_disks>true</show_logical_disks><kill_logical_disks>true</kill_logical_disks>"
     "<enable_passthrough>true</enable_passthrough></raid>",
     "\n<raid>\n  <show_logical_disks>true</show_logical_disks>\n  <enable_passthrough>true</enable_passthrough>\n"
     "  <kill_logical_disks>false</kill_logical_disks>\n</raid>\n",
     {}},
};

INSTANTIATE_TEST_SUITE_P(SmallSections, SectionFragments, ::testing::ValuesIn(smallSectionFragments));

// Reading show_logical_disks as true changes it from its default, so the listener fires exactly
// once during read.
TEST(RaidReading, ShowLogicalDisksNotifiesOnAChange)
{
    RaidData raid;
    int calls = 0;
    raid.showLogicalDisks.addListener([&] { ++calls; });
    testxml::ReaderAtRoot root("<raid><show_logical_disks>true</show_logical_disks></raid>");
    raid.read(root.reader);
    EXPECT_EQ(calls, 1);
}

// One row of the clamping table holds the starting location, the minimum to set, the location
// expected afterwards and how many times the minLocation listener should fire.
struct MinLocationCase
{
    const char *label;
    std::uint64_t location;
    std::uint64_t minimum;
    std::uint64_t expectedLocation;
    int expectedCalls;
};

class FingerprintMinLocation : public ::testing::TestWithParam<MinLocationCase>
{};

// The listener records the location when it is notified, which checks that clamping happens before
// listeners run. The final range check confirms the location lies within locationRestrictions.
TEST_P(FingerprintMinLocation, ClampsTheLocationAndNotifiesOnlyOnAChange)
{
    const MinLocationCase &c = GetParam();
    FingerprintData fingerprint = fingerprintAt(c.location);
    int calls = 0;
    std::uint64_t locationSeen = 0;
    fingerprint.minLocation.addListener([&] {
        ++calls;
        locationSeen = fingerprint.location;
    });
    // Only a change of minimum notifies, but the location is clamped on every call, even when the
    // minimum is unchanged.
    fingerprint.setMinLocation(c.minimum);
    EXPECT_EQ(fingerprint.location, c.expectedLocation) << c.label;
    EXPECT_EQ(calls, c.expectedCalls) << c.label;
    if (calls > 0) {
        EXPECT_EQ(locationSeen, c.expectedLocation) << c.label << ": listeners see the clamped location";
    }
    const auto range = fingerprint.locationRestrictions();
    EXPECT_TRUE(range.contains(fingerprint.location)) << c.label;
}

// Each row traces one case. 50 with minimum 200 rises to 200. 1000000000000 with the unchanged
// minimum 0 drops to maxLocation without a call. 500, already above 200, stays where it is. A
// minimum of maxLocation+10 swaps the bounds, so 5 is lifted to maxLocation.
INSTANTIATE_TEST_SUITE_P(Table, FingerprintMinLocation,
                         ::testing::Values(MinLocationCase{"raised below the location", 50, 200, 200, 1},
                                           MinLocationCase{"unchanged minimum still clamps a read location",
                                                           1000000000000, 0, FingerprintData::maxLocation, 0},
                                           MinLocationCase{"inside the range nothing moves", 500, 200, 500, 1},
                                           MinLocationCase{"a minimum above the greatest location swaps the bounds", 5,
                                                           FingerprintData::maxLocation + 10,
                                                           FingerprintData::maxLocation, 1}));

// The first call raises 50 to 200 and changes the minimum, so it notifies. The second finds
// nothing to change, leaving the count at one.
TEST(FingerprintMinLocation, SecondCallWithTheSameMinimumCallsNoListener)
{
    FingerprintData fingerprint = fingerprintAt(50);
    int calls = 0;
    fingerprint.minLocation.addListener([&] { ++calls; });
    fingerprint.setMinLocation(200);
    fingerprint.setMinLocation(200);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fingerprint.location, 200u);
}

} // namespace
