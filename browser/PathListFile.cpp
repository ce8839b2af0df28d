#include "browser/PathListFile.h"

#include "platform/Application.h"
#include "platform/SafeFile.h"
#include "services/PathServices.h"
#include "services/Scramble.h"
#include "services/TextServices.h"

#include <QFile>
#include <QStringDecoder>

namespace {

constexpr qsizetype MaxStoredCharacters = 1000;
constexpr char RecordEnd = '\0';
constexpr char DeletedMark = '\x03';
constexpr QChar EscapeChar = u'%';
constexpr char HexDigits[] = "0123456789ABCDEF";

bool storedAsIs(QChar character)
{
    return character.unicode() >= 32 && character.unicode() <= 126 && character != EscapeChar;
}

// The path as plain characters. A character whose escapes would pass the limit ends it, so the
// cut never leaves half a character.
QString escapedPath(const QString& path)
{
    QString escaped;
    for (qsizetype i = 0; i < path.size();) {
        const bool pair = path.at(i).isHighSurrogate() && i + 1 < path.size() && path.at(i + 1).isLowSurrogate();
        const QString character = path.mid(i, pair ? 2 : 1);
        i += character.size();
        QString piece;
        if (!pair && storedAsIs(character.at(0))) {
            piece = character;
        } else {
            for (const char byte : character.toUtf8()) {
                const auto value = static_cast<quint8>(byte);
                piece += EscapeChar;
                piece += QChar(HexDigits[value >> 4]);
                piece += QChar(HexDigits[value & 15]);
            }
        }
        if (escaped.size() + piece.size() > MaxStoredCharacters)
            break;
        escaped += piece;
    }
    return escaped;
}

int hexValue(QChar digit)
{
    const char16_t code = digit.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (code >= u'A' && code <= u'F')
        return code - u'A' + 10;
    if (code >= u'a' && code <= u'f')
        return code - u'a' + 10;
    return -1;
}

// The folder a plain record names; the record as read when its escapes do not decode, as in
// files written before names were escaped.
QString unescapedPath(const QString& record)
{
    if (!record.contains(EscapeChar))
        return record;
    QByteArray bytes;
    for (qsizetype i = 0; i < record.size(); ++i) {
        if (record.at(i) != EscapeChar) {
            bytes += static_cast<char>(record.at(i).unicode());
            continue;
        }
        const int high = i + 2 < record.size() ? hexValue(record.at(i + 1)) : -1;
        const int low = high >= 0 ? hexValue(record.at(i + 2)) : -1;
        if (low < 0)
            return record;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString decoded = decoder.decode(bytes);
    return decoder.hasError() ? record : decoded;
}

QByteArray fileBytes(const QString& file)
{
    if (IsFile(file) != 1)
        return {};
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Hands each record that reads back as plain text, with the offset of its terminator, to take;
// stops when take returns true. Bytes after the last terminator are no record.
template <class Take> void walkRecords(const QByteArray& bytes, Take take)
{
    qsizetype start = 0;
    // Millions of records take seconds: an end signal must not wait for them.
    for (qsizetype end = bytes.indexOf(RecordEnd); end >= 0 && !TerminationRequested();
         end = bytes.indexOf(RecordEnd, start)) {
        // Unscrambling gives the text back unchanged when it fails.
        const QString text = UnscrambleText(TrimSpaces(QString::fromLatin1(bytes.constData() + start, end - start)));
        start = end + 1;
        if (!text.isEmpty() && IsPlainText(text) == 1 && take(unescapedPath(text), end))
            return;
    }
}

} // namespace

QString PathListFileName()
{
    return ProgramFolder() + QStringLiteral("/PLD.PXF");
}

void ReadPathListFile(const QString& file, QStringList& list)
{
    walkRecords(fileBytes(file), [&list](const QString& path, qsizetype) {
        if (list.size() == 1 && list.first().isEmpty())
            list.first() = path;
        else
            list.append(path);
        return false;
    });
}

bool AppendPathListRecord(const QString& file, const QString& path)
{
    const QString trimmed = TrimSpaces(path);
    if (IsFile(file) != 1 || trimmed.isEmpty())
        return false;
    QString text = escapedPath(trimmed);
    const QByteArray record = ScrambleText(text).toLatin1() + QByteArray(" \0", 2);
    // After the last whole record: a record cut off by a crash would otherwise swallow this one.
    return SafeFile::WriteRecordAt(file, record, fileBytes(file).lastIndexOf(RecordEnd) + 1);
}

void MarkPathListRecordDeleted(const QString& file, const QString& path)
{
    const QString wanted = TrimUpper(path);
    qsizetype mark = -1;
    walkRecords(fileBytes(file), [&wanted, &mark](const QString& read, qsizetype end) {
        if (TrimUpper(read) != wanted)
            return false;
        mark = end - 1;
        return true;
    });
    QFile out(file);
    if (mark >= 0 && out.open(QIODevice::ReadWrite) && out.seek(mark))
        out.write(&DeletedMark, 1);
}
