/*
 * Takes a coupon code from the on-screen keyboard, sends it to the service and gives the player
 * the item named in the answer. Opening the modal also opens the keyboard, and OnGUI copies its
 * text into editedCode, which GetCoupon checks for length before the request goes out. The answer
 * may arrive after the modal has closed or this component has gone, so there are two ways to
 * receive it; both hand out the item through Grant and then refresh and save through Granted.
 * requestOut_ keeps a second request from starting, and _depth1 of the game manager marks the
 * first panel level as taken while the modal is up.
 */
#include "online/Btn_Coupon.h"

#include <charconv>
#include <cmath>

#include "buildings/BldAddManager.h"
#include "core/ConfigManager.h"
#include "core/Config_PopupManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/TextUtil.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "online/PlayVorelManager.h"
#include "online/TextEntryLine.h"
#include "platform/Configure.h"
#include "platform/backend/BackendService.h"
#include "services/Firebase_Events.h"
#include "shop/ShopManager.h"
#include "village/CopyRecord.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

// The service makes "Building" coupons only of catalogue numbers.
static_assert(platform::BackendService::kCatalogueBuildings == CopyRecord::kBuildingCount);

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (auto* o = obj.get()) o->SetActive(shown);
}

void ShowReward(engine::GameObject* modal, engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
    if (modal) modal->SetActive(true);
}

std::string Translated(const std::string& term) {
    auto* loc = engine::Localization::Current();
    // Without a localization the term itself is shown, so the text is never left blank for that
    // reason.
    return loc ? loc->Get(term) : term;
}

// The count of the answer as a text, as the service sent it (a number or a text).
std::string CountText(const platform::Dict& answer) {
    if (auto n = answer.GetInt("item_count")) return std::to_string(*n);
    return answer.GetString("item_count");
}

// The count as a number of the invariant form; nullopt when it is none.
std::optional<double> CountNumber(const std::string& text) {
    double v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be one finite number: "5x", "+5", "inf" and an empty text are refused,
    // while "1e3" counts as 1000. from_chars ignores the device's locale, so the decimal sign is
    // always a point.
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}  // namespace

void Btn_Coupon::Start() {
    Show(screen_Black, false);
    Show(modal_Coupon, false);
}

void Btn_Coupon::OnGUI() {
    // The one keyboard also serves the other entries: read it only while this modal is up.
    auto* kb = keyboard.get();
    if (!kb || !modal_Coupon || !modal_Coupon->activeInHierarchy()) return;
    // GetCoupon and EditCouponCode work on this copy, not on the keyboard, so the code outlives a
    // hidden keyboard.
    editedCode = kb->text();
    if (auto* t = editingCodeTxt.get()) t->SetText(editedCode);
    Show(txt_Placeholder, editedCode.empty());
}

void Btn_Coupon::ActiveCouponModal() {
    if (!ConfigManager::PassTapGuard()) return;
    if (ConfigManager::FirstModalOpen()) return;
    if (ConfigManager::NetworkReachable()) {
        // Taken only on the online path. The offline path opens no modal here, so nothing would
        // release the level again.
        if (auto* gm = GameManager::instance.get()) gm->_depth1 = true;
        // The last coupon's reward popup, still up, would cover the new entry.
        if (auto* config = configManager.get()) config->DeactiveRewardModal();
        TextEntryLine::Show(editInfoTxt.get(), "Config/Desc_InputCoupon", false);
        if (auto* t = editingCodeTxt.get()) t->SetText("");
        if (auto* t = placeholderTxt.get()) t->SetText(Translated("Config/Desc_CouponPlaceholder"));
        Show(txt_Placeholder, true);
        Show(screen_Black, true);
        Show(modal_Coupon, true);
        InputCouponCode();
    } else {
        ConfigManager::RaiseOffline(configManager ? configManager->Popup() : nullptr);
    }
    ConfigManager::Haptic();
}

void Btn_Coupon::InputCouponCode() { OpenKeyboard(""); }

