#pragma once

// What the player is told about the saves, once per run each, through the alert banner of
// whichever popup layer is showing (the title has none, so a notice raised at start-up waits for
// the world map): a save that failed, and stores restored from their backup or started again.
// The log names the files; the banner only says that it happened.
class SaveNotices {
public:
    enum class Kind { NotSaved, Restored, Reset };
    static constexpr int kKindCount = 3;

    static const char* Term(Kind kind);
    // Marks the notice to be shown, unless it was raised already this run.
    static void Raise(Kind kind);
    // The term of the next notice waiting, taken off the queue; null when none waits.
    static const char* TakePending();
    static bool Raised(Kind kind);
    // As a new process: nothing raised (the runner's restart, tests).
    static void Reset();
};
