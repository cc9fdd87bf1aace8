/*
 * Builds eight spots of the island map: farm, lava quarry, recycling plant, harbour, lighthouse
 * and three ruins. Each gets a model on the island, a camera point and a floating label, and each
 * has its own modal except the ruins, which share one. BuildWorldSpots drives it: models first,
 * then modals, then labels. The modal builders store their texts, images and groups in
 * System_World's fields, put the countdown texts in the optional TimeManager_World and bind the
 * buttons to System_World's methods. point_spot and btn_spotUI use the same index for a spot, with
 * the ruins at 6 to 8.
 */
#include "scenes/WorldSpots.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/SpotLabel.h"
#include "scenes/UiBuild.h"
#include "scenes/WorldBuild.h"
#include "worldmap/Button_Farm.h"
#include "worldmap/Button_Lava.h"
#include "worldmap/Button_LightHouse.h"
#include "worldmap/Button_NewHarbor.h"
#include "worldmap/Button_RecycleFacility.h"
#include "worldmap/Button_Ruin.h"
#include "worldmap/SpotPosition.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace palette;

namespace {

// Where each spot stands on the island, and the island level that opens it (the level at which
// the map announces it; the quarry is open from the start).
constexpr Vec3 kFarmAt{-11.5f, 0, 5.5f}, kLavaAt{2.5f, 0, -3}, kRecycleAt{-10.5f, 0, -13};
constexpr int kFarmOpens = 2, kLavaOpens = 1, kRecycleOpens = 3;

constexpr Color kGold(0.95f, 0.75f, 0.20f), kLavaRed(0.85f, 0.30f, 0.15f), kLock(0.30f, 0.30f, 0.34f);

using WorldHandler = void (System_World::*)();

// Joins a button to a System_World method that takes no arguments. The handler keeps a Ref instead
// of a plain reference and tests it on each tap, so a tap does nothing once the Ref yields null.
// Methods with an argument need their own lambda, as the ruin options have.
void Bind(engine::Button* button, const std::string& handler, System_World& world, WorldHandler fn) {
    engine::Ref<System_World> ref(&world);
    button->onClick.Bind(handler, [ref, fn] {
        if (auto* w = ref.get()) (w->*fn)();
    });
}

// ---- On the island

GameObject* Vineyard(GameObject* island) {
    auto* spot = GameObject::Create("Spot_Farm", island);
    spot->transform.localPosition = kFarmAt;
    // Shapes are placed by their centre, relative to the spot. The field is 0.2 high around -0.15,
    // so its top lies at -0.05, which is also where the vines begin: 0.45 less half of 1.0.
    MakeShape(spot, "Field", "box", {0, -0.15f, 0}, {6, 0.2f, 4.5f}, Color(0.55f, 0.42f, 0.26f));
    // The four rows stand at z = -1.5, -0.5, 0.5 and 1.5. The outer ones reach 1.75 with their
    // half depth of 0.25, inside the field's 2.25.
    for (int row = 0; row < 4; ++row)
        MakeShape(spot, "Vines_" + std::to_string(row + 1), "box", {0, 0.45f, -1.5f + 1.0f * static_cast<float>(row)},
                  {5.2f, 1.0f, 0.5f}, Color(0.30f, 0.55f, 0.25f));
    // The barn spans x from 2.7 to 4.5, so it clears the vines, which end at 2.6. It is 2 high and
    // stands on 0; the roof is centred at 2.5 and so begins exactly at the wall's top.
    MakeShape(spot, "Barn", "box", {3.6f, 1.0f, 1.2f}, {1.8f, 2.0f, 1.8f}, Color(0.72f, 0.30f, 0.24f));
    MakeShape(spot, "BarnRoof", "pyramid", {3.6f, 2.5f, 1.2f}, {2.1f, 1.0f, 2.1f}, Color(0.40f, 0.28f, 0.22f));
    return spot;
}

GameObject* Quarry(GameObject* island) {
    auto* spot = GameObject::Create("Spot_LavaQuarry", island);
    spot->transform.localPosition = kLavaAt;
    // The cone runs from 0 to 2.8, and the crater disc from 2.65 to 2.85, so the disc hides the
    // cone's tip. Changing the rock's height means moving the crater with it.
    MakeShape(spot, "Rock", "cone", {0, 1.4f, 0}, {4.6f, 2.8f, 4.0f}, Color(0.36f, 0.30f, 0.28f));
    MakeShape(spot, "Crater", "cylinder", {0, 2.75f, 0}, {1.5f, 0.2f, 1.3f}, Color(0.98f, 0.45f, 0.12f));
    MakeShape(spot, "Flow", "box", {0.9f, 1.1f, -1.3f}, {0.5f, 1.6f, 0.4f}, Color(0.95f, 0.38f, 0.10f));
    MakeShape(spot, "Cart", "box", {-2.4f, 0.35f, -1.2f}, {1.0f, 0.7f, 0.7f}, Color(0.50f, 0.38f, 0.26f));
    return spot;
}

GameObject* Plant(GameObject* island) {
    auto* spot = GameObject::Create("Spot_Recycle", island);
    spot->transform.localPosition = kRecycleAt;
    MakeShape(spot, "Yard", "box", {0, -0.15f, 0}, {5, 0.2f, 4}, Color(0.62f, 0.62f, 0.60f));
    MakeShape(spot, "Hall", "box", {-0.6f, 1.0f, 0.6f}, {3.0f, 2.0f, 2.0f}, Color(0.30f, 0.60f, 0.50f));
    // The roof rests on the hall's top at 2.0 (2.4 less half of 0.8) and hangs over by 0.1 on each
    // side. The chimney starts at 1.8, inside the hall, so no gap shows at its foot.
    MakeShape(spot, "Roof", "prism", {-0.6f, 2.4f, 0.6f}, {3.2f, 0.8f, 2.2f}, Color(0.22f, 0.40f, 0.36f));
    MakeShape(spot, "Chimney", "cylinder", {0.5f, 2.6f, 1.1f}, {0.5f, 1.6f, 0.5f}, Color(0.55f, 0.55f, 0.58f));
    const Color bins[3] = {Color(0.25f, 0.50f, 0.85f), Color(0.95f, 0.75f, 0.20f), Color(0.35f, 0.70f, 0.35f)};
    // The loop bound must match the size of `bins`. The bins stand at x = -1.6, -0.4 and 0.8,
    // which leaves 0.4 between boxes 0.8 wide.
    for (int k = 0; k < 3; ++k)
        MakeShape(spot, "Bin_" + std::to_string(k + 1), "box", {-1.6f + 1.2f * static_cast<float>(k), 0.35f, -1.2f},
                  {0.8f, 0.7f, 0.7f}, bins[k]);
    return spot;
}

// ---- The floating buttons

// ---- The modals

struct Frame {
    // What a builder still needs once the shell stands: the frame to hang its content in, and the
    // description to hand to System_World.
    GameObject* modal;
    engine::Text* desc;
};

// A spot modal 900 wide whose content hangs from its top (its height follows the description).
Frame SpotModal(GameObject* modals, const std::string& name, const char* title, const char* descTerm,
                System_World& world, WorldHandler close, const std::string& closeName) {
    // The shell shared by the modals whose title and description have fixed terms. Title and
    // description are anchored to the top edge, while the content added later through Block is
    // anchored to the bottom edge, so a change of the frame's height opens or closes space between
    // the two.
    auto* modal = MakeModalFrame(modals, name, {0.5f, 0.5f}, {0, 0}, {900, 1700}, kPanel);
    MakeTermLabel(modal, "Title", {0.5f, 1}, {0, -80}, {760, 90}, 54, kInk, title);
    auto* desc = MakeTermLabel(modal, "Txt_Desc", {0.5f, 1}, {0, -140}, {780, 100}, 34, kSoftInk, descTerm);
    // With the pivot on its upper edge the description grows downwards from 140 below the top.
    // With a centred pivot a longer text would also grow up into the title.
    desc->gameObject().transform.pivot = {0.5f, 1};
    Bind(MakeCloseSprite(modal), closeName, world, close);
    return {modal, desc};
}

// A block under the description: `top` is its distance from the modal's bottom edge, which the
// description's height moves away from the content.
GameObject* Block(GameObject* modal, const std::string& name, float fromBottom, Vec2 size) {
    // Anchor and pivot both lie on the bottom edge, so the block keeps its place there when the
    // frame's height changes. In the farm modal the block spans 60 to 1460 above the bottom; the
    // description starts at 1700 - 140 = 1560 and is 100 high, so it ends just where the block
    // begins.
    auto* block = MakeRect(modal, name, {0.5f, 0}, {0, fromBottom}, size);
    block->transform.pivot = {0.5f, 0};
    return block;
}

// A label for a value that changes while the game runs: it gets no text term, only the global
// font's term, and the caller keeps the pointer so that the value can be written later.
engine::Text* Figure(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, float font, Color color) {
    auto* t = MakeTermLabel(parent, name, {0.5f, 0.5f}, at, size, font, color);
    t->SetFontTerm(kGlobalFont);
    return t;
}

engine::Button* ActionButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const char* term,
                             const char* sprite, engine::Image** image) {
    // MakeTermButton must return a button that carries an Image, since the sprite is set on it
    // without a test. `image` is optional: pass null when nobody needs to change the button's
    // picture later.
    auto* b = MakeTermButton(parent, name, {0.5f, 0.5f}, at, size, Color(0.30f, 0.72f, 0.38f), term, 44);
    auto* img = b->GetComponent<engine::Image>();
    img->sprite = sprite;
    if (image) *image = img;
    return b;
}

