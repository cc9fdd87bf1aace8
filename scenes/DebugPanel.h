#pragma once

class Debug_CheatKey;

namespace engine {
class GameObject;
}

namespace scenes {

// The debug switch on `mainCanvas` and the hidden panel it shows: currency gifts and the High and
// Low preset games, the village tutorial's lessons. Test builds only (the settings screen places it when testMode is on).
Debug_CheatKey* BuildDebugPanel(engine::GameObject* mainCanvas);

}  // namespace scenes
