#include "engine/sdl/FrontEndInput.h"

#include <cstdlib>
#include <memory>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/CameraGestures.h"
#include "engine/core/CameraRig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Physics.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Unmask.h"

namespace engine {
namespace {

// Presses, moves and releases as the window reports them, turned into our events.
class PointerGestures : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SdlWindow::Options options;
        options.software = true;
        window = std::make_unique<SdlWindow>(options);
        if (!window->ok()) GTEST_SKIP() << "no video driver: " << window->error();
    }
    std::vector<InputEvent> Button(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return window->Translate(e);
    }
    std::vector<InputEvent> Move(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return window->Translate(e);
    }
    std::unique_ptr<SdlWindow> window;
};

TEST_F(PointerGestures, ASmallWobbleIsATapAndALongerMoveADragWithoutTap) {
    // A press that wanders less than the threshold still taps where it is released.
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    EXPECT_TRUE(Move(108, 104).empty());
    auto up = Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 108, 104);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].kind, InputEvent::Kind::Tap);

    // Past the threshold: drags with the move since the last one, then an end and no tap.
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    auto first = Move(130, 100);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].kind, InputEvent::Kind::Drag);
    EXPECT_FLOAT_EQ(first[0].dx, 30);
    EXPECT_FLOAT_EQ(first[0].startX, 100);
    auto second = Move(135, 90);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FLOAT_EQ(second[0].dx, 5);
    EXPECT_FLOAT_EQ(second[0].dy, -10);
    auto end = Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 135, 90);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].kind, InputEvent::Kind::DragEnd);

    // The right button drags (to pan) but never taps.
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
    auto pan = Move(10, 60);
    ASSERT_EQ(pan.size(), 1u);
    EXPECT_EQ(pan[0].button, InputEvent::Button::Right);
    EXPECT_TRUE(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 11, 11).size() == 1u);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
    EXPECT_TRUE(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 10).empty());

    // Moving with no button held is nothing.
    EXPECT_TRUE(Move(500, 500).empty());
}

TEST_F(PointerGestures, WheelNotchesComeOutUpPositive) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 2;
    e.wheel.preciseY = 2;
    auto w = window->Translate(e);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].kind, InputEvent::Kind::Wheel);
    EXPECT_FLOAT_EQ(w[0].dy, 2);
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_FLOAT_EQ(window->Translate(e)[0].dy, -2);
}

// A screen with a button at the top, an input field below it and a tappable collider in the
// world under the empty rest of the screen.
class FrontEndRouting : public ::testing::Test {
protected:
    struct Counter : Component, Tappable {
        int taps = 0;
        void OnTapped() override { ++taps; }
    };

    void SetUp() override {
        auto* canvasObj = GameObject::Create("Canvas");
        canvasObj->AddComponent<Canvas>();
        button = Widget("Button", {540, 1800})->AddComponent<engine::Button>();
        button->onClick.Bind("Test::Click", [this] { ++clicks; });
        auto* fieldObj = Widget("Field", {540, 1600});
        field = fieldObj->AddComponent<InputField>();
        auto* label = GameObject::Create("Label", fieldObj);
        field->textComponent = label->AddComponent<Text>();

        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        cam->transform.localPosition = {0, 10, -10};
        cam->transform.localEulerAngles = {45, 0, 0};
        auto* ground = GameObject::Create("Ground");
        ground->AddComponent<BoxCollider>()->size = {40, 0.1f, 40};
        counter = ground->AddComponent<Counter>();
    }
    GameObject* Widget(const std::string& name, Vec2 centreTopLeft) {
        auto* o = GameObject::Create(name, GameObject::Find("Canvas"));
        o->transform.anchorMin = o->transform.anchorMax = {0, 0};
        o->transform.anchoredPosition = {centreTopLeft.x, 1920 - centreTopLeft.y};
        o->transform.sizeDelta = {400, 120};
        o->AddComponent<Image>();
        return o;
    }
    static InputEvent Tap(float x, float y) {
        InputEvent e;
        e.kind = InputEvent::Kind::Tap;
        e.x = x, e.y = y;
        return e;
    }
    static InputEvent Key(std::string text, std::string key = "") {
        InputEvent e;
        e.kind = InputEvent::Kind::Key;
        e.text = std::move(text);
        e.key = std::move(key);
        return e;
    }

