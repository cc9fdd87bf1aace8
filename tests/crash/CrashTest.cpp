// The headless game stopped as a kill would at every file step of a short play (before and after
// each), then started again from the same data folder. It must start; every save file and the
// preferences must hold the content last put in place or the one being written; and nothing the
// player paid may be on disk without what it bought.
//
// The play is play.script. A line that trades carries a comment "# pays FIELDS, gets FIELDS"; the
// trade lasts through the waits after it. Stopped anywhere in it, the restarted game must read
// each field as it was before the trade or as it is after it, and a paid field already charged
// means every field got is there too.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "CrashTrace.h"
#include "core/GameDataRows.h"
#include "core/GameManager.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kScript = fs::path(VEL_SOURCE_DIR) / "tests/crash/play.script";
// Failed stops are kept here for a look; the runs themselves go to memory when it can hold them,
// where a flush to disk costs nothing.
const fs::path kKept = VEL_CRASH_RUNS;
constexpr const char* kSeed = "1";
// The restart comes just after the play's last stamp.
constexpr const char* kRestartAt = "2026-12-26T09:05:00Z";

// Made when the test runs, not when the program only lists its tests.
fs::path MakeRunsFolder() {
    std::error_code ec;
    const fs::path shm = "/dev/shm";
    fs::path base = fs::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0 ? shm : kKept.parent_path();
    std::string pattern = (base / "velmorine-crash-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return kKept / "runs";
    return pattern;
}
fs::path kRuns;

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs a program to its end with its output in files; its exit status, or 128 + the signal.
int RunProgram(const std::vector<std::string>& args, const fs::path& out, const fs::path& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The restart: the game itself from the same folder, into the village the play was in; the stores
// are read once it is loaded, with whatever the load put right.
// The focus stamp goes first: the map's clock would move the working buildings' gold stamps by
// the time away, and the tiles would match neither side of a trade.
const char* const kRestartScript = R"(start
wait 2
pref delete Stamp_AppFocus
tap Canvas/StartButton
wait 7.5
press VilleEntrance::ActiveVilleEntryModal 1
press SceneMover::SceneMoveByRef
wait 4
print store DATAS_Gamedata
print store DATAS_Inventory
print store DATAS_TileSave V001
)";

enum class Field { Gold, Mati, Lava, Workers, Offer, Inventory, Tiles };
const std::map<std::string, Field> kFieldNames{{"gold", Field::Gold},       {"mati", Field::Mati},
                                               {"lava", Field::Lava},       {"workers", Field::Workers},
                                               {"offer", Field::Offer},     {"inventory", Field::Inventory},
                                               {"tiles", Field::Tiles}};

std::string NameOf(Field f) {
    for (const auto& [name, field] : kFieldNames)
        if (field == f) return name;
    return "?";
}

// What a restarted game read from the stores, field by field, as JSON.
using Seen = std::map<Field, Json>;

std::optional<Seen> ReadSeen(const std::string& output, std::string& why) {
    std::istringstream lines(output);
    std::vector<Json> printed;
    for (std::string line; std::getline(lines, line) && printed.size() < 3;) {
        printed.push_back(Json::parse(line, nullptr, false));
        if (printed.back().is_discarded()) {
            why = "unreadable output line '" + line + "'";
            return std::nullopt;
        }
    }
    if (printed.size() < 3) {
        why = "the stores were not printed";
        return std::nullopt;
    }
    Seen seen;
    seen[Field::Inventory] = printed[1];
    seen[Field::Tiles] = printed[2];
    if (printed[0].is_array()) {
        GameManager scratch;
        GameDataRows::Parse(scratch, printed[0].get<std::vector<std::string>>());
        seen[Field::Gold] = scratch.totalGold;
        seen[Field::Mati] = scratch.totalMati;
        seen[Field::Lava] = scratch.totalLava;
        seen[Field::Workers] = scratch.totalWorker;
        seen[Field::Offer] = scratch.pick_VilleU1 ? Json(*scratch.pick_VilleU1) : Json();
    } else {
        for (Field f : {Field::Gold, Field::Mati, Field::Lava, Field::Workers, Field::Offer}) seen[f] = nullptr;
    }
    return seen;
}

struct Deal {
    int line = 0, lastLine = 0;  // the trading line and the last wait after it
    std::string text;
    std::vector<Field> pays, gets;
};

// The trading lines of the play, from their "# pays ..., gets ..." comments.
std::vector<Deal> ReadDeals(const fs::path& script) {
    std::vector<Deal> deals;
    std::ifstream in(script);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (!deals.empty() && deals.back().lastLine == line - 1 &&
            (text.starts_with("wait ") || text.starts_with("frames ")))
            deals.back().lastLine = line;
        const auto mark = text.find("# pays ");
        if (mark == std::string::npos) continue;
        Deal d;
        d.line = d.lastLine = line;
        d.text = text.substr(0, text.find_last_not_of(' ', mark - 1) + 1);
        std::istringstream words(text.substr(mark + 2));
        std::vector<Field>* into = nullptr;
        for (std::string w; words >> w;) {
            if (!w.empty() && w.back() == ',') w.pop_back();
            if (w == "pays") into = &d.pays;
            else if (w == "gets") into = &d.gets;
            else if (auto f = kFieldNames.find(w); f != kFieldNames.end() && into) into->push_back(f->second);
            else ADD_FAILURE() << "play.script line " << line << ": unknown field '" << w << "'";
        }
        deals.push_back(d);
    }
    return deals;
}

