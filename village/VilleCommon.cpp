/*
 * Gathers stateless helpers that reach widgets, managers and buildings through references that may
 * be empty. The widget and feedback helpers look their target up at the moment of the call and
 * skip the step when it is gone. Popups and Tutorial are the lookups on which the alert, closing
 * and flow helpers rest. Tile numbers start at 1 and are turned into container indexes here.
 * FieldsOf maps a village code to pointers into GameManager, so one piece of calling code can
 * serve all three villages.
 */
#include "village/VilleCommon.h"

#include "engine/ui/Image.h"

#include "buildings/Building_Control.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/ui/SpriteAtlas.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"

namespace ville {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->SetActive(shown);
}

// An empty reference counts as not showing.
bool Showing(const engine::Ref<engine::GameObject>& object) {
    auto* o = object.get();
    return o && o->activeSelf();
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text, const char* font) {
    auto* t = label.get();
    if (!t) return;
    t->SetFontTerm(font);
    t->SetText(text);
}

std::string AtlasSprite(const std::string& atlas, const std::string& name) {
    // A sprite the atlas does not list still yields a usable text: atlas_global and frame give
    // atlas_global/frame.
    return engine::SpriteAtlas::Get(atlas).GetSprite(name).value_or(atlas + "/" + name);
}

std::string GlobalSprite(const std::string& name) { return AtlasSprite("atlas_global", name); }

// Adds an Image on each call without looking for an existing one, so call it once per object.
engine::Image* SlicedFrame(engine::GameObject& obj, const std::string& frame) {
    auto* image = obj.AddComponent<engine::Image>();
    image->sprite = GlobalSprite(frame);
    image->type = engine::Image::Type::Sliced;
    return image;
}

void Haptic() {
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
}

void PlaySound(int num) {
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(num);
}

// Testing and arming are one step: a true result has already called SetMultiOpen when a game
// manager exists. Ask once per tap, and only when the tap will be acted on. Without a game manager
// there is nothing to arm and the tap passes.
bool PassTapGuard() {
    auto* gm = GameManager::instance.get();
    if (!gm) return true;
    if (gm->_tempMultiSwitch) return false;
    gm->SetMultiOpen();
    return true;
}

PopupManager* Popups(const System_VilleU1& village) {
    auto* obj = village.obj_popupManager.get();
    return obj ? obj->GetComponent<PopupManager>() : nullptr;
}

void CloseSmallPopups(const System_VilleU1& village) {
    if (auto* popups = Popups(village)) popups->DeactiveAllModal();
}

void Refuse(const System_VilleU1& village, int alert) {
    if (auto* popups = Popups(village)) popups->ActiveModalAlert(alert);
    // The sound does not depend on the alert: it plays even when the village has no popup manager.
    PlaySound(kSoundRefused);
}

// The fallback covers both a missing object and an object without the component. The result can
// still be null, which is why Flow tests it.
Tutorial_Ville* Tutorial(const System_VilleU1& village) {
    if (auto* obj = village.obj_tutorialManager.get())
        if (auto* tutorial = obj->GetComponent<Tutorial_Ville>()) return tutorial;
    return Tutorial_Ville::instance.get();
}

void Flow(const System_VilleU1& village, int code) {
    if (auto* tutorial = Tutorial(village)) tutorial->Flow_Action(code);
}

// Tile 1 is element 0. A missing list, a number outside the list and an emptied slot all give
// null, so callers need a single test.
engine::GameObject* TileObject(int tileNum) {
    auto* tiles = List_TilesVilleU1::instance.get();
    if (!tiles || tileNum < 1 || tileNum > static_cast<int>(tiles->tile_VilleU1.size())) return nullptr;
    return tiles->tile_VilleU1[static_cast<size_t>(tileNum - 1)].get();
}

// Uses the same numbering as TileObject but reads the village's own container, so the bounds of
// the two can differ. A null result may mean a bad number, an empty slot or an object without the
// component.
Building_Control* BuildingOn(const System_VilleU1& village, int tileNum) {
    if (tileNum < 1 || tileNum > static_cast<int>(village.Container_Building_VilleU1.size())) return nullptr;
    auto* obj = village.Container_Building_VilleU1[static_cast<size_t>(tileNum - 1)].get();
    return obj ? obj->GetComponent<Building_Control>() : nullptr;
}

