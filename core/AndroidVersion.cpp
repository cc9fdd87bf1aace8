/*
 * Answers each version query with a fresh read from the current platform's device.
 */
#include "core/AndroidVersion.h"

#include "platform/Platform.h"

namespace {

platform::Device::AndroidVersion Read() {
    // The platform is checked before Current() is used; the empty result gives callers empty
    // strings and 0.
    if (!platform::Platform::HasCurrent() || !platform::Platform::Current().device) return {};
    return platform::Platform::Current().device->Version();
}

}  // namespace

AndroidVersion& AndroidVersion::Instance() {
    static AndroidVersion version;
    return version;
}

std::string AndroidVersion::baseOS() const { return Read().baseOs; }
std::string AndroidVersion::CodeName() const { return Read().codename; }
std::string AndroidVersion::sdk() const { return Read().sdk; }
int AndroidVersion::sdkVersion() const { return Read().sdkInt; }
