/*
 * Checks how SettingsGlobals are written to and read from one fixed-width line. The line is a
 * "Morvane" header, then eighteen fields of an asterisk and a right-aligned three-character value,
 * then "$$$". Read picks each value from fixed character positions, so the tests cover exact
 * output, round trips, which characters count, rejected input and clamping.
 */
#include "morvane/scene/MorvaneConfig.h"

#include <gtest/gtest.h>

using namespace morvane::scene;

namespace {

// What Write gives for default settings: 7 header characters, 18 fields of 4 and the 3-character
// end make the 82 of LineLength.
const std::string DefaultLine
    = "Morvane*  1* 50*  1*  0*  1*  0*  1*  0*  0*  0*  0*  0*  0*  0*  0*  0*  0*  0$$$";

} // namespace

TEST(MorvaneConfig, TheDefaultsWriteTheWholeLine)
{
    EXPECT_EQ(MorvaneConfig::Write(SettingsGlobals {}), DefaultLine);
    EXPECT_EQ(DefaultLine.size(), MorvaneConfig::LineLength);
}

TEST(MorvaneConfig, ASavedLineReadsBackFromItsFixedCharacters)
{
    SettingsGlobals saved;
    saved.BackgroundColour = 15;
    saved.SceneSpeed = 100;
    saved.ComPort = 3;
    saved.BaudFlag = 1;
    saved.ExchangeId0 = 0;
    saved.ExchangeId4 = 1;
    saved.ExchangeQd0 = 0;
    saved.ExchangeQd4 = 1;
    saved.ExchangeAi0 = 1;
    saved.ExchangeAq0 = 1;
    saved.S7IpAddress = { 192, 168, 0, 1 };
    saved.LogoIpAddress = { 10, 0, 255, 2 };
    const std::string line = MorvaneConfig::Write(saved);
    // Fields in order are colour, speed, ComPort and BaudFlag, then the six exchange flags, then
    // the four S7IpAddress and the four LogoIpAddress bytes.
    EXPECT_EQ(line, "Morvane* 15*100*  3*  1*  0*  1*  0*  1*  1*  1*192*168*  0*  1* 10*  0*255*  2$$$");

    SettingsGlobals read;
    EXPECT_EQ(MorvaneConfig::Read(line, read), MorvaneConfig::ReadResult::Read);
    EXPECT_EQ(read, saved);
    // A colour of 5 is two blanks and the digit.
    saved.BackgroundColour = 5;
    EXPECT_EQ(MorvaneConfig::Read(MorvaneConfig::Write(saved), read), MorvaneConfig::ReadResult::Read);
    EXPECT_EQ(read.BackgroundColour, 5);
    // An old longer tail after the line changes nothing.
    EXPECT_EQ(MorvaneConfig::Read(line + "*  9$$$", read), MorvaneConfig::ReadResult::Read);
    EXPECT_EQ(read.LogoIpAddress[3], 2);
}

TEST(MorvaneConfig, OnlyTheCharactersEachValueOwnsAreRead)
{
    // The hundreds place of the colour is not read, and the single-digit settings take the last
    // character of their field.
    std::string line = DefaultLine;
    // Characters 8 to 10, right after "Morvane*", are the colour field; "115" reads as 15.
    line.replace(8, 3, "115");
    // Characters 16 to 18 are the ComPort field, after the speed at 12 to 14; " 24" reads as 4.
    line.replace(16, 3, " 24");
    SettingsGlobals read;
    ASSERT_EQ(MorvaneConfig::Read(line, read), MorvaneConfig::ReadResult::Read);
    EXPECT_EQ(read.BackgroundColour, 15);
    EXPECT_EQ(read.ComPort, 4);
}

TEST(MorvaneConfig, AMissingShortOrForeignFileGivesItsMessageAndTheDefaults)
{
    const std::string quarelLine
        = "Quarel 214   2     0     0     0     0     0     0     0     0  10000  10000  "
          "10000  10000     10     10     10     10     10     10     10     10  50";
    struct Case {
        std::optional<std::string> bytes;
        MorvaneConfig::ReadResult result;
        const char* message;
    };
    // Only the absent file is Missing. Bytes that are present but are not a whole line are
    // Invalid, including the empty string and a line one "$" short.
    const Case cases[] = {
        { std::nullopt, MorvaneConfig::ReadResult::Missing,
            "No se puede cargar la configuración del programa" },
        { quarelLine, MorvaneConfig::ReadResult::Invalid, "El archivo de configuración no es valido" },
        { DefaultLine.substr(0, 81), MorvaneConfig::ReadResult::Invalid,
            "El archivo de configuración no es valido" },
        { std::string("Morvane"), MorvaneConfig::ReadResult::Invalid,
            "El archivo de configuración no es valido" },
        { std::string(), MorvaneConfig::ReadResult::Invalid, "El archivo de configuración no es valido" },
    };
    for (const Case& c : cases) {
        // Non-default values are set first, so the checks show a failed Read resetting the scalar
        // settings to colour 1, speed 50 and baud flag 0.
        SettingsGlobals settings;
        settings.BackgroundColour = 9;
        settings.SceneSpeed = 3;
        settings.BaudFlag = 1;
        settings.S7IpAddress = { 1, 2, 3, 4 };
        EXPECT_EQ(MorvaneConfig::Read(c.bytes, settings), c.result);
        EXPECT_EQ(MorvaneConfig::Message(c.result), c.message);
        EXPECT_EQ(settings.BackgroundColour, 1);
        EXPECT_EQ(settings.SceneSpeed, 50);
        EXPECT_EQ(settings.BaudFlag, 0);
        // The addresses keep what they held.
        EXPECT_EQ(settings.S7IpAddress, (std::array<int, 4> { 1, 2, 3, 4 }));
    }
    EXPECT_EQ(MorvaneConfig::Message(MorvaneConfig::ReadResult::Read), "");
}

TEST(MorvaneConfig, ValuesTooWideForTheirFieldAreKeptWithinIt)
{
    SettingsGlobals settings;
    // 4000 needs four characters, so Write keeps it at 999 and -500 at -99; the line keeps
    // LineLength and reads back with the clamped values.
    settings.SceneSpeed = 4000;
    settings.S7IpAddress = { -500, 0, 0, 0 };
    const std::string line = MorvaneConfig::Write(settings);
    EXPECT_EQ(line.size(), MorvaneConfig::LineLength);
    SettingsGlobals read;
    ASSERT_EQ(MorvaneConfig::Read(line, read), MorvaneConfig::ReadResult::Read);
    EXPECT_EQ(read.SceneSpeed, 999);
    EXPECT_EQ(read.S7IpAddress[0], -99);
}
