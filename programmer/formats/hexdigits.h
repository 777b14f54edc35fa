#pragma once

#include <array>

// Hex digit conversions of the record formats, by table: they run for every
// character of files of many megabytes.
class HexDigits
{
public:
    // The digit's value, or -1 for a character that is not a hex digit.
    static int value(char c) { return Values[static_cast<unsigned char>(c)]; }
    static char upper(unsigned nibble) { return Upper[nibble & 0xFu]; }
    // The two upper-case digits of a byte.
    static const char *pair(unsigned byte) { return &Pairs[2 * (byte & 0xFFu)]; }

private:
    static constexpr char Upper[] = "0123456789ABCDEF";
    static constexpr std::array<signed char, 256> Values = [] {
        std::array<signed char, 256> values{};
        values.fill(-1);
        for (int i = 0; i < 10; ++i)
            values[static_cast<unsigned char>('0' + i)] = static_cast<signed char>(i);
        for (int i = 0; i < 6; ++i) {
            values[static_cast<unsigned char>('A' + i)] = static_cast<signed char>(10 + i);
            values[static_cast<unsigned char>('a' + i)] = static_cast<signed char>(10 + i);
        }
        return values;
    }();
    static constexpr std::array<char, 512> Pairs = [] {
        std::array<char, 512> pairs{};
        for (unsigned i = 0; i < 256; ++i) {
            pairs[2 * i] = Upper[i >> 4];
            pairs[2 * i + 1] = Upper[i & 0xFu];
        }
        return pairs;
    }();
};
