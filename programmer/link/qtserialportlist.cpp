/*
 * Lists the machine's serial ports and gives each the by-id link that points at it. Every ports()
 * call reads the links afresh and matches both sides by canonical path.
 */
#include "link/qtserialportlist.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

QtSerialPortList::QtSerialPortList(const QString &byIdFolder)
    : m_byIdFolder(byIdFolder)
{
}

QHash<QString, QString> QtSerialPortList::stableNames(const QString &byIdFolder)
{
    QHash<QString, QString> names;
    const QDir folder(byIdFolder);
    // System is needed because the links lead to device nodes, not regular files. Sorting by name
    // settles duplicates: of two links to one device, the later name replaces the earlier.
    for (const QFileInfo &link : folder.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        // A dangling link leads nowhere and is left out.
        const QString target = QFileInfo(link.absoluteFilePath()).canonicalFilePath();
        if (link.isSymLink() && !target.isEmpty())
            names.insert(target, link.absoluteFilePath());
    }
    return names;
}

QList<FoundPort> QtSerialPortList::ports() const
{
    const QHash<QString, QString> stable = stableNames(m_byIdFolder);
    QList<FoundPort> found;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        const QString device = info.systemLocation();
        const QString canonical = QFileInfo(device).canonicalFilePath();
        // A device with no canonical path is looked up by its plain location.
        found.append({device, info.description(), info.manufacturer(), info.serialNumber(),
                      stable.value(canonical.isEmpty() ? device : canonical)});
    }
    return found;
}
