#include "village/BuildingMap.h"
