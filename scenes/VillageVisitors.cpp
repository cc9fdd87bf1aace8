/*
 * Fills the village with visitors and makes the popups for their gifts and offers.
 * BuildVisitorCrowd turns the plan's road cells into a waypoint graph, chooses destinations among
 * them by the level at which their surroundings open, then equips the visitor objects already held
 * by VisitorManager to walk that graph. BuildVisitorPopups makes the windows and ties their
 * buttons to VisitorManager's methods. Both leave what they make in VisitorManager's fields, and
 * its two visitor containers must be filled before the crowd is built, as an empty slot is passed
 * over.
 */
#include "scenes/VillageVisitors.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Animator.h"
#include "engine/fx/MeshCombiner.h"
#include "engine/fx/NavAgent.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/fx/WaypointGraph.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "scenes/VillageMaps.h"
#include "scenes/WorldBuild.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "village_features/AI_Move.h"
#include "village_features/VisitorGauges.h"
#include "village_features/VisitorManager.h"
#include "village_features/Visitor_RuntimeBaker.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Means "opens at no level". As the largest int it loses to a real level in std::min, and it lies
// above a real level limit, so a cell marked with it is not picked under one.
constexpr int kNoLevel = std::numeric_limits<int>::max();

// A number other than 2 or 3 counts as village 1.
std::string CodeOf(int village) { return village == 2 ? "V002" : village == 3 ? "V003" : "V001"; }

// Works from the first tile, whose column and x are both known, so the map must have a tile. If
// the spacing were 2 and that tile stood in column 3 at x = 6, column 5 would lie at 6 + 2 * 2 =
// 10. Rows need no such reference, as row 0 is at z = 0. The height is 0 even beside hill tiles.
Vec3 CellPoint(const VillageMap& map, int column, int row) {
    // The plan's cells share the tiles' grid: a cell's centre from a tile of the same column/row.
    const MapTile& t = map.tiles.front();
    return {t.position.x + static_cast<float>(column - t.column) * kTileSpacing, 0,
            static_cast<float>(row) * kTileSpacing};
}

// A road cell with its opening level and position. The list of these is in scan order, row by row,
// and the chosen destinations refer to it by index.
struct Road {
    int column, row, level;
    Vec3 at;
};

// The first level at which the open range reaches destination `index` (0 for the first ones).
int FirstLevelReaching(const std::string& code, int index) {
    // Counting up from 0 finds the earliest level. If the range were 4 up to level 6 and 6 from
    // level 7 on, index 3 would give 0 and index 4 would give 7.
    for (int level = 0; level <= 100; ++level)
        if (VisitorManager::OpenRange(code, level) > index) return level;
    return kNoLevel;
}

}  // namespace

// Takes the lowest level among the tiles in the 3 by 3 block around the cell, corners included, so
// a road counts as open once one side of it is. Tiles of the start area have a negative section
// and count as level 1: a road between them and a section opening at 10 gives 1, and one between
// sections opening at 5 and 10 gives 5. A cell that is not road, or a road with no tile around it,
// gives kNoLevel.
int RoadCellLevel(const VillageMap& map, int column, int row) {
    if (map.CellAt(column, row) != '.') return kNoLevel;
    int level = kNoLevel;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr)
            if (const MapTile* t = map.Tile(map.TileAt(column + dc, row + dr)))
                level = std::min(level, t->section < 0 ? 1 : t->unlockLevel);
    return level;
}

