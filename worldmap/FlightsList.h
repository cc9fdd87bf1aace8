#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class RecyclingList;
class Text;
}  // namespace engine
struct FlightData;

// One row of the departures list: code, "+" visitors, the grade picture, and the countdown text
// that the world clock's departure tick writes.
class Item_Flight : public engine::Component {
public:
    int mItemDataIndex = 0;
    int _listIndex = -1;
    int _flightGrade = 0;
    int _flightVisitor = 0;
    std::string _flightCode;
    engine::Ref<engine::Text> txt_flightCode, txt_visitorCount, txt_departureTime;
    engine::Ref<engine::Image> icon_flightGrade;
    std::array<std::string, 5> icon_flightImage{};
    bool firstUse = false;

    void SetItemData(const FlightData& itemData, int itemIndex);
    // Paints the row and registers its countdown under its departure slot. A row reused for
    // another flight gives up its old slot first, so that slot's countdown can't write here.
    void SetData();

private:
    int registered_ = -1;
};

// The departures tab's list view over the airport's data source.
class FlightsList : public engine::Component {
public:
    static constexpr const char* kRowTemplate = "Item_Flight";
    engine::Ref<engine::RecyclingList> loopListView;
    engine::Ref<engine::GameObject> airportSystem;  // carries System_Airport

    void Start() override { InitListview(); }
    void InitListview();
    // The count follows the data source; the scroll stays where it is.
    void SetNewList();
    void UpdateContent();
    engine::GameObject* OnGetItemByIndex(engine::RecyclingList& view, int itemIndex);
};
