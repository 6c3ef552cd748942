#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QUrl;

namespace orvik::image_configuration {

class ImageSession;
class ImageTasks;
class Notifier;

// The preferences document alone, exchanged with an XML file. An import
// replaces the session's document only with one of the image's own versions
// that the image has room for; `documentReplaced` then shows it.
class PreferencesExchange
{
public:
    PreferencesExchange(Notifier &notifier, ImageTasks &tasks, std::function<void()> documentReplaced);

    void importPreferences(ImageSession &session, const QUrl &url);
    void exportPreferences(ImageSession &session, const QUrl &url);

private:
    bool isAcceptable(const ImageSession &session, const QString &path, const std::vector<std::uint8_t> &bytes);

    Notifier &m_notifier;
    ImageTasks &m_tasks;
    std::function<void()> m_documentReplaced;
};

} // namespace orvik::image_configuration
