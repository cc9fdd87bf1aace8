// The pick box's prices, purchase and rerolls.
#include "village/System_VilleU1.h"

void System_VilleU1::CalcPickPrice(int, bool) {}
