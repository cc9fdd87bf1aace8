/*
 * Answers the game's calls from an SQLite store and lets an operator change that store directly.
 * Handle runs a call under one lock: it spends a planned fault if there is one, proves who is
 * calling, which may create the account, and hands request and account to the method for the
 * operation. Refusals are returned as answers, while failed checks are thrown and turned into
 * answers by Handle. GamesSignIn skips fault and proof, and its token serves as proof in later
 * calls. Operator methods take the same lock themselves; the helpers they share with the handlers
 * take none.
 */
#include "platform/backend/BackendService.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/base/BoundedJson.h"
#include "engine/base/Log.h"
#include "platform/Configure.h"
#include "platform/Encoding.h"
#include "platform/NameEntryRule.h"

namespace platform {

namespace {

using Json = nlohmann::ordered_json;
// The text limits count bytes, as std::string::size does, so a non-ASCII character in UTF-8 uses
// up two to four of them.
constexpr size_t kMaxKey = 128;
constexpr size_t kMaxUuid = 128;
constexpr size_t kMaxNickname = 64;
constexpr size_t kMaxMessage = 256;
constexpr size_t kMaxItemCode = 32;
constexpr int64_t kMaxItemCount = 1'000'000'000;
// Keeps the expiry sums in SQL small: 3650 days * 86400 is 315,360,000 seconds on top of the
// creation time.
constexpr int64_t kMaxExpireDays = 3650;
// Six letters out of 32 give 32^6 = 1,073,741,824 codes. FriendRequest and SetFeatured compare
// typed codes with this length, and their messages spell out the 6.
constexpr size_t kOpenIdLength = 6;
// No 0/O or 1/I, so a code read aloud or typed by hand is not mistaken; 32 letters, so one
// random byte's low five bits pick a letter without bias.
constexpr char kOpenIdLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// Whole seconds since the Unix epoch. Creation, use and expiry times in the store are in this
// unit, so a Clock passed to the constructor has to count in it too.
int64_t WallClockSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// toupper is undefined for negative values, hence the cast to unsigned char. In the default "C"
// locale only a to z change, and the bytes of other UTF-8 characters stay as they are.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The size test comes first because s.size() - suffix.size() would wrap round for a shorter s and
// make compare throw.
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Needs no size test: compare cuts the length to what s has, and a shorter s then compares
// unequal.
bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// The unsigned comparison lets bytes from 0x80 up pass, so UTF-8 text counts as printable. Where
// char is signed, they would be negative without the cast and fail. An empty string passes.
bool IsPrintable(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f;
    });
}

// SHA-256 gives 32 bytes; EVP_Digest writes the real length, and only that part of the larger
// buffer is turned into hex.
std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("digest failed");
    return Encoding::ToHex(std::vector<unsigned char>(digest, digest + length));
}

// The argument counts random bytes, not hex digits. Callers choose it by purpose: 32 for a
// credential, 16 for a public id, 12 for a mail item, 8 for a friendship code.
std::string RandomHex(size_t bytes) { return Encoding::ToHex(Encoding::RandomBytes(bytes)); }

// Maps each random byte to one letter by its low five bits: 231 & 31 is 7, which picks 'H'.
// Whether the code is still free is for CreateAccount to find out.
std::string NewOpenId() {
    std::string id;
    for (unsigned char b : Encoding::RandomBytes(kOpenIdLength)) id.push_back(kOpenIdLetters[b & 31]);
    return id;
}

// Throws rather than returns, so it also works in helpers that give no answer. Handle turns the
// throw into an invalid answer, and on the operator side it reaches the command line as bad input.
void Check(bool ok, const std::string& what) {
    if (!ok) throw std::invalid_argument(what);
}

// Returns the value unchanged once it has passed, so a caller can check and assign in one step.
// Nothing is trimmed or shortened.
std::string CheckedText(const std::string& value, size_t maxBytes, bool allowEmpty,
                        const char* name) {
    Check(allowEmpty || !value.empty(), std::string(name) + " is empty");
    Check(value.size() <= maxBytes, std::string(name) + " is too long");
    Check(IsPrintable(value), std::string(name) + " holds control characters");
    return value;
}

void CheckKey(const std::string& key) { CheckedText(key, kMaxKey, false, "key"); }

// Compares without regard to case, so a player cannot save a record whose name differs from an
// operator's only in its letters' case.
bool IsOperatorKey(const std::string& key) {
    return StartsWith(Upper(key), Upper(BackendService::kOperatorPrefix));
}

// "abc123_buildInfo" and "ABC123_buildInfo" are the same player's summary.
std::string CanonicalPublicKey(const std::string& key) {
    const std::string suffix = BackendService::kPublicSummarySuffix;
    // The suffix itself has to match exactly. Keys without it keep their case and must equal the
    // stored key letter for letter.
    if (!EndsWith(key, suffix)) return key;
    return Upper(key.substr(0, key.size() - suffix.size())) + suffix;
}

void CheckJson(const std::string& text) {
    // Size before parsing, so an oversized text is turned away without being read through.
    Check(text.size() <= BackendService::kMaxValueBytes, "value is too large");
    Check(engine::BoundedJson::Accept(text), "value is not JSON or nests too deep");
}

BackendAnswer Refuse(int state, std::string message) {
    return BackendAnswer::Failure(state, std::move(message));
}

}  // namespace

// An empty clock means the wall clock. gamesKey may be null: GamesSignIn then refuses, and
// Authenticate accepts no token.
BackendService::BackendService(const std::string& dbPath, Clock clock,
                               std::shared_ptr<const GamesTokenKey> gamesKey)
    : db_(dbPath),
      clock_(clock ? std::move(clock) : Clock(WallClockSeconds)),
      gamesKey_(std::move(gamesKey)) {
    CreateSchema();
    CreateGamesSchema();
}

// Games accounts are kept apart from the players' accounts and no key links the two. Signing in
// fills only this table; the player's row appears when a token is first used for a call.
void BackendService::CreateGamesSchema() {
    db_.Exec(R"sql(
CREATE TABLE IF NOT EXISTS games_accounts (
  user_id TEXT PRIMARY KEY,
  secret_hash TEXT NOT NULL,
  created INTEGER NOT NULL);
)sql");
}

