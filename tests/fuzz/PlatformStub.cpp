// The rows target runs without the platform's stand-ins: no platform is ever current.
#include <stdexcept>

#include "platform/Platform.h"

namespace platform {

Platform::~Platform() = default;
Platform& Platform::Current() { throw std::logic_error("no platform in the fuzz target"); }
void Platform::SetCurrent(Platform*) {}
bool Platform::HasCurrent() { return false; }

}  // namespace platform
