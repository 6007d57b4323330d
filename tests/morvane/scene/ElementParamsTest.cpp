#include "morvane/scene/ElementParams.h"

#include <gtest/gtest.h>

using namespace morvane::scene;

TEST(ElementParams, WritesTheSevenFieldsAtTheirColumns)
{
    EXPECT_EQ(FormatElementParams({ 50, 0, 4, 0, 0, 0, 0 }), ". 50.  0.  4.0.  0.0.0");
    EXPECT_EQ(FormatElementParams({ 100, 7, 7, 6, 64, 1, 1 }), ".100.  7.  7.6. 64.1.1");
    EXPECT_EQ(FormatElementParams({ 0, 0, 0, 0, 0, 0, 0 }).size(), 22u);
    // Values too wide for their fields are kept inside them, so the columns never move.
    EXPECT_EQ(FormatElementParams({ 1234, -500, 3, 12, 70, -1, 2 }), ".999.-99.  3.9. 70.0.2");
}

TEST(ElementParams, FieldsReadLikeAtoiAtFixedColumns)
{
    const std::string text = ".100.  7.  7.6. 64.1.1";
    EXPECT_EQ(ReadElementParams(text), (ElementParamFields { 100, 7, 7, 6, 64, 1, 1 }));
    struct Case {
        const char* text;
        int field;
        int value;
    };
    const Case cases[] = {
        { ".050.000.000.0.000.0.0", 1, 50 },
        { ". 50.000.000.0.000.0.0", 1, 50 },
        { ".50 .000.000.0.000.0.0", 1, 50 },
        { ". -5.000.000.0.000.0.0", 1, -5 },
        { ".abc.000.000.0.000.0.0", 1, 0 },
        { ". 50.  1", 2, 1 },
        { ". 50.  1", 3, 0 }, // past the end: blanks
        { "", 7, 0 },
        { ".  1.  2.  3.4.  5.6.7", 8, 0 },
        { ".  1.  2.  3.4.  5.6.7", 0, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadElementParam(c.text, c.field), c.value) << c.text << " field " << c.field;
}
