/*
 * Reads and writes single options in an INI file in the program folder, opening the file afresh
 * for each call so no settings object lives between calls.
 */
#include "services/OwnOptions.h"

#include "services/PathServices.h"

#include <QSettings>

QString OwnOptionsFilePath()
{
    return AddSlash(ProgramFolder()) + "Pixaro.conf";
}

QVariant ReadOwnOption(const QString& key, const QVariant& fallback)
{
    return QSettings(OwnOptionsFilePath(), QSettings::IniFormat).value(key, fallback);
}

void WriteOwnOption(const QString& key, const QVariant& value)
{
    QSettings options(OwnOptionsFilePath(), QSettings::IniFormat);
    options.setValue(key, value);
    options.sync();
}
