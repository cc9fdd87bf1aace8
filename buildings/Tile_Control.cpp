#include "buildings/Tile_Control.h"
