/*
 * Checks how GameManager's state turns into ten comma-separated text rows and back.
 * GameDataRows::Build writes the rows and GameDataRows::Parse reads them into a manager, returning
 * the number of faults. Since a field is known by its position alone, the tests compare whole rows
 * and also look up single fields, which catches two positions swapped in both directions. Round
 * trips usually go from one manager through text into a second one, so that leftover values can't
 * hide a field that was not read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameDataRows.h"
#include "engine/base/Log.h"
#include "engine/base/TextUtil.h"
#include "GameFixture.h"

namespace {

// The rows of a first play, written out by hand from the row tables.
const std::vector<std::string> kFirstPlayRows = {
    "1,0,0,0,0,1,1,1,0,100100100,1048576,1048576,20,100,0,0,0,0,0,0,0,0,,,,,30,1.6,1.24,3083,1.18,0.6,0.03,Normal",
    "5,1,5,1,5,300,1,0,-1,-1,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,-1,-1,-1,-1,0,0,0,0,0,0,0,0,0,0,,,,,",
    "35,95,100,181,0,0,0,0,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
    "1,1,0,0,0,0,0,0,0,0,0,0.01,1,1,1,5,,Tova,0,0,0,0,0,",
    "1,1,0,0,0,0,0,0,0,0,0,0.01,1,1,1,5,,Lumenta,0,0,0,",
    "1,1,0,0,0,0,0,0,0,0,0,0.01,1,1,1,5,,Uro,0,0,0,",
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
    "0,0,0,0,0,0,0,0,0,0",
    "",
};

// Rows with a different value in every position that a row holds.
const std::vector<std::string> kDistinctRows = {
    "7,2,33,0,4,105,88,12,4567,123456.5,900,-25,31,777,12,9,41,6,250,0,1,0,G:dev,dev,soc,Nick_1,31,1.7,1.25,3084,1.19,0.61,0.031,Normal",
    "4,2,3,4,2,310,6,2,1,-1,3600,7200,5,1,2,0,3,2,1,60,120,180,7,1E-05,2,1,0,-1,-1,500,400,0,0,0,4,3,0,0,0,AB100,CD200,,,EF500",
    "1,2,3,4,5,6,7,8,9,10,11,12,13,14.5,21,22,23,24,25,26,27,28,29,30,31,32,33,1E+16,41,42,43,44,45,46,47,48,49,50,51,52,53,0",
    "11,12,13,14,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40",
    "3,4,300,280,6,5,400,50,20,10,2,0.05,0.9,0.8,0.7,6,2026-01-05T09:00:00Z,Tova2,0.125,1,2,3,40,2026-01-05T10:00:00Z",
    "5,6,500,480,8,7,600,70,30,20,1,0.06,0.91,0.81,0.71,7,,Lumen,0.25,4,50,",
    "7,8,700,680,10,9,800,90,40,30,0,0.07,0.92,0.82,0.72,8,x,Uro3,-0.5,5,60,y",
    "1,0,1,0,1,0,1,0,1,0,1,0,1,0,2",
    "1,2,3,4,5,6,7,8,9,10",
    "12,5,31",
};

// Works on a manager whose Start has not run: StartGame(false) creates it without a frame, so each
// test chooses between InitGameData and Parse as the source of its values.
class GameDataRowsTest : public GameFixture {
protected:
    void SetUp() override {
        // Has to come first, since StartGame needs the surroundings that the base class sets up.
        GameFixture::SetUp();
        gm_ = StartGame(false);
    }
    std::vector<std::string> Rows(const GameManager& gm) {
        std::vector<std::string> rows;
        GameDataRows::Build(gm, rows);
        return rows;
    }
    // A second manager on an object of its own, with none of the values the test gave to gm_.
    GameManager* Fresh() { return engine::GameObject::Create("other")->AddComponent<GameManager>(); }
};

TEST_F(GameDataRowsTest, FirstPlayRowsMatchTheHandWrittenRows) {
    gm_->InitGameData();
    EXPECT_EQ(Rows(*gm_), kFirstPlayRows);
}

TEST_F(GameDataRowsTest, EveryPositionReadsBackIntoTheSameText) {
    // Parsing and building again proves only that both directions agree. The named fields checked
    // further down tie positions to members, for example position 11 of row 0 to totalMati.
    EXPECT_EQ(GameDataRows::Parse(*gm_, kDistinctRows), 0);
    EXPECT_EQ(Rows(*gm_), kDistinctRows);
    EXPECT_EQ(gm_->totalMati, -25);
    EXPECT_DOUBLE_EQ(gm_->totalGold, 123456.5);
    EXPECT_FLOAT_EQ(gm_->spotAirport_arrivalRerollTime, 1e-05f);
    EXPECT_FLOAT_EQ(gm_->spotRuin3_rerollTime, 180.0f);
    EXPECT_EQ(*gm_->spotAirport_arrivalFlightCode[4], "EF500");
    // The pick row holds 14 fields for each of three villages, so the second village starts at
    // position 14. The last field of its part, 1E+16, is also read as its gold count.
    EXPECT_EQ(*gm_->pick_VilleU2, "21,22,23,24,25,26,27,28,29,30,31,32,33,1E+16");
    EXPECT_DOUBLE_EQ(gm_->_pickGoldCountV1, 14.5);
    EXPECT_DOUBLE_EQ(gm_->_pickGoldCountV2, 1e16);
    EXPECT_EQ(gm_->level_Type5[5], 40);
    EXPECT_FLOAT_EQ(gm_->bonusLandmark_VilleU3, -0.5f);
    EXPECT_EQ(*gm_->localCurrencyTime_VilleU3, "y");
    EXPECT_EQ(gm_->vip_reward[14], 2);
    EXPECT_EQ(gm_->friend_reward[9], 10);
    EXPECT_EQ(gm_->todoList_KeyAddOrder, (std::vector<int>{12, 5, 31}));
}

TEST_F(GameDataRowsTest, StateWithAwkwardValuesRoundTrips) {
    GameManager& a = *gm_;
    a.InitGameData();
    a.playCount = -3;
    // The digits beyond the fifteenth are lost on the first write, so b is compared with
    // 1.23456789012346e18 and not with the value set here.
    a.totalGold = 1234567890123456789.0;  // above 1e15: kept to 15 digits
    a.var_priceGoldFloat1 = 0.00001f;
    a.var_buildtimeFloat3 = 3.4e38f;
    // Written with seven digits, 0.3333333, which is close enough for EXPECT_FLOAT_EQ.
    a.ratioView_VilleU2 = 1.0f / 3.0f;
    a.spotLighthouse_time_slot2 = 86400;
    a.valid_UUID.reset();
    a.userNickname.reset();
    a.villeName_VilleU3.reset();
    a.spotAirport_arrivalFlightCode[2].reset();
    // The lowest int is spelled as a subtraction because 2147483648 does not fit a 32-bit int, so
    // its negation would have a wider type.
    a.spotLighthouse_slot3 = -2147483647 - 1;
    a.todoAddedOrder = "3,1002";

    const auto rows = Rows(a);
    EXPECT_EQ(engine::TextUtil::Split(rows[0], ',')[9], "1.23456789012346E+18");
    EXPECT_EQ(engine::TextUtil::Split(rows[0], ',')[27], "1E-05");
    GameManager& b = *Fresh();
    EXPECT_EQ(GameDataRows::Parse(b, rows), 0);
    // Compares text with text: values may lose digits on the first write, but a second write must
    // change nothing more.
    EXPECT_EQ(Rows(b), rows);
    EXPECT_EQ(b.playCount, -3);
    EXPECT_DOUBLE_EQ(b.totalGold, 1.23456789012346e18);
    EXPECT_FLOAT_EQ(b.var_priceGoldFloat1, 0.00001f);
    EXPECT_FLOAT_EQ(b.var_buildtimeFloat3, 3.4e38f);
    EXPECT_FLOAT_EQ(b.ratioView_VilleU2, 0.3333333f);
    EXPECT_FLOAT_EQ(b.spotLighthouse_time_slot2, 86400.0f);
    EXPECT_EQ(b.spotLighthouse_slot3, -2147483647 - 1);
    // A text that is none is written as an empty field and reads back as empty text.
    EXPECT_EQ(b.valid_UUID, std::optional<std::string>(""));
    EXPECT_EQ(b.villeName_VilleU3, std::optional<std::string>(""));
    EXPECT_EQ(b.spotAirport_arrivalFlightCode[2], std::optional<std::string>(""));
    EXPECT_EQ(b.todoList_KeyAddOrder, (std::vector<int>{3, 1002}));
}

// Gold keeps up to 15 digits and changes to exponent form at 1e15, so 999999999999999 is still
// written plainly. Floats keep seven digits: 1234567 fits, while 12345678 becomes 1.234568E+07. On
// the small side 0.0001 stays plain and 0.00001 becomes 1E-05.
TEST_F(GameDataRowsTest, NumberFormsOfGoldAndFloats) {
    struct Case {
        double gold;
        float price;
        const char* goldText;
        const char* priceText;
    } cases[] = {
        {123456.5, 0.0001f, "123456.5", "0.0001"},
        {1e15, 0.00001f, "1E+15", "1E-05"},
        {999999999999999, 1234567.0f, "999999999999999", "1234567"},
        {0, 12345678.0f, "0", "1.234568E+07"},
        {-2.5, -0.5f, "-2.5", "-0.5"},
    };
    for (const auto& c : cases) {
        gm_->totalGold = c.gold;
        gm_->var_priceGoldFloat1 = c.price;
        const auto fields = engine::TextUtil::Split(Rows(*gm_)[0], ',');
        EXPECT_EQ(fields[9], c.goldText) << c.gold;
        EXPECT_EQ(fields[27], c.priceText) << c.price;
    }
}

TEST_F(GameDataRowsTest, BadRowsAreReadAsFarAsTheyAreSound) {
    struct Case {
        const char* what;
        int row;
        std::string text;
        int faults;
    };
    std::string row1Extra = kDistinctRows[1] + ",999";
    // Cuts at the last comma, which drops "Normal" and leaves positions 0 to 32.
    std::string row0Short = kDistinctRows[0].substr(0, kDistinctRows[0].rfind(','));
    // A missing last field of row 0 and a surplus field in row 1 count as no fault. A row that
    // ends too early or holds an unreadable field counts as one, however many fields are lost with
    // it.
    const Case cases[] = {
        {"row 0 without position 33", 0, row0Short, 0},
        {"row 1 with a 45th position", 1, row1Extra, 0},
        {"row 0 cut after vipPoint", 0, "7,2,33", 1},
        {"gold that does not read", 0, "7,2,33,0,4,105,88,12,4567,12x,900", 1},
        {"a fraction in a whole-seconds field", 1, "4,2,3,4,2,310,6,2,1,-1,3600.5,7200", 1},
        {"mission order with a bad kind", 9, "12,x,31", 1},
        {"pick row of one village only", 2, "1,2,3,4,5,6,7,8,9,10,11,12,13,14", 1},
    };
    for (const auto& c : cases) {
        GameManager& gm = *Fresh();
        // Gives every field a known value first, so that a field the bad row fails to set keeps
        // its first-play value.
        gm.InitGameData();
        auto rows = kFirstPlayRows;
        rows[static_cast<std::size_t>(c.row)] = c.text;
        // Created inside the loop and after InitGameData, so it counts the warnings of this case's
        // Parse alone.
        engine::Log::Capture log;
        EXPECT_EQ(GameDataRows::Parse(gm, rows), c.faults) << c.what;
        EXPECT_EQ(log.Count(engine::LogLevel::Warn) > 0, c.faults > 0) << c.what;
        // Later rows are read whatever happened before.
        EXPECT_EQ(*gm.villeName_VilleU2, "Lumenta") << c.what;
    }

    // What was sound before the fault is applied; the fault and the rest keep their values.
    GameManager& gm = *Fresh();
    gm.InitGameData();
    auto rows = kFirstPlayRows;
    rows[0] = "7,2,33,0,4,105,88,12,4567,12x,900";
    rows[9] = "12,x,31";
    rows[2] = "1,2,3,4,5,6,7,8,9,10,11,12,13,14";
    GameDataRows::Parse(gm, rows);
    EXPECT_EQ(gm.playCount, 7);
    EXPECT_EQ(gm.totalScore, 4567);
    // Reading of row 0 stops at "12x". Gold keeps its first-play value, and so does totalLava,
    // although the 900 behind the fault is readable by itself.
    EXPECT_DOUBLE_EQ(gm.totalGold, 100100100);
    EXPECT_EQ(gm.totalLava, 1048576);
    // The mission order is taken whole or not at all: the sound 12 before the "x" is not applied
    // either.
    EXPECT_EQ(*gm.todoAddedOrder, "");
    EXPECT_TRUE(gm.todoList_KeyAddOrder.empty());
    EXPECT_EQ(*gm.pick_VilleU1, "1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    EXPECT_DOUBLE_EQ(gm._pickGoldCountV1, 14);
    EXPECT_EQ(*gm.pick_VilleU2, "0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    // The next save writes three whole pick states, not the short row again.
    const auto pickRow = Rows(gm)[2];
    EXPECT_EQ(pickRow, "1,2,3,4,5,6,7,8,9,10,11,12,13,14," + *gm.pick_VilleU2 + "," + *gm.pick_VilleU3);
    EXPECT_EQ(engine::TextUtil::Split(pickRow, ',').size(), 42u);
}

TEST_F(GameDataRowsTest, SoundPickRowIsKeptUnchangedEvenWithExtraFields) {
    auto rows = kDistinctRows;
    rows[2] += ",99";
    EXPECT_EQ(GameDataRows::Parse(*gm_, rows), 0);
    // PickboxData keeps the row exactly as read, with the surplus 99, while the three villages
    // take only their 42 fields.
    EXPECT_EQ(*gm_->PickboxData, rows[2]);
    EXPECT_EQ(*gm_->pick_VilleU3, "41,42,43,44,45,46,47,48,49,50,51,52,53,0");
}

// A comma inside a text would move every later field of its row by one place.
TEST_F(GameDataRowsTest, TextsNeverCarryACommaIntoTheirRow) {
    gm_->InitGameData();
    gm_->userNickname = "Ann,Lee";
    gm_->villeName_VilleU2 = ",Lumenta,";
    gm_->spotAirport_arrivalFlightCode[0] = "AB,1";
    engine::Log::Capture log;
    const auto rows = Rows(*gm_);
    EXPECT_GT(log.Count(engine::LogLevel::Warn), 0);
    // The field counts are those of rows without commas in their texts: 34, 44 and 22. One comma
    // let through would raise its row's count by one.
    EXPECT_EQ(engine::TextUtil::Split(rows[0], ',').size(), 34u);
    EXPECT_EQ(engine::TextUtil::Split(rows[1], ',').size(), 44u);
    EXPECT_EQ(engine::TextUtil::Split(rows[5], ',').size(), 22u);

    GameManager& b = *Fresh();
    EXPECT_EQ(GameDataRows::Parse(b, rows), 0);
    EXPECT_EQ(*b.userNickname, "AnnLee");
    EXPECT_EQ(b.var_priceGoldInt1, 30);  // the field after the nickname stays in its place
    EXPECT_EQ(*b.villeName_VilleU2, "Lumenta");
    EXPECT_EQ(*b.spotAirport_arrivalFlightCode[0], "AB1");
}

TEST_F(GameDataRowsTest, MissingRowsKeepTheirFieldsAndEmptyMissionRowClearsTheOrder) {
    gm_->InitGameData();
    // Only row 9 could replace this value, so it shows whether a missing row leaves the order
    // alone.
    gm_->todoList_KeyAddOrder = {4};
    std::vector<std::string> rows(kDistinctRows.begin(), kDistinctRows.begin() + 4);
    engine::Log::Capture log;
    // All six missing rows together count as one fault, and the four rows present are still
    // applied.
    EXPECT_EQ(GameDataRows::Parse(*gm_, rows), 1);
    EXPECT_EQ(gm_->playCount, 7);
    EXPECT_EQ(*gm_->villeName_VilleU1, "Tova");
    EXPECT_EQ(gm_->todoList_KeyAddOrder, std::vector<int>{4});

    rows = kFirstPlayRows;
    // An empty row 9 is a valid order with no entries, unlike a missing one, so it clears the list
    // without a fault.
    EXPECT_EQ(GameDataRows::Parse(*gm_, rows), 0);
    EXPECT_TRUE(gm_->todoList_KeyAddOrder.empty());
}

}  // namespace
