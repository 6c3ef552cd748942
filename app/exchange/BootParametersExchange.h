#pragma once

#include <functional>

class QUrl;

namespace orvik::image_configuration {

class ImageSession;
class Notifier;

// The two boot configurations, exchanged with "uefi.txt" and
// "legacy_boot.txt" in a folder. An import replaces both or neither, and only
// with configurations the image's sections can take;
// `parametersReplaced` then shows them.
class BootParametersExchange
{
public:
    BootParametersExchange(Notifier &notifier, std::function<void()> parametersReplaced);

    void importBootingParams(ImageSession &session, const QUrl &url);
    void exportBootingParams(const ImageSession &session, const QUrl &url);

private:
    Notifier &m_notifier;
    std::function<void()> m_parametersReplaced;
};

} // namespace orvik::image_configuration
