#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QUrl;

namespace orvik {
class ImagePreferences;
}

namespace orvik::image_configuration {

class ImageSession;
class Notifier;

// The preferences document alone, exchanged with an XML file. An import
// accepts only a document of the image's own versions that the image has room
// for, and hands it to `adoptDocument`, the road a loaded document takes too.
class PreferencesExchange
{
public:
    using AdoptDocument = std::function<void(std::unique_ptr<ImagePreferences>)>;

    PreferencesExchange(Notifier &notifier, AdoptDocument adoptDocument);

    void importPreferences(const ImageSession &session, const QUrl &url);
    void exportPreferences(ImageSession &session, const QUrl &url);

private:
    bool isAcceptable(const ImageSession &session, const QString &path, const std::vector<std::uint8_t> &bytes);

    Notifier &m_notifier;
    AdoptDocument m_adoptDocument;
};

} // namespace orvik::image_configuration
