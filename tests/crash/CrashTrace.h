// The trace crash_play writes and the crash test reads (see CrashPlay.cpp for its lines).
#pragma once
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/save/AtomicFile.h"

namespace crash {

// The exit status of a run stopped at its chosen step.
constexpr int kStoppedStatus = 86;

inline const char* OperationName(engine::AtomicFile::Operation op) {
    using Op = engine::AtomicFile::Operation;
    switch (op) {
        case Op::Read: return "read";
        case Op::Write: return "write";
        case Op::Link: return "link";
        case Op::Unlink: return "unlink";
        case Op::Rename: return "rename";
        case Op::SyncFolder: return "sync";
    }
    return "?";
}

inline std::string HashText(const std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    std::ostringstream out;
    out << std::hex << h;
    return out.str();
}

struct Step {
    long long number = 0;
    bool done = false;
    std::string operation, path, hash;
    int line = 0;  // the script line it happened in (0: before the first)

    // Two runs of the same script take the same steps; only the content (hash) may differ.
    bool SameAs(const Step& o) const {
        return number == o.number && done == o.done && operation == o.operation && path == o.path && line == o.line;
    }
    std::string Describe() const {
        return "step " + std::to_string(number) + (done ? " after " : " before ") + operation + " " + path +
               " (script line " + std::to_string(line) + ")";
    }
};

inline std::vector<Step> ReadTrace(const std::string& file) {
    std::vector<Step> steps;
    std::ifstream in(file);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        std::istringstream words(text);
        std::string kind;
        words >> kind;
        if (kind == "line") {
            words >> line;
        } else if (kind == "step") {
            Step s;
            std::string phase;
            words >> s.number >> phase >> s.operation >> s.path >> s.hash;
            s.done = phase == "after";
            s.line = line;
            steps.push_back(s);
        }
    }
    return steps;
}

}  // namespace crash
