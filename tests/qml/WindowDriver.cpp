/*
 * Drives the application's main window the way a user would. start loads the main QML and keeps
 * the window and the CT singleton's model, which most other methods use, so start comes first.
 * Items are found by walking the item tree from the window's content, by object name or by QML
 * type name. click, hover, type and choose first scroll the item into view through its outermost
 * Flickable. File operations press a footer button, wait for the QML dialog and answer the widget
 * QFileDialog, and awaitOutcome turns the model's message signals into a result text.
 */
#include "WindowDriver.h"

#include "CTItem.h"
#include "Model.h"
#include "Startup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

namespace {

// Two minutes for a task's outcome, a persistent note or the unsaved-changes popup to end; twenty
// seconds for dialogs to show, fill or close.
constexpr int taskTimeoutMs = 120000;
constexpr int dialogTimeoutMs = 20000;

// Scene coordinates are the window's, which the QTest mouse functions take.
QPointF centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// Pre-order: an item comes before its children, so find returns the first match in that order.
void collect(QQuickItem *item, QList<QQuickItem *> &found)
{
    found << item;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, found);
}

QFileDialog *shownFileDialog()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *candidate : windows) {
        if (auto *fileDialog = qobject_cast<QFileDialog *>(candidate); fileDialog && fileDialog->isVisible())
            return fileDialog;
    }
    return nullptr;
}

// The file dialog once it shows, or null when none shows in time.
QFileDialog *awaitFileDialog()
{
    // The wait's result is not needed: dialog stays null when none shows within 20 s.
    QFileDialog *dialog = nullptr;
    (void)QTest::qWaitFor([&] { return (dialog = shownFileDialog()) != nullptr; }, dialogTimeoutMs);
    return dialog;
}

QPushButton *acceptButton(QFileDialog *dialog)
{
    // Returns the first button with the accept role in the dialog's button box, or null when there
    // is no box, no such button, or it is not a push button.
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    if (!buttons)
        return nullptr;
    const auto candidates = buttons->buttons();
    for (QAbstractButton *candidate : candidates) {
        if (buttons->buttonRole(candidate) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton *>(candidate);
    }
    return nullptr;
}

} // namespace

bool WindowDriver::start(QQmlApplicationEngine &engine)
{
    startup::setUpEngine(engine);
    engine.load(startup::mainQml());
    // Exactly one root object is required, and it must be a QQuickWindow.
    if (engine.rootObjects().size() != 1)
        return false;
    m_window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    auto *ct = engine.singletonInstance<CTItem *>(qmlTypeId("Orvik", 1, 0, "CT"));
    if (!m_window || !ct)
        return false;
    m_model = ct->model();
    m_window->requestActivate();
    // start succeeds only once the window is both exposed and active.
    return QTest::qWaitForWindowExposed(m_window) && QTest::qWaitForWindowActive(m_window);
}

QString WindowDriver::typeName(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    // Types declared in QML get class names like CTPageButton_QMLTYPE_3. The name is cut at
    // _QMLTYPE_, or else at _QML_, when that suffix comes after the first character, and C++ types
    // such as QQuickLoader come back whole.
    for (const char *suffix : {"_QMLTYPE_", "_QML_"}) {
        const int at = name.indexOf(QLatin1String(suffix));
        if (at > 0)
            return name.left(at);
    }
    return name;
}

QList<QQuickItem *> WindowDriver::items(QQuickItem *under) const
{
    QList<QQuickItem *> found;
    // A null root means the whole window content.
    collect(under ? under : m_window->contentItem(), found);
    return found;
}

QQuickItem *WindowDriver::find(const QString &objectName, QQuickItem *under) const
{
    const auto all = items(under);
    for (QQuickItem *item : all) {
        if (item->objectName() == objectName)
            return item;
    }
    return nullptr;
}

QList<QQuickItem *> WindowDriver::findType(const QString &type, QQuickItem *under) const
{
    QList<QQuickItem *> found;
    const auto all = items(under);
    for (QQuickItem *item : all) {
        if (typeName(item) == type)
            found << item;
    }
    return found;
}

