/*
 * Applies the stored graphics and language settings when the title awakes, then reacts to button
 * calls. Preferences link the methods: Awake may write the graphics key before SetGraphic reads
 * it, and SetLanguage stores the number that a later Awake turns into a title image. A start press
 * runs the login check, the fades and the start events at once, while the scene change follows
 * five seconds later. Both village methods end in PlaceBuilding and share the building map's
 * preset list, which one appends to and the other places from.
 */
#include "core/TitleScene_Manager.h"

#include <cctype>
#include <numeric>

#include "buildings/List_BuildingPrefabs.h"
#include "core/AndroidVersion.h"
#include "core/GameManager.h"
#include "core/LoginManager.h"
#include "core/SceneMover.h"
#include "services/Firebase_Events.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/fx/PostProcess.h"
#include "engine/fx/QualitySettings.h"
#include "engine/save/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "platform/Platform.h"
#include "village/BuildingMap.h"
#include "village/List_TilesVilleU1.h"

namespace {

// A stand-in token; deployments set their own.
constexpr const char* kDefaultGameStartToken = "gst7a1";

// Folds a null reference into a null result, so the caller needs only one check before using the
// tiles.
List_TilesVilleU1* TilesOf(const engine::Ref<engine::GameObject>& obj) {
    auto* go = obj.get();
    return go ? go->GetComponent<List_TilesVilleU1>() : nullptr;
}

}  // namespace

TitleScene_Manager::TitleScene_Manager() {
    // Invoke finds the method by this string, so it must match the name PlayStartButton passes
    // when there is no fade.
    RegisterInvokable("MoveToWorldMap", [this] { MoveToWorldMap(); });
}

void TitleScene_Manager::Awake() {
    auto* gm = GameManager::instance.get();
    if (auto* test = obj_LanguageTest.get()) test->SetActive(gm && gm->testMode);

    auto* prefs = engine::Preferences::Current();
    // Old systems can't keep up with the richer presets: they start low every time.
    if (prefs && AndroidVersion::Instance().sdkVersion() <= 28) prefs->SetInt("Config_Grpahic", 3);
    // Has to come after the write above, so that a forced preset already counts on this start.
    SetGraphic();

    // Stored languages count from 1 and title images from 0, so a stored 3 shows image 2. A stored
    // choice wins over the system language.
    if (prefs && prefs->HasKey("Config_Language")) {
        ShowTitleImage(prefs->GetInt("Config_Language") - 1);
    } else {
        // The game manager's language comes first, and the device is asked only when that is
        // empty. If both give nothing, the empty code maps to image 0.
        std::string code = gm ? gm->language : std::string();
        if (code.empty() && platform::Platform::HasCurrent() && platform::Platform::Current().device)
            code = platform::Platform::Current().device->SystemLanguage();
        ShowTitleImage(TitleIndexForSystemLanguage(code));
    }

    // Written only when the key is absent, so a value stored earlier survives each start.
    if (prefs && !prefs->HasKey("Config_Vibration")) prefs->SetInt("Config_Vibration", 0);
}

// Lowercases the code and compares prefixes, so region suffixes don't matter: "pt-BR" gives 3,
// while "en", an empty code or an unlisted language gives 0.
int TitleScene_Manager::TitleIndexForSystemLanguage(const std::string& code) {
    std::string c;
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    for (char ch : code) c.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    auto is = [&](const char* prefix) { return c.rfind(prefix, 0) == 0; };
    // These must be tested before the bare "zh", which would match them too: "zh-TW" gives 9,
    // "zh-CN" falls through to 8.
    if (is("zh-tw") || is("zh-hant") || is("zh-hk") || is("zh-mo") || is("zh_tw")) return 9;
    if (is("zh")) return 8;
    if (is("ko")) return 1;
    if (is("es")) return 2;
    if (is("pt")) return 3;
    if (is("fr")) return 4;
    if (is("ru")) return 5;
    if (is("ja")) return 6;
    if (is("de")) return 7;
    if (is("tr")) return 10;
    return 0;
}

