/*
 * Builds a per-sender log of signal emissions for tests. The constructor hooks each signal from
 * declaredBy's own methods onward with two connections: a QSignalSpy to capture the arguments and
 * the record slot to format them. record turns each emission into "name(arg,arg)" in order. take
 * hands back the accumulated entries and empties the log.
 */
#include "SignalLog.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <utility>

SignalLog::SignalLog(QObject *sender) : SignalLog(sender, *sender->metaObject())
{
}

SignalLog::SignalLog(QObject *sender, const QMetaObject &declaredBy)
{
    const QMetaObject *meta = sender->metaObject();
    // record is looked up by signature so that it can be connected to each signal's QMetaMethod.
    const QMetaMethod record = metaObject()->method(metaObject()->indexOfSlot("record()"));
    // The spies are indexed by method index, which is what senderSignalIndex returns. The vector
    // therefore spans every method, and non-signal slots stay null.
    m_spies.resize(static_cast<std::size_t>(meta->methodCount()));
    // Starting at declaredBy's method offset skips the methods of its bases, such as QObject's
    // destroyed.
    for (int i = declaredBy.methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // The spy connects first, so it holds the arguments when record() runs.
        m_spies[static_cast<std::size_t>(i)] = std::make_unique<QSignalSpy>(sender, method);
        connect(sender, method, this, record);
    }
}

SignalLog::~SignalLog() = default;

QStringList SignalLog::take()
{
    return std::exchange(m_entries, {});
}

void SignalLog::record()
{
    const int index = senderSignalIndex();
    // Each emission reaches the spy before record, so takeFirst removes exactly this emission's
    // arguments.
    QSignalSpy &spy = *m_spies[static_cast<std::size_t>(index)];
    QStringList arguments;
    for (const QVariant &argument : spy.takeFirst()) {
        // String lists are bracketed, so their commas are kept apart from the argument separators,
        // giving for example "[a,b]".
        arguments.append(argument.userType() == QMetaType::QStringList
                             ? QLatin1Char('[') + argument.toStringList().join(QLatin1Char(',')) + QLatin1Char(']')
                             : argument.toString());
    }
    m_entries.append(QString::fromLatin1(sender()->metaObject()->method(index).name()) + QLatin1Char('(')
                     + arguments.join(QLatin1Char(',')) + QLatin1Char(')'));
}
