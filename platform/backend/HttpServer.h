#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// A small HTTP/1.1 server on 127.0.0.1 only: one request per connection, bounded head and body,
// a deadline per connection, a fixed pool of threads serving the accepted connections.
class HttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
    };
    struct Response {
        int status = 200;
        std::string contentType = "application/json";
        std::string body;
    };
    struct Limits {
        size_t maxBody = 1024 * 1024;
        int timeoutMs = 5000;
        int threads = 4;
    };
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
    // Stops accepting, lets the connections in hand finish, joins the threads.
    void Stop();
    int port() const { return port_; }

private:
    void AcceptLoop();
    void WorkLoop();
    void Serve(int fd);

    Handler handler_;
    Limits limits_;
    int listenFd_ = -1;
    int wakePipe_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<bool> running_{false};
    std::thread acceptor_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<int> pending_;
};

}  // namespace platform
