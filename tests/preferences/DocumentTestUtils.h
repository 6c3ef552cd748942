/*
 * Helpers for tests that build ImagePreferences documents from XML text and turn them back into
 * text. parse copies the string's bytes into the document's constructor, and toXml passes the
 * fixed version string 3.10.0 to the document's writer. documentOfVersion wraps a version in a
 * minimal root element, and fixturePath finds files under the test source tree.
 */
#pragma once

#include "ImagePreferences.h"

#include <memory>
#include <string>

namespace testdocument {

inline std::unique_ptr<orvik::ImagePreferences> parse(const std::string &xml, bool updateIntegrity = false,
                                                      bool imported = false)
{
    return std::make_unique<orvik::ImagePreferences>(std::vector<std::uint8_t>(xml.begin(), xml.end()), updateIntegrity,
                                                     imported);
}

inline std::string toXml(orvik::ImagePreferences &document)
{
    const auto bytes = document.toXml(QStringLiteral("3.10.0"));
    return std::string(bytes.begin(), bytes.end());
}

// A document of the given product version with nothing else in it.
inline std::unique_ptr<orvik::ImagePreferences> documentOfVersion(const std::string &version)
{
    return parse("<root><kelmora type=\"orvik-preferences\" version=\"" + version + "\"/></root>");
}

inline std::string fixturePath(const std::string &name)
{
    return std::string(KELMORA_TEST_SOURCE_DIR) + "/preferences/fixtures/" + name;
}

} // namespace testdocument
