/*
 * Shows and hides a scene's popups: an opener picks the message term, fits the bubble to its text,
 * places it and starts a named delayed call that hides it again. The closers run from that call or
 * when called directly. The pending calls are the shared state: opening a bubble cancels only the
 * bubble timers, so the alert banner's own timer keeps running. Update feeds waiting save notices
 * into the same banner when it is free. SetRecObjects, called from Start, has to run before a
 * village tooltip can open, since it measures the tooltip anchors.
 */
#include "core/PopupManager.h"

#include <iterator>

#include "core/GameManager.h"
#include "core/SaveNotices.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "platform/Platform.h"
#include "services/Firebase_Events.h"
#include "worldmap/System_World.h"

namespace {

// Alert numbers 0 to 46; 30 has no message.
constexpr const char* kAlertTerms[] = {
    "Alert/SoldOutBuilding",                // 0
    "Alert/OutOfGold",                      // 1
    "Alert/OutOfLava",                      // 2
    "Alert/OutOfMati",                      // 3
    "Alert/OutOfWorker",                    // 4
    "Alert/OutOfLavaWorker",                // 5
    "Alert/UnableBuilding",                 // 6
    "Alert/DestroyUnableByHomestay",        // 7
    "Alert/DestroyUnableByWorker",          // 8
    "Alert/RecycleNeed",                    // 9
    "Alert/RecycleCenterMaxLimit",          // 10
    "Alert/LackOfBuildingUpgrade",          // 11
    "Alert/BuildingUpgradeMaterialOverflow",  // 12
    "Alert/MaxLeveUpgradeLimit",            // 13
    "Alert/NetworkFail",                    // 14
    "Alert/AdCooltimeLimit",                // 15
    "Alert/VipRewardLimit",                 // 16
    "Alert/VipRewardAlready",               // 17
    "Alert/VipRewardToInventory",           // 18
    "Alert/Guide_TotalPoint",               // 19
    "Alert/Guide_VipPoint",                 // 20
    "Alert/LackOfRunes",                    // 21
    "Alert/LackOfUpgrade",                  // 22
    "Alert/MaxLeveUpgradeLimit",            // 23
    "Alert/OutOfCruiseSlot",                // 24
    "Alert/SkipNoReward",                   // 25
    "Alert/OutOfRecycleWaste",              // 26
    "Alert/CooltimeLimit",                  // 27
    "Alert/UnableDate",                     // 28
    "Alert/FullOfAirplanes",                // 29
    nullptr,                                // 30
    "Alert/OutOfMails",                     // 31
    "Alert/FriendSendGiftLimit",            // 32
    "Alert/FriendDeleteCompleted",          // 33
    "Alert/FriendNumberRewardLack",         // 34
    "Alert/FriendRewardGetAlready",         // 35
    "Alert/FriendNumberMaxLimit",           // 36
    "Alert/FriendCodeInvalid",              // 37
    "Alert/UnableGetReward",                // 38
    "Alert/UnableGetLavaStone",             // 39
    "Alert/FriendDeleteUnableByHomestay",   // 40
    "Alert/FriendAlreadyInHomestay",        // 41
    "Alert/HomestayMaxLimit",               // 42
    "Alert/HomestayUnableFriend",           // 43
    "Alert/NewsNoContent",                  // 44
    "Alert/ToDoNoCompleted",                // 45
    "Alert/StepTutorialLimit",              // 46
};

constexpr float kBubbleMargin = 60;
// Added to kBubbleMargin for village tooltips 0 and 1, which come with a guide object: they get 60
// + 180 = 240 of margin, the others 60.
constexpr float kGuidePictureRoom = 180;
constexpr float kGrayOffsetX = 25;
constexpr float kGraySlide = 40;
constexpr float kWorldmapBubbleY = 320;
constexpr float kAroundBonusOffset = 45;
constexpr float kStarBonusOffset = 50;
constexpr float kAirportOffset = 55;
// Tutorial step from which DeactiveAllModal may hide the reward popup in a village; it also stands
// in for the step when there is no GameManager.
constexpr int kTutorialDone = 100;

void Hide(const engine::Ref<engine::GameObject>& obj) {
    if (obj) obj->SetActive(false);
}

// Sets a bubble's message and fits it: text rectangle to the text, bubble to text + margin.
void FitBubble(const engine::Ref<engine::Text>& txt, const engine::Ref<engine::GameObject>& rect,
               const engine::Ref<engine::GameObject>& bubble, const char* term, float extra) {
    if (!txt) return;
    // A null term keeps the message already set and only refits the bubble. With no separate
    // rectangle wired, the text's own object serves as one.
    if (term) txt->SetTerm(term);
    engine::GameObject& textRect = rect ? *rect : txt->gameObject();
    if (bubble) AlertBanner::FitHeight(*txt, textRect, *bubble, 0, kBubbleMargin + extra);
}

// The tap guard of the handlers: false (nothing to do) while it is set, else it is set now.
bool PassTapGuard() {
    GameManager* gm = GameManager::instance.get();
    // With no GameManager there is no guard to hold, so the tap passes. Otherwise a passing tap
    // takes the guard at once, and it stays taken even if the handler then finds a reason to open
    // nothing.
    if (!gm) return true;
    if (gm->_tempMultiSwitch) return false;
    gm->SetMultiOpen();
    return true;
}

bool FirstLevelModalOpen() { return GameManager::instance && GameManager::instance->_depth1; }

void Haptic() {
    if (GameManager::instance) GameManager::instance->Haptic(1);
}

}  // namespace

