/*
 * Builds the widget tree of the village info panel and of the name editor over it, and stores the
 * widgets in the fields of the two components that run them. No score or ratio is written here;
 * the figures are only placed and styled. Control enters by a button over the name in the head-up
 * display, passes from the panel's rename button to the editor, and leaves each by its own close
 * button. Panel and editor share one name label, so the panel's part has to run first.
 */
#include "scenes/VilleInfoPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/OnlineOpeners.h"
#include "scenes/UiBuild.h"
#include "scenes/VillageHud.h"
#include "village/System_VilleU1.h"
#include "village_features/UI_VilleInfo.h"
#include "village_features/VilleName_Keypad.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace palette;

namespace {

// Lies behind both the ratio rings and the level bar, so the gauges match.
const Color kTrack(0.86f, 0.84f, 0.80f);
const Color kBarFill(0.98f, 0.69f, 0.36f);
const Color kBadge(0.20f, 0.40f, 0.62f);

// The click handler keeps an engine::Ref and looks the target up at each tap, so a tap after the
// component is gone does nothing instead of calling through a stale pointer. T is deduced from the
// target and from the method, and both must agree: a method inherited from a base class would not
// compile here without naming T.
template <class T>
void Bind(engine::Button* b, const std::string& handler, T* target, void (T::*op)()) {
    engine::Ref<T> ref(target);
    b->onClick.Bind(handler, [ref, op] {
        if (auto* t = ref.get()) (t->*op)();
    });
}

// Sets its own font term last, so a caller that wants another font has to call SetFontTerm again
// on the returned label, as the names and level labels do.
engine::Text* Figure(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, float fontSize,
                     Color color = kInk) {
    auto* t = MakeLabel(parent, name, anchor, pos, size, fontSize, color);
    t->alignment = engine::Text::HAlign::Center;
    t->verticalAlignment = engine::Text::VAlign::Middle;
    t->SetFontTerm("System/SingleFont");
    return t;
}

// Unlike Figure, takes a text term and leaves the font as MakeTermLabel set it.
engine::Text* Caption(GameObject* parent, const std::string& name, const char* term, Vec2 anchor, Vec2 pos, Vec2 size,
                      float fontSize) {
    auto* t = MakeTermLabel(parent, name, anchor, pos, size, fontSize, kSoftInk, term);
    t->alignment = engine::Text::HAlign::Center;
    t->verticalAlignment = engine::Text::VAlign::Middle;
    return t;
}

// One ratio: a ring filling round its icon, the percentage under it, its caption below.
void Ratio(GameObject* parent, const std::string& name, float x, const char* icon, const char* term,
           engine::Ref<engine::Image>& circle, engine::Ref<engine::Text>& text) {
    // The ring and the percentage go out through the reference parameters, straight into the panel
    // component's fields.
    GameObject* box = MakeRect(parent, name, {0.5f, 1}, {x, -110}, {260, 220});
    // Same sprite, place and size as the ring, and created before it, so the ring draws exactly on
    // top and the track shows wherever the ring is not drawn.
    MakeImage(box, "Track", {0.5f, 1}, {0, -70}, {130, 130}, kTrack, "atlas_global/Image_BigCircle");
    auto* ring = MakeImage(box, "Img_Circle", {0.5f, 1}, {0, -70}, {130, 130}, Color::White(),
                           "atlas_global/Image_BigCircle");
    ring->type = engine::Image::Type::Simple;
    ring->fillMethod = engine::Image::FillMethod::Radial360;
    circle = ring;
    MakeImage(box, "Icon", {0.5f, 1}, {0, -70}, {70, 70}, Color::White(), std::string("atlas_global/") + icon);
    text = Figure(box, "Txt_Ratio", {0.5f, 1}, {0, -165}, {240, 50}, 38);
    Caption(box, "Caption", term, {0.5f, 1}, {0, -205}, {250, 40}, 28);
}

}  // namespace

