#pragma once
#include <string>

namespace engine {

// SDL_ttf and SDL_image are brought up once per process and kept until it ends: fonts and
// textures held in caches must never outlive the libraries. Drawing needs no video subsystem.
class SdlLibraries {
public:
    // True when both are ready; on failure *error (when given) says why.
    static bool Acquire(std::string* error = nullptr);
};

}  // namespace engine