// The charge row shared by the three modals: "c / M" and the countdown, over the action button.
struct ChargeRow {
    // Both texts start without a value. The builder gives `count` to System_World and `timer` to
    // System_World and, if there is one, to the clock.
    engine::Text* count;
    engine::Text* timer;
};

// `y` is the height of the two figures in the block, and their captions stand 60 above them, so a
// caller must leave that room as well. With y = -220 the captions are centred at -160. The columns
// sit at -200 and 200 and are 300 wide, which leaves 100 between them.
ChargeRow Charges(GameObject* block, float y) {
    auto* count = Figure(block, "Txt_GainCount", {-200, y}, {300, 70}, 48, kInk);
    auto* timer = Figure(block, "Txt_GainTimer", {200, y}, {300, 70}, 44, kAction);
    MakeTermLabel(block, "Desc_Count", {0.5f, 0.5f}, {-200, y + 60}, {300, 44}, 28, kSoftInk, "WorldMap/Text_Charges");
    MakeTermLabel(block, "Desc_Timer", {0.5f, 0.5f}, {200, y + 60}, {300, 44}, 28, kSoftInk, "WorldMap/Text_NextCharge");
    return {count, timer};
}

// The pattern the other modal builders follow: make the shell, store frame and description in `w`,
// fill a bottom-anchored block, then bind the action button and store its object and image. The
// fields are overwritten without a test, so a second call would leave `w` pointing at the newer
// modal only.
void BuildFarmModal(GameObject* modals, System_World& w, TimeManager_World* clock) {
    auto f = SpotModal(modals, "Modal_SpotFarm", "WorldMap/Title_GrapeFarm", "WorldMap/Desc_SpotFarm", w,
                       &System_World::DeactiveModalFarm, "System_World::DeactiveModalFarm");
    w.modal_spotFarm = f.modal;
    w.txt_descSpotFarm = f.desc;
    // Children anchored at {0.5, 0.5} count from the middle of this block, 700 above its lower
    // edge. The picture hangs from the top instead: its centre is 360 down and it is 560 high, so
    // it fills 80 to 640 below the top and ends 60 above the middle.
    auto* body = Block(f.modal, "Content", 60, {840, 1400});
    auto* picture = MakeImage(body, "Picture", {0.5f, 1}, {0, -360}, {760, 560}, Color(0.62f, 0.80f, 0.50f));
    MakeImage(&picture->gameObject(), "Grapes", {0.5f, 0.5f}, {0, 0}, {260, 260}, Color(0.50f, 0.28f, 0.60f),
              "atlas_global/Image_BigCircle");
    auto* gain = MakeRect(body, "Gain", {0.5f, 0.5f}, {0, -40}, {600, 110});
    MakeImage(gain, "Icon_Gold", {0.5f, 0.5f}, {-150, 0}, {80, 80}, Color::White(), "atlas_global/Gold_s");
    w.txt_farmGoldGain = Figure(gain, "Txt_GoldGain", {50, 0}, {300, 100}, 64, kInk);
    auto row = Charges(body, -220);
    w.txt_farmGainCount = row.count;
    w.txt_farmGainTimer = row.timer;
    engine::Image* image = nullptr;
    auto* harvest = ActionButton(body, "Btn_Harvest", {0, -500}, {520, 140}, "WorldMap/Btn_Harvest",
                                 "atlas_global/Frame_Button(Green)_l", &image);
    Bind(harvest, "System_World::GainFarmGold", w, &System_World::GainFarmGold);
    w.btn_farmHarvest = &harvest->gameObject();
    w.btnImg_farmHarvest = image;
    // The clock may be null. The modal is then complete, but the clock gets no text for its
    // countdown; System_World holds the same text in any case.
    if (clock) clock->timer_Farm = row.timer;
}

