#pragma once

#include <QStringList>
#include <QtGlobal>

#include <utility>

// Collects what QAbstractItemModelTester reports, so a broken model contract
// fails the test instead of scrolling past.
class ModelTesterFindings
{
public:
    ModelTesterFindings() { s_previous = qInstallMessageHandler(&ModelTesterFindings::handle); }
    ~ModelTesterFindings() { qInstallMessageHandler(s_previous); }

    static QStringList take() { return std::exchange(s_findings, {}); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (QLatin1String(context.category) == QLatin1String("qt.modeltest"))
            s_findings.append(message);
        else
            s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_findings;
};
