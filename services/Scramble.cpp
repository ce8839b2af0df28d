/*
 * Reversible character shifting for stored path lists. ScrambleText adds a position-dependent
 * offset to each character code, and UnscrambleText subtracts the same offset. Both stop after
 * 1000 characters.
 */
#include "services/Scramble.h"

#include "services/TextServices.h"

namespace {

constexpr int OffsetStart = 96;
constexpr int OffsetUpper = 128;
constexpr qsizetype MaxCharacters = 1000;

int offsetAt(qsizetype position)
{
    // Cycles over 33 offsets: position 0 gets 96, position 32 gets 128, and position 33 starts
    // again at 96.
    return OffsetStart + static_cast<int>(position % (OffsetUpper - OffsetStart + 1));
}

} // namespace

QString ScrambleText(QString& text)
{
    // The caller's own text is trimmed in place, not only the copy.
    text = TrimSpaces(text);
    QString result;
    const qsizetype count = qMin(text.size(), MaxCharacters);
    result.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const int code = text[i].unicode() + offsetAt(i);
        // Example: 'A' (65) at position 0 becomes 161. A code above 255 is left out of the result.
        if (code <= 255)
            result.append(QChar(code));
    }
    return result;
}

QString UnscrambleText(const QString& text)
{
    QString result;
    const qsizetype count = qMin(text.size(), MaxCharacters);
    result.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const int code = text[i].unicode() - offsetAt(i);
        // A negative code means the text was not scrambled this way, so the input is returned
        // whole.
        if (code < 0)
            return text;
        result.append(QChar(code));
    }
    return result;
}
