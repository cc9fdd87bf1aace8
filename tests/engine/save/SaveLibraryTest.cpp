/*
 * Runs SaveLibrary end to end against real files and checks what a save leaves in memory and on
 * disk. A typical test saves, calls ClearCache to stand in for a restart, perhaps alters the
 * bytes, then loads and compares. The library's state is static, so the fixture resets it before
 * and after a test and collects log messages for Logged to search. The parameterised classes built
 * on the fixture repeat one body over plain and encrypted stores, kinds of damage and crash
 * points. Several tests read or patch header bytes directly, so they depend on the layout of a
 * sealed file.
 */
#include "engine/save/SaveLibrary.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SaveTestFolder.h"
#include "engine/save/SaveCrypto.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using testing_save::ReadBytes;
using testing_save::TestFolder;
using testing_save::WriteBytes;

using Texts = std::vector<std::string>;
using InventoryMap = OrderedMap<int, Texts>;
using CountMap = OrderedMap<int, int>;
using TileMap = OrderedMap<int, std::array<std::string, 5>>;
using FriendMap = OrderedMap<std::string, Texts>;
using TodoMap = OrderedMap<int, std::string>;

constexpr const char* kPassword = "Test_pass_1";

class SaveLibraryTest : public ::testing::Test {
protected:
    // The reset comes first because it also clears settings such as the base folder, so the
    // setters must follow it.
    void SetUp() override {
        SaveLibrary::ResetForTests();
        // The base folder sits one level below the test folder, so a path that escaped through
        // ".." would land where a test can look for it and where it is still cleaned up with the
        // rest.
        SaveLibrary::SetBaseFolder(dir_.path() / "data");
        // The resources root lies inside the base folder, which lets a test write a preset as an
        // ordinary file and read it back as a resource.
        SaveLibrary::SetResourcesRoot(dir_.path() / "data" / "Resources");
        SaveLibrary::SetDefaultPassword(kPassword);
        SaveLibrary::SetKdfIterations(1000);  // the count is in each file; tests needn't pay 100k
        SaveLibrary::SetLogger([this](const std::string& m) { logs_.push_back(m); });
    }
    // Without this, the next test in the process would inherit the cache, password and folder of
    // this one.
    void TearDown() override { SaveLibrary::ResetForTests(); }

    fs::path File(const std::string& rel) const { return dir_.path() / "data" / rel; }
    // Names the password outright, so these settings still open a file after a test has cleared
    // the default password.
    static SaveSettings Enc(const std::string& path, const std::string& password = kPassword) {
        return SaveSettings::Encrypted(path, password);
    }
    // Searches the messages kept since the test began or last cleared logs_. A test that loops
    // over cases must clear them, or an earlier case could satisfy the check.
    bool Logged(const std::string& part) const {
        for (const auto& m : logs_) {
            if (m.find(part) != std::string::npos) return true;
        }
        return false;
    }

    TestFolder dir_;
    std::vector<std::string> logs_;
};

// Saves, forgets everything in memory, loads from disk, and compares exactly (order included).
template <class T>
void ExpectRoundTrip(const T& value, const SaveSettings& s) {
    // ASSERT returns from this helper only, so one kind that fails does not keep the caller from
    // trying the rest.
    ASSERT_TRUE(SaveLibrary::Save("K", value, s));
    SaveLibrary::ClearCache();
    auto back = SaveLibrary::Load<T>("K", s);
    ASSERT_TRUE(back.has_value());
    // For an OrderedMap, == compares order as well as content, so a map that came back sorted
    // would fail here.
    EXPECT_TRUE(*back == value);
}

// Runs its tests once with plain settings and once with encrypted ones; GetParam is true for the
// encrypted run.
class SaveRoundTrip : public SaveLibraryTest, public ::testing::WithParamInterface<bool> {
protected:
    SaveSettings Settings(const std::string& path) const {
        return GetParam() ? Enc(path) : SaveSettings::File(path);
    }
};

TEST_P(SaveRoundTrip, EveryValueKindKeepsItsContentAndOrder) {
    // The texts hold what a careless encoding would spoil: commas, an empty string, letters
    // outside ASCII, quotes and backslashes, and spaces at both ends.
    ExpectRoundTrip(Texts{"row0,1,2", "", "é,ü,한글", "quote\"back\\slash", "  spaced  "}, Settings("a/list.es3"));
    ExpectRoundTrip(Texts{}, Settings("a/empty.es3"));
    // The keys 281, 3, -7, 100 are sorted neither as numbers nor as text, so any sorting on the
    // way shows up. The value lists include an empty one and one holding a single empty string,
    // which must stay distinct.
    ExpectRoundTrip(InventoryMap{{281, {"281,1,0,0"}}, {3, {"3,1,3,0", "3,2,0,0"}}, {-7, {}}, {100, {""}}},
                    Settings("a/inv.es3"));
    // Covers both ends of the int range, so a value narrowed or stored as a float would not come
    // back equal.
    ExpectRoundTrip(CountMap{{9, 1}, {1, 2147483647}, {5, -2147483647 - 1}, {0, 0}}, Settings("a/cnt.es3"));
    ExpectRoundTrip(TileMap{{67, {"12", "1", "3", "01/02/2024 13:04:05", "3600"}}, {2, {"", "", "", "", ""}}},
                    Settings("a/tile.es3"));
    // An empty key and a key that looks like a number must both survive as strings.
    ExpectRoundTrip(FriendMap{{"zz", {"a", "b"}}, {"aa", {}}, {"", {"empty key"}}, {"10", {"1"}}},
                    Settings("a/friends.es3"));
    ExpectRoundTrip(TodoMap{{4, "1,20,3"}, {1, "0,5,5"}, {2, ""}}, Settings("a/todo.es3"));
    ExpectRoundTrip(std::string("plain text"), Settings("a/s.es3"));
    ExpectRoundTrip(-42, Settings("a/i.es3"));
    // The sum is not equal to 0.3 as a double and takes 17 significant digits to restore exactly;
    // rounding in the text form would break the comparison.
    ExpectRoundTrip(0.1 + 0.2, Settings("a/d.es3"));
    ExpectRoundTrip(1e300, Settings("a/d2.es3"));
}

