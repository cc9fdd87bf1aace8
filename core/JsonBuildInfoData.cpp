/*
 * Fills a summary record from the live game and converts it to and from JSON through one table of
 * members. Each table entry pairs a JSON name with a writer and a reader bound to one field, and
 * ToJson and FromJson both walk that table, so a field is added to both directions by a single
 * line. The value conversions themselves are left to SnapshotJson.
 */
#include "core/JsonBuildInfoData.h"

#include <functional>
#include <vector>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/base/BoundedJson.h"
#include "online/SnapshotJson.h"
#include "engine/save/SaveLibrary.h"
#include "online/PlayVorelManager.h"

using Json = JsonBuildInfoData::Json;
using SJ = SnapshotJson;

namespace {

struct Member {
    const char* name;
    std::function<Json(const JsonBuildInfoData&)> write;
    std::function<bool(const Json&, JsonBuildInfoData&, std::string&)> read;
};

// Binds a pointer to member, so one entry works on whichever record it is handed. The reader gets
// the JSON name too, for its message, and returns false after putting the reason in why.
template <class T, class W, class R>
Member Field(const char* name, T JsonBuildInfoData::*field, W writer, R reader) {
    return Member{name, [field, writer](const JsonBuildInfoData& r) { return writer(r.*field); },
                  [name, field, reader](const Json& v, JsonBuildInfoData& r, std::string& why) {
                      return reader(v, name, r.*field, why);
                  }};
}
Member TextField(const char* name, NoneOrText JsonBuildInfoData::*field) {
    return Field(name, field, [](const NoneOrText& t) { return SJ::Text(t); }, &SJ::ReadText);
}
Member IntField(const char* name, int JsonBuildInfoData::*field) {
    return Field(name, field, [](int v) { return Json(v); }, &SJ::ReadInt);
}
Member TilesField(const char* name, TileSaveMap JsonBuildInfoData::*field) {
    return Field(name, field, &SJ::TileSave, &SJ::ReadTileSave);
}

// Built once, on first use. The order of the entries is the order of the JSON members, because
// ordered_json keeps insertion order.
const std::vector<Member>& Members() {
    using B = JsonBuildInfoData;
    static const std::vector<Member> members = {
        TextField("OpenID", &B::OpenID),           TextField("UserName", &B::UserName),
        IntField("TotalLevel", &B::TotalLevel),    IntField("Lv_V001", &B::Lv_V001),
        IntField("Lv_V002", &B::Lv_V002),          IntField("Lv_V003", &B::Lv_V003),
        IntField("Score_V001", &B::Score_V001),    IntField("Score_V002", &B::Score_V002),
        IntField("Score_V003", &B::Score_V003),    IntField("LvTrophy_V001", &B::LvTrophy_V001),
        IntField("LvTrophy_V002", &B::LvTrophy_V002), IntField("LvTrophy_V003", &B::LvTrophy_V003),
        TextField("Name_V001", &B::Name_V001),     TextField("Name_V002", &B::Name_V002),
        TextField("Name_V003", &B::Name_V003),     TilesField("TileSave_V001", &B::TileSave_V001),
        TilesField("TileSave_V002", &B::TileSave_V002), TilesField("TileSave_V003", &B::TileSave_V003),
    };
    return members;
}


}  // namespace

JsonBuildInfoData::JsonBuildInfoData() = default;

JsonBuildInfoData::JsonBuildInfoData(bool) : JsonBuildInfoData() {
    OpenID = PlayVorelManager::myInviteCode;
    // Without a live GameManager these fields keep their defaults, zero or none, while the open id
    // and the tiles are still filled.
    if (auto* gm = GameManager::instance.get()) {
        UserName = gm->userNickname;
        TotalLevel = gm->totalLevel;
        Lv_V001 = gm->reachedLevel_VilleU1;
        Lv_V002 = gm->reachedLevel_VilleU2;
        Lv_V003 = gm->reachedLevel_VilleU3;
        Score_V001 = gm->totalScore_VilleU1;
        Score_V002 = gm->totalScore_VilleU2;
        Score_V003 = gm->totalScore_VilleU3;
        LvTrophy_V001 = gm->_trophyLvVille001;
        LvTrophy_V002 = gm->_trophyLvVille002;
        LvTrophy_V003 = gm->_trophyLvVille003;
        Name_V001 = gm->villeName_VilleU1;
        Name_V002 = gm->villeName_VilleU2;
        Name_V003 = gm->villeName_VilleU3;
    }
    TileSave_V001 = SJ::StoredTiles("V001");
    TileSave_V002 = SJ::StoredTiles("V002");
    TileSave_V003 = SJ::StoredTiles("V003");
}

Json JsonBuildInfoData::ToJson() const {
    Json out = Json::object();
    for (const auto& member : Members()) out[member.name] = member.write(*this);
    return out;
}

std::string JsonBuildInfoData::ToJsonText() const { return ToJson().dump(); }

// Missing members keep their defaults and unknown names are ignored, since the loop looks only for
// the names in the table: {"TotalLevel":7} gives level 7 and leaves the rest at zero, none or
// empty. A refusal returns nullopt, so a half-read record never gets out; why may be null and is
// written only then.
std::optional<JsonBuildInfoData> JsonBuildInfoData::FromJson(const Json& json, std::string* why) {
    if (!json.is_object()) {
        if (why) *why = "the summary is not a JSON object";
        return std::nullopt;
    }
    JsonBuildInfoData record;
    std::string reason;
    for (const auto& member : Members()) {
        auto found = json.find(member.name);
        if (found == json.end()) continue;
        if (!member.read(*found, record, reason)) {
            if (why) *why = reason;
            return std::nullopt;
        }
    }
    return record;
}

std::optional<JsonBuildInfoData> JsonBuildInfoData::FromJsonText(const std::string& text, std::string* why) {
    Json json = engine::BoundedJson::Parse<Json>(text);
    // Tested first so that broken text gets its own reason, apart from valid JSON that is not an
    // object.
    if (json.is_discarded()) {
        if (why) *why = "the summary is not JSON text";
        return std::nullopt;
    }
    return FromJson(json, why);
}