// Each save file's content as the steps up to and including `last` leave it: a hash, or absent.
// `inFlight` is the same with the step after `last` carried out as well, when `last` announced it.
using Disk = std::map<std::string, std::optional<std::string>>;

void Apply(const crash::Step& s, Disk& disk, std::map<std::string, std::string>& temp) {
    auto sourceOf = [](std::string target) {
        if (auto at = target.rfind(".corrupt-"); at != std::string::npos) return target.substr(0, at);
        return target.substr(0, target.size() - 4);  // ".bak"
    };
    if (s.operation == "write") {
        // A backup copied where there are no hard links goes straight to its file.
        if (s.path.ends_with(".bak")) disk[s.path] = s.hash;
        else temp[s.path] = s.hash;
    } else if (s.operation == "rename") {
        if (auto t = temp.find(s.path); t != temp.end()) {
            disk[s.path] = t->second;
            temp.erase(t);
        }
    } else if (s.operation == "unlink") {
        if (!s.path.ends_with(".tmp")) disk[s.path] = std::nullopt;
    } else if (s.operation == "link") {
        auto source = disk.find(sourceOf(s.path));
        disk[s.path] = source == disk.end() ? std::nullopt : source->second;
    }
}

std::vector<std::string> CheckDisk(const std::vector<crash::Step>& steps, const fs::path& data) {
    Disk disk;
    std::map<std::string, std::string> temp;
    for (const auto& s : steps)
        if (s.done) Apply(s, disk, temp);
    Disk inFlight = disk;
    if (!steps.empty() && !steps.back().done) {
        auto tempCopy = temp;
        Apply(steps.back(), inFlight, tempCopy);
    }
    std::vector<std::string> faults;
    for (const auto& [path, hash] : disk) {
        std::optional<std::string> actual;
        if (fs::is_regular_file(data / path)) actual = crash::HashText(Slurp(data / path));
        if (actual != hash && actual != inFlight[path])
            faults.push_back(path + (actual ? " holds content never written whole" : " is missing"));
    }
    return faults;
}

struct StoppedRun {
    long long stopAt = 0;
    int playStatus = 0, restartStatus = 0;
    std::vector<crash::Step> steps;
    std::vector<std::string> diskFaults;
    std::string restartOut, restartErr;
};

