#pragma once

#include <QString>
#include <QVariant>

// What this program offers beyond the old one is kept in "Pixaro.conf" beside "PX.CFG", so that
// "PX.CFG" keeps its 262 bytes and meaning. Each value is written as it changes.
QString OwnOptionsFilePath();
QVariant ReadOwnOption(const QString& key, const QVariant& fallback);
void WriteOwnOption(const QString& key, const QVariant& value);
