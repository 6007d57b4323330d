// Numbers embedded in TD 200 messages: their formats, where they land, their editing.
#include "Td200Fixture.h"

#include "quarel/monitor/core/Td200EmbeddedValues.h"

using namespace monitortest;

namespace {

struct Td200EmbeddedValuesTest : Td200Test {
    Td200Context context { d, *plc, [] { return 2; } };

    // Formats the field at V500 (its place in the message `position`) into a blank overlay.
    int Format(std::initializer_list<int> bytes, int position)
    {
        int at = 500;
        for (int b : bytes)
            V(at++, b);
        d.OverlayBuffer = Td200DisplayState::BlankOverlay();
        return Td200EmbeddedValues::FormatEmbeddedValue(context, 500, position);
    }
    std::string Overlay() const { return std::string(d.OverlayBuffer.begin(), d.OverlayBuffer.end()); }
    // A blank overlay with `text` from `first` on.
    static std::string Expect(int first, const std::string& text)
    {
        std::string o(Td200DisplayState::OverlaySize, ' ');
        for (std::size_t i = 0; i < text.size(); ++i)
            o[static_cast<std::size_t>(first) + i] = text[i];
        return o;
    }
};

} // namespace

TEST_F(Td200EmbeddedValuesTest, FormatsPlaceTheLastCharacterOnTheFieldsLastByte)
{
    const struct {
        std::initializer_list<int> Bytes;
        int Position;
        int Skip;
        int First; // where the visible text begins in the overlay
        const char* Text;
    } cases[] = {
        { { 0x00, 0x10, 0x80, 0x00 }, 8, 3, 6, "-32768" },
        { { 0x00, 0x12, 0x04, 0xD2 }, 8, 3, 7, "12.34" },
        // Characters before position 0 are dropped.
        { { 0x00, 0x10, 0xFF, 0xFF }, 0, 3, 2, "-1" },
        { { 0x00, 0x30, 0xFF, 0xFF }, 4, 3, 3, "65535" },
        { { 0x00, 0x35, 0xFF, 0xFF }, 4, 3, 1, "0.65535" },
        { { 0x00, 0x17, 0x00, 0x07 }, 10, 3, 5, "0.0000007" },
        { { 0x00, 0x20, 0xFF, 0xFF, 0xFF, 0xFF }, 10, 5, 14, "-1" },
        { { 0x00, 0x20, 0x80, 0x00, 0x00, 0x00 }, 10, 5, 5, "-2147483648" },
        { { 0x00, 0x21, 0x80, 0x00, 0x00, 0x00 }, 10, 5, 4, "-214748364.8" },
        { { 0x00, 0x40, 0xFF, 0xFF, 0xFF, 0xFF }, 10, 5, 6, "4294967295" },
        { { 0x00, 0x43, 0xFF, 0xFF, 0xFF, 0xFF }, 10, 5, 5, "4294967.295" },
        { { 0x00, 0x50, 0x3F, 0x80, 0x00, 0x00 }, 20, 5, 25, "1" },
        { { 0x00, 0x52, 0x3F, 0x80, 0x00, 0x00 }, 20, 5, 22, "1.00" },
        { { 0x00, 0x52, 0xC0, 0x00, 0x00, 0x00 }, 20, 5, 21, "-2.00" },
        { { 0x00, 0x53, 0x7F, 0x80, 0x00, 0x00 }, 20, 5, 22, "+INF" },
        { { 0x00, 0x50, 0x7F, 0xC0, 0x00, 0x01 }, 20, 5, 22, "+INF" },
        { { 0x00, 0x50, 0xFF, 0x80, 0x00, 0x00 }, 20, 5, 22, "-INF" },
        { { 0x00, 0x57, 0x00, 0x00, 0x00, 0x01 }, 20, 5, 25, "0" },
        { { 0x00, 0x51, 0x00, 0x00, 0x00, 0x00 }, 20, 5, 25, "0" },
        { { 0x00, 0x50, 0x80, 0x00, 0x00, 0x00 }, 20, 5, 25, "0" },
        // 1.0e25 has 25 digits; the field shows the first 20.
        { { 0x00, 0x50, 0x69, 0x04, 0x59, 0x51 }, 20, 5, 6, "99999995620235262474" },
        // The last place of a 40-character message: the value reaches place 44.
        { { 0x00, 0x20, 0x00, 0x00, 0x30, 0x39 }, 39, 5, 40, "12345" },
    };
    for (const auto& c : cases) {
        const int skip = Format(c.Bytes, c.Position);
        EXPECT_EQ(d.EmbeddedValueFound, 1);
        EXPECT_EQ(skip, c.Skip) << c.Text;
        EXPECT_EQ(Overlay(), Expect(c.First, c.Text)) << c.Text;
    }
}

