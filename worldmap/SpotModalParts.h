#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class System_World;

// What the map's spot modals share: showing, texts, the button frames, sounds, alerts, haptics,
// the reward effect and the description's height.
namespace spot_parts {

inline constexpr const char* kGreen = "atlas_global/Frame_Button(Green)_l";
inline constexpr const char* kGray = "atlas_global/Frame_Button(Gray)_l";
inline constexpr const char* kBlue = "atlas_global/Frame_Button(Blue)_l";

void Show(const engine::Ref<engine::GameObject>& object, bool on);
void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
void SetSprite(const engine::Ref<engine::Image>& image, const char* sprite);
void Sound(int number);
void Haptic();
void Alert(const System_World& world, int number);
// "count / maximum".
std::string CountText(int count, int max);
// The description keeps its width and takes its preferred height; the modal that height + extra.
void FitDescription(const engine::Ref<engine::Text>& desc, engine::GameObject* modal, float extra);
// A reward effect from the hub's pool under `parent`, the last sibling, showing icon `rewardNum`;
// kept so the closer returns it.
void SpawnReward(System_World& world, const engine::Ref<engine::GameObject>& parent, int rewardNum);
// Repaints the status icon of btn_spotUI[index].
void RefreshIcon(const System_World& world, size_t index);
void Mission(int kind);
// The gold upgrade's refusals, shared by the spots that level up for gold: at the top level the
// max group shows and alert 23, short of gold alert 1, each with sound 14 and a haptic. True when
// the price may be paid.
bool UpgradeAllowed(const System_World& world, double gold, int level, int maxLevel, double price,
                    const engine::Ref<engine::GameObject>& costGroup,
                    const engine::Ref<engine::GameObject>& maxGroup);

}  // namespace spot_parts
