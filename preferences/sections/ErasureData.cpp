/*
 * Holds the erasure section. It has fixed ranges, ranges that depend on limits the document's
 * rules set, two built-in enforced rules, and the read and write of every child. The limit setters
 * re-clamp their dependent value at once. fixUp runs the nested fix-ups and then rebuilds the
 * enforced rules. setVersion passes the version on to two sub-sections. Reading and writing walk
 * the children in one shared order, and some children are written only from a given document
 * version.
 */
#include "ErasureData.h"

#include "XmlFields.h"
#include "XmlLists.h"

#include <algorithm>

namespace orvik::image_preferences {

const Restrictions<std::uint32_t> &ErasureData::errorThresholdRestrictions()
{
    // The third member is the default; these three ranges have none.
    static const Restrictions<std::uint32_t> restrictions{1, 1000, std::nullopt};
    return restrictions;
}

const Restrictions<std::uint32_t> &ErasureData::lowErasureSpeedRestrictions()
{
    static const Restrictions<std::uint32_t> restrictions{1, 10000, std::nullopt};
    return restrictions;
}

const Restrictions<std::uint32_t> &ErasureData::timeoutRestrictions()
{
    static const Restrictions<std::uint32_t> restrictions{1, 8760, std::nullopt};
    return restrictions;
}

ErasureRule ErasureData::makeEnforcedStandardRule()
{
    ErasureRule rule(enforced_standard);
    rule.standardId = "km_ssd";
    rule.parameters = {{"target", "ssd"}};
    return rule;
}

ErasureRule ErasureData::makeFallbackNistStandardRule()
{
    ErasureRule rule(fallback_nist_standard);
    rule.standardId = "nist_purge";
    rule.parameters = {{"fallback_id", "nist_clear"}};
    return rule;
}

Restrictions<std::uint32_t> ErasureData::maxSimultaneousErasuresRestrictions() const
{
    // The range spans 1 and the limit whichever is larger: a limit of 8 gives 1..8 and a limit of
    // 0 gives 0..1, so the lower bound never exceeds the upper.
    return {std::min(1u, maxMaxSimultaneousErasures), std::max(1u, maxMaxSimultaneousErasures), std::nullopt};
}

Restrictions<std::uint32_t> ErasureData::verificationRestrictions() const
{
    // Spans the minimum and 100 the same way: a minimum of 60 gives 60..100, and 120 gives
    // 100..120.
    return {std::min(minVerification.get(), 100u), std::max(minVerification.get(), 100u), std::nullopt};
}

void ErasureData::setMaxMaxSimultaneousErasures(std::uint32_t limit)
{
    // The limit is stored before clamping because the range is computed from it. Example: lowering
    // the limit from 8 to 4 turns 6 simultaneous erasures into 4.
    maxMaxSimultaneousErasures = limit;
    maxSimultaneousErasures = maxSimultaneousErasuresRestrictions().clamp(maxSimultaneousErasures);
}

void ErasureData::setMinVerification(std::uint32_t minimum)
{
    // Stored first for the same reason; raising the minimum to 60 lifts a verification of 50 to
    // 60.
    minVerification.set(minimum);
    verification = verificationRestrictions().clamp(verification);
}

void ErasureData::rebuildEnforcedRules()
{
    // Starts from freshly built rules, so ids and parameters are always the built-in ones. Only
    // the enabled flag of an old rule with a matching name carries over, and old rules with other
    // names are dropped.
    std::vector<ErasureRule> rules{makeEnforcedStandardRule(), makeFallbackNistStandardRule()};
    for (const ErasureRule &old : enforcedRules) {
        for (ErasureRule &rule : rules) {
            // Assigning the property takes the value without notifying and
            // carries the editor's listeners over to the new rule.
            if (rule.ruleName == old.ruleName)
                rule.enabled = old.enabled;
        }
    }
    enforcedRules = std::move(rules);
}

void ErasureData::setVersion(const QVersionNumber &version)
{
    // Only these two sub-sections receive the version here.
    Base::setVersion(version);
    failOnLowErasureSpeed.setVersion(version);
    failOnTimeout.setVersion(version);
}

void ErasureData::fixUp()
{
    remapped.fixUp();
    failOnErasureErrors.fixUp();
    failOnReadErrors.fixUp();
    failOnLowErasureSpeed.fixUp();
    failOnTimeout.fixUp();
    // Runs after the sub-section fix-ups and replaces the rules read from the document with the
    // built-in ones.
    rebuildEnforcedRules();
}

void ErasureData::readElement(QXmlStreamReader &reader)
{
    // Same order as writeContent.
    driveSelfTest.readIfMatches(reader);
    readUnsignedElementInto(reader, QStringLiteral("max_simultaneous_erasures"), maxSimultaneousErasures);
    parseBoolElement(reader, QStringLiteral("remove_hidden_areas"), removeHiddenAreas, false);
    parseBoolElement(reader, QStringLiteral("preserve_recovery_partition"), preserveRecoveryPartition, false);
    parseBoolElement(reader, QStringLiteral("store_erasure_progress"), storeErasureProgress, false);
    remapped.readIfMatches(reader);
    readTextElementInto(reader, QStringLiteral("action_if_not_possible"), actionIfNotPossible);
    parseBoolElement(reader, QStringLiteral("fail_on_remapped_sectors"), failOnRemappedSectors, false);
    failOnErasureErrors.readIfMatches(reader);
    failOnReadErrors.readIfMatches(reader);
    readUnsignedElementInto(reader, QStringLiteral("verification"), verification);
    // Only the rule list checks its tag here before reading.
    if (reader.name() == QLatin1String("enforced_rules"))
        readSectionList(reader, enforcedRules);
    parseBoolElement(reader, QStringLiteral("fail_on_failed_self_test"), failOnFailedSelfTest, false);
    failOnLowErasureSpeed.readIfMatches(reader);
    failOnTimeout.readIfMatches(reader);
    parseBoolElement(reader, QStringLiteral("use_write_same"), useWriteSame, false);
}

void ErasureData::writeContent(QXmlStreamWriter &writer) const
{
    driveSelfTest.write(writer, false);
    // Written only from 3.3.0; action_if_not_possible and use_write_same are bounded by 4.5.0 and
    // 4.10.0.
    writeUnsignedElement(writer, QStringLiteral("max_simultaneous_erasures"), maxSimultaneousErasures,
                         documentVersionAtLeast(QStringLiteral("3.3.0")));
    writeBoolElement(writer, QStringLiteral("remove_hidden_areas"), removeHiddenAreas, true);
    writeBoolElement(writer, QStringLiteral("preserve_recovery_partition"), preserveRecoveryPartition, true);
    writeBoolElement(writer, QStringLiteral("store_erasure_progress"), storeErasureProgress, true);
    remapped.write(writer, false);
    writeTextElement(writer, QStringLiteral("action_if_not_possible"), actionIfNotPossible,
                     documentVersionAtLeast(QStringLiteral("4.5.0")));
    writeBoolElement(writer, QStringLiteral("fail_on_remapped_sectors"), failOnRemappedSectors, true);
    failOnErasureErrors.write(writer, false);
    failOnReadErrors.write(writer, false);
    writeUnsignedElement(writer, QStringLiteral("verification"), verification, true);
    // The rule list is always written.
    writeSectionList(writer, QStringLiteral("enforced_rules"), enforcedRules, std::nullopt, true);
    writeBoolElement(writer, QStringLiteral("fail_on_failed_self_test"), failOnFailedSelfTest, true);
    failOnLowErasureSpeed.write(writer, false);
    failOnTimeout.write(writer, false);
    writeBoolElement(writer, QStringLiteral("use_write_same"), useWriteSame,
                     documentVersionAtLeast(QStringLiteral("4.10.0")));
}

} // namespace orvik::image_preferences
