/*
 * Builds the pick box screen with its four offer cards and two rerolls, and the detail card that
 * opens over it, and stores their parts in System_VilleU1. The clicks call that class's methods,
 * which find the widgets again through the stored fields. BuildPickBoxScreen first completes the
 * popup link and the bonus icons, then builds screen and detail card in drawing order, and last
 * adds missing type names. BuildPickBoxMenuButton is separate and makes the button that opens the
 * screen.
 */
#include "scenes/PickBoxScreen.h"

#include <array>
#include <string>

#include "core/PopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/BuildingInfoPanel.h"
#include "scenes/InterfaceEffects.h"
#include "scenes/UiBuild.h"
#include "shop/Button_PickInfo.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace palette;

namespace {

const Color kMatiButton(0.55f, 0.42f, 0.80f);
const Color kBadge(0.96f, 0.55f, 0.20f);

// The coin or the gem the price is paid in.
std::string CurrencyIcon(const System_VilleU1& ville, bool mati) {
    // The sprite is chosen while the widgets are built, so `ville.atlas_global` must be ready
    // before the screen is.
    return ville::AtlasSprite(ville.atlas_global, mati ? "Mati_s" : "Gold_s");
}

// ---- The screen and its four cards

void BuildSlotCard(GameObject* cards, System_VilleU1& ville, int slot) {
    // Builds one card and files its parts under index `slot` in the arrays of `ville`, which must
    // be 0 to 3. The x formula gives -390, -130, 130 and 390: a step of 260 with cards 240 wide
    // leaves gaps of 20. The same formula is used when the cards are dealt in, so the two must
    // change together.
    const auto s = static_cast<size_t>(slot);
    // RefreshCard deals the cards in at (260 k - 390, -480) from the container's centre.
    GameObject* card = MakeRect(cards, "Card_" + std::to_string(slot + 1), {0.5f, 0.5f},
                                {260.0f * static_cast<float>(slot) - 390.0f, -480.0f}, {240, 420});
    card->AddComponent<engine::Image>()->color = kCard;
    engine::Ref<System_VilleU1> ref(&ville);
    // The handler has to pass the slot on, so it is written out here instead of using BindVille.
    // `slot` is captured by value because the caller's loop variable is gone by the time of the
    // click.
    card->AddComponent<engine::Button>()->onClick.Bind("System_VilleU1::ActivePickInfoModal", slot, [ref, slot] {
        if (auto* v = ref.get()) v->ActivePickInfoModal(slot);
    });
    ville.card_building[s] = card;

    ville.image_PickSlotBuilding[s] = MakeImage(card, "Img_Building", {0.5f, 1}, {0, -165}, {200, 200}, kPicture);
    ville.pick_typeIcon[s] = MakeImage(card, "Icon_Type", {0, 1}, {38, -38}, {52, 52}, kTypeIcon);
    // The tag is stored as an object, to show or hide it, and as an image, to change what it
    // shows. It starts hidden. The value given to its flash grows by 0.4 per card: 0, 0.4, 0.8 and
    // 1.2.
    auto* status = MakeImage(card, "Icon_Status", {1, 1}, {-44, -34}, {76, 44}, kBadge);
    ville.pick_statusIcon[s] = &status->gameObject();
    ville.pick_statusIconImage[s] = status;
    // The new / sale / limited tags glint in turn, one card after another.
    AddFlashScroll(status->gameObject(), 0.4f * static_cast<float>(slot));
    status->gameObject().SetActive(false);

    // Both ribbons take the same place on the card and start hidden, so showing one means the
    // other should be off.
    auto ribbon = [&](const char* name, Color color, const char* term) {
        auto* image = MakeImage(card, name, {0.5f, 1}, {0, -292}, {180, 44}, color);
        MakeTermLabel(&image->gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {180, 44}, 28, Color::White(), term);
        image->gameObject().SetActive(false);
        return &image->gameObject();
    };
    ville.pick_iconRare[s] = ribbon("Ribbon_Rare", kRare, "Pick/Title_Rare");
    ville.pick_iconHoly[s] = ribbon("Ribbon_Holy", kHoly, "Pick/Title_Holy");

    // A frame the price draws on, white so the frame the offer later sets shows its own colour.
    auto* price = MakeImage(card, "Btn_Price", {0.5f, 0}, {0, 52}, {212, 72}, Color::White(),
                            ButtonFrameFor(slot < 3 ? kAction : kMatiButton));
    // This is an image without a click of its own; the Button on the card opens the detail view,
    // where the purchase is made.
    ville.pick_buyBtn[s] = price;
    // Slots 0 to 2 show the gold icon and slot 3 the Mati icon. The test mirrors the one that
    // picks the frame above, so a change to one needs the same change to the other.
    MakeImage(&price->gameObject(), "Icon_Currency", {0, 0.5f}, {32, 0}, {40, 40}, Color::White(),
              CurrencyIcon(ville, slot >= 3));
    // No term is given: the price is blank until it is written through txt_pickslot.
    ville.txt_pickslot[s] = MakeTermLabel(&price->gameObject(), "Txt_Price", {0.5f, 0.5f}, {18, 0}, {160, 60}, 34,
                                  Color::White());
}

// The backdrop is made before the modal so that it lies behind it.
void BuildScreen(GameObject* canvas, System_VilleU1& ville) {
    ville.screen_PickBox = MakeBackdrop(canvas, "Screen_PickBox", kBackdrop);

    GameObject* modal = MakeModalFrame(canvas, "Modal_PickBox", {0.5f, 0.5f}, {0, 40}, {1040, 1060}, kPanel);
    ville.modal_PickBox = modal;

    MakeTermLabel(modal, "Txt_Title", {0.5f, 1}, {0, -72}, {760, 90}, 56, kInk, "Pick/Title_PickBox");
    auto* subtitle =
        MakeTermLabel(modal, "Txt_Desc", {0.5f, 1}, {0, -160}, {900, 80}, 32, kSoftInk, "Pick/Desc_PickBox");
    subtitle->verticalAlignment = engine::Text::VAlign::Top;
    BindVille(MakeCloseX(modal), "System_VilleU1::DeactivePickModal", ville, &System_VilleU1::DeactivePickModal);

    // The pick box's explanation bubble, closed whenever the screen or a card changes.
    GameObject* bubble = MakeRect(modal, "Obj_PickInfo", {0.5f, 1}, {0, -270}, {900, 160});
    // The outer object stays active and carries the Button_PickInfo component; only this inner
    // frame is hidden at first.
    auto* bubbleFrame = MakeImage(bubble, "Modal_PickInfo", {0.5f, 0.5f}, {0, 0}, {900, 160},
                                  Color(0.30f, 0.32f, 0.36f, 0.94f));
    MakeTermLabel(&bubbleFrame->gameObject(), "Txt_Info", {0.5f, 0.5f}, {0, 0}, {840, 140}, 30, Color::White(),
          "Pick/Desc_PickBoxInfo");
    bubbleFrame->gameObject().SetActive(false);
    bubble->AddComponent<Button_PickInfo>()->modal_pickInfo = &bubbleFrame->gameObject();
    // The field points to the outer object, not to the frame that is shown and hidden, so code
    // using it reaches the frame through the component.
    ville.obj_modalPickInfo = bubble;

    // The cards sit 480 units below their container's centre.
    GameObject* cards = MakeRect(modal, "Group_Cards", {0.5f, 0.5f}, {0, 510}, {1040, 10});
    // The container is 510 above the modal's centre, so a card at -480 lands 30 above it and, with
    // a centred pivot, covers 240 down to -180.
    for (int slot = 0; slot < 4; ++slot) BuildSlotCard(cards, ville, slot);

    // The rerolls: a new offer for gold or for Mati.
    GameObject* rerolls = MakeRect(modal, "Group_Reroll", {0.5f, 0}, {0, 150}, {1000, 150});
    MakeTermLabel(rerolls, "Txt_Reroll", {0.5f, 1}, {0, 30}, {900, 50}, 32, kSoftInk, "Pick/Title_Reroll");
    // Makes one reroll button with its currency icon but binds no click; the callers add the
    // handler and the price. At x -230 and 230 with a width of 420 the pair leaves a gap of 40.
    auto reroll = [&](const std::string& name, float x, Color color, bool mati) {
        auto* button = MakeButton(rerolls, name, {0.5f, 0.5f}, {x, -10}, {420, 120}, color);
        MakeImage(&button->gameObject(), "Icon_Currency", {0, 0.5f}, {90, 0}, {60, 60}, Color::White(),
                  CurrencyIcon(ville, mati));
        return button;
    };
    auto* gold = reroll("Btn_RepickGold", -230, kAction, false);
    BindVille(gold, "System_VilleU1::RepickViaGold", ville, &System_VilleU1::RepickViaGold);
    // Cheap rerolls read "Free" until a price is written over it.
    ville.txt_repickGoldPrice = MakeTermLabel(&gold->gameObject(), "Txt_Price", {0.5f, 0.5f}, {40, 0}, {280, 90}, 44,
                                      Color::White(), "UI/Title_Free");
    auto* mati = reroll("Btn_RepickMati", 230, kMatiButton, true);
    BindVille(mati, "System_VilleU1::RepickViaMati", ville, &System_VilleU1::RepickViaMati);
    // This price is written once, from the value repickMatiCost has now, and the label is not
    // stored in `ville`. The cost must therefore be set before the screen is built, unlike the
    // gold price, which can be rewritten through its field.
    MakeTermLabel(&mati->gameObject(), "Txt_Price", {0.5f, 0.5f}, {40, 0}, {280, 90}, 44, Color::White())
        ->SetText(std::to_string(ville.repickMatiCost));
}

// ---- The detail card
//
// The card hangs from its top edge: the picture, then the top group (name, score, height,
// description) anchored to the top, the bottom group (ribbon band, bonus slots, yield row)
// anchored to the bottom, and the price button under it. The layout rule moves the groups.

void BuildDetailCard(GameObject* canvas, System_VilleU1& ville) {
    // Made after the pick screen on the same canvas, so this backdrop also covers the cards.
    ville.screen_PickInfo = MakeBackdrop(canvas, "Screen_PickInfo", kBackdrop);

    GameObject* card = MakeModalFrame(canvas, "Modal_PickInfo", {0.5f, 0.5f}, {0, 810}, {920, 1450}, kPanel);
    // With the pivot on the top edge, y 810 is where the card begins, and a new height moves only
    // the lower edge. The bottom group and the price button are anchored to that edge and follow
    // it.
    card->transform.pivot = {0.5f, 1};
    ville.modal_PickInfo = card;

    // The first type's icon is only a starting picture; the field lets it be replaced for the
    // building shown.
    ville.pickInfo_TypeIcon =
        MakeImage(card, "Icon_Type", {0, 1}, {64, -64}, {60, 60}, Color::White(), "atlas_global/Icon_BldType_1");
    ville.txt_pickInfoTypeName = MakeTermLabel(card, "Txt_TypeName", {0, 1}, {250, -64}, {300, 60}, 34, kSoftInk);
    ville.txt_pickInfoTypeName->alignment = engine::Text::HAlign::Left;
    ville.pickInfo_BldImage = MakeImage(card, "Img_Building", {0.5f, 1}, {0, -220}, {300, 300}, kPicture);

    // The picture, 300 high and centred 220 down, ends at 370 below the card's top, so the group
    // starts 10 under it.
    GameObject* top = MakeRect(card, "Group_TopContent", {0.5f, 1}, {0, -380}, {880, 240});
    top->transform.pivot = {0.5f, 1};
    ville.group_pickInfoTopContent = top;
    ville.txt_pickInfoName = MakeTermLabel(top, "Txt_Name", {0.5f, 1}, {0, -35}, {840, 70}, 52, kInk);
    FitOnOneLine(ville.txt_pickInfoName.get());
    const BuildingFigures figures = BuildBuildingFigures(top, -105, -160);
    ville.txt_pickInfoScore = figures.score;
    ville.txt_pickInfoHeight = figures.height;
    ville.txt_pickInfoDesc = figures.desc;
    // The description's own object is kept beside its text so that its rectangle can be reached
    // for the layout.
    ville.rect_pickInfoDesc = &figures.desc->gameObject();

    // The group stands 170 above the card's lower edge, clear of the price button, which ends at
    // 145. Its top is at 830 from the bottom, or 620 from the top of the 1450 high card, exactly
    // where the top group ends (380 + 240). A longer description needs a taller card or the two
    // groups overlap.
    GameObject* bottom = MakeRect(card, "Group_BotContent", {0.5f, 0}, {0, 170}, {880, 660});
    bottom->transform.pivot = {0.5f, 0};
    ville.group_pickInfoBotContent = bottom;
    // The two ribbons share one place at the head of the bottom group and start hidden, as on the
    // cards.
    auto ribbon = [&](const char* name, Color color, const char* term) {
        auto* image = MakeImage(bottom, name, {0.5f, 1}, {0, -45}, {340, 58}, color);
        MakeTermLabel(&image->gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {340, 58}, 34, Color::White(), term);
        image->gameObject().SetActive(false);
        return &image->gameObject();
    };
    ville.pickInfo_RibbonRare = ribbon("Ribbon_Rare", kRare, "Pick/Title_RareBuilding");
    ville.pickInfo_RibbonHoly = ribbon("Ribbon_Holy", kHoly, "Pick/Title_HolyBuilding");
    // The bonus slots and yield groups as the building panels lay them out, without the
    // landmark's empty group.
    BuildingPanelBody parts;
    // `parts` is only a carrier: both calls fill it with pointers, which are then copied into
    // `ville`. The copying has to come after both, and the widgets themselves belong to the card
    // and outlive `parts`.
    BuildBonusSlots(bottom, parts);
    BuildYieldGroups(bottom, parts, false);
    // One index ties together the box, icon, text box and text of a bonus slot.
    for (size_t k = 0; k < parts.slotBox.size(); ++k) {
        ville.pickInfo_BonusTypeBox[k] = parts.slotBox[k];
        ville.pickInfo_BonusTypeIcon[k] = parts.slotIcon[k];
        ville.pickInfo_BonusTextBox[k] = parts.slotTextBox[k];
        ville.pickInfo_BonusText[k] = parts.slotText[k];
    }
    // The bound is four and not the array's size, since the landmark's group was left out above.
    for (size_t t = 0; t < 4; ++t) ville.pickInfo_TypeResource[t] = parts.yieldGroups[t];
    ville.txt_pickInfoResType1_Worker = parts.worker;
    ville.txt_pickInfoResType2_Bed = parts.hotelBed;
    ville.txt_pickInfoResType2_Gold = parts.hotelGold;
    ville.txt_pickInfoResType2_Timer = parts.hotelTimer;
    ville.txt_pickInfoResType3_Food = parts.food;
    ville.txt_pickInfoResType3_Gold = parts.foodGold;
    ville.txt_pickInfoResType3_Timer = parts.foodTimer;
    ville.txt_pickInfoResType4_Gold = parts.shopGold;
    ville.txt_pickInfoResType4_Timer = parts.shopTimer;

    auto* price = MakeImage(card, "Btn_Price", {0.5f, 0}, {0, 85}, {460, 120}, Color::White(),
                            ButtonFrameFor(kAction));
    // Frame and icon start as gold. They are stored so that both can be switched when the chosen
    // card is priced in Mati.
    ville.bldPickInfo_CostBtn = price;
    ville.bldPickInfo_CostIcon =
        MakeImage(&price->gameObject(), "Icon_Currency", {0, 0.5f}, {70, 0}, {64, 64}, Color::White(),
                  CurrencyIcon(ville, false));
    ville.txt_pickInfoPrice = MakeTermLabel(&price->gameObject(), "Txt_Price", {0.5f, 0.5f}, {30, 0}, {320, 90}, 48,
                                    Color::White());
    // MakeImage gives no Button, so one is added here to make the price frame clickable.
    BindVille(price->gameObject().AddComponent<engine::Button>(), "System_VilleU1::BuyPickbox", ville,
         &System_VilleU1::BuyPickbox);

    BindVille(MakeCloseX(card), "System_VilleU1::DeactivePickInfoModal_Tutorial", ville,
         &System_VilleU1::DeactivePickInfoModal_Tutorial);
}

// The building-type names the panels show, where the scene has not set them yet.
void WireTypeNames(GameObject* canvas, System_VilleU1& ville) {
    // The order is that of the txt_typeName indices, so index 0 is the residence and index 4 the
    // landmark.
    static constexpr std::array<const char*, 5> kTypeTerms{"UI/Type_Residence", "UI/Type_Hotel", "UI/Type_Restaurant",
                                                           "UI/Type_Shopping", "UI/Type_Landmark"};
    GameObject* holder = nullptr;
    for (size_t t = 0; t < kTypeTerms.size(); ++t) {
        // A name that the scene has already provided is kept, which also makes a second call
        // harmless to the existing labels.
        if (ville.txt_typeName[t]) continue;
        // The hidden holder is created at the first missing name and shared by the rest; if all
        // five are set, no object is added.
        if (!holder) {
            holder = MakeRect(canvas, "TypeNames", {0.5f, 0.5f}, {0, 0}, {0, 0});
            holder->SetActive(false);
        }
        ville.txt_typeName[t] = MakeTermLabel(holder, std::string("Txt_Type") + std::to_string(t + 1), {0.5f, 0.5f},
                                              {0, 0}, {10, 10}, 10, kInk, kTypeTerms[t]);
        ville.txt_typeName[t]->wrap = false;  // never drawn: only its term is copied
    }
}

// The popup layer as the pick box needs it, where the scene has not wired it yet: the manager's
// reference and the layer's question whether the detail card is open.
void WirePopupLayer(System_VilleU1& ville) {
    // The lookup by name runs only when the field is empty. If it finds nothing, or the object has
    // no PopupManager, the function returns below without installing the question.
    if (!ville.obj_popupManager) ville.obj_popupManager = GameObject::Find("Canvas_Popup");
    auto* holder = ville.obj_popupManager.get();
    auto* popups = holder ? holder->GetComponent<PopupManager>() : nullptr;
    // An existing callback is left alone, so the first one installed stays in force.
    if (!popups || popups->villagePickInfoShown) return;
    engine::Ref<System_VilleU1> ref(&ville);
    // The flag is read each time the layer asks, not copied now. When the Ref yields null the
    // answer is false, as if the card were closed.
    popups->villagePickInfoShown = [ref] {
        auto* v = ref.get();
        return v && v->isPickInfoActive;
    };
}

}  // namespace