    Engine engine;
    FrontEndInput input;
    engine::Button* button = nullptr;
    InputField* field = nullptr;
    Camera* camera = nullptr;
    Counter* counter = nullptr;
    int clicks = 0;
};

TEST_F(FrontEndRouting, TapsGoToTheInterfaceFirstThenTheWorld) {
    EXPECT_EQ(input.Handle(Tap(540, 1800)), FrontEndInput::Result::InterfaceTap);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(counter->taps, 0);
    // The screen's middle looks onto the ground collider.
    EXPECT_EQ(input.Handle(Tap(540, 960)), FrontEndInput::Result::WorldTap);
    EXPECT_EQ(counter->taps, 1);
    // The sky above the horizon hits nothing.
    EXPECT_EQ(input.Handle(Tap(540, 5)), FrontEndInput::Result::Missed);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FrontEndRouting, TypingFillsTheFocusedFieldUntilReturnOrATapElsewhere) {
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    EXPECT_EQ(input.Handle(Key("x")), FrontEndInput::Result::Ignored);  // nothing focused yet
    input.Handle(Tap(540, 1600));
    ASSERT_EQ(FrontEndInput::FocusedField(), field);
    input.Handle(Key("Hé"));
    input.Handle(Key("y"));
    input.Handle(Key("", "Backspace"));
    EXPECT_EQ(field->text(), "Hé");
    input.Handle(Key("", "Return"));
    EXPECT_EQ(FrontEndInput::FocusedField(), nullptr);
    EXPECT_EQ(ended, std::vector<std::string>{"Hé"});

    // Focused again, a tap on the world ends the edit as well.
    input.Handle(Tap(540, 1600));
    input.Handle(Key("!"));
    input.Handle(Tap(540, 960));
    EXPECT_EQ(FrontEndInput::FocusedField(), nullptr);
    EXPECT_EQ(ended.back(), "Hé!");
}

