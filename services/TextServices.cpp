/*
 * Text helpers that follow the old program's rules: space-only trimming, character filtering,
 * lenient and strict number reading, and number, size and date formatting. LeadingNumber reads a
 * number prefix and yields 0 when there is none. ParseNumber needs the whole trimmed text to be a
 * number, trying the C notation before the regional one. Formatting uses the system locale, and
 * rounding goes through RoundHalfEven.
 */
#include "services/TextServices.h"

#include "services/Numbers.h"

#include <cmath>
#include <limits>

QString TrimSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Only U+0020 counts; tabs and line breaks stay.
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString TrimUpper(const QString& text)
{
    return TrimSpaces(text).toUpper();
}

int TrimmedLength(const QString& text)
{
    const qsizetype length = TrimSpaces(text).size();
    // The result never exceeds 32767; a longer text reports 0.
    return length > 32767 ? 0 : static_cast<int>(length);
}

QString CapitaliseWords(const QString& text)
{
    static const QString wordStarts = QStringLiteral(" .,([-&");
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        // A letter is capitalised at the start or after a space or one of ".,([-&". Example:
        // "ann-marie (x)" gives "Ann-Marie (X)".
        if (i == 0 || wordStarts.contains(text[i - 1]))
            result[i] = result[i].toUpper();
    }
    return result;
}

QString CleanFileName(const QString& text)
{
    // Each of these characters is removed, not replaced: "a:b?.jpg" gives "ab.jpg".
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!forbidden.contains(c))
            result.append(c);
    }
    return result;
}

QString RemoveChar(const QString& text, const QString& character)
{
    // Every occurrence of the first character of character is removed; an empty character leaves
    // the text unchanged.
    if (character.isEmpty())
        return text;
    QString result = text;
    return result.remove(character.at(0));
}

namespace {
bool isPlainChar(QChar c)
{
    // Plain means codes 32 to 127, so tabs, line breaks and any non-ASCII character fail.
    return c.unicode() >= 32 && c.unicode() <= 127;
}
} // namespace

int IsPlainText(const QString& text)
{
    for (const QChar c : text) {
        if (!isPlainChar(c))
            return 0;
    }
    return 1;
}

QString KeepPlainChars(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (isPlainChar(c))
            result.append(c);
    }
    return result;
}

double LeadingNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Skips leading spaces and tabs, then reads an optional sign, digits, an optional fraction and
    // an optional exponent. Examples: "  12.5kg" gives 12.5, "-3e2x" gives -300, and "e5" gives 0.
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    // The unicode() < 128 check keeps non-ASCII digits, which isDigit accepts, out of the number.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    // A sign or point with no digit is no number: "-." gives 0.
    if (digits == 0)
        return 0;
    qsizetype end = i;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype exponentStart = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        // An 'e' with no exponent digits is left out: "7e" reads as 7.
        if (j > exponentStart)
            end = j;
    }
    bool ok = false;
    // The C locale makes '.' the point whatever the region; an overflowing text such as "1e999"
    // comes back as 0.
    const double value = QLocale::c().toDouble(QStringView(text).mid(start, end - start), &ok);
    return ok && std::isfinite(value) ? value : 0;
}

bool ParseNumber(const QString& text, double& value)
{
    const QString trimmed = TrimSpaces(text);
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    // C notation is tried first, so "1.5" reads the same in every region. The regional reader only
    // sees what the C one refused, such as "1,5" where the comma is the decimal point.
    double parsed = QLocale::c().toDouble(trimmed, &ok);
    if (!ok)
        parsed = RegionalLocale().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

QString BlankIfZero(const QString& text)
{
    // Zero or no leading number blanks the text: "0.00" and "abc" give the empty text, while "5
    // items" stays.
    return LeadingNumber(text) == 0 ? QString() : text;
}

qint32 NumberOrZero(const QString& text)
{
    double value = 0;
    if (!ParseNumber(text, value))
        return 0;
    // The sign is dropped and halves round to even, so "-2.5" gives 2; a value above the qint32
    // range gives 0.
    const double rounded = RoundHalfEven(std::fabs(value));
    return rounded > std::numeric_limits<qint32>::max() ? 0 : static_cast<qint32>(rounded);
}

QLocale RegionalLocale()
{
    QLocale locale = QLocale::system();
    // DefaultNumberOptions turns digit grouping on, so 1234.5 with two decimals shows as
    // "1,234.50" where comma grouping is the regional rule.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale;
}

QString FormatNumberText(QString& text)
{
    // Blank input is set to "0" in the caller's text as well.
    if (TrimSpaces(text).isEmpty())
        text = QStringLiteral("0");
    double value = 0;
    // Unparseable text gives "0" but leaves the caller's text as it was.
    if (!ParseNumber(text, value))
        return QStringLiteral("0");
    return RegionalLocale().toString(value, 'f', 2);
}

namespace {

// Two decimals at most, halves to even, no grouping and no trailing zeros.
QString shortNumber(double value)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Rounded to hundredths before formatting: 0.125 gives 12.5 hundredths, which round to 12 and
    // show as "0.12".
    QString text = locale.toString(RoundHalfEven(value * 100) / 100, 'f', 2);
    const QString point = locale.decimalPoint();
    // Trailing zeros are dropped only when there is a decimal point, so "120" keeps its zero,
    // "1.50" becomes "1.5" and "2.00" becomes "2".
    if (text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

} // namespace

QString FormatFileSize(double bytes)
{
    if (!std::isfinite(bytes))
        return {};
    // Units step by 1000, not 1024: 999 gives "999 Bytes" and 1500 gives "1.5KB".
    if (bytes < 1000)
        return shortNumber(bytes) + QStringLiteral(" Bytes");
    if (bytes < 1000000)
        return shortNumber(bytes / 1000) + QStringLiteral("KB");
    if (bytes < 1000000000)
        return shortNumber(bytes / 1000000) + QStringLiteral("MB");
    return shortNumber(bytes / 1000000000) + QStringLiteral("GB");
}

QString FormatDateTimeText(const QDateTime& value, int wantDate, int wantTime)
{
    if (!value.isValid())
        return {};
    QString date;
    if (wantDate == 1) {
        const QDate d = value.date();
        const QString month = RegionalLocale().monthName(d.month(), QLocale::LongFormat).left(3);
        // Day and year are not zero-padded, and the month is the first three letters of the
        // regional long month name.
        date = QStringLiteral("%1/%2/%3").arg(d.day()).arg(month).arg(d.year());
    }
    QString time;
    if (wantTime == 1) {
        const QTime t = value.time();
        // Twelve-hour clock: hour 0 shows as 12 AM, 12 as 12 PM and 13 as 1 PM. Minutes and
        // seconds are not padded, so 13:05:09 prints "1:5:9PM".
        const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
        time = QStringLiteral("%1:%2:%3%4")
                   .arg(hour12)
                   .arg(t.minute())
                   .arg(t.second())
                   .arg(t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
    }
    // The two spaces are always there, so a date alone ends in them and a time alone starts with
    // them. wantDate and wantTime count only when exactly 1.
    return date + QStringLiteral("  ") + time;
}
