#pragma once
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sdl/FrontEndInput.h"

namespace app {

class GameApp;

// A script line that can't be carried out: unknown command, missing object, inactive button...
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Plays the headless runner's scripts against a GameApp: one command a line, '#' comments.
// What `print` asks for, and what a `click` met, goes to `out`, one JSON line each; errors go to `err` as "error: ..." and
// end the run.
class ScriptRunner {
public:
    ScriptRunner(GameApp& app, std::ostream& out, std::ostream& err);

    // 0 when every line ran; 1 after a script error; 2 when the game itself failed.
    int Run(std::istream& script);
    // One line; throws ScriptError, and lets the game's own exceptions through.
    void Execute(const std::string& line);

    // Where the script lies: a relative file a command names (`visit FILE`) is read from there.
    void SetScriptFolder(std::string folder);

    // Splits a line into words; a word may be quoted with double quotes to hold blanks.
    static std::vector<std::string> Words(const std::string& line);

private:
    // `tile N`: the building standing on tile N takes the tap as a finger would, else the tile.
    void TapTile(const std::string& word);
    // `garbage N`: garbage on the working building of tile N, as the village clock puts it.
    void Garbage(const std::string& word);
    // `give B`: a copy of building number B through the loaded hub's adder.
    void Give(const std::string& word);
    void RequireStarted(const std::string& command) const;
    // `touch PATH`: a click at the screen point of a scene object (its box's middle), as `click`.
    void Touch(const std::string& path);
    // `visit FILE VILLE`: from the world map into village VILLE of a public village summary, in
    // visit mode.
    void Visit(const std::string& file, const std::string& ville);
    // After each command: every request already made to a service over the network answered
    // (bounded), so a script gives the same output against a shared service as in-process.
    void AwaitServiceAnswers();
    // Pointer input through the window's own routing (interface first, then the world).
    void Click(float x, float y);
    void Drag(float x0, float y0, float x1, float y1, bool right);
    // `pref set KEY VALUE` / `pref delete KEY`, before or after `start`.
    void Pref(const std::vector<std::string>& words);
    // `print pref KEY`: the value as one JSON line, null when absent.
    void PrintPref(const std::string& key);
    // `print events analytics|attribution`: one JSON line per event logged since the last look.
    void PrintEvents(const std::string& log);
    // `print visitors`: the walking visitors, the combined mesh, the tune and reward state.
    void PrintVisitors();
    // The engine's audio record since the last look, one JSON line per entry.
    void PrintSounds();
    void PrintNotifications();
    // `zone +HH:MM`: the clock's offset of local time from UTC.
    void Zone(const std::string& offset);
    // `print postbox`: the player's own postbox on the backend, as one JSON line.
    void PrintPostbox();
    // `admin WORDS...`: an operator command on the game's own in-process service file, before or
    // after `start`; "@FILE" words are read from beside the script.
    void Admin(const std::vector<std::string>& words);
    GameApp& app_;
    engine::FrontEndInput input_;
    std::ostream& out_;
    std::ostream& err_;
    // Lines of each event log already printed.
    size_t analyticsSeen_ = 0, attributionSeen_ = 0, achievementsSeen_ = 0, soundsSeen_ = 0;
    std::string scriptFolder_;
};

}  // namespace app
