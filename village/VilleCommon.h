#pragma once

// Small helpers every System_VilleU1_*.cpp leans on: null-safe widget calls, the shared feedback
// (haptic, sounds, refusal alerts), the tap guard and the loaded village's game-state fields.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/StoreTypes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {
class Image;
}

class Building_Control;
class GameManager;
class PopupManager;
class System_VilleU1;
class Tutorial_Ville;

namespace ville {

inline constexpr int kTutorialDone = 100;          // stepTutorial from which the tutorial is over
inline constexpr float kSlideBelowMiddle = 180;    // modals slide in from this far below the middle
inline constexpr int kSoundRefused = 14;

void Show(const engine::Ref<engine::GameObject>& object, bool shown);
bool Showing(const engine::Ref<engine::GameObject>& object);
void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
// Font term first, then the text, as the price and figure labels want.
void Write(const engine::Ref<engine::Text>& label, const std::string& text, const char* font = "System/SingleFont");
// A sprite of an atlas, or its plain path when the atlas does not list it.
std::string AtlasSprite(const std::string& atlas, const std::string& name);
// The same in the global atlas.
std::string GlobalSprite(const std::string& name);
// A frame of the global atlas on `obj`, drawn sliced so its corners keep their shape.
engine::Image* SlicedFrame(engine::GameObject& obj, const std::string& frame);

template <class T>
T* On(const engine::Ref<engine::GameObject>& obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
}

template <class T, size_t N>
T* At(const std::array<engine::Ref<T>, N>& refs, int index) {
    return index >= 0 && index < static_cast<int>(N) ? refs[static_cast<size_t>(index)].get() : nullptr;
}

void Haptic();
void PlaySound(int num);
// The shared tap guard: false while it is armed, else arms it.
bool PassTapGuard();

PopupManager* Popups(const System_VilleU1& village);
void CloseSmallPopups(const System_VilleU1& village);
// A refused action: its alert and the refusal sound; nothing else changes.
void Refuse(const System_VilleU1& village, int alert);

// The village's tutorial, else the running one.
Tutorial_Ville* Tutorial(const System_VilleU1& village);
void Flow(const System_VilleU1& village, int code);

engine::GameObject* TileObject(int tileNum);
Building_Control* BuildingOn(const System_VilleU1& village, int tileNum);

// A building going off to work (demolished, levelled up): every switch off and its timer stopped.
// True when gold was still waiting in its bubble, which the caller pays out.
bool StopForWork(Building_Control& building);

// Working, levelling up, level-up done or carrying garbage: the copy stands on its tile.
bool StandsOnTile(int status);

// The game-state fields of one village.
struct VilleFields {
    int number = 0;  // 1..3
    float* ratioView = nullptr;
    float* ratioFood = nullptr;
    float* ratioClean = nullptr;
    float* ratioVisit = nullptr;
    int* totalFood = nullptr;
    int* totalBed = nullptr;
    int* buildingScore = nullptr;
    int* totalScore = nullptr;
    int* currentLevel = nullptr;
    int* reachedLevel = nullptr;
    int* visitor = nullptr;
    int* uniqueBuildings = nullptr;
    int* totalBuildings = nullptr;
    float* bonusLandmark = nullptr;
    int* specialLevel = nullptr;  // the village's special spot: donkey road, parasol, old castle
    NoneOrText* stampedGarbageTime = nullptr;
};

// Nothing for a code that is not one of the three villages.
std::optional<VilleFields> FieldsOf(GameManager& gm, const std::string& code);

// The top level of village 1, 2 or 3 (30, 15, 40); 0 for any other number.
int LevelCapOf(int village);

}  // namespace ville
