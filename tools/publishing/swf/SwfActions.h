#pragma once

#include <QByteArray>
#include <QString>

/// AVM1 byte code for frames and buttons. Pieces join with +, and any other byte code may stand among them.
namespace quillo::publishing::actions {

QByteArray stop();
/// Frames count from 0. The timeline stops there.
QByteArray goToFrame(int frame);
/// Opens the address in a window ("_blank", "_self"), or loads it as a movie ("_level1").
QByteArray getUrl(const QString& url, const QString& target = "_blank");
/// Fetches the address as variables for the main timeline.
QByteArray loadVariables(const QString& url);
QByteArray loopForever();

} // namespace quillo::publishing::actions
