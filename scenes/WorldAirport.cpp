/*
 * Builds the world map's airport in code and wires it to one System_Airport component on the hub
 * object. BuildWorldAirport places the spot on the island, finds or adds the component, lets
 * BuildModal fill its fields with the widgets it creates, and last registers the spot's button
 * with the world. The three pages and the upgrade row each have their own builder, which stores
 * widgets in that shared component. Clicks inside the modal come back to System_Airport through a
 * Ref that is tested at the time of the click.
 */
#include "scenes/WorldAirport.h"

#include <string>

#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/SpotLabel.h"
#include "scenes/UiBuild.h"
#include "scenes/WorldBuild.h"
#include "worldmap/Button_Airport.h"
#include "worldmap/FlightsList.h"
#include "worldmap/SpotPosition.h"
#include "worldmap/System_Airport.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace palette;

namespace {

// In island space, where y 0 is the top of the grass. The point_spot entry is derived from it too,
// so moving the airport here moves both.
constexpr Vec3 kAirportAt{6.5f, 0, 10.5f};
constexpr int kAirportOpens = 10;
// Distance from one arrival slot to the next. The rows are drawn 14 lower, at 136, which leaves
// the gap between neighbours.
constexpr float kRowHeight = 150;
// Index 0 is grade 1 and index 4 is grade 5. System_Airport, the departure rows and the flight
// information rows all take their pictures from this array, so its order must follow the grades.
const std::array<std::string, 5> kGradePictures{"atlas_global/Icon_LevelStarPlain", "atlas_global/Icon_LevelStar",
                                                "atlas_global/Icon_Airport", "atlas_global/Icon_GradeRare",
                                                "atlas_global/Icon_GradeHoly"};

// The click handler holds a Ref instead of the plain reference, and does nothing when the Ref
// yields null. What runs is `fn`; `handler` is only the name given to the binding, so the two have
// to be kept in step by hand.
template <class F>
void BindTo(engine::Button* button, const std::string& handler, System_Airport& airport, F fn) {
    engine::Ref<System_Airport> ref(&airport);
    button->onClick.Bind(handler, [ref, fn] {
        if (auto* a = ref.get()) fn(*a);
    });
}

// A label without a text term, for content that code writes; its font term is therefore set
// explicitly. It is anchored to the parent's centre, so a caller that needs another anchor must
// change the transform afterwards, as ArrivalRows and DepartureList do.
engine::Text* Figure(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, float font, Color color) {
    auto* t = MakeTermLabel(parent, name, {0.5f, 0.5f}, at, size, font, color);
    t->SetFontTerm(kGlobalFont);
    return t;
}

// Positions are relative to the spot and give each shape's centre, so y depends on the height: the
// runway at -0.1 with height 0.2 ends at y 0, level with the grass, and the tower at 1.6 with
// height 3.2 stands on it.
GameObject* Runway(GameObject* island) {
    auto* spot = GameObject::Create("Spot_Airport", island);
    spot->transform.localPosition = kAirportAt;
    MakeShape(spot, "Runway", "box", {0, -0.1f, 0}, {7, 0.2f, 1.6f}, Color(0.35f, 0.35f, 0.38f));
    MakeShape(spot, "Terminal", "box", {-1.5f, 0.8f, 2.0f}, {3.2f, 1.6f, 1.6f}, Color(0.85f, 0.88f, 0.92f));
    MakeShape(spot, "Tower", "cylinder", {2.2f, 1.6f, 2.0f}, {0.6f, 3.2f, 0.6f}, Color(0.90f, 0.90f, 0.86f));
    MakeShape(spot, "Cab", "box", {2.2f, 3.4f, 2.0f}, {1.2f, 0.6f, 1.2f}, Color(0.30f, 0.55f, 0.80f));
    MakeShape(spot, "Plane", "box", {1.0f, 0.4f, 0}, {2.2f, 0.4f, 0.5f}, Color(0.95f, 0.95f, 0.97f));
    MakeShape(spot, "Wings", "box", {1.0f, 0.4f, 0}, {0.6f, 0.15f, 2.4f}, Color(0.85f, 0.30f, 0.30f));
    return spot;
}

Button_Airport* AirportButton(GameObject* canvas, GameObject* spot, GameObject* unlockInfo, GameObject* hub) {
    auto* b = SpotLabel<Button_Airport>(canvas, "Btn_Airport", "Button_Airport::OpenSpot", "WorldMap/Title_Airport", spot,
                                        kAirportOpens, unlockInfo);
    // The button gets the hub object, not the component; BuildWorldAirport has made sure by then
    // that System_Airport is on it.
    b->obj_airportManager = hub;
    return b;
}

// Each slot is a row holding its states as siblings of equal size in the same place: flight,
// accepted and, from the second slot on, locked. Two active at once would draw over each other. A
// state's place in arrival_slot is what identifies it.
void ArrivalRows(GameObject* group, System_Airport& a) {
    MakeTermLabel(group, "Desc_NextArrival", {0.5f, 1}, {-150, -30}, {420, 50}, 30, kSoftInk, "Airport/Text_NextArrival");
    a.txt_arriavalTimer = Figure(group, "Txt_ArrivalTimer", {200, 0}, {280, 60}, 44, kAction);
    // Figure anchored the label to the centre. Both anchors move to the group's top edge, and the
    // position is then set again because the earlier one was measured from the centre.
    a.txt_arriavalTimer->gameObject().transform.anchorMin = a.txt_arriavalTimer->gameObject().transform.anchorMax = {0.5f, 1};
    a.txt_arriavalTimer->gameObject().transform.anchoredPosition = {200, -30};
    a.txt_arriavalTimer->SetText("--:--");
    for (int s = 0; s < System_Airport::kSlots; ++s) {
        const auto i = static_cast<size_t>(s);
        // The row's centre, below the 120 units kept for the timer line: s = 0 gives -195 and s =
        // 1 gives -345.
        const float y = -120 - kRowHeight * static_cast<float>(s) - kRowHeight / 2;
        auto* row = MakeRect(group, "Slot_" + std::to_string(s + 1), {0.5f, 1}, {0, y}, {800, kRowHeight - 14});
        MakeImage(row, "Back", {0.5f, 0.5f}, {0, 0}, {800, kRowHeight - 14}, kBand);
        // The waiting flight: grade picture, code, visitors and the accept button.
        auto* flight = MakeRect(row, "Flight", {0.5f, 0.5f}, {0, 0}, {800, kRowHeight - 14});
        a.icon_arriavalFlight[i] = MakeImage(flight, "Icon_Flight", {0, 0.5f}, {70, 0}, {96, 96}, Color::White(),
                                             kGradePictures[0]);
        a.txt_arriavalFlightCode[i] = Figure(flight, "Txt_FlightCode", {-150, 20}, {220, 60}, 40, kInk);
        a.txt_arriavalVisitorCount[i] = Figure(flight, "Txt_VisitorCount", {-150, -32}, {220, 50}, 32, kAction);
        auto* accept = MakeTermButton(flight, "Btn_Accept", {0.5f, 0.5f}, {240, 0}, {280, 104},
                                      Color(0.30f, 0.72f, 0.38f), "Airport/Btn_Accept", 38);
        accept->GetComponent<engine::Image>()->sprite = "atlas_global/Frame_Button(Green)_l";
        // Set_ArrivalFlight counts slots from 1. The handler captures this copy, since `s` moves
        // on with the loop.
        const int slotNum = s + 1;
        engine::Ref<System_Airport> ref(&a);
        accept->onClick.Bind("System_Airport::Set_ArrivalFlight", slotNum, [ref, slotNum] {
            if (auto* airport = ref.get()) airport->Set_ArrivalFlight(slotNum);
        });
        // Accepted: the slot waits for the next arrival.
        auto* accepted = MakeRect(row, "Accepted", {0.5f, 0.5f}, {0, 0}, {800, kRowHeight - 14});
        MakeTermLabel(accepted, "Txt_Accepted", {0.5f, 0.5f}, {0, 0}, {740, 80}, 34, kSoftInk, "Airport/Text_Accepted");
        // The first slot has two entries and each later one three, so s = 0 fills 0 and 1, and s =
        // 1 fills 2 to 4. The first slot needs its own case: 3 * i - 1 is unsigned and would wrap
        // at i = 0. Adding or reordering states shifts these indexes.
        const size_t first = s == 0 ? 0 : 3 * i - 1;
        a.arrival_slot[first] = flight;
        a.arrival_slot[first + 1] = accepted;
        if (s == 0) continue;
        auto* locked = MakeRect(row, "Locked", {0.5f, 0.5f}, {0, 0}, {800, kRowHeight - 14});
        MakeImage(locked, "Icon_Lock", {0, 0.5f}, {70, 0}, {70, 70}, Color(0.30f, 0.30f, 0.34f),
                  "atlas_global/Image_BigCircle");
        MakeTermLabel(locked, "Txt_Locked", {0.5f, 0.5f}, {-40, 0}, {440, 110}, 34, kSoftInk, "Airport/Text_SlotLocked");
        // Without a GameManager the plain "Lv." form stands in, so the page can still be built.
        // The text is written once, here.
        auto* gm = GameManager::instance.get();
        const int opens = System_Airport::kSlotOpens[i];
        Figure(locked, "Txt_OpensAt", {260, 0}, {220, 70}, 38, kDanger)
            ->SetText(gm ? gm->Text_LevelShort(opens) : "Lv." + std::to_string(opens));
        a.arrival_slot[first + 2] = locked;
        locked->SetActive(false);
    }
}

// The scroll view's object carries three components that work together: ScrollRect with its
// content, RecyclingList with the row template, and FlightsList, which is given that list and the
// hub object.
void DepartureList(GameObject* group, System_Airport& a, GameObject* hub) {
    MakeTermLabel(group, "Desc_Count", {0.5f, 1}, {-150, -30}, {420, 50}, 30, kSoftInk, "Airport/Text_Listed");
    a.txt_departureCount = Figure(group, "Txt_DepartureCount", {0, 0}, {280, 60}, 40, kInk);
    auto& t = a.txt_departureCount->gameObject().transform;
    t.anchorMin = t.anchorMax = {0.5f, 1};
    t.anchoredPosition = {200, -30};
    auto* view = MakeRect(group, "Scroll_Departures", {0.5f, 1}, {0, -455}, {800, 740});
    MakeImage(view, "Back", {0.5f, 0.5f}, {0, 0}, {800, 740}, kBand);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = MakeRect(view, "Content", {0.5f, 1}, {0, 0}, {800, 0});
    auto* list = view->AddComponent<engine::RecyclingList>();
    list->itemSize = 120;
    // Turns a bare root into a departure row and stores its widgets in the row's Item_Flight. The
    // lambda captures nothing, so it does not depend on this function's locals after the return.
    // The shared kRowTemplate constant keeps the template's key the same here and in FlightsList.
    list->AddTemplate(FlightsList::kRowTemplate, [](GameObject& root) {
        root.transform.sizeDelta = {780, 110};
        MakeImage(&root, "Back", {0.5f, 0.5f}, {0, 0}, {780, 104}, kCard);
        auto* item = root.AddComponent<Item_Flight>();
        item->icon_flightImage = kGradePictures;
        item->icon_flightGrade = MakeImage(&root, "Icon_FlightGrade", {0, 0.5f}, {60, 0}, {80, 80}, Color::White(),
                                           kGradePictures[0]);
        item->txt_flightCode = Figure(&root, "Txt_FlightCode", {-170, 0}, {200, 60}, 38, kInk);
        item->txt_visitorCount = Figure(&root, "Txt_VisitorCount", {30, 0}, {200, 60}, 34, kAction);
        item->txt_departureTime = Figure(&root, "Txt_DepartureTime", {250, 0}, {260, 60}, 34, kSoftInk);
    });
    auto* flights = view->AddComponent<FlightsList>();
    flights->loopListView = list;
    flights->airportSystem = hub;
    a.obj_scrollView = view;
}

// Rows step down by 150, from -80 for grade 1 to -680 for grade 5. `shown` is the parent of a
// row's picture and figures: the row itself for grades 1 and 2, the Revealed object for the
// others. Hiding Revealed thus hides them together while the frame stays.
void FlightInfo(GameObject* group, System_Airport& a) {
    for (size_t k = 0; k < 5; ++k) {
        const float y = -80 - 150 * static_cast<float>(k);
        auto* row = MakeRect(group, "Grade_" + std::to_string(k + 1), {0.5f, 1}, {0, y}, {800, 136});
        a.frame_flightInfoSlot[k] = MakeImage(row, "Frame", {0.5f, 0.5f}, {0, 0}, {800, 136}, k < 2 ? Color::White() : kBand);
        // Grades 3 to 5: the revealed content and the notice of the level that reveals it.
        GameObject* shown = row;
        if (k >= 2) {
            const size_t h = k - 2;
            shown = MakeRect(row, "Revealed", {0.5f, 0.5f}, {0, 0}, {800, 136});
            auto* notice = MakeRect(row, "Locked", {0.5f, 0.5f}, {0, 0}, {800, 136});
            a.icon_flightInfoHidden[h] = MakeImage(notice, "Icon_Hidden", {0, 0.5f}, {70, 0}, {80, 80},
                                                   Color(0.3f, 0.3f, 0.34f), "atlas_global/Image_BigCircle");
            MakeTermLabel(notice, "Txt_Locked", {0.5f, 0.5f}, {-40, 0}, {440, 110}, 32, kSoftInk, "Airport/Text_GradeLocked");
            auto* gm = GameManager::instance.get();
            const int at = System_Airport::kGradeReveal[h];
            Figure(notice, "Txt_RevealAt", {260, 0}, {220, 70}, 36, kDanger)
                ->SetText(gm ? gm->Text_LevelShort(at) : "Lv." + std::to_string(at));
            // Stored in pairs, content first and notice second: grade 3 has h = 0 and takes
            // entries 0 and 1, grade 5 has h = 2 and takes 4 and 5.
            a.obj_unlockLevelText[2 * h] = shown;
            a.obj_unlockLevelText[2 * h + 1] = notice;
        }
        MakeImage(shown, "Icon_Grade", {0, 0.5f}, {70, 0}, {80, 80}, Color::White(), kGradePictures[k]);
        a.txt_flightInfoVisitor[k] = Figure(shown, "Txt_Visitor", {-60, 0}, {340, 60}, 34, kInk);
        a.txt_flightInfoRatio[k] = Figure(shown, "Txt_Ratio", {260, 0}, {180, 60}, 40, kAction);
    }
}

// Hangs from the modal's bottom edge and outside the three page groups, so switching pages does
// not hide it.
void UpgradeRow(GameObject* modal, System_Airport& a) {
    auto* row = MakeRect(modal, "Upgrade", {0.5f, 0}, {0, 150}, {820, 230});
    a.txt_airportLevel = Figure(row, "Txt_Level", {-220, 70}, {340, 60}, 40, kAction);
    MakeTermLabel(row, "Desc_Interval", {0.5f, 0.5f}, {150, 90}, {400, 40}, 26, kSoftInk, "Airport/Text_Interval");
    a.txt_airportBefore = Figure(row, "Txt_Before", {60, 45}, {180, 50}, 34, kInk);
    Figure(row, "Arrow", {150, 45}, {60, 50}, 34, kInk)->SetText(">");
    a.txt_airportAfter = Figure(row, "Txt_After", {240, 45}, {180, 50}, 34, Color(0.25f, 0.65f, 0.35f));
    auto* cost = MakeRect(row, "Obj_UpgradeCost", {0.5f, 0.5f}, {-200, -50}, {360, 90});
    MakeImage(cost, "Icon_Gold", {0, 0.5f}, {40, 0}, {64, 64}, Color::White(), "atlas_global/Gold_s");
    a.txt_airportUpgradeCost = Figure(cost, "Txt_UpgradeCost", {40, 0}, {260, 70}, 44, kInk);
    a.txt_airportUpgradeCost->wrap = false;
    a.obj_airportUpgradeCost = cost;
    // Takes the same place as the cost, so only one of the two should be active; the cost is the
    // one showing at first.
    auto* max = MakeRect(row, "Obj_UpgradeCostMax", {0.5f, 0.5f}, {-200, -50}, {360, 90});
    MakeTermLabel(max, "Txt_Max", {0.5f, 0.5f}, {0, 0}, {340, 80}, 48, kDanger, "UI/MaxLevel");
    max->SetActive(false);
    a.obj_airportUpgradeCostMax = max;
    auto* upgrade = MakeTermButton(row, "Btn_Upgrade", {0.5f, 0.5f}, {190, -50}, {380, 120},
                                   Color(0.30f, 0.55f, 0.85f), "WorldMap/Btn_Upgrade", 44);
    auto* image = upgrade->GetComponent<engine::Image>();
    image->sprite = "atlas_global/Frame_Button(Blue)_l";
    a.btnImg_airportUpgrade = image;
    BindTo(upgrade, "System_Airport::UpgradeAirport", a, [](System_Airport& s) { s.UpgradeAirport(); });
    auto* fx = GameObject::Create("FX_AirportUpgrade", row);
    fx->AddComponent<engine::ParticleEffect>();
    a.FX_airportUpgrade = fx;
}

void BuildModal(GameObject* modals, System_World& world, System_Airport& a, GameObject* hub) {
    auto* modal = MakeModalFrame(modals, "Modal_SpotAirport", {0.5f, 0.5f}, {0, 0}, {900, 1700}, kPanel);
    a.modal_spotAirport = modal;
    // Copied at build time, so the world must have its screen_depth1 set before this runs.
    a.screen_depth1 = world.screen_depth1;
    MakeTermLabel(modal, "Title", {0.5f, 1}, {0, -80}, {760, 90}, 54, kInk, "WorldMap/Title_Airport");
    BindTo(MakeCloseSprite(modal), "System_Airport::DeactiveModalAirport", a,
           [](System_Airport& s) { s.DeactiveModalAirport(); });
    static constexpr const char* kTabs[3] = {"Airport/Tab_Arrivals", "Airport/Tab_Departures", "Airport/Tab_FlightInfo"};
    static constexpr const char* kTabNames[3] = {"Btn_MenuArrival", "Btn_MenuDeparture", "Btn_MenuFlight"};
    for (int k = 0; k < 3; ++k) {
        engine::Text* label = nullptr;
        auto* tab = MakeTermButton(modal, kTabNames[k], {0.5f, 1}, {-270.0f + 270.0f * static_cast<float>(k), -190},
                                   {260, 96}, kGrey, kTabs[k], 34, &label);
        a.btnImg_menu[static_cast<size_t>(k)] = tab->GetComponent<engine::Image>();
        a.txt_menu[static_cast<size_t>(k)] = label;
        // Menu_Airport counts from 1 while the arrays count from 0: the departures tab is k = 1,
        // kept at index 1 and sent as 2.
        const int index = k + 1;
        engine::Ref<System_Airport> ref(&a);
        tab->onClick.Bind("System_Airport::Menu_Airport", index, [ref, index] {
            if (auto* s = ref.get()) s->Menu_Airport(index);
        });
    }
    auto group = [&](const char* name) {
        auto* g = MakeRect(modal, name, {0.5f, 1}, {0, -700}, {840, 1000});
        return g;
    };
    auto* arrivals = group("Group_Arrivals");
    auto* departures = group("Group_Departures");
    auto* flight = group("Group_Flight");
    a.group_arrivals = arrivals;
    a.group_departures = departures;
    a.group_flight = flight;
    // The pages hang from the group's top.
    for (auto* g : {arrivals, departures, flight}) g->transform.pivot = {0.5f, 1}, g->transform.anchoredPosition = {0, -250};
    ArrivalRows(arrivals, a);
    DepartureList(departures, a, hub);
    FlightInfo(flight, a);
    // The pages are switched off only after they are filled, which leaves arrivals as the page
    // open at first.
    departures->SetActive(false);
    flight->SetActive(false);
    UpgradeRow(modal, a);
}

}  // namespace

