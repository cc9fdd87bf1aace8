/*
 * Converts GameManager's saved state into comma-separated text rows and back. For most rows a
 * template lists the fields in order; Build runs it with a RowWriter and Parse with a RowReader,
 * so a field's position is its place in that list. Rows 2 and 9 are kept as whole texts: Build
 * copies them out, while Parse checks them and fills the fields derived from them. Parse changes
 * the GameManager in place, and a bad row does not stop the rows after it.
 */
#include "core/GameDataRows.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/TextUtil.h"

namespace {

using engine::NumberText;

// Whole-second fields hold floats that are always whole; written as integers, with halves to
// even and clamped so that the text always reads back.
std::string WholeSecondsText(float seconds) {
    // Comparisons with NaN are false, so it would slip past both clamps and reach the cast, where
    // its result is undefined.
    if (std::isnan(seconds)) return "0";
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    double rounded = std::nearbyint(static_cast<double>(seconds));
    // Compared as double, which holds both int32 limits exactly; a float can't hold 2147483647.
    // Infinities end at the limits too.
    if (rounded > std::numeric_limits<std::int32_t>::max()) rounded = std::numeric_limits<std::int32_t>::max();
    if (rounded < std::numeric_limits<std::int32_t>::min()) rounded = std::numeric_limits<std::int32_t>::min();
    return std::to_string(static_cast<std::int32_t>(rounded));
}

// Appends fields to the caller's string, which must outlive the writer. Its methods match
// RowReader's in name and argument order because the row templates call either class; a method
// added to one and used in a template is needed in the other.
class RowWriter {
public:
    // The string may still hold the row of an earlier Build.
    explicit RowWriter(std::string& out) : out_(out) { out_.clear(); }
    void Int(const char*, const int& v) { Put(std::to_string(v)); }
    void Float(const char*, const float& v) { Put(NumberText::G7(v)); }
    void Gold(const char*, const double& v) { Put(NumberText::G15(v)); }
    void Seconds(const char*, const float& v) { Put(WholeSecondsText(v)); }
    // A comma inside a text would shift every later position of its row, so it never goes out.
    void Text(const char* name, const NoneOrText& v) {
        const std::string& text = TextOrEmpty(v);
        // Only the written copy loses its commas; the GameManager field keeps them. "A,B" goes out
        // as "AB" and is read back that way.
        if (text.find(',') == std::string::npos) return Put(text);
        std::string kept;
        for (char c : text)
            if (c != ',') kept += c;
        engine::Log::Warn("game data text {} holds a comma; written without it", name);
        Put(kept);
    }
    // Holds a place with no field behind it, so later positions stay where they are. The flag
    // matters to the reader alone.
    void Reserved(const char* fixed, bool /*mayBeMissing*/ = false) { Put(fixed); }
    template <std::size_t N>
    void Ints(const char* name, const std::array<int, N>& a) {
        for (const int& v : a) Int(name, v);
    }
    template <std::size_t N>
    void Texts(const char* name, const std::array<NoneOrText, N>& a) {
        for (const auto& v : a) Text(name, v);
    }

private:
    void Put(const std::string& field) {
        // A flag rather than a test for an empty out_: after an empty first text the second field
        // would lose its comma, and the row would shift by one.
        if (!first_) out_ += ',';
        out_ += field;
        first_ = false;
    }
    std::string& out_;
    bool first_ = true;
};

// Reads one row position by position; after the first fault it stops applying, so the rest of
// the row keeps what it had.
class RowReader {
public:
    RowReader(int row, const std::string& text) : row_(row), fields_(engine::TextUtil::Split(text, ',')) {}

