/*
 * Checks the fixed-column text that Quarel and Morvane exchange: an "E/S" header, then two halves
 * of eight 4-character byte fields and sixteen 6-character word fields, inputs first, with
 * Morvane's writer adding a space and a run digit. Each test writes an IoImage with
 * WriteQuarelText or WriteMorvaneText and reads it back. ReadMorvaneText yields inputs and an
 * optional run request; ReadQuarelText yields outputs and an optional copy of the inputs Quarel
 * read. The column helpers are 1-based, so a field starts at index column minus one. Readers
 * refuse text without the header and read missing fields as zero.
 */
#include "exchange/IoExchangeText.h"

#include <gtest/gtest.h>

#include <string>

using namespace exchange;

namespace {

// Concatenates piece the given number of times; for zero or negative times the loop never runs and
// the result is empty.
std::string Repeat(const std::string& piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

// One half of an all-zero text: 8 byte fields of width 4 and 16 word fields of width 6, 32 + 96 =
// 128 characters, each a right-aligned 0.
const std::string ZeroHalf = Repeat("   0", 8) + Repeat("     0", 16);

} // namespace

TEST(IoExchangeText, AllZeroTextsAreExact)
{
    const IoImage zero;
    // Quarel's text is the header plus two halves with no run digit: 3 + 128 + 128 = 259
    // characters.
    const std::string quarel = WriteQuarelText(zero);
    EXPECT_EQ(quarel, "E/S" + ZeroHalf + ZeroHalf);
    EXPECT_EQ(quarel.size(), 259u);

    // Morvane's text appends a space and the run digit, 259 + 2 = 261, with 0 for STOP.
    const std::string stop = WriteMorvaneText(zero, false);
    EXPECT_EQ(stop, "E/S" + ZeroHalf + ZeroHalf + " 0");
    EXPECT_EQ(stop.size(), 261u);
    const std::string run = WriteMorvaneText(zero, true);
    EXPECT_EQ(run.size(), 261u);
    // In RUN only the digit changes; index 259 stays the separating space.
    EXPECT_EQ(run[RunDigitColumn], '1');
    EXPECT_EQ(run[259], ' ');
}

TEST(IoExchangeText, FieldsStandAtTheirColumns)
{
    IoImage image;
    image.InputBytes[2] = 129;
    image.AnalogInputs[15] = 27648;
    image.OutputBytes[7] = 5;
    image.AnalogOutputs[0] = -9999;
    // Each value is right-aligned in its field, so a 3-digit byte and a 5-digit word each keep one
    // leading space and the length stays 261.
    const std::string text = WriteMorvaneText(image, true);
    EXPECT_EQ(text.substr(InputByteColumn(2) - 1, 4), " 129");
    EXPECT_EQ(text.substr(AnalogInputColumn(15) - 1, 6), " 27648");
    EXPECT_EQ(text.substr(OutputByteColumn(7) - 1, 4), "   5");
    EXPECT_EQ(text.substr(AnalogOutputColumn(0) - 1, 6), " -9999");
    EXPECT_EQ(text.size(), 261u);
}

TEST(IoExchangeText, ValuesThatDoNotFitAreWrittenAsTheirLowBits)
{
    struct Case {
        int byteValue, wordValue;
        const char* byteField;
        const char* wordField;
    };
    // Bytes are written as their low 8 bits: 256 gives 0, -1 gives 255, 300 gives 300 - 256 = 44.
    // Words are kept when they fit the 6-character field, as 99999 and -9999 do; otherwise their
    // low 16 bits are written, so 100000 gives 100000 - 65536 = 34464, -10000 gives 55536 and
    // -32768 gives 32768.
    const Case cases[] = {
        { 256, 100000, "   0", " 34464" },
        { -1, -10000, " 255", " 55536" },
        { 300, -32768, "  44", " 32768" },
        { 255, 99999, " 255", " 99999" },
        { 0, -9999, "   0", " -9999" },
    };
    for (const Case& c : cases) {
        IoImage image;
        image.InputBytes.fill(c.byteValue);
        image.OutputBytes.fill(c.byteValue);
        image.AnalogInputs.fill(c.wordValue);
        image.AnalogOutputs.fill(c.wordValue);
        const std::string text = WriteMorvaneText(image, false);
        // ASSERT, so a wrong length stops the case before substr reads at shifted columns; the
        // streamed values name the failing case.
        ASSERT_EQ(text.size(), 261u) << c.byteValue << " " << c.wordValue;
        EXPECT_EQ(text.substr(InputByteColumn(0) - 1, 4), c.byteField);
        EXPECT_EQ(text.substr(OutputByteColumn(7) - 1, 4), c.byteField);
        EXPECT_EQ(text.substr(AnalogInputColumn(3) - 1, 6), c.wordField);
        EXPECT_EQ(text.substr(AnalogOutputColumn(15) - 1, 6), c.wordField);
        // A STOP text carries 0 in the run digit whatever the fields hold.
        EXPECT_EQ(text[RunDigitColumn], '0');
    }
}

TEST(IoExchangeText, QuarelReadsInputsAndRunDigitFromMorvane)
{
    IoImage image;
    image.InputBytes[0] = 12;
    image.AnalogInputs[1] = 16000;
    image.OutputBytes[0] = 99; // Morvane echoes outputs; Quarel must not take them
    // Round trip through Morvane's writer: the reader takes input bytes, input words and the run
    // digit.
    const auto fields = ReadMorvaneText(WriteMorvaneText(image, true));
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->InputBytes[0], 12);
    EXPECT_EQ(fields->AnalogInputs[1], 16000);
    ASSERT_TRUE(fields->RunRequest);
    EXPECT_TRUE(*fields->RunRequest);

