/*
 * Holds all preferences as one JSON object in memory and writes the whole object out on a change.
 * The file is read once, in the constructor; getters then look only at memory. Setters and deletes
 * build a changed copy and pass it to Commit, which swaps it in only after the write succeeded or
 * was queued, so a refused change leaves the old values readable.
 */
#include "engine/save/Preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/BoundedJson.h"
#include "engine/base/Log.h"
#include "engine/save/AtomicFile.h"
#include "engine/save/DiskWriter.h"

namespace engine {
namespace {
// Not owned: whoever calls SetCurrent keeps the object alive and resets the pointer before
// destroying it. Null until set.
Preferences* g_current = nullptr;
}

// Load comes after the members are set up because it needs file_ and may already report through
// logger_.
Preferences::Preferences(std::filesystem::path dataFolder, Logger logger)
    : file_(std::move(dataFolder) / kFileName), logger_(std::move(logger)) {
    Load();
}

void Preferences::Log(const std::string& message) const {
    if (logger_) {
        logger_(message);
    } else {
        engine::Log::Error("prefs: {}", message);
    }
}

void Preferences::Load() {
    DiskWriter::Drain();  // an earlier instance's writes are on disk first
    if (!AtomicFile::StampOf(file_)) return;  // first start: nothing stored yet
    std::string error;
    auto bytes = AtomicFile::ReadAll(file_, error);
    if (bytes) {
        Json doc = engine::BoundedJson::Parse<Json>(*bytes);
        if (!doc.is_discarded() && doc.is_object()) {
            // One value of another kind rejects the whole file: in {"a": 1, "b": true} the boolean
            // turns typed false and "a" is not kept either. An empty object passes.
            bool typed = true;
            for (const auto& [key, value] : doc.items()) {
                typed = typed && (value.is_number_integer() || value.is_number_float() || value.is_string());
            }
            if (typed) {
                values_ = std::move(doc);
                return;
            }
        }
        error = "not a JSON object of numbers and texts";
    }
    // Reached both when the read failed and when the content was refused; error holds the reason.
    // Moving the file away keeps its content, which the next Commit would otherwise replace.
    std::string moveError;
    if (auto moved = AtomicFile::MoveAside(file_, moveError)) {
        Log("preferences " + file_.string() + " are unreadable (" + error + "); moved to " + moved->string() +
            ", starting empty");
    } else {
        // Left in place, and no set may replace it unseen.
        stuck_ = true;
        Log("preferences " + file_.string() + " are unreadable (" + error + ") and could not be moved: " +
            moveError);
    }
}

bool Preferences::HasKey(const std::string& key) const { return values_.contains(key); }

// A missing key, a value of another type and a number too big for int all give the default. A
// stored 3000000000 is above 2147483647, so it is not truncated but answered with defaultValue.
int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end() || !found->is_number_integer()) return defaultValue;
    auto v = found->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(v);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    auto found = values_.find(key);
    // Integers don't count as floats here: a key set with SetInt gives the default.
    if (found == values_.end() || !found->is_number_float()) return defaultValue;
    return static_cast<float>(found->get<double>());
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end() || !found->is_string()) return defaultValue;
    return found->get<std::string>();
}

bool Preferences::SetInt(const std::string& key, int value) { return Put(key, Json(value)); }

bool Preferences::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log("preference '" + key + "' not set: JSON has no NaN or infinity");
        return false;
    }
    // Kept as a JSON float even when whole, so the type survives a reload.
    return Put(key, Json(static_cast<double>(value)));
}

bool Preferences::SetString(const std::string& key, const std::string& value) { return Put(key, Json(value)); }

bool Preferences::DeleteKey(const std::string& key) {
    // Deleting an absent key succeeds without touching the disk. DeleteAll, in contrast, writes
    // even when there is nothing to remove.
    if (!values_.contains(key)) return true;
    Json next = values_;
    next.erase(key);
    return Commit(std::move(next));
}

bool Preferences::DeleteAll() { return Commit(Json::object()); }

// Adds the key or replaces its value, whatever type it had before. The work is done on a copy so
// that values_ is unchanged if Commit refuses.
bool Preferences::Put(const std::string& key, Json value) {
    Json next = values_;
    next[key] = std::move(value);
    return Commit(std::move(next));
}

bool Preferences::Commit(Json next) {
    std::string text;
    try {
        // Serialized before anything else changes, because dump throws on text that is not valid
        // UTF-8. Such a string is accepted by Json(value) in SetString and is caught only here.
        text = next.dump(1);
    } catch (const nlohmann::json::exception&) {
        Log("preferences not written: a text is not UTF-8");
        return false;
    }
    // Only Load sets stuck_ and nothing clears it, so changes are refused for the rest of this
    // object's life, while reads go on giving defaults.
    if (stuck_) {
        Log("preferences not written: " + file_.string() + " is unreadable and still in place");
        return false;
    }
    if (DiskWriter::Running()) {
        // Queued behind the saves asked for before it. A failure goes to the engine log, which
        // any thread may use (the logger given may not be).
        DiskWriter::Write(file_, std::move(text), AtomicFile::WriteOptions{}, [](const std::string& error) {
            engine::Log::Error("prefs: preferences not written: {}", error);
        });
        // Memory runs ahead of the disk from here, and a later write failure does not roll it
        // back. Since the text is always the full object, the next successful write also carries
        // the changes of a failed one.
        values_ = std::move(next);
        return true;
    }
    std::string error;
    if (!AtomicFile::Write(file_, text, AtomicFile::WriteOptions{}, error)) {
        Log("preferences not written: " + error);
        return false;
    }
    values_ = std::move(next);
    return true;
}

Preferences* Preferences::Current() { return g_current; }
void Preferences::SetCurrent(Preferences* preferences) { g_current = preferences; }

}  // namespace engine
