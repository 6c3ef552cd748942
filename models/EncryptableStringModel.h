#pragma once

#include "EncryptableString.h"
#include "ModelBase.h"

#include <QObject>
#include <QString>

namespace orvik::image_configuration::preferences {

// One secret of a section as QML edits it. The tool cannot decrypt, so an
// encrypted value shows as empty text; typing a new text replaces it with plain
// text, which the document encrypts again when it is written.
class EncryptableStringModel : public QObject, public ModelBase<image_preferences::EncryptableString>
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool encrypted READ encrypted NOTIFY encryptedChanged)

public:
    explicit EncryptableStringModel(image_preferences::EncryptableString *data);

    QString text() const;
    bool encrypted() const { return m_data->encrypted; }

    void setText(const QString &text);

    void notifyAll() override;

signals:
    void textChanged(const QString &text);
    void encryptedChanged(bool encrypted);
};

} // namespace orvik::image_configuration::preferences
