/*
 * Settles which identity the saved game runs under once the games service has answered, then
 * keeps, resets or newly stamps the game. SocialPlatformInit leads after a second to
 * SocialPlatformSignIn and its callback, which ends in SetLogInSuccess or SetLogInFailed. Both go
 * by the valid_ ids in GameManager: with none there they write a fresh identity and save,
 * otherwise VerifyAccout first checks that the save belongs to this player or device. Those ids
 * must therefore be loaded before the sign-in is answered.
 */
#include "core/LoginManager.h"

#include <openssl/evp.h>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SaveNotices.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/fx/IdleAnimation.h"
#include "engine/save/SaveLibrary.h"
#include "platform/Platform.h"

namespace {

// Null without a platform or a games service; callers treat that as not signed in.
platform::GamesService* Games() {
    if (!platform::Platform::HasCurrent()) return nullptr;
    return platform::Platform::Current().games.get();
}

std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &len, EVP_sha256(), nullptr) != 1) return "unreadable";
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        // High half first: byte 0xA7 becomes "a7".
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

// Decodes one UTF-8 code point at text[i]; -1 for a malformed sequence.
long NextCodePoint(const std::string& text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    int extra = 0;
    long cp = 0;
    if (c < 0x80) { cp = c; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
    else return -1;
    // The last continuation byte sits at i + extra and must still lie inside the text.
    if (extra > 0 && i + static_cast<size_t>(extra) >= text.size()) return -1;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char n = byte(i + static_cast<size_t>(k));
        if ((n & 0xC0) != 0x80) return -1;
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is
        // U+00E9.
        cp = (cp << 6) | (n & 0x3F);
    }
    // Smallest value allowed for each count of extra bytes. A longer encoding than needed is
    // refused, so C0 80 can't pass as 0; surrogates and values past 0x10FFFF are refused too.
    static const long kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    // The index moves only on success, so after -1 the caller must step on or stop by itself.
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

// White space as the nickname rule's "\s" means it, Unicode spaces included.
bool IsWhiteSpace(long cp) {
    if (cp == ' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0 || cp == 0x1680) return true;
    if (cp >= 0x2000 && cp <= 0x200A) return true;
    return cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

}  // namespace

// Invoke and StartCoroutine use these same names, so a rename has to change both places.
LoginManager::LoginManager() {
    RegisterInvokable("SocialPlatformSignIn", [this] { SocialPlatformSignIn(); });
    RegisterRoutine("GameStartButtonActive", [this] { return GameStartButtonActive(); });
}

void LoginManager::Awake() {
    if (auto* button = btn_start.get())
        if (auto* idle = button->GetComponent<engine::IdleAnimation>()) idle->SetEnabled(false);
    StartCoroutine("GameStartButtonActive");
}

engine::Routine LoginManager::GameStartButtonActive() {
    for (int check = 1;; ++check) {
        co_await engine::WaitForSeconds{1.0f};
        // One check a second: the button's animation starts after the sign-in answer, or at the
        // sixth check if none has come.
        if (isSignInCallback || check >= 6) {
            if (auto* button = btn_start.get())
                if (auto* idle = button->GetComponent<engine::IdleAnimation>()) idle->SetEnabled(true);
            co_return;
        }
    }
}

// ---- Sign-in

void LoginManager::SocialPlatformInit() {
    if (auto* games = Games()) {
        platform::GamesService::Options options;
        options.requestEmail = true;
        options.serverAuthCode = true;
        options.forceRefresh = false;
        options.idToken = true;
        games->Configure(options);
        games->Initialize();
        games->Activate();
    }
    // Also scheduled without a games service, so that the start still gets its answer, a failed
    // sign-in.
    Invoke("SocialPlatformSignIn", 1.0f);
}

void LoginManager::SocialPlatformSignIn() {
    auto* games = Games();
    if (!games) {
        SocialPlatformSignInCallback(false);
        return;
    }
    if (games->IsAuthenticated()) {
        SocialPlatformSignInCallback(true);
        return;
    }
    // The answer may arrive after this component is gone; the reference then yields null and the
    // answer is dropped.
    engine::Ref<LoginManager> self(this);
    games->Authenticate([self](bool success) {
        if (auto* login = self.get()) login->SocialPlatformSignInCallback(success);
    });
}

void LoginManager::SocialPlatformSignInCallback(bool success) {
    isSignInCallback = true;
    if (success) SetLogInSuccess();
    else SetLogInFailed();
}

// Settles the login without waiting for the callback. The flag stays unset, so an answer that
// comes later is still handled.
void LoginManager::CheckLoginProcess() {
    if (isSignInCallback) return;
    if (SignedIn()) SetLogInSuccess();
    else SetLogInFailed();
}

bool LoginManager::SignedIn() const {
    auto* games = Games();
    return games && games->IsAuthenticated();
}

// ---- Identity

std::string LoginManager::DeviceUniqueId() {
    std::string id;
    if (platform::Platform::HasCurrent() && platform::Platform::Current().device)
        id = platform::Platform::Current().device->DeviceId();
    if (IsStorableId(id)) return id;
    // Still stable for the device, and safe in a row.
    return Sha256Hex(id);
}

bool LoginManager::IsStorableId(const std::string& id) {
    if (id.empty() || id.size() > kIdMaxLength) return false;
    for (char ch : id) {
        const auto c = static_cast<unsigned char>(ch);
        // Leaves printable ASCII without blanks or commas, which also makes the byte count equal
        // to the character count.
        if (c <= 0x20 || c >= 0x7F || c == ',') return false;
    }
    return true;
}

std::string LoginManager::GenerateUserUniqueID() const { return "G:" + DeviceUniqueId(); }

// Falls back to the device-based id when not signed in or when the service's id can't be stored,
// so the result always has a usable form.
std::string LoginManager::PlatformGameID() const {
    if (SignedIn()) {
        const std::string id = Games()->UserId();
        if (IsStorableId(id)) return id;
        engine::Log::Warn("games-service id {} can't be stored; the device identity is used", Masked(id));
    }
    return GenerateUserUniqueID();
}

std::string LoginManager::PlatformUserName() const {
    if (!SignedIn()) return {};
    return Games()->DisplayName();
}

// True means the save in memory stays in use; false means it was reset and the caller has to
// assign an identity again.
bool LoginManager::VerifyAccout(bool isSignIn) {
    auto* gm = GameManager::instance.get();
    if (!gm) return false;
    // A matching account is enough on its own, so a signed-in player keeps the save on a new
    // device.
    if (isSignIn && PlatformGameID() == TextOrEmpty(gm->valid_UUID)) return true;
    // The device is enough as well, whichever account is signed in.
    if (TextOrEmpty(gm->valid_DeviceID) == DeviceUniqueId()) return true;
    engine::Log::Warn("saved game belongs to {} on another device; starting anew",
                      Masked(TextOrEmpty(gm->valid_UUID)));
    // The reset must not destroy what the player had: the old files go to a dated folder the game
    // never reads (reading them back would undo this check).
    if (!gm->recoveredStart()) {
        bool complete = true;
        lastMovedAside_ = MoveSavesAside(&complete);
        if (!complete) {
            // Resetting now would delete what could not be moved: keep playing the saves instead.
            engine::Log::Error("identity check failed but the saves could not all be kept aside; nothing reset");
            return true;
        }
        if (!lastMovedAside_.empty()) {
            engine::Log::Warn("the replaced saves are kept in {}", lastMovedAside_);
            SaveNotices::Raise(SaveNotices::Kind::Reset);
        }
    }
    // Reached only when the old saves were all moved aside, there were none, or this is a
    // recovered start.
    gm->InitGameData();
    return false;
}

void LoginManager::SetLogInSuccess() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    auto* games = Games();
    if (games && games->IsAuthenticated() && !IsStorableId(games->UserId())) {
        // An id we can't keep is no sign-in at all.
        SetLogInFailed();
        return;
    }
    // One of the two ids is enough to count as a saved identity.
    const bool saved = !IsNoneOrEmpty(gm->valid_UUID) || !IsNoneOrEmpty(gm->valid_DeviceID);
    if (!saved) {
        if (!KeepGameWithoutIdentity(*gm)) gm->InitGameData();
        // The platform's stand-in user (before a real account answers) is known by its id or its
        // name; such a player is kept by device.
        const bool placeholder = games && (games->UserId() == platform::GamesService::kPlaceholderUserId ||
                                           games->UserId() == platform::GamesService::kPlaceholderUserName ||
                                           games->DisplayName() == platform::GamesService::kPlaceholderUserName);
        gm->UUID = placeholder ? GenerateUserUniqueID() : PlatformGameID();
        gm->valid_UUID = gm->UUID;
        gm->SocialID = gm->UUID;
        gm->valid_SocialID = gm->UUID;
        gm->DeviceID = DeviceUniqueId();
        gm->valid_DeviceID = gm->DeviceID;
        // Chosen before SaveData so that the name is stored along with the ids.
        gm->userNickname = GetNickname();
        gm->SaveData();
        return;
    }
    // After a reset the login runs once more to assign new ids, and the lines below then continue
    // with what that run left.
    if (!VerifyAccout(true)) SetLogInSuccess();
    // A stored SocialID takes precedence over the id the service reports now.
    if (!IsNoneOrEmpty(gm->valid_SocialID)) {
        gm->UUID = gm->valid_SocialID;
        gm->valid_UUID = gm->valid_SocialID;
        gm->SocialID = gm->valid_SocialID;
        gm->DeviceID = gm->valid_DeviceID;
        return;
    }
    // Played so far without the games service: from now on known by its id.
    gm->UUID = PlatformGameID();
    gm->valid_UUID = gm->UUID;
    gm->SocialID = gm->UUID;
    gm->valid_SocialID = gm->UUID;
    gm->DeviceID = DeviceUniqueId();
    gm->valid_DeviceID = gm->DeviceID;
    gm->SaveData();
}

void LoginManager::SetLogInFailed() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const bool saved = !IsNoneOrEmpty(gm->valid_UUID) || !IsNoneOrEmpty(gm->valid_DeviceID);
    if (!saved) {
        if (!KeepGameWithoutIdentity(*gm)) gm->InitGameData();
        gm->UUID = GenerateUserUniqueID();
        gm->valid_UUID = gm->UUID;
        gm->DeviceID = DeviceUniqueId();
        gm->valid_DeviceID = gm->DeviceID;
        // The empty SocialID marks a game played without the service. With device id "abc123" the
        // UUID is "G:abc123"; a later sign-in as "g42" finds no SocialID and moves all of these
        // ids to "g42".
        gm->SocialID = std::string();
        gm->valid_SocialID = std::string();
        gm->userNickname = GetNickname();
        gm->SaveData();
        return;
    }
    // As in SetLogInSuccess, a reset is followed by a second run, whose ids are then copied below.
    if (!VerifyAccout(false)) SetLogInFailed();
    gm->UUID = gm->valid_UUID;
    gm->DeviceID = gm->valid_DeviceID;
    gm->SocialID = gm->valid_SocialID;
}

