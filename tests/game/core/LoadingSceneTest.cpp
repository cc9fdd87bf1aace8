/*
 * Steps a loading screen by hand and checks that its bar, percentage label and markers agree.
 * StepProgress moves the fill toward the reported load, writes the label and markers from it, and
 * returns true once the bar is full. The tests feed it stalled, nearly complete and very long
 * frames, and check the arithmetic helpers on their own. Further tests cover the frame rate chosen
 * from a preference and the random tip with its guide picture.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "StartupFixture.h"
#include "core/LoadingScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// A loading screen's bar and labels without the scene around it, stepped by hand.
class LoadingBarTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto* root = engine::GameObject::Create("Loading");
        loading_ = root->AddComponent<LoadingScene>();
        auto* bar = engine::GameObject::Create("Fill", root);
        loading_->progressBar = bar->AddComponent<engine::Image>();
        loading_->txt_loadingPercent = engine::GameObject::Create("Percent", root)->AddComponent<engine::Text>();
        loading_->icon_Donkey = engine::GameObject::Create("Donkey", root)->AddComponent<engine::Image>();
        loading_->progressRoundImage = engine::GameObject::Create("Round", root)->AddComponent<engine::Image>();
        loading_->progressBar->SetFillAmount(0);
    }
    // Needs a label that already holds text, so it is called after StepProgress. std::stoi stops
    // at the percent sign, which leaves the number.
    int Percent() const {
        const std::string t = loading_->txt_loadingPercent->text();
        EXPECT_EQ(t.back(), '%');
        return std::stoi(t);
    }
    LoadingScene* loading_ = nullptr;
};

TEST_F(LoadingBarTest, StalledProgressIsReachedWithinASecondAndNeverOvershot) {
    const float dt = 1.0f / 30;
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(loading_->StepProgress(dt, 0.2f));
    // The load sticks at 0.4 for three seconds.
    int framesToReach = -1;
    // Ninety frames of 1/30 s make the three seconds. The fill has to land on 0.4f exactly,
    // because the comparison that records the arrival uses equality.
    for (int i = 0; i < 90; ++i) {
        EXPECT_FALSE(loading_->StepProgress(dt, 0.4f));
        const float fill = loading_->fill();
        EXPECT_LE(fill, 0.4f);
        EXPECT_LE(Percent(), 40) << "frame " << i;
        EXPECT_EQ(Percent(), LoadingScene::PercentOf(fill));
        EXPECT_EQ(loading_->progressBar->fillAmount(), fill);
        if (framesToReach < 0 && fill == 0.4f) framesToReach = i + 1;
    }
    ASSERT_GT(framesToReach, 0);
    EXPECT_LE(framesToReach, 30) << "within one second";
    EXPECT_EQ(Percent(), 40);

    // Held back at 0.9: the bar runs to full, and only then may the scene come in.
    bool ready = false;
    int frames = 0;
    // The cap of 60 frames ends the loop even if the bar never fills; the checks after it then
    // fail instead of the test hanging.
    while (!ready && frames < 60) {
        ready = loading_->StepProgress(dt, 0.9f);
        ++frames;
        if (!ready) {
            EXPECT_LT(loading_->fill(), 1.0f);
        }
    }
    EXPECT_TRUE(ready);
    EXPECT_LE(frames, 31);
    EXPECT_EQ(loading_->fill(), 1.0f);
    EXPECT_EQ(loading_->txt_loadingPercent->text(), "100%");
}

TEST_F(LoadingBarTest, MarkersTravelWithTheFill) {
    loading_->StepProgress(1.0f, 0.5f);  // a one-second frame reaches the target exactly
    EXPECT_EQ(loading_->fill(), 0.5f);
    // Both markers share the x for half fill, 393, and differ only in their fixed height.
    EXPECT_EQ(loading_->icon_Donkey->gameObject().transform.anchoredPosition, (engine::Vec2{393, 80}));
    EXPECT_EQ(loading_->progressRoundImage->gameObject().transform.anchoredPosition, (engine::Vec2{393, 0}));
    EXPECT_EQ(loading_->txt_loadingPercent->text(), "50%");
}

TEST(LoadingBarMathTest, ApproachNeverPassesItsTarget) {
    const struct {
        float from, to, t, want;
    } cases[] = {
        {0, 0.4f, 0.5f, 0.2f}, {0.1f, 0.4f, 1, 0.4f}, {0.1f, 0.4f, 7, 0.4f}, {0.3f, 0.4f, -1, 0.3f},
        {0.9f, 1, 0.5f, 0.95f}, {0.5f, 0.2f, 1, 0.2f},
    };
    // The factor is held between 0 and 1: 7 gives the target and -1 gives the start. A target
    // below the start works too, as 0.5 to 0.2 shows.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(LoadingScene::Approach(c.from, c.to, c.t), c.want);
    // Fine steps catch a rounding error that would lift the result a hair above the target.
    for (float t = 0; t < 1; t += 0.001f) EXPECT_LE(LoadingScene::Approach(0.1f, 0.4f, t), 0.4f) << t;
    EXPECT_EQ(LoadingScene::PercentOf(0.4f), 40);
    // Fractions round up, so 40.1 becomes 41. The float 0.4f lies slightly above 0.4, yet must
    // still give 40.
    EXPECT_EQ(LoadingScene::PercentOf(0.401f), 41);
    EXPECT_EQ(LoadingScene::PercentOf(0), 0);
}

TEST_F(LoadingBarTest, FrameRateFollowsTheGraphicsPreset) {
    const struct {
        int preset;  // 0: no preference
        int fps;
    } cases[] = {{0, -1}, {1, 60}, {2, 60}, {3, 30}};
    for (const auto& c : cases) {
        // Put back for each case, so that preset 0 proves SetFPS left the value alone instead of
        // inheriting the previous case's rate.
        engine::QualitySettings::targetFrameRate = -1;
        prefs_->DeleteKey("Config_Grpahic");
        if (c.preset) prefs_->SetInt("Config_Grpahic", c.preset);
        loading_->SetFPS();
        EXPECT_EQ(engine::QualitySettings::targetFrameRate, c.fps) << c.preset;
    }
    // The setting is static and would otherwise carry over into later tests.
    engine::QualitySettings::Reset();
}

TEST_F(LoadingBarTest, FinishedTutorialDrawsEveryTipWithItsGuidePicture) {
    auto* gm = StartGame();
    gm->stepTutorial = 100;
    for (int i = 0; i <= 16; ++i)
        loading_->obj_tipGuide.push_back(engine::GameObject::Create("Guide_" + std::to_string(i), &loading_->gameObject()));
    std::set<int> seen;
    // The tip is random. If all 25 are equally likely, 400 draws miss one of them about twice in a
    // million runs.
    for (int k = 0; k < 400; ++k) {
        loading_->SetLoadingTip();
        const int tip = loading_->tipNumber();
        ASSERT_GE(tip, 1);
        ASSERT_LE(tip, 25);
        seen.insert(tip);
        EXPECT_EQ(loading_->txt_loadingTip.get(), nullptr);
        // Tips 1 to 16 show the picture of the same number; 17 to 25 share picture 0. Exactly one
        // picture is active after each draw, so the previous one must be hidden.
        const int shownGuide = tip <= 16 ? tip : 0;
        for (int g = 0; g <= 16; ++g)
            EXPECT_EQ(loading_->obj_tipGuide[static_cast<size_t>(g)]->activeSelf(), g == shownGuide) << tip;
    }
    EXPECT_EQ(seen.size(), 25u);
}

}  // namespace
