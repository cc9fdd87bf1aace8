#pragma once
#include <cstddef>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class GameManager;

// Settles who the player is: the games-service user id when signed in, else "G:" and the
// device id, checked against the identity the save carries, and gives the player a nickname.
//
// The device id, the games-service id and its display name come from outside: an id with
// characters a save row or a path can't carry is not used as it is (the device id is replaced
// by its digest, a games-service id is refused as a failed sign-in), nicknames lose blanks and
// commas, and log lines show only a masked form of any of them.
class LoginManager : public engine::Component {
public:
    static constexpr int kNicknameMin = 3;   // 16-bit text units
    static constexpr int kNicknameMax = 12;
    static constexpr size_t kIdMaxLength = 128;

    engine::Ref<engine::GameObject> btn_start;  // its IdleAnimation is the button's idle animation
    bool isSignInCallback = false;

    LoginManager();
    void Awake() override;

    void SocialPlatformInit();
    void SocialPlatformSignIn();
    void SocialPlatformSignInCallback(bool success);
    void CheckLoginProcess();
    void SetLogInSuccess();
    void SetLogInFailed();
    bool VerifyAccout(bool isSignIn);
    std::string PlatformGameID() const;
    std::string GenerateUserUniqueID() const;
    // Empty when not signed in.
    std::string PlatformUserName() const;
    std::string GetNickname();
    std::string GenerateNickname() const;
    engine::Routine GameStartButtonActive();

    // The device's unique identifier as the game stores it.
    static std::string DeviceUniqueId();
    // Ids a save row can carry: 1..128 printable ASCII characters, no blank and no comma.
    static bool IsStorableId(const std::string& id);
    // A nickname with every white-space character and comma removed (UTF-8 in and out).
    static std::string StripBlanksAndCommas(const std::string& name);
    // Length in 16-bit units; -1 for text that is not valid UTF-8 or holds control characters.
    static int NicknameLength(const std::string& name);
    // Enough of an id to tell two apart in a log line, never the whole of it.
    static std::string Masked(const std::string& id);

    // Where a failed identity check put the saves it replaced (empty when none this run).
    const std::string& lastMovedAside() const { return lastMovedAside_; }
    // Moves every file of the save folder into a new dated folder beside it
    // (DataManager::MoveToReplacedFolder). Returns its name, empty when nothing moved; `complete`
    // tells whether every file went.
    static std::string MoveSavesAside(bool* complete = nullptr);

private:
    bool SignedIn() const;
    // Rows that were read (a later start) but carry no identity are no first start: the game as
    // read is kept, as a recovered start, and only the identity is made. False for a first start.
    static bool KeepGameWithoutIdentity(GameManager& gm);
    std::string lastMovedAside_;
};