QQuickItem *WindowDriver::navigationEntry(const QString &text) const
{
    const auto entries = findType(QStringLiteral("CTPageButton"));
    for (QQuickItem *entry : entries) {
        if (entry->property("text").toString() == text)
            return entry;
    }
    return nullptr;
}

QQuickItem *WindowDriver::page(int index) const
{
    const auto all = items();
    for (QQuickItem *item : all) {
        // Pages sit in Loaders marked with pageIndex, and the page is the loaded item, which is
        // null while the Loader has none. A missing pageIndex reads as 0.
        if (item->property("pageIndex").toInt() == index && typeName(item) == QLatin1String("QQuickLoader"))
            return item->property("item").value<QQuickItem *>();
    }
    return nullptr;
}

QQuickItem *WindowDriver::currentPage() const
{
    // Indices 1 to 12 are tried, and the first visible page wins.
    for (int index = 1; index <= 12; ++index) {
        QQuickItem *shown = page(index);
        if (shown && shown->isVisible())
            return shown;
    }
    return nullptr;
}

bool WindowDriver::openPage(const QString &text)
{
    QQuickItem *entry = navigationEntry(text);
    if (!entry || !entry->isVisible() || !entry->isEnabled() || !click(entry))
        return false;
    // The click counts once the entry shows as checked within two seconds.
    return QTest::qWaitFor([&] { return entry->property("checked").toBool(); }, 2000);
}