TEST_P(SaveRoundTrip, KeysOfOneFileKeepTheirOrderAndSaveReplacesTheWholeValue) {
    auto s = Settings("multi.es3");
    ASSERT_TRUE(SaveLibrary::Save("second", CountMap{{1, 1}, {2, 2}, {3, 3}}, s));
    ASSERT_TRUE(SaveLibrary::Save("first", Texts{"x"}, s));
    // Saving "second" again keeps its place before "first" but replaces its value outright: the
    // entries 1, 2 and 3 must be gone, leaving {4: 4} and not a merge of four entries.
    ASSERT_TRUE(SaveLibrary::Save("second", CountMap{{4, 4}}, s));
    SaveLibrary::ClearCache();
    EXPECT_EQ(SaveLibrary::Keys(s), (std::vector<std::string>{"second", "first"}));
    EXPECT_TRUE(*SaveLibrary::Load<CountMap>("second", s) == (CountMap{{4, 4}}));

    EXPECT_TRUE(SaveLibrary::DeleteKey("second", s));
    SaveLibrary::ClearCache();
    EXPECT_EQ(SaveLibrary::Keys(s), (std::vector<std::string>{"first"}));
    EXPECT_EQ(SaveLibrary::Load<Texts>("first", s), (Texts{"x"}));
}

