/*
 * Checks the round trip between an ElementTable and the scene text. SceneFile::Write emits a
 * fixed-width header, then one delimited record per live slot, then the "$$$" terminator.
 * SceneFile::Read parses that text into a SceneText and reports through ReadResult whether it
 * finished, stopped at a cut, met more than a hundred records or found no header word. Further
 * tests cover the helpers Write relies on: IsSceneText for delimiter-free text, LeadingInteger for
 * numbers and DefaultActuatorParams for the actuator parameter text.
 */
#include "morvane/scene/SceneFile.h"
#include "morvane/scene/ElementType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace morvane::scene;

namespace {

// Sets the three columns every record needs and makes the id equal to the slot, so expected text
// can be written from slot numbers; Write skips a slot whose type stays 0.
void FillSlot(ElementTable& t, int slot, int type, const std::string& name)
{
    t.Type.Set(slot, type);
    t.Id.Set(slot, slot);
    t.Name.Set(slot, name);
}

} // namespace

TEST(SceneFile, AnEmptySceneIsTheHeaderAndTheTerminator)
{
    // Each header value takes three characters, right-aligned, whatever its number of digits.
    struct Case {
        int background, speed;
        const char* text;
    };
    // Each value is padded to three characters, so 1 and 50 become "  1" and " 50", and 15 and 100
    // become " 15" and "100"; with no live slots the header is followed directly by "$$$".
    for (const Case c : { Case { 1, 50, "Morvane*  1* 50$$$" }, Case { 15, 100, "Morvane* 15*100$$$" },
             Case { 3, 5, "Morvane*  3*  5$$$" } }) {
        EXPECT_EQ(SceneFile::Write(ElementTable {}, c.background, c.speed), c.text);
        SceneText scene;
        ASSERT_EQ(SceneFile::Read(c.text, scene), SceneFile::ReadResult::Read) << c.text;
        EXPECT_EQ(scene.BackgroundColour, c.background) << c.text;
        EXPECT_EQ(scene.SceneSpeed, c.speed) << c.text;
        EXPECT_TRUE(scene.Records.empty()) << c.text;
    }
    // Values that would not fit their three characters are kept within them.
    EXPECT_EQ(SceneFile::Write(ElementTable {}, -1000, 5000), "Morvane*-99*999$$$");
}

TEST(SceneFile, RecordsCarryEveryStoredColumnInTheirOrder)
{
    ElementTable t;
    FillSlot(t, 0, ElementType::Actuator, "Cyl A");
    t.X1.Set(0, -10);
    t.Y1.Set(0, 20);
    t.X2.Set(0, 50);
    t.Y2.Set(0, -4);
    // The value p * 11 - 5 gives -5, 6, 17 … 138 across the fourteen parameter columns, so any
    // column written out of order shows in the expected text.
    for (std::size_t p = 0; p < ParameterColumns.size(); ++p)
        t.Set(ParameterColumns[p], 0, static_cast<int>(p) * 11 - 5);
    t.ParamText.Set(0, ". 35.000.000.0.000.0.0");
    t.FileText.Set(0, "");
    t.FileText2.Set(0, "Belt 1");
    t.Aux5.Set(0, 7);
    t.Counter.Set(0, 110);
    t.RunX1.Set(0, 99); // not stored
    t.GroupMark.Set(0, 1); // not stored

    // The record opens with "*", the id and the type, then "#" before the name; the coordinates
    // and parameters follow, separated by "*". Next come ParamText, the empty FileText (giving
    // "##") and FileText2, each closed by "#". Aux5, Counter and a closing "*" end the record.
    EXPECT_EQ(SceneFile::Write(t, 3, 50),
        "Morvane*  3* 50*0*19#Cyl A*-10*20*50*-4*-5*6*17*28*39*50*61*72*83*94*105*116*127*138"
        "#. 35.000.000.0.000.0.0##Belt 1*7*110*$$$");
}