// The component has to exist before BuildModal, which writes into it and binds clicks to it.
// `clock` may be null and is then skipped.
void BuildWorldAirport(GameObject* canvas, GameObject* modals, System_World& world, TimeManager_World* clock,
                       GameObject* unlockInfo) {
    // WorldMapIsland::MakeIsland creates its "Island" without looking for one, so it should run
    // first; otherwise there would be two roots of that name.
    GameObject* island = GameObject::Find("Island");
    if (!island) island = GameObject::Create("Island");
    auto* spot = Runway(island);
    // The result is {6.5, 8, 0.5}, above the airport and nearer the camera. A list too short for
    // entry 5 is left alone.
    if (world.point_spot.size() > 5) world.point_spot[5] = kAirportAt + Vec3{0, 8, -10};
    GameObject* hub = &world.gameObject();
    auto* airport = hub->GetComponent<System_Airport>();
    // A component already on the hub is reused and its fields are overwritten, but the spot, modal
    // and button are created anew on every call, so this should run once per scene.
    if (!airport) airport = hub->AddComponent<System_Airport>();
    airport->icon_flightImage = kGradePictures;
    BuildModal(modals, world, *airport, hub);
    if (clock) clock->obj_Airport = hub;
    // The index matches the airport's entry in point_spot; change both together.
    world.btn_spotUI[5] = &AirportButton(canvas, spot, unlockInfo, hub)->gameObject();
}

}  // namespace scenes