// Which steps to stop at: every one, before and after each operation; or, in the slower sanitizer
// build, one stop per folder a kill can leave (the start, and after each operation that changes a
// file), since a stop just before a step leaves what the stop after the previous one left.
bool StopsAt(const crash::Step& s) {
#ifdef VEL_CRASH_CHANGES_ONLY
    return s.number == 0 || (s.done && s.operation != "read" && s.operation != "sync");
#else
    (void)s;
    return true;
#endif
}

fs::path FolderOf(long long n) { return kRuns / ("stop-" + std::to_string(n)); }

std::vector<std::string> PlayArgs(const fs::path& folder) {
    return {"--", "--headless", "--script", kScript.string(), "--data", (folder / "data").string(), "--seed", kSeed};
}

StoppedRun StopAndRestart(long long n) {
    StoppedRun run;
    run.stopAt = n;
    const fs::path folder = FolderOf(n);
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::vector<std::string> args{VEL_CRASH_PLAY, "--trace", (folder / "trace").string(), "--stop-at",
                                  std::to_string(n)};
    for (const auto& a : PlayArgs(folder)) args.push_back(a);
    run.playStatus = RunProgram(args, folder / "play.out", folder / "play.err");
    run.steps = crash::ReadTrace((folder / "trace").string());
    run.diskFaults = CheckDisk(run.steps, folder / "data");
    {
        std::ofstream(folder / "restart.script") << kRestartScript;
    }
    run.restartStatus = RunProgram({VEL_GAME_EXE, "--headless", "--script", (folder / "restart.script").string(),
                                    "--data", (folder / "data").string(), "--seed", kSeed, "--now", kRestartAt},
                                   folder / "restart.out", folder / "restart.err");
    run.restartOut = Slurp(folder / "restart.out");
    run.restartErr = Slurp(folder / "restart.err");
    return run;
}

// Faults of one kind are told once, with the first few stops they were met at, whose folders are
// kept.
class Faults {
public:
    void Add(const std::string& kind, long long stop, const std::string& where) {
        auto& list = byKind_[kind];
        if (list.size() < 4) {
            list.push_back(where);
            keep_.insert(stop);
        }
        ++counts_[kind];
    }
    void Report(const std::map<std::string, std::string>& known) const {
        for (const auto& [kind, where] : byKind_) {
            std::string text = kind + " (" + std::to_string(counts_.at(kind)) + " stops), e.g.:";
            for (const auto& w : where) text += "\n  " + w;
            if (auto k = known.find(kind); k != known.end())
                std::cout << "known, mended elsewhere (" << k->second << "): " << text << "\n";
            else
                ADD_FAILURE() << text;
        }
    }
    const std::set<long long>& Kept() const { return keep_; }

private:
    std::map<std::string, std::vector<std::string>> byKind_;
    std::map<std::string, int> counts_;
    std::set<long long> keep_;
};

// Faults that a change under way elsewhere mends: met, they are told and fail nothing. Each goes
// from here once its fix is in.
const std::map<std::string, std::string> kKnownFaults{};

