#include "platform/PostAfterDrains.h"

#include <memory>

namespace platform {

void PostAfterDrains(engine::Dispatcher& dispatcher, int drains, engine::Dispatcher::Task task) {
    if (drains <= 0) {
        dispatcher.Post(std::move(task));
        return;
    }
    // Each hop re-posts during a drain, which the dispatcher keeps for the next one.
    auto shared = std::make_shared<engine::Dispatcher::Task>(std::move(task));
    dispatcher.Post([&dispatcher, drains, shared] {
        PostAfterDrains(dispatcher, drains - 1, std::move(*shared));
    });
}

}  // namespace platform
