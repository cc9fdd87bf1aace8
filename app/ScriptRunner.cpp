/*
 * Plays a text script against the game, one command a line, and stops at the first line that
 * fails. Run reads the lines and hands them to Execute, which cuts comments, splits words, checks
 * the arguments and acts on the game, either through the input front end or directly on its
 * objects. After a line the saves are drained and service answers awaited, so the next one starts
 * from a settled game. Misuse travels up to Run as ScriptError and becomes an exit code. Between
 * lines the runner remembers its input front end and how far each log was printed.
 */
#include "app/ScriptRunner.h"
#include "platform/LocalNotifications.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/ScriptAdsCommands.h"
#include "app/Monkey.h"
#include "buildings/BldAddManager.h"
#include "buildings/Building_Control.h"
#include "buildings/Tile_Control.h"
#include "core/GameManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/StateFields.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/services/ClockService.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/save/DiskWriter.h"
#include "engine/save/Preferences.h"
#include "engine/ui/UiDump.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/Configure.h"
#include "platform/JsonLinesAttribution.h"
#include "platform/LocalGamesService.h"
#include "platform/Platform.h"
#include "village/List_TilesVilleU1.h"
#include "shop/ShopManager.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

namespace app {

namespace {

// Reads a word as one finite number. stod stops at the first character it can't use, so "5x" gives
// used 1 of 2 and is refused; "inf" and "nan", which stod accepts, fall to the isfinite test. A
// negative number passes only with signedOk.
double ParseNumber(const std::string& word, const std::string& what, bool signedOk = false) {
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != word.size() || !std::isfinite(v) || (v < 0 && !signedOk))
        throw ScriptError(what + (signedOk ? " takes a number" : " takes a number of zero or more") + ", not '" + word + "'");
    return v;
}

// Joins the words with single spaces, so a run of unquoted blanks shrinks to one, while blanks
// inside a quoted word survive.
std::string Rest(const std::vector<std::string>& words, size_t from) {
    std::string s;
    for (size_t i = from; i < words.size(); ++i) {
        if (i > from) s += ' ';
        s += words[i];
    }
    return s;
}

// Does not return null, so callers may use the result without a check of their own.
engine::GameObject* FindActive(const std::string& path) {
    engine::GameObject* obj = engine::UiDump::FindActiveByPath(path);
    if (!obj) throw ScriptError("no active object at '" + path + "'");
    return obj;
}

}  // namespace

ScriptRunner::ScriptRunner(GameApp& app, std::ostream& out, std::ostream& err)
    : app_(app), out_(out), err_(err) {}

// Splits on blanks and tabs outside quotes. Quotes may sit inside a word: ab"c d"e is the one word
// "abc de". There is no escape, so a word can't contain a quote character.
std::vector<std::string> ScriptRunner::Words(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    // The flag any tells an empty quoted word from no word at all: a "" b gives three words, the
    // middle one empty, while several blanks in a row add none.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) words.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (quoted) throw ScriptError("unclosed quote");
    if (any) words.push_back(cur);
    return words;
}

void ScriptRunner::RequireStarted(const std::string& command) const {
    if (!app_.started()) throw ScriptError("'" + command + "' before 'start'");
}

