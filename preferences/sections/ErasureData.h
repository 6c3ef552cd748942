#pragma once

#include "Base.h"
#include "DriveSelfTestData.h"
#include "ErasureRemappingData.h"
#include "ErasureRule.h"
#include "Property.h"
#include "Restrictions.h"
#include "ThresholdBoolData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvik::image_preferences {

// How drives are erased and when an erasure counts as failed.
class ErasureData : public Base<ErasureData>
{
public:
    ErasureData() : Base<ErasureData>(QString()) {}

    static std::string defaultTagName() { return "erasure"; }

    // Write and read errors share one range.
    static const Restrictions<std::uint32_t> &errorThresholdRestrictions();
    static const Restrictions<std::uint32_t> &lowErasureSpeedRestrictions();
    static const Restrictions<std::uint32_t> &timeoutRestrictions();

    static ErasureRule makeEnforcedStandardRule();
    static ErasureRule makeFallbackNistStandardRule();

    // 1 to the limit; a limit of 0 still admits 0 and 1.
    Restrictions<std::uint32_t> maxSimultaneousErasuresRestrictions() const;
    // The minimum to 100; a minimum above 100 becomes the upper end.
    Restrictions<std::uint32_t> verificationRestrictions() const;
    void setMaxMaxSimultaneousErasures(std::uint32_t limit);
    // Clamps the verification even when the minimum is unchanged, so a value
    // read from a document is brought into range.
    void setMinVerification(std::uint32_t minimum);

    // Whatever a document held, the list becomes the two rules the product
    // knows, keeping only their on/off state and its listeners.
    void rebuildEnforcedRules();

    void setVersion(const QVersionNumber &version) override;
    void fixUp() override;
    void readElement(QXmlStreamReader &reader) override;
    void writeContent(QXmlStreamWriter &writer) const override;

    DriveSelfTestData driveSelfTest;
    std::uint32_t maxSimultaneousErasures = 1;
    bool removeHiddenAreas = false;
    bool preserveRecoveryPartition = false;
    bool storeErasureProgress = false;
    ErasureRemappingData remapped;
    // "interrupt" or "fail" from the editor; any loaded text is kept.
    std::string actionIfNotPossible;
    bool failOnRemappedSectors = false;
    ThresholdBoolData failOnErasureErrors{"fail_on_erasure_errors", errorThresholdRestrictions(), QString()};
    ThresholdBoolData failOnReadErrors{"fail_on_read_errors", errorThresholdRestrictions(), QString()};
    // Percent of the drive read back.
    std::uint32_t verification = 1;
    Property<std::uint32_t> minVerification{1};
    std::vector<ErasureRule> enforcedRules;
    bool failOnFailedSelfTest = false;
    // MB/s.
    ThresholdBoolData failOnLowErasureSpeed{"fail_on_low_erasure_speed", lowErasureSpeedRestrictions(),
                                            QStringLiteral("3.3.0")};
    // Hours.
    ThresholdBoolData failOnTimeout{"fail_on_timeout", timeoutRestrictions(), QStringLiteral("4.6.0")};
    bool useWriteSame = true;
    std::uint32_t maxMaxSimultaneousErasures = 4;
};

} // namespace orvik::image_preferences
