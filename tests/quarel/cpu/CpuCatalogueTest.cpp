/*
 * Checks CpuCatalogue's table lookups for a CPU code and the module codes in its slots. The tests
 * cover the start address each row shows, the row's name and I/O wording, conversion of module
 * codes between CPU families, and counts of digital and analog modules.
 */
#include "quarel/cpu/CpuCatalogue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace quarel::cpu;

SlotCodes Slots(std::vector<int> codes)
{
    // Slot k gets codes[k], and slots past the end of the list keep whatever SlotCodes starts
    // with.
    SlotCodes slots;
    for (std::size_t k = 0; k < codes.size(); ++k)
        slots.Set(static_cast<int>(k), codes[k]);
    return slots;
}

std::vector<std::string> StartTexts(int cpu, std::vector<int> codes)
{
    std::vector<std::string> out;
    // InformationRows yields the CPU row followed by one row per module slot, giving eight rows in
    // the cases below.
    for (const InformationRow& row : CpuCatalogue::InformationRows(cpu, Slots(codes)))
        out.push_back(row.StartText);
    return out;
}

TEST(CpuCatalogue, ModulesTakeTheirAddressesInSlotOrder)
{
    struct Case {
        const char* what;
        int cpu;
        std::vector<int> slots;
        std::vector<std::string> starts; // CPU row, then modules 0 to 6
    };
    // Input and output addresses advance separately. After CPU 214, module 0 starts at I2.0;
    // module 1 takes the next input byte I3.0 and the first output Q2.0; module 3 follows with
    // Q3.0. An empty slot leaves both unchanged.
    const std::vector<Case> cases {
        { "digital and analog after a CPU 214", 214, { 221, 2238, 235, 222 },
            { "I0.0 / Q0.0", "I2.0", "I3.0 / Q2.0", "AIW0 / AQW0", "Q3.0", "", "", "" } },
        { "the CPU 224 XP's own analog words come first", 225, { 31, 35, 32 },
            { "I0.0/Q0.0/AI0/AQ0", "AIW4", "AIW12 / AQW4", "AQW8", "", "", "", "" } },
        { "an EM223 16/16 takes two bytes of each", 216, { 221, 22316, 221 },
            { "I0.0 / Q0.0", "I3.0", "I4.0 / Q2.0", "I6.0", "", "", "", "" } },
        { "an EM232 before an EM235", 224, { 32, 35 },
            { "I0.0 / Q0.0", "AQW0", "AIW0 / AQW4", "", "", "", "", "" } },
        { "an empty slot (-1 too) advances nothing", 214, { 221, -1, 221 },
            { "I0.0 / Q0.0", "I2.0", "", "I3.0", "", "", "", "" } },
        { "CPU 221 takes no module", 221, { 21, 22 }, { "I0.0 / Q0.0", "", "", "", "", "", "", "" } },
        { "CPU 212 uses slots 0 and 1 only", 212, { 221, 221, 221, 221 },
            { "I0.0 / Q0.0", "I1.0", "I2.0", "", "", "", "", "" } },
        { "a code of the other family is no module", 224, { 221, 21 },
            { "I0.0 / Q0.0", "", "I2.0", "", "", "", "", "" } },
        { "a CPU code outside the table shows nothing", 300, { 21 }, { "", "", "", "", "", "", "", "" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartTexts(c.cpu, c.slots), c.starts) << c.what;
}

TEST(CpuCatalogue, TheInformationRowsKeepTheirOwnWording)
{
    // Module 235 sits in slots 1, 3, 4 and 6. It is expected with "Output" in slot 3 but "Outputs"
    // in the others, so each row's wording is checked exactly as given.
    const auto rows = CpuCatalogue::InformationRows(214, Slots({ 221, 235, 222, 235, 235, 222, 235 }));
    EXPECT_EQ(rows[0], (InformationRow { "CPU 214", "14 Inputs / 10 Outputs", "I0.0 / Q0.0" }));
    EXPECT_EQ(rows[1], (InformationRow { "EM221 Inp. Digi.", "8 Input", "I2.0" }));
    EXPECT_EQ(rows[2].IoText, "3 Inputs / 1 Outputs"); // module 1
    EXPECT_EQ(rows[3].IoText, "8 Outputs");
    EXPECT_EQ(rows[4].IoText, "3 Inputs / 1 Output"); // module 3
    EXPECT_EQ(rows[5].IoText, "3 Inputs / 1 Outputs");
    EXPECT_EQ(rows[7].IoText, "3 Inputs / 1 Outputs");
    EXPECT_EQ(CpuCatalogue::InformationRows(224, Slots({ 22 }))[1].IoText, "8 Output");
    EXPECT_EQ(CpuCatalogue::InformationRows(224, Slots({ 31 }))[1].IoText, "4 Inputs");
    EXPECT_EQ(CpuCatalogue::InformationRows(0, Slots({}))[0].Name, "CPU 216");
    EXPECT_EQ(CpuCatalogue::InformationRows(225, Slots({}))[0],
        (InformationRow { "CPU 224 XP", "14DI/10DQ/2AI/1AQ", "I0.0/Q0.0/AI0/AQ0" }));
}

TEST(CpuCatalogue, ModuleCodesChangeFamilyWithTheCpu)
{
    SlotCodes slots = Slots({ 221, 2238, 235, 232, 22316, 0, -1, 999 });
    // From 214 to 224 the expected codes drop their leading 2, and going back to 0 restores it.
    // The codes 0 and -1, and entry 7, pass through unchanged.
    CpuCatalogue::ConvertFamily(slots, 214, 224);
    EXPECT_EQ(slots, Slots({ 21, 238, 35, 32, 2316, 0, -1, 999 })); // entry 7 is no slot
    CpuCatalogue::ConvertFamily(slots, 224, 226); // same family: nothing to do
    EXPECT_EQ(slots, Slots({ 21, 238, 35, 32, 2316, 0, -1, 999 }));
    CpuCatalogue::ConvertFamily(slots, 226, 0);
    EXPECT_EQ(slots, Slots({ 221, 2238, 235, 232, 22316, 0, -1, 999 }));
}

TEST(CpuCatalogue, ModuleCountsComeFromTheSlotsTheCpuUses)
{
    const SlotCodes slots = Slots({ 21, 31, 22, 35, 234, 238, 2316 });
    // On 224 all seven slots count, five as digital and two as analog. On 222 and 221 the counts
    // cover only the slots those CPUs use.
    EXPECT_EQ(CpuCatalogue::DigitalModuleCount(224, slots), 5);
    EXPECT_EQ(CpuCatalogue::AnalogModuleCount(224, slots), 2);
    EXPECT_EQ(CpuCatalogue::DigitalModuleCount(222, slots), 1);
    EXPECT_EQ(CpuCatalogue::AnalogModuleCount(221, slots), 0);
    EXPECT_EQ(CpuCatalogue::DigitalModuleCount(214, slots), 0); // 22X codes on a 21X CPU
}

} // namespace
