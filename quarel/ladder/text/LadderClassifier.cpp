/*
 * Classifies statement-list rows into numeric codes by their leading mnemonic, and recognises the
 * multi-row patterns that are shown as a single box. PrefixCode looks up the row's first character
 * in a test index built once from Prefixes. It runs those tests in table order and keeps the code
 * of the last one that matches. The pattern checks (SR and RS latches, a negated subtraction, an
 * operation merged with the move before it) read fixed neighbouring rows through RawRow. They
 * compare operands with LatchBit and the LadderText cutters.
 */
#include "quarel/ladder/text/LadderClassifier.h"

#include "quarel/engine/instructions/BitOperand.h"
#include "quarel/engine/operands/OperandForm.h"
#include "quarel/files/AwlStatement.h"
#include "quarel/ladder/text/LadderCodes.h"
#include "quarel/ladder/text/LadderText.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarel::ladder {

namespace {

// Because a later match overrides an earlier one, a longer mnemonic listed after a shorter one
// wins: "SIN" matches both "SI" (203) and "SIN" (315) and gets 315. Entries sharing a code, such
// as LPP and LRD, give the same result.
struct Prefix {
    std::string_view text;
    int code;
};

// The prefix tests in the order they run; '.' in a compare entry stands for the size letter.
// clang-format off
constexpr std::array Prefixes = std::to_array<Prefix>({
    { "AENO", 1 },
    { "NOT", 10 }, { "EU", 11 }, { "ED", 12 },
    { "LD  ", 100 }, { "LDN ", 101 }, { "LDI ", 102 }, { "LDNI", 103 },
    { "LPP", 128 }, { "LRD", 128 },
    { "A  ", 130 }, { "AN ", 131 }, { "AI ", 132 }, { "ANI", 133 },
    { "O  ", 160 }, { "ON ", 161 }, { "OI ", 162 }, { "ONI", 163 },
    { "= ", 200 }, { "=I", 201 }, { "S ", 202 }, { "SI", 203 }, { "R ", 204 }, { "RI", 205 },
    { "TON ", 206 }, { "TONR", 207 }, { "TOF ", 208 },
    { "BITIM", 282 }, { "CITIM", 283 },
    { "MOVB", 230 }, { "MOVW", 231 }, { "MOVD", 232 }, { "MOVR", 233 },
    { "BMB ", 234 }, { "BMW ", 235 }, { "BMD ", 236 }, { "SWAP", 237 }, { "BIR ", 238 }, { "BIW ", 239 },
    { "INVB", 240 }, { "INVW", 241 }, { "INVD", 242 }, { "ANDB", 243 }, { "ANDW", 244 }, { "ANDD", 245 },
    { "ORB ", 246 }, { "ORW ", 247 }, { "ORD ", 248 }, { "XORB", 249 }, { "XORW", 250 }, { "XORD", 251 },
    { "LIFO ", 252 }, { "FIFO ", 253 }, { "ATT ", 254 }, { "FILL ", 255 },
    { "FND= ", 256 }, { "FND<>", 257 }, { "FND< ", 258 }, { "FND> ", 259 },
    { "TODR ", 260 }, { "TODW ", 261 }, { "TODRX", 262 }, { "TODWX", 263 }, { "XMT ", 264 },
    { "RCV ", 265 }, { "NETR ", 266 }, { "NETW ", 267 }, { "GPA ", 268 }, { "SPA ", 269 },
    { "SLB", 270 }, { "SLW", 271 }, { "SLD", 272 }, { "SRB", 273 }, { "SRW", 274 }, { "SRD", 275 },
    { "RLB", 276 }, { "RLW", 277 }, { "RLD", 278 }, { "RRB", 279 }, { "RRW", 280 }, { "RRD", 281 },
    { "ITS ", 284 }, { "DTS ", 285 }, { "RTS ", 286 }, { "STI ", 287 }, { "STD ", 288 }, { "STR ", 289 },
    { "+I ", 290 }, { "+D ", 291 }, { "-I ", 292 }, { "-D ", 293 }, { "MUL", 294 },
    { "*I ", 295 }, { "*D ", 296 }, { "DIV", 297 }, { "/I ", 298 }, { "/D ", 299 },
    { "INCB", 300 }, { "INCW", 301 }, { "INCD", 302 }, { "DECB", 303 }, { "DECW", 304 }, { "DECD", 305 },
    { "SHRB", 306 },
    { "+R ", 310 }, { "-R ", 311 }, { "*R ", 312 }, { "/R ", 313 }, { "SQR", 314 }, { "SIN", 315 },
    { "COS", 316 }, { "TAN", 317 }, { "LN ", 318 }, { "EXP", 319 },
    { "PID", 320 }, { "HDEF", 321 }, { "HSC ", 322 }, { "PLS ", 323 }, { "SLEN", 324 }, { "SCPY", 325 },
    { "SCAT", 326 }, { "SFND", 327 }, { "CFND", 328 }, { "SSCP", 329 },
    { "BTI", 330 }, { "ITB", 331 }, { "ITD", 332 }, { "DTI", 333 }, { "DTR", 334 }, { "ROUN", 335 },
    { "TRUN", 336 }, { "BCDI", 337 }, { "IBCD", 338 }, { "ITA", 339 }, { "DTA", 340 }, { "RTA", 341 },
    { "DECO", 342 }, { "ENCO", 343 }, { "ATH", 344 }, { "HTA", 345 }, { "SEG", 346 },
    { "FOR ", 350 }, { "NEXT", 351 }, { "JMP ", 352 }, { "LBL", 353 }, { "LSCR", 354 }, { "SCRT", 355 },
    { "SCRE", 356 }, { "CRET", 357 },
    { "STOP", 359 }, { "WDR", 360 }, { "DLED", 361 },
    { "RETI", 370 }, { "ENI", 371 }, { "DISI", 372 }, { "ATCH", 373 }, { "DTCH", 374 }, { "CEVN", 375 },
    { "CALL", 380 },
    { "CTU ", 400 }, { "CTD ", 401 }, { "CTUD", 402 },
});
// clang-format on

constexpr std::string_view SizeLetters = "BWDR";
// Each relation is compared as two characters, so a lone '>' or '<' must be followed by a blank,
// and ">=" can never be taken as ">".
constexpr std::array<std::string_view, 6> Relations { "= ", "<>", ">=", "<=", "> ", "< " };

// 104 + 6 x size + relation after the group letters, or 0.
int CompareCode(LineView line, std::string_view group, int base)
{
    // For "LDW>= ..." the size 'W' is index 1 of "BWDR" and ">=" is relation 2, so the code is 104
    // + 6 + 2 = 112. The group "LD" spans 104-127, "A" 134-157 and "O" 164-187.
    if (!line.StartsWith(group))
        return 0;
    const int at = static_cast<int>(group.size());
    const std::size_t size = SizeLetters.find(line[at]);
    if (line[at] == '\0' || size == std::string_view::npos)
        return 0;
    for (int r = 0; r < 6; ++r)
        if (line[at + 1] == Relations[r][0] && line[at + 2] == Relations[r][1])
            return base + 6 * static_cast<int>(size) + r;
    return 0;
}

std::string TrimRight(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

bool InList(int code, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), code) != list.end();
}

} // namespace

