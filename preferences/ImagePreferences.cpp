/*
 * Parses, corrects and writes the preferences document of an image. The constructor strips zero
 * padding, refuses oversize or ill-formed input, reads every start element through readElement,
 * optionally refreshes the integrity value, runs the sections' fix-ups and the cross-setting
 * rules, and only then registers listeners. propagateVersion hands the header's version to the
 * versioned sections before fix-ups and before each write, since their version gates read it.
 * toXml writes header, product version and integrity outside the configuration element, and every
 * section inside it in a fixed order.
 */
#include "ImagePreferences.h"

#include "CrossSettingRules.h"
#include "XmlDocumentGuard.h"
#include "XmlLists.h"

#include <QCryptographicHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <map>
#include <optional>

namespace orvik {

using namespace image_preferences;

namespace {

// Real documents take some tens of KiB. A larger one is no document of the
// product, and one beyond 2 GiB would not even fit the length a QByteArray takes.
constexpr std::size_t maxDocumentSize = std::size_t(64) << 20;

// Image sections are zero-filled behind the document, so trailing zero bytes
// are padding, not content. Everything before them is checked and parsed alike.
std::optional<QByteArray> withoutZeroPadding(const std::vector<std::uint8_t> &xml)
{
    // Example: ten bytes whose last three are zero give size 7; the limit is checked after
    // stripping.
    std::size_t size = xml.size();
    while (size > 0 && xml[size - 1] == 0)
        --size;
    if (size > maxDocumentSize)
        return std::nullopt;
    // The cast to int holds because size is at most 64 MiB here.
    return QByteArray(reinterpret_cast<const char *>(xml.data()), static_cast<int>(size));
}

// A document type declaration is refused before the reader gets to expand its entities:
// the product never writes one, and a few hundred entity references in a small document
// would take gigabytes.
bool isWellFormed(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // The reader reports the DTD token before any entity is expanded, so the scan stops there.
        if (reader.readNext() == QXmlStreamReader::DTD)
            return false;
    }
    return !reader.hasError();
}

} // namespace

ImagePreferences::ImagePreferences() = default;

ImagePreferences::ImagePreferences(const std::vector<std::uint8_t> &xml, bool updateIntegrityValue, bool imported)
    : m_malformed(false), m_imported(imported)
{
    // A malformed document keeps default values and gets neither rules nor listeners.
    const std::optional<QByteArray> bytes = withoutZeroPadding(xml);
    if (!bytes || !isWellFormed(*bytes)) {
        m_malformed = true;
        return;
    }
    read(*bytes);
    if (updateIntegrityValue)
        updateIntegrity();
    // The pass runs before any cross-setting listener exists, so none of them
    // fires while it corrects the values.
    applyRestrictions();
    registerCallbacks();
}

void ImagePreferences::read(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    // A section's reader moves on to its own end element, so this loop only sees elements the
    // sections left behind.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            readElement(reader);
    }
}