void BuildLavaModal(GameObject* modals, System_World& w, TimeManager_World* clock) {
    auto f = SpotModal(modals, "Modal_SpotLava", "WorldMap/Title_LavaQuarry", "WorldMap/Desc_SpotLava", w,
                       &System_World::DeactiveModalLava, "System_World::DeactiveModalLava");
    w.modal_spotLava = f.modal;
    w.txt_descSpotLava = f.desc;
    auto* body = Block(f.modal, "Content", 60, {840, 1400});
    auto* picture = MakeImage(body, "Picture", {0.5f, 1}, {0, -360}, {760, 560}, Color(0.36f, 0.30f, 0.28f));
    MakeImage(&picture->gameObject(), "Stone", {0.5f, 0.5f}, {0, 0}, {240, 240}, kLavaRed,
              "atlas_global/Image_BigCircle");
    // Two figures share this row. On the left, the icon covers -300 to -220 and the gain -220 to
    // -20; on the right, the held amount and its caption cover 10 to 330. Widening either side
    // needs a look at the other.
    auto* gain = MakeRect(body, "Gain", {0.5f, 0.5f}, {0, -20}, {700, 110});
    MakeImage(gain, "Icon_Lava", {0.5f, 0.5f}, {-260, 0}, {80, 80}, Color::White(), "atlas_global/Icon_Lava");
    w.txt_lavaStoneGain = Figure(gain, "Txt_StoneGain", {-120, 0}, {200, 100}, 64, kInk);
    MakeTermLabel(gain, "Desc_Held", {0.5f, 0.5f}, {170, 30}, {320, 40}, 26, kSoftInk, "WorldMap/Text_LavaHeld");
    // The held amount sits 50 below its caption, at -20 against 30, and keeps its own blue so that
    // it is not read as part of the gain.
    w.txt_lavaAmountCount = Figure(gain, "Txt_AmountCount", {170, -20}, {320, 60}, 40, Color(0, 133 / 255.0f, 1));
    auto row = Charges(body, -220);
    w.txt_lavaGainCount = row.count;
    w.txt_lavaGainTimer = row.timer;
    engine::Image* image = nullptr;
    auto* harvest = ActionButton(body, "Btn_Harvest", {0, -500}, {520, 140}, "WorldMap/Btn_CollectLava",
                                 "atlas_global/Frame_Button(Green)_l", &image);
    Bind(harvest, "System_World::GainLavaStone", w, &System_World::GainLavaStone);
    w.btn_lavaHarvest = &harvest->gameObject();
    w.btnImg_lavaHarvest = image;
    if (clock) clock->timer_LavaQuarry = row.timer;
}

void BuildRecycleModal(GameObject* modals, System_World& w, TimeManager_World* clock) {
    auto f = SpotModal(modals, "Modal_SpotRecycle", "WorldMap/Title_RecycleCenter", "WorldMap/Desc_SpotRecycle", w,
                       &System_World::DeactiveModalRecycle, "System_World::DeactiveModalRecycle");
    w.modal_spotRecycle = f.modal;
    w.txt_descSpotRecycle = f.desc;
    // This block is taller than the farm's because it also carries a level, a fill graph and an
    // upgrade row. Its middle lies 825 below its top, so the level text at 725 is centred 100
    // below the top edge, just over the picture, which begins at 150.
    auto* body = Block(f.modal, "Content", 60, {840, 1650});
    w.txt_recycleLevel = Figure(body, "Txt_Level", {0, 725}, {400, 70}, 44, kAction);
    auto* picture = MakeImage(body, "Picture", {0.5f, 1}, {0, -370}, {760, 440}, Color(0.30f, 0.60f, 0.50f));
    MakeImage(&picture->gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {200, 200}, Color::White(),
              "atlas_global/Icon_Recycle(Large)");
    // Both effects hang from the picture, so they move with it and with the modal. System_World
    // receives the objects that carry the effects, not the components.
    auto* garbageFx = GameObject::Create("FX_RecycleGarbage", &picture->gameObject());
    garbageFx->AddComponent<engine::ParticleEffect>();
    w.FX_recycleGarbage = garbageFx;
    auto* upgradeFx = GameObject::Create("FX_RecycleUpgrade", &picture->gameObject());
    upgradeFx->AddComponent<engine::ParticleEffect>();
    w.FX_recycleUpgrade = upgradeFx;

    // The fill graph: a bar whose fill and colour follow the store over the capacity.
    auto* graph = MakeRect(body, "Graph", {0.5f, 0.5f}, {0, 160}, {760, 70});
    MakeImage(graph, "Track", {0.5f, 0.5f}, {0, 0}, {760, 70}, Color(0.85f, 0.83f, 0.80f));
    // The bar's rounded left end, in the bar's colour; the bar covers its right half.
    auto* corner = MakeImage(graph, "Img_RecycleGraphCorner", {0, 0.5f}, {35, 0}, {70, 70}, Color(0, 133 / 255.0f, 1),
                             "atlas_global/Image_BigCircle");
    // The fill runs horizontally over the full track width, so a fill amount of 0.25 shows 190 of
    // the 760. The corner is a separate image and does not follow the fill by itself, which is why
    // System_World gets both.
    auto* bar = MakeImage(graph, "Img_RecycleGraph", {0.5f, 0.5f}, {0, 0}, {760, 70}, Color(0, 133 / 255.0f, 1));
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    // Starts empty, so the graph does not show a full store before the first value arrives.
    bar->SetFillAmount(0);
    w.Img_RecycleGraph = bar;
    w.Img_RecycleGraphCorner = corner;
    MakeImage(graph, "Icon_Garbage", {0, 0.5f}, {-40, 0}, {60, 60}, Color::White(), "atlas_global/Icon_Garbage");
    w.txt_currentGarbage = Figure(body, "Txt_CurrentGarbage", {0, 85}, {600, 60}, 40, kInk);

    auto row = Charges(body, -60);
    w.txt_garbageDisposalCount = row.count;
    w.txt_garbageDisposalTimer = row.timer;
    engine::Image* disposalImage = nullptr;
    auto* disposal = ActionButton(body, "Btn_GarbageDisposal", {0, -240}, {520, 130}, "WorldMap/Btn_Recycle",
                                  "atlas_global/Frame_Button(Green)_l", &disposalImage);
    Bind(disposal, "System_World::RecycleGarbage", w, &System_World::RecycleGarbage);
    w.btn_garbageDisposal = &disposal->gameObject();
    w.btnImg_garbageDisposal = disposalImage;
    // Takes the same place and size as the disposal button, so the two are alternatives and only
    // one should be on at a time. This one starts hidden, which leaves the ordinary disposal as
    // the first state.
    auto* recover = MakeTermButton(body, "Btn_RecoverViaMati", {0.5f, 0.5f}, {0, -240}, {520, 130},
                                   Color(0.60f, 0.36f, 0.85f), "WorldMap/Btn_RecycleAll", 44);
    Bind(recover, "System_World::ActiveModalCleanUpViaMati", w, &System_World::ActiveModalCleanUpViaMati);
    recover->gameObject().SetActive(false);
    w.btn_recoverViaMati = &recover->gameObject();

    // The upgrade: its price, or the top level's mark.
    auto* upgradeRow = MakeRect(body, "Upgrade", {0.5f, 0.5f}, {0, -540}, {800, 150});
    auto* cost = MakeRect(upgradeRow, "Obj_UpgradeCost", {0.5f, 0.5f}, {-200, 0}, {360, 90});
    MakeImage(cost, "Icon_Gold", {0, 0.5f}, {40, 0}, {64, 64}, Color::White(), "atlas_global/Gold_s");
    w.txt_recycleUpgradeCost = Figure(cost, "Txt_UpgradeCost", {40, 0}, {260, 70}, 44, kInk);
    w.txt_recycleUpgradeCost->wrap = false;  // sized to itself on every repaint
    w.obj_recycleUpgradeCost = cost;
    // Lies exactly where the price lies, so one replaces the other. It starts hidden; whoever
    // shows it has to hide obj_recycleUpgradeCost, or both would be drawn on the same spot.
    auto* max = MakeRect(upgradeRow, "Obj_UpgradeCostMax", {0.5f, 0.5f}, {-200, 0}, {360, 90});
    MakeTermLabel(max, "Txt_Max", {0.5f, 0.5f}, {0, 0}, {340, 80}, 48, kDanger, "UI/MaxLevel");
    max->SetActive(false);
    w.obj_recycleUpgradeCostMax = max;
    engine::Image* upgradeImage = nullptr;
    // The price area ends at x = -20 and the button begins at 190 - 190 = 0, so 20 is left between
    // them.
    auto* upgrade = ActionButton(upgradeRow, "Btn_Upgrade", {190, 0}, {380, 130}, "WorldMap/Btn_Upgrade",
                                 "atlas_global/Frame_Button(Blue)_l", &upgradeImage);
    Bind(upgrade, "System_World::UpgradeRecyleFacility", w, &System_World::UpgradeRecyleFacility);
    w.btnImg_recycleUpgrade = upgradeImage;

    // The clean-up for Mati, a second-level dialog over the modal.
    auto* dialog = MakeModalFrame(modals, "Modal_CleanUpViaMati", {0.5f, 0.5f}, {0, 0}, {820, 640}, kPanel);
    MakeTermLabel(dialog, "Title", {0.5f, 1}, {0, -80}, {700, 80}, 48, kInk, "WorldMap/Title_CleanUpViaMati");
    MakeTermLabel(dialog, "Txt_Desc", {0.5f, 1}, {0, -200}, {720, 120}, 34, kSoftInk, "WorldMap/Desc_CleanUpViaMati");
    auto* price = MakeRect(dialog, "Price", {0.5f, 0.5f}, {0, -10}, {300, 90});
    MakeImage(price, "Icon_Mati", {0.5f, 0.5f}, {-60, 0}, {70, 70}, Color::White(), "atlas_global/Mati_s");
    w.txt_recycleRecoverCost = Figure(price, "Txt_RecoverCost", {50, 0}, {140, 80}, 52, kInk);
    auto* confirm = MakeTermButton(dialog, "Btn_Confirm", {0.5f, 0}, {-195, 110}, {370, 120},
                                   Color(0.60f, 0.36f, 0.85f), "WorldMap/Btn_RecycleAll", 34);
    Bind(confirm, "System_World::RecycleViaMati", w, &System_World::RecycleViaMati);
    auto* cancel = MakeTermButton(dialog, "Btn_Cancel", {0.5f, 0}, {195, 110}, {370, 120}, kGrey, "Config/Btn_Close", 34);
    Bind(cancel, "System_World::DeactiveModalCleanUpViaMati", w, &System_World::DeactiveModalCleanUpViaMati);
    // The dialog hangs from `modals`, beside the recycling modal and not inside it. This is what
    // lets BuildWorldSpots lift it over the dimming screen while the modal itself stays below.
    w.modal_cleanUpViaMati = dialog;
    if (clock) clock->timer_RecycleFacility = row.timer;
}

