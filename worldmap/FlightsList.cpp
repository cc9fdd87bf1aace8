/*
 * Feeds the departures list from the airport's data. The view asks for a row by position,
 * FlightsList looks up the flight there and fills a row, and the row paints itself and hands its
 * countdown text to the world clock. Position in the list and departure slot are separate numbers:
 * the first finds the data, the second the countdown.
 */
#include "worldmap/FlightsList.h"

#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "worldmap/System_Airport.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"

void Item_Flight::SetItemData(const FlightData& itemData, int itemIndex) {
    mItemDataIndex = itemIndex;
    _listIndex = itemData._listIndex;
    _flightGrade = itemData._flightGrade;
    _flightVisitor = itemData._flightVisitor;
    _flightCode = itemData._flightCode;
    // Comes last because SetData reads the fields copied above, the departure slot among them.
    SetData();
}

void Item_Flight::SetData() {
    if (auto* t = txt_flightCode.get()) t->SetText(_flightCode);
    if (auto* t = txt_visitorCount.get()) t->SetText("+" + System_World::TextComma(_flightVisitor));
    // A grade outside 0..4 has no picture, so the icon keeps the one it had.
    if (auto* icon = icon_flightGrade.get(); icon && _flightGrade >= 0 && _flightGrade < 5)
        icon->sprite = icon_flightImage[static_cast<size_t>(_flightGrade)];
    auto* clock = TimeManager_World::instance.get();
    if (!clock || _listIndex < 0 || _listIndex >= static_cast<int>(clock->txt_departureTime.size())) return;
    if (registered_ >= 0 && registered_ != _listIndex) {
        auto& old = clock->txt_departureTime[static_cast<size_t>(registered_)];
        // Clears the old slot only if it still holds this row's text. If this row moves from slot
        // 3 to slot 8 after another row has registered at 3, that row's countdown must stay.
        if (old.get() == txt_departureTime.get()) old = nullptr;
    }
    clock->txt_departureTime[static_cast<size_t>(_listIndex)] = txt_departureTime;
    registered_ = _listIndex;
}

namespace {

System_Airport* Airport(const engine::Ref<engine::GameObject>& holder) {
    auto* object = holder.get();
    return object ? object->GetComponent<System_Airport>() : nullptr;
}

}  // namespace

// Does nothing once the view is initialized, so Start and SetNewList may both call it in either
// order.
void FlightsList::InitListview() {
    auto* view = loopListView.get();
    if (!view || view->initialized()) return;
    auto* airport = Airport(airportSystem);
    engine::Ref<FlightsList> self(this);
    view->Init(airport ? airport->TotalItemCount() : 0, [self](engine::RecyclingList& v, int index) {
        // Looked up again at each request, since the view keeps this callback; without the list
        // there is no row.
        auto* list = self.get();
        return list ? list->OnGetItemByIndex(v, index) : nullptr;
    });
}

void FlightsList::SetNewList() {
    auto* view = loopListView.get();
    if (!view) return;
    // The tab may be refilled before Start has run, so the view is set up here if needed.
    if (!view->initialized()) InitListview();
    auto* airport = Airport(airportSystem);
    view->SetCount(airport ? airport->TotalItemCount() : 0, false);
    // Rows already on screen may now stand for other flights, even when the count is unchanged.
    view->RefreshAllShown();
}

void FlightsList::UpdateContent() {
    if (auto* view = loopListView.get(); view && view->initialized()) view->RefreshAllShown();
}

engine::GameObject* FlightsList::OnGetItemByIndex(engine::RecyclingList& view, int itemIndex) {
    auto* airport = Airport(airportSystem);
    // Checked against the airport's present count, which may have changed since the view was last
    // given one.
    if (!airport || itemIndex < 0 || itemIndex >= airport->TotalItemCount()) return nullptr;
    const FlightData* data = airport->GetItemDataByIndex(itemIndex);
    if (!data) return nullptr;
    // Taken only after the data is found, so an index without a flight uses up no row.
    engine::GameObject* row = view.NewItem(kRowTemplate);
    auto* item = row ? row->GetComponent<Item_Flight>() : nullptr;
    if (!item) return nullptr;
    if (!item->firstUse) item->firstUse = true;
    item->SetItemData(*data, itemIndex);
    return row;
}
