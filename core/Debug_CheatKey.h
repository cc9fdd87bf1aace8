#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The debug panel of test builds: currency gifts, the High and Low preset games, and its switch.
class Debug_CheatKey : public engine::Component {
public:
    static constexpr double kGold = 50000;
    static constexpr int kLava = 5000;
    static constexpr int kMati = 5000;

    engine::Ref<engine::GameObject> Debug_UI;
    bool switchDebug = false;

    void AddGold();
    void AddLava();
    void AddMati();
    void DebugModeSwitch();
    void SaveToResource_High();
    void LoadToResource_High();
    void SaveToResource_Low();
    void LoadToResource_Low();
};
