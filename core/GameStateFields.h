#pragma once

class GameManager;

// Registers every field of the game state (by its name in the code, in declared order) and the
// seven stores with the headless runner's state view, so `print state`, `set FIELD VALUE` and
// `print store KEY [VILLE]` work without the runner knowing the game's classes. A `set` is
// followed by a save of the rows, as after any other change.
class GameStateFields {
public:
    static void Register(GameManager& gm);
    static void Unregister();
};
