#pragma once
#include <array>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One row of the mission list, taken from the list's pool: the mission's icon, its description,
// its progress or alarm gauge and its one button (shortcut, locked reward or claim).
class Item_ToDoList : public engine::Component {
public:
    int typeIndex = 0;
    int typeGroup = 0;
    std::string maxCount;
    std::string progressCount;
    float progressRatio = 0;
    float alarmRatio = 0;
    bool _firstDraw = false;
    bool _finalDraw = false;
    // 0 building-type icon, 1 ratio icon, 2 single icon.
    std::array<engine::Ref<engine::GameObject>, 3> typeIcon{};
    engine::Ref<engine::Image> image_bldType, image_mainRatioIcon, image_singleIcon, image_circleGauge;
    std::array<std::string, 5> image_bldIcon{};
    // 0 shortcut, 1 not used by the list, 2 locked reward, 3 claim.
    std::array<engine::Ref<engine::GameObject>, 4> typeButton{};
    engine::Ref<engine::GameObject> obj_progressText, obj_barGauge;
    engine::Ref<engine::Text> txt_ToDoCount, txt_ToDoDesc;
    engine::Ref<engine::Image> image_barGauge, image_barGaugeRound;

    static constexpr float kGaugeSeconds = 1.5f;
    static const engine::Color kOrange, kGreen;

    // Everything the row shows, from the stored record of its kind.
    void SetData();
    void SetProgressRatio();
    void SetAlarmRatio();
    void DrawGraph();
    void SetToDoDesc();
    void SetButton();
    // The row has come into view: kind 14's drawing starts over, then every gauge animates.
    void OnBecameVisible();

    void Btn_RewardOn();
    void Btn_RewardOff();
    void Btn_ShortCut();
    void Btn_HelpInfo() {}
    // Removes the row's mission from the store, the screen and the add order.
    void ClearToDoItem();

    // ---- Pure rules of the row, for the screen and its tests.
    // The single icon's sprite name and size for a kind ("" for the building-type and ratio kinds).
    struct IconLook {
        int object = 2;  // which of typeIcon
        std::string sprite;
        engine::Vec2 size{};
        engine::Vec2 offset{};
    };
    static IconLook IconOf(int kind);
    // The progress text of a kind below 1000; `numeric` localises a number text.
    static std::string ProgressText(int kind, double ratio, const std::string& progress, const std::string& target,
                                    std::string (*numeric)(const std::string&));
    // The alarm's text for its target read as a number ("90%"), through `numeric`.
    static std::string AlarmText(float alarmRatio, std::string (*numeric)(const std::string&));
    // The description from the term's text by kind: {0} filled as the kind wants. `buildingName`
    // is the name of building number target (kind 33 only); `language` 1..11.
    static std::string Description(int kind, const std::string& termText, const std::string& target,
                                   const std::string& buildingName, int language);
    // Spaces become no-break spaces in languages 2, 7, 9 and 10.
    static std::string LineBreaker(const std::string& text, int language);
    // The button a row shows: 0 shortcut, 2 locked reward, 3 claim, -1 none (alarms). `ville` is the
    // loaded village 1..3 or 0 on the map.
    static int ButtonFor(int kind, int group, int ville, float ratio);
    // The term of a kind's description, "ToDo/index_0007".
    static std::string DescTerm(int kind);
};