// ---- The harbour, the lighthouse and the ruins

constexpr Vec3 kHarborAt{13, 0, -11}, kLighthouseAt{12.5f, 0, 17};
// Indexed from 0, while the ruins are numbered from 1: ruin 1 stands at kRuinAt[0].
constexpr Vec3 kRuinAt[3] = {{-12.5f, 0, -2}, {6, 0, -15}, {1.5f, 0, 9}};
// Island levels, as for the first three spots. The ruins share one level, so their labels are all
// built with 13.
constexpr int kHarborOpens = 4, kLighthouseOpens = 6, kRuinsOpen = 13;
constexpr Color kSea(0.20f, 0.45f, 0.75f), kRuinStone(0.62f, 0.58f, 0.50f);
// Where each berth's views sit in slot_Lighthouse: locked (none for the first), free, docked.
constexpr int kLockedViewAt[3] = {-1, 2, 5}, kFreeViewAt[3] = {0, 3, 6}, kDockedViewAt[3] = {1, 4, 7};

GameObject* Harbour(GameObject* island) {
    auto* spot = GameObject::Create("Spot_NewHarbor", island);
    spot->transform.localPosition = kHarborAt;
    // The pier runs from x = -1.5 to 4.5 and the quay from -3 to 0, so they overlap and look
    // joined. The office begins at 0.5, a little under the quay's top at 0.6, and its roof begins
    // at the office's top, 1.9.
    MakeShape(spot, "Pier", "box", {1.5f, 0.1f, 0}, {6, 0.3f, 1.4f}, Color(0.55f, 0.38f, 0.24f));
    MakeShape(spot, "Quay", "box", {-1.5f, 0.3f, 0}, {3, 0.6f, 4}, Color(0.72f, 0.68f, 0.62f));
    MakeShape(spot, "Office", "box", {-1.8f, 1.2f, 0.8f}, {2, 1.4f, 1.6f}, Color(0.85f, 0.85f, 0.80f));
    MakeShape(spot, "OfficeRoof", "pyramid", {-1.8f, 2.3f, 0.8f}, {2.3f, 0.8f, 1.9f}, Color(0.25f, 0.40f, 0.65f));
    MakeShape(spot, "Boat", "box", {2.5f, 0.4f, -1.4f}, {2.2f, 0.6f, 0.9f}, Color(0.95f, 0.95f, 0.92f));
    return spot;
}

GameObject* LighthouseTower(GameObject* island) {
    auto* spot = GameObject::Create("Spot_LightHouse", island);
    spot->transform.localPosition = kLighthouseAt;
    MakeShape(spot, "Rock", "dome", {0, 0, 0}, {3.5f, 1.2f, 3.5f}, Color(0.45f, 0.42f, 0.40f));
    // Each band is 1.2 high and its centre is 1.2 above the last, at 1.5, 2.7, 3.9 and 5.1, so the
    // bands meet without gaps from 0.9 to 5.7. The width shrinks from 1.3 to 1.0, and the odd
    // indices are the red ones.
    for (int band = 0; band < 4; ++band)
        MakeShape(spot, "Band_" + std::to_string(band + 1), "cylinder", {0, 1.5f + 1.2f * static_cast<float>(band), 0},
                  {1.3f - 0.1f * static_cast<float>(band), 1.2f, 1.3f - 0.1f * static_cast<float>(band)},
                  band % 2 ? Color(0.85f, 0.20f, 0.20f) : Color(0.96f, 0.96f, 0.93f));
    MakeShape(spot, "Lamp", "cylinder", {0, 6.5f, 0}, {1.1f, 0.8f, 1.1f}, Color(1.0f, 0.90f, 0.45f));
    MakeShape(spot, "Cap", "cone", {0, 7.3f, 0}, {1.3f, 0.8f, 1.3f}, Color(0.25f, 0.25f, 0.30f));
    return spot;
}

