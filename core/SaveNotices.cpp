/*
 * Keeps two flags for each kind of notice: raised stays set until Reset and blocks repeats, while
 * pending is cleared as soon as TakePending hands the term out.
 */
#include "core/SaveNotices.h"

#include <array>

#include "engine/base/StaticReset.h"

namespace {

struct State {
    std::array<bool, SaveNotices::kKindCount> raised{};
    std::array<bool, SaveNotices::kKindCount> pending{};
};

State& S() {
    static State state = [] {
        // Runs once, on first use, so the reset hook is registered without any start-up call.
        engine::StaticReset::Register(&SaveNotices::Reset);
        return State{};
    }();
    return state;
}

// Relies on the enumerators counting up from 0 and staying below kKindCount.
std::size_t Index(SaveNotices::Kind kind) { return static_cast<std::size_t>(kind); }

}  // namespace

const char* SaveNotices::Term(Kind kind) {
    switch (kind) {
        case Kind::NotSaved: return "Alert/SaveFailed";
        case Kind::Restored: return "Alert/SaveRestored";
        case Kind::Reset: return "Alert/SaveReset";
    }
    return nullptr;
}

void SaveNotices::Raise(Kind kind) {
    auto& s = S();
    if (s.raised[Index(kind)]) return;
    s.raised[Index(kind)] = true;
    s.pending[Index(kind)] = true;
}

const char* SaveNotices::TakePending() {
    auto& s = S();
    // The order is the priority: with all three waiting, three calls give Reset, Restored, then
    // NotSaved.
    for (Kind kind : {Kind::Reset, Kind::Restored, Kind::NotSaved}) {
        if (!s.pending[Index(kind)]) continue;
        s.pending[Index(kind)] = false;
        return Term(kind);
    }
    return nullptr;
}

bool SaveNotices::Raised(Kind kind) { return S().raised[Index(kind)]; }

void SaveNotices::Reset() {
    auto& s = S();
    s.raised.fill(false);
    s.pending.fill(false);
}
