/*
 * Runs a script's admin line through the backend's command interpreter, against the store in the
 * run's own data folder. Two checks come first, and each refuses a shared service: one on the
 * run's options, one on the loaded settings. The command's output reaches the runner's stream
 * whether or not it succeeded, and a nonzero code becomes a ScriptError.
 */
#include <filesystem>
#include <sstream>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "engine/base/Settings.h"
#include "platform/backend/BackendClientFactory.h"
#include "platform/backend/BackendCommand.h"

namespace app {

namespace fs = std::filesystem;

void ScriptRunner::Admin(const std::vector<std::string>& w) {
    if (w.size() < 2) throw ScriptError("usage: admin COMMAND WORDS... (as velmorine-backend admin takes them)");
    if (!app_.options().backend.empty())
        throw ScriptError("admin works on the game's own service; this run uses the shared one (--backend)");
    // The settings as the run reads them, so the store is the one the game opens.
    engine::Settings settings;
    const fs::path data = app_.dataDir();
    settings.Load((fs::path(app_.options().resourcesDir) / "settings.json").string(), (data / "settings.json").string());
    if (!settings.GetString(platform::BackendClientFactory::kSettingUrl).empty())
        throw ScriptError("admin works on the game's own service; the settings name a shared one");
    const std::string store = settings.GetString(platform::BackendClientFactory::kSettingStore,
                                                 platform::BackendClientFactory::kDefaultStore);
    // A script read from standard input has no path, so "@FILE" words then resolve against the
    // current folder.
    const fs::path scriptDir = app_.options().script.empty() ? fs::current_path()
                                                             : fs::path(app_.options().script).parent_path();
    std::vector<std::string> args = {"admin", "--db", (data / store).string()};
    // Starts at 1 because args already opens with "admin". For a script at tests/a.txt,
    // "@mail.json" becomes "@tests/mail.json"; a lone "@" and an absolute "@/x.json" pass
    // unchanged.
    for (size_t i = 1; i < w.size(); ++i) {
        const std::string& word = w[i];
        if (word.size() > 1 && word[0] == '@' && fs::path(word.substr(1)).is_relative())
            args.push_back("@" + (scriptDir / word.substr(1)).string());
        else
            args.push_back(word);
    }
    std::ostringstream out, err;
    const int rc = platform::BackendCommand::Run(args, out, err);
    out_ << out.str();
    if (rc != 0) {
        std::string message = err.str();
        // The first line names the fault; the usage that follows is the backend program's.
        if (auto end = message.find('\n'); end != std::string::npos) message.resize(end);
        throw ScriptError(message);
    }
}

}  // namespace app
