/*
 * Parses the command line, builds the game and hands it to the desktop loop or, when headless, to
 * a ScriptRunner. The exit code is whatever that loop or runner returns; bad options, an
 * unreadable script or an exception reaching main give 2.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/AppOptions.h"
#include "app/DesktopLoop.h"
#include "app/GameApp.h"
#include "app/ScriptRunner.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    try {
        options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n" << app::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << app::Usage();
        return 0;
    }
    try {
        app::GameApp game(options);
        // Goes to standard error because a headless run prints its JSON lines on standard output.
        if (game.ownsDataDir() && options.keepData) std::cerr << "data folder: " << game.dataDir() << "\n";
        if (!options.headless) return app::RunDesktop(game);
        app::ScriptRunner runner(game, std::cout, std::cerr);
        if (options.script.empty()) return runner.Run(std::cin);
        std::ifstream script(options.script);
        if (!script) {
            std::cerr << "error: cannot read the script " << options.script << "\n";
            return 2;
        }
        // Must come before Run, since Visit resolves relative names against this folder.
        runner.SetScriptFolder(std::filesystem::path(options.script).parent_path().string());
        return runner.Run(script);
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 2;
    }
}
