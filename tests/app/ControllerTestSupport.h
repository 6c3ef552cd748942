#pragma once

#include "TestSupport.h"

#include <QStringList>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Failures show texts, not their UTF-16 code units.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace orvik::image_configuration {
class Model;
}

namespace controllertest {

// A preferences document of product version `version` ("4.5") whose
// "configuration" element holds `configuration`, followed by `sections`.
std::string preferencesXml(const std::string &version, const std::string &configuration = {},
                           const std::string &sections = {});

// What a test image carries in its sections; the rest is the image scripts' own.
struct ImageContent
{
    ImageContent(std::string preferencesXml = {}, std::optional<std::string> certificate = std::nullopt,
                 std::optional<std::string> key = std::nullopt, std::optional<std::string> hybrid = std::nullopt)
        : preferences(std::move(preferencesXml))
        , networkCertificate(std::move(certificate))
        , signingKey(std::move(key))
        , hybridList(std::move(hybrid))
    {
    }

    std::string preferences;
    std::optional<std::string> networkCertificate;
    std::optional<std::string> signingKey;
    // The section holds 1024 bytes.
    std::optional<std::string> hybridList;
};

// Builds a bootable ISO image with xorriso in `folder` and returns its path.
std::string makeImage(const std::string &folder, const ImageContent &content);

// Replaces the first occurrence of `from` in the file with `to` (same length).
void patchFile(const std::string &path, const std::string &from, const std::string &to);

// Lets the controller's running image task end and the GUI thread take its
// result, as the event loop does in the tool.
void finishImageTask(orvik::image_configuration::Model &model);

// The user messages among the signals of a SignalLog, in emission order.
QStringList messages(const QStringList &signalLog);

// The byte offsets at which two files of equal size differ.
std::vector<std::size_t> differingOffsets(const std::string &a, const std::string &b);

} // namespace controllertest
