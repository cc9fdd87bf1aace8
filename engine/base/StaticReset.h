#pragma once
#include <functional>

namespace engine {

// Game code keeps some state in static fields (shared manager state, caches). A killed process
// loses them; the headless runner's `restart` runs these hooks so a restarted game starts from
// what was saved, exactly as a new process would.
class StaticReset {
public:
    static void Register(std::function<void()> reset);
    static void RunAll();
};

}  // namespace engine