bool WindowDriver::bringIntoView(QQuickItem *item)
{
    QQuickItem *view = nullptr;
    for (QQuickItem *ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        // The loop keeps overwriting, so the outermost Flickable is the one scrolled.
        if (ancestor->inherits("QQuickFlickable"))
            view = ancestor;
    }
    // An item outside any Flickable counts as in view.
    if (!view)
        return true;
    // At most 80 wheel notches are sent, each at 120 units, positive (toward the top) when the
    // item lies above, and sent near the view's left edge at mid-height.
    for (int notch = 0; notch < 80; ++notch) {
        const QRectF inView = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
        // A control is clicked once it is whole in view, a higher one once its
        // middle is.
        const bool fits = inView.height() <= view->height();
        const bool above = fits ? inView.top() < 0 : inView.center().y() < 0;
        const bool below = fits ? inView.bottom() > view->height() : inView.center().y() > view->height();
        if (!above && !below)
            return inView.center().x() <= view->width();
        const QPointF at = view->mapToScene(QPointF(1, view->height() / 2));
        const QPoint angle(0, above ? 120 : -120);
        QWheelEvent wheel(at, m_window->mapToGlobal(at.toPoint()), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // before + 1 and the new contentY + 1 are compared because qFuzzyCompare cannot compare
        // against zero.
        const qreal before = view->property("contentY").toReal();
        QGuiApplication::sendEvent(m_window, &wheel);
        // Each notch waits up to five seconds for the view to stop moving.
        if (!QTest::qWaitFor([&] { return !view->property("moving").toBool(); }, 5000))
            return false;
        // Where the wheel stalls short of the end, the scroll bar is dragged
        // there instead: the view moves by the distance left.
        if (qFuzzyCompare(before + 1, view->property("contentY").toReal() + 1)) {
            // Example: with contentY at 300 and the item's top at -50 in the view, contentY is set
            // to 250, kept between 0 and the scrollable end, which is never below 0.
            const qreal end = view->property("contentHeight").toReal() - view->height();
            const qreal target = before + (above ? inView.top() : inView.bottom() - view->height());
            view->setProperty("contentY", qBound<qreal>(0, target, qMax<qreal>(0, end)));
        }
    }
    // After 80 notches without the item in view, the warning names its type and false is returned.
    qWarning("%s stays out of view", qPrintable(typeName(item)));
    return false;
}

bool WindowDriver::dismissNotesOver(const QPointF &point)
{
    // Waiting for one note lets others close and be deleted.
    QList<QPointer<QQuickItem>> popups;
    // The popups are found once, up front, and QPointer turns any deleted since into null.
    for (QQuickItem *popup : findType(QStringLiteral("CTNotificationPopup")))
        popups << popup;
    for (const QPointer<QQuickItem> &popup : popups) {
        if (!popup)
            continue;
        const QRectF area = popup->mapRectToScene(QRectF(0, 0, popup->width(), popup->height()));
        // Only visible notes whose area covers the point matter.
        if (!popup->isVisible() || !area.contains(point))
            continue;
        // A note that stays until dismissed is waited for, the others are clicked away.
        if (!popup->property("persists").toBool())
            QTest::mouseClick(m_window.data(), Qt::LeftButton, {}, area.center().toPoint());
        QPointer<QQuickItem> note = popup;
        // Either kind must be gone or hidden within two minutes, else the click is given up.
        if (!QTest::qWaitFor([&] { return !note || !note->isVisible(); }, taskTimeoutMs))
            return false;
    }
    return true;
}

bool WindowDriver::click(QQuickItem *item)
{
    // The item must be visible, enabled, brought into view and uncovered, and its centre is
    // computed again after the scrolling.
    if (!item || !item->isVisible() || !item->isEnabled() || !bringIntoView(item) || !dismissNotesOver(centreOf(item)))
        return false;
    QTest::mouseClick(m_window.data(), Qt::LeftButton, {}, centreOf(item).toPoint());
    settle(50);
    return true;
}

bool WindowDriver::hover(QQuickItem *item)
{
    // Hovering needs neither an enabled item nor an uncovered point.
    if (!item || !item->isVisible() || !bringIntoView(item))
        return false;
    QTest::mouseMove(m_window.data(), centreOf(item).toPoint());
    settle(50);
    return true;
}

bool WindowDriver::type(QQuickItem *field, const QString &text)
{
    // The field must hold the active focus after the click; Ctrl+A and Delete then clear it.
    if (!click(field) || !field->hasActiveFocus())
        return false;
    QTest::keyClick(m_window.data(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_window.data(), Qt::Key_Delete);
    // Each character is sent as its Latin-1 key, and Return ends the entry.
    for (const QChar character : text)
        QTest::keyClick(m_window.data(), character.toLatin1());
    QTest::keyClick(m_window.data(), Qt::Key_Return);
    settle(50);
    return true;
}

bool WindowDriver::choose(QQuickItem *comboBox, int row)
{
    if (!click(comboBox))
        return false;
    const int count = comboBox->property("count").toInt();
    if (row < 0 || row >= count)
        return false;
    // Pressing Up once per row reaches row 0 from any current index: with count 4 and row 2, four
    // Up and two Down presses are sent.
    for (int step = 0; step < count; ++step)
        QTest::keyClick(m_window.data(), Qt::Key_Up);
    for (int step = 0; step < row; ++step)
        QTest::keyClick(m_window.data(), Qt::Key_Down);
    QTest::keyClick(m_window.data(), Qt::Key_Return);
    settle(100);
    // Success means the combo box now shows the requested row.
    return comboBox->property("currentIndex").toInt() == row;
}

bool WindowDriver::chooseInDialog(const QString &buttonName, const QString &dialogType, const QString &file)
{
    if (!click(find(buttonName)))
        return false;
    // The tests that load over edits mean to leave them.
    if (unsavedChangesAsked() && !answerUnsavedChanges(QStringLiteral("unsavedDiscardButton")))
        return false;
    // The footer's dialogs exist only while open, made by a Loader.
    QPointer<QObject> dialog;
    (void)QTest::qWaitFor(
        [&] {
            // Each poll scans every child of the window. A match is either the object itself or
            // the item a Loader holds, and the last match wins.
            const auto objects = m_window->findChildren<QObject *>();
            for (QObject *object : objects) {
                QObject *loaded =
                    object->inherits("QQuickLoader") ? object->property("item").value<QObject *>() : nullptr;
                if (typeName(object) == dialogType)
                    dialog = object;
                else if (loaded && typeName(loaded) == dialogType)
                    dialog = loaded;
            }
            return !dialog.isNull();
        },
        dialogTimeoutMs);
    // The dialog must then become visible before the file dialog is answered.
    if (!dialog || !QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }, dialogTimeoutMs))
        return false;
    // Without a desktop's own dialog Qt shows its file dialog.
    if (!answerFileDialog(file))
        return false;
    // A dialog deleted by its Loader counts as closed.
    return QTest::qWaitFor([&] { return !dialog || !dialog->property("visible").toBool(); }, dialogTimeoutMs);
}

