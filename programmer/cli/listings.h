#pragma once

#include <QJsonDocument>
#include <QString>

class QSettings;

// The two listings of veltra-cli: the chips and the serial ports.
namespace Listings {

QString ChipsText();
QJsonDocument ChipsJson();
QString PortsText(QSettings &settings);
QJsonDocument PortsJson(QSettings &settings);

} // namespace Listings
