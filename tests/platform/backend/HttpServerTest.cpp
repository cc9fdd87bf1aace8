#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/backend/HttpClient.h"
#include "platform/backend/HttpServer.h"
#include "platform/backend/HttpWire.h"

using platform::HttpClient;
using platform::HttpServer;

namespace {

HttpServer::Response Echo(const HttpServer::Request& r) { return {200, "text/plain", r.method + " " + r.path + " " + r.body}; }

TEST(HttpServerTest, ServesLoopbackPostsWithinTheirLimits) {
    HttpServer::Limits limits;
    limits.maxBody = 1000;
    limits.timeoutMs = 300;
    HttpServer server(Echo, limits);
    const int port = server.Start(0);
    ASSERT_GT(port, 0);

    auto ok = HttpClient::Post(port, "/v1/call", "hello", 2000);
    ASSERT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "POST /v1/call hello");

    auto big = HttpClient::Post(port, "/v1/call", std::string(1001, 'x'), 2000);
    ASSERT_TRUE(big.ok);
    EXPECT_EQ(big.status, 413);

    // A client that connects and says nothing is dropped after the deadline, and the others
    // are served meanwhile.
    int idle = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    ASSERT_EQ(connect(idle, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(HttpClient::Post(port, "/x", "", 2000).status, 200);
    char byte;
    EXPECT_EQ(recv(idle, &byte, 1, 0), 0);  // closed by the server, nothing sent
    close(idle);

    server.Stop();
    auto after = HttpClient::Post(port, "/v1/call", "hello", 500);
    EXPECT_FALSE(after.ok);
}

TEST(HttpServerTest, MalformedHeadsAreRefused) {
    HttpServer server(Echo);
    const int port = server.Start(0);
    struct Case {
        const char* what;
        std::string raw;
        const char* status;
    };
    const std::vector<Case> cases = {
        {"header without colon", "POST / HTTP/1.1\r\nbroken\r\n\r\n", " 400 "},
        {"bad length", "POST / HTTP/1.1\r\nContent-Length: 12x\r\n\r\n", " 400 "},
        {"chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", " 400 "},
        {"head too large", "POST / HTTP/1.1\r\nX: " + std::string(platform::HttpWire::kMaxHeadBytes + 10, 'a'), " 400 "},
    };
    for (const auto& c : cases) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ASSERT_TRUE(platform::HttpWire::WriteAll(fd, c.raw, 1000));
        platform::HttpWire::Message answer;
        std::string error;
        ASSERT_TRUE(platform::HttpWire::Read(fd, 10000, 2000, answer, error)) << c.what << ": " << error;
        EXPECT_NE(answer.startLine.find(c.status), std::string::npos) << c.what << ": " << answer.startLine;
        close(fd);
    }
}

TEST(HttpClientTest, OnlyLoopbackUrlsGiveAPort) {
    struct Case {
        const char* url;
        std::optional<int> port;
    };
    const std::vector<Case> cases = {
        {"http://127.0.0.1:8080", 8080}, {"http://127.0.0.1:8080/", 8080}, {"http://127.0.0.1:1", 1},
        {"http://127.0.0.1:0", std::nullopt}, {"http://127.0.0.1:65536", std::nullopt},
        {"http://localhost:8080", std::nullopt}, {"http://10.0.0.1:8080", std::nullopt},
        {"http://127.0.0.1:80@evil:1", std::nullopt}, {"http://127.0.0.1:8080/path", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpClient::LoopbackPort(c.url), c.port) << c.url;
}

}  // namespace