// Invoke and CancelInvoke name these handlers by plain strings, so a renamed closer has to change
// here, where it is passed to Invoke and in CancelBubbleTimers together; the compiler does not
// notice a mismatch.
PopupManager::PopupManager() {
    RegisterInvokable("DeactiveModalAlert", [this] { DeactiveModalAlert(); });
    RegisterInvokable("DeactiveModalGray", [this] { DeactiveModalGray(); });
    RegisterInvokable("DeactiveModalGrayWorldmap", [this] { DeactiveModalGrayWorldmap(); });
    RegisterInvokable("DeactiveModalAroundBonus", [this] { DeactiveModalAroundBonus(); });
    RegisterInvokable("DeactiveModalStarBonus", [this] { DeactiveModalStarBonus(); });
    RegisterInvokable("DeactiveModalAirportInfo", [this] { DeactiveModalAirportInfo(); });
}

const char* PopupManager::AlertTerm(int alertType) {
    // The table has 47 entries, so 46 is the last number in range and 47 gives null. Number 30
    // passes this check and gets its null from the table itself.
    if (alertType < 0 || alertType >= static_cast<int>(std::size(kAlertTerms))) return nullptr;
    return kAlertTerms[alertType];
}

// Built anew from the wired references at each call, so it holds no state between calls; the
// timers and the active flag live elsewhere.
AlertBanner PopupManager::Banner() const {
    AlertBanner banner;
    banner.modal = modal_alertMessage;
    banner.text = txt_alertMessage;
    return banner;
}

void PopupManager::Start() {
    Hide(modal_gray);
    Hide(modal_aroundBonus);
    Hide(modal_rewardBuilding);
    // Has to come before ShowStoreResetOnce below, which may show this same banner; the other way
    // round the notice would vanish as soon as it appeared.
    Hide(modal_alertMessage);
    Hide(modal_guideType1);
    Hide(modal_guideVisitor);
    SetRecObjects();
    ShowStoreResetOnce();
}

void PopupManager::ShowStoreResetOnce() {
    if (!platform::Platform::HasCurrent()) return;
    // A reference into the platform object, so clearing it marks the notice as told for later
    // scenes too. The banner is checked before the clearing: a layer without one leaves the notice
    // for the next layer.
    std::string& moved = platform::Platform::Current().backendStoreReset;
    const AlertBanner banner = Banner();
    if (moved.empty() || !banner.Wired()) return;
    moved.clear();
    CancelInvoke();
    banner.Show(kTermLocalOnlineDataReset);
    Invoke("DeactiveModalAlert", kAlertSeconds);
}

