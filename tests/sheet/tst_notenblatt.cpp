/*
 * Checks that a newly built sheet starts with the default path in its EADD field and with 0 as its
 * kombinationsnummer.
 */
#include "sheet/Notenblatt.h"
#include "sheet/ScriptedDialogs.h"

#include <QtTest>

using namespace zensoria;

class TestNotenblatt : public QObject {
    Q_OBJECT
private slots:
    void initialState()
    {
        ScriptedDialogs d;
        Notenblatt s(d);
        QCOMPARE(s.text(QStringLiteral("EADD")), QStringLiteral("C:\\abi.dat"));
        QCOMPARE(s.kombinationsnummer(), 0);
    }
};

QTEST_GUILESS_MAIN(TestNotenblatt)
#include "tst_notenblatt.moc"
