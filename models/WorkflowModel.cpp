/*
 * Edits a workflow section through the bound WorkflowData. The default flag, the name and the
 * offline flag live in the data, while the workflow list, the selection, the chosen container and
 * the main workflow's index live in the model. The offline flag and the container index are kept
 * in step both ways: setIsOfflineMode moves the container through followOfflineMode, and
 * setSelectedContainer writes the flag. Adding or removing workflows rewrites the stored main
 * workflow name through followWorkflowList, whereas showStoredWorkflows only looks up its index.
 */
#include "WorkflowModel.h"

#include "ModelSetters.h"

#include <algorithm>

namespace orvik::image_configuration::preferences {

namespace {

// Indices into the list that container() returns, in the same order.
constexpr int consoleContainer = 0;
constexpr int imageContainer = 1;

} // namespace

WorkflowModel::WorkflowModel(image_preferences::WorkflowData *data) : ModelBase(data)
{
    // The container is derived from the data rather than stored in it, so it starts as 1 exactly
    // when the section is offline.
    m_selectedContainer = m_data->offline ? imageContainer : consoleContainer;
}

QStringList WorkflowModel::container() const
{
    return {tr("Kelmora Management Console"), tr("ISO image")};
}

void WorkflowModel::setIsDefault(bool isDefault)
{
    setPlain(m_data->isDefault, isDefault, this, &WorkflowModel::defChanged);
}

void WorkflowModel::setText(const QString &text)
{
    setPlain(m_data->name, text, this, &WorkflowModel::textChanged);
}

void WorkflowModel::setIsOfflineMode(bool offline)
{
    if (offline == m_data->offline)
        return;
    m_data->offline = offline;
    emit isOfflineModeChanged(offline);
    followOfflineMode();
}

void WorkflowModel::setSelectedContainer(int index)
{
    // Re-emitting the unchanged index lets a selector that showed the refused value snap back.
    if (index != consoleContainer && index != imageContainer) {
        emit selectedContainerChanged(m_selectedContainer);
        return;
    }
    if (index == m_selectedContainer)
        return;
    m_selectedContainer = index;
    // Choosing index 1 (the image) sets offline true, and 0 sets it false; the flag is written and
    // signalled only when it differs.
    const bool offline = index == imageContainer;
    if (offline != m_data->offline) {
        m_data->offline = offline;
        emit isOfflineModeChanged(offline);
    }
    emit selectedContainerChanged(index);
}

void WorkflowModel::setMainWorkflowIdx(int index)
{
    if (index == m_mainWorkflowIdx)
        return;
    m_mainWorkflowIdx = index;
    // A negative index means no main workflow and empties the stored name.
    if (index < 0)
        m_data->mainWorkflow.clear();
    else if (index < m_workflowList.size())
        m_data->mainWorkflow = m_workflowList.at(index).toStdString();
    emit mainWorkflowIdxChanged(index);
}

void WorkflowModel::setWorkflowSelected(const QString &workflowName, bool isSelected)
{
    if (isSelected) {
        if (m_selectedWorkflows.contains(workflowName))
            return;
        m_selectedWorkflows.append(workflowName);
    } else if (!m_selectedWorkflows.removeOne(workflowName)) {
        return;
    }
    emit selectedWorkflowsChanged(m_selectedWorkflows);
}

void WorkflowModel::showStoredWorkflows(const QStringList &workflowNames)
{
    m_workflowList.clear();
    for (const QString &name : workflowNames) {
        if (!name.isEmpty() && !m_workflowList.contains(name))
            m_workflowList.append(name);
    }
    // Nothing is emitted here; the index is -1 when the stored name is not in the list.
    m_selectedWorkflows.clear();
    m_mainWorkflowIdx = storedMainWorkflowIndex();
}

void WorkflowModel::addWorkflows(const QStringList &workflowNames)
{
    bool added = false;
    for (const QString &name : workflowNames) {
        if (name.isEmpty() || m_workflowList.contains(name))
            continue;
        m_workflowList.append(name);
        added = true;
    }
    if (!added)
        return;
    emit workflowListChanged(m_workflowList);
    followWorkflowList();
}

void WorkflowModel::removeSelectedWorkflows()
{
    if (m_selectedWorkflows.isEmpty())
        return;
    bool removed = false;
    // The call comes before `||` so that every selected name is removed, not only those up to the
    // first hit.
    for (const QString &name : qAsConst(m_selectedWorkflows))
        removed = m_workflowList.removeOne(name) || removed;
    m_selectedWorkflows.clear();
    // The cleared selection is announced even when none of its names was still listed.
    emit selectedWorkflowsChanged(m_selectedWorkflows);
    if (!removed)
        return;
    emit workflowListChanged(m_workflowList);
    followWorkflowList();
}

void WorkflowModel::useDefaultWorkflow()
{
    setIsDefault(true);
    setText(QString());
}

void WorkflowModel::notifyAll()
{
    // The data may have been re-bound since these were last derived.
    m_mainWorkflowIdx = storedMainWorkflowIndex();
    m_selectedContainer = m_data->offline ? imageContainer : consoleContainer;
    emit defChanged(isDefault());
    emit textChanged(text());
    emit workflowListChanged(m_workflowList);
    emit selectedWorkflowsChanged(m_selectedWorkflows);
    emit isOfflineModeChanged(isOfflineMode());
    emit selectedContainerChanged(m_selectedContainer);
    emit mainWorkflowIdxChanged(m_mainWorkflowIdx);
}

int WorkflowModel::storedMainWorkflowIndex() const
{
    return m_workflowList.indexOf(QString::fromStdString(m_data->mainWorkflow));
}

void WorkflowModel::followWorkflowList()
{
    // With list [a, b] and stored name "c", indexOf gives -1, max raises it to 0, and "a" becomes
    // the main workflow; an empty list gives -1 and an empty name.
    const int index = m_workflowList.isEmpty() ? -1 : std::max(storedMainWorkflowIndex(), 0);
    m_mainWorkflowIdx = index;
    m_data->mainWorkflow = index < 0 ? std::string() : m_workflowList.at(index).toStdString();
    emit mainWorkflowIdxChanged(index);
}

void WorkflowModel::followOfflineMode()
{
    const int container = m_data->offline ? imageContainer : consoleContainer;
    if (container == m_selectedContainer)
        return;
    m_selectedContainer = container;
    emit selectedContainerChanged(container);
}

} // namespace orvik::image_configuration::preferences
