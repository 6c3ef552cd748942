#pragma once

#include <QSortFilterProxyModel>

namespace orvik::image_configuration::preferences {

// The custom fields one tab of the form preview shows: the per-drive or the
// global ones, and under a workflow process only those its editor shows.
class CustomFieldsProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(TypeFilter typeFilter READ typeFilter WRITE setTypeFilter NOTIFY typeFilterChanged)

public:
    enum class TypeFilter { TypeFilterNone = 0, TypeFilterPerDrive = 1, TypeFilterGlobal = 2 };
    Q_ENUM(TypeFilter)

    explicit CustomFieldsProxyModel(QObject *parent = nullptr);

    TypeFilter typeFilter() const { return m_typeFilter; }
    void setTypeFilter(TypeFilter filter);

signals:
    void typeFilterChanged(orvik::image_configuration::preferences::CustomFieldsProxyModel::TypeFilter typeFilter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    TypeFilter m_typeFilter = TypeFilter::TypeFilterNone;
};

} // namespace orvik::image_configuration::preferences