// Goes on with the code typed so far, whereas InputCouponCode starts from an empty text.
void Btn_Coupon::EditCouponCode() { OpenKeyboard(editedCode); }

void Btn_Coupon::OpenKeyboard(const std::string& text) {
    engine::TouchScreenKeyboard::Options o;
    o.placeholder = textPlaceholder;
    o.characterLimit = charLimit;
    keyboard = engine::TouchScreenKeyboard::Open(text, o);
}

void Btn_Coupon::GetCoupon() {
    if (!ConfigManager::PassTapGuard()) return;
    // The length is counted in UTF-16 units, not bytes: "é" counts as one although it takes two
    // bytes in UTF-8. A wrong length sends no request; the guide text appears and the keyboard
    // comes back.
    if (engine::TextUtil::Utf16Length(editedCode) == kCodeLength) {
        Check_PV_Coupon();
    } else {
        TextEntryLine::Show(editInfoTxt.get(), "Config/Desc_CouponInputGuide", true);
        if (auto* kb = keyboard.get()) kb->SetActive(true);
    }
    ConfigManager::Haptic();
}

void Btn_Coupon::Check_PV_Coupon() {
    // One request at a time: a confirm tapped again while it is out would spend a second try.
    if (requestOut_) return;
    auto* client = PlayVorelManager::plugin;
    if (!client) {
        Refuse();
        return;
    }
    // Set before the call, so that an answer delivered at once from inside it can clear the flag
    // again.
    requestOut_ = true;
    // The callback holds a reference instead of a bare `this`. It is tested when the answer comes,
    // which may be after this component has gone.
    engine::Ref<Btn_Coupon> self(this);
    client->Coupon(editedCode, [self](int state, const std::string& message, const std::string&,
                                      const platform::Dict& answer) {
        if (state != platform::Configure::PV_API_STATE_SUCCESS)
            engine::Log::Info("coupon refused: {}", message);
        if (auto* b = self.get())
            b->CouponAnswered(state, answer);
        else
            AnsweredAfterTheEntry(state, answer);
    });
}

void Btn_Coupon::CouponAnswered(int state, const platform::Dict& answer) {
    // Cleared before any of the exits below, so a refused code can be followed by another try.
    requestOut_ = false;
    if (state != platform::Configure::PV_API_STATE_SUCCESS) {
        Refuse();
        return;
    }
    // An item the game cannot grant is no success: nothing saved, the modal kept.
    const int type = Grant(answer, configManager.get());
    if (type == 0) {
        Refuse();
        return;
    }
    _rewardTypeNum = type;
    _rewardValue = CountText(answer);
    Granted();
    // Closed already (the answer came after the close): another modal may hold the first level now.
    if (modal_Coupon && modal_Coupon->activeSelf()) CloseCouponModal();
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(kRewardSound);
}

void Btn_Coupon::AnsweredAfterTheEntry(int state, const platform::Dict& answer) {
    // The coupon is spent at the service: its item is the player's even with the entry gone.
    if (state != platform::Configure::PV_API_STATE_SUCCESS) return;
    // The entry's own configManager is out of reach here, so the shared instance supplies the
    // popups. Without one the item is still granted, only without a popup.
    if (Grant(answer, ConfigManager::instance.get()) == 0) return;
    Granted();
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(kRewardSound);
}

void Btn_Coupon::Granted() {
    if (System_World::instance)
        System_World::instance->UI_refresh();
    else if (auto* village = System_VilleU1::instance.get())
        village->UI_refresh();
    // Saved last, after Grant has changed the game state; a reward not yet saved would be lost if
    // the game were closed.
    if (auto* gm = GameManager::instance.get()) gm->SaveData();
}

