#include "safety/safetyoptions.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class tst_SafetyOptions : public QObject
{
    Q_OBJECT

private slots:
    void offByDefault();
    void roundTrip_data();
    void roundTrip();
    void storedUnderOptions();

private:
    QTemporaryDir m_folder;
};

void tst_SafetyOptions::offByDefault()
{
    QSettings settings(m_folder.filePath(QStringLiteral("empty.conf")), QSettings::IniFormat);
    QCOMPARE(SafetyOptions::load(settings), SafetyOptions());
    const SafetyOptions none;
    QVERIFY(!none.backupBeforeWriting && !none.verifyAfterProgram && !none.keepWireLog);
}

void tst_SafetyOptions::roundTrip_data()
{
    QTest::addColumn<bool>("backup");
    QTest::addColumn<bool>("verify");
    QTest::addColumn<bool>("log");
    for (int bits = 0; bits < 8; ++bits)
        QTest::addRow("%d%d%d", bits & 1, (bits >> 1) & 1, (bits >> 2) & 1)
            << bool(bits & 1) << bool(bits & 2) << bool(bits & 4);
}

void tst_SafetyOptions::roundTrip()
{
    QFETCH(bool, backup);
    QFETCH(bool, verify);
    QFETCH(bool, log);
    const QString path = m_folder.filePath(QStringLiteral("%1.conf").arg(QTest::currentDataTag()));
    const SafetyOptions options{backup, verify, log};
    {
        QSettings settings(path, QSettings::IniFormat);
        options.save(settings);
    }
    QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(SafetyOptions::load(settings), options);
}

void tst_SafetyOptions::storedUnderOptions()
{
    const QString path = m_folder.filePath(QStringLiteral("stored.conf"));
    {
        QSettings settings(path, QSettings::IniFormat);
        SafetyOptions{true, false, true}.save(settings);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("[Options]\nBackupBeforeWriting=true\nBoxVerifyAfterProgram=false\nKeepWireLog=true\n"
                           "VerifyAfterProgram=false\n"),
             text.constData());
}

QTEST_GUILESS_MAIN(tst_SafetyOptions)
#include "tst_safetyoptions.moc"
