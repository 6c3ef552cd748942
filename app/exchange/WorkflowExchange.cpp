/*
 * Moves workflow files between disk and the image's flex container and keeps the workflow model in
 * step. An import starts on the window thread, which bounds the file size by the room in the
 * container. The pool then reads and parses the file, and finishRead, back on the window thread,
 * stores it, refuses it, or holds its bytes while the user is asked whether to replace a workflow
 * of that name. The answer arrives as saveWorkflow, which stores the held bytes if the path and
 * name still match. Export copies one selected entry out to a file, and removal drops the selected
 * entries and their rows.
 */
#include "WorkflowExchange.h"

#include "FileExchange.h"
#include "FlexEntryList.h"
#include "ImageSession.h"
#include "LocalFile.h"
#include "Notifications.h"
#include "Notifier.h"
#include "PoolReads.h"
#include "StoredNames.h"
#include "WorkflowModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <memory>

#include <algorithm>

namespace orvik::image_configuration {

namespace {

const QString workflowPrefix = QStringLiteral("workflows/");
const QString workflowSuffix = QStringLiteral(".vexlor");

const char *const invalidFileFormat = QT_TRANSLATE_NOOP("Notifications", "Invalid workflow file %1 (%2)");
const char *const importFailureFormat =
    QT_TRANSLATE_NOOP("Notifications", "Failed to import a workflow file from %1 (%2)");
const char *const exportFailure = QT_TRANSLATE_NOOP("Notifications", "Failed to export a workflow file");
const char *const noJsonReason = QT_TRANSLATE_NOOP("Notifications", "it is no JSON document");
const char *const noNameReason = QT_TRANSLATE_NOOP("Notifications", "it names no workflow");
const char *const unkeptNameReason =
    QT_TRANSLATE_NOOP("Notifications", "the image cannot keep a workflow of that name");

// Deflate packs no stream tighter than this: a file larger than the
// container's block times this can never fit it.
constexpr std::uint64_t deflateBestRatio = 1032;

QString tooLargeReason()
{
    return notification(QT_TRANSLATE_NOOP("Notifications", "it is larger than the image can hold"));
}

std::string entryName(const QString &workflowName)
{
    // toStdString yields UTF-8, so fitsEntryNameField checks a length in bytes: the prefix (10)
    // and suffix (7) leave 83 bytes for the name, for example 83 ASCII characters.
    return (workflowPrefix + workflowName + workflowSuffix).toStdString();
}

// The workflow an entry holds: the prefix at the start, the extension at the end.
std::optional<QString> workflowNameOf(const std::string &entry)
{
    const QString name = QString::fromStdString(entry);
    if (!name.startsWith(workflowPrefix) || !name.endsWith(workflowSuffix))
        return std::nullopt;
    // For "workflows/Scan.vexlor" this cuts 10 characters from the front and 7 from the end,
    // leaving "Scan".
    return name.mid(workflowPrefix.size(), name.size() - workflowPrefix.size() - workflowSuffix.size());
}

// The name becomes a path in the payload that the booted product unpacks, so
// it must stay one file inside "workflows/" and fit a ustar header.
bool isStorableWorkflowName(const QString &workflowName)
{
    return isStorableName(workflowName) && fitsEntryNameField(entryName(workflowName));
}

// The most bytes any workflow file could take in the container, whatever it
// is named: the room a new entry finds, or the room of the largest workflow it
// might replace, and never more than the block could hold packed.
std::uint64_t mostWorkflowRoom(const ImageSession &session)
{
    // An empty name matches no workflow entry, since every workflow entry starts with the prefix,
    // so this is the room a new entry would get.
    std::uint64_t room = session.flexEntryRoom(std::string());
    for (const std::string &entry : session.flexContainer().fileNames()) {
        if (workflowNameOf(entry))
            room = std::max(room, session.flexEntryRoom(entry));
    }
    // Example: a block of 4096 bytes caps the result at 4096 × 1032 = 4,227,072 bytes, even if the
    // unpacked limit is higher.
    return std::min(room, session.flexContainer().totalSize() * deflateBestRatio);
}

// Pool thread: the file whole when it holds at most `maxSize` bytes, with the
// name it gives itself. The size is known before a byte is read.
WorkflowExchange::Read readWorkflow(const QString &path, std::uint64_t maxSize)
{
    using Outcome = WorkflowExchange::Read::Outcome;
    WorkflowExchange::Read read;
    FileBytes file = readFileBytes(path, maxSize);
    switch (file.status) {
    case FileBytes::Status::Read:
        break;
    case FileBytes::Status::Unreadable:
        read.outcome = Outcome::Unreadable;
        return read;
    case FileBytes::Status::NotRegular:
        read.outcome = Outcome::NotRegular;
        return read;
    case FileBytes::Status::TooLarge:
        read.outcome = Outcome::TooLarge;
        return read;
    }
    // fromRawData lends file.data to the parser without copying it; the bytes are moved into
    // read.bytes only after the document is built.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(file.data.data()), static_cast<int>(file.data.size())));
    if (document.isNull()) {
        read.outcome = Outcome::NoJson;
        return read;
    }
    // A top-level array yields an empty object(), so it ends as NoName rather than NoJson; so does
    // a name that is a number or an empty string.
    const QJsonValue name = document.object().value(QStringLiteral("name"));
    if (!name.isString() || name.toString().isEmpty()) {
        read.outcome = Outcome::NoName;
        return read;
    }
    read.outcome = Outcome::Read;
    read.name = name.toString();
    read.bytes = std::move(file.data);
    return read;
}

} // namespace

WorkflowExchange::WorkflowExchange(Notifier &notifier, PoolReads &reads, preferences::WorkflowModel &model,
                                   AskToReplace askToReplace, Session session)
    : m_notifier(notifier)
    , m_reads(reads)
    , m_model(model)
    , m_askToReplace(std::move(askToReplace))
    , m_session(std::move(session))
{
}

// Takes an untranslated reason and translates it here, unlike refuseImport, whose callers pass
// text that has already been through notification.
void WorkflowExchange::refuseInvalid(const QString &path, const char *reason)
{
    emit m_notifier.errorMessageRequested(notification(invalidFileFormat).arg(path, notification(reason)));
}

void WorkflowExchange::refuseImport(const QString &path, const QString &reason)
{
    emit m_notifier.errorMessageRequested(notification(importFailureFormat).arg(path, reason));
}

void WorkflowExchange::readWorkflowList(const ImageSession &session)
{
    // Entries outside workflows/ or without the .vexlor ending are left out of the list.
    QStringList names;
    for (const std::string &entry : session.flexContainer().fileNames()) {
        if (const auto name = workflowNameOf(entry))
            names.append(*name);
    }
    m_model.showStoredWorkflows(names);
}

void WorkflowExchange::importWorkflow(ImageSession &session, const QUrl &url)
{
    // A new import drops any bytes still waiting for an answer about an earlier file, so a late
    // saveWorkflow for that file reads it again.
    m_held.reset();
    startRead(session, url.toLocalFile(), std::nullopt);
}

// The user agreed to replace the workflow: the bytes the import read are
// stored. A call for any other file reads it first.
void WorkflowExchange::saveWorkflow(ImageSession &session, const QString &filepath, const QString &workflowName)
{
    // The name arrives from outside this object, so it is checked before any held bytes are used.
    if (!isStorableWorkflowName(workflowName)) {
        refuseInvalid(filepath, unkeptNameReason);
        return;
    }
    // Both the path and the name must match; an answer about another file or name falls through
    // and reads the file again under the chosen name.
    if (m_held && m_held->path == filepath && m_held->name == workflowName) {
        const Held held = std::move(*m_held);
        m_held.reset();
        store(session, filepath, workflowName, held.bytes);
        return;
    }
    startRead(session, filepath, workflowName);
}

void WorkflowExchange::startRead(const ImageSession &session, const QString &path,
                                 const std::optional<QString> &knownName)
{
    // Without a loaded container there is nowhere to store the file, so it is not even read.
    if (!session.flexContainerLoaded()) {
        refuseImport(path, notification(QT_TRANSLATE_NOOP("Notifications", "the image keeps no workflows")));
        return;
    }
    // The size bound is taken here, on the window thread, from the session as it is now; the pool
    // job sees only the number.
    const std::uint64_t maxSize = mostWorkflowRoom(session);
    m_reads.run(
        [this, path, knownName, maxSize]() -> PoolReads::Outcome {
            // The result sits behind a shared pointer, so copying the continuation copies no file
            // bytes; the continuation then moves them out.
            auto read = std::make_shared<Read>(readWorkflow(path, maxSize));
            // Only taken up on the window's thread, while this object is there.
            return [this, path, knownName, read] { finishRead(path, knownName, std::move(*read)); };
        },
        [this, path] {
            refuseImport(path, notification(QT_TRANSLATE_NOOP("Notifications", "another image was opened meanwhile")));
        });
}

void WorkflowExchange::finishRead(const QString &path, const std::optional<QString> &knownName, Read read)
{
    switch (read.outcome) {
    case Read::Outcome::Read:
        break;
    case Read::Outcome::Unreadable:
        refuseImport(path, unreadableFileReason());
        return;
    case Read::Outcome::NotRegular:
        refuseImport(path, notRegularFileReason());
        return;
    case Read::Outcome::TooLarge:
        refuseImport(path, tooLargeReason());
        return;
    case Read::Outcome::NoJson:
        refuseInvalid(path, noJsonReason);
        return;
    case Read::Outcome::NoName:
        refuseInvalid(path, noNameReason);
        return;
    }
    // A known name is the one the user chose to replace; otherwise the file's own "name" member is
    // used.
    const QString name = knownName.value_or(read.name);
    if (!isStorableWorkflowName(name)) {
        refuseInvalid(path, unkeptNameReason);
        return;
    }
    // Only a first import asks: with knownName set, the user has already agreed, so an existing
    // workflow is overwritten.
    if (!knownName && m_model.containsWorkflow(name)) {
        m_held = Held{path, name, std::move(read.bytes)};
        m_askToReplace(path, name);
        return;
    }
    // m_session() fetches the session that is open now; the session passed to startRead was used
    // only to compute the size bound.
    store(m_session(), path, name, read.bytes);
}

void WorkflowExchange::store(ImageSession &session, const QString &path, const QString &workflowName,
                             const std::vector<std::uint8_t> &bytes)
{
    const std::string entry = entryName(workflowName);
    // The unpacked room is checked first, then storeFlexEntry tries the packed save; either
    // failure is reported as too large.
    if (bytes.size() > session.flexEntryRoom(entry) || !session.storeFlexEntry(entry, bytes)) {
        refuseImport(path, tooLargeReason());
        return;
    }
    // The model learns of the workflow only after the container has taken it.
    m_model.addWorkflows({workflowName});
    emit m_notifier.successMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Successfully imported a workflow file from %1")).arg(path));
}

void WorkflowExchange::exportWorkflow(const ImageSession &session, const QUrl &url)
{
    const QStringList selected = m_model.selectedWorkflows();
    // Any count other than one, zero included, ends here.
    if (selected.size() != 1) {
        emit m_notifier.errorMessageRequested(
            notification(QT_TRANSLATE_NOOP("Notifications", "Not able to export multiple workflows at the same time")));
        return;
    }
    const auto &entries = session.flexContainer().entries();
    // A listed workflow with no entry in the container gets the general export failure.
    const std::int32_t index = entries.indexOf(entryName(selected.first()));
    if (index < 0) {
        emit m_notifier.errorMessageRequested(notification(exportFailure));
        return;
    }
    const ExportPath target = exportPath(url, workflowSuffix);
    // writePickedFile receives the notifier and the failure text, so it reports its own failure;
    // here the function only returns.
    if (!writePickedFile(m_notifier, target, entries[static_cast<std::size_t>(index)].data(),
                         QT_TRANSLATE_NOOP("Notifications", "Failed to export a workflow file to %1 (%2)")))
        return;
    emit m_notifier.successMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Successfully exported a workflow file to %1"))
            .arg(target.path));
}

void WorkflowExchange::removeSelectedWorkflows(ImageSession &session)
{
    // The selection is read from the model before the model clears it, so each selected entry
    // leaves the container first.
    for (const QString &name : m_model.selectedWorkflows())
        session.removeFlexEntry(entryName(name));
    m_model.removeSelectedWorkflows();
}

} // namespace orvik::image_configuration