// ---- Alert banner

void PopupManager::ActiveModalAlert(int alertType) {
    // Drops the previous alert's timer. With alerts at 0 s and 3 s, the first timer would
    // otherwise hide the second alert at 5 s, after 2 s instead of 5.
    CancelInvoke();
    const char* term = AlertTerm(alertType);
    if (term) {
        // Reported before the banner is looked for, so a shortage counts even in a scene that has
        // none. Alerts 4 and 10 share one event.
        if (auto* events = Firebase_Events::Find()) {
            if (alertType == 2) events->Event_LackOfLava();
            else if (alertType == 3) events->Event_LackOfMati();
            else if (alertType == 4 || alertType == 10) events->Event_LackOfWorker();
        }
    }
    const AlertBanner banner = Banner();
    if (!banner.Wired()) {
        engine::Log::Warn("PopupManager: alert {} with no banner in the scene", alertType);
        return;
    }
    banner.Show(term);
    Invoke("DeactiveModalAlert", kAlertSeconds);
}

// A save notice never replaces an alert the player is reading; it waits until the banner hides.
void PopupManager::Update() {
    const AlertBanner banner = Banner();
    // Has to stay ahead of TakePending, which removes the notice from the queue: a notice taken
    // while the banner is busy or missing would be lost. Two waiting notices therefore show one
    // after the other, the second once the first has hidden.
    if (!banner.Wired() || banner.modal->activeSelf()) return;
    const char* term = SaveNotices::TakePending();
    if (!term) return;
    CancelInvoke();
    banner.Show(term);
    Invoke("DeactiveModalAlert", kAlertSeconds);
}

// The bubbles' own hide timers; the alert banner's stays, or a bubble opened over a banner
// would leave the banner up for good, over whatever is under it.
void PopupManager::CancelBubbleTimers() {
    // Each bubble closer that is passed to Invoke belongs in this list; one left out would keep an
    // old timer that hides a newly reopened bubble too early.
    for (const char* name : {"DeactiveModalGray", "DeactiveModalGrayWorldmap", "DeactiveModalAroundBonus",
                             "DeactiveModalStarBonus", "DeactiveModalAirportInfo"})
        CancelInvoke(name);
}

void PopupManager::DeactiveModalAlert() {
    CancelInvoke();
    Banner().Hide();
}

// ---- Village tooltip

void PopupManager::SetTextSize_modalGray(int index) {
    // Any index other than 0, 1 and 2 gets the last term; ActiveModalGray does the range check
    // before calling this.
    const char* term = index == 0 ? "Alert/Guide_Worker"
                       : index == 1 ? "Alert/Guide_Visitor"
                       : index == 2 ? "Alert/Guide_Festival"
                                    : "Alert/Guide_Cruise";
    FitBubble(txt_modalGray, rect_textModalGray, modal_gray, term, index == 0 || index == 1 ? kGuidePictureRoom : 0);
}

void PopupManager::ActiveModalGray(int index) {
    if (!PassTapGuard()) return;
    // Closing the inventory may clear the first-level modal flag, so it happens before the flag is
    // read below; otherwise an open panel would block the tooltip.
    if (villageCloseInventory) villageCloseInventory();
    // Both guide objects go first, so that moving from tooltip 0 to tooltip 2 leaves neither of
    // them showing; the one that fits the index comes back further down.
    Hide(modal_guideType1);
    Hide(modal_guideVisitor);
    if (FirstLevelModalOpen()) return;
    // A button of the scene gives the index; one with no anchor opens nothing rather than crash.
    if (index < 0 || index >= static_cast<int>(pos_targetObject.size()) || !modal_gray) {
        engine::Log::Error("PopupManager: village tooltip {} has no anchor (of {})", index, pos_targetObject.size());
        return;
    }
    // Reached only after the checks have passed, so a refused tap leaves a bubble already on
    // screen with its hide time.
    CancelBubbleTimers();
    SetTextSize_modalGray(index);
    const engine::Vec2 anchor = pos_targetObject[static_cast<size_t>(index)];
    modal_gray->SetActive(true);
    // Starts below the anchor and rises to it: for an anchor at (100, 500) the bubble stands at x
    // 125 and slides from y 460 to 500.
    AlertBanner::SlideIn(*modal_gray, anchor.x + kGrayOffsetX, anchor.y - kGraySlide, anchor.y);
    if (index == 1 && modal_guideVisitor) modal_guideVisitor->SetActive(true);
    if (index == 0 && modal_guideType1) modal_guideType1->SetActive(true);
    Invoke("DeactiveModalGray", kBubbleSeconds);
    Haptic();
}

