/*
 * Plays random actions on the game from a seed and looks for faults after each one. PlayMonkey
 * reads the words of the command and calls Play, which loops: Draw picks an action from what can
 * be pressed now, Run sends it to the ScriptRunner as a script line, and CheckAfterAction looks at
 * logged errors, numbers, panels and depth flags. NotePanels learns which panels belong to a
 * scene's own view, and OpenPanels leaves those out, so the depth and closing checks depend on it
 * having run. The first fault ends the play, and is thrown with the seed and step needed to repeat
 * it.
 */
#include "app/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "buildings/Building_Control.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "tutorial/Tutorial_Ville.h"
#include "core/SaveNotices.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/StateFields.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/save/SaveLibrary.h"
#include "engine/sdl/FrontEndInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/Unmask.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"

namespace app {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Numbers of the game state where -1 means "none" (an empty lighthouse slot, a free airport
// slot), not a balance.
bool NoneMarkerAllowed(const std::string& field) {
    // The rfind test at 0 is a prefix match, so it covers all names starting with
    // spotLighthouse_slot; the airport field must match exactly.
    return field.rfind("spotLighthouse_slot", 0) == 0 || field == "spotAirport_arrivalSlot";
}

// What a panel is: an interface object that takes taps over a fifth of the screen or more.
constexpr float kPanelShare = 0.2f;

bool TakesTaps(const engine::GameObject& obj) {
    for (auto* g : obj.GetComponents<engine::Graphic>())
        if (g->enabled() && g->raycastTarget) return true;
    return false;
}

// False when there is no GameManager, as in a scene without one.
bool AnyDepthFlag() {
    auto* gm = GameManager::instance.get();
    return gm && (gm->_depth1 || gm->_depth2 || gm->_depth3);
}

std::string Fixed1(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// Pressable rounds a point before its hit test, so the point tested is the one that Fixed1 later
// prints into the click line: 540.26 is both tested and written as 540.3.
float Round1(float v) { return std::round(v * 10.0f) / 10.0f; }

// The object's path from its scene root, as `tap` and `type` take it.
std::string PathOf(const engine::GameObject& obj) {
    std::string path = obj.name();
    // Walks up the parents and puts each name in front, giving for example
    // "Canvas/Shop/Btn_Close".
    for (const engine::GameObject* o = obj.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

// A button that puts away what it belongs to: by what it calls, or by its name.
bool IsCloser(const engine::GameObject& obj) {
    // The fixed names are tried first; after them, the handlers bound to the object's buttons
    // decide.
    static const char* const kNames[] = {"Btn_Close", "Btn_Cancel", "Btn_Back", "Btn_Exit"};
    for (const char* n : kNames)
        if (obj.name() == n) return true;
    for (auto* b : obj.GetComponents<engine::Button>())
        for (const auto& binding : b->onClick.Bindings()) {
            // Handlers read "Class::Method", and only the method counts: "ReviewManager::RateGame"
            // gives "RateGame", so a word like "Close" in a class name does not match. A handler
            // without "::" is taken whole.
            const auto sep = binding.handler.find("::");
            const std::string method = sep == std::string::npos ? binding.handler : binding.handler.substr(sep + 2);
            // Only this binding is passed over, so another one on the same button can still make
            // it a closer. "Deactivate" does not begin with "Active" and goes on to the word test.
            if (method.rfind("Active", 0) == 0) continue;  // an opener ("ActiveSkipModal"), not a closer
            for (const char* word : {"Close", "Deactiv", "Cancel", "Skip"})
                if (method.find(word) != std::string::npos) return true;
        }
    return false;
}

// A modal whose only way out is its confirmation (a language list, the review prompt's rating and
// its send): pressed when nothing else closes.
bool IsConfirmation(const engine::GameObject& obj) {
    // CloseEverything falls back on these only when no closer can be pressed, so matching too much
    // here would confirm things a player meant to leave.
    if (obj.name() == "Btn_Confirm" || obj.name() == "Btn_OK") return true;
    for (auto* b : obj.GetComponents<engine::Button>())
        for (const auto& binding : b->onClick.Bindings())
            if (binding.handler == "ReviewManager::RateGame" || binding.handler == "ReviewManager::SendReview") return true;
    return false;
}

// x and y are click points, with y counted downwards from the top of the screen.
struct Target {
    std::string path;
    float x = 0, y = 0;
    bool closer = false;
    bool confirmation = false;
};

// Every selectable a finger could press now: its rectangle's centre (in click points) reaches it
// through the interface's own hit test, so nothing covers it. In draw order, top-most last.
std::vector<Target> Pressable() {
    std::vector<Target> out;
    const engine::Vec2 screen = engine::ScreenPixelSize();
    for (const auto& n : engine::UiTree::Flatten()) {
        for (auto* s : n.object->GetComponents<engine::Selectable>()) {
            if (!s->CanBeClicked()) continue;
            const engine::Rect r = engine::ScreenRect(*n.object);
            // The rectangle's y counts upwards, clicks count downwards. On a screen 1920 high, a
            // button at y 100 and 80 high has its centre at 140, which is clicked at 1780.
            const float x = Round1(r.x + r.width / 2), y = Round1(screen.y - (r.y + r.height / 2));
            // Written as a negated "inside" test so that a NaN position is refused too, since each
            // comparison with NaN is false.
            if (!(x >= 0 && y >= 0 && x <= 1080 && y <= 1920)) continue;
            const auto hit = engine::UiInput::HitTest({x, y});
            // The hit must come back to this very selectable; when something lies over its centre,
            // another handler or none is found and it is left out.
            if (hit.handler != s || !hit.clickable) continue;
            out.push_back({PathOf(*n.object), x, y, IsCloser(*n.object), IsConfirmation(*n.object)});
            // One entry per object is enough, even when it carries several selectables, as they
            // share the same centre.
            break;
        }
    }
    return out;
}

// Tiles of the loaded village a finger could tap now: the building on it, else the shown tile,
// in view of the camera and under no interface.
std::vector<int> TappableTiles() {
    std::vector<int> out;
    auto* village = System_VilleU1::instance.get();
    auto* tiles = List_TilesVilleU1::instance.get();
    auto* camera = engine::Camera::main();
    // Outside a village, or before its camera is there, no tile can be tapped and the list is
    // empty.
    if (!village || !tiles || !camera) return out;
    const engine::Vec2 screen = engine::ScreenPixelSize();
    // Taken once, as the camera does not move during the loop.
    const auto toCamera = camera->worldToCameraMatrix();
    for (size_t i = 0; i < tiles->tile_VilleU1.size(); ++i) {
        auto* tile = tiles->tile_VilleU1[i].get();
        if (!tile) continue;
        // The list of building holders may be shorter than the list of tiles, so the index is
        // checked before use.
        auto* holder = i < village->Container_Building_VilleU1.size() ? village->Container_Building_VilleU1[i].get() : nullptr;
        // A standing building makes its tile tappable even when the tile object itself is hidden.
        const bool building = holder && holder->activeInHierarchy() && holder->GetComponent<Building_Control>();
        if (!building && !tile->activeInHierarchy()) continue;
        const engine::Vec3 p = camera->WorldToScreenPoint(tile->WorldPosition(), toCamera);
        const float x = p.x, y = screen.y - p.y;
        // A z of zero or less lies behind the camera, where x and y could still fall on the screen
        // by chance.
        if (p.z <= 0 || x < 0 || y < 0 || x > screen.x || y > screen.y) continue;
        if (engine::UiInput::HitTest({x, y}).target) continue;
        // Tiles are numbered from 1 in the tile command, so index 0 goes out as 1.
        out.push_back(static_cast<int>(i) + 1);
    }
    return out;
}

// A number read from the game state: JSON numbers, and the text a non-finite float shows as.
bool ReadNumber(const Json& v, double& out) {
    // Returns false, leaving out alone, for anything that is not a number.
    if (v.is_number()) {
        out = v.get<double>();
        return true;
    }
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        // Text holding a finite number, such as "42", is ordinary text and not accepted; only a
        // non-finite value is expected to appear as a string.
        if (auto d = engine::NumberText::ParseDouble(s); d && !std::isfinite(*d)) {
            out = *d;
            return true;
        }
        if (s == "NaN" || s == "Infinity" || s == "-Infinity" || s == "nan" || s == "inf" || s == "-inf") {
            // A leading minus gives minus infinity, a leading N or n gives NaN, and what remains
            // is plus infinity.
            out = s[0] == '-' ? -INFINITY : s[0] == 'N' || s[0] == 'n' ? NAN : INFINITY;
            return true;
        }
    }
    return false;
}

void CheckNumbers(const std::string& field, const Json& v, std::string& wrong) {
    // The first fault found is kept, so the recursion does no more work after it.
    if (!wrong.empty()) return;
    if (v.is_array() || v.is_object()) {
        // Elements are checked under the name of their top-level field, so the allowance for -1
        // also covers the entries of a list.
        for (const auto& e : v) CheckNumbers(field, e, wrong);
        return;
    }
    double d = 0;
    if (v.is_boolean() || !ReadNumber(v, d)) return;
    // For example, -1 in spotAirport_arrivalSlot passes, -2 there is reported, and so is -1 in
    // totalGold.
    if (!std::isfinite(d)) wrong = field + " is " + v.dump();
    else if (d < 0 && !(d == -1 && NoneMarkerAllowed(field))) wrong = field + " is " + v.dump() + ", below zero";
}

// Errors logged by the game where a part it names is still missing, so they are no fault of what
// the monkey plays; each is counted in the summary under "set_aside" instead.
const char* const kMissingParts[] = {
    "no balloon controller in the village",  // the local-currency balloons are still being built
};

// Returns the table's own text and not the message, so differently worded messages about one part
// are counted together. Null means the error is a real fault.
const char* MissingPart(std::string_view message) {
    for (const char* m : kMissingParts)
        if (message.find(m) != std::string_view::npos) return m;
    return nullptr;
}

// The fields compared across a restart. CheckBalances does not use this list; it looks at the
// whole state.
const char* const kBalanceFields[] = {"totalGold", "totalLava", "totalMati", "totalWorker", "localCurrency_VilleU1",
                                      "localCurrency_VilleU2", "localCurrency_VilleU3"};

// Files a start sets aside when it could not read what was saved.
bool SetAsideName(const std::string& relative) {
    // The two markers may stand anywhere in the path, but the last name must begin it, which means
    // at the top of the data folder.
    return relative.find(".corrupt-") != std::string::npos || relative.find(".faulty-") != std::string::npos ||
           relative.rfind("SaveData-replaced-", 0) == 0;
}

}  // namespace

// ---- Checks

std::string Monkey::CheckBalances() {
    const Json state = engine::StateFields::Snapshot();
    std::string wrong;
    for (const auto& [field, value] : state.items()) CheckNumbers(field, value, wrong);
    return wrong;
}

std::vector<std::string> Monkey::ShownPanels() {
    std::vector<std::string> out;
    const engine::Vec2 screen = engine::ScreenPixelSize();
    // On a screen of 1080 by 1920 this is 414720 square pixels, so a panel 1080 wide counts from a
    // height of 384.
    const float least = kPanelShare * screen.x * screen.y;
    for (const auto& n : engine::UiTree::Flatten()) {
        // A group that lets taps through or is fully transparent does not hold the player up,
        // whatever its size.
        if (!n.group.blocksRaycasts || n.group.alpha <= 0 || !TakesTaps(*n.object)) continue;
        if (n.object->GetComponent<engine::Unmask>()) continue;
        const engine::Rect r = engine::ScreenRect(*n.object);
        if (r.width * r.height >= least) out.push_back(PathOf(*n.object));
    }
    return out;
}

std::string Monkey::SceneKey() const {
    // Names every loaded scene, each followed by "+", so a scene with another loaded on top gets
    // its own key and its own learned panels.
    std::string key;
    for (auto* s : app_.engine().LoadedScenes()) key += s->name() + "+";
    return key;
}

std::vector<std::string> Monkey::OpenPanels() const {
    auto panels = ShownPanels();
    const auto own = ownView_.find(SceneKey());
    // Until something has been learned for this set of scenes, all shown panels count as open.
    if (own != ownView_.end())
        std::erase_if(panels, [&](const std::string& p) { return own->second.count(p) > 0; });
    return panels;
}

// Compares counts, not which panel belongs to which flag: two flags set need at least two open
// panels. With _depth1 and _depth2 set and one panel up, the text reads "_depth1, _depth2 set with
// only ... shown".
std::string Monkey::CheckDepthFlags() {
    auto* gm = GameManager::instance.get();
    if (!gm) return "";
    const bool flags[] = {gm->_depth1, gm->_depth2, gm->_depth3};
    int set = 0;
    std::string names;
    for (int i = 0; i < 3; ++i)
        if (flags[i]) {
            ++set;
            names += (names.empty() ? "_depth" : ", _depth") + std::to_string(i + 1);
        }
    if (set == 0) return "";
    const auto panels = OpenPanels();
    if (static_cast<int>(panels.size()) >= set) return "";
    std::string shown;
    for (const auto& p : panels) shown += (shown.empty() ? "" : ", ") + p;
    return names + " set with " + (panels.empty() ? std::string("no panel shown") : "only " + shown + " shown");
}

std::string Monkey::CloseEverything() {
    // A banner or a closing slide can cover a close button for a moment, and a panel can come a
    // moment after its tap took the level: a player waits a little.
    constexpr int kMostWaits = 8;  // the banner stays 5 s
    // Presses and waits are counted apart, so the loop ends after at most kMaxCloses presses and
    // kMostWaits empty rounds.
    int presses = 0, waits = 0;
    while (presses < kMaxCloses) {
        // Taken afresh each round, because a press changes what is on the screen; closer points
        // into this list and must not outlive the round.
        const auto targets = Pressable();
        const Target* closer = nullptr;
        for (const auto& t : targets)
            if (t.closer) closer = &t;  // the last one drawn is on top
        if (!closer)
            for (const auto& t : targets)
                if (t.confirmation) closer = &t;
        std::string line;
        if (closer) {
            line = "click " + Fixed1(closer->x) + " " + Fixed1(closer->y) + "  # " + closer->path;
            // Reached only with nothing to press. It stops when no panel is open and no flag set,
            // or when the waits are used up; otherwise the round just waits a second.
            ++presses;
        } else if ((OpenPanels().empty() && !AnyDepthFlag()) || waits == kMostWaits) {
            break;
        } else {
            ++waits;
        }
        for (const std::string& l : {line, std::string("wait 1")}) {
            // On a waiting round line is empty, so only the "wait 1" runs.
            if (l.empty()) continue;
            Note(l + (l == "wait 1" ? "  # closing" : ", closing"));
            if (auto failed = Run(l); !failed.empty()) return failed;
        }
        // Checked after each press, so a fault is reported at the press that caused it and not at
        // the end of the closing.
        if (auto wrong = CheckAfterAction(); !wrong.empty()) return wrong;
    }
    auto* gm = GameManager::instance.get();
    std::string left;
    // Spells the flags by position: with the first and third set it reads "depth flags 1-3".
    if (gm && (gm->_depth1 || gm->_depth2 || gm->_depth3))
        left = std::string("depth flags ") + (gm->_depth1 ? "1" : "-") + (gm->_depth2 ? "2" : "-") + (gm->_depth3 ? "3" : "-");
    const auto panels = OpenPanels();
    if (!panels.empty()) {
        left += left.empty() ? "" : " and ";
        left += "panel";
        for (const auto& p : panels) left += " " + p;
    }
    if (left.empty()) return "";
    // The guided start holds its panels open on purpose: its hole, not a close button, leads on.
    if (gm && gm->stepTutorial < 100 && Tutorial_Ville::instance) return "";
    // A flag that was already without its panel points to an earlier action as the likely cause,
    // so that step is named too.
    if (depthWrongSince_) left += " (a flag without its panel since step " + std::to_string(depthWrongStep_) + ": " + depthWrongAction_ + ")";
    return "closing what is open " + std::to_string(kMaxCloses) + " times left " + left;
}

std::string Monkey::CheckStoresReadBack() {
    struct Store {
        const char* key;
        std::string file, ville;
    };
    std::vector<Store> stores = {{DataManager::kGamedataKey, DataManager::kGamedataFile, ""},
                                 {DataManager::kInventoryKey, DataManager::kInventoryFile, ""},
                                 {DataManager::kBuildingCountKey, DataManager::kBuildingCountFile, ""},
                                 {DataManager::kFlightsKey, DataManager::kFlightsFile, ""},
                                 {DataManager::kFriendsListKey, DataManager::kFriendsListFile, ""},
                                 {DataManager::kToDoListKey, DataManager::kToDoListFile, ""}};
    // The villages share one key; the file and the village name tell their stores apart.
    for (const char* ville : {"V001", "V002", "V003"})
        stores.push_back({DataManager::kTileSaveKey, *DataManager::TileFileOf(ville), ville});
    for (const auto& s : stores) {
        // A store that has not been written yet is no fault.
        if (!engine::SaveLibrary::FileExists(s.file)) continue;
        std::optional<Json> v;
        try {
            // Reading can fail in two ways, by throwing or by returning nothing, and both are
            // reported with the store's key and file.
            v = engine::StateFields::ReadStore(s.key, s.ville);
        } catch (const std::exception& e) {
            return std::string("store ") + s.key + " in " + s.file + " does not read back: " + e.what();
        }
        if (!v) return std::string("store ") + s.key + " in " + s.file + " does not read back";
    }
    return "";
}

// Takes the picture that a restart is compared against: the paths below the data folder, relative
// to it, and the balances in the running game.
Monkey::BeforeRestart Monkey::NoteBeforeRestart() const {
    BeforeRestart b;
    // With the error_code a folder that cannot be listed ends the walk early instead of throwing.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(app_.dataDir(), ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        b.files.insert(fs::relative(it->path(), app_.dataDir(), ec).generic_string());
    const Json state = engine::StateFields::Snapshot();
    for (const char* f : kBalanceFields)
        if (state.contains(f)) b.balances[f] = state[f];
    return b;
}

std::string Monkey::CheckAfterRestart(const BeforeRestart& before) const {
    // The same picture is taken again after the restart, so both sides are gathered in the same
    // way.
    const BeforeRestart after = NoteBeforeRestart();
    // Only files that appeared during the restart count; those set aside by an earlier start are
    // in before.files.
    for (const auto& f : after.files)
        if (SetAsideName(f) && !before.files.count(f)) return "the restart set " + f + " aside";
    using K = SaveNotices::Kind;
    if (SaveNotices::Raised(K::Restored)) return "the restart restored a store from its backup";
    if (SaveNotices::Raised(K::Reset)) return "the restart started a store again";
    for (const auto& [field, was] : before.balances.items()) {
        // A field gone after the restart becomes a JSON null, which ReadNumber refuses, so it is
        // reported like a changed value.
        const auto& now = after.balances.contains(field) ? after.balances[field] : Json();
        double a = 0, b = 0;
        // The allowance grows with the value but not below one millionth: a balance of 5000000 may
        // differ by 5, one of 0.5 by 0.000001.
        if (!ReadNumber(was, a) || !ReadNumber(now, b) || std::fabs(a - b) > 1e-6 * std::max(1.0, std::fabs(a)))
            return "after the restart " + field + " is " + now.dump() + ", not the " + was.dump() + " saved";
    }
    return "";
}

// ---- Playing

Monkey::Monkey(GameApp& app, std::uint64_t seed)
    : app_(app),
      seed_(seed),
      random_(seed),
      quiet_(std::make_unique<std::ostream>(nullptr)),
      errors_(std::make_unique<std::ostringstream>()),
      runner_(std::make_unique<ScriptRunner>(app, *quiet_, *errors_)) {}

Monkey::~Monkey() = default;

void Monkey::Note(const std::string& line) {
    // Keeps the last kRecent lines for the report; the oldest falls out first.
    recent_.push_back(line);
    if (recent_.size() > kRecent) recent_.pop_front();
}

std::string Monkey::Run(const std::string& line) {
    // Folds the line into a running 64-bit hash whose overflow wraps, so two runs that played the
    // same lines show the same trace. The unsigned char keeps bytes above 127 from being
    // sign-extended, and the newline below keeps "ab", "c" apart from "a", "bc".
    for (unsigned char c : line) trace_ = (trace_ ^ c) * 1099511628211ull;
    trace_ = (trace_ ^ '\n') * 1099511628211ull;
    try {
        runner_->Execute(line);
        // Waited for inside the try, so an unanswered request is reported against the line that
        // made it.
        app_.AwaitServiceAnswers();
    } catch (const ScriptError& e) {
        // The narrower types are caught before std::exception, which would otherwise take them and
        // blame the game for them.
        return std::string("'") + line + "' failed: " + e.what();
    } catch (const ServiceTimeout& e) {
        return std::string("'") + line + "' failed: " + e.what();
    } catch (const std::exception& e) {
        return std::string("the game failed on '") + line + "': " + e.what();
    }
    return "";
}

// Picks the next action by weight. The draws depend on the seed and on what the game shows, so a
// replay needs the same starting state as well as the same seed.
Monkey::Candidate Monkey::Draw() {
    static const char* const kTexts[] = {"Mira", "Ada Lovel 42", "\xE5\xB0\x8F\xE5\xB2\x9B", "0000", "",
                                         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "x y z", "\xC3\x9Cnal"};
    const auto targets = Pressable();
    engine::InputField* focused = engine::FrontEndInput::FocusedField();
    const bool village = System_VilleU1::instance.get() != nullptr;
    // Weights out of their sum; an action with nothing to act on weighs nothing.
    struct Option {
        const char* kind;
        int weight;
    };
    // In a village with nothing to press and no field focused, the weights sum to 394. A roll of
    // 150 passes click, uses up the 150 of tile, is then 0, passes type with its weight of 0 and
    // lands on wait. Reordering the table or changing a weight changes what an old seed plays.
    const Option options[] = {{"click", targets.empty() ? 0 : 560},
                              {"tile", village ? 150 : 0},
                              {"type", focused ? 300 : 0},
                              {"wait", 120},
                              {"drag", 50},
                              {"wheel", 30},
                              {"close", 30},
                              {"away", 10},
                              {"restart", 4}};
    int total = 0;
    for (const auto& o : options) total += o.weight;
    // The upper end is exclusive, as the list picks below need too.
    int roll = random_.Range(0, total);
    std::string kind = "wait";
    for (const auto& o : options) {
        if (roll < o.weight) {
            kind = o.kind;
            break;
        }
        roll -= o.weight;
    }
    if (kind == "click") {
        const auto& t = targets[static_cast<size_t>(random_.Range(0, static_cast<int>(targets.size())))];
        // The path after the # tells a reader of the report what lay under the point. It is part
        // of the line, so it enters the trace as well.
        return {"click " + Fixed1(t.x) + " " + Fixed1(t.y) + "  # " + t.path, kind};
    }
    // The weight asks only for a village; the costlier search for tiles waits until this action is
    // drawn. With none in reach the action becomes a wait.
    if (kind == "tile") {
        const auto tiles = TappableTiles();
        if (!tiles.empty())
            return {"tile " + std::to_string(tiles[static_cast<size_t>(random_.Range(0, static_cast<int>(tiles.size())))]),
                    kind};
        kind = "wait";
    }
    if (kind == "type") {
        const std::string text = kTexts[random_.Range(0, static_cast<int>(std::size(kTexts)))];
        return {"type " + PathOf(focused->gameObject()) + " \"" + text + "\"", kind};
    }
    if (kind == "drag") {
        auto p = [&](int most) { return std::to_string(random_.RangeInclusive(0, most)); };
        // One drag in three uses the right button.
        const bool right = random_.Range(0, 3) == 0;
        return {"drag " + p(1080) + " " + p(1920) + " " + p(1080) + " " + p(1920) + (right ? " right" : ""), kind};
    }
    if (kind == "wheel") {
        // Shifting 0, 1 and 2 up by one leaves out a turn of 0, so -3 to -1 and 1 to 3 are equally
        // likely.
        int n = random_.RangeInclusive(-3, 2);
        if (n >= 0) ++n;
        return {"wheel " + std::to_string(n), kind};
    }
    // Play handles "close" itself through CloseEverything; "restart" goes to the script runner as
    // it stands.
    if (kind == "close" || kind == "restart") return {kind, kind};
    // Waits and time away spread evenly over their orders of size.
    if (kind == "away")
        return {"away " + std::to_string(std::lround(std::exp(random_.Range(0.0f, std::log(86400.0f))))), kind};
    // The exponent is drawn evenly, not the time: half the waits are shorter than about 2.4 s, the
    // root of 0.1 times 60, though a wait can reach 60 s.
    return {"wait " + Fixed1(std::exp(random_.Range(std::log(0.1f), std::log(60.0f)))), "wait"};
}

// Learns from the present screen and counts newly opened panels. It must run after each action,
// since it compares with what the previous call saw.
void Monkey::NotePanels() {
    auto* gm = GameManager::instance.get();
    const auto shown = ShownPanels();
    const std::string key = SceneKey();
    // A panel that came up while a level was taken belongs to that level: left up later with no
    // flag set and nothing to close it, it is a panel stuck open, not the scene's own view. What
    // comes with a scene is its own.
    auto& levels = levelPanels_[key];
    // With a new set of scenes all panels look new, so nothing is put down to a level until the
    // key has stayed the same for two calls.
    if (AnyDepthFlag() && key == lastKey_)
        for (const auto& p : shown)
            if (!lastShown_.count(p)) levels.insert(p);
    // A panel becomes part of the scene's own view only with no flag set, no closer to press and
    // no record of it coming with a level; from then on OpenPanels ignores it.
    if (gm && !gm->_depth1 && !gm->_depth2 && !gm->_depth3) {
        const auto targets = Pressable();
        if (std::none_of(targets.begin(), targets.end(), [](const Target& t) { return t.closer; }))
            for (const auto& p : shown)
                if (!levels.count(p)) ownView_[key].insert(p);
    }
    lastShown_ = {shown.begin(), shown.end()};
    lastKey_ = key;
    // Read after the learning above, so a panel just taken as the scene's own is not counted as
    // opened.
    std::set<std::string> now;
    for (const auto& p : OpenPanels()) now.insert(p);
    // Counts a panel when it appears, not for every step it stays up; closing and opening it again
    // counts twice.
    for (const auto& p : now)
        if (!shownBefore_.count(p)) ++panels_[p];
    shownBefore_ = std::move(now);
    for (auto* s : app_.engine().LoadedScenes())
        if (std::find(scenes_.begin(), scenes_.end(), s->name()) == scenes_.end()) scenes_.push_back(s->name());
}

std::string Monkey::CheckAfterAction() {
    // Logged errors come first, as they tell more about a cause than the state they leave behind.
    if (!logErrors_.empty()) return "the game logged an error: " + logErrors_.front();
    if (auto wrong = CheckBalances(); !wrong.empty()) return wrong;
    NotePanels();
    // A tap may take the level first and show its panel after a short bounce or camera move.
    if (auto wrong = CheckDepthFlags(); wrong.empty()) {
        // The panel has caught up with its flag, so the grace starts from nothing next time.
        depthWrongSince_.reset();
    } else if (!depthWrongSince_ || engine::Time::unscaledTime() < *depthWrongSince_) {
        // Starts the grace, or starts it again when the engine's time reads earlier than the mark,
        // since a difference against the old mark would mean nothing. The step and action are kept
        // for the report, which may come many steps later.
        depthWrongSince_ = engine::Time::unscaledTime();
        depthWrongStep_ = step_;
        depthWrongAction_ = recent_.empty() ? "" : recent_.back();
    } else if (engine::Time::unscaledTime() - *depthWrongSince_ > kDepthGraceMs / 1000.0f) {
        return wrong + " for over " + Fixed1(kDepthGraceMs / 1000.0) + " s, since step " +
               std::to_string(depthWrongStep_) + " (" + depthWrongAction_ + ")";
    }
    return "";
}

std::string Monkey::Play(long long steps) {
    // Errors the game logs are faults too; the rest goes where it went.
    auto previous = std::make_shared<engine::Log::Sink>();
    *previous = engine::Log::SetSink([this, previous](engine::LogLevel level, std::string_view message) {
        // The old sink is known only once SetSink returns, after this lambda is made; sharing the
        // pointer lets the lambda see it anyway.
        if (level == engine::LogLevel::Error) {
            if (const char* missing = MissingPart(message)) ++setAside_[missing];
            else logErrors_.emplace_back(message);
        }
        if (level == engine::LogLevel::Info) return;
        // An empty old sink means none was set, so the message is printed to stderr here.
        if (*previous) (*previous)(level, message);
        else std::fprintf(stderr, "[%s] %.*s\n", engine::Log::LevelName(level), static_cast<int>(message.size()), message.data());
    });
    // Puts the old sink back on each way out, exceptions included, because the installed one holds
    // this and must not outlive the play.
    struct Restore {
        std::shared_ptr<engine::Log::Sink> sink;
        ~Restore() { engine::Log::SetSink(*sink); }
    } restore{previous};

    // Learns the opening view before the first action, so panels already there are not taken for
    // something an action opened.
    NotePanels();
    for (long long i = 0; i < steps; ++i) {
        // Counted before the action, so the first action is step 1 and step_ names the one that
        // failed.
        ++step_;
        const Candidate action = Draw();
        ++kinds_[action.kind];
        std::string wrong;
        if (action.kind == "close") {
            Note("# close what is open");
            wrong = CloseEverything();
        } else {
            Note(action.line);
            std::optional<BeforeRestart> before;
            if (action.kind == "restart") {
                // The saves are read before the restart touches them; if one does not read back,
                // the restart is not played and that fault is reported.
                if (wrong = CheckStoresReadBack(); wrong.empty()) before = NoteBeforeRestart();
            }
            if (wrong.empty()) wrong = Run(action.line);
            if (wrong.empty() && before) wrong = CheckAfterRestart(*before);
        }
        if (wrong.empty()) wrong = CheckAfterAction();
        if (wrong.empty()) continue;
        std::string where;
        // SceneKey asks for the engine, which throws when the game is not running, as after a
        // restart that failed; the fault is then reported without a scene.
        try {
            where = SceneKey();
        } catch (const std::exception&) {
        }
        // Drops the "+" that ends the key.
        if (!where.empty()) where.pop_back();
        return where.empty() ? wrong : "in " + where + ": " + wrong;
    }
    return "";
}

Json Monkey::Summary() const {
    Json j;
    j["seed"] = seed_;
    j["steps"] = step_;
    j["actions"] = Json::object();
    for (const auto& [k, n] : kinds_) j["actions"][k] = n;
    j["scenes"] = scenes_;
    j["panels"] = Json::object();
    for (const auto& [k, n] : panels_) j["panels"][k] = n;
    // Left out when empty, so the entry stands out when errors were set aside.
    if (!setAside_.empty()) {
        j["set_aside"] = Json::object();
        for (const auto& [k, n] : setAside_) j["set_aside"][k] = n;
    }
    // Sixteen hex digits and the ending zero fit in 20. It is written as text because many JSON
    // readers cannot hold a 64-bit number exactly.
    char hash[20];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(trace_));
    j["trace"] = hash;
    return Json{{"monkey", j}};
}

// Expects the command's words with the step count in w[1], which is read without a check; w[2] is
// an optional seed.
void PlayMonkey(GameApp& app, std::ostream& out, const std::vector<std::string>& w) {
    auto whole = [](const std::string& word, const char* what) {
        std::uint64_t n = 0;
        size_t used = 0;
        try {
            // stoull would accept "-1" and wrap it to 18446744073709551615, so a minus is not
            // parsed at all and used stays 0, which is refused below.
            if (!word.empty() && word[0] != '-') n = std::stoull(word, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used == 0 || used != word.size()) throw ScriptError(std::string("monkey takes ") + what + ", not '" + word + "'");
        return n;
    };
    const auto steps = whole(w[1], "a whole number of steps");
    // Also keeps the conversion to long long further down within range.
    if (steps > 100000000) throw ScriptError("monkey plays at most 100000000 steps");
    std::uint64_t seed = 0;
    // The seed on the command comes first, then --seed, then a fresh one; whichever it is appears
    // in the summary, so the run can be repeated.
    if (w.size() > 2) seed = whole(w[2], "a whole number as its seed");
    else seed = app.options().seed ? *app.options().seed : engine::Random::FreshSeed();
    Monkey monkey(app, seed);
    const std::string wrong = monkey.Play(static_cast<long long>(steps));
    // Written before any throw, so a failed run leaves its summary too.
    out << monkey.Summary().dump() << '\n';
    out.flush();
    if (wrong.empty()) return;
    std::string last;
    for (const auto& a : monkey.Recent()) last += (last.empty() ? "" : " | ") + a;
    // A fault at step 57 suggests replaying 56 steps, which stops just before the failing action
    // with the game ready to be looked at.
    throw ScriptError("monkey seed " + std::to_string(seed) + " step " + std::to_string(monkey.step()) + ": " + wrong +
                      " (replay: monkey " + std::to_string(monkey.step() - 1) + " " + std::to_string(seed) +
                      " plays up to it); last actions: " + last);
}

}  // namespace app