bool WindowDriver::answerFileDialog(const QString &path, Answer answer)
{
    // The dialog may be gone once answered.
    QPointer<QFileDialog> widget = awaitFileDialog();
    QPointer<QLineEdit> name = widget ? widget->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
    QPointer<QPushButton> accept = widget ? acceptButton(widget) : nullptr;
    if (!name || !accept)
        return false;
    // TypedPath types the whole path into the name field, while the other answer opens the folder
    // and clicks the file's entry.
    if (answer == Answer::TypedPath) {
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Delete);
        QTest::keyClicks(name, path);
        // The field must show exactly the typed path, and the accept button must become enabled.
        if (name->text() != path || !QTest::qWaitFor([&] { return accept && accept->isEnabled(); }, dialogTimeoutMs))
            return false;
        QTest::keyClick(name, Qt::Key_Return);
        // Enter while the list of completions shows only closes the list: the
        // user presses it once more.
        if (widget && widget->isVisible() && name)
            QTest::keyClick(name, Qt::Key_Return);
    } else {
        const QFileInfo chosen(path);
        // A name the dialog proposes is replaced by the entry a user picks;
        // here it is cleared first.
        name->clear();
        widget->setDirectory(chosen.absolutePath());
        // The list or the detail view, whichever the dialog shows.
        QAbstractItemView *list = nullptr;
        // When both views are visible, the tree view is used.
        for (const char *view : {"listView", "treeView"}) {
            auto *candidate = widget->findChild<QAbstractItemView *>(QLatin1String(view));
            if (candidate && candidate->isVisible())
                list = candidate;
        }
        if (!list)
            return false;
        QModelIndex entry;
        // The dialog reads the folder in the background.
        const bool listed = QTest::qWaitFor(
            [&] {
                const QAbstractItemModel *model = list->model();
                // Rows under the view's root are matched against the file's name by the display
                // text of column 0.
                for (int row = 0; model && row < model->rowCount(list->rootIndex()); ++row) {
                    const QModelIndex index = model->index(row, 0, list->rootIndex());
                    if (index.data().toString() == chosen.fileName())
                        entry = index;
                }
                return entry.isValid();
            },
            dialogTimeoutMs);
        if (!listed)
            return false;
        list->scrollTo(entry);
        // The view lays its entries out after the model lists them.
        if (!QTest::qWaitFor([&] { return !list->visualRect(entry).isEmpty(); }, dialogTimeoutMs))
            return false;
        // The click takes the focus from the name field, so that the dialog
        // shows the picked entry there, as it does for a user.
        list->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
        if (!QTest::qWaitFor([&] { return name->text() == chosen.fileName() && accept->isEnabled(); },
                             dialogTimeoutMs)) {
            qWarning("the dialog shows \"%s\" after picking %s", qPrintable(name->text()),
                     qPrintable(chosen.fileName()));
            return false;
        }
        // Accept is clicked only after the name shows and the button is enabled.
        QTest::mouseClick(accept, Qt::LeftButton);
    }
    return backFromDialog(widget);
}

bool WindowDriver::backFromDialog(const QPointer<QFileDialog> &dialog)
{
    // A dialog deleted after answering counts as closed too.
    if (!QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, dialogTimeoutMs))
        return false;
    // Without a window manager the closed dialog hands the keyboard back to
    // no one: the window takes it, as a desktop gives it back.
    m_window->requestActivate();
    return QTest::qWaitForWindowActive(m_window);
}

QList<QWindow *> WindowDriver::otherWindows() const
{
    QList<QWindow *> shown;
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window != m_window && window->isVisible())
            shown << window;
    }
    return shown;
}

