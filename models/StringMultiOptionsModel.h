#pragma once

#include "ModelBase.h"

#include <QAbstractListModel>
#include <QStringList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orvik::image_configuration::preferences {

// A multiple-choice option list: each row a stored text with its own selected
// flag, written straight into the bound entries. Besides the per-row interface
// it answers the single-choice properties with the first selected row.
class StringMultiOptionsModel : public QAbstractListModel, public ModelBase<std::vector<std::pair<std::string, bool>>>
{
    Q_OBJECT
    Q_PROPERTY(QStringList options READ options NOTIFY optionsChanged)
    Q_PROPERTY(int selectedId READ selectedId WRITE setSelectedId NOTIFY selectedIdChanged)
    Q_PROPERTY(QString selectedEntry READ selectedEntry WRITE setSelectedEntry NOTIFY selectedEntryChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectedCountChanged)

public:
    using Entries = std::vector<std::pair<std::string, bool>>;
    using Transform = std::function<QString(const QString &)>;

    enum Roles { SelectedRole = Qt::UserRole + 1, TextRole };

    explicit StringMultiOptionsModel(Entries *data, Transform transform = {});

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList options() const;
    int selectedId() const;
    QString selectedEntry() const;
    int selectedCount() const;

    void setSelectedId(int row) { selectOnly(row); }
    void setSelectedEntry(const QString &entry);
    // Selects `row` alone (none for a row outside the list); true when a flag changed.
    bool selectOnly(int row);

    Q_INVOKABLE QList<int> getSelectedIndexes() const;
    Q_INVOKABLE QStringList getSelectedValues() const;
    Q_INVOKABLE void invertSelection();
    Q_INVOKABLE void toggleSelectAllItems();
    Q_INVOKABLE void toggleSelectItemAtIndex(int index);

    // The rows follow the new entries, so views are reset around the switch.
    void bind(Entries *newData) override;
    void notifyAll() override;

signals:
    void optionsChanged(const QStringList &options);
    void selectedIdChanged(int id);
    void selectedEntryChanged(const QString &entry);
    void selectedCountChanged(int value);

private:
    // Runs `change` on the flags inside a model reset; emits selectedCountChanged
    // when the count moved.
    void resetFlags(const std::function<void(bool &)> &change);

    Transform m_transform;
};

} // namespace orvik::image_configuration::preferences
