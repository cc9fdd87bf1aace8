#pragma once
#include "engine/base/DrawList.h"

namespace engine {

class Engine;

// Flattens what the interface shows this frame into a DrawList: root canvases by sortingOrder,
// then objects in hierarchy and sibling order; per object its images (an image without a sprite
// is a box; a sliced one carries its sprite's atlas border) and then its text; colours carry the
// canvas groups' alpha; rectangles, clip rects and font sizes are converted from canvas units
// (y up) to screen pixels (y down). The frame's immediate labels come last, on top.
class UiDraw {
public:
    static DrawList Collect(Engine& engine);
};

}  // namespace engine
