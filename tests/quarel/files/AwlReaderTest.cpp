// The AWL file reader, the pasted program and the Microwin V3.1 reformat, on small texts.
#include "quarel/files/AwlReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using quarel::engine::ProgramText;
using quarel::files::AwlLoadResult;
using quarel::files::AwlReader;
using quarel::files::PasteCheck;

namespace {

// Rows 0 up to and including the first "***" row (at most 12, which no case reaches).
std::vector<std::string> Rows(const ProgramText& program)
{
    std::vector<std::string> rows;
    for (int r = 0; r < 12; ++r) {
        rows.push_back(program.RawRow(r).Text());
        if (rows.back() == "***")
            break;
    }
    return rows;
}

struct FileCase {
    const char* name;
    std::string text;
    bool loaded;
    std::vector<std::string> rows;
};

} // namespace

TEST(AwlReader, FileTextsBecomeRowsWithTheEndRowOrAnEmptyProgram)
{
    const std::string longLine(260, 'x');
    const FileCase cases[] = {
        { "three lines", "LD     I0.0\r\n=      Q0.0\r\nEND_ORGANIZATION_BLOCK\r\n", true,
            { "LD     I0.0", "=      Q0.0", "END_ORGANIZATION_BLOCK", "***" } },
        { "leading blanks go", "   LD     I0.0\r\n  MEND\r\n", true, { "LD     I0.0", "MEND", "***" } },
        { "a TAB takes the next character", "LD\tI0.0\r\nMEND\r\n", true, { "LD0.0", "MEND", "***" } },
        // A TAB right before a line's end is a blank there: the line ends, the next is read whole.
        { "a TAB before CR LF", "A\t\r\nB\r\nMEND\r\n", true, { "A", "B", "MEND", "***" } },
        { "a TAB ending a latch's contact keeps its coil",
            "Network 1\r\nLD     I0.0\r\nO      Q0.0\r\nAN     I0.1\t\r\n=      "
            "Q0.0\r\nEND_ORGANIZATION_BLOCK\r\n",
            true,
            { "Network 1", "LD     I0.0", "O      Q0.0", "AN     I0.1", "=      Q0.0",
                "END_ORGANIZATION_BLOCK", "***" } },
        { "a TAB after a network header keeps its LD",
            "Network 1\t\r\nLD     I0.0\r\n=      Q0.0\r\nMEND\r\n", true,
            { "Network 1", "LD     I0.0", "=      Q0.0", "MEND", "***" } },
        { "a TAB ending the last program line", "LD     I0.0\r\n=      Q0.0\t\r\nEND_ORGANIZATION_BLOCK\r\n",
            true, { "LD     I0.0", "=      Q0.0", "END_ORGANIZATION_BLOCK", "***" } },
        { "two TABs before the line end", "A\t\t\r\nB\r\nMEND\r\n", true, { "A", "B", "MEND", "***" } },
        { "comment lines go, other slashes stay",
            "// heading\r\nNETWORK 1 // start\r\n/I     VW0, VW2\r\n//\tx\r\nMEND\r\n", true,
            { "NETWORK 1 // start", "/I     VW0, VW2", "MEND", "***" } },
        { "empty lines go", "\r\n\r\nLD     I0.0\r\n\r\n   \r\nRETI\r\n", true,
            { "LD     I0.0", "RETI", "***" } },
        { "END_ of any block passes", "END_SUBROUTINE_BLOCK\r\n", true, { "END_SUBROUTINE_BLOCK", "***" } },
        { "a line is cut at 249", longLine + "\r\nMEND\r\n", true, { std::string(249, 'x'), "MEND", "***" } },
        { "a LF alone ends a line", "X\nY\r\nMEND\r\n", true, { "X", "Y", "MEND", "***" } },
        // A last line without a line end is a line: it passes the end check, or fails it.
        { "END_ without its line end", "LD     I0.0\r\n=      Q0.0\r\nEND_ORGANIZATION_BLOCK", true,
            { "LD     I0.0", "=      Q0.0", "END_ORGANIZATION_BLOCK", "***" } },
        { "MEND, then a line without its end", "MEND\r\nLD     I0.0", false, { "***" } },
        { "a comment without its end after MEND", "MEND\r\n// done", true, { "MEND", "***" } },
        { "one line alone", "MEND", true, { "MEND", "***" } },
        { "empty file", "", false, { "***" } },
        { "LF line ends only", "LD     I0.0\nMEND\n", true, { "LD     I0.0", "MEND", "***" } },
        { "LF ends a comment line", "// note\nLD     I0.0\nMEND\n", true, { "LD     I0.0", "MEND", "***" } },
        // A lone CR ends a line as CR LF does, in code and comment lines and under a TAB.
        { "CR line ends only", "LD     I0.0\r=      Q0.3\rEND_ORGANIZATION_BLOCK\r", true,
            { "LD     I0.0", "=      Q0.3", "END_ORGANIZATION_BLOCK", "***" } },
        { "a lone CR, then CR LF", "LD\r\r\nMEND\r\n", true, { "LD", "MEND", "***" } },
        { "a lone CR ends a comment line", "// note\rLD     I0.0\rMEND\r", true,
            { "LD     I0.0", "MEND", "***" } },
        { "a TAB before a lone CR", "A\t\rB\rMEND\r", true, { "A", "B", "MEND", "***" } },
        { "a TAB before a LF alone", "A\t\nB\nMEND\n", true, { "A", "B", "MEND", "***" } },
        // Ctrl-Z or a NUL ends the text where only blanks, line ends and such marks follow it.
        { "Ctrl-Z after the last line end", "LD     I0.0\r\nEND_ORGANIZATION_BLOCK\r\n\x1A", true,
            { "LD     I0.0", "END_ORGANIZATION_BLOCK", "***" } },
        { "NULs after the last line end", std::string("MEND\r\n\0\0\0", 9), true, { "MEND", "***" } },
        { "blanks, line ends and marks after the mark", std::string("MEND\r\n\x1A \r\n\0\x1A", 11), true,
            { "MEND", "***" } },
        { "Ctrl-Z right after the last line", "RET\x1A", true, { "RET", "***" } },
        // Anywhere else it is a character of its line.
        { "Ctrl-Z in a comment line", "// ends \x1A here\r\nLD     I0.0\r\nMEND\r\n", true,
            { "LD     I0.0", "MEND", "***" } },
        { "Ctrl-Z in a title line", "TITLE=Belt \x1A\r\nLD     I0.0\r\nMEND\r\n", true,
            { "TITLE=Belt \x1A", "LD     I0.0", "MEND", "***" } },
        { "Ctrl-Z on a line of its own, lines after it", "LD     I0.0\r\n\x1A\r\nMEND\r\n", true,
            { "LD     I0.0", "\x1A", "MEND", "***" } },
        // A last line that ends in a TAB is a line as any other.
        { "a TAB, then CR LF, at the end", "LD     I0.0\r\nEND_ORGANIZATION_BLOCK\t\r\n", true,
            { "LD     I0.0", "END_ORGANIZATION_BLOCK", "***" } },
        { "a TAB, then LF, at the end", "LD     I0.0\nEND_ORGANIZATION_BLOCK\t\n", true,
            { "LD     I0.0", "END_ORGANIZATION_BLOCK", "***" } },
        { "a TAB, a line end and Ctrl-Z", "LD     I0.0\r\nEND_ORGANIZATION_BLOCK\t\r\n\x1A", true,
            { "LD     I0.0", "END_ORGANIZATION_BLOCK", "***" } },
        { "a TAB as the very last character", "LD     I0.0\r\nEND_ORGANIZATION_BLOCK\t", true,
            { "LD     I0.0", "END_ORGANIZATION_BLOCK", "***" } },
        { "a line of a TAB after the last", "MEND\r\n\t\r\n", true, { "MEND", "***" } },
        { "TABs among the marks after the last line", "MEND\r\n\x1A\t\x1A\t\r\n", true, { "MEND", "***" } },
        { "a TAB before DATA_BLOCK",
            "MEND\r\nEND_ORGANIZATION_BLOCK\t\r\nDATA_BLOCK DB1\r\nEND_DATA_BLOCK\t\n", true,
            { "MEND", "END_ORGANIZATION_BLOCK", "DATA_BLOCK DB1", "END_DATA_BLOCK", "***" } },
        // At the row's 249 bytes, half a UTF-8 character goes, on a last line that ends in a TAB too.
        { "half a character at the cap, then a TAB",
            "MEND\r\nEND_" + std::string(244, 'X') + "\xC3\xA9\t\r\n", true,
            { "MEND", "END_" + std::string(244, 'X'), "***" } },
        { "RE is not RET", "RE\r\n", false, { "***" } },
        { "CR as the last byte", "MEND\r", true, { "MEND", "***" } },
        { "TAB as the last byte", "MEND\r\n\t", true, { "MEND", "***" } },
    };
    for (const FileCase& c : cases) {
        ProgramText program;
        program.SetLine(0, "OLD");
        program.SetLine(1, "OLD");
        const AwlLoadResult result = AwlReader::ReadAwlText(c.text, false, program);
        EXPECT_EQ(result.Loaded, c.loaded) << c.name;
        EXPECT_EQ(Rows(program), c.rows) << c.name;
        EXPECT_EQ(result.LineCount, static_cast<int>(c.rows.size()) - 1) << c.name;
        EXPECT_EQ(program.EndRow(), result.LineCount) << c.name;
        EXPECT_FALSE(result.Cut) << c.name;
    }
}

