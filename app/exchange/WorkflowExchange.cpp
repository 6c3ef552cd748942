#include "WorkflowExchange.h"

#include "FileExchange.h"
#include "FlexEntryList.h"
#include "ImageSession.h"
#include "LocalFile.h"
#include "Notifications.h"
#include "Notifier.h"
#include "StoredNames.h"
#include "WorkflowModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <optional>

namespace orvik::image_configuration {

namespace {

const QString workflowPrefix = QStringLiteral("workflows/");
const QString workflowSuffix = QStringLiteral(".vexlor");

const char *const invalidFile = QT_TRANSLATE_NOOP("Notifications", "Invalid workflow file");
const char *const importFailure = QT_TRANSLATE_NOOP("Notifications", "Failed to import a workflow file");
const char *const exportFailure = QT_TRANSLATE_NOOP("Notifications", "Failed to export a workflow file");

std::string entryName(const QString &workflowName)
{
    return (workflowPrefix + workflowName + workflowSuffix).toStdString();
}

// The workflow an entry holds: the prefix at the start, the extension at the end.
std::optional<QString> workflowNameOf(const std::string &entry)
{
    const QString name = QString::fromStdString(entry);
    if (!name.startsWith(workflowPrefix) || !name.endsWith(workflowSuffix))
        return std::nullopt;
    return name.mid(workflowPrefix.size(), name.size() - workflowPrefix.size() - workflowSuffix.size());
}

// The name becomes a path in the payload that the booted product unpacks, so
// it must stay one file inside "workflows/" and fit a ustar header.
bool isStorableWorkflowName(const QString &workflowName)
{
    return isStorableName(workflowName) && fitsEntryNameField(entryName(workflowName));
}

// The "name" member of a workflow file; nothing when the bytes are no JSON or
// the member is missing or no text.
std::optional<QString> workflowNameIn(const std::vector<std::uint8_t> &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<int>(bytes.size())));
    const QJsonValue name = document.object().value(QStringLiteral("name"));
    if (document.isNull() || !name.isString())
        return std::nullopt;
    return name.toString();
}

} // namespace

WorkflowExchange::WorkflowExchange(Notifier &notifier, preferences::WorkflowModel &model, AskToReplace askToReplace)
    : m_notifier(notifier), m_model(model), m_askToReplace(std::move(askToReplace))
{
}

void WorkflowExchange::reportError(const char *text)
{
    emit m_notifier.errorMessageRequested(notification(text));
}

void WorkflowExchange::readWorkflowList(const ImageSession &session)
{
    QStringList names;
    for (const std::string &entry : session.flexContainer().fileNames()) {
        if (const auto name = workflowNameOf(entry))
            names.append(*name);
    }
    m_model.showStoredWorkflows(names);
}

void WorkflowExchange::importWorkflow(ImageSession &session, const QUrl &url)
{
    const QString path = url.toLocalFile();
    // Only to learn the name; the stored bytes are read again, against the
    // room left.
    const FileBytes file = readFileBytes(path, flexible_container::FlexEntryList::maxDataSize);
    if (file.status == FileBytes::Status::TooLarge) {
        reportError(importFailure);
        return;
    }
    const std::optional<QString> name = file ? workflowNameIn(file.data) : std::nullopt;
    if (!name || !isStorableWorkflowName(*name)) {
        reportError(invalidFile);
        return;
    }
    if (m_model.containsWorkflow(*name)) {
        m_askToReplace(path, *name);
        return;
    }
    saveWorkflow(session, path, *name);
}

void WorkflowExchange::saveWorkflow(ImageSession &session, const QString &filepath, const QString &workflowName)
{
    if (!isStorableWorkflowName(workflowName)) {
        reportError(invalidFile);
        return;
    }
    const std::string entry = entryName(workflowName);
    const FileBytes file = readFileBytes(filepath, session.flexEntryRoom(entry));
    if (!file) {
        reportError(importFailure);
        return;
    }
    // The file may have changed since the import read it.
    if (!workflowNameIn(file.data)) {
        reportError(invalidFile);
        return;
    }
    if (!session.storeFlexEntry(entry, file.data)) {
        reportError(importFailure);
        return;
    }
    m_model.addWorkflows({workflowName});
    emit m_notifier.successMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Successfully imported a workflow file from %1"))
            .arg(filepath));
}

void WorkflowExchange::exportWorkflow(const ImageSession &session, const QUrl &url)
{
    const QStringList selected = m_model.selectedWorkflows();
    if (selected.size() != 1) {
        reportError(QT_TRANSLATE_NOOP("Notifications", "Not able to export multiple workflows at the same time"));
        return;
    }
    const auto &entries = session.flexContainer().entries();
    const std::int32_t index = entries.indexOf(entryName(selected.first()));
    if (index < 0) {
        reportError(exportFailure);
        return;
    }
    const ExportPath target = exportPath(url, workflowSuffix);
    if (!writePickedFile(m_notifier, target, entries[static_cast<std::size_t>(index)].data(),
                         QT_TRANSLATE_NOOP("Notifications", "Failed to export a workflow file to %1 (%2)")))
        return;
    emit m_notifier.successMessageRequested(
        notification(QT_TRANSLATE_NOOP("Notifications", "Successfully exported a workflow file to %1"))
            .arg(target.path));
}

void WorkflowExchange::removeSelectedWorkflows(ImageSession &session)
{
    for (const QString &name : m_model.selectedWorkflows())
        session.removeFlexEntry(entryName(name));
    m_model.removeSelectedWorkflows();
}

} // namespace orvik::image_configuration
