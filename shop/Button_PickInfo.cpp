#include "shop/Button_PickInfo.h"

void Button_PickInfo::ClosePickInfo() {}