// Tells a real game that lacks its ids from a first start. On true the callers skip InitGameData,
// which would otherwise replace the progress that was read.
bool LoginManager::KeepGameWithoutIdentity(GameManager& gm) {
    // A first start (or one whose rows were lost) has already had its first-play values.
    if (!gm.lastLoadFoundRows() || gm.playCount < 2) return false;
    gm.MarkRecoveredStart();
    engine::Log::Error("the saved game carries no identity; it is kept as it was read (a recovered start, no store "
                       "deleted) and given this player's identity");
    return true;
}

// ---- Nickname

std::string LoginManager::StripBlanksAndCommas(const std::string& name) {
    std::string out;
    size_t i = 0;
    while (i < name.size()) {
        const size_t start = i;
        const long cp = NextCodePoint(name, i);
        if (cp < 0) {
            // Not UTF-8: keep the byte, NicknameLength refuses the result.
            out.push_back(name[start]);
            i = start + 1;
            continue;
        }
        // "Ann, B" becomes "AnnB".
        if (cp == ',' || IsWhiteSpace(cp)) continue;
        out.append(name, start, i - start);
    }
    return out;
}

// Counts UTF-16 units, so a character from U+10000 up counts as two. Malformed text and control
// characters give -1, empty text 0.
int LoginManager::NicknameLength(const std::string& name) {
    int units = 0;
    size_t i = 0;
    while (i < name.size()) {
        const long cp = NextCodePoint(name, i);
        if (cp < 0 || cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return -1;
        units += cp >= 0x10000 ? 2 : 1;
    }
    return units;
}

std::string LoginManager::GetNickname() {
    auto* gm = GameManager::instance.get();
    if (!gm) return GenerateNickname();
    const std::string platformName = PlatformUserName();
    // A name from the service replaces the stored nickname; without one the stored nickname is the
    // candidate.
    if (!platformName.empty()) gm->userNickname = StripBlanksAndCommas(platformName);
    if (!IsNoneOrEmpty(gm->userNickname)) {
        const std::string& name = *gm->userNickname;
        const int length = NicknameLength(name);
        if (length >= kNicknameMin && length <= kNicknameMax && name != platform::GamesService::kPlaceholderUserName)
            return name;
    }
    gm->userNickname = GenerateNickname();
    return *gm->userNickname;
}

// Gives names such as "Guest_K4821". There are 26 * 9000 = 234000 of them and no check for
// duplicates, so a name can't serve as an identity.
std::string LoginManager::GenerateNickname() const {
    static const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    auto& random = engine::Random::Shared();
    const char letter = kLetters[random.RangeInclusive(0, 25)];
    const int number = random.RangeInclusive(1000, 9999);
    return "Guest_" + std::string(1, letter) + std::to_string(number);
}

std::string LoginManager::Masked(const std::string& id) {
    if (id.empty()) return "(none)";
    // At most half of the id, and never more than four characters, reaches the log: "G:abcdef1234"
    // becomes "G:ab...(12)".
    const size_t shown = id.size() > 8 ? 4 : id.size() / 2;
    std::string out;
    for (size_t i = 0; i < shown; ++i) {
        const auto c = static_cast<unsigned char>(id[i]);
        out.push_back(c > 0x20 && c < 0x7F ? id[i] : '?');
    }
    return out + "...(" + std::to_string(id.size()) + ")";
}

// ---- Replaced saves

std::string LoginManager::MoveSavesAside(bool* complete) { return DataManager::MoveToReplacedFolder({}, complete); }