// Runs one line. A blank line or a bare comment does nothing; any other must name a known command,
// or it throws ScriptError. Commands check their word count first, then whether the game is
// started where they need it, so a usage mistake is reported ahead of a missing 'start'.
void ScriptRunner::Execute(const std::string& rawLine) {
    std::string line = rawLine;
    // getline leaves the carriage return of a script with Windows line ends, and it would
    // otherwise stick to the last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A '#' starts a comment unless it is inside a quoted word.
    bool quoted = false;
    // The comment is cut before the words are split, so a lone quote inside a comment does not
    // count as unclosed. In: type P "#1" # note, the first '#' is kept and the second ends the
    // line.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) {
            line.resize(i);
            break;
        }
    }
    auto w = Words(line);
    if (w.empty()) return;
    // Each line ends with its saves on disk, so what a script sees never hangs on timing.
    struct Settled {
        // A destructor does this so that the drain also happens when the command below throws.
        ~Settled() { engine::DiskWriter::Drain(); }
    } settled;
    const std::string& cmd = w[0];
    auto need = [&](size_t min, size_t max, const char* usage) {
        // The count leaves out the command itself. The subtraction can't wrap below zero, because
        // an empty word list has already returned.
        if (w.size() - 1 < min || w.size() - 1 > max) throw ScriptError(std::string("usage: ") + usage);
    };

    if (cmd == "now") {
        need(1, 1, "now STAMP");
        auto tp = engine::ClockService::ParseStrict(w[1]);
        if (!tp) throw ScriptError("not a stamp: '" + w[1] + "' (write 2026-12-26T09:00:00Z)");
        // Has no started check, so a script can set the clock ahead of 'start'.
        app_.SetNow(*tp);
    } else if (cmd == "start") {
        need(0, 0, "start");
        if (app_.started()) throw ScriptError("the game is already started");
        app_.Start();
    } else if (cmd == "frames") {
        need(1, 1, "frames N");
        RequireStarted(cmd);
        double n = ParseNumber(w[1], "frames");
        // A fraction is refused instead of being cut by the cast below: "frames 2.5" fails, and
        // "frames 0" is accepted and plays none.
        if (n != std::floor(n)) throw ScriptError("frames takes a whole number");
        for (long long i = 0; i < static_cast<long long>(n); ++i) app_.Frame();
    } else if (cmd == "wait") {
        need(1, 1, "wait S");
        RequireStarted(cmd);
        app_.Play(ParseNumber(w[1], "wait"));
    } else if (cmd == "away") {
        need(1, 1, "away S");
        RequireStarted(cmd);
        app_.Away(ParseNumber(w[1], "away"));
    } else if (cmd == "background" || cmd == "foreground") {
        need(0, 0, cmd.c_str());
        RequireStarted(cmd);
        if (cmd == "background") app_.Background();
        else app_.Foreground();
    } else if (cmd == "restart") {
        need(0, 0, "restart");
        RequireStarted(cmd);
        app_.Restart();
    } else if (cmd == "tap") {
        need(1, 1, "tap PATH");
        RequireStarted(cmd);
        auto* obj = FindActive(w[1]);
        auto* button = obj->GetComponent<engine::Button>();
        if (!button) throw ScriptError("'" + w[1] + "' is not a button");
        if (!button->IsInteractable()) throw ScriptError("button '" + w[1] + "' is not interactable");
        // The button is clicked directly, with no screen point involved, which is why the
        // interactable test has to be made here. This branch runs no frame of its own, unlike
        // 'click'.
        button->Click();
    } else if (cmd == "click") {
        need(2, 2, "click X Y");
        RequireStarted(cmd);
        Click(static_cast<float>(ParseNumber(w[1], "click")), static_cast<float>(ParseNumber(w[2], "click")));
    } else if (cmd == "touch") {
        need(1, 1, "touch PATH");
        RequireStarted(cmd);
        Touch(w[1]);
    } else if (cmd == "visit") {
        need(2, 2, "visit FILE VILLE");
        RequireStarted(cmd);
        Visit(w[1], w[2]);
    } else if (cmd == "drag") {
        need(4, 5, "drag X0 Y0 X1 Y1 [right]");
        RequireStarted(cmd);
        // Six words mean the optional fifth argument is there, and the same count then tells Drag
        // to use the right button.
        if (w.size() == 6 && w[5] != "right") throw ScriptError("drag ends with 'right' or nothing, not '" + w[5] + "'");
        Drag(static_cast<float>(ParseNumber(w[1], "drag")), static_cast<float>(ParseNumber(w[2], "drag")),
             static_cast<float>(ParseNumber(w[3], "drag")), static_cast<float>(ParseNumber(w[4], "drag")), w.size() == 6);
    } else if (cmd == "wheel") {
        need(1, 1, "wheel N");
        RequireStarted(cmd);
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::Wheel;
        // The one command here whose number may be negative, since a wheel turns both ways.
        e.dy = static_cast<float>(ParseNumber(w[1], "wheel", true));
        input_.Handle(e);
        app_.Frame();
    } else if (cmd == "tile") {
        need(1, 1, "tile N");
        RequireStarted(cmd);
        TapTile(w[1]);
    } else if (cmd == "garbage") {
        need(1, 1, "garbage N");
        RequireStarted(cmd);
        Garbage(w[1]);
    } else if (cmd == "give") {
        need(1, 1, "give B");
        RequireStarted(cmd);
        Give(w[1]);
    } else if (cmd == "type") {
        // There is no upper limit because the text may be several words. With a path alone the
        // text is empty, so the field is cleared.
        if (w.size() < 2) throw ScriptError("usage: type PATH TEXT");
        RequireStarted(cmd);
        auto* obj = FindActive(w[1]);
        auto* field = obj->GetComponent<engine::InputField>();
        if (!field) throw ScriptError("'" + w[1] + "' is not an input field");
        if (!field->IsInteractable()) throw ScriptError("input field '" + w[1] + "' is not interactable");
        // The on-screen keyboard takes typing only while an entry has it open.
        if (auto* kb = obj->GetComponent<engine::TouchScreenKeyboard>(); kb && !kb->active())
            throw ScriptError("the on-screen keyboard is closed");
        // As a player would: focus the field, type, and leave it (which ends the edit).
        field->ActivateInputField();
        field->SetText(Rest(w, 2));
        field->DeactivateInputField();
    } else if (cmd == "press") {
        need(1, 2, "press HANDLER [ARG]");
        RequireStarted(cmd);
        // Kept optional so that no argument and an empty one stay different: press H "" looks for
        // a binding with an empty argument.
        std::optional<std::string> arg;
        if (w.size() == 3) arg = w[2];
        auto* button = engine::UiDump::FindButtonByBinding(w[1], arg);
        if (!button)
            throw ScriptError("no active button bound to " + w[1] + (arg ? " " + *arg : std::string()));
        if (!button->IsInteractable()) throw ScriptError("the button bound to " + w[1] + " is not interactable");
        button->Click();
    } else if (cmd == "set") {
        if (w.size() < 3) throw ScriptError("usage: set FIELD VALUE");
        RequireStarted(cmd);
        if (!engine::StateFields::Has(w[1])) throw ScriptError("no state field named '" + w[1] + "'");
        try {
            engine::StateFields::Set(w[1], Rest(w, 2));
        } catch (const std::invalid_argument& e) {
            // Turned into ScriptError so that a bad value counts as a script mistake, exit code 1,
            // and not as a failure of the game, exit code 2.
            throw ScriptError(e.what());
        }
    } else if (cmd == "pref") {
        // Works before 'start' too, on the data folder's own preferences.
        Pref(w);
    } else if (cmd == "zone") {
        need(1, 1, "zone +HH:MM");
        Zone(w[1]);
    } else if (cmd == "print" && w.size() >= 2 && w[1] == "postbox") {
        // The particular print commands stand ahead of the general one because that one demands a
        // started game. 'print pref' and 'print events' read files and can do without it.
        need(1, 1, "print postbox");
        PrintPostbox();
        out_.flush();
    } else if (cmd == "admin") {
        Admin(w);
    } else if (cmd == "print" && w.size() >= 2 && (w[1] == "pref" || w[1] == "events")) {
        need(2, 2, w[1] == "pref" ? "print pref KEY" : "print events analytics|attribution|achievements");
        if (w[1] == "pref") PrintPref(w[2]);
        else PrintEvents(w[2]);
        out_.flush();
    } else if (cmd == "print" && w.size() >= 2 && w[1] == "visitors") {
        need(1, 1, "print visitors");
        PrintVisitors();
        out_.flush();
    } else if (cmd == "print" && w.size() >= 2 && w[1] == "notifications") {
        need(1, 1, "print notifications");
        PrintNotifications();
        out_.flush();
    } else if (cmd == "print" && w.size() >= 2 && w[1] == "sounds") {
        need(1, 1, "print sounds");
        PrintSounds();
        out_.flush();
    } else if (cmd == "print") {
        // Takes the print words that no branch above matched, and also a bare 'print', which those
        // branches pass over because they look at w[1].
        if (w.size() < 2) throw ScriptError("usage: print state|field NAME...|scene|store KEY [VILLE]|pref KEY|events LOG");
        RequireStarted(cmd);
        if (w[1] == "state") {
            need(1, 1, "print state");
            out_ << engine::StateFields::Snapshot().dump() << '\n';
        } else if (w[1] == "scene") {
            need(1, 1, "print scene");
            nlohmann::ordered_json j;
            j["scenes"] = nlohmann::ordered_json::array();
            for (auto* s : app_.engine().LoadedScenes())
                j["scenes"].push_back({{"name", s->name()}, {"index", s->buildIndex()}});
            j["objects"] = engine::UiDump::ActiveObjects();
            out_ << j.dump() << '\n';
        } else if (w[1] == "field") {
            if (w.size() < 3) throw ScriptError("usage: print field NAME...");
            // One snapshot serves every name, so the printed values belong to the same moment. An
            // unknown name throws before the line is written, so no partial answer appears.
            const auto all = engine::StateFields::Snapshot();
            nlohmann::ordered_json j;
            for (size_t k = 2; k < w.size(); ++k) {
                if (!all.contains(w[k])) throw ScriptError("no field '" + w[k] + "' in the game state");
                j[w[k]] = all[w[k]];
            }
            out_ << j.dump() << '\n';
        } else if (w[1] == "store") {
            need(2, 3, "print store KEY [VILLE]");
            auto v = engine::StateFields::ReadStore(w[2], w.size() == 4 ? w[3] : "");
            // A store that can't be read back prints as null and is not an error, so a script can
            // check that it is absent.
            out_ << (v ? v->dump() : "null") << '\n';
        } else {
            throw ScriptError("print what? state, scene, store, pref or events");
        }
        out_.flush();
    } else if (cmd == "ads" || cmd == "network" || cmd == "offerwall") {
        RequireStarted(cmd);
        if (cmd == "ads") RunAdsCommand(w);
        else if (cmd == "network") RunNetworkCommand(w);
        else RunOfferWallCommand(w);
    } else if (cmd == "monkey") {
        need(1, 2, "monkey STEPS [SEED]");
        RequireStarted(cmd);
        PlayMonkey(app_, out_, w);
    } else if (cmd == "shot") {
        need(1, 1, "shot FILE");
        RequireStarted(cmd);
        std::string error;
        // Shot reports failure by its return value and puts the reason in error, which has to
        // become a ScriptError here for the script to stop.
        if (!engine::SdlOffscreen::Shot(app_.Draw(), w[1], &error))
            throw ScriptError("shot failed: " + error);
    } else {
        throw ScriptError("unknown command '" + cmd + "'");
    }
}