    // v changes only after a successful parse. A null from Next means the row has ended or already
    // failed, and was logged then, so nothing more is reported here.
    void Int(const char* name, int& v) {
        if (auto f = Next(name)) {
            if (auto parsed = NumberText::ParseInt32(*f)) v = *parsed;
            else Fault(name, "'" + *f + "' is not an integer");
        }
    }
    void Float(const char* name, float& v) {
        if (auto f = Next(name)) {
            if (auto parsed = NumberText::ParseFloat(*f)) v = *parsed;
            else Fault(name, "'" + *f + "' is not a number");
        }
    }
    void Gold(const char* name, double& v) {
        if (auto f = Next(name)) {
            if (auto parsed = NumberText::ParseDouble(*f)) v = *parsed;
            else Fault(name, "'" + *f + "' is not a number");
        }
    }
    void Seconds(const char* name, float& v) {
        if (auto f = Next(name)) {
            // Parsed as an integer to match WholeSecondsText, which writes no fraction.
            if (auto parsed = NumberText::ParseInt32(*f)) v = static_cast<float>(*parsed);
            else Fault(name, "'" + *f + "' is not a whole number of seconds");
        }
    }
    void Text(const char* name, NoneOrText& v) {
        // No text is refused, so this can fault only when the row ends too early.
        if (auto f = Next(name)) v = *f;
    }
    void Reserved(const char* /*fixed*/, bool mayBeMissing = false) {
        if (!sound_) return;
        // A row may end here and stay sound. This suits only the last position of a row, since a
        // field after it would still fault.
        if (pos_ >= fields_.size() && mayBeMissing) return;
        // Steps over the position without comparing its text to the fixed one.
        Next("reserved");
    }
    template <std::size_t N>
    void Ints(const char* name, std::array<int, N>& a) {
        for (int& v : a) Int(name, v);
    }
    template <std::size_t N>
    void Texts(const char* name, std::array<NoneOrText, N>& a) {
        for (auto& v : a) Text(name, v);
    }

    // At most 1 for a row, since reading stops at its first fault.
    int faults() const { return sound_ ? 0 : 1; }

private:
    // Returns the next field and moves on, or null once the row is unsound. The pointer leads into
    // fields_, which stays unchanged after construction.
    const std::string* Next(const char* name) {
        if (!sound_) return nullptr;
        if (pos_ >= fields_.size()) {
            sound_ = false;
            engine::Log::Warn("game data row {} ends after {} positions; {} and the rest of the row keep their values",
                              row_, fields_.size(), name);
            return nullptr;
        }
        return &fields_[pos_++];
    }
    // Next has already moved on, so the faulty position is pos_ - 1. Fields before it stay
    // applied.
    void Fault(const char* name, const std::string& why) {
        sound_ = false;
        engine::Log::Warn("game data row {} position {} ({}): {}; it and the rest of the row keep their values", row_,
                          pos_ - 1, name, why);
    }

