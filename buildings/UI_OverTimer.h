#pragma once
#include <array>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/ScreenFollow.h"

namespace engine {
class Text;
}
class Building_Control;
class System_VilleU1;

// What the three timer overlays (construction, level-up, demolition) share: the time left, the
// premium finish, the free finish, the finished state and the tracking of their tile on screen.
// Each overlay names its operation's statuses and what its finish buttons confirm.
class UI_OverTimer : public engine::Component {
public:
    static constexpr float kRaise = 2.5f;  // the overlay floats this far above its tile
    static constexpr float kSmallFontSize = 32;
    static constexpr float kLargeFontSize = 30;  // from an hour on the text is longer
    static constexpr int kTutorialPaid = 99;     // from this tutorial step on a finish costs Mati
    static constexpr int kTutorialDone = 100;    // from this step on the finish is reported

    int tileNum = 0;
    int finishCostMati = 0;  // Mati price of finishing now; 0 until set
    engine::Vec3 thisPos{};  // world point tracked on screen
    engine::Ref<engine::GameObject> UI_Timer, UI_TimerFinish, UI_TimerFreeFinish, Frame_Timer, Btn_FinishViaMati;
    std::string timeValue;  // the last remaining-seconds text received
    engine::Ref<engine::Text> txt_remainTime, txt_priceMati;

    // The first price, once the creator has finished.
    void Start() override;
    // Follows the tile on screen after each frame.
    void LateUpdate() override;

    // Shows `time` (whole seconds left, decimal text). The village clock calls it each second.
    void CalculateTimer(const std::string& time);
    // The first price: free during the tutorial, else the overlay's own price.
    void CalcInitMatiCost();
    // Under the free-finish threshold: the building answers a tap (level-up, demolition) and the
    // free-finish button replaces the premium one.
    void TimerFreeFinish();
    // The time is up: tile and copy to the finished status (both stores saved), the building waits
    // for its confirming tap (level-up, demolition), the finish button replaces the countdown. A
    // tile without this operation's record only switches the look.
    void TimerCompleted();
    // The premium button: pays finishCostMati (nothing during the tutorial) and finishes the timer
    // as TimerCompleted does. Not enough Mati: alert 3 and sound 14, nothing else. A tile whose
    // record is gone charges nothing: the overlay is removed and the problem logged.
    void FinishTimerViaMati();
    // The finish and free-finish buttons.
    virtual void ConfirmFinish() = 0;

    // Mati price of finishing a construction or level-up with r seconds left (0 for none left).
    static int MatiPrice(float r);
    // The price of a finish now: 0 during the tutorial or under `freeSec`; 1 for a demolition;
    // else MatiPrice(r).
    static int FinishPrice(float r, double freeSec, int stepTutorial, bool demolition);
    // Puts an interface object at the main camera's screen projection of a world point; false
    // (the object stays) without a main camera.
    static bool FollowWorldPoint(engine::GameObject& obj, engine::Vec3 world);

protected:
    enum class Operation { Construction, LevelUp, Demolition };
    explicit UI_OverTimer(Operation operation) : operation_(operation) {}

    // The creation step shared by the three: tracks `at` raised by kRaise, the time text emptied,
    // the countdown shown.
    void ResetLook(engine::Vec3 at);
    // The opening of every finish handler: the inventory panel closes, then the tap guard and a
    // first-level modal stop it. Returns whether the handler goes on.
    bool OpenConfirm();
    // The building on this overlay's tile, or none.
    Building_Control* Building() const;
    // This overlay's object is destroyed and its slot in the village's container emptied.
    void RemoveSelf();

    // Type icons of construction and level-up: all hidden, or the one of a type 1..5 shown.
    static void HideIcons(std::array<engine::Ref<engine::GameObject>, 5>& icons);
    static void ShowIcon(std::array<engine::Ref<engine::GameObject>, 5>& icons, int type);
    // The default look: the objects above wired to `over`, the buttons bound to its handlers under
    // `className`, and the type icons when `icons` is given.
    static void BuildLook(engine::GameObject& root, UI_OverTimer& over, const std::string& className,
                          std::array<engine::Ref<engine::GameObject>, 5>* icons);

    // The construction and level-up price of the whole timer.
    virtual float CompleteSeconds() const { return 0; }
    const char* Name() const;

private:
    int RunningStatus() const;
    int FinishedStatus() const;
    // The finished status written to tile and copy; false when the tile holds no record of this
    // operation or the write was refused (nothing changed then).
    bool WriteFinished(System_VilleU1& village);
    // Level-up and demolition: the building's tap now confirms.
    void ArmBuilding();
    void ShowFinished();

    Operation operation_;
    engine::ScreenFollow follow_;  // placed again only when its point moves on the screen
};