// `k` is the ruin's number from 1 to 3. It indexes kRuinAt and `rune` as k - 1 without a check, so
// 0 or 4 would read outside the arrays.
GameObject* RuinSite(GameObject* island, int k) {
    auto* spot = GameObject::Create("Spot_Ruin" + std::to_string(k), island);
    spot->transform.localPosition = kRuinAt[k - 1];
    MakeShape(spot, "Floor", "box", {0, -0.1f, 0}, {4, 0.3f, 3}, kRuinStone);
    // The remainder (c + k) % 3 picks one of three heights: 1.2, 1.8 or 2.4. For ruin 1 the
    // columns are 1.8, 2.4, 1.2 and 1.8 high, and the other ruins start the cycle elsewhere, so
    // the sites differ. The centre is half the height, which keeps each foot at 0; change both
    // formulas together.
    for (int c = 0; c < 4; ++c)
        MakeShape(spot, "Column_" + std::to_string(c + 1), "cylinder",
                  {-1.4f + 0.95f * static_cast<float>(c), 0.6f + 0.3f * static_cast<float>((c + k) % 3), 0.9f},
                  {0.45f, 1.2f + 0.6f * static_cast<float>((c + k) % 3), 0.45f}, kRuinStone);
    const Color rune[3] = {Color(0.91f, 0.34f, 0.16f), Color(0.25f, 0.68f, 0.35f), Color(0.31f, 0.75f, 0.91f)};
    // The colours follow the order of the icons in icon_ruinRewardSet, which BuildRuinModal fills
    // with fire, nature and wind. Reordering one list without the other would give a ruin the
    // wrong rune on the map.
    MakeShape(spot, "Rune", "cylinder", {0, 0.15f, -0.4f}, {1.0f, 0.1f, 1.0f}, rune[k - 1]);
    return spot;
}

// Builds one ruin's floating label. The number yields the object name, handler name and title
// term, for 2 "Btn_Ruin2", "Button_Ruin2::OpenSpot" and "WorldMap/Title_Ruin2", while `B` supplies
// the behaviour. Nothing checks that the two agree, so the caller must pair Button_Ruin2 with 2.
template <class B>
B* RuinLabel(GameObject* canvas, int k, GameObject* spot, GameObject* unlockInfo) {
    const std::string n = std::to_string(k);
    const std::string term = "WorldMap/Title_Ruin" + n;
    auto* b = SpotLabel<B>(canvas, "Btn_Ruin" + n, "Button_Ruin" + n + "::OpenSpot", term.c_str(), spot, kRuinsOpen,
                           unlockInfo);
    // The ruin's icon comes with the clock's start; until then the plain one.
    if (auto* able = b->icon_spotStatusAble.get()) able->SetActive(false);
    return b;
}

// Takes no clock, unlike the other modal builders, because the harbour shows no charges and no
// countdown, only its level and the next upgrade.
void BuildHarborModal(GameObject* modals, System_World& w) {
    auto f = SpotModal(modals, "Modal_SpotNewHarbor", "WorldMap/Title_NewHarbor", "WorldMap/Desc_SpotHarbor", w,
                       &System_World::DeactiveModalNewHarbor, "System_World::DeactiveModalNewHarbor");
    w.modal_spotNewHarbor = f.modal;
    w.txt_descSpotHarbor = f.desc;
    auto* body = Block(f.modal, "Content", 60, {840, 1280});
    w.txt_newHarborLevel = Figure(body, "Txt_Level", {0, 590}, {400, 70}, 44, kAction);
    auto* picture = MakeImage(body, "Picture", {0.5f, 1}, {0, -360}, {760, 440}, kSea);
    MakeImage(&picture->gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {200, 200}, Color::White(),
              "atlas_global/Icon_Harbor");
    auto* fx = GameObject::Create("FX_NewHarborUpgrade", &picture->gameObject());
    fx->AddComponent<engine::ParticleEffect>();
    w.FX_newHarborUpgrade = fx;
    // Visitors now and after the next level.
    auto* visitors = MakeRect(body, "Visitors", {0.5f, 0.5f}, {0, -30}, {800, 160});
    // The columns are centred at -210 and 210 and are 340 wide, so they end at -40 and 40. That
    // leaves 80 in the middle for the arrow, which takes 60.
    MakeTermLabel(visitors, "Desc_Before", {0.5f, 0.5f}, {-210, 45}, {340, 44}, 28, kSoftInk, "WorldMap/Text_VisitorsNow");
    MakeTermLabel(visitors, "Desc_After", {0.5f, 0.5f}, {210, 45}, {340, 44}, 28, kSoftInk, "WorldMap/Text_VisitorsNext");
    w.txt_newHarborBefore = Figure(visitors, "Txt_Before", {-210, -20}, {340, 70}, 48, kInk);
    // The arrow is set as plain text and needs no term, as it reads the same in each language.
    MakeLabel(visitors, "Arrow", {0.5f, 0.5f}, {0, -20}, {60, 70}, 48, kSoftInk)->SetText(">");
    w.txt_newHarborAfter = Figure(visitors, "Txt_After", {210, -20}, {340, 70}, 48, Color(0.22f, 0.62f, 0.30f));
    auto* upgradeRow = MakeRect(body, "Upgrade", {0.5f, 0.5f}, {0, -420}, {800, 150});
    auto* cost = MakeRect(upgradeRow, "Obj_UpgradeCost", {0.5f, 0.5f}, {-200, 0}, {360, 90});
    MakeImage(cost, "Icon_Gold", {0, 0.5f}, {40, 0}, {64, 64}, Color::White(), "atlas_global/Gold_s");
    w.txt_newHarborUpgradeCost = Figure(cost, "Txt_UpgradeCost", {40, 0}, {260, 70}, 44, kInk);
    // Off for the same reason as the price in the recycling modal: the price is sized to its own
    // text and must stay on one line.
    w.txt_newHarborUpgradeCost->wrap = false;
    w.obj_newHarborUpgradeCost = cost;
    auto* max = MakeRect(upgradeRow, "Obj_UpgradeCostMax", {0.5f, 0.5f}, {-200, 0}, {360, 90});
    MakeTermLabel(max, "Txt_Max", {0.5f, 0.5f}, {0, 0}, {340, 80}, 48, kDanger, "UI/MaxLevel");
    // Price and top-level mark share one place here too, and the price is the one that shows at
    // first.
    max->SetActive(false);
    w.obj_newHarborUpgradeCostMax = max;
    engine::Image* image = nullptr;
    auto* upgrade = ActionButton(upgradeRow, "Btn_Upgrade", {190, 0}, {380, 130}, "WorldMap/Btn_Upgrade",
                                 "atlas_global/Frame_Button(Blue)_l", &image);
    Bind(upgrade, "System_World::UpgradeNewHarbor", w, &System_World::UpgradeNewHarbor);
    w.btnImg_newHarborUpgrade = image;
}

