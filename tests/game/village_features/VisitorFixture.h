/*
 * Sets up a village with a visitor crowd on a clock and a random source that the test controls.
 * SetUp installs the clock, MakeCrowd builds the scene and runs its first frame, and Play then
 * moves clock and engine forward together. Tests steer the manager's draws by filling `script` and
 * can read the requested bounds back from `draws`. MakeCrowd has to come before the helpers that
 * reach into the crowd, since `crowd` is null until then.
 */
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../village/VillageFixture.h"
#include "engine/base/Random.h"
#include "engine/fx/Animator.h"
#include "engine/fx/MeshCombiner.h"
#include "engine/fx/NavAgent.h"
#include "engine/fx/Renderer.h"
#include "engine/services/ClockService.h"
#include "village_features/AI_Move.h"
#include "village_features/UI_Emotion.h"
#include "village_features/VisitorManager.h"
#include "village_features/Visitor_RuntimeBaker.h"

// A village manager and a crowd of 40 plain visitors over a row of destinations, built as the
// scene builds them; the manager's draws come from `script` first (then the shared source), and
// every draw's bounds are kept in `draws`.
class VisitorFixture : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        Frames(1);
        gm_->stepTutorial = 100;
        // The callback reads now_ at every query, so a test moves time simply by changing that
        // field.
        clock_ = std::make_unique<engine::ClockService>(nullptr, [this] { return now_; });
        engine::ClockService::SetCurrent(clock_.get());
    }
    void TearDown() override {
        // The clock is uninstalled first, so the global pointer does not outlive clock_, which
        // dies with the fixture.
        engine::ClockService::SetCurrent(nullptr);
        VillageFixture::TearDown();
    }

    // The crowd in village `code`, started (InitVisitor has run).
    VisitorManager* MakeCrowd(const std::string& code = "V001", int points = 27) {
        v = MakeVillage(code);
        auto* root = engine::GameObject::Create("VisitorManager");
        crowd = root->AddComponent<VisitorManager>();
        // Installed before the first frame, so draws made while the manager starts are scripted
        // and recorded too.
        crowd->roll = [this](int min, int max) {
            draws.emplace_back(min, max);
            if (script.empty()) return engine::Random::Shared().Range(min, max);
            // Scripted values are returned as they are, without a check against min and max.
            const int value = script.front();
            script.pop_front();
            return value;
        };
        for (int i = 0; i < points; ++i) {
            auto* p = engine::GameObject::Create("WP_" + std::to_string(i), root);
            p->transform.localPosition = {static_cast<float>(i) * 4, 0, 0};
            crowd->wayPoints.emplace_back(p);
        }
        auto* baker = engine::GameObject::Create("Baker", root);
        baker->AddComponent<engine::MeshCombiner>();
        baker->AddComponent<Visitor_RuntimeBaker>();
        crowd->runtimeBaker = {baker};
        for (int i = 0; i < 2; ++i) {
            auto* anchor = engine::GameObject::Create("Anchor_" + std::to_string(i + 1), root);
            anchor->AddComponent<engine::Renderer>();
            crowd->anchorObject[static_cast<size_t>(i)] = anchor;
        }
        // The first half are men and the second women, and i % 20 restarts the index for each
        // container: i = 27 is Woman_7.
        for (int i = 0; i < 2 * VisitorManager::kPerContainer; ++i) {
            const bool man = i < VisitorManager::kPerContainer;
            auto* visitor = engine::GameObject::Create((man ? "Man_" : "Woman_") + std::to_string(i % 20), root);
            engine::GameObject::Create("BubblePoint", visitor);
            engine::GameObject::Create("Mesh", visitor)->AddComponent<engine::Renderer>();
            auto* agent = visitor->AddComponent<engine::NavAgent>();
            auto* animator = visitor->AddComponent<engine::Animator>();
            auto* move = visitor->AddComponent<AI_Move>();
            move->agent = agent;
            move->animator = animator;
            // Needs at least one destination, because front() on an empty list is undefined;
            // `points` must not be 0.
            move->wayPoints = {crowd->wayPoints.front()};
            (man ? crowd->visitorManContainer : crowd->visitorWomanContainer)[static_cast<size_t>(i % 20)] = visitor;
        }
        Frames(1);
        return crowd;
    }

    engine::MeshCombiner* Mesh() const { return crowd->runtimeBaker[0]->GetComponent<engine::MeshCombiner>(); }
    AI_Move* Walker(int numAI) const { return crowd->Walker(numAI); }
    int CountStatus(int status) const {
        int n = 0;
        for (const auto& visitor : crowd->activeVisitorList)
            if (visitor->GetComponent<AI_Move>()->AI_Status == status) ++n;
        return n;
    }
    // Plays `seconds` in 0.1 s frames.
    void Play(float seconds) {
        // The small margin keeps float drift from adding a frame, and a part of a frame is played
        // as a whole one.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) {
            // The clock moves before the step, so code that reads it during the frame already sees
            // the new time.
            now_ += std::chrono::milliseconds(100);
            engine_->Step(0.1f);
        }
    }

    engine::ClockService::TimePoint now_ = *engine::ClockService::TryParse("2026-12-28T09:00:00Z");
    std::unique_ptr<engine::ClockService> clock_;
    System_VilleU1* v = nullptr;
    VisitorManager* crowd = nullptr;
    std::deque<int> script;
    std::vector<std::pair<int, int>> draws;
};
