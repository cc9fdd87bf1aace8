#pragma once

namespace app {

class GameApp;

// The desktop front end: a window that shows the game's frames and turns clicks into taps.
// Returns the process exit status.
int RunDesktop(GameApp& game);

}  // namespace app
