/*
 * Makes the first component to awake the shared instance; later ones don't replace it while it is
 * set.
 */
#include "core/UX_System.h"

engine::Ref<UX_System> UX_System::instance;

void UX_System::Awake() {
    if (!instance) instance = this;
}
