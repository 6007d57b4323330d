/*
 * Checks how text from outside the program becomes UTF-8. Every high byte of the Windows-1252 and
 * Windows-1250 code pages is compared with the C library's reading of it. A table shows that valid
 * UTF-8 passes unchanged while any invalid sequence sends the whole text through the code page.
 * Utf8ToLatin1 is checked to put '?' for what Latin-1 cannot hold.
 */
#include "platform/clipboard/ClipboardText.h"
#include "platform/services/CodePage.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <optional>
#include <string>

namespace {

using platform::CodePage;
using platform::TextFromOutside;

// The C library's converter, as an independent reading of the code pages.
std::optional<std::string> Iconv(const char* codePage, std::string bytes)
{
    iconv_t converter = iconv_open("UTF-8", codePage);
    // iconv_open reports a conversion it does not support as (iconv_t)-1, so no expectation is
    // formed.
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char out[16] = {};
    char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char* to = out;
    std::size_t outLeft = sizeof out;
    const std::size_t result = iconv(converter, &in, &inLeft, &to, &outLeft);
    iconv_close(converter);
    // iconv gives (size_t)-1 when it cannot convert the input, which the test then reads as a byte
    // the code page leaves undefined.
    if (result == static_cast<std::size_t>(-1))
        return std::nullopt;
    // Only the bytes between out and to were written, so the text ends where the conversion
    // stopped.
    return std::string(out, to);
}

TEST(ClipboardText, EveryHighByteDecodesAsTheCodePageSays)
{
    for (const auto& [codePage, name] :
        { std::pair { CodePage::Windows1252, "CP1252" }, std::pair { CodePage::Windows1250, "CP1250" } }) {
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const std::string in(1, static_cast<char>(byte));
            const std::optional<std::string> expected = Iconv(name, in);
            // Bytes the code page leaves undefined become the control character of that value.
            const std::string control = { static_cast<char>(0xC2), static_cast<char>(byte) };
            // When iconv refuses a byte, for example 0x90, the expected text is C2 90, which is
            // U+0090.
            EXPECT_EQ(TextFromOutside(in, codePage), expected.value_or(control)) << name << " byte " << byte;
        }
    }
}

TEST(ClipboardText, Utf8IsKeptAndAnythingElseIsTheCodePage)
{
    struct Case {
        const char* Bytes;
        CodePage Page;
        const char* Expected;
    };
    // In the stray-byte case, E9 breaks UTF-8, so C3 and A9 are each read in Windows-1252 as
    // U+00C3 and U+00A9, giving C3 83 C2 A9.
    const Case cases[] = {
        { "", CodePage::Windows1252, "" },
        { "E/S   0", CodePage::Windows1252, "E/S   0" },
        { "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", CodePage::Windows1250,
            "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80" },
        // One stray byte makes the whole text the code page's.
        { "caf\xC3\xA9 \xE9", CodePage::Windows1252, "caf\xC3\x83\xC2\xA9 \xC3\xA9" },
        // Not UTF-8: overlong, surrogate, beyond U+10FFFF, cut short, a lone continuation byte.
        { "\xC0\xAF", CodePage::Windows1252, "\xC3\x80\xC2\xAF" },
        { "\xED\xA0\x80", CodePage::Windows1252, "\xC3\xAD\xC2\xA0\xE2\x82\xAC" },
        { "\xF4\x90\x80\x80", CodePage::Windows1250, "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC" },
        { "\xE2\x82", CodePage::Windows1252, "\xC3\xA2\xE2\x80\x9A" },
        { "\x80", CodePage::Windows1250, "\xE2\x82\xAC" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFromOutside(c.Bytes, c.Page), c.Expected) << c.Bytes;
}

TEST(ClipboardText, Latin1ReplacesWhatItCannotHold)
{
    // ü and ß fit in Latin-1 as FC and DF; the euro sign does not and becomes '?'.
    EXPECT_EQ(platform::Utf8ToLatin1("Gr\xC3\xBC\xC3\x9F"
                                     "e \xE2\x82\xAC"),
        "Gr\xFC\xDF"
        "e ?");
    // A lone FF is no UTF-8 character, so it too becomes '?'.
    EXPECT_EQ(platform::Utf8ToLatin1("a\xFF"
                                     "b"),
        "a?b");
}

} // namespace
