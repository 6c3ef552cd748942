/*
 * Reads and writes the report section: boolean options, the offered report formats, the UTC
 * offset, network info and a nested custom signature. Reading takes drive_life_estimation third,
 * while writing puts it last and only for documents of version 4.6.0 or later.
 */
#include "ReportData.h"

#include "XmlFields.h"

namespace orvik::image_preferences {

void ReportData::setVersion(const QVersionNumber &version)
{
    // The version is passed on to the nested signature so that it can also judge what to write for
    // this document.
    Base::setVersion(version);
    customSignature.setVersion(version);
}

void ReportData::readElement(QXmlStreamReader &reader)
{
    parseBoolProperty(reader, QStringLiteral("per_drive"), perDrive, false);
    parseBoolProperty(reader, QStringLiteral("auto_backup"), autoBackup, false);
    parseBoolProperty(reader, QStringLiteral("drive_life_estimation"), driveLifeEstimation, false);
    // The format list is read only while the reader stands on the extensions element; without it
    // the current options are kept.
    if (reader.isStartElement() && reader.name() == QLatin1String("extensions"))
        readStringOptions(reader, extensions);
    readSignedElementInto(reader, QStringLiteral("utc_offset"), utcOffset);
    parseBoolElement(reader, QStringLiteral("network_info"), networkInfo, false);
    customSignature.readIfMatches(reader);
}

void ReportData::writeContent(QXmlStreamWriter &writer) const
{
    writeBoolElement(writer, QStringLiteral("per_drive"), perDrive.get(), true);
    writeBoolElement(writer, QStringLiteral("auto_backup"), autoBackup.get(), true);
    writeStringOptions(writer, QStringLiteral("extensions"), QStringLiteral("extension"), extensions, true);
    // Written as plain signed seconds, so an offset of one hour west is written as -3600.
    writeTextElement(writer, QStringLiteral("utc_offset"), std::to_string(utcOffset), true);
    writeBoolElement(writer, QStringLiteral("network_info"), networkInfo, true);
    customSignature.write(writer, false);
    writeBoolElement(writer, QStringLiteral("drive_life_estimation"), driveLifeEstimation.get(),
                     documentVersionAtLeast(QStringLiteral("4.6.0")));
}

} // namespace orvik::image_preferences