TEST(CrashTest, EveryFileStepOfAPlayLeavesAGameThatStartsAndLosesNothingPaid) {
    kRuns = MakeRunsFolder();
    fs::remove_all(kKept);
    fs::create_directories(kKept);
    fs::create_directories(kRuns);

    // The whole play once, stopped nowhere, for the steps every stopped run must retrace.
    const fs::path whole = kRuns / "whole";
    fs::create_directories(whole);
    std::vector<std::string> args{VEL_CRASH_PLAY, "--trace", (whole / "trace").string()};
    for (const auto& a : PlayArgs(whole)) args.push_back(a);
    ASSERT_EQ(RunProgram(args, whole / "play.out", whole / "play.err"), 0) << Slurp(whole / "play.err");
    const auto steps = crash::ReadTrace((whole / "trace").string());
    ASSERT_FALSE(steps.empty());
    const auto deals = ReadDeals(kScript);
    ASSERT_FALSE(deals.empty());

    std::vector<size_t> stops;
    for (size_t n = 0; n < steps.size(); ++n)
        if (StopsAt(steps[n])) stops.push_back(n);
    std::vector<StoppedRun> runs(steps.size());
    std::atomic<size_t> next{0};
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (size_t i; (i = next++) < stops.size();)
                runs[stops[i]] = StopAndRestart(static_cast<long long>(stops[i]));
        });
    for (auto& t : pool) t.join();

    Faults faults;
    std::vector<std::optional<Seen>> seen(runs.size());
    for (size_t n : stops) {
        const StoppedRun& run = runs[n];
        const auto stop = static_cast<long long>(n);
        const std::string where = steps[n].Describe();
        if (run.playStatus != crash::kStoppedStatus) {
            faults.Add("the play did not stop where asked (status " + std::to_string(run.playStatus) + ")", stop,
                       where);
            continue;
        }
        const bool retraced = run.steps.size() == n + 1 &&
                              std::equal(run.steps.begin(), run.steps.end(), steps.begin(),
                                         [](const auto& a, const auto& b) { return a.SameAs(b); });
        if (!retraced) faults.Add("a stopped play took other file steps than the whole play", stop, where);
        for (const auto& f : run.diskFaults) faults.Add("a save file is torn or lost: " + f, stop, where);
        if (run.restartStatus != 0 || run.restartErr.find("error:") != std::string::npos) {
            faults.Add("the restarted game failed", stop, where + "\n    " + run.restartErr.substr(0, 400));
            continue;
        }
        std::string why;
        seen[n] = ReadSeen(run.restartOut, why);
        if (!seen[n]) faults.Add("the restarted game did not show its stores: " + why, stop, where);
    }

    // The last stop at or before step n: what it saw is what a stop at n would see.
    auto lastStop = [&](size_t n) {
        while (n > 0 && !StopsAt(steps[n])) --n;
        return n;
    };
    for (const Deal& deal : deals) {
        // Stopped before the trade's first step, it has not begun; after its last, it is done.
        std::vector<size_t> during;
        for (size_t n = 0; n < steps.size(); ++n)
            if (steps[n].line >= deal.line && steps[n].line <= deal.lastLine) during.push_back(n);
        const std::string name = "'" + deal.text + "'";
        if (during.empty() || during.front() == 0) {
            ADD_FAILURE() << name << " (play.script line " << deal.line << ") saved nothing";
            continue;
        }
        const auto& before = seen[lastStop(during.front() - 1)];
        const auto& after = seen[lastStop(during.back())];
        if (!before || !after) continue;  // already told
        bool charges = false;
        for (Field f : deal.pays) charges = charges || before->at(f) != after->at(f);
        if (!charges)
            ADD_FAILURE() << name << " (play.script line " << deal.line
                          << ") changed nothing it pays: the play no longer reaches its trade";

        for (size_t n : during) {
            if (!StopsAt(steps[n]) || !seen[n]) continue;
            const Seen& now = *seen[n];
            const auto stop = static_cast<long long>(n);
            const std::string where = steps[n].Describe();
            auto between = [&](Field f) { return now.at(f) == before->at(f) || now.at(f) == after->at(f); };
            bool charged = false;
            for (Field f : deal.pays) charged = charged || (now.at(f) == after->at(f) && now.at(f) != before->at(f));
            for (Field f : deal.pays)
                if (!between(f)) faults.Add(name + ": " + NameOf(f) + " is neither as before nor as after", stop, where);
            for (Field f : deal.gets) {
                if (!between(f))
                    faults.Add(name + ": " + NameOf(f) + " is neither as before nor as after", stop, where);
                else if (charged && now.at(f) != after->at(f))
                    faults.Add(name + ": paid, and " + NameOf(f) + " is not on disk", stop, where);
            }
        }
    }
    faults.Report(kKnownFaults);
    for (long long n : faults.Kept()) {
        std::error_code ec;
        fs::copy(FolderOf(n), kKept / FolderOf(n).filename(), fs::copy_options::recursive, ec);
    }
    fs::remove_all(kRuns);
    std::cout << stops.size() << " stops of " << steps.size() << " steps checked; folders of failed ones in "
              << kKept << "\n";
}

}  // namespace