    int row_;
    std::vector<std::string> fields_;
    std::size_t pos_ = 0;
    bool sound_ = true;
};

// The positions of rows 0, 1, 3 and 4 to 8, shared by the writer and the reader so the two can't
// drift apart. GM is GameManager or const GameManager.
template <class V, class GM>
void Row0(V& v, GM& g) {
    // The order of these calls is the save format. A line added, removed or moved in the middle
    // shifts every later position, and rows already saved would be read into the wrong fields.
    // Here playCount is position 0 and totalGold position 9.
    v.Int("playCount", g.playCount);
    v.Int("vipLevel", g.vipLevel);
    v.Int("vipPoint", g.vipPoint);
    v.Reserved("0");
    v.Int("watchAdCount", g.watchAdCount);
    v.Int("stepTutorial", g.stepTutorial);
    v.Int("totalBldNum", g.totalBldNum);
    v.Int("totalLevel", g.totalLevel);
    v.Int("totalScore", g.totalScore);
    // Gold is a double and has its own method; passing through Float would cut it to single
    // precision.
    v.Gold("totalGold", g.totalGold);
    v.Int("totalLava", g.totalLava);
    v.Int("totalMati", g.totalMati);
    v.Int("totalWorker", g.totalWorker);
    v.Int("totalVisitor", g.totalVisitor);
    v.Int("totalCruiseVisitor", g.totalCruiseVisitor);
    v.Int("totalBed", g.totalBed);
    v.Int("totalGarbage", g.totalGarbage);
    v.Int("totalStar", g.totalStar);
    v.Int("bonus_Airport_SumFlightsVisitor", g.bonus_Airport_SumFlightsVisitor);
    v.Reserved("0");
    v.Int("purchaseDailyFreePack", g.purchaseDailyFreePack);
    v.Reserved("0");
    v.Text("valid_UUID", g.valid_UUID);
    v.Text("valid_DeviceID", g.valid_DeviceID);
    v.Text("valid_SocialID", g.valid_SocialID);
    v.Text("userNickname", g.userNickname);
    v.Int("var_priceGoldInt1", g.var_priceGoldInt1);
    v.Float("var_priceGoldFloat1", g.var_priceGoldFloat1);
    v.Float("var_priceGoldFloat2", g.var_priceGoldFloat2);
    v.Int("var_buildtimeInt1", g.var_buildtimeInt1);
    v.Float("var_buildtimeFloat1", g.var_buildtimeFloat1);
    v.Float("var_buildtimeFloat2", g.var_buildtimeFloat2);
    v.Float("var_buildtimeFloat3", g.var_buildtimeFloat3);
    // Position 33, the last. A row of 33 fields without it still reads as sound, though the writer
    // puts it out each time.
    v.Reserved("Normal", true);
}

template <class V, class GM>
void Row1(V& v, GM& g) {
    v.Int("spotFarm_count", g.spotFarm_count);
    v.Int("spotLava_level", g.spotLava_level);
    v.Int("spotLava_count", g.spotLava_count);
    v.Int("spotRecycle_level", g.spotRecycle_level);
    v.Int("spotRecycle_count", g.spotRecycle_count);
    v.Int("spotRecycle_maxGabage", g.spotRecycle_maxGabage);
    v.Int("spotNewHarbor_level", g.spotNewHarbor_level);
    v.Int("spotLighthouse_slot1", g.spotLighthouse_slot1);
    v.Int("spotLighthouse_slot2", g.spotLighthouse_slot2);
    v.Int("spotLighthouse_slot3", g.spotLighthouse_slot3);
    v.Seconds("spotLighthouse_time_slot1", g.spotLighthouse_time_slot1);
    v.Seconds("spotLighthouse_time_slot2", g.spotLighthouse_time_slot2);
    v.Seconds("spotLighthouse_time_slot3", g.spotLighthouse_time_slot3);
    v.Int("spotRuin1_status", g.spotRuin1_status);
    v.Int("spotRuin2_status", g.spotRuin2_status);
    v.Int("spotRuin3_status", g.spotRuin3_status);
    v.Int("spotRuin1_rewardType", g.spotRuin1_rewardType);
    v.Int("spotRuin2_rewardType", g.spotRuin2_rewardType);
    v.Int("spotRuin3_rewardType", g.spotRuin3_rewardType);
    v.Seconds("spotRuin1_rerollTime", g.spotRuin1_rerollTime);
    v.Seconds("spotRuin2_rerollTime", g.spotRuin2_rerollTime);
    v.Seconds("spotRuin3_rerollTime", g.spotRuin3_rerollTime);
    v.Int("spotAirport_level", g.spotAirport_level);
    // Written through Float, so it can keep a fraction, unlike the Seconds times above.
    v.Float("spotAirport_arrivalRerollTime", g.spotAirport_arrivalRerollTime);
    // The arrays follow one another whole: all slots, then all visitors, grades and flight codes,
    // not slot by slot.
    v.Ints("spotAirport_arrivalSlot", g.spotAirport_arrivalSlot);
    v.Ints("spotAirport_arrivalVisitor", g.spotAirport_arrivalVisitor);
    v.Ints("spotAirport_arrivalGrade", g.spotAirport_arrivalGrade);
    v.Texts("spotAirport_arrivalFlightCode", g.spotAirport_arrivalFlightCode);
}

template <class V, class GM>
void Row3(V& v, GM& g) {
    v.Int("totalCore_Earth", g.totalCore_Earth);
    v.Int("totalCore_Fire", g.totalCore_Fire);
    v.Int("totalCore_Wind", g.totalCore_Wind);
    v.Int("totalCore_Air", g.totalCore_Air);
    // Each array takes as many positions as it has elements. A longer level_Type0 would move
    // level_Type1 and everything after it.
    v.Ints("level_Type0", g.level_Type0);
    v.Ints("level_Type1", g.level_Type1);
    v.Ints("level_Type2", g.level_Type2);
    v.Ints("level_Type3", g.level_Type3);
    v.Ints("level_Type4", g.level_Type4);
    v.Ints("level_Type5", g.level_Type5);
}

// Positions 0 to 18 of a village row; the same for the three villages.
#define VEL_VILLE_BLOCK(v, g, S)                                   \
    v.Int("currentLevel" #S, g.currentLevel##S);                    \
    v.Int("reachedLevel" #S, g.reachedLevel##S);                    \
    v.Int("totalScore" #S, g.totalScore##S);                        \
    v.Int("buildingScore" #S, g.buildingScore##S);                  \
    v.Int("totalBuildings" #S, g.totalBuildings##S);                \
    v.Int("uniqueBuildings" #S, g.uniqueBuildings##S);              \
    v.Int("visitor" #S, g.visitor##S);                              \
    v.Int("cruiseVisitor" #S, g.cruiseVisitor##S);                  \
    v.Int("totalBed" #S, g.totalBed##S);                            \
    v.Int("totalFood" #S, g.totalFood##S);                          \
    v.Int("garbage" #S, g.garbage##S);                              \
    v.Float("ratioVisit" #S, g.ratioVisit##S);                      \
    v.Float("ratioView" #S, g.ratioView##S);                        \
    v.Float("ratioFood" #S, g.ratioFood##S);                        \
    v.Float("ratioClean" #S, g.ratioClean##S);                      \
    v.Float("refreshGarbageTime" #S, g.refreshGarbageTime##S);      \
    v.Text("stampedGarbageTime" #S, g.stampedGarbageTime##S);       \
    v.Text("villeName" #S, g.villeName##S);                         \
    v.Float("bonusLandmark" #S, g.bonusLandmark##S)

template <class V, class GM>
void Row4(V& v, GM& g) {
    // The suffix is pasted onto the member names, so each village needs all nineteen members under
    // the same names. The macro leaves its last semicolon to this line.
    VEL_VILLE_BLOCK(v, g, _VilleU1);
    // Position 19, right after the shared block. With three levels of its own this village has its
    // currency at 22; the other two have one level each and their currency at 20.
    v.Int("level_donkeyRoad_VilleU1", g.level_donkeyRoad_VilleU1);
    v.Int("level_cableCar_VilleU1", g.level_cableCar_VilleU1);
    v.Int("level_mainSquare_VilleU1", g.level_mainSquare_VilleU1);
    v.Int("localCurrency_VilleU1", g.localCurrency_VilleU1);
    v.Text("localCurrencyTime_VilleU1", g.localCurrencyTime_VilleU1);
}

template <class V, class GM>
void Row5(V& v, GM& g) {
    VEL_VILLE_BLOCK(v, g, _VilleU2);
    v.Int("level_parasol_VilleU2", g.level_parasol_VilleU2);
    v.Int("localCurrency_VilleU2", g.localCurrency_VilleU2);
    v.Text("localCurrencyTime_VilleU2", g.localCurrencyTime_VilleU2);
}

template <class V, class GM>
void Row6(V& v, GM& g) {
    VEL_VILLE_BLOCK(v, g, _VilleU3);
    v.Int("level_oldCastle_VilleU3", g.level_oldCastle_VilleU3);
    v.Int("localCurrency_VilleU3", g.localCurrency_VilleU3);
    v.Text("localCurrencyTime_VilleU3", g.localCurrencyTime_VilleU3);
}
#undef VEL_VILLE_BLOCK

template <class V, class GM>
void Row7(V& v, GM& g) {
    // The array is the whole row, so its size sets the number of fields.
    v.Ints("vip_reward", g.vip_reward);
}

template <class V, class GM>
void Row8(V& v, GM& g) {
    v.Ints("friend_reward", g.friend_reward);
}

// Runs one row template with a reader and returns 0 for a sound row, 1 for a faulty one. The
// reader writes straight into gm, so after a fault the earlier fields hold new values and the
// later ones old values.
template <void (*RowFn)(RowReader&, GameManager&)>
int ReadRow(int row, const std::string& text, GameManager& gm) {
    RowReader reader(row, text);
    RowFn(reader, gm);
    return reader.faults();
}

// Row 2: the three 14-field pick states, each one's last field also its gold reroll count.
// A sound row is kept as `PickboxData` unchanged; after a fault `PickboxData` is joined again from
// the three states, so the next save writes a whole row rather than the faulty one.
int ReadPickRow(const std::string& text, GameManager& gm) {
    const auto fields = engine::TextUtil::Split(text, ',');
    NoneOrText* states[3] = {&gm.pick_VilleU1, &gm.pick_VilleU2, &gm.pick_VilleU3};
    double* counts[3] = {&gm._pickGoldCountV1, &gm._pickGoldCountV2, &gm._pickGoldCountV3};
    // totalVilleCount is in none of the rows, so it must be set before Parse runs. With fewer than
    // three villages the other states are not read, but their text still ends up in PickboxData.
    const int villes = std::min(gm.totalVilleCount, 3);
    // Called before the faulty village is assigned, so the join takes new states for the villages
    // before it and old ones from there on.
    auto fault = [&] {
        gm.PickboxData = TextOrEmpty(gm.pick_VilleU1) + "," + TextOrEmpty(gm.pick_VilleU2) + "," +
                         TextOrEmpty(gm.pick_VilleU3);
        return 1;
    };
    for (int i = 0; i < villes; ++i) {
        // The villages start at fields 0, 14 and 28.
        const std::size_t first = static_cast<std::size_t>(14 * i);
        // Checked village by village: 30 fields give the first two villages their states and fault
        // at the third, which needs 42. Surplus fields are no fault.
        if (fields.size() < first + 14) {
            engine::Log::Warn("game data row 2 has {} fields; pick states from village {} on keep their values",
                              fields.size(), i + 1);
            return fault();
        }
        std::vector<std::string> state(fields.begin() + static_cast<std::ptrdiff_t>(first),
                                       fields.begin() + static_cast<std::ptrdiff_t>(first + 14));
        auto count = NumberText::ParseDouble(state.back());
        // Tested before either assignment, so a village's state and count change together or not
        // at all.
        if (!count) {
            engine::Log::Warn("game data row 2: village {} gold reroll count '{}' is not a number; "
                              "pick states from village {} on keep their values", i + 1, state.back(), i + 1);
            return fault();
        }
        *states[i] = engine::TextUtil::Join(state, ",");
        *counts[i] = *count;
    }
    // Kept as it came rather than joined again, so surplus fields survive the next save.
    gm.PickboxData = text;
    return 0;
}

// Row 9: the mission kinds in the order they were added. One field as a whole: a piece that does
// not read leaves both the text and the list as they were.
int ReadToDoRow(const std::string& text, GameManager& gm) {
    // Collected locally first: "3,x,7" stops at x, and the 3 is dropped with this list.
    std::vector<int> kinds;
    const auto pieces = engine::TextUtil::Split(text, ',');
    // An empty row is a valid order with no missions, not a number that fails to parse. front()
    // relies on Split giving at least one piece even then.
    if (!pieces.front().empty()) {
        for (const auto& piece : pieces) {
            auto kind = NumberText::ParseInt32(piece);
            if (!kind) {
                engine::Log::Warn("game data row 9: mission kind '{}' is not an integer; the mission order keeps its value",
                                  piece);
                return 1;
            }
            kinds.push_back(*kind);
        }
    }
    gm.todoAddedOrder = text;
    gm.todoList_KeyAddOrder = std::move(kinds);
    return 0;
}

}  // namespace

void GameDataRows::Build(const GameManager& gm, std::vector<std::string>& rows) {
    // Strings from an earlier call are reused; every row from 0 to 9 is overwritten below.
    rows.resize(kRowCount);
    {
        RowWriter w(rows[0]);
        Row0(w, gm);
    }
    {
        RowWriter w(rows[1]);
        Row1(w, gm);
    }
    // The three pick states are not looked at here, so a change to them is saved only if
    // PickboxData was updated before Build.
    rows[2] = TextOrEmpty(gm.PickboxData);
    {
        RowWriter w(rows[3]);
        Row3(w, gm);
    }
    {
        RowWriter w(rows[4]);
        Row4(w, gm);
    }
    {
        RowWriter w(rows[5]);
        Row5(w, gm);
    }
    {
        RowWriter w(rows[6]);
        Row6(w, gm);
    }
    {
        RowWriter w(rows[7]);
        Row7(w, gm);
    }
    {
        RowWriter w(rows[8]);
        Row8(w, gm);
    }
    rows[9] = TextOrEmpty(gm.todoAddedOrder);
}

// Returns the number of faults, 0 when everything was read. Faults don't undo what was applied, so
// gm can hold a mix of old and new values.
int GameDataRows::Parse(GameManager& gm, const std::vector<std::string>& rows) {
    int faults = 0;
    // Counts as one fault however many rows are missing. Six rows, one of them damaged, give 2.
    if (rows.size() < kRowCount) {
        engine::Log::Warn("game data holds {} rows of {}; the missing rows keep their values", rows.size(), kRowCount);
        ++faults;
    }
    // Null stands for a missing row, and the tests below then skip it.
    auto row = [&](int i) -> const std::string* {
        return static_cast<std::size_t>(i) < rows.size() ? &rows[static_cast<std::size_t>(i)] : nullptr;
    };
    if (auto r = row(0)) faults += ReadRow<Row0<RowReader, GameManager>>(0, *r, gm);
    if (auto r = row(1)) faults += ReadRow<Row1<RowReader, GameManager>>(1, *r, gm);
    if (auto r = row(2)) faults += ReadPickRow(*r, gm);
    if (auto r = row(3)) faults += ReadRow<Row3<RowReader, GameManager>>(3, *r, gm);
    if (auto r = row(4)) faults += ReadRow<Row4<RowReader, GameManager>>(4, *r, gm);
    if (auto r = row(5)) faults += ReadRow<Row5<RowReader, GameManager>>(5, *r, gm);
    if (auto r = row(6)) faults += ReadRow<Row6<RowReader, GameManager>>(6, *r, gm);
    if (auto r = row(7)) faults += ReadRow<Row7<RowReader, GameManager>>(7, *r, gm);
    if (auto r = row(8)) faults += ReadRow<Row8<RowReader, GameManager>>(8, *r, gm);
    if (auto r = row(9)) faults += ReadToDoRow(*r, gm);
    return faults;
}
