/*
 * Starts SDL_ttf and PNG support in SDL_image on the first call and gives later calls the stored
 * outcome, without retrying a failure.
 */
#include "engine/sdl/SdlLibraries.h"

#include <mutex>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

bool SdlLibraries::Acquire(std::string* error) {
    static std::once_flag once;
    static bool ok = false;
    static std::string failure;
    std::call_once(once, [] {
        if (TTF_Init() != 0) {
            failure = std::string("TTF_Init failed: ") + TTF_GetError();
            return;
        }
        // IMG_Init returns the formats that are ready, so the PNG bit itself is tested.
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            failure = std::string("IMG_Init(PNG) failed: ") + IMG_GetError();
            return;
        }
        ok = true;
    });
    if (!ok && error) *error = failure;
    return ok;
}

}  // namespace engine