TEST(SceneFile, ASavedSceneReadsBackWithIdsAsSlotNumbersAndWithoutRemovedElements)
{
    ElementTable t;
    FillSlot(t, 0, ElementType::ToggleSwitch, "S1");
    FillSlot(t, 1, ElementType::Lamp, "gone"); // removed by undo
    t.Deleted.Set(1, 1);
    FillSlot(t, 3, ElementType::Caption, "");
    t.ParamText.Set(3, "Sorting line");
    t.Variant.Set(3, 0x0000FF);
    FillSlot(t, 5, ElementType::Conveyor, "Belt");
    t.Id.Set(5, 42); // whatever id a slot holds, the reader numbers by position
    t.X1.Set(5, 300);
    t.X2.Set(5, 400);
    t.Orientation.Set(5, 4);
    t.Counter.Set(5, -7);
    FillSlot(t, 6, 0, "type 0 is empty"); // skipped

    const std::string text = SceneFile::Write(t, 1, 50);
    SceneText scene;
    ASSERT_EQ(SceneFile::Read(text, scene), SceneFile::ReadResult::Read);
    // Slot 1 is deleted, slot 6 has type 0 and slots 2 and 4 were never filled, so only slots 0, 3
    // and 5 are written.
    ASSERT_EQ(scene.Records.size(), 3u);
    EXPECT_EQ(scene.Records[0].Type, ElementType::ToggleSwitch);
    EXPECT_EQ(scene.Records[0].Name, "S1");
    EXPECT_EQ(scene.Records[1].Type, ElementType::Caption);
    EXPECT_EQ(scene.Records[1].ParamText, "Sorting line");
    // The Variant column comes back as parameter 11 and, below, Orientation comes back as
    // parameter 10.
    EXPECT_EQ(scene.Records[1].Parameters[11], 0xFF);
    EXPECT_EQ(scene.Records[2].Name, "Belt");
    EXPECT_EQ(scene.Records[2].X1, 300);
    EXPECT_EQ(scene.Records[2].Parameters[10], 4);
    EXPECT_EQ(scene.Records[2].Counter, -7);
}

TEST(SceneFile, WhatLiesAfterTheTerminatorIsNotRead)
{
    // Files written elsewhere may hold more behind the terminator.
    const std::string text = "Morvane*  2* 40*0*1#A*1*2*3*4*0*0*0*0*0*0*0*0*0*0*0*0*0*0###*0*0*$$$"
                             "*1*11#Old*1*1*1*1*0*0*0*0*0*0*0*0*0*0*0*0*0*0###*0*0*$$$";
    SceneText scene;
    // Read stops at the first "$$$" and still reports Read, so the second record after it never
    // reaches Records.
    ASSERT_EQ(SceneFile::Read(text, scene), SceneFile::ReadResult::Read);
    ASSERT_EQ(scene.Records.size(), 1u);
    EXPECT_EQ(scene.Records[0].Name, "A");
    EXPECT_EQ(scene.BackgroundColour, 2);
    EXPECT_EQ(scene.SceneSpeed, 40);
}

TEST(SceneFile, AFileWithoutTheHeaderWordIsRefused)
{
    SceneText scene;
    // An empty text, a shortened word, the right word in the wrong case and another word are all
    // refused.
    for (const char* text : { "", "Morvan", "morvane*  1* 50$$$", "Quarel 214   2" })
        EXPECT_EQ(SceneFile::Read(text, scene), SceneFile::ReadResult::NotASceneFile) << text;
}

TEST(SceneFile, AFileCutAnywhereKeepsTheRecordsReadWholeBeforeTheCut)
{
    ElementTable t;
    FillSlot(t, 0, ElementType::Lamp, "H1");
    t.X1.Set(0, 10);
    t.Y2.Set(0, -40);
    t.Counter.Set(0, 3);
    FillSlot(t, 1, ElementType::Actuator, "Cyl A");
    t.ParamText.Set(1, ". 35.000.000.0.000.0.0");
    t.FileText2.Set(1, "Belt 1");
    FillSlot(t, 2, ElementType::Caption, "");
    t.ParamText.Set(2, "Sorting line");
    const std::string whole = SceneFile::Write(t, 4, 70);
    SceneText full;
    ASSERT_EQ(SceneFile::Read(whole, full), SceneFile::ReadResult::Read);
    ASSERT_EQ(full.Records.size(), 3u);

    // Where each record's closing "*" stands: a cut after it keeps the record.
    std::vector<std::size_t> closings;
    // Inside a record no field between two "*" is ever empty, so "**" occurs only where one
    // record's closing "*" meets the next record's opening "*".
    for (std::size_t at = whole.find("**"); at != std::string::npos; at = whole.find("**", at + 1))
        closings.push_back(at);
    // The last record's closing "*" sits just before the three "$" of the terminator.
    closings.push_back(whole.size() - 4);
    ASSERT_EQ(closings.size(), 3u);

    // Every cut from the end of the header word to the last "$": inside the header, inside a
    // number or a text of each record, between two records and inside the terminator.
    for (std::size_t length = SceneFile::HeaderWord.size(); length < whole.size(); ++length) {
        const std::string cut = whole.substr(0, length);
        SceneText scene;
        const SceneFile::ReadResult result = SceneFile::Read(cut, scene);
        // Lengths from the header word up to HeaderLength stop inside the padded header values.
        if (length < SceneFile::HeaderLength) {
            EXPECT_EQ(result, SceneFile::ReadResult::CutInHeader) << cut;
            EXPECT_TRUE(scene.Records.empty()) << cut;
            continue;
        }
        // Every longer cut, even one that removes only the final "$", reads the header but reports
        // Incomplete.
        EXPECT_EQ(result, SceneFile::ReadResult::Incomplete) << cut;
        EXPECT_EQ(scene.BackgroundColour, 4) << cut;
        EXPECT_EQ(scene.SceneSpeed, 70) << cut;
        // A record is kept when its closing "*" falls inside the cut, that is, at an index below
        // the length.
        const auto kept = static_cast<std::size_t>(
            std::count_if(closings.begin(), closings.end(), [&](std::size_t at) { return at < length; }));
        ASSERT_EQ(scene.Records.size(), kept) << cut;
        for (std::size_t k = 0; k < kept; ++k)
            EXPECT_EQ(scene.Records[k], full.Records[k]) << cut;
    }
}