namespace {

// The tests PrefixCode runs, in the table's order, each kept under the character its matches
// begin with: a line needs only the tests of its own first character, and the last of those
// that matches gives its code as the whole table would.
struct PrefixTest {
    enum class Kind { Prefix, CompareLd, CompareA, CompareO, End } What;
    std::string_view Text;
    int Code;
};

const std::array<std::vector<PrefixTest>, 128>& TestsByFirstCharacter()
{
    // Built once on first use. The & 127 keeps the index inside the 128 slots, though PrefixCode
    // never looks up characters from 128 up.
    static const std::array<std::vector<PrefixTest>, 128> tests = [] {
        std::array<std::vector<PrefixTest>, 128> byCharacter;
        auto add = [&](char first, PrefixTest test) {
            byCharacter[static_cast<unsigned char>(first) & 127].push_back(test);
        };
        for (const Prefix& p : Prefixes) {
            add(p.text[0], { PrefixTest::Kind::Prefix, p.text, p.code });
            // Each compare test goes in right after LDNI (103), ANI (133) or ONI (163), and END's
            // test after CRET (357). This places them where their codes 104, 134, 164 and 358 fall
            // in the table's order.
            if (p.code == 103)
                add('L', { PrefixTest::Kind::CompareLd, {}, 0 });
            else if (p.code == 133)
                add('A', { PrefixTest::Kind::CompareA, {}, 0 });
            else if (p.code == 163)
                add('O', { PrefixTest::Kind::CompareO, {}, 0 });
            else if (p.code == 357)
                add('E', { PrefixTest::Kind::End, {}, 0 });
        }
        return byCharacter;
    }();
    return tests;
}

} // namespace

