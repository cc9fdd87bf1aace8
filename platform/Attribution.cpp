/*
 * Checks a token's length first, then each character against ASCII ranges: "abc12" and "abc-12"
 * both fail.
 */
#include "platform/Attribution.h"

namespace platform {

bool Attribution::IsValidToken(const std::string& token) {
    if (token.size() != kTokenLength) return false;
    for (char c : token) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

}  // namespace platform