namespace {

// Accepts whole numbers from 1 to 1000000. The lower bound lets callers subtract one for a
// zero-based index, and the upper one is tested before the cast so the value fits an int.
int WholeNumber(const std::string& word, const char* command, const char* what) {
    const double n = ParseNumber(word, command);
    if (n < 1 || n != std::floor(n) || n > 1e6)
        throw ScriptError(std::string(command) + " takes " + what + " from 1, not '" + word + "'");
    return static_cast<int>(n);
}

// The loaded village and the building standing on its tile n (none when the tile is empty).
Building_Control* BuildingOnTile(const System_VilleU1& village, int n) {
    // Tile numbers start at 1 and the containers at 0, so tile 1 is slot 0. A number past the end
    // gives no holder here instead of reading outside the container.
    const auto index = static_cast<size_t>(n) - 1;
    auto* holder = index < village.Container_Building_VilleU1.size() ? village.Container_Building_VilleU1[index].get()
                                                                     : nullptr;
    // An active holder settles the answer, even when it has no Building_Control and the result is
    // null. The search below runs just for an empty or inactive slot.
    if (holder && holder->activeInHierarchy()) return holder->GetComponent<Building_Control>();
    // A visited village's buildings stand in the building container only, by their tile.
    auto* gm = GameManager::instance.get();
    // This search compares the tile number each building carries, as position in this container
    // says nothing about the tile. Inactive buildings are passed over.
    if (gm && gm->visitMode)
        if (auto* container = village.BuildingObject_Container.get())
            for (auto* control : container->GetComponentsInChildren<Building_Control>())
                if (control->builded_tileNum == n && control->gameObject().activeInHierarchy()) return control;
    return nullptr;
}

}  // namespace

