/*
 * Reads and writes the product-screen section as a series of child elements and nested sections.
 * readElement offers the current element to each known child in turn. writeContent emits the
 * children in its own order and leaves out elements newer than the document's version. The nested
 * sections with version-dependent output must receive the version through setVersion before they
 * are written.
 */
#include "GUISettings.h"

namespace orvik::image_preferences {

const EnumNameTable<ErasureViewStyle> &GUISettings::erasureViewNames()
{
    // Unset is also the fallback, so text the table does not know loads as unset.
    static const EnumNameTable<ErasureViewStyle> table({{EVS_UNSET, "unset"}, {EVS_LIST, "list"}, {EVS_GRID, "grid"}},
                                                       EVS_UNSET);
    return table;
}

void GUISettings::setVersion(const QVersionNumber &version)
{
    Base::setVersion(version);
    erasureSettings.setVersion(version);
    controllerMode.setVersion(version);
    sidBlockDialog.setVersion(version);
    tpmClearDialog.setVersion(version);
}

void GUISettings::readElement(QXmlStreamReader &reader)
{
    // Each reader below is handed the same current element and tries it against its own tag.
    erasureConsole.readIfMatches(reader);
    if (const auto text = readOptionalTextElement(reader, QStringLiteral("erasure_view")))
        erasureView.set(erasureViewNames().value(*text));
    parseBoolElement(reader, QStringLiteral("show_removable_devices"), showRemovableDevices, false);
    parseBoolElement(reader, QStringLiteral("ssd_erasure_exception"), ssdErasureException, false);
    reportView.readIfMatches(reader);
    erasureSettings.readIfMatches(reader);
    parseBoolElement(reader, QStringLiteral("show_customer"), showCustomer, false);
    parseBoolElement(reader, QStringLiteral("show_operator"), showOperator, false);
    parseBoolElement(reader, QStringLiteral("show_partitions"), showPartitions, false);
    screensaver.readIfMatches(reader);
    accessibility.readIfMatches(reader);
    hexviewer.readIfMatches(reader);
    // mcMonitor is observable, so it is read through the property form of the bool reader.
    parseBoolProperty(reader, QStringLiteral("mc_monitor"), mcMonitor, false);
    readUnsignedElementInto(reader, QStringLiteral("drive_selection_percentage"), driveSelectionPercentage);
    controllerMode.readIfMatches(reader);
    sidBlockDialog.readIfMatches(reader);
    tpmClearDialog.readIfMatches(reader);
    readSignedElementInto(reader, QStringLiteral("scale_factor"), scaleFactor);
    readSignedElementInto(reader, QStringLiteral("sound_level"), soundLevel);
}

void GUISettings::writeContent(QXmlStreamWriter &writer) const
{
    erasureConsole.write(writer, false);
    // erasure_view is written only for documents of 4.6.0 or later.
    writeTextElement(writer, QStringLiteral("erasure_view"), erasureViewNames().name(erasureView.get()),
                     documentVersionAtLeast(QStringLiteral("4.6.0")));
    writeBoolElement(writer, QStringLiteral("show_removable_devices"), showRemovableDevices, true);
    writeBoolElement(writer, QStringLiteral("ssd_erasure_exception"), ssdErasureException, true);
    reportView.write(writer, false);
    erasureSettings.write(writer, false);
    writeBoolElement(writer, QStringLiteral("show_customer"), showCustomer, true);
    writeBoolElement(writer, QStringLiteral("show_operator"), showOperator, true);
    writeBoolElement(writer, QStringLiteral("show_partitions"), showPartitions, true);
    screensaver.write(writer, false);
    hexviewer.write(writer, false);
    writeBoolElement(writer, QStringLiteral("mc_monitor"), mcMonitor.get(), true);
    writeUnsignedElement(writer, QStringLiteral("drive_selection_percentage"), driveSelectionPercentage,
                         documentVersionAtLeast(QStringLiteral("4.4.0")));
    controllerMode.write(writer, false);
    sidBlockDialog.write(writer, false);
    // The write order differs from the read order here. scale_factor comes before tpmClearDialog,
    // and accessibility moves after both.
    writeSignedElement(writer, QStringLiteral("scale_factor"), scaleFactor,
                       documentVersionAtLeast(QStringLiteral("4.6.0")));
    tpmClearDialog.write(writer, false);
    // accessibility is written only for 4.9.0 or later, although it is read next to screensaver.
    if (documentVersionAtLeast(QStringLiteral("4.9.0")))
        accessibility.write(writer, false);
    // sound_level is written only for 4.10.0 or later.
    writeSignedElement(writer, QStringLiteral("sound_level"), soundLevel,
                       documentVersionAtLeast(QStringLiteral("4.10.0")));
}

} // namespace orvik::image_preferences