// Hides every image before showing one, so at most one is left active whichever was showing
// before.
void TitleScene_Manager::ShowTitleImage(int index) {
    for (auto& image : image_LocTitle)
        if (auto* go = image.get()) go->SetActive(false);
    if (index < 0 || index >= static_cast<int>(image_LocTitle.size())) {
        engine::Log::Warn("no title image for language entry {}; showing English", index);
        index = 0;
    }
    // Checked again because index 0 is itself out of range when the list is empty.
    if (index < static_cast<int>(image_LocTitle.size()))
        if (auto* go = image_LocTitle[static_cast<size_t>(index)].get()) go->SetActive(true);
}

// Sets the common values first, then those of the stored preset. Without a stored preset only the
// frame rate is added, and shadows and depth of field stay as they were.
void TitleScene_Manager::SetGraphic() {
    using engine::QualitySettings;
    QualitySettings::vSyncCount = 0;
    QualitySettings::antiAliasing = 0;
    QualitySettings::sleepTimeout = QualitySettings::NeverSleep;
    auto* prefs = engine::Preferences::Current();
    if (!prefs || !prefs->HasKey("Config_Grpahic")) {
        QualitySettings::targetFrameRate = 60;
        return;
    }
    auto& profile = engine::PostProcess::Current();
    switch (prefs->GetInt("Config_Grpahic")) {
        case 1:
            QualitySettings::targetFrameRate = 60;
            QualitySettings::shadowDistance = 48;
            QualitySettings::shadowResolution = engine::ShadowResolution::Medium;
            profile.depthOfField = true;
            break;
        // Differs from preset 1 only in shadow distance, 42 instead of 48.
        case 2:
            QualitySettings::targetFrameRate = 60;
            QualitySettings::shadowDistance = 42;
            QualitySettings::shadowResolution = engine::ShadowResolution::Medium;
            profile.depthOfField = true;
            break;
        case 3:
            QualitySettings::targetFrameRate = 30;
            QualitySettings::shadowDistance = 36;
            QualitySettings::shadowResolution = engine::ShadowResolution::Low;
            profile.depthOfField = false;
            break;
        // An unlisted number keeps the current frame rate, shadows and depth of field; only the
        // common values above have been applied.
        default:
            break;
    }
}

void TitleScene_Manager::PlayStartButton() {
    // Lets only the first press through, since a second would repeat the login check, the events
    // and the scene change. Nothing in this class clears the flag.
    if (isClicked) return;
    isClicked = true;
    auto* gm = GameManager::instance.get();
    if (gm) gm->Haptic(1);
    if (gm)
        if (auto* obj = gm->obj_LoginManager.get())
            if (auto* login = obj->GetComponent<LoginManager>()) login->CheckLoginProcess();

    if (auto* start = UI_startButton.get())
        if (auto t = engine::DOFade(start, 0, 2)) t->SetEase(engine::Ease::OutQuad);
    // The cover object is activated before its image starts to fade in.
    if (auto* cover = obj_screenWhite.get()) cover->SetActive(true);
    // The callback holds a Ref rather than a bare this, and checks it, because the title may be
    // gone when the fade ends.
    engine::Ref<TitleScene_Manager> self(this);
    auto fade = engine::DOFade(screen_white.get(), 1, 3);
    if (fade) {
        // The delay of 2 matches the length of the button's fade, so the cover starts as the
        // button is gone: 2 + 3 = 5 seconds until the move.
        fade->SetDelay(2).SetEase(engine::Ease::OutQuad).OnComplete([self] {
            if (auto* title = self.get()) title->MoveToWorldMap();
        });
    } else {
        // No cover in this scene: go after the same five seconds.
        Invoke("MoveToWorldMap", 5);
    }
    SendGameStartEvents();
}