// Acts on a tile by its number, wherever the view is scrolled. A building on it comes first, and
// the tile itself is used only when none stands there.
void ScriptRunner::TapTile(const std::string& word) {
    const int n = WholeNumber(word, "tile", "a tile number");
    auto* village = System_VilleU1::instance.get();
    auto* tiles = List_TilesVilleU1::instance.get();
    if (!village || !tiles) throw ScriptError("no village is loaded");
    const auto index = static_cast<size_t>(n) - 1;
    auto* obj = index < tiles->tile_VilleU1.size() ? tiles->tile_VilleU1[index].get() : nullptr;
    auto* tile = obj ? obj->GetComponent<Tile_Control>() : nullptr;
    if (!tile) throw ScriptError("village " + village->villeCode + " has no tile " + word);
    // A building standing there takes the finger's tap.
    if (auto* building = BuildingOnTile(*village, n)) {
        // Must come before the test for a shown tile: a tile may be hidden precisely because
        // something stands on it, and testing first would refuse those taps.
        building->TouchAction();
        return;
    }
    // As a finger would: only a shown tile takes the tap.
    if (!obj->activeInHierarchy())
        throw ScriptError("tile " + word + " is hidden (something stands on it or its section is locked)");
    tile->TileAction();
}

// Makes a building produce garbage at once. The building object, the tile's entry and the
// building's own copy record must all be there, and both records must have status 3; otherwise
// nothing is changed.
void ScriptRunner::Garbage(const std::string& word) {
    const int n = WholeNumber(word, "garbage", "a tile number");
    auto* village = System_VilleU1::instance.get();
    if (!village) throw ScriptError("no village is loaded");
    auto* building = BuildingOnTile(*village, n);
    const auto entry = village->TileAt(n);
    // The copy is looked up from the numbers on the building, so without a building there is
    // nothing to look up and the result stays empty.
    const auto copy = building ? village->FindCopy(building->builded_bldNum, building->builded_bldSubNum) : std::nullopt;
    if (!building || !entry || entry->status != 3 || !copy || copy->status != 3)
        throw ScriptError("no working building stands on tile " + word);
    building->GenerateGarbage();
    // As after the clock's own check: the clean-ratio alarms are armed.
    village->_boolCheckClean = true;
}

