#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// A small HTTP/1.1 server on 127.0.0.1 only: one request per connection, bounded head and body.
// One thread reads every connection at once until its request is whole; only whole requests
// reach the fixed pool of threads that answer them, so a client that says nothing, or says it
// slowly, holds no answering thread. A connection must send its whole head within a short
// time, and each client address may hold only so many connections.
class HttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::string peer;  // the client's address, "127.0.0.1"
    };
    struct Response {
        int status = 200;
        std::string contentType = "application/json";
        std::string body;
    };
    struct Limits {
        size_t maxBody = 1024 * 1024;
        int timeoutMs = 5000;      // for the whole request, and again for writing the answer
        int threads = 4;
        int headTimeoutMs = 1000;  // for the request head, from the connection's arrival
        int maxPerAddress = 32;    // connections held (being read, queued or answered) per address
    };
    // A body over maxBody is read and dropped up to this many bytes, so that its client,
    // still sending, reads the 413 instead of a reset.
    static constexpr size_t kMaxDrainBytes = 8 * 1024 * 1024;
    // Called on the pool's threads, possibly at the same time.
    using Handler = std::function<Response(const Request&)>;

    explicit HttpServer(Handler handler);
    HttpServer(Handler handler, Limits limits);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds 127.0.0.1:port (0 = a free port) and starts serving; returns the bound port.
    // Throws std::runtime_error if the port cannot be bound or the server already runs.
    int Start(int port);
    // Stops accepting, answers the requests already whole, closes the rest, joins the threads.
    void Stop();
    int port() const { return port_; }

private:
    struct Connection;
    // A connection whose request is whole, or whose answer is already decided.
    struct Ready {
        int fd = -1;
        uint32_t address = 0;
        std::optional<Request> request;
        Response response;
    };
    enum class Fed { More, Drop, Done };
    void ReadLoop();
    void Accept(std::vector<Connection>& reading);
    // Reads what the connection has sent so far; Done fills the request, or the answer when
    // the request is refused.
    Fed Feed(Connection& c, std::optional<Request>& request, Response& response) const;
    void WorkLoop();
    void Queue(Ready ready);
    void Release(int fd, uint32_t address);

    Handler handler_;
    Limits limits_;
    int listenFd_ = -1;
    int wakePipe_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<bool> running_{false};
    std::thread reader_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Ready> pending_;
    std::map<uint32_t, int> held_;  // by client address, under mutex_
};

}  // namespace platform
