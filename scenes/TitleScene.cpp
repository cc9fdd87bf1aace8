#include "scenes/TitleScene.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"

namespace scenes {

namespace {

// Placeholder behaviour of the title screen's start button.
class TitleScreen : public engine::Component {
public:
    engine::Ref<engine::Text> status;
    void StartGame() {
        if (auto* t = status.get()) t->SetText("The island is being prepared.");
    }
};

}  // namespace

void BuildTitleScene(engine::Scene&) {
    using engine::Color;
    // The game state lives on one object kept across scenes; the stores come first so the state
    // can load through them when it starts.
    auto* managers = engine::GameObject::Create("GameManager");
    managers->AddComponent<DataManager>();
    managers->AddComponent<GameManager>();
    managers->DontDestroyOnLoad();

    auto* canvas = MakeCanvas("Canvas");
    auto* screen = canvas->AddComponent<TitleScreen>();
    MakePanel(canvas, "Background", Color(0.36f, 0.66f, 0.80f));
    MakePanel(canvas, "Sea", Color(0.16f, 0.42f, 0.62f))->transform.anchorMax = {1, 0.35f};
    auto* title = MakeLabel(canvas, "TitleText", {0.5f, 0.72f}, {0, 0}, {900, 200}, 120, Color::White());
    title->SetText("Velmorine");
    auto* status = MakeLabel(canvas, "StatusText", {0.5f, 0.45f}, {0, 0}, {900, 120}, 48, Color(1, 1, 0.85f));
    screen->status = status;

    engine::Text* label = nullptr;
    auto* start = MakeButton(canvas, "StartButton", {0.5f, 0.25f}, {0, 0}, {520, 150}, Color(0.93f, 0.55f, 0.20f), &label);
    label->SetText("Start");
    engine::Ref<TitleScreen> ref(screen);
    start->onClick.Bind("TitleScreen::StartGame", [ref] {
        if (auto* s = ref.get()) s->StartGame();
    });
}

}  // namespace scenes