void ScriptRunner::Give(const std::string& word) {
    const int b = WholeNumber(word, "give", "a building number");
    // Checked before b - 1 is passed on, since the inventory calls below count buildings from
    // zero: "give 1" adds building 0.
    if (b > CopyRecord::kBuildingCount)
        throw ScriptError("give takes a building number from 1 to " + std::to_string(CopyRecord::kBuildingCount));
    // The world map has precedence: the village is used only when no world map instance exists,
    // and a world map without its adder is an error, not a reason to try the village.
    if (System_World::instance) {
        auto* shop = ShopManager::instance.get();
        // Either missing link, the shop or its manager object, leaves adder null, so the single
        // test below covers the whole chain.
        auto* adder = shop && shop->obj_bldAddManager ? shop->obj_bldAddManager->GetComponent<BldAddManager>() : nullptr;
        if (!adder) throw ScriptError("the world map has no building adder");
        adder->AddPickToInven(b - 1);
    } else if (auto* village = System_VilleU1::instance.get()) {
        village->AddPickToInven(b - 1);
    } else {
        throw ScriptError("give needs the world map or a village loaded");
    }
}

void ScriptRunner::Click(float x, float y) {
    // Both far edges count as on the screen, so "click 1080 1920" is accepted.
    if (x < 0 || y < 0 || x > 1080 || y > 1920) throw ScriptError("click takes a point of the 1080 x 1920 screen");
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::Tap;
    e.x = x;
    e.y = y;
    using R = engine::FrontEndInput::Result;
    // The event goes through the same front end as drags and wheel turns, so what lies at the
    // point decides who gets the tap. A tap that meets nothing is reported as "nothing" and is not
    // an error.
    const R result = input_.Handle(e);
    // Said on the output, so a scenario shows what the click met.
    const char* hit = result == R::InterfaceTap ? "interface" : result == R::WorldTap ? "world" : "nothing";
    out_ << nlohmann::json{{"click", {x, y}}, {"hit", hit}}.dump() << '\n';
    // Runs after the report, so the printed hit describes the screen as the tap found it, before
    // this frame can change it.
    app_.Frame();
}

