#pragma once

#include "CustomSignatureData.h"
#include "EnablableModelBase.h"

#include <QObject>
#include <QString>

namespace orvik::image_configuration::preferences {

// Whether reports are signed with the image's own key, and the key's label.
// The controller switches it together with the key it holds.
class CustomSignatureModel : public QObject, public EnablableModelBase<image_preferences::CustomSignatureData>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)

public:
    explicit CustomSignatureModel(image_preferences::CustomSignatureData *data);

    QString label() const { return QString::fromStdString(m_data->label); }
    // Stores storedLabel(label).
    void setLabel(const QString &label);
    // The trimmed text; a blank one becomes a new UUID, since every key needs
    // a label to name its files.
    static QString storedLabel(const QString &label);
    void clearLabel();

    void notifyAll() override;

signals:
    void enabledChanged(bool enabled);
    void labelChanged(const QString &label);
};

} // namespace orvik::image_configuration::preferences
