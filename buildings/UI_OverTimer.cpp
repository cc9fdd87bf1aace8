/*
 * Carries one tile's countdown overlay from its first price to the finish button. BuildLook
 * creates the objects and ResetLook puts them in the countdown state; Start then sets the price,
 * and CalculateTimer refreshes the text from seconds handed to it. TimerFreeFinish only swaps
 * buttons, while TimerCompleted and FinishTimerViaMati both write the finished status, arm the
 * building and show the finish button. operation_ picks the status numbers and the building flag.
 * tileNum counts from 1 and ties the overlay to its tile record, its building and its timer slot.
 */
#include "buildings/UI_OverTimer.h"

#include "village/VilleCommon.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "buildings/Building_Control.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Rounding.h"
#include "engine/core/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "services/Firebase_Events.h"
#include "village/System_VilleU1.h"

namespace {

constexpr const char* kSingleFont = "System/SingleFont";
constexpr const char* kGlobalFont = "System/GlobalFont";
constexpr const char* kFreeTerm = "UI/Title_Free";
constexpr const char* kDoneTerm = "UI/Btn_TimerDone";
constexpr float kFinishFontSize = 34;
constexpr int kDemolitionPrice = 1;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    // An empty reference is skipped, so callers can pass parts that a look does not have.
    if (auto* o = object.get()) o->SetActive(shown);
}

void SetSize(engine::GameObject& obj, float width, float height) {
    engine::SetSizeWithCurrentAnchors(obj, engine::RectAxis::Horizontal, width);
    engine::SetSizeWithCurrentAnchors(obj, engine::RectAxis::Vertical, height);
}

engine::GameObject* Rect(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size) {
    auto* obj = engine::GameObject::Create(name, &parent);
    obj->transform.anchoredPosition = position;
    obj->transform.sizeDelta = size;
    return obj;
}

engine::Text* Label(engine::GameObject& parent, const std::string& name, engine::Vec2 size, float fontSize) {
    auto* text = Rect(parent, name, {0, 0}, size)->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::Text::HAlign::Center;
    text->verticalAlignment = engine::Text::VAlign::Middle;
    // Without wrapping the text stays on one line, and the frame and button widths are derived
    // from that line's preferred width.
    text->wrap = false;
    text->color = engine::Color::White();
    return text;
}


void PlaySound(int num) {
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(num);
}

}  // namespace

// ---- Prices

int UI_OverTimer::MatiPrice(float r) {
    // Three rates that meet at their borders: 16200 / 540 gives 30 and 30 + 70200 / 600 gives 147,
    // so changing one divisor means changing the next base too. Started units count in full: 541 s
    // costs 2, 20000 s costs 30 + 7 = 37 and 90000 s costs 147 + 3 = 150.
    int price = 0;
    if (r < 16200.0f) price = engine::CeilToInt(r / 540.0f);
    else if (r < 86400.0f) price = 30 + engine::CeilToInt((r - 16200.0f) / 600.0f);
    else price = 147 + engine::CeilToInt((r - 86400.0f) / 1200.0f);
    // A negative time would round to a negative price; it ends as 0 instead.
    return std::max(price, 0);
}

int UI_OverTimer::FinishPrice(float r, double freeSec, int stepTutorial, bool demolition) {
    if (stepTutorial < kTutorialPaid) return 0;
    // Written as a negated comparison so that NaN also lands here and costs 0. The threshold
    // itself is not free: with freeSec 300, 299 s costs nothing and 300 s is charged.
    if (!(r >= 0) || static_cast<double>(r) < freeSec) return 0;
    if (demolition) return kDemolitionPrice;
    // Infinity must not reach the rounding to int in MatiPrice, so it becomes the highest price. A
    // demolition has already returned its flat price by now.
    if (!std::isfinite(r)) return INT_MAX;
    return MatiPrice(r);
}

// ---- Look and tracking

const char* UI_OverTimer::Name() const {
    switch (operation_) {
        case Operation::Construction: return "UI_OverInfo";
        case Operation::LevelUp: return "UI_OverLevelUp";
        case Operation::Demolition: return "UI_OverDestroy";
    }
    return "UI_OverTimer";
}

int UI_OverTimer::RunningStatus() const {
    switch (operation_) {
        case Operation::Construction: return 1;
        case Operation::LevelUp: return 4;
        case Operation::Demolition: return 6;
    }
    return 0;
}

// Relies on each finished status being one above its running one: 1 to 2, 4 to 5, 6 to 7.
int UI_OverTimer::FinishedStatus() const { return RunningStatus() + 1; }