TEST_F(FrontEndRouting, DragsOverTheWorldMoveTheCameraWithinItsLimitsAndTheWheelDollies) {
    const Vec3 before = camera->gameObject().WorldPosition();
    InputEvent drag;
    drag.kind = InputEvent::Kind::Drag;
    drag.startX = 540, drag.startY = 960;
    drag.dx = 100;
    EXPECT_EQ(input.Handle(drag), FrontEndInput::Result::Orbited);
    CameraRig* rig = camera->gameObject().GetComponent<CameraRig>();
    ASSERT_NE(rig, nullptr);
    EXPECT_NEAR(rig->yaw, 20, 0.01);
    EXPECT_NE(camera->gameObject().WorldPosition(), before);
    // Far past the limit, the turn stops at it.
    drag.dx = 10000;
    input.Handle(drag);
    EXPECT_NEAR(rig->yaw, rig->maxYaw, 0.01);
    InputEvent end;
    end.kind = InputEvent::Kind::DragEnd;
    input.Handle(end);

    InputEvent wheel;
    wheel.kind = InputEvent::Kind::Wheel;
    wheel.dy = 1;
    const float distance = rig->distance;
    EXPECT_EQ(input.Handle(wheel), FrontEndInput::Result::Dollied);
    EXPECT_NEAR(rig->distance, distance * FrontEndInput::kDollyPerNotch, 1e-3);

    // A drag that starts on the interface is the interface's (no scroll view there: nothing moves).
    const Vec3 placed = camera->gameObject().WorldPosition();
    drag.startX = 540, drag.startY = 1800;
    drag.dx = 50;
    EXPECT_EQ(input.Handle(drag), FrontEndInput::Result::Ignored);
    EXPECT_EQ(camera->gameObject().WorldPosition(), placed);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Each gesture has its own switch on the camera (or a controller above it); a switched-off one
// leaves the camera where it is, the others keep working, and switching it on again restores it.
TEST_F(FrontEndRouting, SwitchedOffCameraGesturesLeaveTheCameraWhereItIs) {
    GameObject& cam = camera->gameObject();
    auto* controller = GameObject::Create("Camera Controller");
    cam.SetParent(controller);
    CameraGestures own = CameraGestures::AddTo(cam);
    auto* controllerDrag = controller->AddComponent<DragGesture>();
    using R = FrontEndInput::Result;
    InputEvent orbit;
    orbit.kind = InputEvent::Kind::Drag;
    orbit.startX = 540, orbit.startY = 960;
    orbit.dx = 40, orbit.dy = 20;
    InputEvent pan = orbit;
    pan.button = InputEvent::Button::Right;
    InputEvent wheel;
    wheel.kind = InputEvent::Kind::Wheel;
    wheel.dy = 1;
    InputEvent end;
    end.kind = InputEvent::Kind::DragEnd;

    struct Case {
        const char* what;
        Component* off;
        R orbit, pan, wheel;
    };
    const Case cases[] = {
        {"pitch and yaw off", own.pitchYaw, R::Ignored, R::Panned, R::Dollied},
        {"drag off", own.drag, R::Orbited, R::Ignored, R::Dollied},
        {"pinch zoom off", own.pinchZoom, R::Orbited, R::Panned, R::Ignored},
        {"the controller's drag off", controllerDrag, R::Orbited, R::Ignored, R::Dollied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.off->SetEnabled(false);
        for (auto [event, expected] : {std::pair{orbit, c.orbit}, std::pair{pan, c.pan}, std::pair{wheel, c.wheel}}) {
            const Vec3 at = cam.WorldPosition(), turned = cam.WorldEulerAngles();
            EXPECT_EQ(input.Handle(event), expected);
            input.Handle(end);
            if (expected == R::Ignored) {
                EXPECT_EQ(cam.WorldPosition(), at);
                EXPECT_EQ(cam.WorldEulerAngles(), turned);
            } else {
                EXPECT_NE(cam.WorldPosition(), at);
            }
        }
        c.off->SetEnabled(true);
        EXPECT_EQ(input.Handle(c.off == own.pinchZoom ? wheel : c.off == own.pitchYaw ? orbit : pan),
                  c.off == own.pinchZoom ? R::Dollied : c.off == own.pitchYaw ? R::Orbited : R::Panned);
        input.Handle(end);
    }
}

// A dark screen over everything with a hole: inside the hole a tap reaches the button or the
// world under it, elsewhere the dark screen takes it; a drag inside the hole turns the camera.
TEST_F(FrontEndRouting, TapsAndDragsInsideADarkScreensHoleReachWhatIsUnderIt) {
    auto* dark = GameObject::Create("ScreenBlack", GameObject::Find("Canvas"));
    dark->transform.anchorMin = {0, 0};
    dark->transform.anchorMax = {1, 1};
    dark->transform.sizeDelta = {0, 0};
    dark->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
    auto* holeObj = GameObject::Create("UnmaskArea", dark);
    holeObj->AddComponent<Image>();
    auto* hole = holeObj->AddComponent<Unmask>();
    // A target in the middle of the screen, over the ground and no button.
    auto* spot = Widget("Spot", {540, 960});
    spot->GetComponent<Image>()->SetEnabled(false);
    hole->SetTarget(spot);

    using R = FrontEndInput::Result;
    EXPECT_EQ(input.Handle(Tap(540, 960)), R::WorldTap);        // through the hole onto the ground
    EXPECT_EQ(counter->taps, 1);
    EXPECT_EQ(input.Handle(Tap(540, 700)), R::InterfaceTap);    // outside: swallowed
    EXPECT_EQ(input.Handle(Tap(540, 1800)), R::InterfaceTap);   // the button under the dark screen
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(counter->taps, 1);

    hole->SetTarget(&button->gameObject());
    EXPECT_EQ(input.Handle(Tap(540, 1800)), R::InterfaceTap);
    EXPECT_EQ(clicks, 1);

    hole->SetTarget(spot);
    InputEvent drag;
    drag.kind = InputEvent::Kind::Drag;
    drag.startX = 540, drag.startY = 960;
    drag.dx = 30;
    EXPECT_EQ(input.Handle(drag), R::Orbited);
}

}  // namespace
}  // namespace engine
