#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/StoreTypes.h"

// The steps the village clock and the world clock share: the time away since the app-focus
// stamp, the shift of the working gold buildings' stamps by it, the comeback gift, the focus
// stamp itself and the quit report of a pause. One rule for both scenes.
namespace AwayTime {

inline constexpr const char* kFocusKey = "Stamp_AppFocus";

// Seconds from `lastFocus` to now (no cap below 0); 0 for an empty or unreadable stamp or without
// a clock service.
double SecondsSince(const std::string& lastFocus, double cap = -1);

// Moves the stamps of the working hotels, restaurants and shops of villages 1..`villeCount` by
// `secondsAway` (half to even), never to less than 4 s before now. `types` is the catalogue's
// building types (index = building number - 1). A record that does not parse stays as it is and
// is logged; a village without a tile save is skipped. `saved` is told each village written back.
void ShiftGoldStamps(double secondsAway, const std::vector<int>& types, int villeCount,
                     const std::function<void(const std::string& code, const TileSaveMap& tiles)>& saved = {});

// The gift of an absence of `seconds`: "3-Day", "7-Day", "15-Day", "30-Day", or empty; test mode
// uses the short ranges.
std::string ComebackGift(double seconds, bool testMode);
// Sends the gift due for `seconds` away, if any, to the player's own postbox.
void SendComebackGift(double seconds, bool testMode);

// "Stamp_AppFocus" = now; false when it can't be written.
bool WriteFocusStamp();
// The analytics event of leaving the game, on a pause.
void ReportQuit();

// Both clocks' pause rule: a pause reports the quit; a resume after a pause reads the focus stamp
// again and returns true (the caller then counts the time away and clears its pause).
bool ResumeAfterPause(bool paused, bool& isPaused, std::string& timeLastFocus);

}  // namespace AwayTime
