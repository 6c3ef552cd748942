#pragma once

#include "ModelBase.h"
#include "WorkflowData.h"

#include <QObject>
#include <QStringList>

namespace orvik::image_configuration::preferences {

// Where the booted product takes its workflow from (the management console, by
// name or its default, or the workflows embedded in the image), and the names
// of the embedded workflows with the main one to run.
//
// The section's main workflow changes only through the user: picking it, or
// importing and removing workflows. A load shows the list the container holds
// and the main workflow's place in it, but never rewrites the name the image
// came with, so a load and a save without edits keep it.
class WorkflowModel : public QObject, public ModelBase<image_preferences::WorkflowData>
{
    Q_OBJECT
    Q_PROPERTY(bool isDefault READ isDefault WRITE setIsDefault NOTIFY defChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool isOfflineMode READ isOfflineMode WRITE setIsOfflineMode NOTIFY isOfflineModeChanged)
    Q_PROPERTY(QStringList workflowList READ workflowList NOTIFY workflowListChanged)
    Q_PROPERTY(QStringList selectedWorkflows READ selectedWorkflows NOTIFY selectedWorkflowsChanged)
    Q_PROPERTY(QStringList container READ container NOTIFY containerChanged)
    Q_PROPERTY(int selectedContainer READ selectedContainer WRITE setSelectedContainer NOTIFY selectedContainerChanged)
    Q_PROPERTY(int mainWorkflowIdx READ mainWorkflowIdx WRITE setMainWorkflowIdx NOTIFY mainWorkflowIdxChanged)

public:
    explicit WorkflowModel(image_preferences::WorkflowData *data);

    bool isDefault() const { return m_data->isDefault; }
    QString text() const { return QString::fromStdString(m_data->name); }
    bool isOfflineMode() const { return m_data->offline; }
    QStringList workflowList() const { return m_workflowList; }
    QStringList selectedWorkflows() const { return m_selectedWorkflows; }
    // The two sources, in the order of `selectedContainer`.
    QStringList container() const;
    int selectedContainer() const { return m_selectedContainer; }
    int mainWorkflowIdx() const { return m_mainWorkflowIdx; }

    void setIsDefault(bool isDefault);
    void setText(const QString &text);
    void setIsOfflineMode(bool offline);
    // 0 the management console, 1 the image (offline mode); other values name
    // no source and are refused.
    void setSelectedContainer(int index);
    void setMainWorkflowIdx(int index);

    Q_INVOKABLE void setWorkflowSelected(const QString &workflowName, bool isSelected);

    // For the controller, which keeps the workflows' contents.
    bool containsWorkflow(const QString &workflowName) const { return m_workflowList.contains(workflowName); }
    // The workflows an image holds, shown as they are: the selection starts
    // empty and the section is left alone. The refresh that follows a load
    // announces them.
    void showStoredWorkflows(const QStringList &workflowNames);
    // Appends each name that is neither empty nor listed; the main workflow
    // follows the list.
    void addWorkflows(const QStringList &workflowNames);
    // Drops the selected names from the list; the main workflow follows.
    void removeSelectedWorkflows();
    // The console's default workflow in place of a named one.
    void useDefaultWorkflow();

    void notifyAll() override;

signals:
    void defChanged(bool def);
    void textChanged(const QString &text);
    void isOfflineModeChanged(bool isOfflineMode);
    void workflowListChanged(const QStringList &list);
    void selectedWorkflowsChanged(const QStringList &list);
    void containerChanged(const QStringList &conts);
    void selectedContainerChanged(int selectedContainer);
    void mainWorkflowIdxChanged(int index);

private:
    int storedMainWorkflowIndex() const;
    // After the user changed the list: the main workflow stays when still
    // listed, else the first one takes its place, or none when the list is empty.
    void followWorkflowList();
    void followOfflineMode();

    QStringList m_workflowList;
    QStringList m_selectedWorkflows;
    int m_selectedContainer = 0;
    int m_mainWorkflowIdx = -1;
};

} // namespace orvik::image_configuration::preferences