// The canvas should already have its "Hud" child when this runs, because the opening button is
// attached to it at the end.
void BuildVilleInfoPanel(GameObject* canvas, System_VilleU1& ville) {
    GameObject* holder = MakeRect(canvas, "VilleInfo", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto* info = holder->AddComponent<UI_VilleInfo>();
    // The village system gets the full-size holder, which carries the component, and not the modal
    // inside it.
    ville.object_VilleInfo = holder;
    // Created before the modal so that it draws behind it.
    info->screen_Black = MakeBackdrop(holder, "Screen_Black", kBackdrop);

    GameObject* modal = MakeModalFrame(holder, "Modal_VilleInfo", {0.5f, 0.5f}, {0, -40}, {980, 1560}, kPanel);
    info->modal_VilleInfo = modal;
    MakeTermLabel(modal, "Title", {0.5f, 1}, {0, -60}, {700, 80}, 50, kInk, "Village/Title_VilleInfo")->alignment =
        engine::Text::HAlign::Center;

    // The level badge and the name with its rename button.
    auto* badge = MakeImage(modal, "Object_LV", {0, 1}, {110, -185}, {140, 140}, Color::White(), "atlas_global/Icon_Star");
    // The level figure is a child of the badge, so moving or hiding the badge takes the number
    // with it.
    info->object_LV = &badge->gameObject();
    info->txt_VilleLv = Figure(&badge->gameObject(), "Txt_VilleLv", {0.5f, 0.5f}, {0, -6}, {110, 60}, 40, kBadge);
    info->txt_VilleName = Figure(modal, "Txt_VilleName", {0.5f, 1}, {-30, -160}, {520, 70}, 50);
    // Replaces the font Figure has just set; the order matters.
    info->txt_VilleName->SetFontTerm(kGlobalFont);
    // Twelve wide characters still stand on one line.
    info->txt_VilleName->bestFit = true;
    // At size 50, twelve full-width characters need about 600 units and the label has 520; best
    // fit can go down to about 43, well above this floor of 25.
    info->txt_VilleName->minFontSize = 25;
    auto* rename = MakeTermButton(modal, "Btn_Rename", {1, 1}, {-135, -160}, {220, 80}, kAction, "Village/Btn_Rename", 32);
    Caption(modal, "Caption_SumScore", "Village/Txt_BuildingScore", {0.5f, 1}, {-140, -228}, {360, 44}, 30);
    info->txt_SumScore = Figure(modal, "Txt_SumScore", {0.5f, 1}, {140, -228}, {300, 44}, 34);

    // The three ratios.
    GameObject* ratios = MakeRect(modal, "Group_Ratios", {0.5f, 1}, {0, -250}, {940, 240});
    // With the pivot on the top edge, y = -250 places the group's top and not its middle: at 240
    // high it covers 250 to 490 below the modal's top.
    ratios->transform.pivot = {0.5f, 1};
    // The columns are 300 apart and each box is 260 wide, which leaves 40 between neighbours.
    Ratio(ratios, "Ratio_Beauty", -300, "Icon_RatioView_m", "Village/Txt_RatioView", info->Img_CircleBeauty,
          info->txt_RatioBeauty);
    Ratio(ratios, "Ratio_Food", 0, "Icon_RatioFood_m", "Village/Txt_RatioFood", info->Img_CircleFood,
          info->txt_RatioFood);
    Ratio(ratios, "Ratio_Clean", 300, "Icon_RatioClean_m", "Village/Txt_RatioClean", info->Img_CircleClean,
          info->txt_RatioClean);

    // The total score and the bar to the next level.
    GameObject* band = MakeRect(modal, "Group_Level", {0.5f, 1}, {0, -640}, {900, 250});
    band->AddComponent<engine::Image>()->color = kBand;
    Caption(band, "Caption_TotalScore", "Village/Txt_TotalScore", {0.5f, 1}, {-170, -45}, {400, 50}, 32);
    info->txt_TotalSC = Figure(band, "Txt_TotalSC", {0.5f, 1}, {170, -45}, {360, 60}, 44);
    auto* track = MakeImage(band, "Obj_LvGraph", {0.5f, 1}, {0, -120}, {820, 40}, kTrack);
    // A child of the track with the same 820 by 40 size, so a full bar covers the track
    // completely.
    auto* fill = MakeImage(&track->gameObject(), "Img_LvGraph", {0.5f, 0.5f}, {0, 0}, {820, 40}, kBarFill);
    fill->type = engine::Image::Type::Simple;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    info->Img_LvGraph = fill;
    info->txt_LV_L = Figure(band, "Txt_LV_L", {0, 1}, {110, -180}, {180, 44}, 32);
    info->txt_Huddle_L = Figure(band, "Txt_Huddle_L", {0, 1}, {110, -220}, {200, 40}, 28, kSoftInk);
    info->txt_LV_R = Figure(band, "Txt_LV_R", {1, 1}, {-110, -180}, {180, 44}, 32);
    info->txt_Huddle_R = Figure(band, "Txt_Huddle_R", {1, 1}, {-110, -220}, {200, 40}, 28, kSoftInk);
    // Only the two level labels change font; the two figures under them keep the one from Figure.
    for (auto* t : {info->txt_LV_L.get(), info->txt_LV_R.get()}) t->SetFontTerm(kGlobalFont);

    // What the next level unlocks, or the top-level notice.
    info->txt_UnlockLv = MakeTermLabel(modal, "Txt_UnlockLv", {0.5f, 1}, {0, -930}, {880, 56}, 36, kInk,
                                       "UI/Title_NextLvUnlock");
    info->txt_UnlockLv->alignment = engine::Text::HAlign::Center;
    GameObject* cards = MakeRect(modal, "Layout_Content", {0.5f, 1}, {0, -1170}, {940, 380});
    // k is both the card's number for BuildUnlockCard and its slot in the component's array, so
    // the two stay in step.
    for (int k = 0; k < 3; ++k) {
        GameObject* card = BuildUnlockCard(cards, k, ville);
        // Only y is overwritten, to line the cards up in this row; x stays as BuildUnlockCard left
        // it.
        card->transform.anchoredPosition.y = 0;
        info->object_UnlockContents[static_cast<size_t>(k)] = card;
    }
    info->Layout_Content = cards;
    // Stands at the same place as the row of cards and is created after it, so it draws over the
    // cards if both are active.
    GameObject* top = MakeRect(modal, "Group_MaxLevel", {0.5f, 1}, {0, -1170}, {900, 300});
    top->AddComponent<engine::Image>()->color = kBand;
    MakeTermLabel(top, "Txt_MaxLevel", {0.5f, 0.5f}, {0, 0}, {840, 240}, 38, kInk, "Village/Desc_MaxLevelVille")
        ->alignment = engine::Text::HAlign::Center;
    info->Group_MaxLevel = top;

    // The land in use.
    Caption(modal, "Caption_Achivement", "Village/Txt_LandUse", {0.5f, 0}, {-200, 95}, {380, 50}, 32);
    info->txt_Achivement = Figure(modal, "Txt_Achivement", {0.5f, 0}, {180, 95}, {400, 56}, 38);

    Bind(MakeCloseX(modal), "UI_VilleInfo::DeactiveVilleInfoModal", info, &UI_VilleInfo::DeactiveVilleInfoModal);

    // The name editor over the panel, under the building information panel built next.
    GameObject* editorHolder = MakeRect(canvas, "VilleNameEdit", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto* editor = editorHolder->AddComponent<VilleName_Keypad>();
    editor->screen_Black = MakeBackdrop(editorHolder, "Screen_Black", Color(0, 0, 0, 0.6f));
    // The returned struct only hands over the parts; the lines below spread them over the editor's
    // fields and the three button bindings.
    EntryModal m = MakeEntryModal(editorHolder, "Modal_EditBox", "Village/Title_VilleName", "Config/Btn_Confirm",
                                  "Config/Btn_Close");
    editor->modal_EditBox = m.modal;
    editor->editInfoTxt = m.info;
    editor->editingNameTxt = m.typed;
    editor->placeholderTxt = m.placeholder;
    editor->txt_Placeholder = &m.placeholder->gameObject();
    // This is the panel's own label, not a copy, so it must already exist here; the editor and the
    // panel then work on the same text.
    editor->villeNameTxt = info->txt_VilleName;
    Bind(m.field, "VilleName_Keypad::EditVilleName", editor, &VilleName_Keypad::EditVilleName);
    Bind(m.confirm, "VilleName_Keypad::SaveEditName", editor, &VilleName_Keypad::SaveEditName);
    Bind(m.close, "VilleName_Keypad::DeactiveVilleInfoModal", editor, &VilleName_Keypad::DeactiveVilleInfoModal);
    // The rename button belongs to the panel but is bound only here, because its target, the
    // editor, has just been created.
    Bind(rename, "VilleName_Keypad::ActiveVilleInfoModal", editor, &VilleName_Keypad::ActiveVilleInfoModal);

    // The way in: a tap on the village's name in the head-up display.
    if (GameObject* hud = canvas->FindChild("Hud")) {
        // Zero alpha keeps the button itself unseen, so the name's look does not change.
        auto* open = MakeButton(hud, "Btn_VilleInfo", {0.5f, 1}, {0, -125}, {700, 70}, Color(1, 1, 1, 0));
        Bind(open, "UI_VilleInfo::ActiveVilleInfoModal", info, &UI_VilleInfo::ActiveVilleInfoModal);
        // Becoming the last sibling makes the name draw after a button just added under the same
        // parent; a missing name label is skipped.
        if (auto* name = ville.txt_villeName.get()) name->gameObject().SetAsLastSibling();
    }
}

}  // namespace scenes
