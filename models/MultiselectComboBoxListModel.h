#pragma once

#include <QStringListModel>

namespace orvik::image_configuration::preferences {

// A list of choices that remembers which of them are chosen, for multi-choice
// combo boxes whose choices are not preference data (the form preview's
// multi-choice card). The selection keeps the order in which strings were
// chosen and may hold strings that are no (longer a) choice.
class MultiselectComboBoxListModel : public QStringListModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList stringList READ stringList WRITE setStrings NOTIFY stringListChanged)
    Q_PROPERTY(QStringList selectedStrings READ getSelectedStrings WRITE setSelectedStrings NOTIFY selectionChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectedCountChanged)

public:
    enum Roles { SelectedRole = Qt::UserRole + 1, TextRole };

    explicit MultiselectComboBoxListModel(QObject *parent = nullptr);
    MultiselectComboBoxListModel(const QStringList &strings, const QStringList &selectedStrings,
                                 QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setStrings(const QStringList &strings);
    Q_INVOKABLE QStringList getSelectedStrings() const { return m_selectedStrings; }
    void setSelectedStrings(const QStringList &strings);
    int selectedCount() const { return m_selectedStrings.size(); }
    Q_INVOKABLE QList<int> getSelectedIndexes() const;

public slots:
    void invertSelection();
    // Selects every choice, or clears the selection when it is exactly the
    // choices in their order.
    void toggleSelectAllItems();
    void toggleSelectItemAtIndex(int index);

signals:
    void stringListChanged(const QStringList &stringList);
    void selectionChanged();
    void selectedCountChanged(int value);

private:
    void announceSelection();

    QStringList m_selectedStrings;
};

} // namespace orvik::image_configuration::preferences
