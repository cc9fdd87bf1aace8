#pragma once
#include "worldmap/SpotButton.h"

// The buttons of the three ruins, told apart by `num_ruin`: able while the reward is ready, or
// while the ruin is idle on one of its days. Their icons are refreshed by the clock and the ruin
// itself, not by the status check.
class Button_Ruin : public SpotButton {
public:
    int num_ruin = 1;
    void Start() override { SpotStatusCheck(); }
    void SpotStatusCheck() override;

protected:
    bool Able() const override;
    void OpenModal() override;
};

class Button_Ruin1 : public Button_Ruin {
public:
    Button_Ruin1() { num_ruin = 1; }
    // While locked the first ruin's icon hides both status marks.
    void IconStatus() override;
};

class Button_Ruin2 : public Button_Ruin {
public:
    Button_Ruin2() { num_ruin = 2; }
};

class Button_Ruin3 : public Button_Ruin {
public:
    Button_Ruin3() { num_ruin = 3; }
};
