#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Opened fonts by (font asset name, pixel size). Which file a name means comes from the index
// data/Fonts/fonts.json when present, else from built-in defaults (Debian's DejaVu faces):
//   {"default": path, "fonts": {"Name": path, ...}, "fallback": [path, ...]}
// Relative paths are taken inside the fonts folder. An unknown name gets the bold face when its
// name says bold, else the default face. The fallback list names CJK-capable faces; the first one
// that is installed draws the characters the main face lacks.
class SdlFontCache {
public:
    explicit SdlFontCache(std::string fontsDir);
    ~SdlFontCache();
    SdlFontCache(const SdlFontCache&) = delete;
    SdlFontCache& operator=(const SdlFontCache&) = delete;

    // The face for this asset name at this size; nullptr when no file could be opened.
    TTF_Font* Get(const std::string& font, int pixelSize);
    // The fallback face at this size; nullptr when none is installed.
    TTF_Font* Fallback(int pixelSize);

    // The file the name resolves to (empty when none exists).
    std::string PathFor(const std::string& font);
    const std::string& fallbackPath() const { return fallbackPath_; }

private:
    TTF_Font* Open(const std::string& path, int pixelSize);
    std::string Find(const std::string& font) const;
    std::string Resolve(const std::string& entry) const;

    std::string dir_;
    std::string defaultPath_;
    std::map<std::string, std::string> named_;
    std::string fallbackPath_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;  // by (file, size); null = failed
    std::map<std::string, std::string> resolved_;             // asset name -> file
};

}  // namespace engine
