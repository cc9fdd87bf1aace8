/*
 * Binds the listed GameManager members to their names in StateFields through callbacks: one turns
 * the live value into JSON and, for members that can be set, another parses text and assigns it.
 * The Add overloads of Registrar pick the conversion from the member's C++ type. The callbacks
 * capture references into the GameManager given to Register, so that object has to stay alive
 * until Unregister runs. The stores work differently: their callbacks read the save file on each
 * request instead of the registered members. A text that does not fit its field throws
 * std::invalid_argument out of the setter.
 */
#include "core/GameStateFields.h"

#include <stdexcept>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/base/BoundedJson.h"
#include "engine/base/NumberText.h"
#include "engine/base/StateFields.h"
#include "engine/core/GameObject.h"
#include "engine/save/SaveLibrary.h"

namespace {

using engine::StateFields;
using Json = StateFields::Json;

// For an int field n and the text abc the message reads "field n: 'abc' is not an integer". It
// never returns, which is why callers go on after it without a return or an else.
[[noreturn]] void Refuse(const std::string& name, const std::string& text, const char* kind) {
    throw std::invalid_argument("field " + name + ": '" + text + "' is not " + kind);
}

// Floats print as their 7-digit text so `print state` shows 1.6, not 1.600000023841858.
Json FloatJson(float v) {
    // The short text is turned back into a double so that the value stays a JSON number and not a
    // string. Infinity and NaN have no JSON number, so they go out as text.
    if (std::isfinite(v)) return std::stod(engine::NumberText::G7(v));
    return engine::NumberText::G7(v);
}
Json DoubleJson(double v) {
    if (std::isfinite(v)) return v;
    return engine::NumberText::G15(v);
}
// None shows as null and an empty text as "", so the two can be told apart.
Json TextJson(const NoneOrText& v) { return v ? Json(*v) : Json(nullptr); }

Json ParseJson(const std::string& name, const std::string& text) {
    // A failed parse comes back as a discarded value and not as an exception, so it has to be
    // tested before the result is used.
    auto j = engine::BoundedJson::Parse<Json>(text);
    if (j.is_discarded()) Refuse(name, text, "JSON");
    return j;
}

// Holds no state; it groups the overloads that VEL_FIELD calls. They take the member by non-const
// reference, so a member whose type has no overload fails to compile instead of being converted to
// a near one.
class Registrar {
public:
    // A number field: shown by `show`, set from text by `parse` (nullopt = not of its kind).
    template <class T, class Show, class Parse>
    void AddNumber(const char* name, T& v, Show show, Parse parse, const char* kind) {
        StateFields::Register({name, [&v, show] { return show(v); },
                               [&v, parse, kind, n = std::string(name)](const std::string& t) {
                                   // Refuse throws before the assignment, so a bad text leaves the
                                   // old value in place.
                                   auto p = parse(t);
                                   if (!p) Refuse(n, t, kind);
                                   v = *p;
                               }});
    }
    void Add(const char* name, int& v) {
        AddNumber(name, v, [](int x) { return Json(x); }, engine::NumberText::ParseInt32, "an integer");
    }
    // Showing and setting are not exact inverses: the shown value is rounded to seven digits, so
    // setting a field to its own shown text can change its last bits.
    void Add(const char* name, float& v) {
        AddNumber(name, v, FloatJson, engine::NumberText::ParseFloat, "a number");
    }
    void Add(const char* name, double& v) {
        AddNumber(name, v, DoubleJson, engine::NumberText::ParseDouble, "a number");
    }
    void Add(const char* name, bool& v) {
        StateFields::Register({name, [&v] { return Json(v); }, [&v, n = std::string(name)](const std::string& t) {
                                   // Only these four spellings are taken, case included: True or
                                   // yes is refused and the member keeps its value.
                                   if (t == "true" || t == "1") v = true;
                                   else if (t == "false" || t == "0") v = false;
                                   else Refuse(n, t, "true or false");
                               }});
    }
    // A set writes the text as given; there is no way to set a text back to none.
    void Add(const char* name, NoneOrText& v) {
        // Nothing is parsed here, so typing null stores those four letters and not none.
        StateFields::Register({name, [&v] { return TextJson(v); }, [&v](const std::string& t) { v = t; }});
    }
    void Add(const char* name, std::string& v) {
        StateFields::Register({name, [&v] { return Json(v); }, [&v](const std::string& t) { v = t; }});
    }
    // For lists that the JSON library converts by itself. A set replaces the whole value: a vector
    // holding [1,2] and given [3] ends with one element.
    template <class T>
    void AddJson(const char* name, T& v) {
        StateFields::Register({name, [&v] { return Json(v); }, [&v, n = std::string(name)](const std::string& t) {
                                   try {
                                       // The complete value is built before the assignment, so a
                                       // wrong element, as in [1,"x"] for a list of ints, leaves
                                       // the member as it was. The std::invalid_argument from
                                       // ParseJson is not a Json::exception, so it passes the
                                       // catch below with its own wording.
                                       v = ParseJson(n, t).template get<T>();
                                   } catch (const Json::exception&) {
                                       Refuse(n, t, "a JSON value of the field's kind");
                                   }
                               }});
    }
    void Add(const char* name, std::vector<std::string>& v) { AddJson(name, v); }
    void Add(const char* name, std::vector<int>& v) { AddJson(name, v); }
    template <std::size_t N>
    void Add(const char* name, std::array<int, N>& v) { AddJson(name, v); }
    // Handled apart from AddJson because a slot can be none: null stands for none in both
    // directions, so a set can empty a slot here, unlike in a single text field.
    template <std::size_t N>
    void Add(const char* name, std::array<NoneOrText, N>& v) {
        StateFields::Register({name,
                               [&v] {
                                   Json out = Json::array();
                                   for (const auto& e : v) out.push_back(TextJson(e));
                                   return out;
                               },
                               [&v, n = std::string(name)](const std::string& t) {
                                   Json j = ParseJson(n, t);
                                   // The number of slots is fixed, so a set must give them all.
                                   // With N = 3, ["a",null] is refused and ["a",null,"c"] is
                                   // taken.
                                   if (!j.is_array() || j.size() != N) Refuse(n, t, "an array of the field's length");
                                   for (std::size_t i = 0; i < N; ++i) {
                                       if (j[i].is_null()) v[i].reset();
                                       else if (j[i].is_string()) v[i] = j[i].get<std::string>();
                                       else Refuse(n, t, "an array of texts");
                                   }
                               }});
    }
    void Add(const char* name, TileSaveMap& v) {
        StateFields::Register({name, [&v] {
                                   Json out = Json::object();
                                   // JSON object keys are texts, so tile 12 appears under the key
                                   // "12".
                                   for (const auto& [tile, record] : v) out[std::to_string(tile)] = record;
                                   return out;
                               },
                               nullptr});
    }
    void Add(const char* name, engine::Ref<engine::GameObject>& v) {
        StateFields::Register({name, [&v] { return v ? Json(v->name()) : Json(nullptr); }, nullptr});
    }
    // The reference is to the pointer itself, so the getter follows the member when it is later
    // pointed at another culture.
    void Add(const char* name, const engine::NumberCulture*& v) {
        StateFields::Register({name, [&v] { return v ? Json(v->name) : Json(nullptr); }, nullptr});
    }
};

// An absent file gives nullopt before LoadJson is reached, so a store without a file is told apart
// from one that holds an empty value.
std::optional<Json> ReadStore(const char* key, const std::string& path) {
    if (!engine::SaveLibrary::FileExists(path)) return std::nullopt;
    return engine::SaveLibrary::LoadJson(key, DataManager::StoreSettings(path));
}

}  // namespace