int LadderClassifier::PrefixCode(LineView line)
{
    // Every test begins with a character other than a blank; most rows of the text are empty.
    const char first = line[0];
    if (first == '\0' || first == ' ' || static_cast<unsigned char>(first) >= 128)
        return 0;
    int code = 0;
    // The compares stand between their groups in the table; they cannot match the same lines as
    // the plain contacts, so testing them apart keeps the last-match rule.
    for (const PrefixTest& t : TestsByFirstCharacter()[static_cast<unsigned char>(first)]) {
        switch (t.What) {
        case PrefixTest::Kind::Prefix:
            if (line.StartsWith(t.Text))
                code = t.Code;
            break;
        case PrefixTest::Kind::CompareLd:
            if (const int c = CompareCode(line, "LD", 104))
                code = c;
            break;
        case PrefixTest::Kind::CompareA:
            if (const int c = CompareCode(line, "A", 134))
                code = c;
            break;
        case PrefixTest::Kind::CompareO:
            if (const int c = CompareCode(line, "O", 164))
                code = c;
            break;
        case PrefixTest::Kind::End:
            // Rows beginning "END_", such as "END_VAR", are excluded and keep any code an earlier
            // test gave them.
            if (line.StartsWith("END") && line[3] != '_')
                code = 358;
            break;
        }
    }
    return code;
}

// The mnemonic and tab checks come first and flag a row before the exemption for blank-led and
// comment rows is reached. After the exemption, a row is unrecognised only when it has no prefix
// code and does not open with a known word.
bool LadderClassifier::IsUnrecognised(LineView line)
{
    const std::string text = line.Text();
    // Most lines hold no tab: the statement's parse is spared them.
    if (engine::OperandForm::LacksMnemonic(text)
        || (text.find('\t') != std::string::npos && files::AwlStatement::HasTabBeforeOperand(text)))
        return true;
    // A line that begins with a blank is passed over, and so is a comment.
    if (text.empty() || text[0] == ' ' || text.starts_with("//"))
        return false;
    return PrefixCode(line) == 0 && !files::AwlStatement::OpensWithKnownWord(text);
}

// Only the plain forms count, because the row must start with the exact mnemonic: "AN     M0.0"
// gives an empty bit, while "A      M0.0" gives "M0.0". Any other code gives an empty bit.
std::string LadderClassifier::LatchBit(LineView line, int code)
{
    // No test after A, O and = in the table matches a line that starts as these do.
    const std::string_view mnemonic = code == codes::AContacts.First ? "A  "
        : code == codes::OContacts.First                             ? "O  "
        : code == codes::Assign                                      ? "= "
                                                                     : "";
    if (mnemonic.empty() || !line.StartsWith(mnemonic))
        return {};
    return LadderText::FirstOperand(line, " ,\t");
}

