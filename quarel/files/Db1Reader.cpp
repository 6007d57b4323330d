/*
 * Loads a data block's text into V memory and the data listing. ReadDb1Text clears V and splits
 * the text into rows (SplitDb1Text). It appends the MEND row, then for each row applies the
 * first-blank rule, lets ParseRow store the row's values, and keeps the row's text. ParseRow reads
 * a row's kind and start address and hands each value to one ValueStore. That store writes the
 * value as one, two or four bytes, highest first, into consecutive V cells and moves its own
 * address on, so a row's values fill memory one after another. PasteHoldsDataLine runs the same
 * split and rule but only asks IsDataLine.
 */
#include "quarel/files/Db1Reader.h"

#include "base/TextLines.h"
#include "quarel/engine/memory/RealBcd.h"
#include "quarel/files/AnsiText.h"
#include "quarel/files/TextRows.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace quarel::files {

using engine::Area;

namespace {

enum class RowKind { Byte, Word, Dword };

constexpr int VCells = engine::CellCount(Area::V);

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

int Saturate(long long v)
{
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

// The decimal number at the front of a value's text: optional sign, then digits.
int LeadingDecimal(std::string_view text)
{
    std::size_t p = 0;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        negative = text[p++] == '-';
    long long v = 0;
    for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p)
        if (v <= 1LL << 40)
            v = v * 10 + (text[p] - '0');
    return Saturate(negative ? -v : v);
}

std::string_view LeadingHexDigits(std::string_view text)
{
    std::size_t p = 0;
    while (p < text.size() && IsHexDigit(text[p]))
        ++p;
    return text.substr(0, p);
}

int HexNumber(std::string_view digits)
{
    long long v = 0;
    for (char c : digits)
        if (v <= 1LL << 40)
            v = v * 16 + HexValue(c);
    return Saturate(v);
}

// The decimal fraction at the front of a value's text (sign, digits, point, digits, exponent).
double LeadingReal(std::string_view text)
{
    std::size_t p = 0;
    const auto digits = [&] {
        while (p < text.size() && text[p] >= '0' && text[p] <= '9')
            ++p;
    };
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        ++p;
    digits();
    if (p < text.size() && text[p] == '.') {
        ++p;
        digits();
    }
    // An e counts as an exponent only when a digit follows it, with an optional sign between:
    // "1.5e" reads as 1.5.
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < text.size() && (text[q] == '+' || text[q] == '-'))
            ++q;
        if (q < text.size() && text[q] >= '0' && text[q] <= '9') {
            p = q;
            digits();
        }
    }
    const std::string number(text.substr(0, p));
    return std::strtod(number.c_str(), nullptr);
}

std::string UpperHex(int v)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(v));
    return text;
}

class ValueStore {
public:
    ValueStore(RowKind kind, long long address, engine::MemoryImage& memory)
        : kind_(kind)
        , n_(address)
        , memory_(memory)
    {
    }

    // One value's text, decimal or as written after "16#".
    void Store(std::string_view text, bool hex)
    {
        if (hex) {
            const std::string_view digits = LeadingHexDigits(text);
            // HexNumber clamps 16#FFFFFFFF to INT_MAX, but words and double words above 255 take
            // their bytes from the digits as written, so it still stores FF FF FF FF.
            StoreNumber(HexNumber(digits), std::string(digits));
            return;
        }
        // Only a double word takes a point as a real; in a byte or word row "1.5" stores 1.
        if (kind_ == RowKind::Dword && text.find('.') != std::string_view::npos) {
            // The real's bits then go through the same four-byte path as an integer.
            StoreNumber(static_cast<std::int32_t>(engine::RealToBits(LeadingReal(text))), {});
            return;
        }
        StoreNumber(LeadingDecimal(text), {});
    }

    // A character of quoted text, as its byte.
    void StoreCharacter(int code) { Cell(code & 0xFF); }

private:
    void Cell(int value)
    {
        // A cell outside V is dropped, but the address still moves on, so each later value of the
        // row keeps its own offset.
        if (n_ >= 0 && n_ < VCells)
            memory_.SetCell(Area::V, static_cast<int>(n_), value);
        ++n_;
    }

    void Zero(int count)
    {
        for (int k = 0; k < count; ++k)
            Cell(0);
    }

