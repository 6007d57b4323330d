// What a status-table address names: incomplete texts, invalid ones, the ranges of each form
// and the number scanners.
#include "quarel/monitor/core/StatusAddress.h"

#include <gtest/gtest.h>

#include <climits>

using namespace quarel::monitor;
using quarel::engine::Area;

namespace {

struct Case {
    // One expected classification; for a row expected Invalid only the text and kind are given,
    // and the remaining fields keep their defaults because the loop below checks them only for
    // Valid rows.
    const char* Text;
    StatusAddressKind Kind;
    StatusForm Form = StatusForm::None;
    Area Where = Area::V;
    int Number = 0;
    int Bit = 0;
    int Width = 0;
};

// Short aliases keep the long case tables below readable.
constexpr auto Incomplete = StatusAddressKind::Incomplete;
constexpr auto Invalid = StatusAddressKind::Invalid;
constexpr auto Valid = StatusAddressKind::Valid;

} // namespace

TEST(StatusAddress, TextsThatCanStillGrowNameNothingAndOthersAreInvalid)
{
    // Each text here is an area or size prefix with no number after it, and each is expected to
    // classify as Incomplete rather than Invalid.
    for (const char* text : { "", "V", "L", "I", "Q", "M", "S", "T", "C", "A", "H", "VB", "LW", "QD", "SB",
             "SM", "AC", "HC", "AI", "AQ", "SMB", "SMW", "SMD", "AIW", "AQW" })
        EXPECT_EQ(ClassifyStatusAddress(text).Kind, Incomplete) << text;
    // Expected Invalid: lower case ("vb10"), a blank inside ("V 1"), a size the area does not have
    // ("HCW", "AIB", "AQD"), and letters where a size or number must follow.
    for (const char* text : { "AIWX", "AX", "X", "VX", "V.3", "VBX", "SMX", "TX", "HCW", "AIB", "AQD", "V 1",
             "vb10", "B0", "SMBW", "ACC" })
        EXPECT_EQ(ClassifyStatusAddress(text).Kind, Invalid) << text;
}

TEST(StatusAddress, FormsRangesAndWidths)
{
    // Width codes in this table are 1 for a bit, 2 for a byte, 4 for a word, 8 for a double word
    // and 3 for timers and counters. The limits are not derived from the byte limit: VB10230 is
    // the last byte, yet VW10238 and VD10236 are still valid.
    const Case cases[] = {
        // V bits and bytes stop at 10230; words and double words reach further.
        { "VB10230", Valid, StatusForm::Byte, Area::V, 10230, 0, 2 },
        { "VB10231", Invalid },
        { "V10230.7", Valid, StatusForm::Bit, Area::V, 10230, 7, 1 },
        { "V10231.0", Invalid },
        { "VW10238", Valid, StatusForm::Word, Area::V, 10238, 0, 4 },
        { "VW10239", Invalid },
        { "VD10236", Valid, StatusForm::Dword, Area::V, 10236, 0, 8 },
        { "VD10237", Invalid },
        // I and Q end at byte 7 whatever the CPU.
        { "I0.8", Invalid },
        { "I8.0", Invalid },
        { "Q8.0", Invalid },
        { "I7.7", Valid, StatusForm::Bit, Area::I, 7, 7, 1 },
        { "IW6", Valid, StatusForm::Word, Area::I, 6, 0, 4 },
        { "IW7", Invalid },
        { "QD4", Valid, StatusForm::Dword, Area::Q, 4, 0, 8 },
        { "QD5", Invalid },
        { "I0.-1", Invalid },
        // L words and double words end where their last byte is L63.
        { "LB63", Valid, StatusForm::Byte, Area::L, 63, 0, 2 },
        { "LW62", Valid, StatusForm::Word, Area::L, 62, 0, 4 },
        { "LW63", Invalid },
        { "LD60", Valid, StatusForm::Dword, Area::L, 60, 0, 8 },
        { "LD61", Invalid },
        { "MD28", Valid, StatusForm::Dword, Area::M, 28, 0, 8 },
        { "MD29", Invalid },
        { "SMB194", Valid, StatusForm::Byte, Area::SM, 194, 0, 2 },
        { "SMD191", Valid, StatusForm::Dword, Area::SM, 191, 0, 8 },
        { "SMD192", Invalid },
        { "SM0.1", Valid, StatusForm::Bit, Area::SM, 0, 1, 1 },
        { "S0.1", Valid, StatusForm::Bit, Area::S, 0, 1, 1 },
        { "SW30", Valid, StatusForm::Word, Area::S, 30, 0, 4 },
        { "T255", Valid, StatusForm::Timer, Area::V, 255, 0, 3 },
        { "T256", Invalid },
        { "C0", Valid, StatusForm::Counter, Area::V, 0, 0, 3 },
        { "HC5", Valid, StatusForm::HighSpeedCounter, Area::V, 5, 0, 8 },
        { "HC6", Invalid },
        { "AC3", Valid, StatusForm::Accumulator, Area::V, 3, 0, 8 },
        { "AC4", Invalid },
        // AI and AIW are one form; the analog cells of the table end at 33.
        { "AIW4", Valid, StatusForm::AnalogInput, Area::V, 4, 0, 4 },
        { "AI4", Valid, StatusForm::AnalogInput, Area::V, 4, 0, 4 },
        { "AIW33", Valid, StatusForm::AnalogInput, Area::V, 33, 0, 4 },
        { "AIW34", Invalid },
        { "AQW30", Valid, StatusForm::AnalogOutput, Area::V, 30, 0, 4 },
        { "AQ31", Invalid },
        // The number ends at the first character that is not a digit; no '.' is bit 0.
        { "VB10X", Valid, StatusForm::Byte, Area::V, 10, 0, 2 },
        { "VB10.3", Valid, StatusForm::Byte, Area::V, 10, 0, 2 },
        { "V12", Valid, StatusForm::Bit, Area::V, 12, 0, 1 },
        { "V1.2.3", Valid, StatusForm::Bit, Area::V, 1, 2, 1 },
        { "V99999999999999999999", Invalid },
    };
    // Kind is checked for every case; the remaining fields are checked only for cases expected to
    // be Valid.
    for (const Case& c : cases) {
        const StatusAddress a = ClassifyStatusAddress(c.Text);
        EXPECT_EQ(a.Kind, c.Kind) << c.Text;
        // Cases expected Incomplete or Invalid carry only default fields, so nothing more is
        // compared for them.
        if (c.Kind != Valid)
            continue;
        EXPECT_EQ(a.Form, c.Form) << c.Text;
        EXPECT_EQ(a.Number, c.Number) << c.Text;
        EXPECT_EQ(a.Bit, c.Bit) << c.Text;
        EXPECT_EQ(a.WidthCode, c.Width) << c.Text;
        // Area is compared only for the bit, byte, word and double-word forms. Timers, counters,
        // HC, AC, AI and AQ leave Where at its default V, so their Area is not checked.
        if (c.Form == StatusForm::Bit || c.Form == StatusForm::Byte || c.Form == StatusForm::Word
            || c.Form == StatusForm::Dword) {
            EXPECT_EQ(a.Area, c.Where) << c.Text;
        }
    }
}