// timerStopSwitch is the one flag that is raised rather than cleared. UI_Object is only tested, so
// the bubble is still there for the caller to deal with after this returns.
bool StopForWork(Building_Control& building) {
    building.switchOn = false;
    building.switchReward = false;
    building.switchLevelUp = false;
    building.switchDestroy = false;
    building.switchGarbage = false;
    building.switchViewBlocked = false;
    building.timerStopSwitch = true;
    return static_cast<bool>(building.UI_Object);
}

// The default status 0 gives false, as does any other number not listed.
bool StandsOnTile(int status) { return status == 3 || status == 4 || status == 5 || status == 9; }

// The range test guards the table read: village 2 reads kCap[1], which is 15.
int LevelCapOf(int village) {
    static constexpr int kCap[] = {30, 15, 40};
    return village >= 1 && village <= 3 ? kCap[village - 1] : 0;
}

// The pointers lead into `gm` itself, so writing through them changes the game state, and they
// must not outlive it. Each VilleFields is filled by position: the order must follow the struct's
// declaration, because two swapped int fields would still compile.
std::optional<VilleFields> FieldsOf(GameManager& gm, const std::string& code) {
    if (code == "V001")
        return VilleFields{1,
                           &gm.ratioView_VilleU1,
                           &gm.ratioFood_VilleU1,
                           &gm.ratioClean_VilleU1,
                           &gm.ratioVisit_VilleU1,
                           &gm.totalFood_VilleU1,
                           &gm.totalBed_VilleU1,
                           &gm.buildingScore_VilleU1,
                           &gm.totalScore_VilleU1,
                           &gm.currentLevel_VilleU1,
                           &gm.reachedLevel_VilleU1,
                           &gm.visitor_VilleU1,
                           &gm.uniqueBuildings_VilleU1,
                           &gm.totalBuildings_VilleU1,
                           &gm.bonusLandmark_VilleU1,
                           &gm.level_donkeyRoad_VilleU1,
                           &gm.stampedGarbageTime_VilleU1};
    // Keeps the order of the first village. The slot for specialLevel is the one whose field has a
    // different base name in each village.
    if (code == "V002")
        return VilleFields{2,
                           &gm.ratioView_VilleU2,
                           &gm.ratioFood_VilleU2,
                           &gm.ratioClean_VilleU2,
                           &gm.ratioVisit_VilleU2,
                           &gm.totalFood_VilleU2,
                           &gm.totalBed_VilleU2,
                           &gm.buildingScore_VilleU2,
                           &gm.totalScore_VilleU2,
                           &gm.currentLevel_VilleU2,
                           &gm.reachedLevel_VilleU2,
                           &gm.visitor_VilleU2,
                           &gm.uniqueBuildings_VilleU2,
                           &gm.totalBuildings_VilleU2,
                           &gm.bonusLandmark_VilleU2,
                           &gm.level_parasol_VilleU2,
                           &gm.stampedGarbageTime_VilleU2};
    if (code == "V003")
        return VilleFields{3,
                           &gm.ratioView_VilleU3,
                           &gm.ratioFood_VilleU3,
                           &gm.ratioClean_VilleU3,
                           &gm.ratioVisit_VilleU3,
                           &gm.totalFood_VilleU3,
                           &gm.totalBed_VilleU3,
                           &gm.buildingScore_VilleU3,
                           &gm.totalScore_VilleU3,
                           &gm.currentLevel_VilleU3,
                           &gm.reachedLevel_VilleU3,
                           &gm.visitor_VilleU3,
                           &gm.uniqueBuildings_VilleU3,
                           &gm.totalBuildings_VilleU3,
                           &gm.bonusLandmark_VilleU3,
                           &gm.level_oldCastle_VilleU3,
                           &gm.stampedGarbageTime_VilleU3};
    // Codes are compared exactly, so an empty text or v001 in lower case ends here. Callers must
    // test the result before using it.
    return std::nullopt;
}

}  // namespace ville