void BuildLighthouseModal(GameObject* modals, System_World& w, TimeManager_World* clock) {
    auto f = SpotModal(modals, "Modal_SpotLightHouse", "WorldMap/Title_LightHouse", "WorldMap/Desc_SpotLightHouse", w,
                       &System_World::DeactiveModalLighthouse, "System_World::DeactiveModalLighthouse");
    w.modal_spotLighthouse = f.modal;
    w.txt_descSpotLightHouse = f.desc;
    // Grades count from 1 and the array from 0, so the sprite of grade 5 is Img_Cruises[4].
    for (int g = 1; g <= 5; ++g) w.Img_Cruises[static_cast<size_t>(g - 1)] = "atlas_global/Img_Cruise_Grade" + std::to_string(g);
    auto* body = Block(f.modal, "Content", 60, {840, 1500});
    auto* picture = MakeImage(body, "Picture", {0.5f, 1}, {0, -300}, {760, 400}, kSea);
    MakeImage(&picture->gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {180, 180}, Color::White(),
              "atlas_global/Icon_LightHouse");
    // The wind round the tower (the map's gusts, built with the hub) shows while this modal is open.
    // Three berths side by side; each has a locked (but the first), a free and a docked view.
    const char* opensAt[3] = {nullptr, "WorldMap/Text_SlotOpens100", "WorldMap/Text_SlotOpens300"};
    // The berth number `k` names the object, and the index `i` serves the arrays. The berths stand
    // at x = -270, 0 and 270 and are 250 wide, which leaves 20 between neighbours.
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<size_t>(k - 1);
        const float x = -270.0f + 270.0f * static_cast<float>(i);
        auto* berth = MakeImage(body, "Slot" + std::to_string(k), {0.5f, 0.5f}, {x, 20}, {250, 330},
                                Color(0.90f, 0.93f, 0.96f));
        GameObject* root = &berth->gameObject();
        // Only berths 2 and 3 have an opening text. The test also keeps the -1 in kLockedViewAt[0]
        // from being cast to size_t and used as an index. For berth 2 the views go to
        // slot_Lighthouse[2], [3] and [4]; berth 1 fills only [0] and [1].
        if (opensAt[i]) {
            auto* locked = MakeRect(root, "Locked", {0.5f, 0.5f}, {0, 0}, {250, 330});
            MakeImage(locked, "Lock", {0.5f, 0.5f}, {0, 40}, {90, 90}, kLock, "atlas_global/Image_BigCircle");
            MakeTermLabel(locked, "Txt_Opens", {0.5f, 0.5f}, {0, -80}, {230, 90}, 28, kSoftInk, opensAt[i]);
            w.slot_Lighthouse[static_cast<size_t>(kLockedViewAt[i])] = locked;
        }
        auto* free = MakeRect(root, "Free", {0.5f, 0.5f}, {0, 0}, {250, 330});
        MakeTermLabel(free, "Txt_Free", {0.5f, 0.5f}, {0, 0}, {230, 80}, 30, kSoftInk, "WorldMap/Text_SlotFree");
        w.slot_Lighthouse[static_cast<size_t>(kFreeViewAt[i])] = free;
        auto* docked = MakeRect(root, "Docked", {0.5f, 0.5f}, {0, 0}, {250, 330});
        // The ship starts with the grade 1 picture; System_World keeps the image, so the sprite
        // can be changed to that of the cruise that docks.
        auto* ship = MakeImage(docked, "Img_CruiseSlot", {0.5f, 0.5f}, {0, 60}, {150, 150}, Color::White(),
                               "atlas_global/Img_Cruise_Grade1");
        w.Img_CruiseSlot[i] = ship;
        w.txt_lightHouse_slot_bonus[i] = Figure(docked, "Txt_Bonus", {0, -50}, {230, 60}, 40, Color(0.22f, 0.62f, 0.30f));
        auto* timer = Figure(docked, "Txt_Timer", {0, -120}, {230, 56}, 34, kAction);
        if (clock) clock->timer_Lighthouse[i] = timer;
        w.slot_Lighthouse[static_cast<size_t>(kDockedViewAt[i])] = docked;
        // One view per berth shows at the start: the free view for berth 1 and the locked view,
        // which is left on, for berths 2 and 3. Since the views lie on top of each other, a change
        // of state has to hide the old one as well.
        free->SetActive(k == 1);
        docked->SetActive(false);
    }
    // The invitation: free, or for a video; the button grey with every berth taken.
    auto* invite = MakeRect(body, "Invite", {0.5f, 0.5f}, {0, -380}, {800, 260});
    // The free and the video caption share one place above the button, and the free one shows
    // first. They are centred at 70 and 60 high, so they end at 40, while the button's top is at
    // 20.
    auto* freeView = MakeRect(invite, "Type_FreeArrival", {0.5f, 0.5f}, {0, 70}, {700, 60});
    MakeTermLabel(freeView, "Txt", {0.5f, 0.5f}, {0, 0}, {700, 60}, 34, Color(0.22f, 0.62f, 0.30f),
                  "WorldMap/Text_FreeArrival");
    w.type_FreeArrival = freeView;
    auto* adsView = MakeRect(invite, "Type_AdsArrival", {0.5f, 0.5f}, {0, 70}, {700, 60});
    MakeImage(adsView, "Icon_Ads", {0.5f, 0.5f}, {-300, 0}, {56, 56}, Color::White(), "atlas_global/Icon_Ads");
    MakeTermLabel(adsView, "Txt", {0.5f, 0.5f}, {30, 0}, {560, 60}, 34, kSoftInk, "WorldMap/Text_AdsArrival");
    adsView->SetActive(false);
    w.type_AdsArrival = adsView;
    engine::Image* image = nullptr;
    auto* button = ActionButton(invite, "Btn_InviteCruise", {0, -50}, {520, 140}, "WorldMap/Btn_InviteCruise",
                                "atlas_global/Frame_Button(Green)_l", &image);
    Bind(button, "System_World::InviteCruise", w, &System_World::InviteCruise);
    // btnImg_lighthouseUpgrade receives the picture of the invitation button, the only action
    // button in this modal.
    w.btnImg_lighthouseUpgrade = image;

    // The video invitation, a second-level dialog over the modal.
    auto* dialog = MakeModalFrame(modals, "Modal_CallCruise", {0.5f, 0.5f}, {0, 0}, {820, 640}, kPanel);
    MakeTermLabel(dialog, "Title", {0.5f, 1}, {0, -80}, {700, 80}, 48, kInk, "WorldMap/Title_CallCruise");
    MakeTermLabel(dialog, "Txt_Desc", {0.5f, 1}, {0, -200}, {720, 160}, 34, kSoftInk, "WorldMap/Desc_CallCruise");
    auto* watch = MakeTermButton(dialog, "Btn_WatchAd", {0.5f, 0}, {-195, 110}, {370, 120}, Color(0.85f, 0.28f, 0.23f),
                                 "ToDo/Btn_WatchAd", 34);
    Bind(watch, "System_World::CallCruiseViaAd", w, &System_World::CallCruiseViaAd);
    auto* cancel = MakeTermButton(dialog, "Btn_Cancel", {0.5f, 0}, {195, 110}, {370, 120}, kGrey, "Config/Btn_Close", 34);
    Bind(cancel, "System_World::DeactiveModalCallCruise", w, &System_World::DeactiveModalCallCruise);
    // Hangs from `modals` like the clean-up dialog, and for the same reason: BuildWorldSpots has
    // to raise it over the dimming screen.
    w.modal_CallCruise = dialog;
}

