#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/Configure.h"
#include "platform/DataFolder.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendService.h"
#include "platform/backend/DeviceCredentialStore.h"
#include "platform/backend/HttpClient.h"
#include "platform/backend/HttpServer.h"
#include "platform/backend/HttpTransport.h"
#include "tests/platform/TempFolder.h"

using platform::BackendRequest;
using platform::BackendService;
using platform::Configure;
using Json = nlohmann::ordered_json;

namespace {

std::string Deep(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

BackendRequest Call(const std::string& op, Json args, const std::string& credential) {
    BackendRequest r;
    r.op = op;
    r.uuid = "G:a";
    r.credential = credential;
    r.args = std::move(args);
    return r;
}

class BackendDeepJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        BackendRequest hello;
        hello.op = "SetUUID";
        hello.uuid = "G:a";
        credential = service->Handle(hello).credential;
        ASSERT_FALSE(credential.empty());
    }
    int Load(const std::string& key) {
        return service->Handle(Call("StorageLoad", {{"key", key}}, credential)).state;
    }

    TempFolder tmp;
    std::shared_ptr<BackendService> service =
        std::make_shared<BackendService>(tmp.Sub("s.sqlite"), [] { return int64_t{1'767'225'600}; });
    std::string credential;
};

// A request whose arguments nest deeper than the bound is refused as it is read: the shared
// service answers 400, stores nothing and goes on serving everyone else.
TEST_F(BackendDeepJsonTest, ADeepRequestIsRefusedOverHttpAndTheServiceGoesOn) {
    platform::BackendServer server(service);
    const int port = server.Start(0);
    struct Case {
        const char* what;
        int depth;
        int status;
    };
    // Deepest first, so a refused request that was stored after all would show below.
    const Case cases[] = {
        {"a hundred thousand deep", 100000, 400},
        {"one past the bound", 64, 400},  // inside args, itself inside the request: 66 levels
        {"at the bound", 62, 200},
    };
    for (const auto& c : cases) {
        const std::string key = "slot" + std::to_string(c.depth);
        Json request = Call("StorageSave", {{"key", key}, {"value", "{}"}, {"isPrivate", true}}, credential).ToJson();
        std::string body = request.dump();
        const std::string marker = "\"isPrivate\":true";
        body.insert(body.find(marker) + marker.size(), ",\"extra\":" + Deep(c.depth));
        auto answer = platform::HttpClient::Post(port, platform::BackendServer::kCallPath, body, 10000);
        ASSERT_TRUE(answer.ok) << c.what << ": " << answer.error;
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
        if (c.status == 400) {
            EXPECT_NE(answer.body.find("nests too deep"), std::string::npos) << answer.body;
            EXPECT_EQ(Load(key), Configure::PV_API_STATE_NOT_FOUND) << c.what;
        } else {
            EXPECT_EQ(Load(key), Configure::PV_API_STATE_SUCCESS) << c.what;
        }
        auto health = platform::HttpClient::Post(port, "/health", "", 2000);
        EXPECT_EQ(health.status, 200) << "after " << c.what;
    }
    server.Stop();
}

// Values the service keeps for players to read back (cloud snapshots, summaries, operator
// records) are checked the same way, so no client is handed a text that would crash it.
TEST_F(BackendDeepJsonTest, KeptValuesAreBoundedForPlayersAndTheOperator) {
    const std::string before = service->Dump().dump();
    for (const std::string& value : {Deep(65), Deep(100000), "[" + Deep(64) + "]"}) {
        auto saved = service->Handle(Call("StorageSave", {{"key", "cloud"}, {"value", value}, {"isPrivate", true}}, credential));
        EXPECT_EQ(saved.state, Configure::PV_API_STATE_INVALID) << value.size();
        EXPECT_NE(saved.message.find("nests too deep"), std::string::npos) << saved.message;
        EXPECT_THROW(service->SetOperatorRecord(BackendService::kRecordInfo, value), std::invalid_argument);
    }
    EXPECT_EQ(Load("cloud"), Configure::PV_API_STATE_NOT_FOUND);
    EXPECT_EQ(service->Dump().dump(), before);
    // At the bound it is an ordinary value.
    EXPECT_EQ(service->Handle(Call("StorageSave", {{"key", "cloud"}, {"value", Deep(64)}, {"isPrivate", true}}, credential)).state,
              Configure::PV_API_STATE_SUCCESS);
}

// The game's side: a shared service answering with a deep document is a malformed answer,
// not a crash of the game.
TEST(BackendDeepAnswerTest, ADeepAnswerIsAMalformedAnswer) {
    std::string answerBody;
    platform::HttpServer fake([&](const platform::HttpServer::Request&) {
        return platform::HttpServer::Response{200, "application/json", answerBody};
    });
    const int port = fake.Start(0);
    platform::HttpTransport transport(port, 10000);
    BackendRequest r;
    r.op = "AccessEvent";
    r.uuid = "G:a";
    answerBody = R"({"state":1,"message":"","data":{"open_id":"ABCDEF"}})";
    auto fine = transport.Exchange(r);
    EXPECT_EQ(fine.state, Configure::PV_API_STATE_SUCCESS);
    answerBody = R"({"state":1,"message":"","data":{"open_id":"ABCDEF","x":)" + Deep(100000) + "}}";
    auto deep = transport.Exchange(r);
    EXPECT_EQ(deep.state, Configure::PV_API_STATE_FAILED);
    EXPECT_EQ(deep.message, "malformed service answer");
    fake.Stop();
}

// The device's credential file is read back and rewritten whole: a deep one is set aside as
// damaged and the device keeps working.
TEST(DeviceCredentialDeepFileTest, ADeepFileIsSetAsideAndTheStoreWorksOn) {
    TempFolder tmp;
    platform::DataFolder folder(tmp.path());
    folder.WriteAtomic(platform::DeviceCredentialStore::kFile,
                       R"({"G:a":"old","x":)" + Deep(100000) + "}", 0600);
    platform::DeviceCredentialStore store(folder);
    EXPECT_EQ(store.Find("G:a"), std::nullopt);
    store.Keep("G:b", "new");
    EXPECT_EQ(store.Find("G:b"), "new");
    EXPECT_NE(store.problem(), "");
    EXPECT_TRUE(folder.ReadText(std::string(platform::DeviceCredentialStore::kFile) + ".bad").has_value());
}

}  // namespace
