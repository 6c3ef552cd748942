#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QUrl;

namespace orvik::image_configuration {

class ImageSession;
class Notifier;
class PoolReads;

namespace preferences {
class WorkflowModel;
}

// Workflow files (JSON with a "name" member) and their entries
// "workflows/NAME.vexlor" in the image's flex container: listing them after a
// load, importing, replacing, exporting and removing them. The container
// changes in memory at once and reaches the image with its next save.
//
// A workflow file is read and parsed on the pool (`PoolReads`). Each file is
// read once: the bytes whose name the import learned are the bytes stored,
// also after the user agreed to replace a workflow of that name.
class WorkflowExchange
{
public:
    // Asked when an imported workflow's name is listed already; the user's
    // "Replace" comes back as saveWorkflow.
    using AskToReplace = std::function<void(const QString &filepath, const QString &workflowName)>;
    // The open session, when a read has ended.
    using Session = std::function<ImageSession &()>;

    WorkflowExchange(Notifier &notifier, PoolReads &reads, preferences::WorkflowModel &model, AskToReplace askToReplace,
                     Session session);

    void readWorkflowList(const ImageSession &session);
    void importWorkflow(ImageSession &session, const QUrl &url);
    void saveWorkflow(ImageSession &session, const QString &filepath, const QString &workflowName);
    void exportWorkflow(const ImageSession &session, const QUrl &url);
    void removeSelectedWorkflows(ImageSession &session);
    // Another image replaced the session: bytes waiting for the user's
    // "Replace" belong to the previous one.
    void sessionReplaced() { m_held.reset(); }

    // A workflow file as the pool read it.
    struct Read
    {
        enum class Outcome { Read, Unreadable, NotRegular, TooLarge, NoJson, NoName };

        Outcome outcome = Outcome::Unreadable;
        std::vector<std::uint8_t> bytes;
        // The "name" member; empty when the outcome is no Read.
        QString name;
    };

private:
    // Reads `path` on the pool, then stores it under its own name, or under
    // `knownName` where the user already chose to replace that workflow.
    void startRead(const ImageSession &session, const QString &path, const std::optional<QString> &knownName);
    void finishRead(const QString &path, const std::optional<QString> &knownName, Read read);
    void store(ImageSession &session, const QString &path, const QString &workflowName,
               const std::vector<std::uint8_t> &bytes);
    void refuseInvalid(const QString &path, const char *reason);
    void refuseImport(const QString &path, const QString &reason);

    Notifier &m_notifier;
    PoolReads &m_reads;
    preferences::WorkflowModel &m_model;
    AskToReplace m_askToReplace;
    Session m_session;
    // The file the user is asked about, as read.
    struct Held
    {
        QString path;
        QString name;
        std::vector<std::uint8_t> bytes;
    };
    std::optional<Held> m_held;
};

} // namespace orvik::image_configuration
