/*
 * Turns a font name into an opened face in two remembered steps, name to file and then file and
 * size to face. The constructor settles the name table, default and fallback once, from the
 * built-in paths and then from fonts.json. Get passes through PathFor and Find to Open, while
 * Fallback hands Open the path picked at construction. Failures are remembered like successes, so
 * a font installed while the program runs is not noticed for a name already asked for. The faces
 * handed out belong to the cache and are closed with it.
 */
#include "engine/sdl/SdlFontCache.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SdlLog.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// CJK faces from Debian's font packages, in order of preference.
const std::vector<std::string> kCjkCandidates = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/arphic/uming.ttc",
    "/usr/share/fonts/truetype/unfonts-core/UnDotum.ttf",
    "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
};

bool Exists(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports an unreadable path as false instead of throwing. An empty
    // path, which Resolve returns for a refused entry, counts as missing.
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::string Lower(std::string s) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which UTF-8
    // bytes would be as plain char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// An asset name that can safely be looked up as a file inside the fonts folder.
bool SafeFileName(const std::string& name) {
    // A slash is not among the allowed characters, so the name stays a single path component. Dots
    // are allowed, which is why "." and ".." have to be refused by name.
    if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == ' ' || c == '.';
    });
}

}  // namespace

SdlFontCache::SdlFontCache(std::string fontsDir) : dir_(std::move(fontsDir)) {
    std::vector<std::string> fallbacks = kCjkCandidates;
    defaultPath_ = kDejaVu;
    // Find looks this key up for any name containing "bold"; an index entry called "Bold" replaces
    // it.
    named_["Bold"] = kDejaVuBold;

    const std::string indexPath = (fs::path(dir_) / "fonts.json").string();
    if (Exists(indexPath)) {
        std::ifstream in(indexPath);
        // With exceptions off, a syntax error yields a discarded value, which is not an object and
        // so ends in the warning below.
        auto index = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
        if (!index.is_object()) {
            SdlLog::WarnOnce("fonts.json", "font index " + indexPath + " is not a JSON object; using defaults");
        } else {
            if (index.contains("default") && index["default"].is_string())
                defaultPath_ = Resolve(index["default"].get<std::string>());
            if (index.contains("fonts") && index["fonts"].is_object())
                for (auto& [name, path] : index["fonts"].items())
                    if (path.is_string()) named_[name] = Resolve(path.get<std::string>());
            if (index.contains("fallback") && index["fallback"].is_array()) {
                // A list in the index replaces the built-in candidates even when it is empty, so
                // "fallback": [] leaves no fallback face.
                fallbacks.clear();
                for (auto& path : index["fallback"])
                    if (path.is_string()) fallbacks.push_back(Resolve(path.get<std::string>()));
            }
        }
    }
    for (const auto& path : fallbacks)
        if (Exists(path)) {
            fallbackPath_ = path;
            break;
        }
    if (!Exists(defaultPath_))
        SdlLog::WarnOnce("font-default", "default font " + defaultPath_ + " is missing; text will not be drawn");
}

SdlFontCache::~SdlFontCache() {
    // Null entries are sizes that failed to open. Closing needs SDL_ttf still running, which holds
    // because Acquire never shuts it down.
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
}

std::string SdlFontCache::Resolve(const std::string& entry) const {
    fs::path p(entry);
    if (p.is_absolute()) return entry;
    // Relative entries stay inside the fonts folder.
    for (const auto& part : p)
        if (part == "..") return {};
    return (fs::path(dir_) / p).string();
}

std::string SdlFontCache::PathFor(const std::string& font) {
    if (auto it = resolved_.find(font); it != resolved_.end()) return it->second;
    // An empty result is stored too, so a name without a file costs the disk checks only once.
    return resolved_[font] = Find(font);
}

// Tries the named table, then a file in the fonts folder, then the bold face, then the default.
// "Title-Bold" with no entry and no file of its own gets the "Bold" face.
std::string SdlFontCache::Find(const std::string& font) const {
    if (!font.empty()) {
        if (auto it = named_.find(font); it != named_.end() && Exists(it->second)) return it->second;
        if (SafeFileName(font))
            for (const char* ext : {"", ".ttf", ".otf", ".ttc"}) {
                std::string candidate = (fs::path(dir_) / (font + ext)).string();
                if (Exists(candidate)) return candidate;
            }
        if (Lower(font).find("bold") != std::string::npos)
            if (auto it = named_.find("Bold"); it != named_.end() && Exists(it->second)) return it->second;
    }
    return Exists(defaultPath_) ? defaultPath_ : std::string();
}

TTF_Font* SdlFontCache::Open(const std::string& path, int pixelSize) {
    if (path.empty() || !SdlLibraries::Acquire()) return nullptr;
    // Clamping before the key is built lets sizes 0 and -5 share the entry for 1.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto key = std::make_pair(path, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) SdlLog::WarnOnce("font:" + path, "cannot open font " + path + ": " + TTF_GetError());
    // A null face is kept as well, so a broken file is not opened again on each request.
    open_[key] = font;
    return font;
}

TTF_Font* SdlFontCache::Get(const std::string& font, int pixelSize) {
    return Open(PathFor(font), pixelSize);
}

TTF_Font* SdlFontCache::Fallback(int pixelSize) {
    return Open(fallbackPath_, pixelSize);
}

}  // namespace engine