TEST(AwlReader, PastedTextKeepsTabsBlanksAndCommentsAndAlwaysLoads)
{
    const FileCase cases[] = {
        { "tabs, blanks and comments stay", "LD\tI0.0\r\n  A      I0.1\r\n// note\r\n=      Q0.0\r\n", true,
            { "LD\tI0.0", "  A      I0.1", "// note", "=      Q0.0", "***" } },
        { "no empty rows", "LD     I0.0\r\n\r\n\r\n=      Q0.0\r\n", true,
            { "LD     I0.0", "=      Q0.0", "***" } },
        { "a last line without its end is a line", "LD     I0.0\r\n=      Q0.0", true,
            { "LD     I0.0", "=      Q0.0", "***" } },
        { "one line without its end, as typed", "LD I0.0", true, { "LD     I0.0", "***" } },
        { "LF, then a last line without its end", "LD     I0.0\n=      Q0.0", true,
            { "LD     I0.0", "=      Q0.0", "***" } },
        { "empty clipboard", "", true, { "***" } },
        { "no V3.1 comma", "MOVB 10 VB0\r\n", true, { "MOVB   10 VB0", "***" } },
        { "CR line ends keep every first character", "LD I0.0\r= Q0.3\r", true,
            { "LD     I0.0", "=      Q0.3", "***" } },
        { "lines after a Ctrl-Z", "LD     I0.0\r\n\x1A\r\n= Q0.0\r\n\x1A", true,
            { "LD     I0.0", "\x1A", "=      Q0.0", "***" } },
    };
    for (const FileCase& c : cases) {
        ProgramText program;
        const AwlLoadResult result = AwlReader::PasteAwlText(c.text, program);
        EXPECT_TRUE(result.Loaded) << c.name;
        EXPECT_EQ(Rows(program), c.rows) << c.name;
    }
}

