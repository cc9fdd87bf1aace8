#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "platform/Dict.h"

namespace engine {
class Text;
class TouchScreenKeyboard;
}  // namespace engine

class ConfigManager;

// The settings screen's coupon entry: its modal over a dark backdrop, the on-screen keyboard read
// into the code label on every interface pass, the code of exactly 8 characters sent to the game
// service as typed, and the item the answer names granted at once with its reward popup.
class Btn_Coupon : public engine::Component {
public:
    static constexpr int kCodeLength = 8;
    static constexpr int kAlertNetworkFail = 0;
    static constexpr int kAlertCouponFail = 5;
    static constexpr int kRewardSound = 25;

    engine::Ref<engine::TouchScreenKeyboard> keyboard;
    std::string textPlaceholder;
    engine::Ref<engine::Text> editingCodeTxt;
    engine::Ref<engine::Text> editInfoTxt;
    engine::Ref<engine::Text> placeholderTxt;
    int charLimit = kCodeLength;
    std::string editedCode;
    int _rewardTypeNum = 0;
    std::string _rewardValue;
    engine::Ref<engine::GameObject> screen_Black;
    engine::Ref<engine::GameObject> modal_Coupon;
    engine::Ref<engine::GameObject> txt_Placeholder;
    // The settings screen whose banner and reward popups answer.
    engine::Ref<ConfigManager> configManager;

    void Start() override;
    void OnGUI() override;

    void ActiveCouponModal();
    void EditCouponCode();
    void GetCoupon();
    void DeactiveCouponModal();

    void InputCouponCode();
    void Check_PV_Coupon();
    void CloseCouponModal();

    // A request is out: a second confirm sends nothing until it answers.
    bool requestOut() const { return requestOut_; }
    // The answer to a sent code; a refusal, or an item the game cannot grant, keeps the modal.
    void CouponAnswered(int state, const platform::Dict& answer);

private:
    void OpenKeyboard(const std::string& text);
    // Grants the answer's item with its popup on `config` (may be null); the reward type (1 gold,
    // 2 lava, 3 Mati, 4 building), or 0 when the answer names nothing grantable.
    static int Grant(const platform::Dict& answer, ConfigManager* config);
    // The top bar refreshed and the game saved after a grant.
    static void Granted();
    // An answer that finds its entry gone (its scene left): a spent coupon still grants.
    static void AnsweredAfterTheEntry(int state, const platform::Dict& answer);
    void Refuse();
    bool requestOut_ = false;
};