void PopupManager::DeactiveModalGray() {
    CancelBubbleTimers();
    Hide(modal_gray);
}

// ---- World-map tooltip

void PopupManager::SetTextSize_menuWorldmap(int index) {
    // An index other than 0 and 1 gives null, which makes FitBubble keep the present text.
    const char* term = index == 0 ? "Alert/Guide_TotalPoint" : index == 1 ? "Alert/Guide_TotalVisitor" : nullptr;
    FitBubble(txt_modalGrayWorldmap, rect_textModalWorldmap, modal_grayWorldmap, term, 0);
}

void PopupManager::ActiveModalGrayWorldmap(int index) {
    if (!PassTapGuard()) return;
    if (FirstLevelModalOpen()) return;
    // Tests the entry as well as the range, because the entry's position is read below.
    if (index < 0 || index >= static_cast<int>(rect_menuWorldmap.size()) || !rect_menuWorldmap[static_cast<size_t>(index)] ||
        !modal_grayWorldmap) {
        engine::Log::Error("PopupManager: world-map tooltip {} has no anchor (of {})", index, rect_menuWorldmap.size());
        return;
    }
    CancelBubbleTimers();
    SetTextSize_menuWorldmap(index);
    modal_grayWorldmap->SetActive(true);
    engine::GameObject& bubble = *modal_grayWorldmap;
    // Stops a slide still running from an earlier opening; it would go on writing the y position
    // that is set on the next line.
    engine::TweenManager::Instance().KillTarget(&bubble);
    bubble.transform.anchoredPosition.y = rect_menuWorldmap[static_cast<size_t>(index)]->transform.anchoredPosition.y;
    // The slide starts level with the tapped menu entry and ends at the same height for each of
    // them: an entry at y 500 sends the bubble from 500 to 320. Its x position is left as it is.
    engine::DOAnchorPosY(&bubble, kWorldmapBubbleY, AlertBanner::kSlideSeconds);
    Invoke("DeactiveModalGrayWorldmap", kBubbleSeconds);
    Haptic();
}

void PopupManager::DeactiveModalGrayWorldmap() {
    CancelBubbleTimers();
    Hide(modal_grayWorldmap);
}

// ---- Information bubbles

void PopupManager::OpenInfoBubble(engine::GameObject* bubble, engine::GameObject* anchor, float offset,
                                  const std::string& closer) {
    // The callers cancel the bubble timers before coming here. The closer has to be a name
    // registered in the constructor; it also labels this log line.
    if (!bubble || !anchor) {
        engine::Log::Error("PopupManager: information bubble or its anchor missing ({})", closer);
        return;
    }
    // Read at each opening, so the bubble follows an anchor that has moved; the village tooltips
    // use positions measured beforehand.
    const float anchorY = engine::ScreenPosition(*anchor).y;
    bubble->SetActive(true);
    AlertBanner::SlideIn(*bubble, static_cast<float>(AlertBanner::ScreenWidth() / 2), anchorY, anchorY + offset);
    Invoke(closer, kBubbleSeconds);
}

