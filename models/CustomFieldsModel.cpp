/*
 * Shows a vector of custom-field records as table rows, each row a CustomFieldModel. Table edits
 * go through setItem* into editRow. editRow runs the edit, marks the list edited, revalidates when
 * asked and reports the row as changed. Adding or removing rows also sets m_renameOnChange, so the
 * next itemsChanged renames the fields by position before validating. validateModel sets each
 * row's duplicate, last-invalid and default-missing flags and the list's invalid flag.
 * removeInvalidItems relies on those duplicate flags before a save.
 */
#include "CustomFieldsModel.h"

#include <QSet>

namespace orvik::image_configuration::preferences {

using image_preferences::CFT_DROPDOWN;
using image_preferences::CFT_MULTIDROPDOWN;
using image_preferences::CustomField;
using image_preferences::CustomFieldType;

CustomFieldsModel::CustomFieldsModel(std::vector<CustomField> *fields) : RowListModel(fields)
{
    // Validating here makes the flags match the document as it was read, before any edit.
    validateModel();
}

QVariant CustomFieldsModel::data(const QModelIndex &index, int role) const
{
    CustomFieldModel *row = rowAt(index);
    // Only FieldRole returns data, and it returns the row object itself, so the views read every
    // property from the row.
    if (!row || role != FieldRole || index.column() < 0)
        return {};
    return QVariant::fromValue(row);
}

QHash<int, QByteArray> CustomFieldsModel::roleNames() const
{
    return {{FieldRole, "field"}};
}

void CustomFieldsModel::bind(std::vector<CustomField> *fields)
{
    // A newly read document counts as unedited, so removeInvalidItems leaves it as read.
    m_edited = false;
    RowListModel::bind(fields);
}

// An edit counts only when it changes the row: the table calls these on every
// finished edit, a focus passing through included, and such a pass must leave
// the document as it was read.
template <typename Edit>
void CustomFieldsModel::editRow(int index, bool revalidate, Edit edit)
{
    CustomFieldModel *row = rowAt(index);
    if (!row || !edit(*row))
        return;
    m_edited = true;
    if (revalidate)
        validateModel();
    rowChanged(index, {FieldRole});
}

// A title finished as the field shows it is no edit, even where the document
// holds it with blanks around it.
void CustomFieldsModel::setItemTitle(int index, const QString &title)
{
    editRow(index, true, [&](CustomFieldModel &row) {
        const QString trimmed = title.trimmed();
        // For example, if the row's title is "Serial", finishing the edit with "Serial  " trims to
        // the same text and is no edit.
        if (title == row.title() || trimmed == row.title())
            return false;
        row.setTitle(trimmed);
        return true;
    });
}

// The typed text is brought into its canonical form (a drop-down gets its
// default, repeated options go) only when it differs from the shown one.
void CustomFieldsModel::setItemValue(int index, const QString &value)
{
    editRow(index, true, [&](CustomFieldModel &row) {
        if (value == row.value())
            return false;
        // The text is parsed for the row's current type. An unknown type yields nothing, and the
        // row stays as it was.
        const auto values = CustomFieldModel::parseValueText(row.type(), value);
        if (!values)
            return false;
        row.setValues(*values);
        return true;
    });
}

void CustomFieldsModel::setItemPattern(int index, const QString &pattern)
{
    editRow(index, false, [&](CustomFieldModel &row) {
        if (pattern == row.pattern())
            return false;
        row.setPattern(pattern);
        return true;
    });
}

void CustomFieldsModel::setItemHint(int index, const QString &hint)
{
    editRow(index, false, [&](CustomFieldModel &row) {
        if (hint == row.hint())
            return false;
        row.setHint(hint);
        return true;
    });
}

// Only the table's types are stored: the document names no other.
void CustomFieldsModel::setItemType(int index, int type)
{
    editRow(index, true, [&](CustomFieldModel &row) {
        // The type is checked here as well as in setType, so a rejected type is not counted as an
        // edit.
        if (!CustomFieldModel::isFieldType(type) || type == row.type())
            return false;
        row.setType(type);
        // The current value text is re-parsed under the new type. For example, text field "a,b"
        // becoming a drop-down gives options a and b with a selected. Leaving the text-field type
        // also clears the lock through the type watch.
        if (const auto values = CustomFieldModel::parseValueText(type, row.value()))
            row.setValues(*values);
        return true;
    });
}

void CustomFieldsModel::setItemRequired(int index, bool required)
{
    editRow(index, true, [&](CustomFieldModel &row) {
        if (required == row.required())
            return false;
        row.setRequired(required);
        return true;
    });
}

void CustomFieldsModel::setItemPerDrive(int index, bool perDrive)
{
    editRow(index, false, [&](CustomFieldModel &row) {
        if (perDrive == row.perDrive())
            return false;
        row.setPerDrive(perDrive);
        return true;
    });
}

void CustomFieldsModel::setItemLocked(int index, bool locked)
{
    editRow(index, false, [&](CustomFieldModel &row) {
        if (locked == row.locked())
            return false;
        row.setLocked(locked);
        return true;
    });
}

void CustomFieldsModel::setItemSelectedId(int index, int id)
{
    // Counts as an edit only when the row reports a changed selection.
    editRow(index, true, [&](CustomFieldModel &row) { return row.setSelectedId(id); });
}

void CustomFieldsModel::removeItem(int index)
{
    if (!rowAt(index))
        return;
    // Both flags are set only when the index names a row. The renaming happens later, in
    // itemsChanged.
    m_edited = true;
    m_renameOnChange = true;
    RowListModel::removeItem(index);
}

void CustomFieldsModel::addItem(int type, const QString &text)
{
    // A type outside the table yields no values, and nothing is added or marked.
    const auto values = CustomFieldModel::parseValueText(type, text);
    if (!values)
        return;
    m_edited = true;
    m_renameOnChange = true;
    appendItem(CustomField(static_cast<CustomFieldType>(type), {}, *values));
}

// A change of the list names the fields by position again; a document as it
// was read keeps its names, which the save writes back unchanged.
void CustomFieldsModel::itemsChanged()
{
    // Renaming happens only after an add or removal, so a document as it was read keeps its field
    // names.
    if (m_renameOnChange) {
        renameFields();
        m_renameOnChange = false;
    }
    validateModel();
}

void CustomFieldsModel::renameFields()
{
    // For example, after the middle of three rows is removed, the remaining rows become
    // custom_field_0 and custom_field_1, and their old names are overwritten.
    for (int row = 0; row < rowCount(); ++row)
        (*m_data)[static_cast<std::size_t>(row)].fieldName = QStringLiteral("custom_field_%1").arg(row).toStdString();
}

void CustomFieldsModel::validateModel()
{
    // The first pass collects every title seen more than once. Every row sharing that title is
    // flagged, the first one included.
    bool invalid = false;
    QSet<QString> seen;
    QSet<QString> duplicated;
    for (const CustomFieldModel *row : rows()) {
        const QString title = row->title();
        if (title.isEmpty()) {
            invalid = true;
        } else if (seen.contains(title)) {
            duplicated.insert(title);
            invalid = true;
        } else {
            seen.insert(title);
        }
    }
    bool lastInvalidMet = false;
    // Walking up from the bottom, only the lowest invalid row gets isLastInvalid. With row 0
    // untitled and row 2 a duplicate, only row 2 gets it.
    for (int index = rowCount() - 1; index >= 0; --index) {
        CustomFieldModel &row = *rowAt(index);
        const QString title = row.title();
        row.setIsDuplicate(duplicated.contains(title));
        const bool rowInvalid = title.isEmpty() || row.isDuplicate();
        row.setIsLastInvalid(rowInvalid && !lastInvalidMet);
        lastInvalidMet = lastInvalidMet || rowInvalid;
        const bool choice = row.type() == CFT_DROPDOWN || row.type() == CFT_MULTIDROPDOWN;
        // A required drop-down or multi-choice is missing its default when all its option texts
        // join to an empty string.
        const bool missing = choice && row.required() && row.values()->options().join(QString()).isEmpty();
        row.setDefaultMissing(missing);
        invalid = invalid || missing;
    }
    // The signal fires only when the list's overall state flips.
    if (invalid != m_hasInvalidFields) {
        m_hasInvalidFields = invalid;
        emit invalidFieldsFlagChanged(invalid);
    }
}

void CustomFieldsModel::removeInvalidItems()
{
    if (!m_edited)
        return;
    QSet<QString> kept;
    int index = 0;
    while (index < rowCount()) {
        CustomFieldModel &row = *rowAt(index);
        const QString title = row.title();
        // With titles A, B, A and an empty one, the first A is kept and its flag cleared, B is
        // kept, and the second A and the empty row are removed. The index is not advanced after a
        // removal.
        if (title.isEmpty() || (row.isDuplicate() && kept.contains(title))) {
            removeItem(index);
            continue;
        }
        if (row.isDuplicate()) {
            kept.insert(title);
            row.setIsDuplicate(false);
        }
        ++index;
    }
}

} // namespace orvik::image_configuration::preferences
