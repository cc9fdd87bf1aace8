/*
 * Keeps the first tile set that wakes as the shared instance.
 */
#include "village/List_TilesVilleU1.h"

engine::Ref<List_TilesVilleU1> List_TilesVilleU1::instance;

void List_TilesVilleU1::Awake() {
    if (!instance) instance = this;
}
