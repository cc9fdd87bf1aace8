/*
 * Plays sequences frame by frame and checks the animated values together with the order in which
 * callbacks fire. The fixture builds one timeline that mixes the ways of placing a part, and its
 * tests play it through, shift it or jump to its end. The other tests build small sequences of
 * their own for looping, yoyo, easing, rejected parts and killing. Run advances 0.1 s per frame
 * unless told otherwise, so Run(5) means half a second.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

using namespace engine;

// A timeline with every kind of placement, linear moves so values are easy to read:
//   0.0-1.0 a: 0 -> 10        (Append)
//   0.0-0.5 b: 0 -> 1         (Join)
//   0.25-0.75 d: 0 -> 4       (Insert at 0.25)
//   1.0-1.5 interval
//   1.5-2.5 c: 0 -> 20        (Append after the interval)
//   callbacks at 0, 1.5 (appended) and 2.0 (inserted)
class SequenceTest : public TweenTest {
protected:
    float a = 0, b = 0, c = 0, d = 0;
    std::shared_ptr<Sequence> seq;

    // The log letter is found by comparing the address of v with the fixture's fields, so v must
    // be one of a, b, c or d; anything else is logged as "d".
    TweenPtr Lin(float& v, float end, float dur) {
        auto t = MoveOf(v, end, dur);
        t->SetEase(Ease::Linear).OnComplete(Note(&v == &a ? "a" : &v == &b ? "b" : &v == &c ? "c" : "d"));
        return t;
    }
    void Build() {
        seq = tm.NewSequence();
        seq->InsertCallback(0, Note("cb0"));
        seq->Append(Lin(a, 10, 1)).Join(Lin(b, 1, 0.5f)).Insert(0.25f, Lin(d, 4, 0.5f));
        // The interval moves the end of the timeline from 1.0 to 1.5, which is where both the
        // callback and c are then placed.
        seq->AppendInterval(0.5f).AppendCallback(Note("cb1.5")).Append(Lin(c, 20, 1));
        seq->InsertCallback(2.0f, Note("cb2"));
        seq->OnComplete(Note("seq"));
    }
};

TEST_F(SequenceTest, PlacesEachPartOnTheTimeline) {
    Build();
    EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
    EXPECT_EQ(tm.ActiveCount(), 1);  // the parts belong to the sequence
    // At 0.5 s a is halfway, b has just finished, and d is 0.25 s into its 0.5 s, so it reads 2.
    Run(5);
    EXPECT_NEAR(a, 5, 1e-4f);
    EXPECT_EQ(b, 1);
    EXPECT_NEAR(d, 2, 1e-4f);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"cb0", "b"}));
    // At 1.5 s the appended callback has fired and c is only at its start. The tolerance allows
    // for rounding in the summed frame times.
    Run(10);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(d, 4);
    EXPECT_NEAR(c, 0, 1e-3f);
    EXPECT_EQ(log, (std::vector<std::string>{"cb0", "b", "d", "a", "cb1.5"}));
    Run(5);
    EXPECT_NEAR(c, 10, 1e-3f);
    EXPECT_EQ(log.back(), "cb2");
    // 2.4 s of 2.5 s: the sequence must not finish a frame early.
    Run(4);
    EXPECT_FALSE(seq->IsComplete());
    Run(1);
    EXPECT_EQ(c, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"cb0", "b", "d", "a", "cb1.5", "cb2", "c", "seq"}));
    EXPECT_EQ(tm.ActiveCount(), 0);
}

TEST_F(SequenceTest, PrependIntervalShiftsEverything) {
    Build();
    seq->PrependInterval(1.0f);
    EXPECT_FLOAT_EQ(seq->Duration(), 3.5f);
    Run(5);
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(log.empty());
    // 1.1 s in total, so a is 0.1 s into its move. The callback placed at 0 has moved to 1.0 as
    // well.
    Run(6);
    EXPECT_NEAR(a, 1, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"cb0"}));
}

TEST_F(SequenceTest, CompletingJumpsToTheEndFiringWhatIsPassed) {
    Build();
    Run(2);
    seq->Complete();
    EXPECT_EQ(a, 10);
    // In frame-by-frame play b and d finish before a. In a single jump the parts go by where they
    // start, so a (0.0) precedes d (0.25), and c (1.5) precedes cb2 (2.0) although c ends later.
    EXPECT_EQ(c, 20);
    // One jump: what it passes fires in timeline order of the parts' places.
    EXPECT_EQ(log, (std::vector<std::string>{"cb0", "a", "b", "d", "cb1.5", "c", "cb2", "seq"}));
}

TEST_F(TweenTest, SequencePartsStartFromWhereThePreviousOneLeftTheValue) {
    value = 1;
    auto seq = tm.NewSequence();
    // Both parts drive the same field: up from 1 to 1.2, then back to 1.0. Halfway, the first end
    // value must stand undisturbed by the waiting second part.
    seq->Append(Move(1.2f, 0.5f)).Append(Move(1.0f, 0.5f));
    Run(5);
    EXPECT_FLOAT_EQ(value, 1.2f);
    Run(5);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, LoopingSequenceRewindsItsPartsEachLoop) {
    int steps = 0, calls = 0;
    auto seq = tm.NewSequence();
    // The setters return a reference, so shared_from_this turns the chain back into the pointer
    // that Append takes.
    seq->Append(Move(1200, 1.0f)->SetEase(Ease::InOutQuad).SetSnapping(true).SetRelative(true).shared_from_this())
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++calls; });
    seq->SetLoops(-1).SetId("FlashBanner").OnStepComplete([&] { ++steps; });
    Run(10);
    EXPECT_EQ(value, 1200);
    Run(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(steps, 1);
    // One loop lasts 1.5 s, so this is 0.5 s into the second. Had the relative offset piled up,
    // the value would be near 1800.
    Run(5);
    EXPECT_NEAR(value, 600, 1);  // second loop, from the start again
    Run(10);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(steps, 2);
    // With endless loops the sequence never ends by itself; killing it by id removes it.
    EXPECT_EQ(tm.Kill("FlashBanner"), 1);
    EXPECT_EQ(tm.ActiveCount(), 0);
}

TEST_F(TweenTest, YoyoSequencePlaysBackThroughItsParts) {
    float x = 0, y = 0;
    auto seq = tm.NewSequence();
    seq->Append(MoveOf(x, 1, 1)->SetEase(Ease::Linear).shared_from_this())
        .Append(MoveOf(y, 1, 1)->SetEase(Ease::Linear).shared_from_this());
    seq->SetLoops(2, LoopType::Yoyo).OnComplete(Note("done"));
    Run(20);
    EXPECT_EQ(x, 1);
    EXPECT_NEAR(y, 1, 1e-5f);
    // 0.5 s into the way back: y is undone first and x waits, since its part lies earlier on the
    // timeline.
    Run(5);
    EXPECT_EQ(x, 1);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    Run(15);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TweenTest, WholeSequenceEase) {
    auto seq = tm.NewSequence();
    seq->Append(Move(1, 1)->SetEase(Ease::Linear).shared_from_this());
    // The ease bends the sequence's own time: at half its length InQuad gives 0.25, and the linear
    // part shows the value for that moment.
    seq->SetEase(Ease::InQuad);
    Run(5);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
}

TEST_F(TweenTest, SequenceRejectsBadParts) {
    auto seq = tm.NewSequence();
    auto t = Move(1, 1);
    seq->Append(t);
    auto other = tm.NewSequence();
    EXPECT_THROW(other->Append(t), std::invalid_argument);  // already in a sequence
    EXPECT_THROW(other->Append(nullptr), std::invalid_argument);
    // An endless part has no finite length to place on a timeline.
    auto forever = Move(1, 1);
    forever->SetLoops(-1);
    EXPECT_THROW(other->Append(forever), std::invalid_argument);
    EXPECT_THROW(other->Append(other), std::invalid_argument);
    // A single frame is enough to close the sequence to further parts and callbacks.
    Run(1);
    EXPECT_THROW(seq->Append(Move(2, 1)), std::logic_error);  // already playing
    EXPECT_THROW(seq->AppendCallback([] {}), std::logic_error);
}

TEST_F(TweenTest, KillingASequenceStopsItsParts) {
    auto seq = tm.NewSequence();
    seq->Append(Move(1, 1)->SetEase(Ease::Linear).OnComplete(Note("part")).shared_from_this());
    seq->OnKill(Note("killed"));
    Run(5);
    seq->Kill();
    Run(10);
    // The part stops where it was, and its own OnComplete stays silent.
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"killed"}));
}
