/*
 * Runs the backend's command line in-process, with its arguments as a vector and its output in
 * string streams. The admin commands of a test share one store file, so what one command changes
 * is visible to the next and to a dump, which the tests use as a snapshot. The serve test runs the
 * command on its own thread and steers it through hooks: one reports the port, the other tells it
 * when to stop. That thread has to be told to stop and then joined before its output is read.
 */
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>
#include <ctime>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "platform/GamesToken.h"
#include "platform/backend/BackendCommand.h"
#include "platform/backend/BackendService.h"
#include "platform/backend/HttpClient.h"
#include "tests/platform/TempFolder.h"

using platform::BackendCommand;

namespace {

class BackendCommandTest : public ::testing::Test {
protected:
    int Run(std::vector<std::string> args) {
        // Emptied first, so a search or dump afterwards sees the text of this run only.
        out.str("");
        err.str("");
        return BackendCommand::Run(args, out, err);
    }
    std::string Db() const { return tmp.Sub("store.sqlite"); }
    // The output of the dump command, used as a text snapshot: two equal dumps mean that nothing
    // visible in the store changed.
    std::string Dump() {
        EXPECT_EQ(Run({"admin", "--db", Db(), "dump"}), 0);
        return out.str();
    }

    TempFolder tmp;
    std::ostringstream out, err;
};

TEST_F(BackendCommandTest, BadInputIsRefusedWithUsageAndChangesNothing) {
    // Gives the store something to lose: the refused commands below name this same coupon, so a
    // partly applied one would show in the second dump.
    ASSERT_EQ(Run({"admin", "--db", Db(), "coupon", "GOODCODE", "Gold", "10"}), 0);
    const std::string before = Dump();
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"launch"},
        {"admin", "record", "VOREL_VELMORINE_INFO", "{}"},  // no --db
        {"admin", "--db", Db(), "record", "player_buildInfo", "{}"},
        {"admin", "--db", Db(), "record", "VOREL_VELMORINE_INFO", "{oops"},
        {"admin", "--db", Db(), "record", "VOREL_VELMORINE_INFO", "@" + tmp.Sub("missing.json")},
        {"admin", "--db", Db(), "mail", "NOBODY", "Gold", "5", "7"},
        {"admin", "--db", Db(), "mail", "*", "Gold", "five", "7"},
        {"admin", "--db", Db(), "coupon", "GOODCODE", "Gold", "10", "--uses", "0"},
        {"admin", "--db", Db(), "coupon", "GOODCODE", "Gold"},
        {"admin", "--db", Db(), "featured", "today", "AAAAAA", "BBBBBB"},
        {"admin", "--db", Db(), "fault", "explode", "1"},
        {"admin", "--db", Db(), "wipe"},
        {"serve", "--db", Db(), "--port", "70000"},
        {"serve", "--db", Db(), "--verbose"},
    };
    for (const auto& args : bad) {
        // Names the failing command line in the message, since the cases share one loop.
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_EQ(Run(args), 2) << joined;
        EXPECT_NE(err.str().find("usage:"), std::string::npos) << joined;
    }
    EXPECT_EQ(Dump(), before);
}

TEST_F(BackendCommandTest, RecordFromFileAndMailToEveryone) {
    const std::string file = tmp.Sub("schedule.json");
    std::ofstream(file) << R"([{"Num":"7","Rate":"3","Start_Date":"a","End_Date":"b"}])";
    ASSERT_EQ(Run({"admin", "--db", Db(), "record", "VOREL_VELMORINE_LimitedBldSchedule", "@" + file}), 0);
    {
        // Scoped so that the service is closed before the next command opens the same file.
        platform::BackendService service(Db());
        for (const char* uuid : {"G:one", "G:two"}) {
            platform::BackendRequest r;
            r.op = "SetUUID";
            r.uuid = uuid;
            ASSERT_EQ(service.Handle(r).state, 1);
        }
    }
    ASSERT_EQ(Run({"admin", "--db", Db(), "mail", "*", "Gold", "100", "7", "maintenance"}), 0);
    // "*" reaches both accounts made above, and each gets its own mail, hence the count of 1
    // unused item in the dump.
    EXPECT_NE(out.str().find("2 player"), std::string::npos);
    const std::string dump = Dump();
    EXPECT_NE(dump.find("\"postbox_unused\": 1"), std::string::npos);
    EXPECT_NE(dump.find("Num"), std::string::npos);
    EXPECT_EQ(dump.find("credential"), std::string::npos);
}

TEST_F(BackendCommandTest, ServeListensOnLoopbackUntilStopped) {
    // Both are shared between threads: the serving thread writes the port and reads the stop flag.
    std::atomic<int> port{0};
    std::atomic<bool> stop{false};
    BackendCommand::Hooks hooks;
    hooks.keepRunning = [&] { return !stop.load(); };
    hooks.onListening = [&](int p) { port = p; };
    std::ostringstream serveOut, serveErr;
    std::thread serving([&] {
        // Port 0 lets the system choose a free one; the real number comes back through
        // onListening.
        BackendCommand::Run({"serve", "--db", Db(), "--port", "0"}, serveOut, serveErr, hooks);
    });
    // Waits 2.5 seconds at most, 500 rounds of 5 ms, for the port to be reported.
    for (int i = 0; i < 500 && port == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GT(port.load(), 0);
    auto health = platform::HttpClient::Post(port, "/health", "", 2000);
    EXPECT_TRUE(health.ok);
    EXPECT_EQ(health.body, "ok");
    auto call = platform::HttpClient::Post(port, "/v1/call", R"({"op":"SetUUID","uuid":"G:cli"})", 2000);
    EXPECT_NE(call.body.find("\"state\":1"), std::string::npos);
    // It signs the games-service tokens of every game that points at it, with its own key kept
    // owner-only beside its store.
    auto signIn = platform::HttpClient::Post(
        port, "/v1/call",
        R"({"op":"GamesSignIn","uuid":"gs-cli","credential":")" + std::string(64, 'c') +
            R"(","args":{"displayName":"Cli"}})",
        2000);
    // (no ASSERT before the server thread is joined)
    const auto answer = nlohmann::json::parse(signIn.body, nullptr, false);
    // The parse above gives a non-object instead of throwing on a bad reply, and the token is then
    // empty. An exception here would destroy a thread that is still joinable, which ends the
    // process.
    const std::string token = answer.is_object() && answer["data"].is_object() ? answer["data"].value("token", "") : "";
    struct stat st {};
    EXPECT_EQ(::stat((Db() + ".games_key").c_str(), &st), 0);
    // The mask keeps only the permission bits: 0600 is read and write for the owner and nothing
    // for anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Loads the key file that the server made beside its store, so the token is verified with the
    // server's own key.
    auto key = platform::GamesTokenKey::LoadOrCreate(platform::DataFolder(tmp.path()), "store.sqlite.games_key");
    auto claims = key->Verify(token, std::time(nullptr));
    EXPECT_TRUE(claims && claims->userId == "gs-cli") << signIn.body;
    // Must come before the join; while the flag is false, keepRunning tells the server to go on
    // and the join would wait.
    stop = true;
    serving.join();
    // Read only after the join, because until then the serving thread may still write to this
    // stream.
    EXPECT_NE(serveOut.str().find("listening on http://127.0.0.1:"), std::string::npos);
}

}  // namespace