void UI_OverTimer::ResetLook(engine::Vec3 at) {
    thisPos = at + engine::Vec3{0, kRaise, 0};
    timeValue.clear();
    if (auto* text = txt_remainTime.get()) text->SetText("");
    // The free-finish button lies inside UI_Timer, so showing the countdown would bring it along
    // if it were not hidden by itself.
    Show(UI_Timer, true);
    Show(UI_TimerFinish, false);
    Show(UI_TimerFreeFinish, false);
}

// CompleteSeconds is virtual and operation_ and the labels are read here, so the creator must have
// filled them before Start runs.
void UI_OverTimer::Start() { CalcInitMatiCost(); }

bool UI_OverTimer::FollowWorldPoint(engine::GameObject& obj, engine::Vec3 world) {
    auto* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    engine::SetScreenPosition(obj, {screen.x, screen.y});
    return true;
}

void UI_OverTimer::LateUpdate() { follow_.Follow(gameObject(), engine::Camera::main(), thisPos); }

void UI_OverTimer::CalculateTimer(const std::string& time) {
    const auto parsed = engine::NumberText::ParseInt32(time);
    if (!parsed) {
        engine::Log::Error("{} tile {}: \"{}\" is no number of seconds; the time shown stays", Name(), tileNum, time);
        return;
    }
    // Stored before the label is looked up, so the last valid value is kept even on an overlay
    // without a time text.
    timeValue = time;
    auto* text = txt_remainTime.get();
    if (!text) return;
    // The hour itself counts as large: 3599 still uses the single font at size 32, 3600 the global
    // font at size 30.
    const bool large = *parsed >= 3600;
    text->SetFontTerm(large ? kGlobalFont : kSingleFont);
    text->fontSize = large ? kLargeFontSize : kSmallFontSize;
    text->SetText(System_VilleU1::TimerCalc(*parsed));
    // Measured only after font, size and text are set, since each of them changes the width.
    const float width = text->PreferredWidth();
    SetSize(text->gameObject(), width, 60);
    // Short texts share one frame width so the frame does not shift with every digit: a width of
    // 100 gives 220, one of 150 gives 260.
    if (auto* frame = Frame_Timer.get()) SetSize(*frame, width < 120 ? 220 : width + 110, 56);
}

void UI_OverTimer::CalcInitMatiCost() {
    auto* gm = GameManager::instance.get();
    auto* label = txt_priceMati.get();
    // Without a game manager the tutorial step is unknown and the paid price below is used.
    if (gm && gm->stepTutorial < kTutorialPaid) {
        finishCostMati = 0;
        if (!label) return;
        label->SetTerm(kFreeTerm, kGlobalFont);
        const float width = label->PreferredWidth();
        // A word up to 60 wide leaves the button as it is; one of 100 widens it to 210.
        if (auto* button = Btn_FinishViaMati.get(); button && width + 120 > 180) SetSize(*button, width + 110, 70);
        return;
    }
    const bool demolition = operation_ == Operation::Demolition;
    // The whole duration is priced, not the time left. An overlay that does not override
    // CompleteSeconds gets 0 s and thus price 0.
    finishCostMati = demolition ? kDemolitionPrice : MatiPrice(CompleteSeconds());
    if (auto* button = Btn_FinishViaMati.get()) SetSize(*button, 180, 70);
    if (label) {
        label->SetFontTerm(kSingleFont);
        label->SetText(demolition ? std::to_string(finishCostMati) : System_VilleU1::TextBigCommaMini(finishCostMati));
    }
}

// ---- States

Building_Control* UI_OverTimer::Building() const {
    auto* village = System_VilleU1::instance.get();
    // tileNum is checked as an int before the cast to size_t, because 0 - 1 would otherwise wrap
    // to a huge index.
    if (!village || tileNum < 1 || tileNum > static_cast<int>(village->Container_Building_VilleU1.size()))
        return nullptr;
    auto* obj = village->Container_Building_VilleU1[static_cast<size_t>(tileNum - 1)].get();
    return obj ? obj->GetComponent<Building_Control>() : nullptr;
}

void UI_OverTimer::ArmBuilding() {
    // A construction sets no switch on its building; only the other two operations wait for a tap
    // on it.
    if (operation_ == Operation::Construction) return;
    auto* building = Building();
    if (!building) return;
    building->switchOn = true;
    if (operation_ == Operation::LevelUp) building->switchLevelUp = true;
    else building->switchDestroy = true;
}