INSTANTIATE_TEST_SUITE_P(PlainAndEncrypted, SaveRoundTrip, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Aes" : "Plain"; });

TEST_F(SaveLibraryTest, WrongKindOrAbsentKeyGivesNoValue) {
    auto s = Enc("k.es3");
    ASSERT_TRUE(SaveLibrary::Save("DATAS_BuildingCount", CountMap{{1, 2}}, s));
    // The kind is stored beside the value, so asking for map<int,string> where map<int,int> was
    // saved gives no value and a log line, not a conversion.
    EXPECT_FALSE(SaveLibrary::Load<TodoMap>("DATAS_BuildingCount", s).has_value());
    EXPECT_TRUE(Logged("holds map<int,int>, not map<int,string>"));
    EXPECT_FALSE(SaveLibrary::Load<CountMap>("other", s).has_value());
    EXPECT_FALSE(SaveLibrary::Load<CountMap>("DATAS_BuildingCount", Enc("none.es3")).has_value());
    // NaN has no JSON form, so the save is refused instead of storing something that could not be
    // read back.
    EXPECT_FALSE(SaveLibrary::Save("nan", std::numeric_limits<double>::quiet_NaN(), s));
    // A string literal is stored under the same kind as std::string, or the load on the next line
    // would find a mismatch.
    ASSERT_TRUE(SaveLibrary::Save("literal", "text", s));
    EXPECT_EQ(SaveLibrary::Load<std::string>("literal", s), "text");
    // LoadJson hands out the value without its kind. A map is stored as an array of pairs, so {1:
    // 2} reads as [[1,2]]; that form also lets integer keys keep their order.
    auto json = SaveLibrary::LoadJson("DATAS_BuildingCount", s);
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(json->dump(), "[[1,2]]");
}

TEST_F(SaveLibraryTest, EncryptedFileHidesContentUsesFreshNonceAndKeepsItsSalt) {
    auto s = Enc("SaveData/data_inventory.es3");
    const Texts value{"secret-marker-text"};
    ASSERT_TRUE(SaveLibrary::Save("DATAS_Inventory", value, s));
    const std::string first = ReadBytes(File("SaveData/data_inventory.es3"));
    // Taken after the first save, which has already paid for the key, so any later increase means
    // that a key was derived again.
    const std::size_t derivations = SaveLibrary::KeyDerivationCount();
    ASSERT_TRUE(SaveLibrary::Save("DATAS_Inventory", value, s));
    const std::string second = ReadBytes(File("SaveData/data_inventory.es3"));

    // The offsets used in these tests: the mark at 0 to 3, the derivation count at 8 to 11, the
    // salt at 12 to 27, the nonce at 28 to 39, and the ciphertext from 40 with the tag at the end.
    // A change of layout has to be carried to each test that reads or patches them.
    EXPECT_EQ(first.substr(0, 4), "VSAV");
    EXPECT_EQ(first.find("secret-marker"), std::string::npos);
    EXPECT_EQ(first.find("DATAS_Inventory"), std::string::npos);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(first.substr(12, 16), second.substr(12, 16)) << "salt kept while the file lives";
    EXPECT_NE(first.substr(28, 12), second.substr(28, 12)) << "nonce fresh per write";
    EXPECT_EQ(SaveLibrary::KeyDerivationCount(), derivations) << "eager saves reuse the derived key";
    // The backup is the previous file byte for byte, not a fresh encryption of the older content.
    EXPECT_EQ(ReadBytes(File("SaveData/data_inventory.es3.bak")), first);

    // With the file and its backup gone, the salt can only come from the folder, which is what the
    // next checks show.
    ASSERT_TRUE(SaveLibrary::DeleteFile(s));
    ASSERT_TRUE(SaveLibrary::Save("DATAS_Inventory", value, s));
    const std::string again = ReadBytes(File("SaveData/data_inventory.es3"));
    EXPECT_EQ(again.substr(12, 16), first.substr(12, 16)) << "a new file is sealed under the folder's salt";
    EXPECT_NE(again.substr(28, 12), first.substr(28, 12)) << "with a nonce of its own";
    EXPECT_EQ(SaveLibrary::KeyDerivationCount(), derivations) << "a file made again costs no derivation";
}

// Files written in the earlier form, each under a salt of its own, open as they are and take the
// folder's salt at their next save; a restart then opens every file with one derivation.
TEST_F(SaveLibraryTest, FilesShareTheFolderSaltSoALaunchDerivesOnce) {
    const auto old = Enc("SaveData/data_old.es3");
    {
        // Builds the file by hand with SaveCrypto, because Save would seal it under the folder's
        // salt.
        SaveCrypto crypto;
        const auto salt = SaveCrypto::NewSalt();
        ASSERT_TRUE(salt);
        const auto key = crypto.DeriveKey(kPassword, *salt, 1000);
        ASSERT_TRUE(key);
        nlohmann::ordered_json doc;
        // The shape of a store: each key maps to an object with the value's kind and the value
        // itself.
        doc["gold"] = {{"kind", SaveValueCodec<int>::Kind()}, {"value", 41}};
        const auto sealed = crypto.Seal(doc.dump(), *key, *salt, 1000);
        ASSERT_TRUE(sealed);
        WriteBytes(File("SaveData/data_old.es3"), *sealed);
    }
    ASSERT_TRUE(SaveLibrary::Save("a", 1, Enc("SaveData/a.es3")));
    ASSERT_TRUE(SaveLibrary::Save("b", 2, Enc("SaveData/b.es3")));
    const std::string folderSalt = ReadBytes(File("SaveData/a.es3")).substr(12, 16);
    // The 16 salt bytes are kept as hex text, hence 32 characters.
    EXPECT_EQ(ReadBytes(File("save_salt")).size(), 32u);

    SaveLibrary::ClearCache();  // a restart
    // ClearCache also drops derived keys, so the count from here shows what a launch really costs.
    auto start = SaveLibrary::KeyDerivationCount();
    EXPECT_EQ(SaveLibrary::Load<int>("a", Enc("SaveData/a.es3")), 1);
    EXPECT_EQ(SaveLibrary::Load<int>("b", Enc("SaveData/b.es3")), 2);
    // Password, salt and round count are the same for both files, so the key derived for "a" opens
    // "b" as well.
    EXPECT_EQ(SaveLibrary::KeyDerivationCount(), start + 1);
    EXPECT_EQ(SaveLibrary::Load<int>("gold", old), 41) << "the earlier form reads";
    EXPECT_EQ(SaveLibrary::KeyDerivationCount(), start + 2) << "under its own salt";
    // The save seals the whole file anew under the folder's salt. That key is already in memory
    // from loading "a", so the move costs no derivation.
    ASSERT_TRUE(SaveLibrary::Save("gold", 42, old));
    EXPECT_EQ(ReadBytes(File("SaveData/data_old.es3")).substr(12, 16), folderSalt);
    EXPECT_EQ(SaveLibrary::KeyDerivationCount(), start + 2);

    SaveLibrary::ClearCache();
    start = SaveLibrary::KeyDerivationCount();
    EXPECT_EQ(SaveLibrary::Load<int>("gold", old), 42);
    EXPECT_EQ(SaveLibrary::Load<int>("a", Enc("SaveData/a.es3")), 1);
    // The old file now shares the salt, so opening it and "a" takes one derivation where it took
    // two before.
    EXPECT_EQ(SaveLibrary::KeyDerivationCount(), start + 1);

    // A damaged salt file is replaced; the files sealed under the old salt still open.
    WriteBytes(File("save_salt"), "not hex at all, not the length");
    SaveLibrary::ClearCache();
    // This save needs the folder's salt, finds the file unusable and makes a new one.
    ASSERT_TRUE(SaveLibrary::Save("c", 3, Enc("SaveData/c.es3")));
    EXPECT_TRUE(Logged("folder salt"));
    EXPECT_NE(ReadBytes(File("SaveData/c.es3")).substr(12, 16), folderSalt);
    // "b" carries the former salt in its own header, so losing the folder's salt file does not
    // lock it.
    EXPECT_EQ(SaveLibrary::Load<int>("b", Enc("SaveData/b.es3")), 2);
    EXPECT_EQ(SaveLibrary::Load<int>("c", Enc("SaveData/c.es3")), 3);
}

TEST_F(SaveLibraryTest, DefaultSettingsTestKeysAndFilesOfEncryptedStores) {
    const std::string path = "SaveData/data_todolist.es3";
    EXPECT_FALSE(SaveLibrary::FileExists(path));
    EXPECT_FALSE(SaveLibrary::KeyExists("DATAS_Todolist", path));
    ASSERT_TRUE(SaveLibrary::Save("DATAS_Todolist", TodoMap{{1, "a"}}, Enc(path)));
    SaveLibrary::ClearCache();

    EXPECT_TRUE(SaveLibrary::FileExists(path));
    // A bare path means default settings, which name no encryption. The sealed file is still
    // recognised and opened with the default password, so callers can ask about a store without
    // knowing how it was written.
    EXPECT_TRUE(SaveLibrary::KeyExists("DATAS_Todolist", path));
    SaveSettings defaults = SaveSettings::Default();
    defaults.path = path;
    EXPECT_EQ(defaults.encryption, SaveSettings::Encryption::None);
    EXPECT_TRUE(SaveLibrary::KeyExists("DATAS_Todolist", defaults));
    EXPECT_FALSE(SaveLibrary::KeyExists("DATAS_todolist", path)) << "keys are case-sensitive";
    EXPECT_EQ(SaveLibrary::Keys(SaveSettings::File(path)), (std::vector<std::string>{"DATAS_Todolist"}));

    ASSERT_TRUE(SaveLibrary::DeleteFile(path));
    EXPECT_FALSE(SaveLibrary::FileExists(path));
    // The backup must go with the file; otherwise the next load would take the store for a lost
    // one and bring it back.
    EXPECT_FALSE(fs::exists(File(path + ".bak")));
    EXPECT_TRUE(SaveLibrary::DeleteFile(path)) << "deleting a missing file is no error";
}

TEST_F(SaveLibraryTest, WithoutAnyPasswordAnEncryptedFileIsLeftAlone) {
    const std::string path = "SaveData/data_flights.es3";
    ASSERT_TRUE(SaveLibrary::Save("DATAS_Flights", Texts{"f"}, Enc(path)));
    const std::string bytes = ReadBytes(File(path));
    SaveLibrary::SetDefaultPassword("");
    SaveLibrary::ClearCache();

    EXPECT_FALSE(SaveLibrary::KeyExists("DATAS_Flights", path));
    // Saving one key rewrites the whole store, so when the existing content cannot be read the
    // save must fail, or the keys already there would be lost.
    EXPECT_FALSE(SaveLibrary::Save("DATAS_Flights", Texts{"g"}, SaveSettings::File(path)));
    EXPECT_TRUE(Logged("no password"));
    EXPECT_EQ(ReadBytes(File(path)), bytes);
    // A missing password is not damage: the file keeps its name and content, and the right
    // password still opens it below.
    EXPECT_FALSE(fs::exists(File(path + ".corrupt-1")));
    EXPECT_EQ(SaveLibrary::Load<Texts>("DATAS_Flights", Enc(path)), (Texts{"f"}));
}

TEST_F(SaveLibraryTest, AnEncryptedStoreIsNeverRewrittenInTheClear) {
    const std::string path = "SaveData/data_gamedata.es3";
    ASSERT_TRUE(SaveLibrary::Save("DATAS_Gamedata", Texts{"row"}, Enc(path)));
    // The store could be read here, since the default password is set. The refusal is about the
    // plain settings, which would put every key of the store on disk unencrypted.
    EXPECT_FALSE(SaveLibrary::Save("other", Texts{"x"}, SaveSettings::File(path)));
    EXPECT_TRUE(Logged("in the clear"));
    SaveLibrary::ClearCache();
    EXPECT_EQ(SaveLibrary::Load<Texts>("DATAS_Gamedata", Enc(path)), (Texts{"row"}));
    EXPECT_EQ(ReadBytes(File(path)).substr(0, 4), "VSAV");
}

// --- damaged files ---------------------------------------------------------------------------

enum class Damage { TruncateHalf, TruncateToHeader, FlipCiphertextByte, FlipSaltByte, FlipTagByte, Empty,
                    OtherPassword, PlainTruncated, PlainNotAStore, PlainNestedTooDeep };

// One row of the table: the name becomes the test's name, and withBackup decides whether an older
// save precedes the damaged one.
struct DamageCase {
    const char* name;
    Damage damage;
    bool withBackup;
};

class SaveDamage : public SaveLibraryTest, public ::testing::WithParamInterface<DamageCase> {};

// Follows one damaged file through the whole recovery: the load moves it aside, tries the backup,
// and ends either with the older value restored or with no store at all, after which saving must
// work as usual.
TEST_P(SaveDamage, FileIsMovedAsideReportedThenBackupTriedElseNoValue) {
    const DamageCase c = GetParam();
    const std::string path = "SaveData/data_bldCount.es3";
    const bool plain = c.damage == Damage::PlainTruncated || c.damage == Damage::PlainNotAStore ||
                       c.damage == Damage::PlainNestedTooDeep;
    const SaveSettings s = plain ? SaveSettings::File(path) : Enc(path);
    // Written under another password, the backup is no better than the file.
    const SaveSettings writer = c.damage == Damage::OtherPassword ? Enc(path, "Other_pw_2") : s;
    const CountMap older{{1, 1}, {2, 2}};
    const CountMap newer{{1, 5}};
    // The first save of a path leaves no backup; only the second one turns the first into .bak.
    // With a backup, the older map {1: 1, 2: 2} is therefore what recovery should give, never the
    // newer {1: 5}.
    if (c.withBackup) {
        ASSERT_TRUE(SaveLibrary::Save("DATAS_BuildingCount", older, writer));
    }
    ASSERT_TRUE(SaveLibrary::Save("DATAS_BuildingCount", newer, writer));

    std::string bytes = ReadBytes(File(path));
    switch (c.damage) {
        case Damage::TruncateHalf: bytes.resize(bytes.size() / 2); break;
        // Exactly the header remains, so its fields are all readable but no ciphertext or tag
        // follows.
        case Damage::TruncateToHeader: bytes.resize(40); break;
        // Byte 45 lies past the 40 header bytes, so the key derived is still the right one and
        // only authentication can notice the change.
        case Damage::FlipCiphertextByte: bytes[45] ^= 0x01; break;
        // Byte 13 is inside the salt, so a different key is derived from the right password and
        // the file fails to open.
        case Damage::FlipSaltByte: bytes[13] ^= 0x80; break;
        case Damage::FlipTagByte: bytes.back() ^= 0x10; break;
        case Damage::Empty: bytes.clear(); break;
        case Damage::OtherPassword: break;
        case Damage::PlainTruncated: bytes.resize(bytes.size() - 3); break;
        // Valid JSON, but the entry is a bare array instead of an object with kind and value.
        case Damage::PlainNotAStore: bytes = R"({"DATAS_BuildingCount":[1,2]})"; break;
        case Damage::PlainNestedTooDeep: {
            // The same entry, its value nested far past what any store holds.
            const auto kind = nlohmann::json::parse(bytes)["DATAS_BuildingCount"]["kind"].dump();
            // The kind is taken from the real file so that it matches the requested type; the
            // depth of 100,000 arrays is the only thing wrong. Handling such a value recursively
            // could exhaust the stack, so it has to be refused and not crash.
            bytes = R"({"DATAS_BuildingCount":{"kind":)" + kind + R"(,"value":)" + std::string(100000, '[') +
                    std::string(100000, ']') + "}}";
            break;
        }
    }
    WriteBytes(File(path), bytes);
    SaveLibrary::ClearCache();

    // The load itself triggers the recovery. In the other-password cases s carries the fixture's
    // password while the file was written under another one.
    auto loaded = SaveLibrary::Load<CountMap>("DATAS_BuildingCount", s);
    EXPECT_EQ(ReadBytes(File(path + ".corrupt-1")), bytes) << "the damaged file is kept as it was";
    EXPECT_TRUE(Logged("moved to"));
    EXPECT_FALSE(Logged(kPassword) || Logged("Other_pw_2")) << "passwords never reach the log";
    const bool backupUsable = c.withBackup && c.damage != Damage::OtherPassword;
    if (backupUsable) {
        ASSERT_TRUE(loaded.has_value());
        EXPECT_TRUE(*loaded == older);
        EXPECT_TRUE(Logged("restored"));
        // Without clearing the cache, the second load could be answered from memory and would not
        // prove that the file was put back.
        SaveLibrary::ClearCache();
        EXPECT_TRUE(*SaveLibrary::Load<CountMap>("DATAS_BuildingCount", s) == older) << "restored on disk";
    } else {
        EXPECT_FALSE(loaded.has_value());
        // Once moved aside with nothing to restore, the store counts as absent, not as present and
        // empty.
        EXPECT_FALSE(SaveLibrary::FileExists(s));
        EXPECT_FALSE(SaveLibrary::KeyExists("DATAS_BuildingCount", s));
        // The backup was tried, failed under the same password and was set aside as well, so
        // neither copy is lost.
        if (c.withBackup) {
            EXPECT_TRUE(fs::exists(File(path + ".bak.corrupt-1")));
        }
    }
    // The store carries on: a new save works and the damaged copy stays untouched.
    ASSERT_TRUE(SaveLibrary::Save("DATAS_BuildingCount", newer, s));
    SaveLibrary::ClearCache();
    EXPECT_TRUE(*SaveLibrary::Load<CountMap>("DATAS_BuildingCount", s) == newer);
    EXPECT_EQ(ReadBytes(File(path + ".corrupt-1")), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDamage,
    ::testing::Values(DamageCase{"TruncatedHalf", Damage::TruncateHalf, false},
                      DamageCase{"TruncatedHalfWithBackup", Damage::TruncateHalf, true},
                      DamageCase{"HeaderOnly", Damage::TruncateToHeader, true},
                      DamageCase{"FlippedCiphertext", Damage::FlipCiphertextByte, false},
                      DamageCase{"FlippedCiphertextWithBackup", Damage::FlipCiphertextByte, true},
                      DamageCase{"FlippedSalt", Damage::FlipSaltByte, true},
                      DamageCase{"FlippedTag", Damage::FlipTagByte, true},
                      DamageCase{"Empty", Damage::Empty, true},
                      DamageCase{"OtherPassword", Damage::OtherPassword, false},
                      DamageCase{"OtherPasswordWithBackup", Damage::OtherPassword, true},
                      DamageCase{"PlainTruncated", Damage::PlainTruncated, true},
                      DamageCase{"PlainNotAStore", Damage::PlainNotAStore, false},
                      DamageCase{"PlainNestedTooDeep", Damage::PlainNestedTooDeep, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveLibraryTest, DamagedCopiesCountUpAndAreNeverReplaced) {
    const std::string path = "x.es3";
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(SaveLibrary::Save("k", round, Enc(path)));
        WriteBytes(File(path), "garbage " + std::to_string(round));
        SaveLibrary::ClearCache();
        // There is no backup to fall back on: the round before moved its file away, so each save
        // here creates the file afresh and leaves no .bak.
        EXPECT_FALSE(SaveLibrary::Load<int>("k", Enc(path)).has_value());
    }
    EXPECT_EQ(ReadBytes(File(path + ".corrupt-1")), "garbage 1");
    EXPECT_EQ(ReadBytes(File(path + ".corrupt-2")), "garbage 2");
    EXPECT_EQ(ReadBytes(File(path + ".corrupt-3")), "garbage 3");
}

TEST_F(SaveLibraryTest, ALostFileComesBackFromItsBackupButADeletedOneStaysDeleted) {
    const std::string path = "lost.es3";
    ASSERT_TRUE(SaveLibrary::Save("k", 1, Enc(path)));
    ASSERT_TRUE(SaveLibrary::Save("k", 2, Enc(path)));  // the backup now holds 1
    // Removes the file but not its backup, as a loss outside the library would. The load then
    // gives 1, the value before the last save; the 2 is gone.
    fs::remove(File(path));
    SaveLibrary::ClearCache();
    EXPECT_EQ(SaveLibrary::Load<int>("k", Enc(path)), 1);
    EXPECT_TRUE(fs::exists(File(path)));  // put back, so the next save has a file to back up
    EXPECT_TRUE(Logged("missing"));

    // DeleteFile takes the backup too, and that is what tells a deliberate delete from a loss.
    ASSERT_TRUE(SaveLibrary::DeleteFile(Enc(path)));
    SaveLibrary::ClearCache();
    EXPECT_FALSE(SaveLibrary::Load<int>("k", Enc(path)).has_value());
    EXPECT_FALSE(fs::exists(File(path + ".bak")));
}

// A header may claim any count of key-derivation rounds; one the game never writes is damage,
// refused before any derivation is paid: the file goes aside and the backup is tried.
TEST_F(SaveLibraryTest, KeyDerivationCountsOutsideWhatTheGameWritesAreDamage) {
    struct Case {
        std::uint32_t count;
        bool refused;  // else the header is only changed, which its authentication finds
    };
    // 100000 is the largest count accepted and 1,000, used by the fixture, is accepted too; 999
    // and 100001 lie just outside. Zero and the huge values guard against a header that skips the
    // derivation or makes it take very long.
    const Case cases[] = {{0, true},      {999, true},      {100000, false},     {100001, true},
                          {10000000, true}, {0xFFFFFFFFu, true}};
    const std::string path = "SaveData/data_flights.es3";
    for (const Case& c : cases) {
        // Clears earlier damaged copies too, so that numbering starts again at .corrupt-1 for each
        // count. The folder's salt lies outside SaveData and stays.
        fs::remove_all(File("SaveData"));
        SaveLibrary::ClearCache();
        logs_.clear();
        ASSERT_TRUE(SaveLibrary::Save("k", 1, Enc(path)));
        ASSERT_TRUE(SaveLibrary::Save("k", 2, Enc(path)));  // the backup holds 1, written with 1,000 rounds
        std::string bytes = ReadBytes(File(path));
        // Writes the count little-endian at offset 8: 999 is 0x3E7, so the bytes become E7 03 00
        // 00.
        for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<char>((c.count >> (8 * i)) & 0xFF);
        WriteBytes(File(path), bytes);
        SaveLibrary::ClearCache();
        const std::size_t derivations = SaveLibrary::KeyDerivationCount();
        // The probe has to come before the load, because the load moves the damaged file aside.
        const auto probe = SaveLibrary::ProbeFile(Enc(path));
        EXPECT_EQ(SaveLibrary::Load<int>("k", Enc(path)), 1) << c.count << ": the backup is read";
        EXPECT_TRUE(fs::exists(File(path + ".corrupt-1"))) << c.count;
        // For 100000 the count is plausible, so a derivation is paid before authentication fails;
        // the checks below hold only for counts refused outright.
        if (!c.refused) continue;
        EXPECT_EQ(probe, SaveLibrary::Probe::Damaged) << c.count;
        EXPECT_TRUE(Logged("key derivation count " + std::to_string(c.count))) << c.count;
        // Only the backup's own key is derived.
        EXPECT_LE(SaveLibrary::KeyDerivationCount(), derivations + 1) << c.count;
    }
}

// The game hears of each recovery once it is settled, with the file and where its bytes went.
TEST_F(SaveLibraryTest, EveryRecoveryIsToldWithItsFileAndOutcome) {
    // Collects what the listener receives, so the test can check both the content and the number
    // of calls.
    std::vector<SaveLibrary::Recovery> told;
    SaveLibrary::SetRecoveryListener([&](const SaveLibrary::Recovery& r) { told.push_back(r); });
    struct Case {
        const char* what;
        bool withBackup;
        bool damaged;  // else the file is lost
        bool restored;
        const char* keptAs;
    };
    const Case cases[] = {
        {"damaged, good backup", true, true, true, ".corrupt-1"},
        {"damaged, no backup", false, true, false, ".corrupt-1"},
        {"lost, good backup", true, false, true, ""},
    };
    const std::string path = "SaveData/data_todolist.es3";
    for (const Case& c : cases) {
        fs::remove_all(File("SaveData"));
        SaveLibrary::ClearCache();
        told.clear();
        // Only with this extra save does the next one leave a backup, which holds 1.
        if (c.withBackup) {
            ASSERT_TRUE(SaveLibrary::Save("k", 1, Enc(path)));
        }
        ASSERT_TRUE(SaveLibrary::Save("k", 2, Enc(path)));
        if (c.damaged) WriteBytes(File(path), "damaged");
        else fs::remove(File(path));
        SaveLibrary::ClearCache();
        EXPECT_EQ(SaveLibrary::Load<int>("k", Enc(path)).has_value(), c.restored) << c.what;
        ASSERT_EQ(told.size(), 1u) << c.what;
        EXPECT_EQ(told[0].file, File(path)) << c.what;
        EXPECT_EQ(told[0].restored, c.restored) << c.what;
        // A damaged file's new name is reported in full; a lost file left no bytes to keep, so its
        // path is empty.
        EXPECT_EQ(told[0].keptAs, *c.keptAs ? fs::path(File(path).string() + c.keptAs) : fs::path()) << c.what;
        // Settled: reading again tells nothing new.
        SaveLibrary::Load<int>("k", Enc(path));
        EXPECT_EQ(told.size(), 1u) << c.what;
    }
    // A sound file or a missing one with no backup is no recovery.
    told.clear();
    ASSERT_TRUE(SaveLibrary::Save("k", 3, Enc("SaveData/sound.es3")));
    SaveLibrary::ClearCache();
    SaveLibrary::Load<int>("k", Enc("SaveData/sound.es3"));
    SaveLibrary::Load<int>("k", Enc("SaveData/never.es3"));
    EXPECT_TRUE(told.empty());
}

// Probing tells a file of another password from a damaged one and changes nothing on disk.
TEST_F(SaveLibraryTest, ProbeTellsAnotherPasswordFromDamageAndMovesNothing) {
    ASSERT_TRUE(SaveLibrary::Save("k", 1, Enc("a.es3", "Other_pw_2")));
    ASSERT_TRUE(SaveLibrary::Save("k", 1, Enc("b.es3")));
    // Thirty bytes end inside the nonce, which runs from 28 to 39, so the header itself is
    // incomplete. That is damage whatever the password, unlike "a.es3", whose header is whole.
    WriteBytes(File("c.es3"), ReadBytes(File("b.es3")).substr(0, 30));
    ASSERT_TRUE(SaveLibrary::Save("k", 1, SaveSettings::File("d.es3")));
    WriteBytes(File("e.es3"), "{not json");
    SaveLibrary::ClearCache();
    EXPECT_EQ(SaveLibrary::ProbeFile(Enc("a.es3")), SaveLibrary::Probe::FailsAuthentication);
    const std::size_t decodes = SaveLibrary::FileDecodeCount();
    EXPECT_EQ(SaveLibrary::ProbeFile(Enc("b.es3")), SaveLibrary::Probe::Opens);
    EXPECT_EQ(SaveLibrary::ProbeFile(Enc("c.es3")), SaveLibrary::Probe::Damaged);
    // A plain store opens even though the settings ask for encryption, since the probe goes by the
    // file's content.
    EXPECT_EQ(SaveLibrary::ProbeFile(Enc("d.es3")), SaveLibrary::Probe::Opens);
    EXPECT_EQ(SaveLibrary::ProbeFile(Enc("e.es3")), SaveLibrary::Probe::Damaged);
    EXPECT_EQ(SaveLibrary::ProbeFile(Enc("none.es3")), SaveLibrary::Probe::Missing);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(File(""))) names.push_back(e.path().filename().string());
    // The order of directory_iterator is unspecified, so the names are sorted before the
    // comparison. The exact list shows that no .corrupt copy appeared; save_salt comes from the
    // encrypted saves.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.es3", "b.es3", "c.es3", "d.es3", "e.es3", "save_salt"}));
    EXPECT_EQ(SaveLibrary::FileDecodeCount(), decodes) << "nothing read into the cache";
}

// --- interrupted writes ----------------------------------------------------------------------

struct FaultCase {
    const char* name;
    bool encrypted;
    double at;  // fraction of the new file's bytes written before the crash
};

class SaveInterrupted : public SaveLibraryTest, public ::testing::WithParamInterface<FaultCase> {};

// Stops a save after a chosen share of its bytes and checks that the former file is untouched.
// This rests on new content going to a temporary file that replaces the old one only when
// complete.
TEST_P(SaveInterrupted, OldFileStaysWholeAndLoads) {
    const FaultCase c = GetParam();
    const std::string path = "SaveData/data_tileSave_Ville002.es3";
    const SaveSettings s = c.encrypted ? Enc(path) : SaveSettings::File(path);
    const TileMap older{{1, {"5", "1", "3", "stamp", "60"}}};
    const TileMap newer{{1, {"5", "1", "4", "stamp2", "120"}}, {2, {"6", "1", "1", "stamp3", "30"}}};
    ASSERT_TRUE(SaveLibrary::Save("DATAS_TileSave", older, s));
    const std::string oldBytes = ReadBytes(File(path));

    // The same store written elsewhere tells how long the new file is.
    const std::string probe = "probe.es3";
    // Same value, same settings apart from the path, hence the same length. The real path cannot
    // be used for measuring, as that would replace the file the test wants to keep.
    ASSERT_TRUE(SaveLibrary::Save("DATAS_TileSave", newer, c.encrypted ? Enc(probe) : SaveSettings::File(probe)));
    const auto total = static_cast<std::size_t>(fs::file_size(File(probe)));
    // Rounds down, and 1.0 gives the full length: every byte is written, yet the crash comes
    // before the rename, so the old file must still win.
    const auto killAt = static_cast<std::size_t>(c.at * static_cast<double>(total));

    std::size_t seenMax = 0;
    // The hook gets the number of bytes written so far and returns true to stop there. The test is
    // for equality, so the save must report the exact count killAt; seenMax then proves that it
    // went no further.
    SaveLibrary::SetWriteFaultForTests([&](std::size_t written) {
        seenMax = std::max(seenMax, written);
        return written == killAt;
    });
    EXPECT_FALSE(SaveLibrary::Save("DATAS_TileSave", newer, s));
    // Must be cleared before the later saves, which would otherwise stop at the same count.
    SaveLibrary::SetWriteFaultForTests(nullptr);
    EXPECT_EQ(seenMax, killAt);
    EXPECT_TRUE(Logged("interrupted"));

    EXPECT_EQ(ReadBytes(File(path)), oldBytes);
    SaveLibrary::ClearCache();  // as after the crash and a restart
    auto loaded = SaveLibrary::Load<TileMap>("DATAS_TileSave", s);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(*loaded == older);
    // An interrupted save must not look like damage at the next start: the half-written bytes are
    // never taken for the store.
    EXPECT_FALSE(fs::exists(File(path + ".corrupt-1")));

    ASSERT_TRUE(SaveLibrary::Save("DATAS_TileSave", newer, s)) << "the next save overwrites the stale .tmp";
    SaveLibrary::ClearCache();
    EXPECT_TRUE(*SaveLibrary::Load<TileMap>("DATAS_TileSave", s) == newer);
}

INSTANTIATE_TEST_SUITE_P(Offsets, SaveInterrupted,
                         ::testing::Values(FaultCase{"AesNothing", true, 0.0}, FaultCase{"AesHeader", true, 0.05},
                                           FaultCase{"AesHalf", true, 0.5}, FaultCase{"AesAllButTag", true, 0.97},
                                           FaultCase{"AesAllNotRenamed", true, 1.0},
                                           FaultCase{"PlainFirstByte", false, 0.01},
                                           FaultCase{"PlainHalf", false, 0.5},
                                           FaultCase{"PlainAllNotRenamed", false, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- cache, resources, paths -----------------------------------------------------------------

TEST_F(SaveLibraryTest, RepeatedLoadsDecodeOnceUntilTheFileChangesOnDisk) {
    const std::string path = "c.es3";
    ASSERT_TRUE(SaveLibrary::Save("k", Texts{"one"}, Enc(path)));
    // "one" and "two" have the same length, so both files have the same size. After the copy
    // below, size alone cannot reveal that the file changed.
    ASSERT_TRUE(SaveLibrary::Save("k", Texts{"two"}, Enc("other.es3")));
    SaveLibrary::ClearCache();
    const std::size_t before = SaveLibrary::FileDecodeCount();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SaveLibrary::Load<Texts>("k", Enc(path)), (Texts{"one"}));
    EXPECT_TRUE(SaveLibrary::KeyExists("k", path));
    // Five loads and a KeyExists cost a single decode, although KeyExists came with default
    // settings and the loads with encrypted ones.
    EXPECT_EQ(SaveLibrary::FileDecodeCount(), before + 1);

    // Someone else replaces the file (a restore, another process): the next load sees it.
    fs::copy_file(File("other.es3"), File(path), fs::copy_options::overwrite_existing);
    EXPECT_EQ(SaveLibrary::Load<Texts>("k", Enc(path)), (Texts{"two"}));

    // A cached file opened with one password is not handed out under another.
    EXPECT_FALSE(SaveLibrary::Load<Texts>("k", Enc(path, "Wrong_pw_9")).has_value());
}

TEST_F(SaveLibraryTest, PresetsAreWrittenUnderTheDataFolderAndReadAsResources) {
    const InventoryMap preset{{12, {"12,1,3"}}, {4, {"4,1,0"}}};
    // Written plainly with default settings under the data folder ...
    ASSERT_TRUE(SaveLibrary::Save("DATAS_Inventory", preset,
                                  SaveSettings::File("Resources/PresetDatas/High/data_inventory.bytes")));
    const std::string bytes = ReadBytes(File("Resources/PresetDatas/High/data_inventory.bytes"));
    EXPECT_EQ(bytes.front(), '{') << "presets are plain JSON";
    // ... and read back as packed resources.
    const auto res = SaveSettings::Resource("PresetDatas/High/data_inventory.bytes");
    // The resource path leaves out "Resources/", since it is resolved from the resources root,
    // which SetUp placed there; both paths name the same file.
    EXPECT_TRUE(SaveLibrary::FileExists(res));
    EXPECT_TRUE(SaveLibrary::KeyExists("DATAS_Inventory", res));
    EXPECT_TRUE(*SaveLibrary::Load<InventoryMap>("DATAS_Inventory", res) == preset);

    // Resources can be read but neither saved nor deleted, even though this one is an ordinary
    // writable file on disk.
    EXPECT_FALSE(SaveLibrary::Save("DATAS_Inventory", preset, res));
    EXPECT_FALSE(SaveLibrary::DeleteFile(res));
    EXPECT_TRUE(Logged("read-only"));

    // A damaged resource is reported but not moved: the package is not ours to change.
    WriteBytes(File("Resources/PresetDatas/Low/data_inventory.bytes"), "{broken");
    EXPECT_FALSE(SaveLibrary::Load<InventoryMap>("DATAS_Inventory",
                                                 SaveSettings::Resource("PresetDatas/Low/data_inventory.bytes")));
    EXPECT_TRUE(fs::exists(File("Resources/PresetDatas/Low/data_inventory.bytes")));
    EXPECT_FALSE(fs::exists(File("Resources/PresetDatas/Low/data_inventory.bytes.corrupt-1")));
}

TEST_F(SaveLibraryTest, PathsOutsideTheFolderAreRefused) {
    // The first three lead out of the base folder, one of them only after entering a subfolder,
    // and one by being absolute. The last three name no file at all.
    for (const std::string bad : {"../escape.es3", "a/../../escape.es3", "/tmp/abs.es3", "", "dir/", "."}) {
        SCOPED_TRACE(bad);
        logs_.clear();
        EXPECT_FALSE(SaveLibrary::Save("k", 1, SaveSettings::File(bad)));
        EXPECT_FALSE(SaveLibrary::FileExists(bad));
        EXPECT_FALSE(logs_.empty());
    }
    // "../escape.es3" would land one level above the base folder, which is the test folder itself.
    EXPECT_FALSE(fs::exists(dir_.path() / "escape.es3"));
    // This path would resolve to a/ok.es3, inside the folder, and is refused all the same; the
    // rule is on the component, not on where the path ends. A single "." is harmless and accepted.
    EXPECT_FALSE(SaveLibrary::Save("k", 1, SaveSettings::File("a/b/../ok.es3"))) << "no '..' at all";
    EXPECT_TRUE(SaveLibrary::Save("k", 1, SaveSettings::File("a/./ok.es3")));
    EXPECT_TRUE(fs::exists(File("a/ok.es3")));
}

TEST_F(SaveLibraryTest, NothingIsWrittenBeforeABaseFolderIsSet) {
    // Undoes SetUp's base folder. The fixture's logger is replaced as well, so the messages are
    // gathered in a local list.
    SaveLibrary::ResetForTests();
    std::vector<std::string> logs;
    SaveLibrary::SetLogger([&](const std::string& m) { logs.push_back(m); });
    EXPECT_FALSE(SaveLibrary::Save("k", 1, SaveSettings::Default()));
    EXPECT_FALSE(SaveLibrary::FileExists(SaveSettings::Default()));
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs[0].find("base folder not set"), std::string::npos);
}

// Uses TEST without the fixture, which would lower the round count to 1,000; here the default has
// to be the one in force.
TEST(SaveLibraryKdf, DefaultCountIsPaidOncePerFileNotPerSave) {
    TestFolder dir;
    SaveLibrary::ResetForTests();
    SaveLibrary::SetBaseFolder(dir.path());
    SaveLibrary::SetLogger([](const std::string&) {});
    const auto s = SaveSettings::Encrypted("SaveData/data_gamedata.es3", "Test_pass_2");
    const std::size_t start = SaveLibrary::KeyDerivationCount();
    // Five saves of one file under one password derive the key once, so the slow step is not
    // repeated at each save.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(SaveLibrary::Save("DATAS_Gamedata", Texts{std::to_string(i)}, s));
    EXPECT_EQ(SaveLibrary::KeyDerivationCount(), start + 1);
    const std::string bytes = ReadBytes(dir.path() / "SaveData/data_gamedata.es3");
    const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
    // Reads the little-endian count from offset 8. The top byte is made unsigned first, because
    // shifting an int left by 24 would run into the sign bit for values from 0x80.
    const unsigned count = head[8] | head[9] << 8 | head[10] << 16 | unsigned(head[11]) << 24;
    EXPECT_EQ(count, 100000u);
    SaveLibrary::ClearCache();
    EXPECT_EQ(SaveLibrary::Load<Texts>("DATAS_Gamedata", s), (Texts{"4"}));
    // There is no TearDown here, so the shared state has to be reset by hand.
    SaveLibrary::ResetForTests();
}

}  // namespace
}  // namespace engine