// The index is ignored: the message is the same for each anchor, and only the height at which the
// bubble opens depends on it.
void PopupManager::SetTextSize_modalAroundBonus(int) {
    FitBubble(txt_aroundBonus, rect_textaroundBonus, modal_aroundBonus, "Alert/NearByBonus", 0);
}

void PopupManager::ActiveModalAroundBonus(int index) {
    // Unlike the tooltips, the information bubbles take no tap guard, do not ask whether a modal
    // is open and give no haptic.
    CancelBubbleTimers();
    if (index < 0 || index >= static_cast<int>(rect_arroundBonusTip.size())) {
        engine::Log::Error("PopupManager: near-by bonus anchor {} missing (of {})", index, rect_arroundBonusTip.size());
        return;
    }
    SetTextSize_modalAroundBonus(index);
    OpenInfoBubble(modal_aroundBonus.get(), rect_arroundBonusTip[static_cast<size_t>(index)].get(), kAroundBonusOffset,
                   "DeactiveModalAroundBonus");
}

void PopupManager::DeactiveModalAroundBonus() {
    CancelBubbleTimers();
    Hide(modal_aroundBonus);
}

void PopupManager::SetTextSize_modalStarBonus() {
    FitBubble(txt_starBonus, rect_textStarBonus, modal_starBonus, "Alert/StarBonus", 0);
}

void PopupManager::ActiveModalStarBonus() {
    CancelBubbleTimers();
    // Fitted before the bubble is shown, so it already has its size when the slide begins.
    SetTextSize_modalStarBonus();
    OpenInfoBubble(modal_starBonus.get(), rect_btnStarBonus.get(), kStarBonusOffset, "DeactiveModalStarBonus");
}

void PopupManager::DeactiveModalStarBonus() {
    CancelBubbleTimers();
    Hide(modal_starBonus);
}

void PopupManager::SetTextSize_AirportInfo() {
    FitBubble(txt_airportHelp, rect_textAirportHelp, modal_airportInfo, "Alert/Guide_Airplane", 0);
}

void PopupManager::ActiveModalAirportInfo() {
    CancelBubbleTimers();
    SetTextSize_AirportInfo();
    OpenInfoBubble(modal_airportInfo.get(), rect_btnAirportHelp.get(), kAirportOffset, "DeactiveModalAirportInfo");
}

void PopupManager::DeactiveModalAirportInfo() {
    CancelBubbleTimers();
    Hide(modal_airportInfo);
}

// ---- Close-all and anchors

void PopupManager::DeactiveAllModal() {
    Hide(modal_gray);
    Hide(modal_aroundBonus);
    Hide(modal_starBonus);
    Hide(modal_alertMessage);
    Hide(modal_resultVIP);
    // These are hidden here only while the world map exists; in a village the reward popup has its
    // own condition below.
    if (System_World::instance) {
        Hide(modal_grayWorldmap);
        Hide(modal_rewardBuilding);
        Hide(modal_weather);
    }
    // A village keeps the reward popup while its pick-info modal is shown or the tutorial is still
    // running: at step 40 it stays, at step 100 it goes.
    if (villagePickInfoShown && !villagePickInfoShown()) {
        const int step = GameManager::instance ? GameManager::instance->stepTutorial : kTutorialDone;
        if (step >= kTutorialDone) Hide(modal_rewardBuilding);
    }
    CancelInvoke();
}

void PopupManager::SetRecObjects() {
    // One position for each menu object, so the same index serves both lists; an empty entry stays
    // at zero instead of shifting those after it. The positions are a snapshot, so a moved menu
    // needs another call.
    pos_targetObject.assign(rect_menuObject.size(), engine::Vec2{});
    for (size_t i = 0; i < rect_menuObject.size(); ++i) {
        if (!rect_menuObject[i]) continue;
        const auto corners = engine::WorldCorners(*rect_menuObject[i]);
        // The third corner is the anchor, converted because the bubbles are placed in screen
        // pixels.
        pos_targetObject[i] = engine::CanvasToScreen(*rect_menuObject[i], {corners[2].x, corners[2].y});
    }
}
