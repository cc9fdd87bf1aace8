#include "village_features/PickRerollGuide.h"

void PickRerollGuide::OpenRerollGuide() {}
void PickRerollGuide::CloseRerollGuide() {}
