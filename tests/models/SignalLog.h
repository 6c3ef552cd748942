#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QSignalSpy;

// Records every signal an object declares itself (not its Qt bases), in
// emission order, as "name(arg,arg)", so one expectation checks which signals
// fired, how often, in which order and with which values.
class SignalLog : public QObject
{
    Q_OBJECT

public:
    explicit SignalLog(QObject *sender);
    // Also the signals that the sender's bases from `declaredBy` on declare:
    // models whose properties a shared base class declares.
    SignalLog(QObject *sender, const QMetaObject &declaredBy);
    ~SignalLog() override;

    // The entries so far; the log starts afresh.
    QStringList take();

private slots:
    void record();

private:
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    QStringList m_entries;
};
