/*
 * Runs the screen shown between two scenes by loading the target scene while easing a bar towards
 * the load's progress. Start resets the display, picks a tip and starts LoadScene, which each
 * frame passes the frame time and progress to StepProgress. That call moves fill_ through Approach
 * and draws it with ShowFill; once it reports a full bar, the held-back scene is let in.
 */
#include "core/LoadingScene.h"

#include <string>

#include "core/GameManager.h"
#include "core/UX_System.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Rounding.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/QualitySettings.h"
#include "engine/save/Preferences.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Start launches the routine by this name, so the two strings must match.
LoadingScene::LoadingScene() {
    RegisterRoutine("LoadScene", [this] { return LoadScene(); });
}

void LoadingScene::Start() {
    // Shining effects of the scene left behind must not complete into a scene that is going.
    auto& tweens = engine::TweenManager::Instance();
    tweens.Kill("Ani_Shining1", false);
    tweens.Kill("Ani_Shining2", false);
    tweens.Kill("Ani_Shining3", false);
    SetFPS();
    ShowFill(0);
    SetLoadingTip();
    StartCoroutine("LoadScene");
}

void LoadingScene::SetFPS() {
    auto* prefs = engine::Preferences::Current();
    if (!prefs || !prefs->HasKey("Config_Grpahic")) return;
    // Any other stored value leaves the frame rate as it was.
    const int preset = prefs->GetInt("Config_Grpahic");
    if (preset == 1 || preset == 2) engine::QualitySettings::targetFrameRate = 60;
    else if (preset == 3) engine::QualitySettings::targetFrameRate = 30;
}

void LoadingScene::SetLoadingTip() {
    for (auto& guide : obj_tipGuide)
        if (auto* g = guide.get()) g->SetActive(false);
    int a = 0;
    auto* gm = GameManager::instance.get();
    // While stepTutorial is at most 98, the first two loading screens show tips 17 and 18 in that
    // order; later ones draw at random.
    if (gm && gm->stepTutorial <= 98 && gm->_tempLoadingNum == 0) {
        a = 16;
        gm->_tempLoadingNum += 1;
    } else if (gm && gm->stepTutorial <= 98 && gm->_tempLoadingNum == 1) {
        a = 17;
        gm->_tempLoadingNum += 1;
    } else {
        a = engine::Random::Shared().Range(0, kTipCount);
    }
    tipNumber_ = a + 1;
    if (auto* tip = txt_loadingTip.get()) tip->SetTerm("Tip/Desc_Tip" + std::to_string(tipNumber_));
    // Tips 1 to 16 have their own guide object at the same index, later tips share index 0: a = 4
    // gives tip 5 and guide 5, a = 16 gives tip 17 and guide 0.
    const size_t guide = a <= 15 ? static_cast<size_t>(a + 1) : 0;
    if (guide < obj_tipGuide.size())
        if (auto* g = obj_tipGuide[guide].get()) g->SetActive(true);
}

engine::Routine LoadingScene::LoadScene() {
    co_await engine::NextFrame{};
    auto* ux = UX_System::instance.get();
    if (!ux) {
        engine::Log::Error("loading scene without UX_System: no scene to load");
        co_return;
    }
    auto& eng = engine::Engine::Require("LoadingScene::LoadScene");
    operation_ = eng.LoadSceneAsync(ux->sceneNum);
    // Held back so that a fast load can't switch scenes before the bar has filled.
    operation_->allowSceneActivation = false;
    timer_ = 0;
    while (true) {
        co_await engine::NextFrame{};
        if (operation_->isDone()) break;
        if (StepProgress(engine::Time::deltaTime(), operation_->progress())) operation_->allowSceneActivation = true;
    }
}

bool LoadingScene::StepProgress(float deltaTime, float progress) {
    timer_ += deltaTime;
    float current = fill_;
    bool ready = false;
    // From 0.9 on the load counts as finished and the bar heads for 1.
    if (progress >= 0.9f) {
        current = Approach(current, 1.0f, timer_);
        // The exact comparison works because Approach returns the target itself once timer_
        // reaches 1.
        if (current == 1.0f) ready = true;
    } else {
        current = Approach(current, progress, timer_);
        // Having caught up, the next stretch starts slowly again.
        if (current >= progress) timer_ = 0;
    }
    ShowFill(current);
    return ready;
}

// With from 0.2, to 0.6 and t 0.5 the result is 0.4.
float LoadingScene::Approach(float from, float to, float t) {
    const float k = engine::Clamp(t, 0.0f, 1.0f);
    if (k >= 1.0f) return to;
    const float v = from + (to - from) * k;
    // Rounding must not carry the value past its target.
    if (from <= to) return v > to ? to : v;
    return v < to ? to : v;
}

// A fill of 0.501 reads 51.
int LoadingScene::PercentOf(float fill) { return engine::CeilToInt(fill * 100.0f); }

void LoadingScene::ShowFill(float value) {
    fill_ = engine::Clamp(value, 0.0f, 1.0f);
    if (auto* bar = progressBar.get()) bar->SetFillAmount(fill_);
    if (auto* pct = txt_loadingPercent.get()) {
        pct->SetFontTerm("System/SingleFont");
        pct->SetText(std::to_string(PercentOf(fill_)) + "%");
    }
    const float x = fill_ * kBarTravel;
    if (auto* donkey = icon_Donkey.get()) donkey->gameObject().transform.anchoredPosition = {x, 80};
    if (auto* round = progressRoundImage.get()) round->gameObject().transform.anchoredPosition = {x, 0};
}
