#include "platform/RewardedAds.h"

namespace platform {

const char* RewardedAds::ResultName(Result r) {
    switch (r) {
        case Result::Watched: return "Watched";
        case Result::Skipped: return "Skipped";
        case Result::Failed: return "Failed";
        case Result::NotReady: return "NotReady";
    }
    return "?";
}

}  // namespace platform