// One modal serves the three ruins, so name and description get no fixed term and the shell is put
// together here instead of in SpotModal, which expects both. What differs per ruin sits in arrays
// of three: the reward sprites and the timers.
void BuildRuinModal(GameObject* modals, System_World& w, TimeManager_World* clock) {
    auto* modal = MakeModalFrame(modals, "Modal_SpotRuin", {0.5f, 0.5f}, {0, 0}, {900, 1700}, kPanel);
    // The tallest spot modal: drawn a little smaller so its height over the description fits the screen.
    modal->transform.localScale = {0.9f, 0.9f, 1};
    // The scale acts on the whole frame: 900 by 1700 shows as 810 by 1530. The positions and sizes
    // that follow are still given in unscaled units.
    w.txt_ruinName = MakeTermLabel(modal, "Txt_RuinName", {0.5f, 1}, {0, -80}, {760, 90}, 54, kInk);
    auto* desc = MakeTermLabel(modal, "Txt_RuinDesc", {0.5f, 1}, {0, -140}, {780, 100}, 34, kSoftInk);
    desc->gameObject().transform.pivot = {0.5f, 1};
    w.txt_ruinDesc = desc;
    Bind(MakeCloseSprite(modal), "System_World::DeactiveModalRuin", w, &System_World::DeactiveModalRuin);
    w.modal_spotRuin = modal;
    // The order is that of the ruins: entry 0 belongs to ruin 1. The picture starts with the same
    // fire icon, so it matches the first entry until another ruin is shown.
    w.icon_ruinRewardSet = {"atlas_global/Icon_RuneFire", "atlas_global/Icon_RuneNature", "atlas_global/Icon_RuneWind"};
    auto* body = Block(modal, "Content", 60, {840, 1600});
    auto* picture = MakeImage(body, "Picture", {0.5f, 1}, {0, -300}, {760, 420}, kRuinStone);
    w.icon_ruinReward = MakeImage(&picture->gameObject(), "Icon_RuinReward", {0.5f, 0.5f}, {0, 0}, {180, 180},
                                  Color::White(), "atlas_global/Icon_RuneFire");
    // The open days.
    auto* day = MakeRect(body, "Day", {0.5f, 0.5f}, {0, 160}, {800, 70});
    // Marker and text are anchored to the row's left edge. The marker ends at 62 and the text
    // starts at 80; its pivot and alignment are on the left, so a longer list of days grows to the
    // right and not over the marker.
    w.icon_avaiableDay = MakeImage(day, "Icon_AvailableDay", {0, 0.5f}, {40, 0}, {44, 44}, Color::White(),
                                   "atlas_global/Image_BigCircle");
    auto* dayText = MakeTermLabel(day, "Txt_AvailableDay", {0, 0.5f}, {80, 0}, {700, 70}, 30, kInk);
    dayText->gameObject().transform.pivot = {0, 0.5f};
    dayText->alignment = engine::Text::HAlign::Left;
    w.txt_avaiableDay = dayText;
    // The three options, then the runes the chosen one brings.
    for (int o = 1; o <= 3; ++o) {
        // `o` is the option's number as System_World takes it, and `j` its index in the arrays.
        // The spacing is that of the berths: centres 270 apart, buttons 250 wide.
        const auto j = static_cast<size_t>(o - 1);
        const float x = -270.0f + 270.0f * static_cast<float>(j);
        // The button is made without a term, so its label comes back through this pointer and is
        // kept in txt_ruinSetTime for the text to be written later.
        engine::Text* label = nullptr;
        auto* option = MakeTermButton(body, "Btn_RuinTime" + std::to_string(o), {0.5f, 0.5f}, {x, 10}, {250, 110},
                                      Color::White(), nullptr, 34, &label);
        auto* img = option->GetComponent<engine::Image>();
        img->sprite = "atlas_global/Frame_Button(Gray)_s";
        w.btnImg_ruinTime[j] = img;
        w.txt_ruinSetTime[j] = label;
        // Bind takes methods without arguments, so the options bind their own lambda. It copies
        // `o`, so each button keeps its own number after the loop has moved on; the number is also
        // part of the handler's name, which keeps the three names distinct.
        engine::Ref<System_World> ref(&w);
        option->onClick.Bind("System_World::SetRuinExploreTime(" + std::to_string(o) + ")", [ref, o] {
            if (auto* s = ref.get()) s->SetRuinExploreTime(o);
        });
    }
    auto* reward = MakeRect(body, "Reward", {0.5f, 0.5f}, {0, -170}, {400, 110});
    MakeImage(reward, "Icon", {0.5f, 0.5f}, {-80, 0}, {80, 80}, Color::White(), "atlas_global/Icon_Explore");
    w.txt_ruinRewardCount = Figure(reward, "Txt_RuinRewardCount", {60, 0}, {200, 100}, 64, kInk);
    // One button explores and collects; its groups tell which.
    engine::Image* image = nullptr;
    // No caption of its own: the three groups below carry the captions, and a term here would show
    // through behind them.
    auto* explore = ActionButton(body, "Btn_Explore", {0, -420}, {560, 150}, nullptr, "atlas_global/Frame_Button(Blue)_l",
                                 &image);
    Bind(explore, "System_World::ExploreRuin", w, &System_World::ExploreRuin);
    w.btnImg_ruinExplore = image;
    GameObject* root = &explore->gameObject();
    // Makes one face of the button, as large as the button itself, with its caption at height `y`.
    // Each face starts hidden and they overlap fully, so the button shows no caption until one is
    // switched on, and only one should be on at a time.
    auto group = [&](const char* name, const char* term, float y) {
        auto* g = MakeRect(root, name, {0.5f, 0.5f}, {0, 0}, {560, 150});
        MakeTermLabel(g, "Txt", {0.5f, 0.5f}, {0, y}, {540, 60}, 40, Color::White(), term);
        g->SetActive(false);
        return g;
    };
    w.obj_ruinBtnExplore = group("Obj_RuinBtnExplore", "WorldMap/Btn_Explore", 0);
    // The caption is raised to 30 to make room for the countdown at -30: the caption covers 0 to
    // 60 and the timer -58 to -2.
    w.obj_ruinExploreTimer = group("Obj_RuinExploreTimer", "WorldMap/Text_Exploring", 30);
    w.obj_ruinExploreReward = group("Obj_RuinExploreReward", "WorldMap/Btn_CollectRunes", 0);
    // Needs obj_ruinExploreTimer from just above as its parent. The three timers lie on one spot
    // because the modal shows one ruin at a time, yet each ruin has its own text, so the clock can
    // hold all three countdowns at once. The holder is what gets switched, not the text.
    for (size_t k = 0; k < 3; ++k) {
        auto* holder = MakeRect(w.obj_ruinExploreTimer.get(), "Obj_Timer_Ruin" + std::to_string(k + 1), {0.5f, 0.5f},
                                {0, -30}, {540, 56});
        auto* timer = MakeTermLabel(holder, "Txt_Timer", {0.5f, 0.5f}, {0, 0}, {540, 56}, 38, Color::White());
        timer->SetFontTerm(kGlobalFont);
        holder->SetActive(false);
        w.obj_timer_Ruin[k] = holder;
        if (clock) clock->txt_timer_Ruin[k] = timer;
    }
}

}  // namespace