    const auto stop = ReadMorvaneText(WriteMorvaneText(IoImage {}, false));
    ASSERT_TRUE(stop && stop->RunRequest);
    EXPECT_FALSE(*stop->RunRequest);
}

TEST(IoExchangeText, QuarelReadingItsOwnTextMakesNoRequest)
{
    IoImage image;
    image.InputBytes[3] = 200;
    // Quarel's own 259-character text has no run digit, so RunRequest stays empty while the inputs
    // are still read.
    const auto fields = ReadMorvaneText(WriteQuarelText(image));
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->InputBytes[3], 200);
    EXPECT_FALSE(fields->RunRequest);
}

TEST(IoExchangeText, MorvaneReadsOutputsFromQuarel)
{
    IoImage image;
    image.OutputBytes[0] = 5;
    image.AnalogOutputs[0] = 500;
    image.InputBytes[0] = 77; // Quarel's inputs are not Morvane's to take
    const auto fields = ReadQuarelText(WriteQuarelText(image));
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->OutputBytes[0], 5);
    EXPECT_EQ(fields->AnalogOutputs[0], 500);
}

TEST(IoExchangeText, QuarelsTextTellsTheInputsItReadAndMorvanesOwnTellsNone)
{
    IoImage image;
    image.InputBytes[0] = 1;
    image.InputBytes[7] = 255;
    // Quarel's 259-character text makes ReadQuarelText fill InputsRead with the eight input bytes
    // that were written.
    const auto quarel = ReadQuarelText(WriteQuarelText(image));
    ASSERT_TRUE(quarel && quarel->InputsRead);
    EXPECT_EQ((*quarel->InputsRead)[0], 1);
    EXPECT_EQ((*quarel->InputsRead)[7], 255);
    // Morvane reading back its own text, in RUN or STOP, learns nothing of what Quarel read.
    for (const bool run : { true, false }) {
        const auto own = ReadQuarelText(WriteMorvaneText(image, run));
        ASSERT_TRUE(own);
        EXPECT_FALSE(own->InputsRead) << run;
    }
}

TEST(IoExchangeText, FieldsParseLikeAtoi)
{
    // A minus sign and a digit in a byte field; Morvane takes it without range checks.
    std::string text = WriteQuarelText(IoImage {});
    // Replacing at the 1-based column used as a 0-based index keeps the field's first character
    // and overwrites the last three, so "   0" becomes "  -1".
    text.replace(OutputByteColumn(0), 3, " -1");
    // Parsing stops at the first non-digit, giving 7; a field with no leading number reads as 0.
    text.replace(OutputByteColumn(1), 3, "7x9");
    text.replace(OutputByteColumn(2), 3, "abc");
    const auto fields = ReadQuarelText(text);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->OutputBytes[0], -1);
    EXPECT_EQ(fields->OutputBytes[1], 7);
    EXPECT_EQ(fields->OutputBytes[2], 0);
}

TEST(IoExchangeText, InputBytesAreMaskedForQuarel)
{
    std::string text = WriteMorvaneText(IoImage {}, false);
    // Input bytes read from Morvane's text are masked to 8 bits: 999 & 0xFF is 231 and -1 becomes
    // 255, unlike the output bytes Morvane reads unchecked.
    text.replace(InputByteColumn(0), 3, "999");
    text.replace(InputByteColumn(1), 3, " -1");
    const auto fields = ReadMorvaneText(text);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->InputBytes[0], 999 & 0xFF);
    EXPECT_EQ(fields->InputBytes[1], 255);
}

TEST(IoExchangeText, ShortTextReadsMissingFieldsAsZero)
{
    IoImage image;
    image.InputBytes.fill(1);
    image.AnalogInputs.fill(2);
    const std::string full = WriteMorvaneText(image, true);
    // Cut in the middle of AIW2's field (columns 48..52): "    2" -> "   ".
    const auto fields = ReadMorvaneText(full.substr(0, 50));
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->InputBytes[7], 1);
    EXPECT_EQ(fields->AnalogInputs[1], 2);
    EXPECT_EQ(fields->AnalogInputs[2], 0);
    EXPECT_EQ(fields->AnalogInputs[15], 0);
    EXPECT_FALSE(fields->RunRequest);

    // The header alone is accepted, and every field reads as zero.
    const auto bare = ReadQuarelText("E/S");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->OutputBytes[0], 0);
}

TEST(IoExchangeText, ForeignTextsAreIgnored)
{
    // The header must be exactly "E/S" at the very start: an empty text, a truncated or lower-case
    // header and a leading space are refused by both readers.
    for (const char* foreign : { "", "E/", "e/s   1", "Hello world", " E/S   1" }) {
        EXPECT_FALSE(ReadMorvaneText(foreign)) << foreign;
        EXPECT_FALSE(ReadQuarelText(foreign)) << foreign;
    }
}

TEST(IoExchangeText, OnlyTheFirst271CharactersAreRead)
{
    // The 10000 characters appended after the run digit change nothing, since reading stops at
    // MaxPeerTextLength.
    std::string text = WriteMorvaneText(IoImage {}, true) + std::string(10000, '7');
    const auto fields = ReadMorvaneText(text);
    ASSERT_TRUE(fields && fields->RunRequest);
    EXPECT_TRUE(*fields->RunRequest);
    // A field beyond column 270 does not exist, so a reader looking there sees nothing.
    EXPECT_EQ(ReadField(std::string_view(text).substr(0, MaxPeerTextLength), 271, 5), 0);
}
