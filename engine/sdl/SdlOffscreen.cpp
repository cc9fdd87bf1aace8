/*
 * Renders draw lists into a surface in memory and saves that surface as a PNG. The constructor
 * builds the surface, the SDL renderer and the SdlRenderer in that order, each resting on the one
 * before, and stops at the first failure with error_ set. Only a full success leaves renderer_
 * non-null, which is what ok() tests. Draw fills the surface that SavePng later reads, and Shot
 * runs the whole sequence on a temporary object.
 */
#include "engine/sdl/SdlOffscreen.h"

#include <filesystem>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include "engine/sdl/SdlLibraries.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// At four bytes a pixel, the largest surface takes 8192 x 8192 x 4 bytes, or 256 MiB.
constexpr int kMaxSide = 8192;

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

SdlOffscreen::SdlOffscreen(int width, int height, const std::string& dataDir) : width_(width), height_(height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        error_ = "offscreen size out of range: " + std::to_string(width) + "x" + std::to_string(height);
        return;
    }
    if (!SdlLibraries::Acquire(&error_)) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot create surface: ") + SDL_GetError();
        return;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        error_ = std::string("cannot create software renderer: ") + SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdl_, dataDir);
}

SdlOffscreen::~SdlOffscreen() {
    renderer_.reset();  // its textures belong to the SDL renderer
    // Either pointer is null if the constructor stopped early. The SDL renderer draws into the
    // surface, so the surface goes last.
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlOffscreen::Draw(const DrawList& list) {
    if (!renderer_) return;
    // A list of another size is scaled to fit (a small shot of a full-size frame), aspect kept.
    const bool scaled = list.width > 0 && list.height > 0 && (list.width != width_ || list.height != height_);
    // This comes before the drawing because SdlRenderer reads the resulting scale: a 1080x1920
    // list on a 540x960 surface gets 0.5. Zeros switch scaling off again after an earlier scaled
    // list.
    SDL_RenderSetLogicalSize(sdl_, scaled ? list.width : 0, scaled ? list.height : 0);
    renderer_->Draw(list);
    // SDL may queue draw calls; presenting carries them out, so the surface then holds the
    // finished frame.
    SDL_RenderPresent(sdl_);
}

bool SdlOffscreen::SavePng(const std::string& path, std::string* error) {
    if (!ok()) return Fail(error, error_.empty() ? "offscreen renderer not ready" : error_);
    // A null byte would cut the path short where it is passed on as a C string.
    if (path.empty() || path.find('\0') != std::string::npos) return Fail(error, "invalid PNG path");
    fs::path target(path);
    std::error_code ec;
    if (fs::is_directory(target, ec)) return Fail(error, "PNG path is a folder: " + path);
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (!fs::is_directory(folder, ec)) return Fail(error, "folder does not exist: " + folder.string());

    // The process id keeps two processes saving to the same target apart: "out/a.png" in process
    // 42 goes through "out/.a.png.42.tmp".
    fs::path temp = folder / ("." + target.filename().string() + "." + std::to_string(getpid()) + ".tmp");
    if (IMG_SavePNG(surface_, temp.string().c_str()) != 0) {
        std::string why = IMG_GetError();
        fs::remove(temp, ec);
        return Fail(error, "cannot write PNG " + path + ": " + why);
    }
    fs::rename(temp, target, ec);
    if (ec) {
        // The message is copied first because the remove below overwrites ec.
        std::string why = ec.message();
        fs::remove(temp, ec);
        return Fail(error, "cannot move PNG into place at " + path + ": " + why);
    }
    return true;
}

bool SdlOffscreen::Shot(const DrawList& list, const std::string& path, std::string* error) {
    // Each side falls back on its own, so a 500x0 list gets a 500x1920 surface.
    SdlOffscreen offscreen(list.width > 0 ? list.width : 1080, list.height > 0 ? list.height : 1920);
    if (!offscreen.ok()) return Fail(error, offscreen.error());
    offscreen.Draw(list);
    return offscreen.SavePng(path, error);
}

}  // namespace engine
