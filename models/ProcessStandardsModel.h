#pragma once

#include "ModelBase.h"
#include "ProcessStandardList.h"
#include "ProcessStandardModel.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace orvik::image_configuration::preferences {

// One list of standards (erasure or verification): the enabled ones for the
// choice box, the chosen one, and the dialog's check list whose changes stay
// pending until the dialog is saved.
class ProcessStandardsModel : public QObject, public ModelBase<image_preferences::ProcessStandardList>
{
    Q_OBJECT
    Q_PROPERTY(QStringList enabledNames READ enabledNames NOTIFY enabledNamesChanged)
    Q_PROPERTY(int selectedEnabledId READ selectedEnabledId WRITE setSelectedEnabledId NOTIFY selectedEnabledIdChanged)
    Q_PROPERTY(QList<QObject *> standards READ standards NOTIFY standardsChanged)
    Q_PROPERTY(bool hasEnabled READ hasEnabled NOTIFY hasEnabledChanged)
    Q_PROPERTY(
        orvik::image_configuration::preferences::ProcessStandardModel *selected READ selected NOTIFY selectedChanged)

public:
    explicit ProcessStandardsModel(image_preferences::ProcessStandardList *data);

    // Names of the standards whose stored flag is set, in list order.
    QStringList enabledNames() const;
    // The choice's position among the enabled standards; -1 without a choice
    // or when the chosen standard is disabled.
    int selectedEnabledId() const;
    // Chooses the n-th enabled standard; an n that names none clears the choice.
    void setSelectedEnabledId(int n);
    QList<QObject *> standards() const;
    bool hasEnabled() const;
    ProcessStandardModel *selected() const { return m_selected; }

    // An index outside the list is ignored.
    Q_INVOKABLE void setStandardPendingEnabled(int index, bool enabled);
    // All on, or all off when all are on (pending).
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void applyStandardsPendingData();
    Q_INVOKABLE void dismissStandardsPendingData();

    // Binding shows the loaded list as it is: a choice is repaired only when
    // the user saves the dialog, so that loading and saving change nothing.
    void bind(image_preferences::ProcessStandardList *newData) override;
    void notifyAll() override;

signals:
    void enabledNamesChanged(const QStringList &names);
    void selectedEnabledIdChanged(int id);
    void standardsChanged(const QList<QObject *> &standards);
    void hasEnabledChanged(bool hasEnabled);
    void selectedChanged(orvik::image_configuration::preferences::ProcessStandardModel *selected);

private:
    void rebuildRows();
    // A choice of a disabled standard is dropped; without a choice the first
    // enabled standard is chosen.
    void repairSelection();
    void updateSelected();
    void setSelected(ProcessStandardModel *selected);
    void announceFlags();

    QList<ProcessStandardModel *> m_rows;
    ProcessStandardModel *m_selected = nullptr;
};

} // namespace orvik::image_configuration::preferences
