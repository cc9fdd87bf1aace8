#pragma once
#include <string>
#include <vector>

namespace app {

// The runner's commands that script the ads, the device's network and the offer wall stand-ins.
// Each takes the command's words (the command first) and throws ScriptError on bad use.
void RunAdsCommand(const std::vector<std::string>& words);
void RunNetworkCommand(const std::vector<std::string>& words);
void RunOfferWallCommand(const std::vector<std::string>& words);

}  // namespace app
