#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace scenes {

// The stand-in of the game service's own views (forum, help desk, news banner, share): a plain
// view over the loaded scene naming the view, with the help-desk fields it was given (the help
// desk only) or the shared texts, and a close button. Opening another replaces it.
inline constexpr const char* kServiceViewCanvas = "Canvas_ServiceView";
// onClose runs after the player's close (the offer wall's stand-in tells the wall so).
void ShowServiceView(const std::string& screen, const std::vector<std::string>& args,
                     const std::vector<std::pair<std::string, std::string>>& helpDeskFields,
                     std::function<void()> onClose = {});
void CloseServiceView();
// Has the game's backend client (when it is the service's own client) show its views so.
void ShowServiceViewsInGame();

}  // namespace scenes
