#pragma once

#include "ErasureConsoleData.h"
#include "ModelBase.h"

#include <QObject>
#include <QStringList>

namespace orvik::image_configuration::preferences {

// Who controls the erasures in the booted product. The document's rules may
// restrict some control types; the list and the index count only the others.
class ErasureConsoleModel : public QObject, public ModelBase<image_preferences::ErasureConsoleData>
{
    Q_OBJECT
    Q_PROPERTY(bool autoconnect READ autoconnect WRITE setAutoconnect NOTIFY autoconnectChanged)
    Q_PROPERTY(QStringList types READ types NOTIFY typesChanged)
    Q_PROPERTY(int selectedTypeId READ selectedTypeId NOTIFY selectedTypeIdChanged)
    Q_PROPERTY(int selectedTypeIdx READ selectedTypeIdx WRITE setSelectedTypeIdx NOTIFY selectedTypeIdxChanged)

public:
    explicit ErasureConsoleModel(image_preferences::ErasureConsoleData *data);

    bool autoconnect() const { return m_data->autoconnect; }
    void setAutoconnect(bool autoconnect);

    // The display names of the allowed control types in type order, in the
    // window's language as it is when read.
    QStringList types() const;
    int selectedTypeId() const { return m_data->controlType.get(); }
    // -1 while the current type is restricted.
    int selectedTypeIdx() const;
    // An index beyond the allowed types changes nothing.
    void setSelectedTypeIdx(int index);

    void notifyAll() override;

signals:
    void autoconnectChanged(bool autoconnect);
    void typesChanged(const QStringList &types);
    void selectedTypeIdChanged(int typeId);
    void selectedTypeIdxChanged(int typeIdx);

private:
    std::vector<image_preferences::ErasureControlType> allowedTypes() const;
    void refresh();
};

} // namespace orvik::image_configuration::preferences
