/*
 * Accepts an address only when it starts with a listed scheme in lower case, holds something after
 * it, and has no blank or control byte anywhere.
 */
#include "platform/Device.h"

namespace platform {

bool Device::IsOpenableUrl(const std::string& url) {
    static constexpr const char* kSchemes[] = {"https://", "http://", "market://"};
    bool schemeOk = false;
    for (const char* scheme : kSchemes) {
        const std::string s(scheme);
        if (url.size() > s.size() && url.compare(0, s.size(), s) == 0) schemeOk = true;
    }
    if (!schemeOk) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace platform
