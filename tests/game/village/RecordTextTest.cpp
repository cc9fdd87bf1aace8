// The copy record and the tile record: one reader and one writer each.
#include <gtest/gtest.h>

#include "village/CopyRecord.h"
#include "village/TileEntry.h"

namespace {

// The text has 23 fields, counted from 0 in the refusal reasons: building number, serial and
// status sit at 0, 1 and 3, the level at 5, the earned gold at 8, the manager at 13 and the
// returned gold at 14. Fields 15 to 22 are the eight bonus flags, so bonusFlags[6] is field 21.
const char* kCopy = "7,2,15,3,2026-01-05T09:00:00Z,4,3,412,1234.5,17,0,0,1,Mira,880.25,1,0,1,0,0,0,1,0";

}  // namespace

TEST(CopyRecordTest, ReadsAndWritesTheSameText) {
    std::string why;
    auto copy = CopyRecord::Parse(kCopy, &why);
    ASSERT_TRUE(copy) << why;
    EXPECT_EQ(copy->bldNum, 7);
    EXPECT_EQ(copy->serial, 2);
    EXPECT_EQ(copy->status, 3);
    EXPECT_EQ(copy->level, 4);
    EXPECT_EQ(copy->earnGold, 1234.5);
    EXPECT_EQ(copy->managerId, "Mira");
    EXPECT_EQ(copy->returnGold, 880.25);
    EXPECT_TRUE(copy->bonusFlags[0]);
    EXPECT_FALSE(copy->bonusFlags[1]);
    EXPECT_TRUE(copy->bonusFlags[6]);
    // Comparing the whole text also covers the fields not checked one by one, and it needs 1234.5
    // and 880.25 written without padding or rounding.
    EXPECT_EQ(copy->ToText(), kCopy);
}

TEST(CopyRecordTest, ANewCopyWritesTheDefaultsOfTheScene) {
    CopyRecord copy;
    copy.bldNum = 36;
    copy.serial = 1;
    copy.globalSerial = 1;
    copy.score = 60;
    copy.earnGold = 5;
    copy.beds = 1;
    // Unset text fields are written as the words time and manager, not left empty, and Parse
    // accepts them on the way back.
    EXPECT_EQ(copy.ToText(), "36,1,1,0,time,1,0,60,5,0,1,0,0,manager,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(CopyRecord::Parse(copy.ToText())->ToText(), copy.ToText());
}

TEST(CopyRecordTest, TextFieldsNeverCarryACommaIntoTheRecord) {
    CopyRecord copy;
    copy.bldNum = 5;
    copy.serial = 1;
    // The writer drops the comma and does not escape it. Left in, it would split the name and make
    // 24 fields, which Parse refuses.
    copy.managerId = "Ann,a";
    auto back = CopyRecord::Parse(copy.ToText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->managerId, "Anna");
}

TEST(CopyRecordTest, RefusesRecordsTheGameCannotRead) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The flag reason gives the position in the whole record: field 17 is bonusFlags[2]. Empty
    // text still counts as one field.
    const Case cases[] = {
        {"7,2,15,3,time,4,3,412,1234,17,0,0,1,Mira,0,1,0,1,0,0,0,1", "22 fields"},
        {"7,2,15,3,time,4,3,412,1234,17,0,0,1,Mira,0,1,0,1,0,0,0,1,0,0", "24 fields"},
        {"0,2,15,3,time,4,3,412,1234,17,0,0,1,Mira,0,1,0,1,0,0,0,1,0", "building number 0"},
        {"282,2,15,3,time,4,3,412,1234,17,0,0,1,Mira,0,1,0,1,0,0,0,1,0", "building number 282"},
        {"x,2,15,3,time,4,3,412,1234,17,0,0,1,Mira,0,1,0,1,0,0,0,1,0", "field 0"},
        {"7,0,15,3,time,4,3,412,1234,17,0,0,1,Mira,0,1,0,1,0,0,0,1,0", "serial 0"},
        {"7,2,15,8,time,4,3,412,1234,17,0,0,1,Mira,0,1,0,1,0,0,0,1,0", "status 8"},
        {"7,2,15,3,time,6,3,412,1234,17,0,0,1,Mira,0,1,0,1,0,0,0,1,0", "level 6"},
        {"7,2,15,3,time,4,3,412,lots,17,0,0,1,Mira,0,1,0,1,0,0,0,1,0", "field 8"},
        {"7,2,15,3,time,4,3,412,1234,17,0,0,1,Mira,0,1,0,2,0,0,0,1,0", "flag 17"},
        {"", "1 fields"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(CopyRecord::Parse(c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << " -> " << why;
    }
}

TEST(TileEntryTest, ReadsAndWritesTheSameRecord) {
    // The two stamps use different notations, and each must come back exactly as it was read.
    const TileRecord working{"12", "3", "3", "2026-01-05T09:00:00Z", "45"};
    const TileRecord building{"36", "1", "1", "01/05/2026 09:00:00", "61.36"};
    for (const auto& record : {working, building}) {
        std::string why;
        auto entry = TileEntry::Parse(record, &why);
        ASSERT_TRUE(entry) << why;
        EXPECT_EQ(entry->ToRecord(), record);
    }
    EXPECT_FLOAT_EQ(TileEntry::Parse(building)->seconds, 61.36f);
}

TEST(TileEntryTest, RefusesRecordsThatDoNotNameAPlacedCopy) {
    // Status 0 is refused here although a copy record may hold it: a new copy has status 0 and
    // still parses. NaN is refused as well, so being readable as a float is not enough for the
    // seconds.
    const TileRecord bad[] = {
        {"0", "1", "3", "", "45"},   {"282", "1", "3", "", "45"}, {"12", "0", "3", "", "45"},
        {"12", "1", "0", "", "45"},  {"12", "1", "8", "", "45"},  {"12", "1", "3", "", "soon"},
        {"12", "1", "3", "", "NaN"}, {"", "", "", "", ""},
    };
    for (const auto& record : bad) EXPECT_FALSE(TileEntry::Parse(record)) << record[0] << "," << record[2] << "," << record[4];
}
