/*
 * Filters lines by level and sends them to the installed sink, or to stderr when there is none.
 * The sink is shared state behind one mutex, while the minimum level is an atomic read without it.
 * Capture is built on SetSink: it installs a sink that stores lines and restores the earlier one
 * when destroyed.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>

namespace engine {

namespace {

// Function-local statics are built on first use, so logging also works from the initialisers of
// other static objects.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

std::atomic<int>& MinLevel() {
    static std::atomic<int> level{static_cast<int>(LogLevel::Info)};
    return level;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warn: return "warn";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    if (static_cast<int>(level) < MinLevel().load()) return;
    // The sink is copied under the lock and called outside it, so a sink may log or replace the
    // sink without deadlocking. It may also run on several threads at once, which is why Capture
    // has its own mutex.
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) {
        sink(level, message);
        return;
    }
    std::lock_guard lock(SinkMutex());
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinLevel(LogLevel level) { MinLevel().store(static_cast<int>(level)); }

Log::Capture::Capture() {
    // The sink holds this object's address, so nested captures must end in reverse order of
    // creation; otherwise a sink of a destroyed capture would be put back.
    previous_ = SetSink([this](LogLevel level, std::string_view message) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(message)});
    });
}

Log::Capture::~Capture() { SetSink(std::move(previous_)); }

std::vector<Log::Capture::Line> Log::Capture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool Log::Capture::Contains(std::string_view part) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_) {
        if (line.message.find(part) != std::string::npos) return true;
    }
    return false;
}

int Log::Capture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& line : lines_) n += line.level == level;
    return n;
}

void Log::Capture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
