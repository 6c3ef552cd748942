#pragma once

#include "ModelBase.h"
#include "SkipSector.h"

#include <QObject>
#include <QString>

namespace orvik::image_configuration::preferences {

// One range of sectors that verification leaves out. Sectors are signed
// 64-bit: a negative value v counts from the end of the drive (-1 is the last
// sector), so ranges compare as unsigned numbers, where every sector counted
// from the end comes after every sector counted from the start.
class SkipSectorModel : public QObject, public ModelBase<image_preferences::SkipSector>
{
    Q_OBJECT
    Q_PROPERTY(qint64 startSector READ startSector WRITE setStartSector NOTIFY startSectorChanged)
    Q_PROPERTY(qint64 endSector READ endSector WRITE setEndSector NOTIFY endSectorChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY commentChanged)
    Q_PROPERTY(bool invalid READ invalid NOTIFY invalidityChanged)
    Q_PROPERTY(bool startOverMax READ startOverMax NOTIFY startOverMaxChanged)
    Q_PROPERTY(bool endOverMax READ endOverMax NOTIFY endOverMaxChanged)
    Q_PROPERTY(bool startGtEnd READ startGtEnd NOTIFY startGtEndChanged)
    Q_PROPERTY(bool overlapping READ overlapping WRITE setOverlapping NOTIFY overlappingChanged)
    Q_PROPERTY(double maxValue READ maxValue CONSTANT)
    Q_PROPERTY(double minValue READ minValue CONSTANT)

public:
    static constexpr qint64 maxSector = 100000000000000LL;
    static constexpr qint64 minSector = -maxSector - 1;

    explicit SkipSectorModel(image_preferences::SkipSector *data);

    qint64 startSector() const { return m_data->startSector; }
    void setStartSector(qint64 sector);
    qint64 endSector() const { return m_data->endSector; }
    void setEndSector(qint64 sector);
    QString comment() const { return QString::fromStdString(m_data->comment); }
    void setComment(const QString &comment);

    bool invalid() const { return m_startOverMax || m_endOverMax || m_startGtEnd || m_overlapping; }
    bool startOverMax() const { return m_startOverMax; }
    bool endOverMax() const { return m_endOverMax; }
    bool startGtEnd() const { return m_startGtEnd; }
    bool overlapping() const { return m_overlapping; }
    void setOverlapping(bool overlapping);
    double maxValue() const { return static_cast<double>(maxSector); }
    double minValue() const { return static_cast<double>(minSector); }

    Q_INVOKABLE void updateValidity();

    void notifyAll() override;

signals:
    void startSectorChanged(qint64 start);
    void endSectorChanged(qint64 end);
    void commentChanged(const QString &text);
    void invalidityChanged(bool invalid);
    void startOverMaxChanged(bool over);
    void endOverMaxChanged(bool over);
    void startGtEndChanged(bool after);
    void overlappingChanged(bool overlapping);

private:
    bool m_startOverMax = false;
    bool m_endOverMax = false;
    bool m_startGtEnd = false;
    bool m_overlapping = false;
};

} // namespace orvik::image_configuration::preferences