// `canvas` takes the floating labels and `modals` the windows. point_spot must already have its
// size, since it is filled here but not enlarged, and `clock` may be null. Calling this again
// would add a second set of models, windows and labels, with `world` pointing at the new one.
void BuildWorldSpots(GameObject* canvas, GameObject* modals, System_World& world, TimeManager_World* clock,
                     GameObject* unlockInfo) {
    // Uses the island the map already has, if one of that name is found; otherwise an empty one is
    // made, so the models always have a parent. The real island should therefore exist before this
    // call.
    GameObject* island = GameObject::Find("Island");
    if (!island) island = GameObject::Create("Island");
    auto* farm = Vineyard(island);
    auto* lava = Quarry(island);
    auto* recycle = Plant(island);
    // The spot camera's points look at the spots from the front, a little above.
    if (world.point_spot.size() >= 3) {
        // A point lies 8 above its spot and 10 in front of it along z. For the farm at (-11.5, 0,
        // 5.5) this gives (-11.5, 8, -4.5).
        world.point_spot[0] = kFarmAt + Vec3{0, 8, -10};
        world.point_spot[1] = kLavaAt + Vec3{0, 8, -10};
        world.point_spot[2] = kRecycleAt + Vec3{0, 8, -10};
    }
    // The modals go under the dimming screen of the second level, which sits over them.
    BuildFarmModal(modals, world, clock);
    BuildLavaModal(modals, world, clock);
    BuildRecycleModal(modals, world, clock);
    auto* harbor = Harbour(island);
    auto* lighthouse = LighthouseTower(island);
    GameObject* ruins[3] = {RuinSite(island, 1), RuinSite(island, 2), RuinSite(island, 3)};
    // The highest index written is 6 + 2 = 8, hence the test for nine entries. With fewer, the
    // harbour and the lighthouse are left out as well, although their own indices are 3 and 4.
    // Index 5 is not written here.
    if (world.point_spot.size() >= 9) {
        world.point_spot[3] = kHarborAt + Vec3{0, 8, -10};
        world.point_spot[4] = kLighthouseAt + Vec3{0, 8, -10};
        for (size_t k = 0; k < 3; ++k) world.point_spot[6 + k] = kRuinAt[k] + Vec3{0, 8, -10};
    }
    BuildHarborModal(modals, world);
    BuildLighthouseModal(modals, world, clock);
    BuildRuinModal(modals, world, clock);
    // Has to follow the modal builders, because they create the dialogs raised here and add their
    // windows as later siblings. The order of the three calls counts too: the dimming screen first
    // goes over the spot modals, then each dialog goes over the screen. Raising the screen last
    // would cover the dialogs.
    if (auto* depth2 = world.screen_depth2.get()) depth2->SetAsLastSibling();
    if (auto* dialog = world.modal_cleanUpViaMati.get()) dialog->SetAsLastSibling();
    if (auto* dialog = world.modal_CallCruise.get()) dialog->SetAsLastSibling();

    // The position in btn_spotUI is the spot's index in point_spot, so a label and its camera
    // point belong together: 0 is the farm, 1 the quarry, 2 the recycling plant. Each label also
    // gets its model, its opening level and the shared unlockInfo object.
    world.btn_spotUI[0] =
        &SpotLabel<Button_Farm>(canvas, "Btn_Farm", "Button_Farm::OpenSpot", "WorldMap/Title_GrapeFarm", farm, kFarmOpens, unlockInfo)
             ->gameObject();
    world.btn_spotUI[1] =
        &SpotLabel<Button_Lava>(canvas, "Btn_Lava", "Button_Lava::OpenSpot", "WorldMap/Title_LavaQuarry", lava, kLavaOpens, unlockInfo)
             ->gameObject();
    world.btn_spotUI[2] = &SpotLabel<Button_RecycleFacility>(canvas, "Btn_RecycleFacility", "Button_RecycleFacility::OpenSpot",
                                                             "WorldMap/Title_RecycleCenter", recycle, kRecycleOpens,
                                                             unlockInfo)
                               ->gameObject();
    world.btn_spotUI[3] = &SpotLabel<Button_NewHarbor>(canvas, "Btn_NewHarbor", "Button_NewHarbor::OpenSpot",
                                                       "WorldMap/Title_NewHarbor", harbor, kHarborOpens, unlockInfo)
                               ->gameObject();
    world.btn_spotUI[4] = &SpotLabel<Button_LightHouse>(canvas, "Btn_LightHouse", "Button_LightHouse::OpenSpot",
                                                        "WorldMap/Title_LightHouse", lighthouse, kLighthouseOpens,
                                                        unlockInfo)
                               ->gameObject();
    // The ruins take 6, 7 and 8, the indices of their camera points. Class, number and model must
    // go up together: Button_Ruin1 goes with 1 and ruins[0].
    world.btn_spotUI[6] = &RuinLabel<Button_Ruin1>(canvas, 1, ruins[0], unlockInfo)->gameObject();
    world.btn_spotUI[7] = &RuinLabel<Button_Ruin2>(canvas, 2, ruins[1], unlockInfo)->gameObject();
    world.btn_spotUI[8] = &RuinLabel<Button_Ruin3>(canvas, 3, ruins[2], unlockInfo)->gameObject();
}

}  // namespace scenes