// Sends ten moves with a frame after each, then the end of the drag. One event object is reused,
// so the start point and button stay fixed, and the end event carries the last position and step.
void ScriptRunner::Drag(float x0, float y0, float x1, float y1, bool right) {
    // In steps, as a pointer moves over several frames.
    constexpr int kSteps = 10;
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::Drag;
    e.button = right ? engine::InputEvent::Button::Right : engine::InputEvent::Button::Left;
    e.startX = x0;
    e.startY = y0;
    // Counting from 1 leaves out the start point and makes the last move land on the end point.
    // From x 0 to 100, step 3 has x 30 and dx 10.
    for (int k = 1; k <= kSteps; ++k) {
        e.x = x0 + (x1 - x0) * static_cast<float>(k) / kSteps;
        e.y = y0 + (y1 - y0) * static_cast<float>(k) / kSteps;
        e.dx = (x1 - x0) / kSteps;
        e.dy = (y1 - y0) / kSteps;
        input_.Handle(e);
        app_.Frame();
    }
    e.kind = engine::InputEvent::Kind::DragEnd;
    input_.Handle(e);
}

// ---- Preferences and event logs

namespace {

// The running game's preferences, or the data folder's own before `start`.
template <class Use>
void WithPreferences(GameApp& app, Use use) {
    // The live object is used when there is one, so a change reaches the preferences the running
    // game itself works with.
    if (app.started() && engine::Preferences::Current()) {
        use(*engine::Preferences::Current());
        return;
    }
    // Lives only for this call, so the callback must not keep the reference it is given.
    engine::Preferences prefs(app.dataDir());
    use(prefs);
}

}  // namespace

void ScriptRunner::Pref(const std::vector<std::string>& w) {
    // A value may be several words, hence the open upper end, while delete takes exactly one key;
    // a stray extra word there is a usage error.
    const bool set = w.size() >= 4 && w[1] == "set";
    const bool remove = w.size() == 3 && w[1] == "delete";
    if (!set && !remove) throw ScriptError("usage: pref set KEY VALUE | pref delete KEY");
    const std::string& key = w[2];
    bool written = false;
    if (remove) {
        WithPreferences(app_, [&](engine::Preferences& p) { written = p.DeleteKey(key); });
    } else {
        // A whole number is stored as an integer, a decimal number as a float, anything else as text.
        const std::string value = Rest(w, 3);
        int asInt = 0;
        float asFloat = 0;
        const char* end = value.data() + value.size();
        // Comparing the end pointer makes the whole text count: "12" is an integer, "12a" is not.
        // The empty test is needed because an empty text leaves the pointer at its end as well,
        // and would otherwise pass as a number.
        const bool isInt = std::from_chars(value.data(), end, asInt).ptr == end && !value.empty();
        // The character test keeps words such as "inf" and "nan", which from_chars reads as
        // floats, as text. So "1.5" is stored as a float, and "1.5x" and "+5" as text, as
        // from_chars takes no leading plus.
        const bool isFloat = !isInt && value.find_first_not_of("+-0123456789.eE") == std::string::npos &&
                             std::from_chars(value.data(), end, asFloat).ptr == end && !value.empty() &&
                             std::isfinite(asFloat);
        WithPreferences(app_, [&](engine::Preferences& p) {
            written = isInt ? p.SetInt(key, asInt) : isFloat ? p.SetFloat(key, asFloat) : p.SetString(key, value);
        });
    }
    // The flag is filled in inside the callbacks, so this one check serves both set and delete.
    if (!written) throw ScriptError("preference '" + key + "' could not be written");
}

