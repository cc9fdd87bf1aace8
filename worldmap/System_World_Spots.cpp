// The museum's badge that the spots reach after a rune gain.
#include "worldmap/System_Museum.h"
#include "worldmap/System_World.h"

void System_World::RefreshMuseumIcon() {
    if (auto* museum = gameObject().GetComponent<System_Museum>()) museum->SetMuseumIconStatus();
}