void BuildVisitorCrowd(GameObject& managerObj, VisitorManager& crowd, const VillageMap& map) {
    // Cell positions are worked out from a tile, so without tiles nothing is built. A map with
    // tiles must have at least one road cell too, as the anchors and the starting places come from
    // the list of roads.
    if (map.tiles.empty()) return;
    const std::string code = CodeOf(map.village);

    // The walkable ground: every road cell, linked to the road cells beside it (and across a
    // corner when both sides are road, so nobody cuts through a building).
    auto* graphObj = GameObject::Create("VisitorWaypoints", &managerObj);
    auto* graph = graphObj->AddComponent<engine::WaypointGraph>();
    std::vector<Road> roads;
    // The waypoint number of each cell, row by row, with -1 where there is no road. With 10
    // columns, column 3 of row 2 is entry 23.
    std::vector<int> at(static_cast<size_t>(map.columns * map.rows), -1);
    for (int row = 0; row < map.rows; ++row)
        for (int column = 0; column < map.columns; ++column) {
            if (map.CellAt(column, row) != '.') continue;
            auto* point = GameObject::Create("WP_" + std::to_string(column) + "_" + std::to_string(row), graphObj);
            point->transform.localPosition = CellPoint(map, column, row);
            // Taken before AddPoint, the count is the number the new point is about to get.
            at[static_cast<size_t>(row * map.columns + column)] = graph->Count();
            graph->AddPoint(point);
            roads.push_back({column, row, RoadCellLevel(map, column, row), point->transform.localPosition});
        }
    // Gives -1 off the map as well, so the links below can ask for neighbours at the edge without
    // a check of their own.
    const auto road = [&](int column, int row) {
        if (column < 0 || row < 0 || column >= map.columns || row >= map.rows) return -1;
        return at[static_cast<size_t>(row * map.columns + column)];
    };
    // Each cell looks right, up and to the two upper corners only. The pairs to its left and below
    // are linked when those cells have their turn, so no pair is linked twice.
    for (const Road& r : roads) {
        const int here = road(r.column, r.row);
        if (const int right = road(r.column + 1, r.row); right >= 0) graph->Link(here, right);
        if (const int up = road(r.column, r.row + 1); up >= 0) graph->Link(here, up);
        // From (4, 2) the corner (5, 3) is linked only if (5, 2) and (4, 3) are road as well.
        for (int dc : {-1, 1})
            if (const int corner = road(r.column + dc, r.row + 1);
                corner >= 0 && road(r.column + dc, r.row) >= 0 && road(r.column, r.row + 1) >= 0)
                graph->Link(here, corner);
    }

    // The destinations in their order: entry i in an area open by the first level whose range
    // reaches it, preferring the newest such area and the cell farthest from those chosen; then
    // the rare ones in the area open from the start.
    std::vector<int> chosen;
    // Adds one index into `roads` to `chosen`, out of the cells open by maxLevel. The level is
    // compared first and the distance only between equal levels: with maxLevel 10, a level 10 cell
    // next to a chosen one beats a distant cell of level 5. If no cell is open by maxLevel,
    // nothing is added.
    const auto pick = [&](int maxLevel) {
        int best = -1, bestLevel = -1;
        float bestDist = -1;
        for (size_t i = 0; i < roads.size(); ++i) {
            const Road& r = roads[i];
            if (r.level > maxLevel || std::find(chosen.begin(), chosen.end(), static_cast<int>(i)) != chosen.end())
                continue;
            // While nothing is chosen yet, each cell keeps this largest value, so the very first
            // pick is the first cell in scan order among those with the highest level.
            float nearest = std::numeric_limits<float>::max();
            for (int c : chosen) nearest = std::min(nearest, (roads[static_cast<size_t>(c)].at - r.at).Length());
            if (r.level > bestLevel || (r.level == bestLevel && nearest > bestDist)) {
                best = static_cast<int>(i), bestLevel = r.level, bestDist = nearest;
            }
        }
        // Every open cell taken already: the farthest-reaching one again (a shared destination).
        if (best < 0)
            for (size_t i = 0; i < roads.size(); ++i)
                if (roads[i].level <= maxLevel && roads[i].level > bestLevel) best = static_cast<int>(i), bestLevel = roads[i].level;
        if (best >= 0) chosen.push_back(best);
    };
    const int full = VisitorManager::OpenRange(code, 1000);
    // Roads beside the start area have level 1, so a first level of 0 is raised to 1; with 0 no
    // cell would qualify and the entry would be missing, moving the later ones up. Each pick
    // measures its distance from those before it, so the entries must be picked in order.
    for (int i = 0; i < full; ++i) pick(std::max(FirstLevelReaching(code, i), 1));
    for (int i = 0; i < VisitorManager::RareCount(code); ++i) pick(1);
    crowd.wayPoints.clear();
    // The order of `chosen` is kept, since a destination's place in the list decides when the open
    // range reaches it. A shared destination appears once for each of its entries.
    for (int c : chosen) crowd.wayPoints.emplace_back(graph->Point(at[static_cast<size_t>(
                                            roads[static_cast<size_t>(c)].row * map.columns + roads[static_cast<size_t>(c)].column)]));

    // The combined mesh and its two anchors (included once, then shrunk away).
    auto* bakerObj = GameObject::Create("Visitor_RuntimeBaker", &managerObj);
    bakerObj->AddComponent<engine::MeshCombiner>();
    bakerObj->AddComponent<Visitor_RuntimeBaker>();
    crowd.runtimeBaker = {bakerObj};
    for (int i = 0; i < 2; ++i) {
        auto* anchor = GameObject::Create("Anchor_" + std::to_string(i + 1), &managerObj);
        anchor->transform.localPosition = roads.front().at;
        MakeShape(anchor, "Mark", "box", {}, {0.1f, 0.1f, 0.1f}, Color(0.9f, 0.9f, 0.9f));
        crowd.anchorObject[static_cast<size_t>(i)] = anchor;
    }

    const Color skin(0.96f, 0.80f, 0.66f);
    // One pass serves both groups: the first kPerContainer numbers are men, the rest women, and
    // the remainder is the slot within the group. With 20 to a container, i = 25 is the woman in
    // slot 5.
    for (int i = 0; i < 2 * VisitorManager::kPerContainer; ++i) {
        const bool man = i < VisitorManager::kPerContainer;
        const auto slot = static_cast<size_t>(i % VisitorManager::kPerContainer);
        GameObject* visitor = (man ? crowd.visitorManContainer : crowd.visitorWomanContainer)[slot].get();
        if (!visitor) continue;
        // The bubble point is made before the mesh because their order as children counts: first
        // the point, then the mesh.
        GameObject::Create("BubblePoint", visitor)->transform.localPosition = {0, 1.05f, 0};
        GameObject* mesh = GameObject::Create("Mesh", visitor);
        const Color cloth = man ? Color(0.25f, 0.45f, 0.80f) : Color(0.90f, 0.40f, 0.45f);
        MakeShape(mesh, "Body", "cylinder", {0, 0.4f, 0}, {0.45f, 0.8f, 0.45f}, cloth);
        MakeShape(mesh, "Head", "dome", {0, 0.8f, 0}, {0.4f, 0.45f, 0.4f}, skin);
        auto* agent = visitor->AddComponent<engine::NavAgent>();
        agent->graph = graph;
        agent->speed = AI_Move::kWalkSpeed;
        auto* animator = visitor->AddComponent<engine::Animator>();
        for (const char* flag : AI_Move::kBools) animator->SetBool(flag, false);
        auto* move = visitor->AddComponent<AI_Move>();
        move->agent = agent;
        move->animator = animator;
        // Its own destination, so it always has one to walk to.
        if (!crowd.wayPoints.empty()) move->wayPoints = {crowd.wayPoints[static_cast<size_t>(i) % crowd.wayPoints.size()]};
        // Steps of 37 scatter the visitors instead of lining them up along one row. With 50 road
        // cells, visitors 0, 1 and 2 start at cells 11, 48 and 35, the last being 85 wrapped
        // round.
        const Road& start = roads[static_cast<size_t>(i * 37 + 11) % roads.size()];
        visitor->transform.localPosition = start.at;
    }

    // The festival's confetti over the open area, hidden until a festival starts.
    auto* fx = GameObject::Create("FX_Festival", &managerObj);
    const MapTile& first = map.tiles.front();
    fx->transform.localPosition = first.position + Vec3{0, 3, 0};
    const Color confetti[] = {Color(0.95f, 0.35f, 0.40f), Color(0.98f, 0.80f, 0.25f), Color(0.35f, 0.70f, 0.95f)};
    // Two layers of three pieces, with every other piece set back by 2. Piece k = 4 is in the
    // upper layer, at x 2.5, y 0.8 and z 0, in the second colour; the division k / 3 has to stay
    // an integer one for this.
    for (int k = 0; k < 6; ++k) {
        auto* piece = MakeShape(fx, "Confetti_" + std::to_string(k + 1), "box",
                                {static_cast<float>(k % 3) * 2.5f, static_cast<float>(k / 3) * 0.8f, static_cast<float>(k % 2) * 2.0f},
                                {0.3f, 0.3f, 0.05f}, confetti[k % 3]);
        (void)piece;
    }
    fx->AddComponent<engine::ParticleEffect>(false, 1, true);
    fx->SetActive(false);
    crowd.FX_Festival = fx;
}

