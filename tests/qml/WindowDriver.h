#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

#include <functional>

class QFileDialog;
class QQmlApplicationEngine;

// Drives the tool's real window as a person does: clicks on what is shown,
// typing into the focused field, the mouse wheel to bring a control into
// view, and the file dialogs of the footer's buttons. The controller is read
// only to wait for its image tasks to end.
class WindowDriver
{
public:
    // Loads the window from the resources into `engine` and waits until it is
    // shown and active. False when it did not come up.
    bool start(QQmlApplicationEngine &engine);

    QQuickWindow *window() const { return m_window; }
    QObject *model() const { return m_model; }

    // The QML type an object was declared as ("CTPageButton" for an instance
    // of CTPageButton.qml), or its C++ class name.
    static QString typeName(const QObject *object);
    // Every item below `under` (the whole window when null) in the visual
    // tree, popups included.
    QList<QQuickItem *> items(QQuickItem *under = nullptr) const;
    QQuickItem *find(const QString &objectName, QQuickItem *under = nullptr) const;
    QList<QQuickItem *> findType(const QString &type, QQuickItem *under = nullptr) const;

    // The navigation entry with `text`, and the page it shows.
    QQuickItem *navigationEntry(const QString &text) const;
    QQuickItem *page(int index) const;
    QQuickItem *currentPage() const;
    // Clicks the navigation entry; false when it is hidden or disabled.
    bool openPage(const QString &text);

    // Scrolls the page holding `item` with the mouse wheel until the item is
    // in view, then clicks its centre. False when it cannot be reached.
    bool click(QQuickItem *item);
    // Scrolls `item` into view as above and rests the mouse on its centre.
    bool hover(QQuickItem *item);
    // Clicks the field, replaces its text by `text` and leaves it with Tab.
    bool type(QQuickItem *field, const QString &text);
    // Opens the combo box with a click and picks `row` with the keyboard.
    bool choose(QQuickItem *comboBox, int row);

    // "Load" or "Save as" through the footer, choosing `file` in the dialog as
    // a user would; waits until the controller reports the outcome and
    // returns the error note's text, empty on success.
    QString loadThroughDialog(const QString &file);
    QString saveAsThroughDialog(const QString &file);
    // How a user names the file or folder in a file dialog: typing its path
    // and pressing Enter, or picking it in the list of its parent folder and
    // pressing the dialog's button.
    enum class Answer { TypedPath, PickedInList };
    // Answers the file dialog the window shows now with `path`; false when no
    // dialog shows or the path cannot be given.
    bool answerFileDialog(const QString &path, Answer answer = Answer::TypedPath);
    // The folder the file dialog opens in once it shows, and the name it
    // proposes; empty when none shows.
    QString shownDialogFolder() const;
    QString shownDialogName() const;
    // Closes the file dialog shown now with its Cancel button.
    bool cancelFileDialog();
    // The windows shown now besides the tool's own: a dialog, or a list of
    // completions a dialog left behind.
    QList<QWindow *> otherWindows() const;
    // Whether a file dialog of Qt exists now, shown or hidden.
    static bool fileDialogExists();

    // Whether the window asks what becomes of unsaved edits, and the answer
    // clicked: "unsavedSaveButton", "unsavedDiscardButton" or
    // "unsavedCancelButton".
    bool unsavedChangesAsked() const;
    bool answerUnsavedChanges(const QString &buttonName);

    // "Save" in the footer; the outcome as above.
    QString save();

    // The texts of the notes the window shows now.
    QStringList notes() const;

    QImage grab() const { return m_window->grabWindow(); }
    // Lets layouts, animations and the renderer catch up.
    void settle(int ms = 200) const;

private:
    bool bringIntoView(QQuickItem *item);
    // Notes cover the window: one over `point` is clicked away, or waited
    // for while it stays.
    bool dismissNotesOver(const QPointF &point);
    bool chooseInDialog(const QString &buttonName, const QString &dialogType, const QString &file);
    QString awaitOutcome(const std::function<bool()> &start);
    // Waits for the file dialog to close and gives the window the keyboard back.
    bool backFromDialog(const QPointer<QFileDialog> &dialog);

    QPointer<QQuickWindow> m_window;
    QPointer<QObject> m_model;
};
