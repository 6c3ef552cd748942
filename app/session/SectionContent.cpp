/*
 * Converts between raw image section bytes and the values the session keeps: it cuts the zero
 * fill, trims and frames the hybrid drive list, checks data for any section marker, splits the
 * network certificate's file name from its trailer, and finds or replaces the user certificate
 * entry in the flex container.
 */
#include "SectionContent.h"

#include "FlexContainer.h"
#include "SectionMarkers.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace orvik::image_configuration {

namespace {

// The trailer's start; the file name runs from after it to the next backslash.
const std::string networkCertificateMarker = "\nFILENAME:\\";
const std::string userCertificatePrefix = "tls_key_cert_";

bool isBlank(std::uint8_t byte)
{
    return byte == ' ' || byte == '\r' || byte == '\n';
}

} // namespace

std::vector<std::uint8_t> untilFirstZero(const std::vector<unsigned char> &section)
{
    // Without a zero byte the whole section is kept.
    return std::vector<std::uint8_t>(section.begin(), std::find(section.begin(), section.end(), 0));
}

std::vector<std::uint8_t> trimmedHybridDatabase(const std::vector<std::uint8_t> &text)
{
    const auto content = untilFirstZero(text);
    const auto first = std::find_if_not(content.begin(), content.end(), isBlank);
    // The backward search stops at first, so an all-blank list comes out empty; " \nab \n" becomes
    // "ab".
    const auto last = std::find_if_not(content.rbegin(), std::make_reverse_iterator(first), isBlank).base();
    return std::vector<std::uint8_t>(first, last);
}

std::vector<unsigned char> framedHybridDatabase(const std::vector<std::uint8_t> &list, std::uint64_t sectionSize)
{
    // A 100-byte list in a 101-byte section has no room for both line feeds and is returned
    // unframed.
    if (list.size() + 2 > sectionSize)
        return list;
    std::vector<unsigned char> framed{'\n'};
    framed.insert(framed.end(), list.begin(), list.end());
    framed.push_back('\n');
    return framed;
}

bool containsSectionMarker(const std::vector<std::uint8_t> &data)
{
    const std::string_view text(reinterpret_cast<const char *>(data.data()), data.size());
    for (const auto &entry : orvik::sectionMarkers()) {
        const orvik::SectionMarkers &markers = entry.second;
        // The end marker is optional; without one only the start marker is searched for.
        if (text.find(markers.start) != std::string_view::npos
            || (markers.end && text.find(*markers.end) != std::string_view::npos))
            return true;
    }
    return false;
}

CertificateFile parseNetworkCertificate(const std::vector<std::uint8_t> &section)
{
    const std::string text(section.begin(), section.end());
    const std::size_t marker = text.find(networkCertificateMarker);
    // Without the trailer the file name is empty, and the bytes are kept whole either way.
    if (marker == std::string::npos)
        return CertificateFile(section, {});
    const std::size_t nameStart = marker + networkCertificateMarker.size();
    // With no closing backslash, find returns npos and the name runs to the end of the section.
    return CertificateFile(section, text.substr(nameStart, text.find('\\', nameStart) - nameStart));
}

namespace {

// The certificate lies at the payload's top level; a workflow whose name merely holds
// the prefix is a workflow.
bool isUserCertificate(const std::string &name)
{
    // rfind at position 0 is a starts-with test.
    return name.rfind(userCertificatePrefix, 0) == 0 && name.find('/') == std::string::npos;
}

} // namespace

std::optional<CertificateFile> findUserCertificate(const flexible_container::FlexContainer &container)
{
    for (const auto &entry : container.entries()) {
        // The first matching entry in container order wins.
        if (isUserCertificate(entry.name()))
            return CertificateFile(entry.data(), entry.name().substr(userCertificatePrefix.size()));
    }
    return std::nullopt;
}

std::string userCertificateEntry(const QString &fileName)
{
    return userCertificatePrefix + fileName.toStdString();
}

// An unchanged certificate keeps its entry, time and place included, so that a save
// without edits changes no byte.
void storeUserCertificate(flexible_container::FlexContainer &container,
                          const std::optional<CertificateFile> &certificate)
{
    const std::string wanted = certificate ? userCertificateEntry(certificate->fileName) : std::string();
    for (const std::string &name : container.fileNames()) {
        // With no certificate, wanted is empty and no entry name equals it, so every certificate
        // entry is removed.
        if (isUserCertificate(name) && name != wanted)
            container.removeFile(name);
    }
    if (certificate)
        container.addFile(wanted, certificate->data);
}

} // namespace orvik::image_configuration
