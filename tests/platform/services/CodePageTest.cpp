/*
 * Checks TextFromOutside and its helpers. Text that is already valid UTF-8 passes through
 * unchanged under either code page, and IsValidUtf8 rejects malformed sequences. Other text is
 * decoded byte by byte with the given code page. CodePageCharacter maps every byte to one
 * character in the Basic Multilingual Plane, outside the surrogates.
 */
#include "platform/services/CodePage.h"

#include <gtest/gtest.h>

using platform::CodePage;
using platform::TextFromOutside;

TEST(CodePage, ValidUtf8IsKeptAsItIs)
{
    for (const std::string text :
        { "", "E/S   0", "Szimuláció", "Kommunikáció", "ő ű €", "\xF0\x9F\x98\x80" }) {
        EXPECT_TRUE(platform::IsValidUtf8(text)) << text;
        EXPECT_EQ(TextFromOutside(text, CodePage::Windows1250), text);
        EXPECT_EQ(TextFromOutside(text, CodePage::Windows1252), text);
    }
}

TEST(CodePage, InvalidUtf8IsRejected)
{
    const std::string cases[] = {
        "\x80", // lone continuation byte
        "\xC3", // cut short
        "\xC0\xAF", // overlong '/'
        "\xE0\x80\xAF", // overlong
        "\xED\xA0\x80", // surrogate
        "\xF4\x90\x80\x80", // past U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "Versi\xF3n", // a code-page text
    };
    for (const auto& bytes : cases)
        EXPECT_FALSE(platform::IsValidUtf8(bytes)) << bytes;
}

TEST(CodePage, OtherTextIsDecodedFromTheProgramsCodePage)
{
    // The same bytes read differently in the two programs.
    const std::string bytes = "\xF5\xFB \x8A\x9A \x80 \xE9 \xD0";
    // The two expected strings differ only where the two pages give the same byte different
    // characters.
    EXPECT_EQ(TextFromOutside(bytes, CodePage::Windows1250), "őű Šš € é Đ");
    EXPECT_EQ(TextFromOutside(bytes, CodePage::Windows1252), "õû Šš € é Ð");
    // Text that fails UTF-8 validation has each of its bytes decoded, with ASCII kept as it is.
    EXPECT_EQ(TextFromOutside("Versi\xF3n M\xEDn.", CodePage::Windows1252), "Versión Mín.");
    EXPECT_EQ(TextFromOutside(
                  "Biztos kil\xE9pni? Szeretn\xE9 menteni a bet\xF6lt\xE9s el\xF5tt?", CodePage::Windows1250),
        "Biztos kilépni? Szeretné menteni a betöltés előtt?");
}

TEST(CodePage, EveryByteDecodesToOneCharacter)
{
    for (const CodePage page : { CodePage::Windows1250, CodePage::Windows1252 }) {
        for (int b = 0; b < 256; ++b) {
            const char32_t c = platform::CodePageCharacter(static_cast<unsigned char>(b), page);
            if (b < 0x80) {
                // Bytes below 0x80 map to the same value on both pages.
                EXPECT_EQ(c, static_cast<char32_t>(b));
            }
            // Unassigned bytes keep their number; nothing maps to a surrogate or past the BMP.
            EXPECT_TRUE(c < 0xD800 || (c > 0xDFFF && c <= 0xFFFF)) << b;
            std::string one(1, static_cast<char>(b));
            if (b >= 0x80) {
                // A lone high byte is not valid UTF-8, so it gets decoded, and the result has to
                // be valid UTF-8.
                EXPECT_TRUE(platform::IsValidUtf8(TextFromOutside(one, page))) << b;
            }
        }
    }
    // One unassigned byte is checked from each page.
    EXPECT_EQ(platform::CodePageCharacter(0x81, CodePage::Windows1250), U'\u0081');
    EXPECT_EQ(platform::CodePageCharacter(0x9D, CodePage::Windows1252), U'\u009D');
}
