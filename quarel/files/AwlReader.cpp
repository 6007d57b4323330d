#include "quarel/files/AwlReader.h"

#include "base/TextLines.h"
#include "quarel/files/AwlStatement.h"
#include "quarel/files/TextRows.h"
#include "quarel/files/Utf8Cut.h"

#include <algorithm>
#include <array>

namespace quarel::files {

namespace {

TextRows ProgramRows()
{
    return TextRows(AwlReader::MaxLineLength, AwlReader::MaxLines);
}

// Rule 3 of the file reader for one character: false when it makes the row a comment line,
// whose rest goes with it.
bool StoreFileCharacter(TextRows& rows, char c)
{
    if (!rows.Add(c))
        return true;
    std::string& row = rows.Row();
    if (row[0] == ' ') {
        row.clear(); // leading blanks go
    } else if (row.size() >= 2 && row[0] == '/' && row[1] == '/') {
        row.clear();
        return false;
    }
    return true;
}

TextRows SplitFile(std::string_view text)
{
    TextRows rows = ProgramRows();
    base::TextLines source(text);
    std::string_view line;
    while (source.Next(line)) {
        // A comment line goes whole, up to its line end.
        AwlReader::ReadFileLine(line, [&rows](char c) { return StoreFileCharacter(rows, c); });
        rows.End();
    }
    return rows;
}

TextRows SplitPaste(std::string_view text)
{
    TextRows rows = ProgramRows();
    base::TextLines source(text);
    std::string_view line;
    while (source.Next(line)) {
        for (const char c : line)
            rows.Add(c);
        rows.End();
    }
    return rows;
}

bool PassesEndCheck(const TextRows& rows)
{
    const std::string& last = rows.Last();
    return rows.Count() >= 1
        && (last.starts_with("MEND") || last.starts_with("RET") || last.starts_with("END_"));
}

AwlLoadResult Store(
    std::vector<std::string> rows, bool loaded, bool cut, bool reformatV31, engine::ProgramText& program)
{
    const int lineCount = static_cast<int>(rows.size());
    rows.emplace_back("***");
    if (reformatV31)
        AwlReader::ReformatV31(rows);
    program.Clear();
    for (int r = 0; r < lineCount; ++r)
        program.SetLine(r, rows[static_cast<std::size_t>(r)]);
    program.SetLine(lineCount, "***");
    return { loaded, lineCount, cut };
}

// Pass A: the first blank within columns 0-6 is widened so that what follows starts at column 7.
void OperandToColumn7(std::string& row, std::size_t limit)
{
    if (row == "BEGIN")
        return;
    const std::size_t k = row.find(' ');
    if (k == std::string::npos || k > 6)
        return;
    row = row.substr(0, k) + std::string(7 - k, ' ') + row.substr(k + 1);
    CutText(row, limit);
}

// A pasted line typed with blanks after its mnemonic ("LD I0.0", "LD  I0.0") would have the
// interpreter read its operand from the wrong column: when the operand starts before column 7,
// the line is laid out as pass A lays out a line with one blank. Lines already in columns,
// lines indented by two blanks or more and comment lines stay as they are, and nothing is cut
// but at the row's end.
void PastedOperandToColumn7(std::string& row)
{
    if (row.starts_with("//"))
        return;
    const std::size_t k = row.find(' ');
    const std::size_t operand = row.find_first_not_of(' ', k);
    if (k > 6 || operand > 6 || (k == 0 && operand > 1))
        return;
    row.erase(k + 1, operand - k - 1);
    OperandToColumn7(row, AwlReader::MaxLineLength);
}

// Pass B: one comma before the blank that separates the first two operands.
void CommaBetweenOperands(std::string& row)
{
    static constexpr std::array<std::string_view, 7> SkippedRows { "ORGANIZATION_BLOCK",
        "ORGANIZATION_BLOCK PRINCIPAL:OB1", "ORGANIZATION_BLOCK MAIN:OB1", "BEGIN", "END_ORGANIZATION_BLOCK",
        "SUBROUTINE_BLOCK SBR_0:SBR0", "INTERRUPT_BLOCK INT_0:INT0" };
    static constexpr std::array<std::string_view, 5> SkippedStarts { "TITLE", "NETWORK", "SUBR", "INTE",
        "/" };
    if (std::find(SkippedRows.begin(), SkippedRows.end(), row) != SkippedRows.end())
        return;
    for (std::string_view start : SkippedStarts)
        if (row.starts_with(start))
            return;
    // The blank stands between two operand characters: one before it, one after it. A blank
    // that only pads the first operand's column gets no comma.
    for (std::size_t k = 7; k <= 34 && k + 1 < row.size(); ++k) {
        if (row[k] == ' ' && row[k - 1] != ' ' && row[k + 1] != ' ') {
            row.insert(k, 1, ',');
            CutText(row, 35);
            return;
        }
    }
}

// The pasted text's lines as they are stored.
TextRows PastedLines(std::string_view text)
{
    TextRows rows = SplitPaste(text);
    for (std::string& row : rows.Kept())
        PastedOperandToColumn7(row);
    return rows;
}

} // namespace

AwlLoadResult AwlReader::ReadAwlText(std::string_view text, bool reformatV31, engine::ProgramText& program)
{
    TextRows rows = SplitFile(text);
    if (!PassesEndCheck(rows))
        return Store({}, false, false, reformatV31, program);
    return Store(std::move(rows.Kept()), true, rows.Cut(), reformatV31, program);
}

AwlLoadResult AwlReader::PasteAwlText(std::string_view text, engine::ProgramText& program)
{
    TextRows rows = PastedLines(text);
    return Store(std::move(rows.Kept()), true, rows.Cut(), false, program);
}

PasteVerdict AwlReader::CheckPaste(std::string_view text)
{
    TextRows rows = PastedLines(text);
    std::vector<std::string_view> lines;
    // Each row as the program holds it: a NUL in a line ends its row there.
    for (const std::string& row : rows.Kept())
        lines.push_back(std::string_view(row).substr(0, row.find('\0')));
    // A DB1 text is data, whatever one of its lines may read as.
    if (lines.empty() || AwlStatement::IsDataBlockHeader(lines.front()))
        return {};
    for (const std::string_view line : lines)
        if (AwlStatement::HasTabBeforeOperand(line))
            return { PasteCheck::OperandOutOfPlace, std::string(line) };
    if (std::any_of(lines.begin(), lines.end(), AwlStatement::IsInstruction))
        return { PasteCheck::Program, {} };
    // No statement: the first line that tells why names the refusal.
    for (const std::string_view line : lines) {
        if (AwlStatement::HasOperandOutOfPlace(line))
            return { PasteCheck::OperandOutOfPlace, std::string(line) };
        if (AwlStatement::NamesNoSubroutine(line))
            return { PasteCheck::NoSubroutine, std::string(line) };
        if (AwlStatement::NamesNoInterruptRoutine(line))
            return { PasteCheck::NoInterruptRoutine, std::string(line) };
    }
    return {};
}

void AwlReader::ReformatV31(std::vector<std::string>& rows)
{
    for (std::string& row : rows)
        OperandToColumn7(row, 34);
    for (std::string& row : rows)
        CommaBetweenOperands(row);
}

} // namespace quarel::files
