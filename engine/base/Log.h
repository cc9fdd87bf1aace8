#pragma once
#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warn, Error };

// Progress and failure lines. Everything goes through one sink (stderr by default) that tests
// replace to read what was logged. Callers pass only what is safe to show: there is no way to mark
// a value as a secret, so passwords, keys and tokens simply never go in.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warn(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warn, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);
    // An empty sink restores stderr. Returns the sink it replaced.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (default Info: everything).
    static void SetMinLevel(LogLevel level);
    static const char* LevelName(LogLevel level);

    // Collects every line while it lives, then puts the previous sink back.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        struct Line {
            LogLevel level;
            std::string message;
        };
        std::vector<Line> Lines() const;
        bool Contains(std::string_view part) const;
        int Count(LogLevel level) const;
        void Clear();

    private:
        mutable std::mutex mutex_;
        std::vector<Line> lines_;
        Sink previous_;
    };
};

}  // namespace engine