    // `digits` is the hexadecimal text as written, empty for a decimal value.
    void StoreNumber(int v, std::string digits)
    {
        switch (kind_) {
        case RowKind::Byte:
            // Byte cells hold 0-255: a wider value keeps its low byte.
            Cell(v & 0xFF);
            return;
        case RowKind::Word: {
            if (v < 0) {
                // Two's complement, big-endian, so the word reads back as the same number.
                Cell((v >> 8) & 0xFF);
                Cell(v & 0xFF);
                return;
            }
            // Up to 255 the high byte is 0: 200 stores 00 C8.
            if (v <= 255) {
                Cell(0);
                Cell(v);
                return;
            }
            // Above 255 the bytes come from the hexadecimal text: 1000 prints as 3E8, three
            // digits, so it stores 03 E8.
            const std::string t = digits.empty() ? UpperHex(v) : digits;
            if (t.size() >= 4) {
                Cell(HexNumber(std::string_view(t).substr(0, 2)));
                Cell(HexNumber(std::string_view(t).substr(2, 2)));
            } else if (t.size() == 3) {
                Cell(HexNumber(std::string_view(t).substr(0, 1)));
                Cell(HexNumber(std::string_view(t).substr(1, 2)));
            } else {
                Cell(0);
                Cell(HexNumber(t));
            }
            return;
        }
        case RowKind::Dword: {
            if (v < 0) {
                // -2 stores FF FF FF FE.
                const auto u = static_cast<std::uint32_t>(v);
                for (int shift = 24; shift >= 0; shift -= 8)
                    Cell(static_cast<int>((u >> shift) & 0xFFu));
                return;
            }
            if (v <= 255) {
                // 7 stores 00 00 00 07.
                Zero(3);
                Cell(v);
                return;
            }
            const std::size_t d = UpperHex(v).size();
            std::string t = digits.empty() ? UpperHex(v) : digits;
            if (t.size() > d)
                t.resize(d);
            // Bytes cut from the right: the last pair is the lowest byte.
            int bytes[4] = { 0, 0, 0, 0 };
            int slot = 3;
            // 300 is 12C, so slot 3 gets 2C, slot 2 gets 1 and the others stay 0, storing 00 00 01
            // 2C.
            for (std::size_t end = t.size(); end > 0 && slot >= 0; --slot) {
                const std::size_t start = end >= 2 ? end - 2 : 0;
                bytes[slot] = HexNumber(std::string_view(t).substr(start, end - start));
                end = start;
            }
            for (int b : bytes)
                Cell(b);
            return;
        }
        }
    }

    RowKind kind_;
    long long n_;
    engine::MemoryImage& memory_;
};

bool StartsWith(std::string_view row, std::string_view prefix)
{
    return row.substr(0, prefix.size()) == prefix;
}

void StoreText(std::string_view row, std::size_t p, ValueStore& store)
{
    // Open from the start, since the caller passes the position after the opening quote; each
    // further quote switches between storing and skipping, so 'AB'C'D' stores A, B and D.
    bool open = true;
    while (p < row.size()) {
        if (row[p] == '\'') {
            open = !open;
            ++p;
            continue;
        }
        std::size_t length = 1;
        const int code = NextAnsiCode(row, p, length);
        if (open)
            store.StoreCharacter(code);
        // The position moves on by as many bytes as NextAnsiCode reports for the character.
        p += length;
    }
}

} // namespace

void Db1Reader::ApplyFirstBlankRule(std::string& row)
{
    const std::size_t k = row.find(' ');
    // No blank, or a first blank past column 6, leaves the row as it is.
    if (k == std::string::npos || k > 6)
        return;
    if (k == 6) {
        row[6] = '\t';
        return;
    }
    // The text from column 6 on moves to column k.
    row = row.size() > 6 ? row.substr(0, k) + row.substr(6) : row.substr(0, k);
}