bool LadderClassifier::IsSrPattern(const ProgramText& program, int h)
{
    if (!(program.RawRow(h).StartsWith("NOT") && IsA(program.RawRow(h + 1)) && program.RawRow(h + 1)[0] == 'A'
            && program.RawRow(h + 2).StartsWith("OLD") && program.RawRow(h + 3).StartsWith("=")))
        return false;
    // A latch only when the contact reads the bit the coil writes.
    const std::string bit = LatchBit(program.RawRow(h + 1), codes::AContacts.First);
    // "NOT", "A M0.0", "OLD", "= M0.0" forms the pattern. If the contact reads M0.1 instead, or
    // reads a T or C bit, it does not.
    return IsLatchBit(program.RawRow(h + 1)) && !bit.empty()
        && bit == LatchBit(program.RawRow(h + 3), codes::Assign);
}

bool LadderClassifier::IsRsPattern(const ProgramText& program, int h)
{
    // The row tests are loose ("A" also passes "ALD" or "AN"), so LatchBit's exact mnemonics
    // decide. The same bit must appear in the A contact, both coils and the O contact.
    static constexpr std::array<std::string_view, 8> Lines { "NOT", "LPS", "A", "=", "LPP", "ALD", "O", "=" };
    for (int i = 0; i < 8; ++i)
        if (!program.RawRow(h + i).StartsWith(Lines[i]))
            return false;
    const std::string bit = LatchBit(program.RawRow(h + 2), codes::AContacts.First);
    return IsLatchBit(program.RawRow(h + 2)) && !bit.empty()
        && bit == LatchBit(program.RawRow(h + 3), codes::Assign)
        && bit == LatchBit(program.RawRow(h + 6), codes::OContacts.First)
        && bit == LatchBit(program.RawRow(h + 7), codes::Assign);
}

bool LadderClassifier::IsLatchBit(LineView line)
{
    using engine::BitArea;
    const BitArea area = engine::BitOperand::Parse(line, true).Where;
    return area != BitArea::T && area != BitArea::C && area != BitArea::Other;
}

bool LadderClassifier::IsNegatedSubtraction(const ProgramText& program, int h)
{
    return program.RawRow(h - 2).StartsWith("INVW") && program.RawRow(h - 1).StartsWith("INCW")
        && program.RawRow(h).StartsWith("+I ");
}

// Picks the move of the operation's width: for example ANDW (244) gives Movw, INCD (302) gives
// Movd, and real arithmetic gives Movr. Any other code gives 0, so no merge.
int LadderClassifier::MergingMove(int code)
{
    if (InList(code, { 240, 243, 246, 249, 300, 303, 270, 273, 276, 279 }))
        return codes::Movb;
    if (InList(code,
            { 241, 244, 247, 250, 290, 292, 294, 295, 297, 298, 301, 304, 337, 338, 271, 274, 277, 280 }))
        return codes::Movw;
    if (InList(code, { 242, 245, 248, 251, 291, 293, 296, 299, 302, 305, 272, 275, 278, 281 }))
        return codes::Movd;
    if (codes::RealArithmetic.Holds(code))
        return codes::Movr;
    return 0;
}

bool LadderClassifier::IsMergedWithMove(const ProgramText& program, int h)
{
    const LineView line = program.RawRow(h);
    const LineView move = program.RawRow(h - 1);
    const int code = PrefixCode(line);
    const int moveCode = MergingMove(code);
    if (moveCode == 0 || PrefixCode(move) != moveCode || h <= 0)
        return false;
    // Shifts compare the row's first operand, cut at '.', ',' or '/', with the move's destination,
    // without trimming.
    if (codes::Shifts.Holds(code))
        return LadderText::FirstOperand(line, ".,/") == LadderText::SecondOperand(move, ",/");
    const std::string destination = TrimRight(LadderText::SecondOperand(move, ",/"));
    // In-place operations compare their first operand, the others their second. "MOVW VW0, VW2"
    // followed by an operation outside InPlaceOperations whose second operand is "VW2" is merged.
    // An empty destination never merges.
    const bool inPlace = InAny(code, codes::InPlaceOperations);
    const std::string operand
        = TrimRight(inPlace ? LadderText::FirstOperand(line, ",/") : LadderText::SecondOperand(line, ",/"));
    return !destination.empty() && operand == destination;
}

} // namespace quarel::ladder