void UI_OverTimer::ShowFinished() {
    Show(UI_Timer, false);
    Show(UI_TimerFreeFinish, false);
    Show(UI_TimerFinish, true);
}

bool UI_OverTimer::WriteFinished(System_VilleU1& village) {
    auto entry = village.TileAt(tileNum);
    if (!entry) return false;
    // The finished status is accepted as well, so a second call for the same tile writes the same
    // value again instead of failing. Any other status belongs to a different operation and must
    // not be overwritten.
    if (entry->status != RunningStatus() && entry->status != FinishedStatus()) {
        engine::Log::Error("{} tile {}: its record is in status {}, not this timer's; left as it is", Name(), tileNum,
                           entry->status);
        return false;
    }
    entry->status = FinishedStatus();
    return village.SetTilePhase(tileNum, *entry, false);
}

void UI_OverTimer::TimerFreeFinish() {
    // No status is written here: the record stays running and the countdown stays visible, as only
    // the button under it changes.
    ArmBuilding();
    Show(Btn_FinishViaMati, false);
    Show(UI_TimerFreeFinish, true);
}

void UI_OverTimer::TimerCompleted() {
    if (auto* village = System_VilleU1::instance.get()) WriteFinished(*village);
    ArmBuilding();
    ShowFinished();
}

void UI_OverTimer::RemoveSelf() {
    auto* village = System_VilleU1::instance.get();
    // The slot may be empty or already hold another overlay. Only when it holds this very object
    // is it cleared through the village; otherwise the object destroys itself and the slot is left
    // alone.
    const bool held = village && tileNum >= 1 && tileNum <= static_cast<int>(village->Container_Timer_VilleU1.size()) &&
                      village->Container_Timer_VilleU1[static_cast<size_t>(tileNum - 1)].get() == &gameObject();
    if (held) village->RemoveTimerOverlay(tileNum);
    else engine::GameObject::Destroy(&gameObject());
}

void UI_OverTimer::FinishTimerViaMati() {
    auto* village = System_VilleU1::instance.get();
    auto* gm = GameManager::instance.get();
    if (!village || !gm) {
        engine::Log::Error("{} tile {}: no village or game state; the premium finish does nothing", Name(), tileNum);
        return;
    }
    // The record is read before anything is charged: Mati is never paid for a timer that is gone.
    const auto entry = village->TileAt(tileNum);
    if (!entry || (entry->status != RunningStatus() && entry->status != FinishedStatus())) {
        engine::Log::Error("{} tile {}: {}; nothing charged and the overlay is removed", Name(), tileNum,
                           entry ? "the tile holds another record (status " + std::to_string(entry->status) + ")"
                                 : std::string("the tile has no record"));
        RemoveSelf();
        return;
    }
    // A record that is already finished can still be met here, when the status was written but the
    // button is still showing. It then costs nothing and is not written again.
    const bool running = entry->status == RunningStatus();
    // The lower bound of 0 keeps a negative finishCostMati from adding Mati in the subtraction
    // below.
    const int price = !running || gm->stepTutorial < kTutorialPaid ? 0 : std::max(finishCostMati, 0);
    // Having exactly the price is enough: 7 Mati pay for a price of 7, while 6 lead to the alert.
    if (gm->totalMati < price) {
        if (auto* obj = village->obj_popupManager.get())
            if (auto* popups = obj->GetComponent<PopupManager>()) popups->ActiveModalAlert(3);
        PlaySound(14);
        return;
    }
    // What the player buys is saved before what is paid, so a kill between the saves never takes
    // Mati for a timer that still runs.
    if (running && !WriteFinished(*village)) {
        engine::Log::Error("{} tile {}: the finished status was refused; nothing charged", Name(), tileNum);
        PlaySound(14);
        return;
    }
    // A free finish leaves the balance alone, so it needs neither a refresh nor a save of the game
    // state.
    if (price > 0) {
        gm->totalMati -= price;
        village->UI_refresh();
        gm->SaveData();
    }
    ArmBuilding();
    ShowFinished();
    gm->Haptic(1);
    // Step 99 already pays but is not reported yet; free finishes are never reported.
    if (gm->stepTutorial >= kTutorialDone && price > 0)
        if (auto* events = Firebase_Events::Find()) {
            if (operation_ == Operation::Demolition) events->Event_UseMatiTimeSaveDemolish(price);
            else events->Event_UseMatiTimeSave(price);
        }
}

// ---- Finish handlers

bool UI_OverTimer::OpenConfirm() {
    // The panel closes even when the handler is then stopped by one of the checks below.
    if (auto* village = System_VilleU1::instance.get()) village->DeactiveInvenPanel();
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return false;
    // Called before _depth1 is looked at, so it has taken effect even when this returns false.
    gm->SetMultiOpen();
    return !gm->_depth1;
}