void Db1Reader::ParseRow(std::string_view row, engine::MemoryImage& memory)
{
    // Frame rows store nothing; they are tested first because "BEGI" and "DATA" would otherwise
    // match the B and D prefixes.
    if (StartsWith(row, "DATA") || StartsWith(row, "BEGI") || StartsWith(row, "END_"))
        return;
    RowKind kind;
    std::size_t p;
    if (StartsWith(row, "VB") || StartsWith(row, "B")) {
        kind = RowKind::Byte;
    } else if (StartsWith(row, "VW") || StartsWith(row, "W")) {
        kind = RowKind::Word;
    } else if (StartsWith(row, "VD") || StartsWith(row, "D")) {
        kind = RowKind::Dword;
    } else {
        return;
    }
    // A row that gets here starts with one of the prefixes, so row[0] exists.
    p = row[0] == 'V' ? 2 : 1;

    // The address: the leading digits of the text up to a TAB, a blank or the end.
    long long address = 0;
    bool inDigits = true;
    for (; p < row.size() && row[p] != '\t' && row[p] != ' '; ++p) {
        if (inDigits && row[p] >= '0' && row[p] <= '9') {
            // Growth stops once the address passes VCells, which keeps the number bounded and
            // makes every store of such a row fall outside V.
            if (address <= VCells)
                address = address * 10 + (row[p] - '0');
        } else {
            // Digits after the first other character are ignored: "VB12x4" starts at 12.
            inDigits = false;
        }
    }
    if (p < row.size())
        ++p; // the separator
    ValueStore store(kind, address, memory);

    // Tested before "16#" is skipped: nothing, or a TAB, after the separator means the row holds
    // no value.
    const bool anyValue = p < row.size() && row[p] != '\t';
    bool hex = false;
    if (StartsWith(row.substr(p), "16#")) {
        hex = true;
        p += 3;
    }
    // A quote after the separator starts text in a byte row only; word and double-word rows have
    // no text form.
    if (kind == RowKind::Byte && p < row.size() && row[p] == '\'') {
        StoreText(row, p + 1, store);
        return;
    }
    if (!anyValue)
        return;
    // Every blank closes the value before it and opens the next one.
    std::size_t start = p;
    // Values end at a TAB, so what follows a TAB is not read.
    for (; p < row.size() && row[p] != '\t'; ++p) {
        if (row[p] != ' ')
            continue;
        // Two blanks in a row close an empty value, which stores 0: "VB0 1  2" fills VB0..VB2 with
        // 1, 0 and 2.
        store.Store(row.substr(start, p - start), hex);
        hex = StartsWith(row.substr(p + 1), "16#");
        start = hex ? p + 4 : p + 1;
        if (hex)
            p += 3;
    }
    store.Store(row.substr(start, p > start ? p - start : 0), hex);
}

namespace {

// The text's rows, as many as fit before the MEND row.
TextRows SplitDb1Text(std::string_view text, bool fromFile)
{
    // The rows kept are capped at MaxLines, one fewer than the listing holds, so the MEND row
    // still fits.
    TextRows rows(DataBlockText::MaxLineLength, Db1Reader::MaxLines);
    base::TextLines source(text);
    std::string_view line;
    while (source.Next(line)) {
        for (const char c : line) {
            // In a file a "/" hides the rest of its line.
            if (fromFile && c == '/')
                break;
            // Leading TABs and blanks are written over by the next character.
            if (rows.Row().empty() && (c == '\t' || c == ' '))
                continue;
            rows.Add(c);
        }
        rows.End();
    }
    return rows;
}

} // namespace

Db1LoadResult Db1Reader::ReadDb1Text(
    std::string_view text, bool fromFile, DataBlockText& rows, engine::MemoryImage& memory)
{
    // Every V cell is cleared first, so cells the text does not name read as 0 after a load.
    memory.Clear(Area::V, 0, VCells);
    TextRows split = SplitDb1Text(text, fromFile);
    std::vector<std::string>& lines = split.Kept();
    // MEND starts with no data prefix, so ParseRow stores nothing for it.
    lines.emplace_back("MEND");

    // Rows of an earlier, longer text would otherwise remain below the new MEND.
    rows.Clear();
    for (std::size_t r = 0; r < lines.size(); ++r) {
        ApplyFirstBlankRule(lines[r]);
        ParseRow(lines[r], memory);
        rows.SetRow(static_cast<int>(r), lines[r]);
    }
    // LineCount leaves out the MEND row.
    return { static_cast<int>(lines.size()) - 1, split.Cut() };
}

bool Db1Reader::PasteHoldsDataLine(std::string_view text)
{
    TextRows split = SplitDb1Text(text, false);
    for (std::string& row : split.Kept()) {
        // The rule works on the split's own copies; nothing is stored.
        ApplyFirstBlankRule(row);
        if (IsDataLine(row))
            return true;
    }
    return false;
}

bool Db1Reader::IsDataLine(std::string_view row)
{
    std::size_t p = 0;
    if (StartsWith(row, "VB") || StartsWith(row, "VW") || StartsWith(row, "VD"))
        p = 2;
    else if (StartsWith(row, "B") || StartsWith(row, "W") || StartsWith(row, "D"))
        p = 1;
    else
        return false;
    // With no TAB or blank, find_first_of gives npos, which the min turns into the row's end.
    const std::size_t end = std::min(row.find_first_of("\t ", p), row.size());
    const std::string_view address = row.substr(p, end - p);
    // Stricter than ParseRow: "VB12x4 5" is no data line, though ParseRow stores its value at
    // VB12.
    return !address.empty() && address.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace quarel::files
