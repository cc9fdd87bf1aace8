#pragma once
#include <optional>
#include <string>

class JsonGameData;

// The whole check a cloud snapshot passes before a restore writes anything: the rows read without
// a fault, every building number is 1..281, copy and tile records have their fields, mission
// kinds, friend relationship codes and featured open ids have their forms, and the stamps the
// restore puts into preferences are short texts. A snapshot that fails any check is not applied.
class CloudSnapshotCheck {
public:
    // The tile count of the largest village map (village 3); a test holds it to the maps.
    static constexpr int kMaxTileNumber = 200;
    static constexpr int kMaxFriends = 50;
    static constexpr size_t kMaxStampLength = 64;

    // The first problem found, nullopt for a snapshot that may be restored.
    static std::optional<std::string> Problem(const JsonGameData& snapshot);

    // A friend's relationship code as the service gives it: 8 to 32 hex digits. Such a code never
    // equals one of the game's own preference names, so it may name a gift-stamp preference.
    static bool IsRelationshipCode(const std::string& code);
    // A player's open id (the friend code players type): 6 of "A".."Z" and "2".."9" without I, O.
    static bool IsOpenId(const std::string& id);
};
