/*
 * Switches the owning object off; it is not destroyed.
 */
#include "core/DestoyThis.h"

#include "engine/core/GameObject.h"

void DestoyThis::DestroyObject() { gameObject().SetActive(false); }
