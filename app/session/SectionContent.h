#pragma once

#include "CertificateFile.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace flexible_container {
class FlexContainer;
}

namespace orvik::image_configuration {

// Image sections are zero-filled behind their content.
std::vector<std::uint8_t> untilFirstZero(const std::vector<unsigned char> &section);

// The hybrid drive list without the blank lines and spaces around it.
std::vector<std::uint8_t> trimmedHybridDatabase(const std::vector<std::uint8_t> &text);
// The list is saved between two line feeds where its section has room for them:
// a list read from a full section goes back as it came.
std::vector<unsigned char> framedHybridDatabase(const std::vector<std::uint8_t> &list, std::uint64_t sectionSize);

// Data holding any section's start or end marker would move or cut that
// section the next time the image is read, so they never go into an image.
bool containsSectionMarker(const std::vector<std::uint8_t> &data);

// The network-certificate section: the certificate file followed by
// "\nFILENAME:\<name>\". Its bytes are kept whole, trailer included, since the
// save writes them back as they are.
CertificateFile parseNetworkCertificate(const std::vector<std::uint8_t> &section);

// The user certificate travels as the container entry "tls_key_cert_<name>".
std::string userCertificateEntry(const QString &fileName);
std::optional<CertificateFile> findUserCertificate(const flexible_container::FlexContainer &container);
void storeUserCertificate(flexible_container::FlexContainer &container,
                          const std::optional<CertificateFile> &certificate);

} // namespace orvik::image_configuration
