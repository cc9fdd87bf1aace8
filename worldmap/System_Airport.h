#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One row of the departures list's data source.
struct FlightData {
    int mId = 0;
    int _listIndex = 0;
    int _flightGrade = 0;
    int _flightVisitor = 0;
    std::string _flightCode;
    bool mChecked = false;
    bool mIsExpand = false;
};

// The airport of the world map, on the hub's scene object: five arrival slots refilled by one
// shared arrival timer, the departures list of accepted flights (24 hours each, their visitors
// counting for the island meanwhile), the upgrade from level 1 to 300 and its three-tab modal.
class System_Airport : public engine::Component {
public:
    static constexpr int kMaxLevel = 300;
    static constexpr int kSlots = 5;
    static constexpr std::array<int, 5> kSlotOpens{1, 10, 50, 100, 200};
    static constexpr std::array<int, 5> kGradeBase{40, 80, 120, 160, 200};
    static constexpr std::array<int, 3> kGradeReveal{30, 75, 150};  // grades 3, 4 and 5
    static constexpr int kMissionAccept = 27, kMissionUpgrade = 31;

    int arrivalCooltime = 600;
    bool isSpotAirportActive = false;
    int lastMenu = 1;  // the tab shown when the modal opens

    // ---- The modal (set by the scene; any may be unset).
    engine::Ref<engine::GameObject> modal_spotAirport, screen_depth1, group_arrivals, group_departures, group_flight;
    std::array<engine::Ref<engine::Image>, 3> btnImg_menu{};  // arrivals, departures, flight info
    std::array<engine::Ref<engine::Text>, 3> txt_menu{};
    engine::Ref<engine::Image> btnImg_airportUpgrade;
    engine::Ref<engine::GameObject> obj_airportUpgradeCost, obj_airportUpgradeCostMax, FX_airportUpgrade;
    engine::Ref<engine::Text> txt_airportLevel, txt_airportBefore, txt_airportAfter, txt_airportUpgradeCost,
        txt_arriavalTimer, txt_departureCount;
    engine::Ref<engine::GameObject> obj_scrollView;  // carries FlightsList
    std::array<std::string, 5> icon_flightImage{};   // the grade pictures, by grade index
    std::array<engine::Ref<engine::Image>, 5> icon_arriavalFlight{};
    std::array<engine::Ref<engine::Text>, 5> txt_arriavalFlightCode{}, txt_arriavalVisitorCount{};
    // Per slot: flight view, accepted view, locked view (slot 1 has none): 0,1 | 2,3,4 | ... | 11,12,13.
    std::array<engine::Ref<engine::GameObject>, 14> arrival_slot{};
    std::array<engine::Ref<engine::Text>, 5> txt_flightInfoVisitor{}, txt_flightInfoRatio{};
    std::array<engine::Ref<engine::Image>, 5> frame_flightInfoSlot{};
    std::array<engine::Ref<engine::Image>, 3> icon_flightInfoHidden{};
    std::array<engine::Ref<engine::GameObject>, 6> obj_unlockLevelText{};

    std::vector<FlightData> mItemDataList;
    int mTotalDataCount = 0;

    void Awake() override;
    void Start() override;

    // Opens the slots of the level, settles finished arrival intervals, fills empty slots, saves.
    void Check_NewArrival();
    int SetArrivalFlightGrade();
    std::string SetFlightData();
    int SetArrivalVisitor(int grade);
    float CalcBonusVisitor() const;
    void Set_ArrivalFlight(int slotNum);
    void UpgradeAirport();
    void ActiveModalAirport();
    void DeactiveModalAirport();
    void Menu_Airport(int index);
    void SetFlightInfo();

    void DoRefreshDataSource();
    const FlightData* GetItemDataByIndex(int index) const;
    int TotalItemCount() const { return static_cast<int>(mItemDataList.size()); }

    // Texts of the flight-info tab: a per-mille chance as a whole percent (half to even), and a
    // grade's visitor range for the factor.
    static std::string RatioText(int perMille);
    static std::string VisitorRangeText(float factor, int base);
    // The arrival interval that a (re)start at level L runs: 601 - L.
    int ArrivalInterval(int level) const { return arrivalCooltime - level + 1; }
    // The gold price of the next level, infinite without a table row.
    double UpgradePrice(int level) const;
    // The departures list's count text and the list view shown again.
    void RefreshDepartures(bool repaintList);

private:
    void ShowSlots(int slot, bool flight, bool accepted);
    void FillUpgradeTexts(int level);
    void IconStatus();
};
