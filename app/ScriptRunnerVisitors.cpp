// The runner's `print visitors`: the walking crowd, its combined mesh, tunes and rewards.
#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/fx/MeshCombiner.h"
#include "engine/fx/NavAgent.h"
#include "village_features/AI_Move.h"
#include "village_features/VisitorManager.h"

namespace app {

namespace {

// Rounds each coordinate to two decimals, so 1.237 becomes 123.7, then 124, then 1.24. The float
// is widened to double first, because dividing in float would print a long tail of digits.
nlohmann::ordered_json Point(engine::Vec3 p) {
    const auto r = [](float v) { return std::round(static_cast<double>(v) * 100) / 100; };
    return nlohmann::ordered_json::array({r(p.x), r(p.y), r(p.z)});
}

}  // namespace

// Builds one ordered JSON object, so keys come out in the order they are assigned here; moving an
// assignment changes the printed line.
void ScriptRunner::PrintVisitors() {
    RequireStarted("print visitors");
    auto* crowd = VisitorManager::instance.get();
    if (!crowd) throw ScriptError("print visitors: no village is loaded");
    nlohmann::ordered_json j;
    j["currentActiveVisitor"] = crowd->currentActiveVisitor;
    j["walking"] = nlohmann::ordered_json::array();
    for (const auto& ref : crowd->activeVisitorList) {
        auto* visitor = ref.get();
        // A reference whose object is gone is skipped, so "walking" can hold fewer entries than
        // activeVisitorList.
        if (!visitor) continue;
        nlohmann::ordered_json w;
        int index = -1;
        // One number covers both containers: men keep their position and women are shifted by
        // kPerContainer. If that were 10, the woman at position 3 would get 13, which prints as
        // "woman" with index 3. The loop is bounded by the men's container alone, so the women's
        // must be at least as long.
        for (size_t i = 0; i < crowd->visitorManContainer.size(); ++i) {
            if (crowd->visitorManContainer[i].get() == visitor) index = static_cast<int>(i);
            if (crowd->visitorWomanContainer[i].get() == visitor) index = VisitorManager::kPerContainer + static_cast<int>(i);
        }
        w["container"] = index < VisitorManager::kPerContainer ? "man" : "woman";
        w["index"] = index % VisitorManager::kPerContainer;
        auto* move = visitor->GetComponent<AI_Move>();
        w["numAI"] = move ? move->numAI : 0;
        w["AI_Status"] = move ? move->AI_Status : 0;
        w["at"] = Point(visitor->WorldPosition());
        auto* agent = visitor->GetComponent<engine::NavAgent>();
        // A visitor with no agent or no current path prints null here rather than a stale
        // destination.
        w["to"] = agent && agent->hasPath() ? Point(agent->destination()) : nlohmann::ordered_json();
        j["walking"].push_back(std::move(w));
    }
    j["combined"] = nlohmann::ordered_json::array();
    for (const auto& baker : crowd->runtimeBaker)
        if (auto* obj = baker.get())
            if (auto* mesh = obj->GetComponent<engine::MeshCombiner>())
                for (auto* combined : mesh->Combined())
                    j["combined"].push_back(combined->parent() ? combined->parent()->name() + "/" + combined->name()
                                                               : combined->name());
    j["activeTune"] = crowd->activeTune;
    j["totalTune"] = crowd->totalTune;
    j["statusFestival"] = crowd->statusFestival;
    j["statusReward"] = crowd->statusReward;
    j["rewardType"] = crowd->rewardType;
    out_ << nlohmann::ordered_json{{"visitors", j}}.dump() << '\n';
}

}  // namespace app
