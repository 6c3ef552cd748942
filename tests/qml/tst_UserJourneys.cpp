#include <QtTest>

class tst_UserJourneys : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(tst_UserJourneys)

#include "tst_UserJourneys.moc"