TEST_F(Td200EmbeddedValuesTest, CharactersTypesWithoutDataAndTheAcknowledgementBit)
{
    EXPECT_EQ(Format({ 'A', 0x10, 1, 2 }, 3), 0);
    EXPECT_EQ(d.EmbeddedValueFound, 0);
    EXPECT_EQ(Overlay(), Expect(0, ""));

    EXPECT_EQ(Format({ 0x01, 0x00 }, 3), 1);
    EXPECT_EQ(d.EmbeddedValueFound, 1);
    EXPECT_EQ(d.AckRequired, 1);
    EXPECT_EQ(Format({ 0x00, 0x60 }, 3), 0);
    EXPECT_EQ(d.EmbeddedValueFound, 1);
    EXPECT_EQ(d.AckRequired, 0);
    EXPECT_EQ(Format({ 0x1F, 0x70 }, 3), 0);
    EXPECT_EQ(Overlay(), Expect(0, ""));

    // Bytes past the V area read as blanks (text) or zeros (data) and are never written.
    d.OverlayBuffer = Td200DisplayState::BlankOverlay();
    EXPECT_EQ(Td200EmbeddedValues::FormatEmbeddedValue(context, 10240, 0), 0);
    V(10238, 0x11);
    V(10239, 0x10);
    d.ValueEditMode = 1;
    EXPECT_EQ(Td200EmbeddedValues::FormatEmbeddedValue(context, 10238, 0), 3);
    EXPECT_EQ(Overlay(), Expect(3, "0"));
    d.ValueEditMode = 0;
    Td200EmbeddedValues::FormatEmbeddedValue(context, 10238, 0);
    EXPECT_EQ(V(10238), 0x15);
}

TEST_F(Td200EmbeddedValuesTest, TheOverlayNeverLaysBlanksAndKeepsToItsLines)
{
    d.LineBuffer = std::string(40, 'x');
    d.OverlayBuffer = Td200DisplayState::BlankOverlay();
    d.OverlayBuffer[2] = '7';
    d.OverlayBuffer[25] = '9';
    d.OverlayFirstLine = 1;
    Td200EmbeddedValues::OverlayEmbeddedValues(context);
    EXPECT_EQ(d.LineBuffer, "xx7" + std::string(37, 'x'));
    d.OverlayFirstLine = 0;
    d.OverlaySecondLine = 1;
    Td200EmbeddedValues::OverlayEmbeddedValues(context);
    EXPECT_EQ(d.LineBuffer, "xx7" + std::string(19, 'x') + "7" + std::string(17, 'x'));
    d.OverlaySecondLine = 0;
    d.LongMessages = 1;
    Td200EmbeddedValues::OverlayEmbeddedValues(context);
    EXPECT_EQ(d.LineBuffer.substr(22, 4), "7xx9");
}

TEST_F(Td200EmbeddedValuesTest, AFieldAtTheEndOfALineStaysInsideIt)
{
    // A WORD field whose notation byte is the message's last character.
    VText(600, std::string(18, 'a') + "B");
    V(619, 0x00);
    V(620, 0x30);
    V(621, 0x30);
    V(622, 0x39);
    d.LineBuffer.clear();
    Td200EmbeddedValues::AppendMessage(context, 600, 20, 1, 0);
    // The value is wider than what is left of its field: its first digits cover the message
    // characters before it, the rest is cut at the line's end.
    EXPECT_EQ(d.LineBuffer, std::string(18, 'a') + "12");
    // Code 0 of a field that shows nothing stays in the line as a code.
    V(700, 'Z');
    V(701, 0x00);
    V(702, 0x60);
    d.LineBuffer.clear();
    Td200EmbeddedValues::AppendMessage(context, 700, 20, 1, 0);
    ASSERT_EQ(d.LineBuffer.size(), 20u);
    EXPECT_EQ(d.LineBuffer[1], '\0');
    EXPECT_EQ(d.LineBuffer[2], '\x60');
}