void ImagePreferences::readElement(QXmlStreamReader &reader)
{
    // A copy: the readers below move the reader on.
    const QString name = reader.name().toString();
    // Each section compares the reader's current name with its own; after a section reads, the
    // reader stands on its end element, so no later section matches.
    header.readIfMatches(reader);
    productVersion.readIfMatches(reader);
    integrity.readIfMatches(reader);
    if (name == QLatin1String("processes")) {
        StringOptions processes;
        readStringOptions(reader, processes);
        // An empty list leaves the process type as it was.
        if (!processes.items.empty())
            processType.set(processTypeFromOptions(processes));
    }
    hardwareTests.readIfMatches(reader);
    if (name == QLatin1String("layouts"))
        readStringOptions(reader, keyboardLayouts);
    if (name == QLatin1String("locales"))
        readStringOptions(reader, locales);
    if (name == QLatin1String("erasure_standards"))
        erasureStandards.read(reader);
    if (name == QLatin1String("verification_standards"))
        verificationStandards.read(reader);
    network.readIfMatches(reader);
    networkSecurity.readIfMatches(reader);
    networkShare.readIfMatches(reader);
    proxy.readIfMatches(reader);
    mc.readIfMatches(reader);
    workflow.readIfMatches(reader);
    erasure.readIfMatches(reader);
    fingerprint.readIfMatches(reader);
    bootableReport.readIfMatches(reader);
    formatDisk.readIfMatches(reader);
    spinDownIdleDisk.readIfMatches(reader);
    raid.readIfMatches(reader);
    hotplug.readIfMatches(reader);
    externalDeviceService.readIfMatches(reader);
    image.readIfMatches(reader);
    customerData.readIfMatches(reader);
    settings.readIfMatches(reader);
    report.readIfMatches(reader);
    if (name == QLatin1String("custom_fields"))
        readSectionList(reader, customFields);
    if (name == QLatin1String("exclude_verification_ranges"))
        readSectionList(reader, skipSectors);
    wireless.readIfMatches(reader);
    cdEject.readIfMatches(reader);
    systemShutdown.readIfMatches(reader);
    systemRestart.readIfMatches(reader);
    deviceEnrollmentDetection.readIfMatches(reader);
    vncRemote.readIfMatches(reader);
    remoteUi.readIfMatches(reader);
    nvmeOverFabrics.readIfMatches(reader);
}

void ImagePreferences::propagateVersion()
{
    const QVersionNumber version = header.version();
    hardwareTests.setVersion(version);
    network.setVersion(version);
    networkSecurity.setVersion(version);
    networkShare.setVersion(version);
    mc.setVersion(version);
    workflow.setVersion(version);
    erasure.setVersion(version);
    spinDownIdleDisk.setVersion(version);
    externalDeviceService.setVersion(version);
    settings.setVersion(version);
    report.setVersion(version);
    // Custom fields carry versions one by one.
    for (CustomField &field : customFields)
        field.setVersion(version);
    deviceEnrollmentDetection.setVersion(version);
    vncRemote.setVersion(version);
    nvmeOverFabrics.setVersion(version);
}

void ImagePreferences::applyRestrictions()
{
    // Versions come first, so the fix-ups and rules see the document's version.
    propagateVersion();
    hardwareTests.fixUp();
    network.fixUp();
    networkSecurity.fixUp();
    networkShare.fixUp();
    proxy.fixUp();
    mc.fixUp();
    erasure.fixUp();
    externalDeviceService.fixUp();
    image.fixUp();
    for (CustomField &field : customFields)
        field.fixUp();
    for (SkipSector &range : skipSectors)
        range.fixUp();
    wireless.fixUp();
    vncRemote.fixUp();
    remoteUi.fixUp();
    nvmeOverFabrics.fixUp();
    CrossSettingRules(*this).applyAll();
}

void ImagePreferences::registerCallbacks()
{
    // Section listeners come first and cross-setting ones after, as the rules require.
    mc.registerCallbacks();
    wireless.registerCallbacks();
    CrossSettingRules(*this).registerListeners();
}

std::uint32_t ImagePreferences::minimumVerificationPercentage() const
{
    // Other ids, and no chosen standard, give 1; for example, bsi_vs gives 5.
    static const std::map<std::string, std::uint32_t> minimumById{
        {"km_ssd", 100}, {"bsi_vs", 5}, {"nist_clear", 10}, {"nist_purge", 10}};
    const ProcessStandardData *standard = erasureStandards.selectedStandard();
    if (!standard)
        return 1;
    const auto minimum = minimumById.find(standard->id);
    return minimum == minimumById.end() ? 1 : minimum->second;
}

std::uint32_t ImagePreferences::defaultVerificationPercentage() const
{
    const ProcessStandardData *standard = erasureStandards.selectedStandard();
    // Example: a nist_clear standard with percentage 0 falls back to its minimum, 10.
    if (standard && standard->verificationPercentage != 0)
        return standard->verificationPercentage;
    return minimumVerificationPercentage();
}