// Reads the preferences file itself and not the object in memory, so a script sees what was really
// saved. This relies on the drain at the end of the previous line.
void ScriptRunner::PrintPref(const std::string& key) {
    nlohmann::json value;  // null when absent
    WithPreferences(app_, [&](engine::Preferences& p) {
        std::ifstream in(p.FilePath());
        // Parsing without exceptions turns a missing or broken file into a discarded value, which
        // is no object, so the answer is null.
        const auto all = nlohmann::json::parse(in, nullptr, false);
        if (all.is_object() && all.contains(key)) value = all[key];
    });
    out_ << value.dump() << '\n';
}

void ScriptRunner::PrintEvents(const std::string& log) {
    if (log != "analytics" && log != "attribution" && log != "achievements")
        throw ScriptError("print events takes analytics, attribution or achievements, not '" + log + "'");
    const bool analytics = log == "analytics", achievements = log == "achievements";
    // A reference, so that moving it forward below updates the chosen log's own position and
    // leaves the other two alone.
    size_t& seen = analytics ? analyticsSeen_ : achievements ? achievementsSeen_ : attributionSeen_;
    std::ifstream in(std::filesystem::path(app_.dataDir()) /
                     (analytics      ? platform::JsonLinesAnalytics::kFileName
                      : achievements ? platform::LocalGamesService::kEventsFile
                                     : platform::JsonLinesAttribution::kFileName));
    std::string line;
    size_t number = 0;
    while (std::getline(in, line)) {
        if (++number <= seen) continue;
        // Moved on before the line is judged, so skipped lines count as seen and are not looked at
        // again.
        seen = number;
        const auto j = nlohmann::json::parse(line, nullptr, false);
        // A torn line after a crash, and the user properties, are no events.
        if (j.is_discarded() || !j.is_object() || (analytics && !j.contains("event"))) continue;
        // The line is printed as it stands in the file, not written anew from the parsed value, so
        // its key order and number format are kept.
        out_ << line << '\n';
    }
}

void ScriptRunner::PrintSounds() {
    const auto& entries = engine::AudioSystem::Instance().log().Entries();
    // A new run starts a new record.
    if (soundsSeen_ > entries.size()) soundsSeen_ = 0;
    // Starts where the last print stopped, so a second 'print sounds' with nothing new in between
    // prints no line.
    for (size_t i = soundsSeen_; i < entries.size(); ++i) {
        const auto& e = entries[i];
        nlohmann::ordered_json j;
        // Rounded to thousandths of a second: 1.23456 is printed as 1.235.
        j["time"] = std::round(e.time * 1000) / 1000;
        j["source"] = e.source;
        j["clip"] = e.clip;
        j["kind"] = engine::AudioLog::KindName(e.kind);
        out_ << j.dump() << '\n';
    }
    soundsSeen_ = entries.size();
}

void ScriptRunner::PrintNotifications() {
    // The stand-in's pending schedule, one line: what the phone would show, and when.
    auto* any = platform::Platform::HasCurrent() ? platform::Platform::Current().notifications.get() : nullptr;
    // Casting a null pointer gives null, so a platform that is not up, a missing service and one
    // of another class all end in the same error.
    auto* local = dynamic_cast<platform::LocalNotifications*>(any);
    if (!local) throw ScriptError("print notifications: the notifications are not the local stand-in's");
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& n : local->ReadBack()) {
        nlohmann::ordered_json j;
        j["title"] = n.title;
        j["text"] = n.text;
        j["smallIcon"] = n.smallIcon;
        j["largeIcon"] = n.largeIcon;
        // The delay from scheduling to firing is printed, not the moment itself, so the output
        // does not depend on what the clock said.
        j["inSeconds"] = n.fireAt - n.scheduledAt;
        list.push_back(j);
    }
    out_ << nlohmann::ordered_json{{"notifications", list}}.dump() << '\n';
}

