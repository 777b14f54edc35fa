/*
 * Checks that the safety options start switched off, survive saving and loading, and are stored
 * under fixed keys. The tests work on INI files in one shared temporary folder, with a separate
 * file name per case so that no case sees another's settings. Where a test reads back what it
 * saved, the writing QSettings is destroyed first, as its destructor writes pending changes to the
 * file.
 */
#include "safety/safetyoptions.h"

#include <QSettings>
#include <algorithm>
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
    // Nothing has written this file, so load finds no keys and has to fall back to the defaults.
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
    // Counts through the eight on/off combinations, one bit per option. For example, bits = 5
    // gives the row "101": backup and log on, verify off.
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
        // The block matters here because the file is read raw below: the text must be on disk
        // before QFile opens it.
        QSettings settings(path, QSettings::IniFormat);
        SafetyOptions{true, false, true}.save(settings);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Windows writes CR LF and keeps the keys in the order they were set.
    const QByteArray text = file.readAll().replace("\r\n", "\n");
    QList<QByteArray> lines = text.split('\n');
    const qsizetype header = lines.indexOf("[Options]");
    QVERIFY2(header >= 0, text.constData());
    // Takes the four lines after the section header and sorts them, so the check holds whatever
    // order the keys were written in. The expected list below must therefore stay in sorted order.
    lines = lines.mid(header + 1, 4);
    std::sort(lines.begin(), lines.end());
    QCOMPARE(lines, (QList<QByteArray>{"BackupBeforeWriting=true", "BoxVerifyAfterProgram=false", "KeepWireLog=true",
                                       "VerifyAfterProgram=false"}));
}

QTEST_GUILESS_MAIN(tst_SafetyOptions)
#include "tst_safetyoptions.moc"