// Returns 1 for gold, 2 for lava, 3 for mati and 4 for a building, or 0 when nothing was given.
// Each path to 0 ends before the game state changes, so callers can treat it as a plain refusal.
// `config` may be null and only affects the popup.
int Btn_Coupon::Grant(const platform::Dict& answer, ConfigManager* config) {
    const std::string itemCode = answer.GetString("item_code");
    auto* gm = GameManager::instance.get();
    const std::string countText = CountText(answer);
    const auto count = CountNumber(countText);
    if (!gm || !count || *count < 1) {
        engine::Log::Error("coupon answer '{}' with count '{}' grants nothing", itemCode, countText);
        return 0;
    }
    // The upper limit is tested before the cast, because converting a larger double to int is
    // undefined. A count of 2.5 or 3000000000 is not whole and gives n = 0; gold does not use n
    // and accepts both.
    const bool whole = *count == std::floor(*count) && *count <= 2147483647.0;
    const int n = whole ? static_cast<int>(*count) : 0;
    if (itemCode == "Gold") {
        gm->AddGold(*count);
        if (config)
            ShowReward(config->modal_rewardGold.get(), config->txt_rewardGold.get(),
                       "+" + System_World::TextBigComma(*count));
        return 1;
    }
    // A count that is not whole skips this branch and ends at the error at the bottom, so nothing
    // is rounded.
    if ((itemCode == "Lava" || itemCode == "Mati") && whole) {
        const bool lava = itemCode == "Lava";
        if (lava) {
            gm->AddLava(n);
        } else {
            gm->AddMati(n);
            if (auto* events = Firebase_Events::Find()) events->Event_AddMatiFree(n);
        }
        if (config)
            ShowReward(lava ? config->modal_rewardLava.get() : config->modal_rewardMati.get(),
                       lava ? config->txt_rewardLava.get() : config->txt_rewardMati.get(),
                       "+" + System_World::TextBigComma(n));
        return lava ? 2 : 3;
    }
    if (itemCode == "Building") {
        // The lower limit is already covered by the test for a count below 1, so n lies in
        // 1..kBuildingCount after this.
        if (!whole || n > CopyRecord::kBuildingCount) {
            engine::Log::Error("coupon building {} is no building number of the catalogue; nothing granted", countText);
            return 0;
        }
        if (System_World::instance) {
            auto* shop = ShopManager::instance.get();
            auto* adder = shop && shop->obj_bldAddManager ? shop->obj_bldAddManager->GetComponent<BldAddManager>() : nullptr;
            if (!adder) {
                engine::Log::Error("coupon building {}: the world map has no building adder", n);
                return 0;
            }
            // Coupons number buildings from 1 and the inventory call takes them from 0, so coupon
            // building 1 is passed as 0.
            adder->AddPickToInven(n - 1);
        } else if (auto* village = System_VilleU1::instance.get()) {
            village->AddPickToInven(n - 1);
        } else {
            engine::Log::Error("coupon building {}: neither the world map nor a village is loaded", n);
            return 0;
        }
        if (config) {
            if (auto* t = config->txt_rewardGift.get()) t->SetTerm("Alert/MailGiftNewBuilding");
            Show(config->modal_rewardGift, true);
        }
        return 4;
    }
    engine::Log::Error("coupon answer with item code '{}' that the game does not grant", itemCode);
    return 0;
}

// Only shows the alert. The modal and the typed code stay, so the player can correct the code and
// confirm again.
void Btn_Coupon::Refuse() {
    if (auto* config = configManager.get())
        if (auto* popup = config->Popup()) popup->ActiveModalAlert(kAlertCouponFail);
}

void Btn_Coupon::DeactiveCouponModal() {
    if (!ConfigManager::PassTapGuard()) return;
    CloseCouponModal();
}

// Has no tap guard, because CouponAnswered also calls it when no tap is involved;
// DeactiveCouponModal adds the guard for the button.
void Btn_Coupon::CloseCouponModal() {
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    Show(screen_Black, false);
    Show(modal_Coupon, false);
    if (auto* kb = keyboard.get()) kb->SetActive(false);
    ConfigManager::Haptic();
}