// Text a student typed with one blank or a few after the mnemonic: the interpreter reads the
// operand at column 7.
TEST(AwlReader, APastedLineTypedWithBlanksAfterItsMnemonicGetsItsOperandAtColumn7)
{
    const std::string longCall = "CALL SBR0, I0.0, VW10, VD20, Q0.0, M0.0, M0.1";
    const std::pair<std::string, std::string> cases[] = {
        { "LD I0.0", "LD     I0.0" },
        { "= Q0.5", "=      Q0.5" },
        { "LDW= VW0, +5", "LDW=   VW0, +5" },
        { "MOVB 10 VB0", "MOVB   10 VB0" },
        { longCall, "CALL   " + longCall.substr(5) }, // not cut at 34
        { "LD " + std::string(246, 'x'), "LD     " + std::string(242, 'x') }, // the row's 249
        // More than one blank, the operand still before column 7.
        { "LD  I0.0", "LD     I0.0" },
        { "LD   I0.0", "LD     I0.0" },
        { "A     I0.1", "A      I0.1" },
        { "LDN   I0.0", "LDN    I0.0" },
        { "MOVB  10 VB0", "MOVB   10 VB0" },
        { "LD  I0.0  // start", "LD     I0.0  // start" },
        { "LD  " + std::string(245, 'x'), "LD     " + std::string(242, 'x') },
        // Already in columns, or no operand before column 7: as pasted.
        { "LD     I0.0", "LD     I0.0" },
        { "LD      I0.0", "LD      I0.0" },
        { "ABCDEF  x", "ABCDEF  x" },
        { "LD  ", "LD  " },
        { "  LD\tI0.0", "  LD\tI0.0" },
        { "LD\tI0.0", "LD\tI0.0" },
        { "// a note", "// a note" },
        { "LD ", "LD " },
        { "ABCDEF x", "ABCDEF x" },
        { "NETWORK 1", "NETWORK 1" },
        { "Network 1 // start", "Network 1 // start" },
        { "ORGANIZATION_BLOCK MAIN:OB1", "ORGANIZATION_BLOCK MAIN:OB1" },
        { "TITLE=Start and stop", "TITLE=Start and stop" },
    };
    for (const auto& [pasted, stored] : cases) {
        ProgramText program;
        AwlReader::PasteAwlText(pasted + "\r\n", program);
        EXPECT_EQ(Rows(program), (std::vector<std::string> { stored, "***" })) << pasted;
    }

    // A file is read as before.
    ProgramText program;
    AwlReader::ReadAwlText("LD I0.0\r\nLD  I0.1\r\nMEND\r\n", false, program);
    EXPECT_EQ(program.RawRow(0).Text(), "LD I0.0");
    EXPECT_EQ(program.RawRow(1).Text(), "LD  I0.1");
}