void BuildPickBoxScreen(GameObject* canvas, System_VilleU1& ville) {
    WirePopupLayer(ville);
    // Only the first entry is tested and stands for the whole array: if it is filled, none is
    // touched. Otherwise names are numbered from 2, so index 0 gets
    // "atlas_global/Icon_BonusLock_Lv2".
    if (ville.icon_BonusUnlock[0].empty())
        for (size_t k = 0; k < ville.icon_BonusUnlock.size(); ++k)
            ville.icon_BonusUnlock[k] = "atlas_global/Icon_BonusLock_Lv" + std::to_string(k + 2);
    BuildScreen(canvas, ville);
    BuildDetailCard(canvas, ville);
    WireTypeNames(canvas, ville);
}

// Can go on a different canvas from the screen, since it reaches the screen only through `ville`.
void BuildPickBoxMenuButton(GameObject* canvas, System_VilleU1& ville) {
    auto* open = MakeTermButton(canvas, "Btn_MenuPickbox", {1, 0}, {-150, 110}, {250, 130}, kAction,
                                "Pick/Btn_PickBox", 40);
    BindVille(open, "System_VilleU1::ActivePickModal", ville, &System_VilleU1::ActivePickModal);
    AddShine(open->gameObject());
    auto* badge = MakeImage(&open->gameObject(), "Alarm_Pickbox", {1, 1}, {-12, -12}, {56, 56}, kBadge);
    badge->gameObject().SetActive(false);
    // As with the cards' tags, the object serves to show or hide the badge and the image to change
    // its look.
    ville.alarmIcon_menuPickbox = &badge->gameObject();
    ville.alarmImage_menuPickbox = badge;
}

}  // namespace scenes
