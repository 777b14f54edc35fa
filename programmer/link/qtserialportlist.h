#pragma once

#include "link/serialportlist.h"

#include <QHash>

// The serial ports as Qt Serial Port finds them, with the stable names that
// the links in a by-id folder (on Linux /dev/serial/by-id) give them.
class QtSerialPortList final : public SerialPortList
{
public:
    static constexpr char LinuxByIdFolder[] = "/dev/serial/by-id";

    explicit QtSerialPortList(const QString &byIdFolder = QString::fromLatin1(LinuxByIdFolder));

    QList<FoundPort> ports() const override;
    // Device path -> the link in the by-id folder that points at it.
    static QHash<QString, QString> stableNames(const QString &byIdFolder);

private:
    QString m_byIdFolder;
};