void BuildVisitorPopups(GameObject* canvas, VisitorManager& crowd, System_VilleU1& ville) {
    if (!canvas) return;
    // The bubbles over the visitors: world markers, under the head-up display.
    GameObject* bubbles = MakeRect(canvas, "EmotionUI_Container", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    crowd.EmotionUI_Container = bubbles;
    // The gauges re-read the popup manager's rectangles when they move.
    if (auto* gaugesObj = crowd.visitorGauges.get())
        if (auto* gauges = gaugesObj->GetComponent<VisitorGauges>()) gauges->obj_popupManager = ville.obj_popupManager;

    engine::Ref<VisitorManager> ref(&crowd);
    // The handlers outlive this call, so they hold copies of the Ref and the method pointer, not
    // references to locals. A tap after the manager is gone does nothing.
    const auto bind = [ref](engine::Button* b, const char* handler, void (VisitorManager::*op)()) {
        b->onClick.Bind(handler, [ref, op] {
            if (auto* m = ref.get()) (m->*op)();
        });
    };
    // A gift: its picture, the amount and a button that closes it; no modal level, no dark screen.
    const auto gift = [&](const char* name, const char* icon, engine::Ref<engine::Text>& amount) {
        GameObject* modal = MakeModalFrame(canvas, name, {0.5f, 0.5f}, {0, 120}, {640, 560}, palette::kPanel);
        MakeTermLabel(modal, "Title", {0.5f, 1}, {0, -70}, {580, 70}, 44, palette::kInk, "Village/Title_VisitorGift");
        MakeImage(modal, "Icon", {0.5f, 0.5f}, {0, 40}, {160, 160}, Color::White(), ville::GlobalSprite(icon));
        // `amount` refers to a field of the manager, so this assignment is what gives
        // VisitorManager its label. The label has no text yet.
        amount = MakeLabel(modal, "Txt_Amount", {0.5f, 0.5f}, {0, -90}, {560, 80}, 56, palette::kInk);
        amount->alignment = engine::Text::HAlign::Center;
        amount->SetFontTerm("System/SingleFont");
        auto* ok = MakeTermButton(modal, "Btn_Confirm", {0.5f, 0}, {0, 90}, {320, 110}, palette::kAction,
                                  "ToDo/Btn_Confirm", 40);
        // The three gifts share this handler and it gets no argument, so CloseRewardModal cannot
        // tell from the tap which window was open.
        bind(ok, "VisitorManager::CloseRewardModal", &VisitorManager::CloseRewardModal);
        modal->SetActive(false);
        return modal;
    };
    crowd.modal_rewardGold = gift("Modal_RewardGold", "icon_Gold", crowd.txt_rewardGold);
    crowd.modal_rewardLava = gift("Modal_RewardLava", "icon_Lava", crowd.txt_rewardLava);
    crowd.modal_rewardMati = gift("Modal_RewardMati", "icon_Mati", crowd.txt_rewardMati);

    // Made after the gifts and before the offer and the card, so that as an earlier sibling it
    // lies behind those two windows.
    GameObject* black = MakeBackdrop(canvas, "Screen_BlackVisitor", palette::kBackdrop);
    crowd.screen_black = black;

    // The offer: what the video would bring, the explanation, watch or close.
    GameObject* offer = MakeModalFrame(canvas, "Modal_RewardAd", {0.5f, 0.5f}, {0, 60}, {820, 700}, palette::kPanel);
    MakeTermLabel(offer, "Title", {0.5f, 1}, {0, -70}, {700, 70}, 46, palette::kInk, "Village/Title_VisitorOffer");
    // The groups for the four rewards take the same place in the offer, so they start hidden and
    // just one should be shown at a time. A null `preview` leaves out the amount, as for the
    // building card.
    const auto icon = [&](const char* name, const char* sprite, engine::Ref<engine::Text>* preview) {
        GameObject* group = MakeRect(offer, name, {0.5f, 1}, {0, -240}, {400, 200});
        MakeImage(group, "Icon", {0.5f, 0.5f}, {0, 30}, {140, 140}, Color::White(), ville::GlobalSprite(sprite));
        if (preview) {
            auto* t = MakeLabel(group, "Txt_Preview", {0.5f, 0}, {0, 10}, {380, 60}, 44, palette::kInk);
            t->alignment = engine::Text::HAlign::Center;
            t->SetFontTerm("System/SingleFont");
            *preview = t;
        }
        group->SetActive(false);
        return group;
    };
    crowd.rewardType_Gold = icon("RewardType_Gold", "icon_Gold", &crowd.txt_rewardPreviewGold);
    crowd.rewardType_Lava = icon("RewardType_Lava", "icon_Lava", &crowd.txt_rewardPreviewLava);
    crowd.rewardType_Mati = icon("RewardType_Mati", "icon_Mati", &crowd.txt_rewardPreviewMati);
    crowd.rewardType_Building = icon("RewardType_Building", "Icon_Card_m", nullptr);
    auto* info = MakeLabel(offer, "Txt_RewardInfo", {0.5f, 0.5f}, {0, -40}, {720, 120}, 36, palette::kSoftInk);
    info->alignment = engine::Text::HAlign::Center;
    info->SetFontTerm(kGlobalFont);
    crowd.txt_rewardInfo = info;
    auto* watch = MakeTermButton(offer, "Btn_WatchAd", {0.5f, 0}, {0, 100}, {420, 120}, Color(0.35f, 0.70f, 0.40f),
                                 "ToDo/Btn_WatchAd", 42);
    bind(watch, "VisitorManager::ShowRewardAd", &VisitorManager::ShowRewardAd);
    bind(MakeCloseX(offer), "VisitorManager::CancelAdReward", &VisitorManager::CancelAdReward);
    offer->SetActive(false);
    crowd.modal_rewardAd = offer;

    // The building card the video brought.
    GameObject* card = MakeModalFrame(canvas, "Modal_RewardBld", {0.5f, 0.5f}, {0, 60}, {700, 760}, palette::kPanel);
    MakeTermLabel(card, "Title", {0.5f, 1}, {0, -70}, {640, 70}, 46, palette::kInk, "Village/Title_VisitorCard");
    // Has no picture yet, as that depends on the building the card brings.
    crowd.img_rewardBld = MakeImage(card, "Img_RewardBld", {0.5f, 0.5f}, {0, 20}, {360, 360}, Color::White());
    auto* close = MakeTermButton(card, "Btn_Confirm", {0.5f, 0}, {0, 90}, {320, 110}, palette::kAction,
                                 "ToDo/Btn_Confirm", 40);
    bind(close, "VisitorManager::CloseBldReward", &VisitorManager::CloseBldReward);
    card->SetActive(false);
    crowd.modal_rewardBld = card;

    // Developer buttons, only in test mode, as the debug panel is; their labels are plain text.
    auto* gm = GameManager::instance.get();
    // This leaves the function, so whatever normal play needs must be made above it. A missing
    // GameManager counts as test mode being off.
    if (!gm || !gm->testMode) return;
    // All that one debug button needs, so a further button takes only another row in the table.
    struct Row {
        const char* name;
        const char* text;
        const char* handler;
        void (VisitorManager::*op)();
    };
    const Row rows[] = {
        {"TestAddButton", "+2", "VisitorManager::TestAddButton", &VisitorManager::TestAddButton},
        {"TestDelButton", "-2", "VisitorManager::TestDelButton", &VisitorManager::TestDelButton},
        {"Test_Festival", "24/25", "VisitorManager::Test_Festival", &VisitorManager::Test_Festival},
    };
    float y = 720;  // above the shop's and the debug panel's buttons
    for (const Row& row : rows) {
        // MakeButton hands its label back through this pointer, which the two lines after it use.
        engine::Text* label = nullptr;
        auto* b = MakeButton(canvas, row.name, {0, 0}, {90, y}, {140, 90}, Color(0.55f, 0.10f, 0.10f), &label);
        label->SetText(row.text);
        label->fontSize = 30;
        bind(b, row.handler, row.op);
        // The buttons are 90 high and go up in steps of 110, leaving 20 between them: 720, 830,
        // 940.
        y += 110;
    }
}

}  // namespace scenes
