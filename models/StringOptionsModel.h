#pragma once

#include "ModelBase.h"
#include "StringOptions.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace orvik::image_configuration::preferences {

// One single-choice option list: its texts, the chosen index and the chosen
// text. A display transform (translation, for instance) changes only what
// `options` shows; selecting by text always matches the stored texts.
class StringOptionsModel : public QObject, public ModelBase<image_preferences::StringOptions>
{
    Q_OBJECT
    Q_PROPERTY(QStringList options READ options NOTIFY optionsChanged)
    Q_PROPERTY(int selectedId READ selectedId WRITE setSelectedId NOTIFY selectedIdChanged)
    Q_PROPERTY(QString selectedEntry READ selectedEntry WRITE setSelectedEntry NOTIFY selectedEntryChanged)

public:
    using Transform = std::function<QString(const QString &)>;

    explicit StringOptionsModel(image_preferences::StringOptions *data, Transform transform = {});

    QStringList options() const;
    int selectedId() const;
    QString selectedEntry() const;

    // Indexes outside -1 .. count-1 are ignored: they name no option.
    void setSelectedId(int id);
    // A text that is no stored option clears the selection.
    void setSelectedEntry(const QString &entry);

    void notifyAll() override;

signals:
    void optionsChanged(const QStringList &options);
    void selectedIdChanged(int id);
    void selectedEntryChanged(const QString &entry);

private:
    Transform m_transform;
};

} // namespace orvik::image_configuration::preferences
