#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <deque>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Random.h"

namespace app {

class GameApp;
class ScriptRunner;

// Plays random actions as a careless player would, each one a runner line, drawn from its own
// seeded source so a seed replays the same run: clicks on the centre of buttons a finger could
// hit there, taps on the loaded village's tiles and buildings, drags, wheel turns, text typed into
// the focused field, waits, time away, restarts, and now and then closing whatever is open. After
// every action it checks what must always hold; the first thing broken stops the run.
class Monkey {
public:
    static constexpr int kRecent = 20;
    static constexpr int kMaxCloses = 10;
    // How long a depth flag may stay set before its panel shows (play time).
    static constexpr int kDepthGraceMs = 1500;

    Monkey(GameApp& app, std::uint64_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Plays up to `steps` actions. Returns what broke first ("" when nothing did); the summary
    // counts the steps played either way.
    std::string Play(long long steps);
    // {"monkey": {"seed", "steps", "actions": {kind: n}, "scenes": [...], "panels": {name: n},
    // "trace": hash of every action line}}.
    nlohmann::ordered_json Summary() const;
    // The last kRecent action lines, oldest first.
    std::vector<std::string> Recent() const { return {recent_.begin(), recent_.end()}; }
    long long step() const { return step_; }

    // ---- What must always hold; each gives what is wrong, "" when it holds.
    // Every number of the game state finite and not below zero (the few "none" markers aside).
    static std::string CheckBalances();
    // Each depth flag that is set has a panel of its own shown.
    std::string CheckDepthFlags();
    // Presses the top-most close, cancel or back button, at most kMaxCloses times, and checks the
    // scene shows its own view again with every depth flag clear.
    std::string CloseEverything();
    // Before a restart: every store reads back. After it: nothing was set aside or started again,
    // and the balances are those of before.
    struct BeforeRestart {
        std::set<std::string> files;
        nlohmann::ordered_json balances;
    };
    static std::string CheckStoresReadBack();
    BeforeRestart NoteBeforeRestart() const;
    std::string CheckAfterRestart(const BeforeRestart& before) const;

    // The panels shown now, by path: large interface objects that take taps (dark screens, modals,
    // pages). By path, since screens of one name live on several canvases.
    static std::vector<std::string> ShownPanels();
    // Those of them that are not part of the scene's own view: what shows when no depth flag is
    // set and no close button can be pressed (a backdrop of sea, a loading picture).
    std::vector<std::string> OpenPanels() const;

    // Takes in what shows after an action: the scene's own view, and the panels opened.
    void NotePanels();

private:
    struct Candidate {
        std::string line;
        std::string kind;
    };
    Candidate Draw();
    // Runs one line; "" when it ran, else what failed.
    std::string Run(const std::string& line);
    void Note(const std::string& line);
    std::string CheckAfterAction();
    std::string SceneKey() const;

    GameApp& app_;
    std::uint64_t seed_;
    engine::Random random_;
    std::unique_ptr<std::ostream> quiet_;
    std::unique_ptr<std::ostream> errors_;
    std::unique_ptr<ScriptRunner> runner_;
    long long step_ = 0;
    std::deque<std::string> recent_;
    std::map<std::string, long long> kinds_;
    std::vector<std::string> scenes_;
    std::map<std::string, long long> panels_;
    std::set<std::string> shownBefore_;
    std::map<std::string, std::set<std::string>> ownView_;
    std::map<std::string, std::set<std::string>> levelPanels_;  // came up with a depth flag set
    std::set<std::string> lastShown_;
    std::string lastKey_;
    std::uint64_t trace_ = 1469598103934665603ull;
    std::vector<std::string> logErrors_;
    std::map<std::string, long long> setAside_;
    std::optional<float> depthWrongSince_;  // play time, so time away does not count
    long long depthWrongStep_ = 0;
    std::string depthWrongAction_;
};

// The runner's `monkey STEPS [SEED]`: plays, prints the summary line on `out`, and throws
// ScriptError naming the step, what broke and the last actions when something did.
void PlayMonkey(GameApp& app, std::ostream& out, const std::vector<std::string>& words);

}  // namespace app