void UI_OverTimer::HideIcons(std::array<engine::Ref<engine::GameObject>, 5>& icons) {
    for (auto& icon : icons) Show(icon, false);
}

void UI_OverTimer::ShowIcon(std::array<engine::Ref<engine::GameObject>, 5>& icons, int type) {
    if (type < 1 || type > static_cast<int>(icons.size())) return;
    // Type 1 is at index 0. The other icons are not touched, so HideIcons has to come first when
    // the type changes.
    Show(icons[static_cast<size_t>(type - 1)], true);
}

void UI_OverTimer::BuildLook(engine::GameObject& root, UI_OverTimer& over, const std::string& className,
                             std::array<engine::Ref<engine::GameObject>, 5>* icons) {
    root.transform.sizeDelta = {240, 160};
    // The button handlers capture this reference instead of a raw pointer, so a click that arrives
    // after the overlay is destroyed finds nothing and does nothing.
    engine::Ref<UI_OverTimer> self(&over);

    auto* timer = Rect(root, "UI_Timer", {0, 0}, {240, 160});
    auto* frame = Rect(*timer, "Frame_Timer", {0, 30}, {220, 56});
    frame->AddComponent<engine::Image>()->color = engine::Color(0.1f, 0.1f, 0.1f, 0.75f);
    auto* remain = Label(*frame, "txt_remainTime", {120, 60}, kSmallFontSize);
    auto* mati = Rect(*timer, "Btn_FinishViaMati", {0, -40}, {180, 70});
    ville::SlicedFrame(*mati, "Frame_Button(Purple)_m");
    mati->AddComponent<engine::Button>()->onClick.Bind(className + "::FinishTimerViaMati", [self] {
        if (auto* o = self.get()) o->FinishTimerViaMati();
    });
    // The Mati gem beside the price, so the button says what it costs.
    Rect(*mati, "Icon_Mati", {-50, 0}, {48, 48})->AddComponent<engine::Image>()->sprite = ville::GlobalSprite("Mati_s");
    auto* price = Label(*mati, "txt_priceMati", {96, 60}, kSmallFontSize);
    price->gameObject().transform.anchoredPosition = {26, 0};

    const auto confirm = [self] {
        if (auto* o = self.get()) o->ConfirmFinish();
    };
    // Placed under the root, not under UI_Timer, because ShowFinished hides UI_Timer and would
    // hide this button with it.
    auto* finish = Rect(root, "UI_TimerFinish", {0, 0}, {200, 90});
    ville::SlicedFrame(*finish, "Frame_Button(Yellow)_m");
    finish->AddComponent<engine::Button>()->onClick.Bind(className + "::ConfirmFinish", confirm);
    auto* done = Label(*finish, "txt_done", {180, 70}, kFinishFontSize);
    done->SetTerm(kDoneTerm, kGlobalFont);
    done->color = engine::Color(0.30f, 0.20f, 0.06f);  // dark on the yellow frame
    // Same position and size as the premium button, which TimerFreeFinish hides before showing
    // this one.
    auto* freeFinish = Rect(*timer, "UI_TimerFreeFinish", {0, -40}, {180, 70});
    ville::SlicedFrame(*freeFinish, "Frame_Button(MidSky)_m");
    freeFinish->AddComponent<engine::Button>()->onClick.Bind(className + "::ConfirmFinish", confirm);
    Label(*freeFinish, "txt_free", {140, 60}, kSmallFontSize)->SetTerm(kFreeTerm, kGlobalFont);

    if (icons) {
        // All five icons share one spot and are created without being hidden; HideIcons and
        // ShowIcon choose which one is seen.
        for (int type = 1; type <= 5; ++type) {
            auto* icon = Rect(*timer, "icon_spotType_" + std::to_string(type), {-100, 30}, {56, 56});
            icon->AddComponent<engine::Image>()->sprite = ville::GlobalSprite("Icon_BldType_" + std::to_string(type));
            (*icons)[static_cast<size_t>(type - 1)] = icon;
        }
    }

    // The other methods reach the look only through these references, so a part left out here
    // would be skipped silently.
    over.UI_Timer = timer;
    over.UI_TimerFinish = finish;
    over.UI_TimerFreeFinish = freeFinish;
    over.Frame_Timer = frame;
    over.Btn_FinishViaMati = mati;
    over.txt_remainTime = remain;
    over.txt_priceMati = price;
}
