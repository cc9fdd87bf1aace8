#pragma once
#include "engine/base/Dispatcher.h"

namespace platform {

// Posts a task that runs on the (drains + 1)-th Drain() from now: drains 0 is an ordinary
// Post, the answer of a service that replies at once; more lets tests answer late.
void PostAfterDrains(engine::Dispatcher& dispatcher, int drains, engine::Dispatcher::Task task);

}  // namespace platform