TEST(AwlReader, MicrowinV31LinesGetTheOperandAtColumn7AndOneComma)
{
    const std::pair<std::string, std::string> cases[] = {
        { "LD I0.0", "LD     I0.0" },
        { "MOVB 10 VB0", "MOVB   10, VB0" },
        { "Network 1", "Network, 1" }, // the skip list is case-sensitive
        { "NETWORK 1", "NETWORK 1" },
        { "LD  I0.0", "LD      I0.0" }, // operand at column 8, no comma
        { "BEGIN", "BEGIN" },
        { "ORGANIZATION_BLOCK MAIN:OB1", "ORGANIZATION_BLOCK MAIN:OB1" },
        { "SUBROUTINE_BLOCK SBR_0:SBR0", "SUBROUTINE_BLOCK SBR_0:SBR0" },
        { "TITLE=Start and stop", "TITLE=Start and stop" },
        { "/I VW0 VW2", "/I     VW0 VW2" }, // rows beginning "/" get no comma
        { "LD " + std::string(40, 'x'), "LD     " + std::string(27, 'x') }, // 34 characters
        { "ABCDEF " + std::string(40, 'x'), "ABCDEF " + std::string(27, 'x') }, // the blank at column 6
        { "MOVD VD100 " + std::string(30, 'y'), "MOVD   VD100, " + std::string(21, 'y') }, // 35
        { "***", "***" },
    };
    for (const auto& [before, after] : cases) {
        std::vector<std::string> rows { before };
        AwlReader::ReformatV31(rows);
        EXPECT_EQ(rows[0], after) << before;
    }

    // Through the reader: only with the V3.1 choice.
    ProgramText program;
    const std::string text = "ORGANIZATION_BLOCK MAIN:OB1\r\nBEGIN\r\nMOVB 10 VB0\r\nMEND\r\n";
    AwlReader::ReadAwlText(text, true, program);
    EXPECT_EQ(Rows(program),
        (std::vector<std::string> {
            "ORGANIZATION_BLOCK MAIN:OB1", "BEGIN", "MOVB   10, VB0", "MEND", "***" }));
    AwlReader::ReadAwlText(text, false, program);
    EXPECT_EQ(program.RawRow(2).Text(), "MOVB 10 VB0");
}

TEST(AwlReader, ALongerProgramIsCutSoThatTheEndRowFits)
{
    std::string text;
    for (int k = 0; k < 9000; ++k)
        text += "NOT\r\n";
    text += "MEND\r\n";
    for (bool paste : { false, true }) {
        ProgramText program;
        const AwlLoadResult result
            = paste ? AwlReader::PasteAwlText(text, program) : AwlReader::ReadAwlText(text, false, program);
        // The file passes on its real last line.
        EXPECT_TRUE(result.Loaded);
        EXPECT_TRUE(result.Cut);
        EXPECT_EQ(result.LineCount, 8191);
        EXPECT_EQ(program.EndRow(), 8191);
        EXPECT_EQ(program.RawRow(8190).Text(), "NOT");
        EXPECT_EQ(program.RawRow(8191).Text(), "***");
    }
    // Exactly 8191 lines fit.
    std::string fits;
    for (int k = 0; k < 8190; ++k)
        fits += "NOT\r\n";
    fits += "MEND\r\n";
    ProgramText program;
    const AwlLoadResult result = AwlReader::ReadAwlText(fits, false, program);
    EXPECT_FALSE(result.Cut);
    EXPECT_EQ(program.RawRow(8190).Text(), "MEND");
    EXPECT_EQ(program.EndRow(), 8191);
}