TEST(StatusAddress, AnLBitIsKnownForItsByteBeforeItsBit)
{
    // L0.9 sets LBitByteInRange even though it is Invalid, because byte 0 lies within L0 to L63
    // and bit 9 plays no part in the flag. L64.0 is outside that range, and a V address never sets
    // the flag.
    EXPECT_TRUE(ClassifyStatusAddress("L0.9").LBitByteInRange);
    EXPECT_EQ(ClassifyStatusAddress("L0.9").Kind, Invalid);
    EXPECT_TRUE(ClassifyStatusAddress("L63.0").LBitByteInRange);
    EXPECT_FALSE(ClassifyStatusAddress("L64.0").LBitByteInRange);
    EXPECT_FALSE(ClassifyStatusAddress("V0.0").LBitByteInRange);
}

TEST(StatusAddress, ScannersReadSignsStopAtOtherCharactersAndSaturate)
{
    // The second argument is where the number starts: 2 after "VB", 1 after "V". Blanks before a
    // sign are skipped, so "V  -7" gives -7. Reading stops at the first non-digit, so "VB10X"
    // gives 10. No digits, or a negative start, gives 0, and overflow clamps to INT_MAX or
    // INT_MIN.
    EXPECT_EQ(ParseByteNumber("VB10X", 2), 10);
    EXPECT_EQ(ParseByteNumber("V12.3", 1), 12);
    EXPECT_EQ(ParseByteNumber("V  -7", 1), -7);
    EXPECT_EQ(ParseByteNumber("V", 1), 0);
    EXPECT_EQ(ParseByteNumber("V", -4), 0);
    EXPECT_EQ(ParseByteNumber("V123456789012345", 1), INT_MAX);
    EXPECT_EQ(ParseByteNumber("V-123456789012345", 1), INT_MIN);
    // The bit is read after the first '.', so "V1.2.3" gives 2. A sign is accepted ("-1"), a
    // missing '.' gives 0, and overflow clamps to INT_MAX.
    EXPECT_EQ(ParseBitNumber("V1.2.3"), 2);
    EXPECT_EQ(ParseBitNumber("I0.-1"), -1);
    EXPECT_EQ(ParseBitNumber("V12"), 0);
    EXPECT_EQ(ParseBitNumber("V1.99999999999"), INT_MAX);
}
