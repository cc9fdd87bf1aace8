#include "tutorial/Tutorial_Ville.h"

engine::Ref<Tutorial_Ville> Tutorial_Ville::instance;

void Tutorial_Ville::Awake() { instance = this; }

void Tutorial_Ville::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void Tutorial_Ville::Flow_Action(int) {}
void Tutorial_Ville::OpenBuyBldGuide() {}
void Tutorial_Ville::CloseBuyBldGuide() {}
void Tutorial_Ville::CreateBuildAbleTile() {}
void Tutorial_Ville::ShowBuildAbleTile() {}
void Tutorial_Ville::CloseAllBuildAbleTile() {}
void Tutorial_Ville::Tutorial_Step13() {}
