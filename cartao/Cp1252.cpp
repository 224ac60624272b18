/*
 * Converts text between Windows-1252 bytes and UTF-8, one character at a time by way of its
 * Unicode code point. Decoding looks bytes 0x80 to 0x9F up in a table, and encoding searches that
 * same table by value, so both directions follow one mapping. Input that has no counterpart or is
 * malformed becomes '?' and conversion goes on, so no error reaches the caller.
 */
#include "Cp1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Cp1252 {

namespace {

// Code points of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> Faixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The lead byte's high bits give the sequence length and each later byte carries six bits: U+20AC
// becomes E2 82 AC.
void acrescentarUtf8(std::string& saida, char32_t cp) {
    if (cp < 0x80) {
        saida += static_cast<char>(cp);
    } else if (cp < 0x800) {
        saida += static_cast<char>(0xC0 | (cp >> 6));
        saida += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        saida += static_cast<char>(0xE0 | (cp >> 12));
        saida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        saida += static_cast<char>(0xF0 | (cp >> 18));
        saida += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        saida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The byte of a character of the code page; none for the others.
std::optional<char> byteDe(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    // U+20AC is entry 0 and gives byte 0x80. U+0081 stands in the table as itself, but U+0080 is
    // in no entry and so has no byte.
    for (std::size_t i = 0; i < Faixa80.size(); ++i)
        if (Faixa80[i] == cp)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

char paraByte(char32_t cp) {
    return byteDe(cp).value_or('?');
}

} // namespace

bool Contem(char32_t cp) {
    return byteDe(cp).has_value();
}

std::string ParaUtf8(std::string_view bytes) {
    std::string saida;
    saida.reserve(bytes.size());
    for (char ch : bytes) {
        // Where plain char is signed, bytes from 0x80 up are negative and would fail the range
        // test, hence the unsigned copy.
        const auto b = static_cast<std::uint8_t>(ch);
        acrescentarUtf8(saida, b >= 0x80 && b < 0xA0 ? Faixa80[b - 0x80] : char32_t{b});
    }
    return saida;
}

std::string DeUtf8(std::string_view utf8) {
    std::string saida;
    saida.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<std::uint8_t>(utf8[i]);
        std::size_t extras = 0;
        char32_t cp = b;
        if ((b & 0xE0) == 0xC0) {
            extras = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extras = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extras = 3;
            cp = b & 0x07;
        }
        // A continuation byte (0x80 to 0xBF) or one from 0xF8 up cannot start a character.
        bool valido = b < 0x80 || extras > 0;
        for (std::size_t k = 1; valido && k <= extras; ++k) {
            valido = i + k < utf8.size() && (static_cast<std::uint8_t>(utf8[i + k]) & 0xC0) == 0x80;
            if (valido)
                cp = (cp << 6) | (static_cast<std::uint8_t>(utf8[i + k]) & 0x3F);
        }
        if (!valido) {
            saida += '?';
            ++i;
            continue;
        }
        saida += paraByte(cp);
        i += extras + 1;
    }
    return saida;
}

} // namespace Cp1252
