/*
 * Plays the phone from stored and configured values: the constructor loads or creates the device
 * id and reads language and version from the settings. OpenURL and LaunchApp start nothing; they
 * record what was asked, and OpenURL records only addresses that pass IsOpenableUrl.
 */
#include "platform/LocalDevice.h"

#include <algorithm>
#include <cctype>

#include "platform/StoredRandom.h"

namespace platform {

namespace {
constexpr size_t kIdBytes = 16;
constexpr int kDefaultSdkInt = 33;

// "en", "pt-BR" and "ko_KR" all give the base code; anything unreadable gives "en".
std::string LanguageCode(const std::string& setting) {
    std::string code;
    for (char c : setting) {
        if (c == '-' || c == '_') break;
        if (!std::isalpha(static_cast<unsigned char>(c))) return "en";
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // "DE_at" gives "de" and "fil" stays as it is; an empty setting or a longer word gives "en".
    return code.size() == 2 || code.size() == 3 ? code : "en";
}
}  // namespace

LocalDevice::LocalDevice(DataFolder folder, const engine::Settings& settings) {
    auto stored = StoredRandom::LoadOrCreate(folder, kIdFile, kIdBytes);
    deviceId_ = stored.hex;
    idProblem_ = stored.problem;
    language_ = LanguageCode(settings.GetString(kSettingLanguage, "en"));
    version_.sdkInt = static_cast<int>(settings.GetInt(kSettingSdkInt, kDefaultSdkInt));
    // Derived from the number, so the text and integer forms agree.
    version_.sdk = std::to_string(version_.sdkInt);
    version_.release = settings.GetString(kSettingRelease, "13");
    version_.baseOs = settings.GetString(kSettingBaseOs, "");
    version_.codename = settings.GetString(kSettingCodename, "REL");
}

bool LocalDevice::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) return false;
    openedUrls_.push_back(url);
    return true;
}

bool LocalDevice::LaunchApp(const std::string& packageId) {
    // Recorded even though the answer is false, as for an app that is not installed.
    launchedApps_.push_back(packageId);
    return false;
}

}  // namespace platform
