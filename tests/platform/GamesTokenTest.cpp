/*
 * Tests the key that mints and verifies signed player tokens, and how it is kept in a data folder.
 * A token is an encoded payload of id, name, issue time and expiry, then a dot and a signature.
 * Verify takes the current time as an argument, so expiry is tested without waiting. It returns
 * the claims, or nothing for a token that proves nothing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Encoding.h"
#include "platform/GamesToken.h"
#include "TempFolder.h"

using platform::GamesTokenKey;

namespace {

constexpr int64_t kIssued = 1'767'225'600;

// Keys with the same fill byte are equal, and different fill bytes give different keys; 32 bytes
// is a length the constructor accepts.
GamesTokenKey KeyOf(unsigned char fill) { return GamesTokenKey(std::vector<unsigned char>(32, fill)); }

// The token with its payload replaced and the original signature kept.
std::string WithPayload(const std::string& token, const std::string& payload) {
    // The part taken from the old token starts at the dot, so the separator comes along.
    return platform::Encoding::ToBase64Url(payload) + token.substr(token.find('.'));
}

}  // namespace

TEST(GamesTokenKeyTest, AGenuineTokenSaysWhoAndUntilWhen) {
    const auto key = KeyOf(7);
    const std::string token = key.Mint("gs-alice", "Mira | Sol", kIssued, 600);
    auto claims = key.Verify(token, kIssued);
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->userId, "gs-alice");
    EXPECT_EQ(claims->displayName, "Mira | Sol");  // a '|' in the name is no separator
    EXPECT_EQ(claims->issued, kIssued);
    EXPECT_EQ(claims->expires, kIssued + 600);
}

TEST(GamesTokenKeyTest, ForgedExpiredAndMalformedTokensProveNothing) {
    const auto key = KeyOf(7);
    const std::string token = key.Mint("gs-alice", "Mira", kIssued, 600);
    const size_t dot = token.find('.');
    std::string flippedMac = token;
    flippedMac[dot + 1] = flippedMac[dot + 1] == 'A' ? 'B' : 'A';
    struct Case {
        const char* name;
        std::string token;
        int64_t now;
    };
    // The altered payloads are well formed apart from the one without an expiry, so the signature
    // is what must refuse them. The expiry cases carry a genuine signature and fail on time alone.
    const Case cases[] = {
        {"another key's", KeyOf(8).Mint("gs-alice", "Mira", kIssued, 600), kIssued},
        {"another player's id under this signature", WithPayload(token, "gs-bob|Mira|1767225600|1767226200"), kIssued},
        {"a later expiry under this signature", WithPayload(token, "gs-alice|Mira|1767225600|1999999999"), kIssued},
        {"without an expiry", WithPayload(token, "gs-alice|Mira|1767225600"), kIssued},
        {"signature changed", flippedMac, kIssued},
        {"signature cut", token.substr(0, token.size() - 2), kIssued},
        {"no signature", token.substr(0, dot), kIssued},
        {"expired at its end", token, kIssued + 600},
        {"long expired", token, kIssued + 10 * 600},
        {"empty", "", kIssued},
        {"only a dot", ".", kIssued},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(key.Verify(c.token, c.now));
    }
    // The lifetime is half open: issued with 600 seconds, the token is good at +599 and refused at
    // +600.
    EXPECT_TRUE(key.Verify(token, kIssued + 599)) << "still good in its last second";
}

TEST(GamesTokenKeyTest, RefusesWhatItCannotMintSoundly) {
    const auto key = KeyOf(7);
    // A '|' is refused in the id although the name may contain one, since the id is the payload's
    // first field and ends at the first separator.
    EXPECT_THROW(key.Mint("gs|alice", "Mira", kIssued), std::invalid_argument);
    EXPECT_THROW(key.Mint("gs-alice", "Mira", kIssued, 0), std::invalid_argument);
    // A key of 16 bytes is too short.
    EXPECT_THROW(GamesTokenKey(std::vector<unsigned char>(16, 1)), std::invalid_argument);
}

TEST(GamesTokenKeyTest, TheKeptKeyIsOwnerOnlyAndTheSameNextTime) {
    TempFolder tmp;
    platform::DataFolder folder(tmp.path());
    auto first = GamesTokenKey::LoadOrCreate(folder, "service.games_key");
    const std::string token = first->Mint("gs-alice", "Mira", kIssued);
    struct stat st {};
    ASSERT_EQ(::stat(tmp.Sub("service.games_key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Loads the key again from the file, so verifying proves that the same bytes were kept.
    // Another file name gives another key.
    EXPECT_TRUE(GamesTokenKey::LoadOrCreate(folder, "service.games_key")->Verify(token, kIssued));
    EXPECT_FALSE(GamesTokenKey::LoadOrCreate(folder, "other.games_key")->Verify(token, kIssued));
}