void ScriptRunner::Zone(const std::string& text) {
    // "+09:00", "-05:00", "+05:30": the clock's local time from now on.
    int hours = 0, minutes = 0;
    // The length is tested first, which makes the fixed positions below valid to read. The casts
    // matter because isdigit is undefined for negative char values.
    const bool form = text.size() == 6 && (text[0] == '+' || text[0] == '-') && text[3] == ':' &&
                      std::isdigit(static_cast<unsigned char>(text[1])) && std::isdigit(static_cast<unsigned char>(text[2])) &&
                      std::isdigit(static_cast<unsigned char>(text[4])) && std::isdigit(static_cast<unsigned char>(text[5]));
    if (form) {
        hours = (text[1] - '0') * 10 + (text[2] - '0');
        minutes = (text[4] - '0') * 10 + (text[5] - '0');
    }
    // Minutes are refused at hour 14 because the limit is 14:00 exactly: "+14:00" passes and
    // "+14:30" does not.
    if (!form || hours > 14 || minutes > 59 || (hours == 14 && minutes > 0))
        throw ScriptError("zone takes an offset from -14:00 to +14:00 such as +09:00, not '" + text + "'");
    auto* clock = engine::ClockService::Current();
    if (!clock) throw ScriptError("zone needs the game started");
    // The sign applies to the whole sum, so the minutes follow the hours: "-05:30" is (300 + 30) *
    // -1 = -330 minutes.
    const int total = (hours * 60 + minutes) * (text[0] == '-' ? -1 : 1);
    clock->SetUtcOffset(std::chrono::minutes(total));
}

// Asks the backend for the postbox and prints its answer on one line. The request is asynchronous,
// so the order matters: ask, wait for the service, run a frame to deliver the answer, and only
// then look at it.
void ScriptRunner::PrintPostbox() {
    RequireStarted("print postbox");
    auto* backend = platform::Platform::HasCurrent() ? platform::Platform::Current().backend.get() : nullptr;
    if (!backend) throw ScriptError("print postbox: no backend service");
    // Shared with the callback, which holds its own reference. An answer that comes after this
    // method has thrown still writes into live memory.
    auto answer = std::make_shared<std::optional<nlohmann::ordered_json>>();
    backend->PostboxItem([answer](int state, const std::string& message, const std::string&, const platform::Dict& dict) {
        // A refusal by the service is also an answer: it is printed as its state and message, and
        // the script goes on.
        if (state == platform::Configure::PV_API_STATE_SUCCESS) *answer = dict.ToJson();
        else *answer = nlohmann::ordered_json{{"state", state}, {"error", message}};
    });
    AwaitServiceAnswers();
    app_.Frame(0);  // the answer arrives through the dispatcher
    // Tests the optional inside the shared pointer, which stays empty until the callback has run.
    // The pointer itself is always set here.
    if (!*answer) throw ScriptError("print postbox: the backend gave no answer");
    // Each item's id is drawn at random by the service; a script reads what the item is.
    if (auto items = (*answer)->find("item"); items != (*answer)->end() && items->is_array())
        for (auto& item : *items)
            if (item.is_object()) item.erase("uid");
    out_ << (*answer)->dump() << '\n';
}

void ScriptRunner::AwaitServiceAnswers() {
    // Before 'start' there is no game to wait for, and Run calls this after every line, including
    // those that come ahead of 'start'.
    if (!app_.started()) return;
    try {
        app_.AwaitServiceAnswers();
    } catch (const ServiceTimeout& e) {
        // A timeout here becomes a ScriptError, so callers such as PrintPostbox have one kind of
        // error to pass on.
        throw ScriptError(e.what());
    }
}

// Plays the script to its end or to the first failure, with no attempt to go on after one. Returns
// 0 when every line ran, 1 for a script mistake or a service that did not answer in time, and 2
// when the game itself threw.
int ScriptRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Counted before the line runs and for blank and comment lines too, so the number in an
        // error matches the one in an editor.
        ++number;
        try {
            Execute(line);
            // Waiting here lets the next line rely on answers to requests this one made, without a
            // 'wait' in the script.
            AwaitServiceAnswers();
        } catch (const ServiceTimeout& e) {
            err_ << "error: line " << number << ": " << e.what() << '\n';
            return 1;
        } catch (const ScriptError& e) {
            err_ << "error: line " << number << ": " << e.what() << '\n';
            return 1;
        } catch (const std::exception& e) {
            // Comes last because the first matching handler wins, and this general one would
            // otherwise take errors meant for the handlers above and report them as failures of
            // the game.
            err_ << "error: line " << number << ": the game failed: " << e.what() << '\n';
            return 2;
        }
    }
    return 0;
}

}  // namespace app
