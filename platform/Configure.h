#pragma once

namespace platform {

// Constants of the backend client. Success is 1, not 0, so an answer whose state was never set
// can never pass for a success; every failure is 0 or negative.
struct Configure {
    static constexpr int PV_API_STATE_SUCCESS = 1;
    static constexpr int PV_API_STATE_FAILED = 0;           // the service refused, no reason given
    static constexpr int PV_API_STATE_NETWORK_ERROR = -1;   // no connection or no answer
    static constexpr int PV_API_STATE_NOT_FOUND = -2;       // unknown key, item, code or friend
    static constexpr int PV_API_STATE_DENIED = -3;          // not this player's to read or change
    static constexpr int PV_API_STATE_INVALID = -4;         // malformed or out-of-range arguments
    static constexpr int PV_API_STATE_USED = -5;            // coupon or item already taken

    static constexpr const char* PV_LANG_EN = "en";
    static constexpr const char* PV_LANG_KO = "ko";
    static constexpr const char* PV_LANG_JA = "ja";
};

}  // namespace platform