TEST(AwlReader, ACutNeverSplitsAUtf8Character)
{
    // 248 ASCII characters, then "é" (two bytes) would end at byte 250.
    const std::string line = std::string(248, 'a') + "\xC3\xA9" + "b";
    ProgramText program;
    AwlReader::PasteAwlText(line + "\r\n", program);
    EXPECT_EQ(program.RawRow(0).Text(), std::string(248, 'a'));
    AwlReader::PasteAwlText(std::string(247, 'a') + "\xC3\xA9" + "b\r\n", program);
    EXPECT_EQ(program.RawRow(0).Text(), std::string(247, 'a') + "\xC3\xA9");
}

// A refused text is told apart by why: no statement at all, or statements whose operand stands
// where the interpreter does not read it.
TEST(AwlReader, APasteHoldsAProgramWhenOneOfItsLinesIsAStatementWithTheOperandItsInstructionTakes)
{
    constexpr PasteCheck Program = PasteCheck::Program;
    constexpr PasteCheck Refused = PasteCheck::NoStatement;
    constexpr PasteCheck OutOfPlace = PasteCheck::OperandOutOfPlace;
    constexpr PasteCheck NoSubroutine = PasteCheck::NoSubroutine;
    constexpr PasteCheck NoInterruptRoutine = PasteCheck::NoInterruptRoutine;
    const std::pair<std::string, PasteCheck> cases[] = {
        { "LD I0.0", Program },
        { "= Q0.0", Program },
        { "NOT", Program },
        { "LDB= VB0, 5", Program }, // a compare contact with its relation
        { "AW>=   VW0, +5", Program },
        { "FND<>  VW0, VW2, AC0, 5", Program },
        { "CALL SBR_0", Program },
        { "Dear student,\r\nthe program is below.\r\n\r\nMEND", Program }, // one line is enough
        { "ORGANIZATION_BLOCK MAIN:OB1\r\nBEGIN\r\nNetwork 1\r\nLD     I0.0\r\nEND_ORGANIZATION_BLOCK",
            Program },
        { "LD     I0.0\r\nDATA_BLOCK DB1", Program },
        // Each operand as its instruction takes it.
        { "LD  I0.0  // start", Program },
        { "S Q0.0, 1", Program },
        { "TON T37, +100", Program },
        { "MOVB 16#FF, QB0", Program },
        { "MOVR -1.5E3, VD0", Program },
        { "MOVW *VD100, AC0", Program },
        { "MOVD &VB100, VD200", Program },
        { "LDB= VB0, 'A'", Program },
        { "JMP 3", Program },
        { "CALL SBR_0:SBR0, I0.0", Program },
        { "ATCH INT_0, 10", Program },
        { "NOP 5", Program },
        { "OLD", Program },
        { "DTCH 10", Program },
        { "LD     I0.0\t// start", Program },
        { "CALL SBR0", Program },
        { "CALL Pump:SBR1, I0.0", Program }, // a symbol with its routine
        { "ATCH INT0, 10", Program },
        { "RET", Program },
        { std::string("LD I0.0\0 junk", 13), Program }, // the row as stored ends at the NUL
        { "A reminder for the lab on Monday:\r\nbring the manual and the cable.\r\nLD I0.0", Program },
        // Prose whose first word is a mnemonic: what follows it is no operand of its instruction.
        { "A reminder for the lab on Monday:\r\nbring the manual and the cable.", Refused },
        { "O no, not again", Refused },
        { "A I0.0 is the start button", Refused },
        { "S is for set, R for reset", Refused },
        { "MOVB the box to the shelf", Refused },
        { "CALL me when you are ready", Refused },
        { "NOT today", Refused },
        // A CALL or ATCH that names something else than a routine: the box says what it takes.
        { "CALL Anna", NoSubroutine },
        { "ATCH Anna, 10", NoInterruptRoutine },
        { "CALL SBRX", NoSubroutine },
        { "CALL SBR", NoSubroutine },
        { "CALL SBR_", NoSubroutine },
        { "CALL   SBR_, VW0", NoSubroutine },
        { "ATCH INT_, 10", NoInterruptRoutine },
        { "CALL Anna\r\nLD     I0.0", Program },
        // Malformed operands.
        { "LD I0.8", Refused },
        { "MOVB 16#, QB0", Refused },
        { "MOVB '', QB0", Refused },
        { "MOVW +, VW0", Refused },
        { "CALL SBR_0:", Refused },
        { "      I0.0x", Refused },
        // Statements whose operand the interpreter does not read where it stands: it reads
        // column 7, and a file's TAB takes the operand's first character with it.
        { "LD\tI0.0\r\nAN\tI0.1\r\n=\tQ0.0", OutOfPlace },
        { "LD\t\tI0.0", OutOfPlace },
        { "LD \tI0.0", OutOfPlace },
        { "TON\tT37, +100", OutOfPlace },
        { "CALL\tSBR0", OutOfPlace },
        { "NOP\t5", OutOfPlace },
        { "LD        I0.0", OutOfPlace },
        // One TAB where an operand stands is enough: the PLC stops on that line.
        { "LD\tI0.0\r\nLD     I0.1", OutOfPlace },
        { "Network 1\r\nLD     I0.0\r\nO      Q0.0\r\nAN\tI0.1\r\n=      Q0.0", OutOfPlace },
        { "LD     I0.0\r\n=  \tQ0.0", OutOfPlace },
        { "LD     I0.0\t// start\r\n=      Q0.0", Program }, // a TAB after the operand
        { "LD     I0.0\r\nA\treminder for the lab", Program },
        { "LD     I0.0\r\nLD        I0.1", Program }, // the PLC reads the operand after the blanks
        { "A\treminder for the lab", Refused },
        { "LD\tI0.8", Refused },
        { "NOT\tx", Refused },
        { "END of the notes", Refused },
        // Prose, stray bytes, a data block, comments and look-alikes: nothing the interpreter runs.
        { "Dear student,\r\nthe program is below.\r\n", Refused },
        { "\x01\xFF\x7F\x80 ~~ \x1B[0m\r\n\xC3\xA9t\xC3\xA9", Refused },
        { "VB0    1, 2, 3\r\nVW10   1000\r\n", Refused },
        { "// LD I0.0\r\n//= Q0.0", Refused },
        { "ld i0.0\r\nan i0.1\r\ns q0.0, 1", Refused },
        { "LDB    VB0, 5", Refused }, // a compare contact without its relation
        { "LDB=>  VB0, 5", Refused },
        { "LOAD I0.0", Refused },
        { "E/S 0 0 0", Refused },
        { " \t\r\n", Refused },
        { "", Refused },
        // Frame lines alone make no program.
        { "ORGANIZATION_BLOCK MAIN:OB1\r\nTITLE=Belt\r\nBEGIN\r\nNetwork 1\r\nNETWORK 2\r\n"
          "END_ORGANIZATION_BLOCK",
            Refused },
        { "ORGANIZATION_BLOCK, OB1\r\nTITLE Belt", Refused },
        { "SUBROUTINE_BLOCK SBR_0:SBR0\r\nVAR_INPUT\r\nIN1:BOOL;\r\nEND_VAR\r\nBEGIN\r\n"
          "END_SUBROUTINE_BLOCK\r\nINTERRUPT_BLOCK INT_0:INT0\r\nEND_INTERRUPT_BLOCK",
            Refused },
        // A DB1 text is data, even where one of its lines reads as an instruction.
        { "DATA_BLOCK DB1\r\nTITLE=Values\r\nBEGIN\r\nVB0    1, 2\r\nEND_DATA_BLOCK\r\n", Refused },
        { "\r\n  DATA_BLOCK DB1\r\nNOT\r\n", Refused },
        { "\tDATA_BLOCK DB1\r\nNOT\r\n", Refused },
    };
    for (const auto& [text, check] : cases) {
        EXPECT_EQ(AwlReader::CheckPaste(text).Check, check) << text;
        EXPECT_EQ(AwlReader::PasteHoldsStatement(text), check == Program) << text;
    }
}

// A refusal for one line names the first such line, as the paste would have stored it.
TEST(AwlReader, APasteRefusedForALineNamesThatLine)
{
    const std::pair<std::string, std::string> cases[] = {
        { "Network 1\r\nLD     I0.0\r\nO      Q0.0\r\nAN\tI0.1\r\n=\tQ0.0", "AN\tI0.1" },
        { "LD I0.0\r\n\r\n= \tQ0.0", "=      \tQ0.0" },
        { "Dear student,\r\nCALL Anna\r\nATCH Bob, 10", "CALL   Anna" },
        { "ATCH Bob, 10\r\nCALL Anna", "ATCH   Bob, 10" },
        { "LD\tI0.0\r\nCALL Anna", "LD\tI0.0" },
        { "Dear student", "" },
        { "LD     I0.0", "" },
    };
    for (const auto& [text, line] : cases)
        EXPECT_EQ(AwlReader::CheckPaste(text).Line, line) << text;
}