// #f makes the member's own name the registered one, so renaming a member also renames what the
// user types. Needs a Registrar r and a GameManager gm in scope.
#define VEL_FIELD(f) r.Add(#f, gm.f)
// The suffix is pasted on before VEL_FIELD sees the name: _VilleU1 turns the first entry into
// VEL_FIELD(currentLevel_VilleU1). Every village passed here must therefore have all the listed
// members. It expands to several statements, so it cannot be the body of an if without braces.
#define VEL_VILLE_FIELDS(S)                                                                                         \
    VEL_FIELD(currentLevel##S); VEL_FIELD(reachedLevel##S); VEL_FIELD(totalScore##S); VEL_FIELD(buildingScore##S); \
    VEL_FIELD(totalBuildings##S); VEL_FIELD(uniqueBuildings##S); VEL_FIELD(visitor##S);                            \
    VEL_FIELD(cruiseVisitor##S); VEL_FIELD(totalBed##S); VEL_FIELD(totalFood##S); VEL_FIELD(garbage##S);           \
    VEL_FIELD(ratioVisit##S); VEL_FIELD(ratioView##S); VEL_FIELD(ratioFood##S); VEL_FIELD(ratioClean##S);          \
    VEL_FIELD(refreshGarbageTime##S); VEL_FIELD(stampedGarbageTime##S); VEL_FIELD(villeName##S);                  \
    VEL_FIELD(bonusLandmark##S)

// The Registrar may go when this function ends, because the callbacks capture the members and not
// r. A new member needs one more VEL_FIELD line in its group, plus an Add overload if its type has
// none yet.
void GameStateFields::Register(GameManager& gm) {
    Registrar r;
    // A computed entry, not a member of gm: it tells whether the global instance is alive at the
    // moment it is shown.
    StateFields::Register({"instance", [] { return Json(GameManager::instance.alive()); }, nullptr});
    VEL_FIELD(gameVersion); VEL_FIELD(newBuldingAddedVersion); VEL_FIELD(visitMode); VEL_FIELD(testMode);
    VEL_FIELD(UUID); VEL_FIELD(DeviceID); VEL_FIELD(SocialID); VEL_FIELD(totalVilleCount);
    VEL_FIELD(Data_Gamemanager); VEL_FIELD(tempDataCount); VEL_FIELD(PickboxData);
    VEL_FIELD(pick_VilleU1); VEL_FIELD(pick_VilleU2); VEL_FIELD(pick_VilleU3);
    VEL_FIELD(_pickGoldCountV1); VEL_FIELD(_pickGoldCountV2); VEL_FIELD(_pickGoldCountV3);

    VEL_FIELD(playCount); VEL_FIELD(vipLevel); VEL_FIELD(vipPoint); VEL_FIELD(watchAdCount); VEL_FIELD(stepTutorial);
    VEL_FIELD(purchaseDailyFreePack); VEL_FIELD(valid_UUID); VEL_FIELD(valid_DeviceID); VEL_FIELD(valid_SocialID);
    VEL_FIELD(userNickname); VEL_FIELD(var_priceGoldInt1); VEL_FIELD(var_priceGoldFloat1);
    VEL_FIELD(var_priceGoldFloat2); VEL_FIELD(var_calcPriceFloat1); VEL_FIELD(var_calcPriceFloat2);
    VEL_FIELD(var_calcPriceFloat3); VEL_FIELD(var_buildtimeInt1); VEL_FIELD(var_buildtimeFloat1);
    VEL_FIELD(var_buildtimeFloat2); VEL_FIELD(var_buildtimeFloat3);

    VEL_FIELD(totalBldNum); VEL_FIELD(totalLevel); VEL_FIELD(totalScore); VEL_FIELD(totalVisitor);
    VEL_FIELD(totalCruiseVisitor); VEL_FIELD(totalBed); VEL_FIELD(totalGarbage); VEL_FIELD(totalStar);
    VEL_FIELD(totalGold); VEL_FIELD(totalLava); VEL_FIELD(totalMati); VEL_FIELD(totalWorker);
    VEL_FIELD(bonus_Airport_SumFlightsVisitor);

    VEL_FIELD(spotFarm_count); VEL_FIELD(spotFarm_maxCount); VEL_FIELD(spotFarm_coolTime);
    VEL_FIELD(spotLava_level); VEL_FIELD(spotLava_count); VEL_FIELD(spotLava_maxCount); VEL_FIELD(spotLava_coolTime);
    VEL_FIELD(spotRecycle_level); VEL_FIELD(spotRecycle_count); VEL_FIELD(spotRecycle_maxCount);
    VEL_FIELD(spotRecycle_maxGabage); VEL_FIELD(spotRecycle_coolTime); VEL_FIELD(spotNewHarbor_level);
    VEL_FIELD(spotLighthouse_slot1); VEL_FIELD(spotLighthouse_slot2); VEL_FIELD(spotLighthouse_slot3);
    VEL_FIELD(spotLighthouse_time_slot1); VEL_FIELD(spotLighthouse_time_slot2); VEL_FIELD(spotLighthouse_time_slot3);
    VEL_FIELD(spotRuin1_status); VEL_FIELD(spotRuin2_status); VEL_FIELD(spotRuin3_status);
    VEL_FIELD(spotRuin1_rewardType); VEL_FIELD(spotRuin2_rewardType); VEL_FIELD(spotRuin3_rewardType);
    VEL_FIELD(spotRuin1_rerollTime); VEL_FIELD(spotRuin2_rerollTime); VEL_FIELD(spotRuin3_rerollTime);
    VEL_FIELD(spotAirport_level); VEL_FIELD(spotAirport_arrivalRerollTime); VEL_FIELD(spotAirport_arrivalSlot);
    VEL_FIELD(spotAirport_arrivalVisitor); VEL_FIELD(spotAirport_arrivalGrade);
    VEL_FIELD(spotAirport_arrivalFlightCode); VEL_FIELD(DATAS_ListFlights);

    VEL_FIELD(totalCore_Earth); VEL_FIELD(totalCore_Fire); VEL_FIELD(totalCore_Wind); VEL_FIELD(totalCore_Air);
    VEL_FIELD(level_Type0); VEL_FIELD(level_Type1); VEL_FIELD(level_Type2); VEL_FIELD(level_Type3);
    VEL_FIELD(level_Type4); VEL_FIELD(level_Type5);

    // The macro covers what the villages share by name; the level_ members after each expansion
    // differ from village to village and are listed by hand.
    VEL_VILLE_FIELDS(_VilleU1);
    VEL_FIELD(level_donkeyRoad_VilleU1); VEL_FIELD(level_cableCar_VilleU1); VEL_FIELD(level_mainSquare_VilleU1);
    VEL_FIELD(localCurrency_VilleU1); VEL_FIELD(localCurrencyTime_VilleU1);
    VEL_VILLE_FIELDS(_VilleU2);
    VEL_FIELD(level_parasol_VilleU2); VEL_FIELD(localCurrency_VilleU2); VEL_FIELD(localCurrencyTime_VilleU2);
    VEL_VILLE_FIELDS(_VilleU3);
    VEL_FIELD(level_oldCastle_VilleU3); VEL_FIELD(localCurrency_VilleU3); VEL_FIELD(localCurrencyTime_VilleU3);

    VEL_FIELD(vip_reward); VEL_FIELD(vipBuff_reward); VEL_FIELD(vipBuff_build); VEL_FIELD(vipBuff_upgrade);
    VEL_FIELD(vipBuff_destroy); VEL_FIELD(vipBuff_explore); VEL_FIELD(vipBuff_repick); VEL_FIELD(friend_reward);
    VEL_FIELD(todoList_KeyAddOrder); VEL_FIELD(todoAddedOrder);

    VEL_FIELD(isServerLimitiedBldData); VEL_FIELD(limitedPick_Num); VEL_FIELD(limitedPick_Ratio);
    VEL_FIELD(limitedPick_StartDate); VEL_FIELD(limitedPick_EndDate); VEL_FIELD(count_Friend);
    VEL_FIELD(showPVbanner); VEL_FIELD(isReviewVersion); VEL_FIELD(friendCodeVerified); VEL_FIELD(ratio_PrimaryAds);
    VEL_FIELD(ratio_backfillAds); VEL_FIELD(cooltime_AdmobInterstital);

    VEL_FIELD(_bonus_totalVisitor); VEL_FIELD(_bonus_totalCruise); VEL_FIELD(_bonus_totalFlightsVisitor);
    VEL_FIELD(_tempGoldPerSec); VEL_FIELD(todayVille_OpenID); VEL_FIELD(todayVille_VilleName);
    VEL_FIELD(todayVille_UserName); VEL_FIELD(todayVille_LV); VEL_FIELD(todayVille_Score);
    VEL_FIELD(todayVille_TrophyLv); VEL_FIELD(otherPlayer_OpenID); VEL_FIELD(otherPlayer_UserName);
    VEL_FIELD(otherPlayer_TotalLevel); VEL_FIELD(otherPlayer_VilleName); VEL_FIELD(otherPlayer_VilleLevel);
    VEL_FIELD(otherPlayer_VilleScore); VEL_FIELD(otherPlayer_VilleTrophyLv); VEL_FIELD(TileSave_Other);

    VEL_FIELD(obj_LoginManager); VEL_FIELD(obj_PushManager); VEL_FIELD(obj_FirebaseEvent);
    VEL_FIELD(_currentMainCanvas); VEL_FIELD(loadMultiScene); VEL_FIELD(_tempMultiSwitch); VEL_FIELD(_depth1);
    VEL_FIELD(_depth2); VEL_FIELD(_depth3); VEL_FIELD(_PVfirstConnect); VEL_FIELD(_tempTestLV);
    VEL_FIELD(_goldEarnToDo); VEL_FIELD(_tempEarnGold); VEL_FIELD(_tempBuyedBldNum); VEL_FIELD(_dataConflict);
    VEL_FIELD(_nextVilleLevel); VEL_FIELD(_spcialBldCount); VEL_FIELD(_specialBldVilleLv);
    VEL_FIELD(_friendNickname); VEL_FIELD(ruin1_RemainSecLocalPush); VEL_FIELD(ruin2_RemainSecLocalPush);
    VEL_FIELD(ruin3_RemainSecLocalPush); VEL_FIELD(_tempLoadingNum); VEL_FIELD(_tempHapticSwitch);
    VEL_FIELD(_trophyLvVille001); VEL_FIELD(_trophyLvVille002); VEL_FIELD(_trophyLvVille003);

    VEL_FIELD(language); VEL_FIELD(cultureCode); VEL_FIELD(numberStyle); VEL_FIELD(currentLangNum);

    // The callback's argument is a village code, which matters only to the tile store; the
    // single-file stores ignore it.
    StateFields::RegisterStore(DataManager::kGamedataKey, [](const std::string&) {
        return ReadStore(DataManager::kGamedataKey, DataManager::kGamedataFile);
    });
    StateFields::RegisterStore(DataManager::kInventoryKey, [](const std::string&) {
        return ReadStore(DataManager::kInventoryKey, DataManager::kInventoryFile);
    });
    StateFields::RegisterStore(DataManager::kBuildingCountKey, [](const std::string&) {
        return ReadStore(DataManager::kBuildingCountKey, DataManager::kBuildingCountFile);
    });
    // The tile store by village code; without one, the loaded village's.
    StateFields::RegisterStore(DataManager::kTileSaveKey, [](const std::string& ville) -> std::optional<Json> {
        std::string code = ville;
        // The loaded village is looked up at each request, not at registration. If none is loaded
        // the code stays empty and goes on to TileFileOf as it is.
        if (code.empty())
            if (auto* village = DataManager::LoadedVillage()) code = *village->villeCode;
        auto file = DataManager::TileFileOf(code);
        if (!file) return std::nullopt;
        return ReadStore(DataManager::kTileSaveKey, *file);
    });
    StateFields::RegisterStore(DataManager::kFlightsKey, [](const std::string&) {
        return ReadStore(DataManager::kFlightsKey, DataManager::kFlightsFile);
    });
    StateFields::RegisterStore(DataManager::kFriendsListKey, [](const std::string&) {
        return ReadStore(DataManager::kFriendsListKey, DataManager::kFriendsListFile);
    });
    StateFields::RegisterStore(DataManager::kToDoListKey, [](const std::string&) {
        return ReadStore(DataManager::kToDoListKey, DataManager::kToDoListFile);
    });
    // Looks the manager up at each change instead of capturing gm, and does nothing when no
    // instance is alive. The save covers a changed field only if the global instance is the object
    // given to Register.
    StateFields::SetAfterChange([] {
        if (auto* g = GameManager::instance.get()) g->SaveData();
    });
}
#undef VEL_VILLE_FIELDS
#undef VEL_FIELD

// Has to run before the registered GameManager is destroyed: a callback used after that would go
// through a dangling reference.
void GameStateFields::Unregister() { StateFields::Clear(); }
