#pragma once

#include "ModelBase.h"

#include <QObject>
#include <QStringList>

#include <cstdint>

namespace orvik::image_configuration::preferences {

// The report's UTC offset, chosen from the world's zones by position. An
// offset that no zone has (one a document brought along) shows no choice and
// stays as it is until one is made.
class TimezonesModel : public QObject, public ModelBase<std::int32_t>
{
    Q_OBJECT
    Q_PROPERTY(QStringList displayTexts READ displayTexts NOTIFY displayTextsChanged)
    Q_PROPERTY(int selectedId READ selectedId WRITE setSelectedId NOTIFY selectedIdChanged)

public:
    explicit TimezonesModel(std::int32_t *utcOffset) : ModelBase(utcOffset) {}

    QStringList displayTexts() const;
    int selectedId() const;
    void setSelectedId(int id);

    void notifyAll() override;

signals:
    void displayTextsChanged(const QStringList &texts);
    void selectedIdChanged(int id);
};

} // namespace orvik::image_configuration::preferences
