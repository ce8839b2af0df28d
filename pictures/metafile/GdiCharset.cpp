/*
 * Turns the text bytes of a record into a QString according to the font's character set. The
 * symbol set is mapped byte by byte through fixed tables. Other known sets are named as iconv code
 * pages and converted in chunks. Unknown sets, and code pages iconv cannot open, are read as
 * Latin-1.
 */
#include "pictures/metafile/GdiCharset.h"

#include <array>
#include <cerrno>
#include <iconv.h>

namespace {

// The upper half of the Symbol encoding (0xA0 to 0xFF); 0 where it has no character.
constexpr std::array<char16_t, 96> SymbolHigh{
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191,
    0x2192, 0x2193, 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248,
    0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283,
    0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209, 0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3, 0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211,
    0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA, 0,      0x232A, 0x222B, 0x2320,
    0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0};

// Letters 0x41 to 0x7A: Greek in the Symbol encoding, with the few signs among them.
constexpr std::array<char16_t, 58> SymbolLetters{
    0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B,
    0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E,
    0x03A8, 0x0396, u'[',   0x2234, u']',   0x22A5, u'_',   0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4,
    0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0,
    0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};

// Checks a handful of single remapped bytes first, then the letter table for 0x41 to 0x7A, then
// the upper table. Anything else, including a 0 entry, passes through as the same code point: 0x61
// reads SymbolLetters[0x20], while 0x31 stays '1'.
char16_t symbolCharacter(quint8 byte)
{
    switch (byte) {
    case 0x22: return 0x2200;
    case 0x24: return 0x2203;
    case 0x27: return 0x220B;
    case 0x2A: return 0x2217;
    case 0x2D: return 0x2212;
    case 0x40: return 0x2245;
    case 0x7E: return 0x223C;
    default: break;
    }
    if (byte >= 0x41 && byte <= 0x7A)
        return SymbolLetters[byte - 0x41];
    if (byte >= 0xA0 && SymbolHigh[byte - 0xA0] != 0)
        return SymbolHigh[byte - 0xA0];
    return byte;
}

// Charsets 0 and 1 share one page; any value not listed gives nullptr, which sends the caller to
// Latin-1.
const char* codePage(quint8 charset)
{
    switch (charset) {
    case 0:
    case 1: return "CP1252";
    case 77: return "MACINTOSH";
    case 128: return "CP932";
    case 129: return "CP949";
    case 130: return "JOHAB";
    case 134: return "CP936";
    case 136: return "CP950";
    case 161: return "CP1253";
    case 162: return "CP1254";
    case 163: return "CP1258";
    case 177: return "CP1255";
    case 178: return "CP1256";
    case 186: return "CP1257";
    case 204: return "CP1251";
    case 222: return "CP874";
    case 238: return "CP1250";
    case 255: return "CP437";
    default: return nullptr;
    }
}

// Bytes the code page has no character for come out as the replacement character, one each.
QString throughIconv(QByteArrayView bytes, const char* page)
{
    iconv_t converter = iconv_open("UTF-16LE", page);
    if (converter == iconv_t(-1))
        return QString::fromLatin1(bytes.data(), bytes.size());
    QString text;
    std::array<char16_t, 256> buffer{};
    auto* in = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    // Converts through a 256-unit buffer, appending whatever was written after each call, until
    // every input byte is consumed.
    while (inLeft > 0) {
        auto* out = reinterpret_cast<char*>(buffer.data());
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        // The number of characters written is the bytes used divided by two, since UTF-16 units
        // are two bytes each.
        text.append(QStringView(buffer.data(), qsizetype((sizeof buffer - outLeft) / 2)));
        // E2BIG only means the buffer filled, so the loop simply goes round again; any other error
        // costs one input byte and yields one replacement character.
        if (result == size_t(-1) && errno != E2BIG) {
            text.append(QChar::ReplacementCharacter);
            ++in;
            --inLeft;
        }
    }
    iconv_close(converter);
    return text;
}

} // namespace

QString DecodeGdiText(QByteArrayView bytes, quint8 charset)
{
    if (charset == SymbolCharset) {
        // One character per byte, so the result is exactly as long as the input.
        QString text(bytes.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i)
            text[i] = QChar(symbolCharacter(quint8(bytes[i])));
        return text;
    }
    const char* page = codePage(charset);
    return page ? throughIconv(bytes, page) : QString::fromLatin1(bytes.data(), bytes.size());
}