// Without a current platform this returns early, so the tutorial event is skipped as well as the
// attribution one. With a platform, the two are independent: a rejected token is logged and the
// tutorial check still runs.
void TitleScene_Manager::SendGameStartEvents() {
    if (!platform::Platform::HasCurrent()) return;
    auto& p = platform::Platform::Current();
    if (p.attribution) {
        const std::string token =
            engine::Settings::Current().GetString(kGameStartTokenSetting, kDefaultGameStartToken);
        if (platform::Attribution::IsValidToken(token)) p.attribution->TrackEvent(token);
        else engine::Log::Error("setting {} is not a 6-character token; game start not tracked", kGameStartTokenSetting);
    }
    auto* gm = GameManager::instance.get();
    // Step 98 still counts as being in the tutorial; from 99 on, no event is sent.
    if (gm && gm->stepTutorial <= 98)
        if (auto* events = Firebase_Events::Find()) events->Event_TutorialStart();
}

void TitleScene_Manager::MoveToWorldMap() { SceneMover::MoveThroughLoading(2); }

// Takes the 1-based number of a language button and rejects others before anything is stored.
// Button 9 ends up as image 8, the same one the system code "zh" selects.
void TitleScene_Manager::SetLanguage(int lanNum) {
    if (lanNum < 1 || lanNum > kLanguageCount) {
        engine::Log::Error("language button {} is outside 1..{}", lanNum, kLanguageCount);
        return;
    }
    auto* prefs = engine::Preferences::Current();
    if (prefs) prefs->SetInt("Config_Language", lanNum);
    if (auto* gm = GameManager::instance.get()) gm->SetLangauage();
    // Without preferences the number itself is used, so the image still changes, though the choice
    // isn't kept.
    ShowTitleImage((prefs ? prefs->GetInt("Config_Language") : lanNum) - 1);
}

// Shuffles the numbers 0 to 195 and gives tile j the number at position j, so no catalogue number
// is used twice. Numbers past the catalogue's end place nothing, but are still added to the
// preset.
void TitleScene_Manager::VilleBuildingGenerator() {
    std::vector<int> list(kTitleVillageTiles);
    std::iota(list.begin(), list.end(), 0);
    ShuffleList(list);
    auto* mapObj = obj_buildingMap.get();
    auto* map = mapObj ? mapObj->GetComponent<BuildingMap>() : nullptr;
    for (int j = 0; j < kTitleVillageTiles; ++j) {
        PlaceBuilding(list[static_cast<size_t>(j)], j);
        if (map) map->bldNum_Preset.push_back(list[static_cast<size_t>(j)]);
    }
}

void TitleScene_Manager::SetVille003Building() {
    auto* mapObj = obj_buildingMap.get();
    auto* map = mapObj ? mapObj->GetComponent<BuildingMap>() : nullptr;
    if (!map) return;
    // The position in the preset is also the tile position: {5, 0, 7} puts building 5 on tile 0
    // and 7 on tile 2, leaving tile 1 empty.
    for (size_t j = 0; j < map->bldNum_Preset.size(); ++j)
        if (map->bldNum_Preset[j] != 0) PlaceBuilding(map->bldNum_Preset[j], static_cast<int>(j));
}

void TitleScene_Manager::TitleSceneVilleSelector() {}

// The layout's numbers index the catalogue directly (0 is the first building, and means "none"
// in a preset).
void TitleScene_Manager::PlaceBuilding(int catalogueIndex, int tilePosition) {
    auto* catalogue = List_BuildingPrefabs::instance.get();
    auto* tiles = TilesOf(obj_villeTileManager[2]);
    if (!catalogue || !tiles) return;
    // Both numbers are checked against the real list sizes, because callers pass them unchecked
    // and the preset may be longer than the tile list. A number that doesn't fit is skipped
    // silently.
    if (catalogueIndex < 0 || catalogueIndex >= static_cast<int>(catalogue->building_Prefabs.size())) return;
    if (tilePosition < 0 || tilePosition >= static_cast<int>(tiles->tile_VilleU1.size())) return;
    auto* tile = tiles->tile_VilleU1[static_cast<size_t>(tilePosition)].get();
    const auto& prefab = catalogue->building_Prefabs[static_cast<size_t>(catalogueIndex)];
    if (!tile || !prefab) return;
    engine::GameObject::Instantiate(prefab, container_prefab.get(), tile->WorldPosition());
}
