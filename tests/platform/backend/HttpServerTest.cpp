/*
 * Checks the loopback HTTP server from outside, over real sockets on a port it reports from
 * Start(0), and the client's URL rule on its own. Ordinary requests go through HttpClient::Post;
 * raw sockets with HttpWire stand in for clients that stay silent, stop halfway or send a broken
 * head. Handlers answer with Echo, so a body shows which request it belongs to. Several tests run
 * against real deadlines, so their limits and their waits have to be changed together.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/backend/HttpClient.h"
#include "platform/backend/HttpServer.h"
#include "platform/backend/HttpWire.h"

using platform::HttpClient;
using platform::HttpServer;

namespace {

// Joins method, path and body with single spaces: posting "hi" to /x gives "POST /x hi".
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

    // One byte over the limit of 1000. Here ok means that an answer was read at all; the refusal
    // itself is in the status.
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
    // This blocks until the server acts. 0 is an orderly close; a single byte of any error answer
    // would make it 1.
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
        // Kept with a space on either side, so it matches the status field of the start line and
        // not digits inside something else.
        const char* status;
    };
    // The length 12x must not pass as 12. The last head never reaches its closing blank line, so
    // it has to be refused for its size while still incomplete.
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
        // A refusal must arrive as a readable HTTP message; a bare close would fail here.
        ASSERT_TRUE(platform::HttpWire::Read(fd, 10000, 2000, answer, error)) << c.what << ": " << error;
        EXPECT_NE(answer.startLine.find(c.status), std::string::npos) << c.what << ": " << answer.startLine;
        close(fd);
    }
}

// A connection to the server from the given loopback address (each 127.x.y.z is this machine).
int ConnectFrom(const char* source, int port) {
    // The caller owns the returned descriptor and closes it; on failure the result is -1 and
    // nothing stays open.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, source, &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(static_cast<uint16_t>(port));
    // Binding before connecting is what fixes the source address. The port in from is zero, so the
    // system picks a free one.
    if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Looks without waiting and without reading anything. A connection closed by the other side counts
// as readable too, so only a later recv tells data from a close.
bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
}

int64_t MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// Clients that connect and say nothing, or send half a head, hold no answering thread: the
// others are answered at once. Past the address's bound new connections are refused on the
// spot, and the held ones are closed, with nothing said, when their head is late.
TEST(HttpServerTest, IdleConnectionsNeitherDelayOthersNorStayOpen) {
    HttpServer::Limits limits;
    HttpServer server(Echo, limits);
    const int port = server.Start(0);
    // Taken before the first connection, so no held connection's deadline can have begun earlier
    // than this.
    const auto start = std::chrono::steady_clock::now();
    std::vector<int> held;
    for (int i = 0; i < limits.maxPerAddress; ++i) {
        const int fd = ConnectFrom("127.0.0.2", port);
        ASSERT_GE(fd, 0) << "connection " << i;
        // Every second client stops in the middle of a header name; the others send nothing.
        if (i % 2 == 1) {
            ASSERT_TRUE(platform::HttpWire::WriteAll(fd, "POST /slow HTTP/1.1\r\nContent-", 500));
        }
        held.push_back(fd);
    }
    // The bound is full, so each extra connection gets its 503 without having sent a request. This
    // has to happen before the held ones run out of time and free their places.
    for (int i = 0; i < 8; ++i) {
        const int fd = ConnectFrom("127.0.0.2", port);
        ASSERT_GE(fd, 0);
        platform::HttpWire::Message answer;
        std::string error;
        ASSERT_TRUE(platform::HttpWire::Read(fd, 1000, 500, answer, error)) << "refused connection " << i << ": " << error;
        EXPECT_NE(answer.startLine.find(" 503 "), std::string::npos) << answer.startLine;
        close(fd);
    }
    for (int i = 0; i < 8; ++i) {
        const auto sent = std::chrono::steady_clock::now();
        auto answer = HttpClient::Post(port, "/x", "hi", 2000);
        const int64_t took = MsSince(sent);
        ASSERT_TRUE(answer.ok) << answer.error;
        EXPECT_EQ(answer.body, "POST /x hi");
        // A thread stuck on a silent client would delay the answer far longer, so the bound is
        // kept tight.
        EXPECT_LT(took, 100) << "request " << i;
    }
    // Each held one is closed once the head's deadline passed, not before.
    auto closed = [&] {
        // Polling consumes nothing, so a closed connection is counted again on each pass and the
        // number does not fall.
        int n = 0;
        for (int fd : held) n += Readable(fd) ? 1 : 0;
        return n;
    };
    // Gives up four seconds after start. A default headTimeoutMs near or above that would need a
    // longer wait here.
    while (closed() < limits.maxPerAddress && MsSince(start) < 4000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(MsSince(start), limits.headTimeoutMs - 50);
    for (size_t i = 0; i < held.size(); ++i) {
        char byte;
        // MSG_DONTWAIT turns a connection that is still open into -1 instead of a hang; 0 means
        // closed with nothing sent.
        EXPECT_EQ(recv(held[i], &byte, 1, MSG_DONTWAIT), 0) << "held connection " << i;
        close(held[i]);
    }
    // The address is free again.
    const int again = ConnectFrom("127.0.0.2", port);
    ASSERT_GE(again, 0);
    ASSERT_TRUE(platform::HttpWire::WriteAll(again, "POST /y HTTP/1.1\r\nContent-Length: 2\r\n\r\nok", 500));
    platform::HttpWire::Message answer;
    std::string error;
    ASSERT_TRUE(platform::HttpWire::Read(again, 1000, 2000, answer, error)) << error;
    // The echoed body tells a real answer from another 503.
    EXPECT_EQ(answer.body, "POST /y ok");
    close(again);
}

// Whole requests waiting for a busy thread are answered, however long they wait: the head's
// deadline is for reading, not for the queue.
TEST(HttpServerTest, QueuedRequestsAreAnsweredAfterTheHeadDeadline) {
    // Atomic because the handler runs on the server's thread while the test sets and reads them.
    // They are declared before the server, so they outlive the handler that refers to them.
    std::atomic<bool> entered{false}, release{false};
    HttpServer::Limits limits;
    // With a single thread, one held request keeps all the later ones in the queue.
    limits.threads = 1;
    limits.headTimeoutMs = 200;
    HttpServer server(
        [&](const HttpServer::Request& r) {
            if (r.path == "/hold") {
                entered = true;
                // Bounded to about five seconds (500 times 10 ms), so the handler ends even if
                // release is never set.
                for (int i = 0; i < 500 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return Echo(r);
        },
        limits);
    const int port = server.Start(0);
    // Sized once and never grown, so each client thread can write its own element without a lock.
    std::vector<HttpClient::Result> results(4);
    std::vector<std::thread> clients;
    clients.emplace_back([&] { results[0] = HttpClient::Post(port, "/hold", "", 5000); });
    // The others are sent only once /hold occupies the thread; otherwise one of them might be
    // served first and never wait.
    for (int i = 0; i < 100 && !entered; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(entered);
    for (size_t i = 1; i < results.size(); ++i)
        clients.emplace_back([&, i] { results[i] = HttpClient::Post(port, "/q", std::to_string(i), 5000); });
    // 400 ms against a head deadline of 200, so the queued requests are well past it when the
    // thread comes free.
    std::this_thread::sleep_for(std::chrono::milliseconds(limits.headTimeoutMs * 2));
    release = true;
    for (auto& c : clients) c.join();
    for (size_t i = 0; i < results.size(); ++i) {
        ASSERT_TRUE(results[i].ok) << i << ": " << results[i].error;
        EXPECT_EQ(results[i].status, 200) << i;
    }
    EXPECT_EQ(results[2].body, "POST /q 2");
}

// A body over the limit is read (up to a bound) before the 413, so the client, which sends its
// whole request before it reads, sees the answer rather than a reset.
TEST(HttpServerTest, AnOversizedBodyGetsA413TheClientCanRead) {
    HttpServer server(Echo);
    const int port = server.Start(0);
    // One byte over the default limit, then 2 and 6 MiB. The size_t{} keeps the elements one type,
    // which a braced list in a range-for needs.
    for (size_t size : {HttpServer::Limits{}.maxBody + 1, size_t{2} * 1024 * 1024, size_t{6} * 1024 * 1024}) {
        auto answer = HttpClient::Post(port, "/v1/call", std::string(size, 'x'), 5000);
        ASSERT_TRUE(answer.ok) << size << ": " << answer.error;
        EXPECT_EQ(answer.status, 413) << size;
    }
    // The refused uploads must leave the server able to serve the next request.
    EXPECT_EQ(HttpClient::Post(port, "/v1/call", "small", 2000).status, 200);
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
