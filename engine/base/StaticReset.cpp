/*
 * Collects reset callbacks and runs them in registration order; the list is kept, so RunAll can be
 * repeated.
 */
#include "engine/base/StaticReset.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> h;
    return h;
}
}  // namespace

void StaticReset::Register(std::function<void()> reset) { hooks().push_back(std::move(reset)); }

void StaticReset::RunAll() {
    for (auto& h : hooks()) h();
}

}  // namespace engine
