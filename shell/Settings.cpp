/*
 * Keeps three settings in a fixed-layout file in the program folder: the folder, the view and the
 * skin number, each at its own offset and width. ReadSetting reads one field, and SaveSettings
 * writes all three over the old bytes. LoadSettings takes them into memory, and ValidateSettings
 * replaces any value that cannot be used, falling back to the home folder.
 */
#include "shell/Settings.h"

#include "browser/BrowserState.h"
#include "platform/SafeFile.h"
#include "platform/Volumes.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/Skins.h"
#include "services/TextServices.h"

#include <QDir>
#include <QFile>

namespace {

struct Field
{
    const char* key;
    int offset;
    int width;
};

// The offsets follow on: 0+250, 250+10 and 260+2, which ends at FileSize.
constexpr Field Fields[] = {{"CURFOLDERNAME", 0, 250}, {"CURTHUMBNAILTYPE", 250, 10}, {"CURSKINNO", 260, 2}};
constexpr int FileSize = 262;

const Field* fieldOf(const QString& key)
{
    for (const Field& field : Fields) {
        if (key == QLatin1String(field.key))
            return &field;
    }
    return nullptr;
}

void fallBackToHome()
{
    glCurFolderName = QDir::homePath();
    glCurDrive = DriveOf(glCurFolderName);
}

// Writes text at offset over a field of spaces; a longer text runs on into what follows.
void writeField(QByteArray& bytes, int offset, int width, const QByteArray& text)
{
    // With width 10 and a 3-byte text, all ten bytes are blanked and the three written at the
    // start. A 260-byte text at offset 0 with width 250 grows the end to 260.
    const qsizetype end = qMax<qsizetype>(offset + width, offset + text.size());
    if (bytes.size() < end)
        bytes.append(QByteArray(end - bytes.size(), ' '));
    bytes.replace(offset, width, QByteArray(width, ' '));
    bytes.replace(offset, text.size(), text);
}

} // namespace

QString SettingsFilePath()
{
    return ProgramFolder() + QStringLiteral("/PX.CFG");
}

QString ReadSetting(const QString& key)
{
    const QString path = SettingsFilePath();
    const Field* field = fieldOf(key);
    // An unknown key, or a missing or irregular file, gives an empty value.
    if (IsFile(path) != 1 || !field)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(field->offset))
        return {};
    QByteArray bytes = file.read(field->width);
    // The bytes read are cut at the first NUL and trimmed of spaces; a short file yields fewer
    // bytes.
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return TrimSpaces(QString::fromUtf8(bytes));
}

void SaveSettings()
{
    const QString path = SettingsFilePath();
    QByteArray bytes;
    // Only a regular file is read: a FIFO in its place would block the end for good.
    if (IsFile(path) == 1) {
        QFile old(path);
        if (old.open(QIODevice::ReadOnly))
            bytes = old.readAll();
    }
    if (bytes.size() < FileSize)
        bytes.append(QByteArray(FileSize - bytes.size(), ' '));
    // The folder is written first, so the view and skin written after it replace any overrun from
    // a long folder name.
    writeField(bytes, 0, 250, QFile::encodeName(glCurFolderName));
    writeField(bytes, 250, 10, glCurThumbNailType.toUtf8());
    writeField(bytes, 260, 2, QByteArray::number(glCurSkinNo));
    // Whole or not at all, and never in place of what is no regular file: a full disk or a crash
    // leaves the old settings as they were.
    SafeFile::WriteFile(path, bytes);
}

void LoadSettings()
{
    glCurFolderName = TrimSpaces(ReadSetting(QStringLiteral("CURFOLDERNAME")));
    glCurThumbNailType = ReadSetting(QStringLiteral("CURTHUMBNAILTYPE"));
    // A value of 2.5 rounds half-even to 2. A huge number is clamped to the qint16 range before
    // the cast, and ValidateSettings later resets it to 0.
    const double skin = RoundHalfEven(LeadingNumber(ReadSetting(QStringLiteral("CURSKINNO"))));
    glCurSkinNo = static_cast<qint16>(qBound(-32768.0, skin, 32767.0));
}

void ValidateSettings()
{
    // The drive is checked once more at the end, after the folder test has set glCurDrive.
    if (IsDriveReady(DriveOf(glCurFolderName)) == 0)
        fallBackToHome();
    if (glCurThumbNailType != QLatin1String("LARGE") && glCurThumbNailType != QLatin1String("CACHED") &&
        glCurThumbNailType != QLatin1String("NONE"))
        glCurThumbNailType = QStringLiteral("LARGE");
    // Skin numbers 0 to 14 are kept; 15 becomes 0.
    if (glCurSkinNo < 0 || glCurSkinNo > 14)
        glCurSkinNo = 0;
    if (TrimmedLength(glCurFolderName) == 0 || IsFolder(glCurFolderName) != 1)
        fallBackToHome();
    else
        glCurDrive = DriveOf(glCurFolderName);
    if (TrimmedLength(glCurDrive) == 0 || TrimmedLength(glCurFolderName) == 0 ||
        IsDriveReady(DriveOf(glCurFolderName)) == 0)
        fallBackToHome();
}
