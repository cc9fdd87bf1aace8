/*
 * Hides the consent screen at start; showing and closing do nothing.
 */
#include "services/AppTracking.h"

void AppTracking::Start() {
    if (auto* screen = screen_apptracking.get()) screen->SetActive(false);
}

void AppTracking::Show_AllowATTscreen() {}

void AppTracking::CloseATTscreen() {}