std::vector<std::uint8_t> ImagePreferences::toXml(const QString &toolVersion)
{
    // The header version may have changed since reading, and the writers' gates read it.
    propagateVersion();
    QByteArray bytes;
    {
        QXmlStreamWriter writer(&bytes);
        XmlDocumentGuard document(writer);
        XmlElementGuard root(writer, QStringLiteral("root"));
        header.write(writer, false);
        productVersion.write(writer, false);
        integrity.write(writer, false);

        XmlElementGuard configuration(writer, QStringLiteral("configuration"));
        writer.writeAttribute(QStringLiteral("skct"), toolVersion);
        writeBoolAttribute(writer, QStringLiteral("imported"), m_imported, true);

        writeStringOptions(writer, QStringLiteral("processes"), QStringLiteral("process"),
                           processTypeOptions(processType.get()), true);
        hardwareTests.write(writer, false);
        writeStringOptions(writer, QStringLiteral("layouts"), QStringLiteral("layout"), keyboardLayouts, true);
        writeStringOptions(writer, QStringLiteral("locales"), QStringLiteral("locale"), locales, true);
        erasureStandards.write(writer, QStringLiteral("erasure_standards"), true);
        // Verification standards are written only for documents from 4.4.0 on.
        verificationStandards.write(writer, QStringLiteral("verification_standards"),
                                    header.greaterThanOrEqual(QStringLiteral("4.4.0")));
        network.write(writer, false);
        networkSecurity.write(writer, false);
        networkShare.write(writer, false);
        proxy.write(writer, false);
        mc.write(writer, false);
        workflow.write(writer, false);
        erasure.write(writer, false);
        fingerprint.write(writer, false);
        bootableReport.write(writer, false);
        formatDisk.write(writer, false);
        spinDownIdleDisk.write(writer, false);
        raid.write(writer, false);
        hotplug.write(writer, false);
        externalDeviceService.write(writer, false);
        image.write(writer, false);
        customerData.write(writer, false);
        settings.write(writer, false);
        writeSectionList(writer, QStringLiteral("custom_fields"), customFields, std::nullopt, true);
        writeSectionList(writer, QStringLiteral("exclude_verification_ranges"), skipSectors, std::nullopt,
                         header.greaterThanOrEqual(QStringLiteral("4.4.0")));
        report.write(writer, false);
        wireless.write(writer, false);
        cdEject.write(writer, false);
        systemShutdown.write(writer, false);
        systemRestart.write(writer, false);
        deviceEnrollmentDetection.write(writer, false);
        vncRemote.write(writer, false);
        remoteUi.write(writer, false);
        nvmeOverFabrics.write(writer, false);
        // The product reads an adapter list from 4.0.0 on; the tool never fills it.
        writeTextList(writer, QStringLiteral("adapters"), QStringLiteral("adapter"), {}, std::nullopt,
                      header.greaterThanOrEqual(QStringLiteral("4.0.0")));
    }
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

std::string ImagePreferences::integrityHash() const
{
    // Example: header 4.4.0, generation 2, major "1", minor "0" give "/XML/4.4.0/SKV/2.1.0", which
    // is hashed with SHA-256 over Latin-1 and stored as Base64.
    const QString text =
        QStringLiteral("/XML/%1/SKV/%2.%3.%4")
            .arg(header.version().toString())
            .arg(productVersion.generation)
            .arg(QString::fromStdString(productVersion.major), QString::fromStdString(productVersion.minor));
    return QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Sha256).toBase64().toStdString();
}

bool ImagePreferences::isIntegrityCompromised() const
{
    // Any change to either version, or to the stored value, makes the two differ.
    return integrity.value != integrityHash();
}

void ImagePreferences::updateIntegrity()
{
    integrity.value = integrityHash();
}

bool ImagePreferences::isVerifierVariant() const
{
    // A verifier document offers verification standards but no erasure standards.
    return erasureStandards.standards.empty() && !verificationStandards.standards.empty();
}

} // namespace orvik