bool WindowDriver::fileDialogExists()
{
    // Any QFileDialog counts, shown or hidden.
    const auto widgets = QApplication::allWidgets();
    return std::any_of(widgets.begin(), widgets.end(),
                       [](const QWidget *widget) { return qobject_cast<const QFileDialog *>(widget); });
}

QString WindowDriver::shownDialogName() const
{
    // Waits up to 20 s; the result is empty when no dialog or no name field shows.
    QFileDialog *widget = awaitFileDialog();
    auto *name = widget ? widget->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
    return name ? name->text() : QString();
}

bool WindowDriver::cancelFileDialog()
{
    QPointer<QFileDialog> widget = awaitFileDialog();
    auto *buttons = widget ? widget->findChild<QDialogButtonBox *>() : nullptr;
    // Cancel is the button box's standard Cancel button; without one, nothing is clicked and false
    // is returned.
    QAbstractButton *cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
    if (!cancel)
        return false;
    QTest::mouseClick(cancel, Qt::LeftButton);
    return backFromDialog(widget);
}

bool WindowDriver::unsavedChangesAsked() const
{
    // Looks only at the popup's current visibility, without waiting.
    QObject *popup = m_window->findChild<QObject *>(QStringLiteral("unsavedChangesPopup"));
    return popup && popup->property("visible").toBool();
}

bool WindowDriver::answerUnsavedChanges(const QString &buttonName)
{
    QObject *popup = m_window->findChild<QObject *>(QStringLiteral("unsavedChangesPopup"));
    // The popup must be fully opened before its button, found inside its content item, is clicked.
    if (!popup || !QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, dialogTimeoutMs))
        return false;
    auto *content = popup->property("contentItem").value<QQuickItem *>();
    if (!click(find(buttonName, content)))
        return false;
    return QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }, taskTimeoutMs);
}

QString WindowDriver::shownDialogFolder() const
{
    QFileDialog *widget = awaitFileDialog();
    return widget ? widget->directory().absolutePath() : QString();
}

QString WindowDriver::awaitOutcome(const std::function<bool()> &start)
{
    // Both spies exist before start runs, so a message sent during start is counted.
    QSignalSpy succeeded(m_model, SIGNAL(successMessageRequested(QString)));
    QSignalSpy failed(m_model, SIGNAL(errorMessageRequested(QString)));
    if (!start())
        return QStringLiteral("the operation could not be started");
    // The operation ends once some message has arrived and the model no longer has a pending
    // image.
    const bool ended = QTest::qWaitFor(
        [&] { return (succeeded.count() + failed.count()) > 0 && !m_model->property("hasPendingImage").toBool(); },
        taskTimeoutMs);
    (void)QTest::qWaitForWindowActive(m_window);
    settle();
    if (!ended)
        return QStringLiteral("no outcome reported");
    // An empty result means success; with any error, the first error's text is returned, even when
    // a success message came too.
    return failed.isEmpty() ? QString() : failed.first().first().toString();
}

QString WindowDriver::loadThroughDialog(const QString &file)
{
    return awaitOutcome(
        [&] { return chooseInDialog(QStringLiteral("loadButton"), QStringLiteral("CTLoadFileDialog"), file); });
}

QString WindowDriver::saveAsThroughDialog(const QString &file)
{
    return awaitOutcome(
        [&] { return chooseInDialog(QStringLiteral("saveAsButton"), QStringLiteral("CTSaveFileDialog"), file); });
}

QString WindowDriver::save()
{
    return awaitOutcome([&] { return click(find(QStringLiteral("saveButton"))); });
}

// Returns the texts of the visible notes, in item-tree order.
QStringList WindowDriver::notes() const
{
    QStringList texts;
    const auto popups = findType(QStringLiteral("CTNotificationPopup"));
    for (QQuickItem *popup : popups) {
        if (popup->isVisible())
            texts << popup->property("text").toString();
    }
    return texts;
}

// QTest::qWait keeps processing events while it waits, so queued work runs.
void WindowDriver::settle(int ms) const
{
    QTest::qWait(ms);
}
