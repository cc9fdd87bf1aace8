#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Marks a row (or grid cell) made by a recycling view: which template it came from, which item
// it shows now, and whether the row's first-use work has run (rows are reused for other items,
// so that work runs once per row object, not once per item).
class ListRow : public Component {
public:
    std::string templateName;
    int itemIndex = -1;
    int row = -1;     // grids only
    int column = -1;  // grids only
    bool initRan = false;
};

}  // namespace engine
