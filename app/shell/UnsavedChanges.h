#pragma once

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>

namespace orvik::image_configuration {

class ImageSession;

// Whether the open image holds edits that a save would write: a digest of
// what a save would write now, compared with that of the last load or save.
// Edits undone by hand count as none; a focus pass, a page shown or a rebind
// changes nothing a save writes, so it counts as none either. Any signal of
// the watched objects asks for a new comparison, made once the burst of
// signals is over.
class UnsavedChanges : public QObject
{
    Q_OBJECT

public:
    // `session` gives the session a save would write; `idle` tells whether
    // no image task is running, the only time the session may be read.
    UnsavedChanges(std::function<ImageSession &()> session, std::function<bool()> idle);

    bool modified() const { return m_modified; }

    // SHA-256 over everything a save writes into the image. Secrets count by
    // their text, not by an envelope that differs at every write.
    static QByteArray digest(ImageSession &session);

    // Every signal of `object`, and of the objects its properties hold,
    // schedules a comparison.
    void watch(QObject *object);
    // What the session holds now is what the image file holds.
    void markSaved();
    // Compares at once instead of waiting for the burst of signals to end.
    void compareNow();

signals:
    void modifiedChanged(bool modified);

private slots:
    void schedule();

private:
    void setModified(bool modified);

    std::function<ImageSession &()> m_session;
    std::function<bool()> m_idle;
    QByteArray m_saved;
    bool m_modified = false;
    bool m_comparing = false;
    QTimer m_timer;
    QSet<QObject *> m_watched;
};

} // namespace orvik::image_configuration
