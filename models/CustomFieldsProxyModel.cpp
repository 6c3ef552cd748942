/*
 * Filters the custom-fields rows for one tab of the form preview. A row is shown only if the
 * source is a CustomFieldsModel and the row passes its workflow show-in-editor restriction, when
 * that is on. It must then match the per-drive, global or no-type filter. Changing the type filter
 * re-runs the filtering.
 */
#include "CustomFieldsProxyModel.h"

#include "CustomFieldsModel.h"

namespace orvik::image_configuration::preferences {

CustomFieldsProxyModel::CustomFieldsProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setFilterRole(CustomFieldsModel::FieldRole);
    // This connection makes every effective setTypeFilter call re-evaluate all rows.
    connect(this, &CustomFieldsProxyModel::typeFilterChanged, this, &CustomFieldsProxyModel::invalidateFilter);
}

void CustomFieldsProxyModel::setTypeFilter(TypeFilter filter)
{
    if (filter == m_typeFilter)
        return;
    m_typeFilter = filter;
    emit typeFilterChanged(filter);
}

bool CustomFieldsProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const auto *fields = qobject_cast<const CustomFieldsModel *>(sourceModel());
    // A source that is not a CustomFieldsModel, or an index without a row, rejects the row.
    const CustomFieldModel *field = fields ? fields->rowAt(fields->index(sourceRow, 0, sourceParent)) : nullptr;
    if (!field)
        return false;
    // The show-in-editor restriction is checked before the type filter, so it applies on every
    // tab.
    if (fields->showInEditorOnly() && !field->showInEditor())
        return false;
    switch (m_typeFilter) {
    case TypeFilter::TypeFilterPerDrive:
        return field->perDrive();
    case TypeFilter::TypeFilterGlobal:
        return !field->perDrive();
    case TypeFilter::TypeFilterNone:
        break;
    }
    return true;
}

} // namespace orvik::image_configuration::preferences
