#pragma once
#include "core/AlertBanner.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The settings screen's own alert banner, numbers 0 to 5 (network, cloud save and load,
// coupon). Shown as the scene banner is (AlertBanner), hidden again after 5 s; no analytics.
class Config_PopupManager : public engine::Component {
public:
    static constexpr float kAlertSeconds = 5;

    Config_PopupManager();

    // The message term of alert number n, or null for a number outside the table.
    static const char* AlertTerm(int alertType);

    engine::Ref<engine::GameObject> modal_alertMessage;
    engine::Ref<engine::Text> txt_alertMessage;

    void Start() override;

    // A number outside the table shows the banner with the message it had.
    void ActiveModalAlert(int alertType);
    void DeactiveConfigModalAlert();
    void DeactiveAllModal();

private:
    AlertBanner Banner() const;
};
