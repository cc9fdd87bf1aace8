#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

// The title screen: graphics preset, the title image in the player's language, the decorative
// title village and the start button that fades to white and opens the world map.
class TitleScene_Manager : public engine::Component {
public:
    static constexpr int kLanguageCount = 11;
    static constexpr int kTitleVillageTiles = 196;
    static constexpr const char* kGameStartTokenSetting = "attribution_token_game_start";

    // Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> image_LocTitle;  // entry n-1 for language n
    std::array<engine::Ref<engine::GameObject>, 3> obj_villeTileManager{};  // entry 2: village 3's tiles
    engine::Ref<engine::GameObject> obj_postProcessVolume;
    engine::Ref<engine::GameObject> obj_buildingMap;
    engine::Ref<engine::GameObject> container_prefab;
    engine::Ref<engine::GameObject> obj_screenWhite;
    engine::Ref<engine::Image> screen_white;
    engine::Ref<engine::GameObject> obj_LanguageTest;
    engine::Ref<engine::Image> UI_startButton;
    bool isClicked = false;

    TitleScene_Manager();
    void Awake() override;

    void SetGraphic();
    void PlayStartButton();
    void MoveToWorldMap();
    void SetLanguage(int lanNum);
    void VilleBuildingGenerator();
    void SetVille003Building();
    void TitleSceneVilleSelector();

    // Count times: two uniform indexes (possibly equal) swap places.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        auto& random = engine::Random::Shared();
        for (int k = 0; k < count; ++k) {
            const int a = random.Range(0, count);
            const int b = random.Range(0, count);
            std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]);
        }
    }

    // Title image index for a system language code ("en", "ko", "zh-TW" ...).
    static int TitleIndexForSystemLanguage(const std::string& code);

private:
    void ShowTitleImage(int index);
    void PlaceBuilding(int catalogueIndex, int tilePosition);
    void SendGameStartEvents();
};
