#pragma once

#include "CustomFieldModel.h"
#include "RowListModel.h"

#include <QString>

#include <vector>

namespace orvik::image_configuration::preferences {

// The document's custom fields as the rows of the custom-fields table, each
// row a CustomFieldModel. It applies the table's edits, names the fields by
// position, and flags what would make the form unusable (an empty or repeated
// title, a required choice without any option text) so that the controller
// can keep the image from being saved; `removeInvalidItems` drops the rest
// before a save.
class CustomFieldsModel : public RowListModel<image_preferences::CustomField, CustomFieldModel>
{
    Q_OBJECT
    Q_PROPERTY(bool hasInvalidFields READ hasInvalidFields NOTIFY invalidFieldsFlagChanged)

public:
    enum Roles { FieldRole = Qt::UserRole };

    explicit CustomFieldsModel(std::vector<image_preferences::CustomField> *fields);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool hasInvalidFields() const { return m_hasInvalidFields; }
    // Set by the controller while the process type is the workflow: the
    // preview then shows only the fields the workflow's editor shows.
    bool showInEditorOnly() const { return m_showInEditorOnly; }
    void setShowInEditorOnly(bool only) { m_showInEditorOnly = only; }

    Q_INVOKABLE void setItemTitle(int index, const QString &title);
    Q_INVOKABLE void setItemValue(int index, const QString &value);
    Q_INVOKABLE void setItemPattern(int index, const QString &pattern);
    Q_INVOKABLE void setItemHint(int index, const QString &hint);
    Q_INVOKABLE void setItemType(int index, int type);
    Q_INVOKABLE void setItemRequired(int index, bool required);
    Q_INVOKABLE void setItemPerDrive(int index, bool perDrive);
    Q_INVOKABLE void setItemLocked(int index, bool locked);
    Q_INVOKABLE void setItemSelectedId(int index, int id);
    Q_INVOKABLE void removeItem(int index);
    Q_INVOKABLE void addItem(int type, const QString &text);
    // Recomputes every row's flags and the list's. It writes nothing: only
    // the row the user edits takes its canonical form.
    Q_INVOKABLE void validateModel();

    // Before a save: drops fields without a title and, of fields sharing a
    // title, all but the first. A list the user has not edited since it was
    // read is saved as it was read.
    void removeInvalidItems();

    void bind(std::vector<image_preferences::CustomField> *fields) override;

    void notifyAll() override {}

signals:
    void invalidFieldsFlagChanged(bool hasBadFields);

protected:
    void itemsChanged() override;

private:
    void renameFields();
    // Runs `edit` on the row and, when it reports a change, revalidates and
    // tells the views; a row outside the list is left alone.
    template <typename Edit>
    void editRow(int index, bool revalidate, Edit edit);

    bool m_hasInvalidFields = false;
    bool m_showInEditorOnly = false;
    bool m_renameOnChange = false;
    bool m_edited = false;
};

} // namespace orvik::image_configuration::preferences
