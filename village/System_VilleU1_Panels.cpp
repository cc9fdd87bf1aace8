// The head-up display, the level-up cards and the new-content notices.
#include "village/System_VilleU1.h"

void System_VilleU1::UI_refresh() {}

void System_VilleU1::ActiveLevelUpModal() {}
