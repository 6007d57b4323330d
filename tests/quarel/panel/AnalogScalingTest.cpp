/*
 * Checks AnalogScaling's conversions between a bar position (0 to 4095), a range code, the analog
 * word and the readout text. It also checks the reverse conversion from an output word to a bar
 * and readout, and the zero values a range change resets to. Negative codes read bipolar, 20 reads
 * in mA, and codes such as 0, 7 or 12345 give the fixed text "0".
 */
#include "quarel/panel/AnalogScaling.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using quarel::panel::AnalogScaling;
using quarel::panel::OutputDisplay;

TEST(AnalogScaling, AnInputPositionGivesItsReadoutAndWord)
{
    struct Case {
        int range;
        int position;
        std::string readout;
        int word;
    };
    // Unipolar words are position×8: 2000 on code 500 gives 16000, and 2000/4096 of 500 mV gives
    // 244.14 mV. Bipolar words are (position−2048)×16: 1024 on −5000 gives −16384 and −2.50 V,
    // while 2047 on −10000 gives −16, keeping the sign in "-0.00V".
    const std::vector<Case> cases {
        { 5000, 4095, "5.00V", 32760 }, { 20, 2048, "10.00mA", 16384 }, { 10000, 0, "0.00V", 0 },
        { 50, 4095, "49.99mV", 32760 }, { 100, 4095, "99.98mV", 32760 }, { 500, 2000, "244.14mV", 16000 },
        { 1000, 4095, "1.00V", 32760 }, { -25, 0, "-25.00mV", -32768 }, { -50, 0, "-50.00mV", -32768 },
        { -50, 4095, "49.98mV", 32752 }, { -100, 0, "-100.00mV", -32768 }, { -250, 3072, "125.02mV", 16384 },
        { -500, 0, "-500.00mV", -32768 }, { -1000, 1024, "-0.50V", -16384 },
        { -5000, 1024, "-2.50V", -16384 }, { -10000, 2047, "-0.00V", -16 }, { -10000, 4095, "10.00V", 32752 },
        { -2500, 1024, "-1.25V", -16384 }, { 0, 3000, "0", 15232 }, // no range: a fixed text, bipolar word
        { 12345, 3000, "0", 24000 }, // a code no dialog stores
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnalogScaling::InputReadout(c.range, c.position), c.readout)
            << c.range << " @ " << c.position;
        EXPECT_EQ(AnalogScaling::InputWord(c.range, c.position), c.word) << c.range << " @ " << c.position;
    }
    // The XP's own input is bipolar about 2048 with no range: 4095 gives 2047×16 = 32752.
    EXPECT_EQ(AnalogScaling::XpInputWord(4095), 32752);
    EXPECT_EQ(AnalogScaling::XpInputWord(0), -32768);
    EXPECT_EQ(AnalogScaling::XpInputWord(2048), 0);
}

TEST(AnalogScaling, AnOutputWordGivesItsBarAndReadout)
{
    // The bar is the word divided by 8, so 32000 gives 4000. On the XP output a word past 32767,
    // or −1 seen as 65535, shows 0, and code 7 sets the first field false.
    EXPECT_EQ(AnalogScaling::XpOutput(20, 32000), (OutputDisplay { true, 4000, "19.53mA" }));
    EXPECT_EQ(AnalogScaling::XpOutput(20, 40000), (OutputDisplay { true, 0, "0.00mA" }));
    EXPECT_EQ(AnalogScaling::XpOutput(10, 32767), (OutputDisplay { true, 4095, "9.99V" }));
    EXPECT_EQ(AnalogScaling::XpOutput(10, -1), (OutputDisplay { true, 0, "0.00V" })); // the pattern 65535
    EXPECT_EQ(AnalogScaling::XpOutput(7, 1000), (OutputDisplay { false, 0, "0.00V" }));
    EXPECT_EQ(AnalogScaling::ModuleOutput(10, 0), (OutputDisplay { true, 2047, "0.00V" }));
    EXPECT_EQ(AnalogScaling::ModuleOutput(10, 32768), (OutputDisplay { true, 0, "-10.00V" }));
    EXPECT_EQ(AnalogScaling::ModuleOutput(10, 65535), (OutputDisplay { true, 2048, "-0.00V" }));
    EXPECT_EQ(AnalogScaling::ModuleOutput(10, 32000), (OutputDisplay { true, 4047, "9.76V" }));
    EXPECT_EQ(AnalogScaling::ModuleOutput(20, 32000), (OutputDisplay { true, 4000, "19.53mA" }));
    // Unlike XpOutput, ModuleOutput keeps a word past 32767 on code 20: 40000 gives bar 5000 and
    // 24.41 mA.
    EXPECT_EQ(AnalogScaling::ModuleOutput(20, 40000), (OutputDisplay { true, 5000, "24.41mA" }));
}

TEST(AnalogScaling, RangeChangesResetTheReadouts)
{
    EXPECT_EQ(AnalogScaling::InputZeroText(-10000), "0.00V");
    EXPECT_EQ(AnalogScaling::InputZeroText(500), "0.00mV");
    EXPECT_EQ(AnalogScaling::InputZeroText(20), "0.00mA");
    EXPECT_EQ(AnalogScaling::InputZeroText(7), "0");
    // Bipolar codes reset the bar to its middle, 2048, and unipolar ones to 0.
    EXPECT_EQ(AnalogScaling::InputZeroPosition(-10000), 2048);
    EXPECT_EQ(AnalogScaling::InputZeroPosition(500), 0);
}

} // namespace
