#pragma once

#include "ImageException.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QUrl;

namespace orvik::image_configuration {

class ImageSession;
class Notifier;

// The image load and save roads: one task at a time on the global pool,
// watched so that the window stays disabled from the task's start until its
// result is in place. A load reads a whole new session on the pool thread and
// hands it to `adopt` on the GUI thread; a save writes the session it is given,
// which nothing else touches meanwhile.
class ImageTasks : public QObject
{
    Q_OBJECT

public:
    using Adopt = std::function<void(std::unique_ptr<ImageSession>)>;

    // `prepareSave` runs on the GUI thread once a save's target is known to be
    // writable, before the task starts.
    ImageTasks(Notifier &notifier, Adopt adopt, std::function<void()> prepareSave);
    // A running task uses the session and the notifier; it never waits for the
    // GUI thread, so waiting for it here cannot deadlock.
    ~ImageTasks() override;

    bool pending() const { return m_pending; }

    void load(const QUrl &imageUrl);
    void save(ImageSession &session);
    void saveAs(ImageSession &session, const QUrl &imageUrl);

    // The second line of a refused save's message; empty when there is
    // nothing the user could do about it.
    static QString saveRefusalReason(ImageException::Cause cause);

signals:
    void pendingChanged(bool pending);
    // A save or save as has ended, after `pendingChanged(false)`; `saved`
    // when the image file now holds the session.
    void saveFinished(bool saved);

private:
    void onStarted();
    void onFinished();

    std::unique_ptr<ImageSession> loadSession(const QString &path);
    std::unique_ptr<ImageSession> openSession(const QString &path);
    void finishLoad();

    void startSave(ImageSession &session, const std::optional<std::string> &path);
    void saveSession(ImageSession &session, const std::optional<std::string> &path);
    bool saveFlexContainer(ImageSession &session);
    void writeSections(ImageSession &session);
    void reportSaveFailure(const char *logText, const QString &reason = QString());

    Notifier &m_notifier;
    Adopt m_adopt;
    std::function<void()> m_prepareSave;
    bool m_pending = false;
    bool m_saving = false;
    // Set by the save task, read once it has finished.
    bool m_saved = false;
    QFutureWatcher<void> m_watcher;
    // Written by the load task, taken by the GUI thread once the task has
    // finished.
    std::unique_ptr<ImageSession> m_loaded;
};

} // namespace orvik::image_configuration
