#pragma once

#include "ProductVersion.h"
#include "XmlVersion.h"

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
class PoolReads;

// The preferences document alone, exchanged with an XML file. An import
// accepts only a document of the image's own versions that the image has room
// for, and hands it to `adoptDocument`, the road a loaded document takes too.
// The file is read, checked and parsed on the pool (`PoolReads`): a file as
// large as the image's section would hold the window for seconds.
class PreferencesExchange
{
public:
    using AdoptDocument = std::function<void(std::unique_ptr<ImagePreferences>)>;

    PreferencesExchange(Notifier &notifier, PoolReads &reads, AdoptDocument adoptDocument);

    void importPreferences(const ImageSession &session, const QUrl &url);
    void exportPreferences(ImageSession &session, const QUrl &url);

    // What an imported document must match: the open image's room and versions.
    struct Expected
    {
        std::uint64_t room = 0;
        image_preferences::XmlVersion xmlVersion;
        image_preferences::ProductVersion productVersion;
    };
    // An import as the pool found it: the document to adopt, or what the
    // user is told instead.
    struct Checked
    {
        enum class Tell { Adopt, Error, Warning };

        std::unique_ptr<ImagePreferences> document;
        Tell tell = Tell::Adopt;
        QString message;
    };

private:
    // Pool thread: touches nothing of the controller, which may be gone by the
    // time the work ends.
    static Checked check(const QString &path, const Expected &expected);
    void finishImport(const QString &path, Checked checked);

    Notifier &m_notifier;
    PoolReads &m_reads;
    AdoptDocument m_adoptDocument;
};

} // namespace orvik::image_configuration
