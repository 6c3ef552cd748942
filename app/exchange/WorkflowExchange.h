#pragma once

#include <QString>

#include <functional>

class QUrl;

namespace orvik::image_configuration {

class ImageSession;
class Notifier;

namespace preferences {
class WorkflowModel;
}

// Workflow files (JSON with a "name" member) and their entries
// "workflows/NAME.vexlor" in the image's flex container: listing them after a
// load, importing, replacing, exporting and removing them. The container
// changes in memory at once and reaches the image with its next save.
class WorkflowExchange
{
public:
    // Asked when an imported workflow's name is listed already; the user's
    // "Replace" comes back as saveWorkflow.
    using AskToReplace = std::function<void(const QString &filepath, const QString &workflowName)>;

    WorkflowExchange(Notifier &notifier, preferences::WorkflowModel &model, AskToReplace askToReplace);

    void readWorkflowList(const ImageSession &session);
    void importWorkflow(ImageSession &session, const QUrl &url);
    void saveWorkflow(ImageSession &session, const QString &filepath, const QString &workflowName);
    void exportWorkflow(const ImageSession &session, const QUrl &url);
    void removeSelectedWorkflows(ImageSession &session);

private:
    void reportError(const char *text);

    Notifier &m_notifier;
    preferences::WorkflowModel &m_model;
    AskToReplace m_askToReplace;
};

} // namespace orvik::image_configuration
