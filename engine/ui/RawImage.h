#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A whole texture by name (render textures, photos, downloaded pictures).
class RawImage : public Graphic {
public:
    std::string texture;
};

}  // namespace engine
