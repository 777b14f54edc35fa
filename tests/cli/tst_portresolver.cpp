/*
 * Checks how a port name becomes a PortTarget, with its kind, device and problem text, and how
 * settings under Ports/CommN redirect it. The rows of each _data method feed the method of the
 * same name, which runs once per row. resolve() builds its settings key from CommEntryNumber,
 * which has a table of its own. The last test writes its file as raw text, because QSettings would
 * quote the value when saving it.
 */
#include "cli/portresolver.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class tst_PortResolver : public QObject
{
    Q_OBJECT

private slots:
    void resolve_data();
    void resolve();
    void commEntryNumber_data();
    void commEntryNumber();
    void commaInAHandWrittenEntry();

private:
    QTemporaryDir m_folder;
};

void tst_PortResolver::resolve_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("device");

    using Kind = PortTarget::Kind;
    QTest::newRow("device path") << "/dev/ttyUSB0" << "" << int(Kind::Device) << "/dev/ttyUSB0";
    QTest::newRow("by-id path") << "/dev/serial/by-id/usb-FTDI_A1-if00-port0" << "" << int(Kind::Device)
                                << "/dev/serial/by-id/usb-FTDI_A1-if00-port0";
    QTest::newRow("COM name") << "COM3" << "" << int(Kind::Device) << "COM3";
    QTest::newRow("simulator") << "simulator" << "" << int(Kind::Simulator) << "";
    QTest::newRow("simulator any case") << "Simulator" << "" << int(Kind::Simulator) << "";
#ifndef Q_OS_WIN
    // Without an entry the names count from one and the devices from zero, so Comm1 gives
    // /dev/ttyS0 and comm8 gives /dev/ttyS7.
    QTest::newRow("Comm1 default") << "Comm1" << "" << int(Kind::Device) << "/dev/ttyS0";
    QTest::newRow("comm8 lower case") << "comm8" << "" << int(Kind::Device) << "/dev/ttyS7";
#endif
    QTest::newRow("Comm3 mapped") << "Comm3" << "/dev/ttyACM1" << int(Kind::Device) << "/dev/ttyACM1";
    QTest::newRow("Comm2 to the simulator") << "COMM2" << "simulator" << int(Kind::Simulator) << "";
    // One space, not an empty string: resolve() stores nothing for an empty value, and the row
    // would then test the default instead.
    QTest::newRow("Comm4 mapped to nothing") << "Comm4" << " " << int(Kind::Invalid) << "";
    QTest::newRow("Comm9 is a name of its own") << "Comm9" << "" << int(Kind::Device) << "Comm9";
}

void tst_PortResolver::resolve()
{
    QFETCH(QString, port);
    QFETCH(QString, stored);
    QFETCH(int, kind);
    QFETCH(QString, device);
    QSettings settings(m_folder.filePath(QStringLiteral("ports.ini")), QSettings::IniFormat);
    // All rows share one ports.ini, so an entry left by an earlier row would redirect a later one.
    settings.clear();
    const int number = PortResolver::CommEntryNumber(port);
    if (!stored.isEmpty())
        settings.setValue(QStringLiteral("Ports/Comm%1").arg(number), stored);
    const PortTarget target = PortResolver::Resolve(port, settings);
    QCOMPARE(int(target.kind), kind);
    QCOMPARE(target.device, device);
    // A problem text must be there exactly when the kind is Invalid.
    QCOMPARE(target.problem.isEmpty(), kind != int(PortTarget::Kind::Invalid));
}

void tst_PortResolver::commEntryNumber_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("number");
    QTest::newRow("Comm1") << "Comm1" << 1;
    QTest::newRow("COMM8") << "COMM8" << 8;
    QTest::newRow("Comm0") << "Comm0" << 0;
    // The whole name has to match: two digits give 0, not entry 1 with a rest.
    QTest::newRow("Comm10") << "Comm10" << 0;
    QTest::newRow("COM1") << "COM1" << 0;
    QTest::newRow("path") << "/dev/Comm1" << 0;
}

void tst_PortResolver::commEntryNumber()
{
    QFETCH(QString, port);
    QFETCH(int, number);
    QCOMPARE(PortResolver::CommEntryNumber(port), number);
}

// Written by hand, without quotes, the comma would make the entry a list.
void tst_PortResolver::commaInAHandWrittenEntry()
{
    const QString path = m_folder.filePath(QStringLiteral("comma.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Ports]\nComm2=/dev/serial/by-path/pci-0000:00:14.0-usb-0:1,2:1.0-port0\n");
    // Closing flushes the text before QSettings opens the same path.
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    const PortTarget target = PortResolver::Resolve(QStringLiteral("Comm2"), settings);
    QCOMPARE(int(target.kind), int(PortTarget::Kind::Device));
    QCOMPARE(target.device, QStringLiteral("/dev/serial/by-path/pci-0000:00:14.0-usb-0:1,2:1.0-port0"));
}

QTEST_GUILESS_MAIN(tst_PortResolver)
#include "tst_portresolver.moc"