TEST(SceneFile, AtMostOneHundredRecordsAreReadAndMoreAreTold)
{
    const auto records = [](int count) {
        // This header is 15 characters long, which is why substr(15) below takes only the records
        // of a second run as an old tail.
        std::string text = "Morvane*  1* 50";
        for (int k = 0; k < count; ++k)
            text += "*" + std::to_string(k) + "*11#S" + std::to_string(k)
                + "*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0###*0*0*";
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
        SceneFile::ReadResult result;
    };
    const Case cases[] = {
        { "a hundred", records(100) + "$$$", SceneFile::ReadResult::Read },
        { "a hundred and an old tail", records(100) + "$$$" + records(3).substr(15) + "$$$",
            SceneFile::ReadResult::Read },
        { "a hundred and one", records(101) + "$$$", SceneFile::ReadResult::TooManyRecords },
        { "a hundred and thirty", records(130) + "$$$", SceneFile::ReadResult::TooManyRecords },
        { "a hundred and one cut short", records(101).substr(0, records(101).size() - 5),
            SceneFile::ReadResult::TooManyRecords },
        { "a hundred without the terminator", records(100), SceneFile::ReadResult::Incomplete },
    };
    for (const Case& c : cases) {
        SceneText scene;
        EXPECT_EQ(SceneFile::Read(c.text, scene), c.result) << c.name;
        // In every case the first hundred records are kept. A 101st record gives TooManyRecords
        // even when the text is cut inside it, and only the missing terminator turns a full
        // hundred into Incomplete.
        ASSERT_EQ(scene.Records.size(), 100u) << c.name;
        EXPECT_EQ(scene.Records[99].Name, "S99") << c.name;
    }
}

TEST(SceneFile, DelimitersNeverReachAFileSoEverySavedSceneReadsBack)
{
    // Letters outside ASCII, spaces and brackets pass; any "*", "#" or "$" makes a text fail.
    EXPECT_TRUE(SceneFile::IsSceneText("Motor 1 (left) ő ű"));
    for (const char* bad : { "a*b", "#1", "cost $5", "*" })
        EXPECT_FALSE(SceneFile::IsSceneText(bad)) << bad;

    ElementTable t;
    FillSlot(t, 0, ElementType::TextDisplay, "A*B#C$D");
    t.ParamText.Set(0, "x#y");
    t.FileText.Set(0, "/home/u/#1/bell.wav");
    FillSlot(t, 1, ElementType::Lamp, "after");
    SceneText scene;
    ASSERT_EQ(SceneFile::Read(SceneFile::Write(t, 1, 50), scene), SceneFile::ReadResult::Read);
    ASSERT_EQ(scene.Records.size(), 2u);
    // Write drops every delimiter character from names and texts, so "A*B#C$D" reads back as
    // "ABCD" and the record after it still parses.
    EXPECT_EQ(scene.Records[0].Name, "ABCD");
    EXPECT_EQ(scene.Records[0].ParamText, "xy");
    EXPECT_EQ(scene.Records[0].FileText, "/home/u/1/bell.wav");
    EXPECT_EQ(scene.Records[1].Name, "after");
}

TEST(SceneFile, NumbersReadAsLeadingDecimalIntegers)
{
    struct Case {
        const char* text;
        int value;
    };
    // Leading spaces and one sign are taken, and digits are read until the first other character.
    // No digit gives 0, and a space after the sign also gives 0. Values past the int range clamp
    // to its ends.
    for (const Case c : { Case { "", 0 }, Case { "  15", 15 }, Case { "-3", -3 }, Case { "+8", 8 },
             Case { "12ab", 12 }, Case { "x9", 0 }, Case { "- 4", 0 }, Case { "99999999999", 2147483647 },
             Case { "-99999999999", -2147483647 - 1 } })
        EXPECT_EQ(SceneFile::LeadingInteger(c.text), c.value) << c.text;
}

TEST(SceneFile, TheActuatorParameterDefaultPadsItsSpeed)
{
    // The speed is right-aligned in three characters after the leading "."; a longer number, as
    // for the int minimum, is written whole and widens the text.
    EXPECT_EQ(SceneFile::DefaultActuatorParams(35), ". 35.000.000.0.000.0.0");
    EXPECT_EQ(SceneFile::DefaultActuatorParams(100), ".100.000.000.0.000.0.0");
    EXPECT_EQ(SceneFile::DefaultActuatorParams(-2147483647 - 1), ".-2147483648.000.000.0.000.0.0");
}
