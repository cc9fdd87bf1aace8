/*
 * Initializes the platform's backfill ad network at scene start, if one exists.
 */
#include "services/AdmobInit.h"

#include "platform/Platform.h"

void AdmobInit::Start() {
    if (!platform::Platform::HasCurrent()) return;
    if (auto* network = platform::Platform::Current().backfillAds.get()) network->Initialize("");
}