// IF NOT EXISTS keeps the rows of a store that is already there, but it also means that a column
// changed here does not reach an existing table. NULL has a meaning in several columns: an item
// not yet taken (used_at), an operator's record (owner), a coupon without a use limit (uses_left)
// or without an end (expires). A friendship is one row with the smaller account id in low, so
// UNIQUE (low, high) covers both directions.
void BackendService::CreateSchema() {
    db_.Exec(R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY,
  uuid TEXT NOT NULL UNIQUE,
  public_id TEXT NOT NULL UNIQUE,
  open_id TEXT NOT NULL UNIQUE,
  nickname TEXT NOT NULL DEFAULT '',
  language TEXT NOT NULL DEFAULT 'en',
  created INTEGER NOT NULL,
  last_access INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS credentials (
  hash TEXT PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id),
  created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS private_values (
  account INTEGER NOT NULL REFERENCES accounts(id),
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  updated INTEGER NOT NULL,
  PRIMARY KEY (account, key));
CREATE TABLE IF NOT EXISTS public_values (
  key TEXT PRIMARY KEY,
  owner INTEGER REFERENCES accounts(id),
  value TEXT NOT NULL,
  updated INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS postbox (
  uid TEXT PRIMARY KEY,
  owner INTEGER NOT NULL REFERENCES accounts(id),
  code TEXT NOT NULL,
  count INTEGER NOT NULL,
  created INTEGER NOT NULL,
  days INTEGER NOT NULL,
  message TEXT NOT NULL,
  sender TEXT NOT NULL,
  used_at INTEGER);
CREATE INDEX IF NOT EXISTS postbox_owner ON postbox(owner);
CREATE TABLE IF NOT EXISTS friendships (
  code TEXT PRIMARY KEY,
  low INTEGER NOT NULL REFERENCES accounts(id),
  high INTEGER NOT NULL REFERENCES accounts(id),
  created INTEGER NOT NULL,
  UNIQUE (low, high));
CREATE TABLE IF NOT EXISTS gifts (
  sender INTEGER NOT NULL,
  receiver INTEGER NOT NULL,
  sent_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS coupons (
  code TEXT PRIMARY KEY,
  item_code TEXT NOT NULL,
  item_count INTEGER NOT NULL,
  uses_left INTEGER,
  expires INTEGER);
CREATE TABLE IF NOT EXISTS coupon_uses (
  code TEXT NOT NULL,
  account INTEGER NOT NULL,
  used_at INTEGER NOT NULL,
  PRIMARY KEY (code, account));
CREATE TABLE IF NOT EXISTS coupon_tries (
  account INTEGER NOT NULL,
  at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS coupon_address_tries (
  address TEXT NOT NULL,
  at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS faults (
  name TEXT PRIMARY KEY,
  value INTEGER NOT NULL);
)sql");
}

// The lock is held for the whole call, so calls on this object run one after another and a
// handler's reads and writes are not mixed with another's.
BackendAnswer BackendService::Handle(const BackendRequest& request) {
    std::lock_guard lock(mutex_);
    try {
        // The games service's own sign-in is no call of the game: operator faults spare it.
        if (request.op == kGamesSignIn) return GamesSignIn(request);
        // Comes before Authenticate, so a call that is made to fail creates no account and issues
        // no credential.
        if (TakeFault()) return Refuse(Configure::PV_API_STATE_FAILED, "service unavailable");
        Account account;
        BackendAnswer auth = Authenticate(request, account);
        if (auth.state != Configure::PV_API_STATE_SUCCESS) return auth;
        BackendAnswer answer = Dispatch(request, account);
        // auth.credential is filled only on a device's first contact. Dispatch builds a new
        // answer, so the issued credential has to be carried over to it.
        answer.credential = auth.credential;
        return answer;
    } catch (const std::invalid_argument& e) {
        // These messages go back to the caller as written, so a text passed to Check must be fit
        // for a player to see.
        return Refuse(Configure::PV_API_STATE_INVALID, e.what());
    } catch (const std::exception& e) {
        // Only the operation and the store's own words: no ids, values or proofs.
        engine::Log::Error("backend service: {} failed: {}", request.op, e.what());
        return Refuse(Configure::PV_API_STATE_FAILED, "service error");
    }
}

// Test and countdown are one UPDATE, and the number of changed rows tells whether a fault was due.
// With a value of 2, two calls change the row and fail; the third finds 0, changes nothing and
// goes on. A missing row gives the same result.
bool BackendService::TakeFault() {
    SqliteDb::Statement take(
        db_, "UPDATE faults SET value = value - 1 WHERE name = 'fail_next' AND value > 0");
    take.Run();
    return db_.Changes() > 0;
}

// Reads columns by position, so sql has to start with VEL_ACCOUNT_COLUMNS and take one parameter.
// Callers look up by unique columns; if more rows matched, only the first would be read.
std::optional<BackendService::Account> BackendService::AccountWhere(const char* sql,
                                                                    const std::string& value) {
    SqliteDb::Statement s(db_, sql);
    s.Bind(1, value);
    if (!s.Step()) return std::nullopt;
    Account a;
    a.id = s.Int(0);
    a.uuid = s.Text(1);
    a.publicId = s.Text(2);
    a.openId = s.Text(3);
    a.nickname = s.Text(4);
    return a;
}

// A macro because the compiler joins adjacent string literals: the WHERE clause is simply written
// after it. The order of the columns must stay in step with the indexes in AccountWhere.
#define VEL_ACCOUNT_COLUMNS "SELECT id, uuid, public_id, open_id, nickname FROM accounts "

// Callers have to make sure that the uuid has no account yet, since the column is UNIQUE and the
// insert would fail. They also hold the transaction, which lets Authenticate store an account and
// its credential together.
BackendService::Account BackendService::CreateAccount(const std::string& uuid) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        Account a;
        a.uuid = uuid;
        a.publicId = RandomHex(16);
        a.openId = NewOpenId();
        // A taken code costs one of the 64 attempts and a new one is drawn. The public id gets no
        // such test: its 16 random bytes make a clash negligible, and the column is UNIQUE in any
        // case.
        if (AccountWhere(VEL_ACCOUNT_COLUMNS "WHERE open_id = ?1", a.openId)) continue;
        SqliteDb::Statement insert(
            db_, "INSERT INTO accounts (uuid, public_id, open_id, created) VALUES (?1, ?2, ?3, ?4)");
        insert.Bind(1, a.uuid).Bind(2, a.publicId).Bind(3, a.openId).Bind(4, clock_());
        insert.Run();
        // Read back because SQLite assigns the id. The row was inserted just above, so the
        // optional holds a value.
        return *AccountWhere(VEL_ACCOUNT_COLUMNS "WHERE uuid = ?1", uuid);
    }
    throw std::runtime_error("no free open id");
}

// The returned text is the one chance to learn the credential. The hash carries no salt, so
// Authenticate can hash what it is sent and find the row by primary key.
std::string BackendService::IssueCredential(int64_t accountId) {
    const std::string credential = RandomHex(32);
    // Only the hash is kept: a copy of the store does not let anyone act as the player.
    SqliteDb::Statement insert(
        db_, "INSERT INTO credentials (hash, account, created) VALUES (?1, ?2, ?3)");
    insert.Bind(1, Sha256Hex(credential)).Bind(2, accountId).Bind(3, clock_());
    insert.Run();
    return credential;
}

// Tries one proof only: a credential if there is one, else a token, else the first contact of a
// device. A wrong credential does not fall through to the token. Failed proofs share one text, so
// the answer does not say which test failed. On success account is filled; on refusal it must not
// be used.
BackendAnswer BackendService::Authenticate(const BackendRequest& r, Account& account) {
    if (r.uuid.empty()) return Refuse(Configure::PV_API_STATE_DENIED, "no player id set");
    CheckedText(r.uuid, kMaxUuid, false, "player id");
    // This prefix marks a device id. Such ids may register themselves on first contact; others
    // need a games-service token to get an account.
    const bool deviceId = StartsWith(r.uuid, "G:");

    if (!r.credential.empty()) {
        SqliteDb::Statement s(db_, "SELECT account FROM credentials WHERE hash = ?1");
        s.Bind(1, Sha256Hex(r.credential));
        // The id is bound as text, yet the comparison works: SQLite converts it to a number
        // because the id column is INTEGER.
        auto found = s.Step() ? AccountWhere(VEL_ACCOUNT_COLUMNS "WHERE id = ?1",
                                             std::to_string(s.Int(0)))
                              : std::nullopt;
        // The credential must belong to the very player named in the request, not just to some
        // account.
        if (!found || found->uuid != r.uuid)
            return Refuse(Configure::PV_API_STATE_DENIED, "identity not proved");
        account = *found;
        return BackendAnswer::Success();
    }

    if (!r.token.empty()) {
        auto claims = gamesKey_ ? gamesKey_->Verify(r.token, clock_()) : std::nullopt;
        // The token has to be signed for this same id. Device ids are shut out here, so a token
        // cannot open an account that belongs to a device.
        if (!claims || claims->userId != r.uuid || deviceId)
            return Refuse(Configure::PV_API_STATE_DENIED, "identity not proved");
        auto found = AccountWhere(VEL_ACCOUNT_COLUMNS "WHERE uuid = ?1", r.uuid);
        SqliteDb::Transaction tx(db_);
        // The first call with a valid token creates the account. No credential is issued, because
        // the token is shown again with later calls.
        account = found ? *found : CreateAccount(r.uuid);
        tx.Commit();
        return BackendAnswer::Success();
    }

    // First contact of a device: it gets its credential once; later contacts must show it.
    if (!deviceId) return Refuse(Configure::PV_API_STATE_DENIED, "identity not proved");
    // A known device id without its credential proves nothing, so it is refused instead of getting
    // a second credential.
    if (AccountWhere(VEL_ACCOUNT_COLUMNS "WHERE uuid = ?1", r.uuid))
        return Refuse(Configure::PV_API_STATE_DENIED, "identity not proved");
    // Account and credential are stored together. An account left without its credential would be
    // locked for good, because the test above refuses the id from then on.
    SqliteDb::Transaction tx(db_);
    account = CreateAccount(r.uuid);
    BackendAnswer issued = BackendAnswer::Success();
    issued.credential = IssueCredential(account.id);
    tx.Commit();
    return issued;
}

// Expects an account that Authenticate has proved. The access time is written before the operation
// is looked at, so an unknown operation updates it too.
BackendAnswer BackendService::Dispatch(const BackendRequest& r, const Account& a) {
    {
        SqliteDb::Statement touch(db_, "UPDATE accounts SET last_access = ?1 WHERE id = ?2");
        touch.Bind(1, clock_()).Bind(2, a.id);
        touch.Run();
    }
    const std::string& op = r.op;
    // Nothing is left to do: Authenticate has already found or created the account for this id.
    if (op == "SetUUID") return BackendAnswer::Success();
    if (op == "SetNickname") return SetNickname(r, a);
    if (op == "SetLanguage") return SetLanguage(r, a);
    if (op == "AccessEvent") return AccessEvent(a);
    if (op == "StorageLoad") return StorageLoad(r, a);
    if (op == "StorageSave") return StorageSave(r, a);
    if (op == "PostboxItemSend") return PostboxItemSend(r, a);
    if (op == "PostboxItem") return PostboxItem(a);
    if (op == "PostboxItemUse") return PostboxItemUse(r, a);
    if (op == "PostboxFriendItemSend") return PostboxFriendItemSend(r, a);
    if (op == "Coupon") return Coupon(r, a);
    if (op == "Invite") return Invite(r, a);
    if (op == "Friend") return Friend(r, a);
    if (op == "FriendInfo") return FriendInfo(r, a);
    if (op == "FriendRequest") return FriendRequest(r, a);
    if (op == "FriendDelete") return FriendDelete(r, a);
    return Refuse(Configure::PV_API_STATE_INVALID, "unknown operation");
}

// Two limits apply: 64 bytes here and the name rule's count of characters. Twelve characters of at
// most four UTF-8 bytes take 48 bytes, so the byte limit does not cut into valid names.
BackendAnswer BackendService::SetNickname(const BackendRequest& r, const Account& a) {
    const std::string nickname = CheckedText(r.Text("nickname"), kMaxNickname, true, "nickname");
    // Only the name editor's clean form is kept; anything else leaves the kept one as it is.
    if (!NameEntryRule::IsCleanName(nickname))
        return Refuse(Configure::PV_API_STATE_INVALID, "a nickname has 3 to 12 characters, no blank and no comma");
    SqliteDb::Statement s(db_, "UPDATE accounts SET nickname = ?1 WHERE id = ?2");
    s.Bind(1, nickname).Bind(2, a.id);
    s.Run();
    return BackendAnswer::Success();
}

// The value must equal one of the three codes exactly, case included; an unknown one is thrown by
// Check and leaves the stored language alone.
BackendAnswer BackendService::SetLanguage(const BackendRequest& r, const Account& a) {
    const std::string language = r.Text("language");
    Check(language == Configure::PV_LANG_EN || language == Configure::PV_LANG_KO ||
              language == Configure::PV_LANG_JA,
          "unknown language");
    SqliteDb::Statement s(db_, "UPDATE accounts SET language = ?1 WHERE id = ?2");
    s.Bind(1, language).Bind(2, a.id);
    s.Run();
    return BackendAnswer::Success();
}

// Uses the same condition as PostboxItem, so the count matches the list the player would get at
// that moment. An item made at 1000 for 1 day lives while now is below 87,400 and is gone at
// 87,400 itself. COUNT(*) yields a row even for an empty postbox, so the result of Step needs no
// test.
BackendAnswer BackendService::AccessEvent(const Account& a) {
    SqliteDb::Statement s(db_,
                          "SELECT COUNT(*) FROM postbox WHERE owner = ?1 AND used_at IS NULL "
                          "AND created + days * 86400 > ?2");
    s.Bind(1, a.id).Bind(2, clock_());
    s.Step();
    Json data = Json::object();
    data["postbox_count"] = s.Int(0);
    data["open_id"] = a.openId;
    return BackendAnswer::Success(std::move(data));
}

// Looks among the caller's private values first and then among the public ones, so a private value
// hides a public one with the same key. Operator keys skip the private table. Public values are
// readable by any proved player who knows the key.
BackendAnswer BackendService::StorageLoad(const BackendRequest& r, const Account& a) {
    const std::string key = r.Text("key");
    CheckKey(key);
    // A private value is found only among the caller's own; the key does not choose the owner.
    if (!IsOperatorKey(key)) {
        SqliteDb::Statement s(db_,
                              "SELECT value FROM private_values WHERE account = ?1 AND key = ?2");
        s.Bind(1, a.id).Bind(2, key);
        if (s.Step()) return BackendAnswer::Success(Json{{"value", s.Text(0)}});
    }
    SqliteDb::Statement s(db_, "SELECT value FROM public_values WHERE key = ?1");
    s.Bind(1, CanonicalPublicKey(key));
    if (s.Step()) return BackendAnswer::Success(Json{{"value", s.Text(0)}});
    return Refuse(Configure::PV_API_STATE_NOT_FOUND, "no value under this key");
}

// Players may write any private key that is not an operator's, but just one public key: their own
// summary.
BackendAnswer BackendService::StorageSave(const BackendRequest& r, const Account& a) {
    const std::string key = r.Text("key");
    const std::string value = r.Text("value");
    const bool isPrivate = r.Flag("isPrivate");
    CheckKey(key);
    CheckJson(value);
    // Tested before isPrivate is looked at, so a player cannot keep even a private value under an
    // operator's name.
    if (IsOperatorKey(key))
        return Refuse(Configure::PV_API_STATE_DENIED, "operator records are read-only");
    // Saving again replaces the value: excluded stands for the row that could not be inserted
    // because (account, key) was taken.
    if (isPrivate) {
        SqliteDb::Statement s(db_,
                              "INSERT INTO private_values (account, key, value, updated) "
                              "VALUES (?1, ?2, ?3, ?4) ON CONFLICT (account, key) DO UPDATE "
                              "SET value = excluded.value, updated = excluded.updated");
        s.Bind(1, a.id).Bind(2, key).Bind(3, value).Bind(4, clock_());
        s.Run();
        return BackendAnswer::Success();
    }
    const std::string canonical = CanonicalPublicKey(key);
    // For the open id ABC234 the keys "abc234_buildInfo" and "ABC234_buildInfo" both arrive here
    // as the second form and are accepted; another player's id is not. Open ids are made of
    // capitals and digits, so the comparison needs no further conversion.
    if (canonical != a.openId + kPublicSummarySuffix)
        return Refuse(Configure::PV_API_STATE_DENIED, "only the player's own summary is public");
    SetPublic(canonical, a.id, value);
    return BackendAnswer::Success();
}

// Inserts or replaces a public record. No owner is stored as NULL, which marks an operator's
// record and is what Dump selects by. It neither locks nor checks whether the writer may use the
// key.
void BackendService::SetPublic(const std::string& key, const std::optional<int64_t>& owner,
                               const std::string& value) {
    SqliteDb::Statement s(db_,
                          "INSERT INTO public_values (key, owner, value, updated) "
                          "VALUES (?1, ?2, ?3, ?4) ON CONFLICT (key) DO UPDATE "
                          "SET owner = excluded.owner, value = excluded.value, "
                          "updated = excluded.updated");
    s.Bind(1, key);
    if (owner)
        s.Bind(2, *owner);
    else
        s.BindNull(2);
    s.Bind(3, value).Bind(4, clock_());
    s.Run();
}

// Shared by a player's own gifts, friends' gifts and operator mail, which is why the limits are
// checked here. It opens no transaction, so a caller can combine it with other writes. A bad value
// throws before the insert.
void BackendService::AddPostboxItem(int64_t owner, const std::string& code, int64_t count,
                                    int64_t days, const std::string& message,
                                    const std::string& sender) {
    CheckedText(code, kMaxItemCode, false, "item code");
    Check(count >= 1 && count <= kMaxItemCount, "item count out of range");
    Check(days >= 1 && days <= kMaxExpireDays, "expiry days out of range");
    CheckedText(message, kMaxMessage, true, "message");
    SqliteDb::Statement s(db_,
                          "INSERT INTO postbox (uid, owner, code, count, created, days, message, "
                          "sender) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    // The random uid is the handle by which PostboxItemUse takes the item. Expiry is not stored as
    // a time but worked out from created and days on each read.
    s.Bind(1, RandomHex(12)).Bind(2, owner).Bind(3, code).Bind(4, count).Bind(5, clock_());
    s.Bind(6, days).Bind(7, message).Bind(8, sender);
    s.Run();
}

// For "Mati" the count is an amount and has to be 10 or 100. For "Building" it is the number of a
// building, from 1 to kMaxBuildingNumber, so it says which one and not how many.
BackendAnswer BackendService::PostboxItemSend(const BackendRequest& r, const Account& a) {
    const std::string code = r.Text("itemCode");
    const int64_t count = r.Number("itemCount");
    const int64_t days = r.Number("itemExpireDay");
    const std::string message = r.Text("itemMessage");
    // Anything else would let a player mail themselves whatever they like.
    const bool gift = (code == "Mati" && (count == 10 || count == 100)) ||
                      (code == "Building" && count >= 1 && count <= kMaxBuildingNumber);
    if (!gift || days != kOwnGiftDays)
        return Refuse(Configure::PV_API_STATE_INVALID,
                      "only the game's comeback gifts go to the player's own postbox");
    AddPostboxItem(a.id, code, count, days, message, a.publicId);
    return BackendAnswer::Success();
}

// Lists the items that are neither taken nor expired, oldest first; rowid settles the order of
// items made in the same second. Reading does not mark them as taken.
BackendAnswer BackendService::PostboxItem(const Account& a) {
    const int64_t now = clock_();
    SqliteDb::Statement s(db_,
                          "SELECT uid, code, count, created + days * 86400 - ?2, message "
                          "FROM postbox WHERE owner = ?1 AND used_at IS NULL "
                          "AND created + days * 86400 > ?2 ORDER BY created, rowid");
    s.Bind(1, a.id).Bind(2, now);
    Json items = Json::array();
    while (s.Step()) {
        Json item = Json::object();
        item["uid"] = s.Text(0);
        item["item_code"] = s.Text(1);
        item["item_count"] = s.Int(2);
        // Seconds left, not a point in time: an item made at 1000 for 1 day and read at 2000 gives
        // 87,400 - 2000 = 85,400. The WHERE clause keeps it above zero.
        item["expire_sec"] = s.Int(3);
        item["message"] = s.Text(4);
        items.push_back(std::move(item));
    }
    return BackendAnswer::Success(Json{{"item", std::move(items)}});
}

// Marks an item as taken and tells the caller what it was; adding it to the player's goods is not
// done here.
BackendAnswer BackendService::PostboxItemUse(const BackendRequest& r, const Account& a) {
    const std::string uid = r.Text("itemID");
    const int64_t now = clock_();
    SqliteDb::Transaction tx(db_);
    SqliteDb::Statement s(db_,
                          "SELECT code, count, used_at IS NOT NULL, created + days * 86400 > ?3 "
                          "FROM postbox WHERE uid = ?1 AND owner = ?2");
    s.Bind(1, uid).Bind(2, a.id).Bind(3, now);
    // Someone else's item reads as unknown: the answer says nothing about other postboxes.
    if (!s.Step()) return Refuse(Configure::PV_API_STATE_NOT_FOUND, "no such item");
    // Tested before expiry, so an item that was taken and has since run out still reads as taken.
    if (s.Int(2) != 0) return Refuse(Configure::PV_API_STATE_USED, "item already taken");
    if (s.Int(3) == 0) return Refuse(Configure::PV_API_STATE_NOT_FOUND, "item expired");
    Json data = Json::object();
    data["item_code"] = s.Text(0);
    data["item_count"] = s.Int(1);
    // The used_at IS NULL test is repeated in the write itself, and the row count confirms it, so
    // an item is handed out once even if another connection to the store took it after the read.
    SqliteDb::Statement use(db_,
                            "UPDATE postbox SET used_at = ?2 WHERE uid = ?1 AND used_at IS NULL");
    use.Bind(1, uid).Bind(2, now);
    use.Run();
    if (db_.Changes() != 1) return Refuse(Configure::PV_API_STATE_USED, "item already taken");
    tx.Commit();
    return BackendAnswer::Success(std::move(data));
}

// Each friendship is a single row with the account on one side or the other, so none is counted
// twice.
int64_t BackendService::FriendCount(int64_t accountId) {
    SqliteDb::Statement s(db_, "SELECT COUNT(*) FROM friendships WHERE low = ?1 OR high = ?1");
    s.Bind(1, accountId);
    s.Step();
    return s.Int(0);
}

// friendUUID is the friend's public id, as the Friend operation hands it out under "uuid", and not
// the id that the friend signs in with.
BackendAnswer BackendService::PostboxFriendItemSend(const BackendRequest& r, const Account& a) {
    const std::string friendId = r.Text("friendUUID");
    const std::string code = r.Text("itemCode");
    const int64_t count = r.Number("itemCount");
    const int64_t days = r.Number("itemExpireDay");
    r.Text("itemMessage");  // the shown name is the sender's own nickname, not what was sent
    if (code != kFriendGiftCode || count != 1)
        return Refuse(Configure::PV_API_STATE_INVALID, "friends can send one friend gift only");
    auto other = AccountWhere(VEL_ACCOUNT_COLUMNS "WHERE public_id = ?1", friendId);
    if (!other) return Refuse(Configure::PV_API_STATE_NOT_FOUND, "no such player");
    SqliteDb::Statement friends(db_, "SELECT 1 FROM friendships WHERE low = ?1 AND high = ?2");
    // Friendships are stored with the smaller id first: for accounts 7 and 3 the row is (3, 7),
    // whichever of them asks.
    friends.Bind(1, std::min(a.id, other->id)).Bind(2, std::max(a.id, other->id));
    if (!friends.Step()) return Refuse(Configure::PV_API_STATE_DENIED, "not friends");

    const int64_t now = clock_();
    SqliteDb::Transaction tx(db_);
    SqliteDb::Statement recent(db_,
                               "SELECT 1 FROM gifts WHERE sender = ?1 AND receiver = ?2 "
                               "AND sent_at > ?3");
    // The interval runs from the last gift and not from midnight. A gift sent exactly
    // kGiftIntervalSeconds ago no longer counts. Only this direction is looked at, so the friend
    // may send one back at once.
    recent.Bind(1, a.id).Bind(2, other->id).Bind(3, now - kGiftIntervalSeconds);
    if (recent.Step()) return Refuse(Configure::PV_API_STATE_USED, "gift already sent today");
    // The days come from the request and are checked inside, within the transaction; a value out
    // of range throws before the gift is logged or committed. The friend sees the sender's
    // nickname as the message.
    AddPostboxItem(other->id, code, 1, days, a.nickname, a.publicId);
    SqliteDb::Statement log(db_, "INSERT INTO gifts (sender, receiver, sent_at) VALUES (?1, ?2, ?3)");
    log.Bind(1, a.id).Bind(2, other->id).Bind(3, now);
    log.Run();
    tx.Commit();
    return BackendAnswer::Success();
}

// Goes through the limits on tries, then the coupon's own state, then the booking. Codes are
// compared in capitals, as CreateCoupon stores them, so the case typed does not matter.
BackendAnswer BackendService::Coupon(const BackendRequest& r, const Account& a) {
    const std::string code = Upper(CheckedText(r.Text("code"), 64, false, "coupon code"));
    const int64_t now = clock_();
    SqliteDb::Transaction tx(db_);
    SqliteDb::Statement tries(db_,
                              "SELECT COUNT(*) FROM coupon_tries WHERE account = ?1 AND at > ?2");
    tries.Bind(1, a.id).Bind(2, now - kCouponWindowSeconds);
    tries.Step();
    // Returns before the try is noted, so tries made while blocked do not prolong the block. It
    // ends as older tries drop out of the window.
    if (tries.Int(0) >= kCouponTriesPerWindow)
        return Refuse(Configure::PV_API_STATE_DENIED, "too many coupon tries, wait a while");
    // A second limit counts tries by address across accounts, so changing accounts does not start
    // a new allowance. A request without an address is held to the account limit alone.
    if (!r.clientAddress.empty()) {
        SqliteDb::Statement fromAddress(
            db_, "SELECT COUNT(*) FROM coupon_address_tries WHERE address = ?1 AND at > ?2");
        fromAddress.Bind(1, r.clientAddress).Bind(2, now - kCouponWindowSeconds);
        fromAddress.Step();
        if (fromAddress.Int(0) >= kCouponTriesPerAddressWindow)
            return Refuse(Configure::PV_API_STATE_DENIED, "too many coupon tries, wait a while");
        SqliteDb::Statement note(db_, "INSERT INTO coupon_address_tries (address, at) VALUES (?1, ?2)");
        note.Bind(1, r.clientAddress).Bind(2, now);
        note.Run();
    }
    // Every try counts, good or bad, so codes cannot be guessed quickly.
    SqliteDb::Statement note(db_, "INSERT INTO coupon_tries (account, at) VALUES (?1, ?2)");
    note.Bind(1, a.id).Bind(2, now);
    note.Run();

    SqliteDb::Statement find(db_,
                             "SELECT item_code, item_count, uses_left, expires FROM coupons "
                             "WHERE code = ?1");
    find.Bind(1, code);
    // Collects a refusal instead of returning at once, so the cases below share one exit that
    // commits the noted tries.
    std::optional<BackendAnswer> refused;
    if (!find.Step()) {
        refused = Refuse(Configure::PV_API_STATE_NOT_FOUND, "no such coupon");
    } else if (!find.IsNull(3) && find.Int(3) <= now) {
        refused = Refuse(Configure::PV_API_STATE_NOT_FOUND, "coupon expired");
    } else {
        SqliteDb::Statement used(db_,
                                 "SELECT 1 FROM coupon_uses WHERE code = ?1 AND account = ?2");
        used.Bind(1, code).Bind(2, a.id);
        // Asked before the uses left, so the player who took the last use hears that the coupon
        // was already used by them rather than that it ran out.
        if (used.Step()) {
            refused = Refuse(Configure::PV_API_STATE_USED, "coupon already used");
        } else if (!find.IsNull(2) && find.Int(2) <= 0) {
            refused = Refuse(Configure::PV_API_STATE_USED, "coupon used up");
        }
    }
    if (refused) {
        tx.Commit();  // keep the try
        return *refused;
    }
    Json data = Json::object();
    data["item_code"] = find.Text(0);
    data["item_count"] = find.Int(1);
    // The primary key (code, account) backs the test above: a second row for the same player
    // cannot be stored.
    SqliteDb::Statement use(db_,
                            "INSERT INTO coupon_uses (code, account, used_at) VALUES (?1, ?2, ?3)");
    use.Bind(1, code).Bind(2, a.id).Bind(3, now);
    use.Run();
    // Coupons without a limit keep their NULL. With a limit of 1 the value drops to 0, and the
    // next player is refused as used up.
    SqliteDb::Statement spend(db_,
                              "UPDATE coupons SET uses_left = uses_left - 1 "
                              "WHERE code = ?1 AND uses_left IS NOT NULL");
    spend.Bind(1, code);
    spend.Run();
    tx.Commit();
    return BackendAnswer::Success(std::move(data));
}

// The link ends in the player's open id, the same code that a friend types for FriendRequest.
BackendAnswer BackendService::Invite(const BackendRequest& r, const Account& a) {
    if (r.Text("inviteCode") != kInviteServiceCode)
        return Refuse(Configure::PV_API_STATE_INVALID, "unknown invite service code");
    return BackendAnswer::Success(Json{{"url", std::string(kInviteUrlBase) + a.openId}});
}

// The CASE picks the other side of the pair, whichever column the caller is in. "uuid" carries the
// friend's public id, so the id used for signing in is not given away, and relationship_code is
// what FriendDelete expects.
BackendAnswer BackendService::Friend(const BackendRequest& r, const Account& a) {
    if (r.Text("friendCode") != kFriendServiceCode)
        return Refuse(Configure::PV_API_STATE_INVALID, "unknown friend service code");
    SqliteDb::Statement s(db_,
                          "SELECT f.code, o.public_id, o.nickname FROM friendships f "
                          "JOIN accounts o ON o.id = CASE WHEN f.low = ?1 THEN f.high ELSE f.low END "
                          "WHERE f.low = ?1 OR f.high = ?1 ORDER BY f.created, f.rowid");
    s.Bind(1, a.id);
    Json friends = Json::array();
    while (s.Step()) {
        Json f = Json::object();
        f["relationship_code"] = s.Text(0);
        f["uuid"] = s.Text(1);
        f["nickname"] = s.Text(2);
        friends.push_back(std::move(f));
    }
    return BackendAnswer::Success(Json{{"friends", std::move(friends)}});
}

BackendAnswer BackendService::FriendInfo(const BackendRequest& r, const Account& a) {
    if (r.Text("friendCode") != kFriendServiceCode)
        return Refuse(Configure::PV_API_STATE_INVALID, "unknown friend service code");
    // The count is sent as text, not as a JSON number, so a client has to convert it.
    return BackendAnswer::Success(Json{{"relationship_count", std::to_string(FriendCount(a.id))}});
}

// Makes the friendship at once; the other player is not asked. Length and own code are tested
// before the lookup, and refusing the own code keeps low and high different.
BackendAnswer BackendService::FriendRequest(const BackendRequest& r, const Account& a) {
    if (r.Text("friendCode") != kFriendServiceCode)
        return Refuse(Configure::PV_API_STATE_INVALID, "unknown friend service code");
    const std::string openId = Upper(r.Text("openID"));
    if (openId.size() != kOpenIdLength)
        return Refuse(Configure::PV_API_STATE_INVALID, "a friend code has 6 characters");
    if (openId == a.openId)
        return Refuse(Configure::PV_API_STATE_INVALID, "that is the player's own code");
    auto other = AccountWhere(VEL_ACCOUNT_COLUMNS "WHERE open_id = ?1", openId);
    if (!other) return Refuse(Configure::PV_API_STATE_NOT_FOUND, "no player with this code");
    SqliteDb::Transaction tx(db_);
    SqliteDb::Statement existing(db_, "SELECT 1 FROM friendships WHERE low = ?1 AND high = ?2");
    // The pair is sorted the same way as for the insert below, so a friendship started by the
    // other player is found too.
    existing.Bind(1, std::min(a.id, other->id)).Bind(2, std::max(a.id, other->id));
    if (existing.Step()) return Refuse(Configure::PV_API_STATE_USED, "already friends");
    // Both lists need room, because the one new row counts for both players.
    if (FriendCount(a.id) >= kMaxFriends || FriendCount(other->id) >= kMaxFriends)
        return Refuse(Configure::PV_API_STATE_DENIED, "friend list is full");
    SqliteDb::Statement add(db_,
                            "INSERT INTO friendships (code, low, high, created) "
                            "VALUES (?1, ?2, ?3, ?4)");
    add.Bind(1, RandomHex(8)).Bind(2, std::min(a.id, other->id));
    add.Bind(3, std::max(a.id, other->id)).Bind(4, clock_());
    add.Run();
    tx.Commit();
    return BackendAnswer::Success();
}

// The account is part of the WHERE clause, so a player can end only their own friendships, even
// with another pair's code. The single row goes, and with it the friendship for both sides. Logged
// gifts remain, so making friends again does not shorten the wait for the next gift.
BackendAnswer BackendService::FriendDelete(const BackendRequest& r, const Account& a) {
    if (r.Text("friendCode") != kFriendServiceCode)
        return Refuse(Configure::PV_API_STATE_INVALID, "unknown friend service code");
    SqliteDb::Statement s(db_,
                          "DELETE FROM friendships WHERE code = ?1 AND (low = ?2 OR high = ?2)");
    s.Bind(1, r.Text("relationship_code")).Bind(2, a.id);
    s.Run();
    if (db_.Changes() != 1) return Refuse(Configure::PV_API_STATE_NOT_FOUND, "no such friendship");
    return BackendAnswer::Success();
}

// Here uuid is the games account id and credential its secret, not a device's credential. A known
// id must show the same secret; a new id is bound to the one sent. The answer is a signed token,
// which Authenticate accepts as proof for this id.
BackendAnswer BackendService::GamesSignIn(const BackendRequest& r) {
    if (!gamesKey_) return Refuse(Configure::PV_API_STATE_DENIED, "no games sign-in on this service");
    const std::string& id = r.uuid;
    // The allowed characters leave out ':', so a games account id cannot look like a device id.
    const bool idOk = !id.empty() && id.size() <= 64 && !StartsWith(id, "G:") &&
                      std::all_of(id.begin(), id.end(), [](char c) {
                          return std::isalnum(static_cast<unsigned char>(c)) || c == '-' ||
                                 c == '_' || c == '.';
                      });
    Check(idOk, "a games account id is 1 to 64 letters, digits, '-', '_' or '.'");
    Check(r.credential.size() >= 32 && r.credential.size() <= 128, "account secret of the wrong size");
    const std::string name = CheckedText(r.Text("displayName"), kMaxNickname, true, "display name");
    const std::string hash = Sha256Hex(r.credential);
    SqliteDb::Transaction tx(db_);
    SqliteDb::Statement find(db_, "SELECT secret_hash FROM games_accounts WHERE user_id = ?1");
    find.Bind(1, id);
    if (find.Step()) {
        // Hashes of equal length; compared whole so the time says nothing.
        const std::string kept = find.Text(0);
        // Sizes are compared first because CRYPTO_memcmp reads hash.size() bytes from both sides.
        if (kept.size() != hash.size() || CRYPTO_memcmp(kept.data(), hash.data(), hash.size()) != 0)
            return Refuse(Configure::PV_API_STATE_DENIED, "identity not proved");
    } else {
        // First sign-in of this id: it belongs from now on to whoever holds this secret.
        SqliteDb::Statement add(
            db_, "INSERT INTO games_accounts (user_id, secret_hash, created) VALUES (?1, ?2, ?3)");
        add.Bind(1, id).Bind(2, hash).Bind(3, clock_());
        add.Run();
    }
    tx.Commit();
    Json data = Json::object();
    // Signed only after the commit, so a token is not handed out for an id whose secret was not
    // stored.
    data["token"] = gamesKey_->Mint(id, name, clock_());
    data["lifetime"] = GamesTokenKey::kLifetimeSeconds;
    return BackendAnswer::Success(std::move(data));
}

// Operator side.

void BackendService::SetOperatorRecord(const std::string& key, const std::string& jsonText) {
    std::lock_guard lock(mutex_);
    CheckKey(key);
    // The prefix must match in case here, unlike in IsOperatorKey. Players' reads look for the
    // exact key, so the record must carry the exact name.
    Check(StartsWith(key, kOperatorPrefix),
          std::string("operator records are named ") + kOperatorPrefix + "...");
    CheckJson(jsonText);
    SetPublic(key, std::nullopt, jsonText);
}

// "*" means the accounts that exist now; one created later does not get the mail. Returns the
// number of receivers, which is 0 for "*" in a store without accounts.
int BackendService::SendMail(const std::string& openId, const std::string& itemCode,
                             int64_t itemCount, int64_t expireDays, const std::string& message) {
    std::lock_guard lock(mutex_);
    std::vector<int64_t> owners;
    if (openId == "*") {
        SqliteDb::Statement all(db_, "SELECT id FROM accounts ORDER BY id");
        while (all.Step()) owners.push_back(all.Int(0));
    } else {
        auto a = AccountWhere(VEL_ACCOUNT_COLUMNS "WHERE open_id = ?1", Upper(openId));
        Check(a.has_value(), "no player with open id " + openId);
        owners.push_back(a->id);
    }
    // One transaction for the whole mailing: if an item is refused, the exception passes the
    // Commit by and the mail is not sent to a part of the players.
    SqliteDb::Transaction tx(db_);
    for (int64_t owner : owners)
        AddPostboxItem(owner, itemCode, itemCount, expireDays, message, "service");
    tx.Commit();
    return static_cast<int>(owners.size());
}

// Setting an existing code replaces its item, limit and end. The record of who used it stays, so
// those players cannot use the renewed code again.
void BackendService::CreateCoupon(const std::string& code, const std::string& itemCode,
                                  int64_t itemCount, std::optional<int64_t> uses,
                                  std::optional<int64_t> expires) {
    std::lock_guard lock(mutex_);
    CheckedText(code, 64, false, "coupon code");
    CheckedText(itemCode, kMaxItemCode, false, "item code");
    Check(std::find(std::begin(kCouponItemCodes), std::end(kCouponItemCodes), itemCode) != std::end(kCouponItemCodes),
          "a coupon grants Gold, Lava, Mati or Building, not " + itemCode);
    Check(itemCount >= 1 && itemCount <= kMaxItemCount, "item count out of range");
    // For a Building the count names one building, so the catalogue's size is the limit instead of
    // the general one.
    Check(itemCode != "Building" || itemCount <= kCatalogueBuildings,
          "a Building coupon's count is a building number from 1 to " + std::to_string(kCatalogueBuildings));
    Check(!uses || *uses >= 1, "uses must be at least 1");
    SqliteDb::Statement s(db_,
                          "INSERT INTO coupons (code, item_code, item_count, uses_left, expires) "
                          "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (code) DO UPDATE SET "
                          "item_code = excluded.item_code, item_count = excluded.item_count, "
                          "uses_left = excluded.uses_left, expires = excluded.expires");
    // Stored in capitals, which is the form Coupon searches for.
    s.Bind(1, Upper(code)).Bind(2, itemCode).Bind(3, itemCount);
    if (uses)
        s.Bind(4, *uses);
    else
        s.BindNull(4);
    if (expires)
        s.Bind(5, *expires);
    else
        s.BindNull(5);
    s.Run();
}

// Keeps one entry per date in a single operator record, which is read, changed and written back
// under the lock. The ids are checked for their form only, not for whether such players exist.
void BackendService::SetFeatured(const std::string& date,
                                 const std::array<std::string, 3>& openIds) {
    std::lock_guard lock(mutex_);
    CheckedText(date, 64, false, "date");
    for (const auto& id : openIds)
        Check(id.size() == kOpenIdLength && IsPrintable(id), "an open id has 6 characters");
    Json list = Json::array();
    SqliteDb::Statement s(db_, "SELECT value FROM public_values WHERE key = ?1");
    s.Bind(1, std::string(kRecordTodayVille));
    if (s.Step()) {
        Json old = engine::BoundedJson::Parse<Json>(s.Text(0));
        // Entries of other dates keep their order and the new one goes last: setting date A in a
        // list A, B gives B, A. Text that is not a JSON array is dropped and the list starts
        // afresh.
        if (old.is_array())
            for (auto& e : old)
                if (!(e.is_object() && e.value("Date", "") == date)) list.push_back(e);
    }
    Json entry = Json::object();
    entry["Date"] = date;
    entry["Ville001_OpenID"] = Upper(openIds[0]);
    entry["Ville002_OpenID"] = Upper(openIds[1]);
    entry["Ville003_OpenID"] = Upper(openIds[2]);
    list.push_back(std::move(entry));
    SetPublic(kRecordTodayVille, std::nullopt, list.dump());
}

// Sets the count and does not add to it: 5 followed by 2 leaves two failing calls. 0 ends the
// faults.
void BackendService::SetFailNext(int64_t n) {
    std::lock_guard lock(mutex_);
    Check(n >= 0, "count must not be negative");
    SqliteDb::Statement s(db_,
                          "INSERT INTO faults (name, value) VALUES ('fail_next', ?1) "
                          "ON CONFLICT (name) DO UPDATE SET value = excluded.value");
    s.Bind(1, n);
    s.Run();
}

// Gives the operator a view of accounts, operator records and coupons, taken under the lock.
// Sign-in ids, credential hashes and private values are left out.
BackendService::Json BackendService::Dump() {
    std::lock_guard lock(mutex_);
    Json out = Json::object();
    Json accounts = Json::array();
    SqliteDb::Statement acc(db_,
                            "SELECT open_id, nickname, language, created, last_access, "
                            "(SELECT COUNT(*) FROM postbox p WHERE p.owner = a.id AND p.used_at IS NULL), "
                            "(SELECT COUNT(*) FROM friendships f WHERE f.low = a.id OR f.high = a.id) "
                            "FROM accounts a ORDER BY id");
    while (acc.Step()) {
        Json a = Json::object();
        a["open_id"] = acc.Text(0);
        a["nickname"] = acc.Text(1);
        a["language"] = acc.Text(2);
        a["created"] = acc.Int(3);
        a["last_access"] = acc.Int(4);
        // Counts items that were not taken, expired ones included, so it can be higher than the
        // postbox_count a player gets.
        a["postbox_unused"] = acc.Int(5);
        a["friends"] = acc.Int(6);
        accounts.push_back(std::move(a));
    }
    out["accounts"] = std::move(accounts);
    Json records = Json::object();
    // No owner means an operator's record; the players' public summaries are passed over. Each
    // value is shown as the stored text, so its JSON appears as a quoted string.
    SqliteDb::Statement rec(db_, "SELECT key, value FROM public_values WHERE owner IS NULL ORDER BY key");
    while (rec.Step()) records[rec.Text(0)] = rec.Text(1);
    out["records"] = std::move(records);
    Json coupons = Json::array();
    SqliteDb::Statement cp(db_,
                           "SELECT code, item_code, item_count, uses_left, expires, "
                           "(SELECT COUNT(*) FROM coupon_uses u WHERE u.code = c.code) "
                           "FROM coupons c ORDER BY code");
    while (cp.Step()) {
        Json c = Json::object();
        c["code"] = cp.Text(0);
        c["item_code"] = cp.Text(1);
        c["item_count"] = cp.Int(2);
        // null stands for no limit, which keeps it apart from 0, a coupon that is used up.
        c["uses_left"] = cp.IsNull(3) ? Json(nullptr) : Json(cp.Int(3));
        c["expires"] = cp.IsNull(4) ? Json(nullptr) : Json(cp.Int(4));
        // Counted from the recorded uses, so it includes those made before the coupon was last set
        // again.
        c["used"] = cp.Int(5);
        coupons.push_back(std::move(c));
    }
    out["coupons"] = std::move(coupons);
    return out;
}

}  // namespace platform
