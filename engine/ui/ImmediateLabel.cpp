/*
 * Collects labels in one shared static list stamped with a frame number. The first Draw of a new
 * frame drops the older labels, and Current returns a copy only while the stamp matches the
 * running frame.
 */
#include "engine/ui/ImmediateLabel.h"

#include "engine/core/Time.h"

namespace engine {

namespace {

struct LabelStore {
    long long frame = -1;
    std::vector<ImmediateLabel::Label> labels;
};

LabelStore& Store() {
    static LabelStore store;
    return store;
}

}  // namespace

void ImmediateLabel::Draw(Rect rect, std::string text, float fontSize, Color color) {
    LabelStore& s = Store();
    long long frame = Time::frameCount();
    if (frame != s.frame) {
        s.labels.clear();
        s.frame = frame;
    }
    s.labels.push_back({rect, std::move(text), fontSize, color});
}

std::vector<ImmediateLabel::Label> ImmediateLabel::Current() {
    LabelStore& s = Store();
    if (s.frame != Time::frameCount()) return {};
    return s.labels;
}

void ImmediateLabel::Clear() {
    Store().labels.clear();
    Store().frame = -1;
}

}  // namespace engine
