/*
 * Builds the whole shop canvas in code and hands the objects it creates to ShopManager,
 * TimeManager_Shop, Tutorial_Shop and Shop_PopupManager through their fields. BuildShopScene is
 * the entry point: it creates the manager and the clock first, because the helpers store widgets
 * straight into them. Later siblings draw over earlier ones, so the order runs background,
 * catalogue, backdrop, modals, guide, box screen, toast and tip. Taps come back through
 * ShopManager::instance, looked up when the tap happens. Prices are read from ShopManager's
 * constants, while most amounts and timers are left for the components to fill.
 */
#include "scenes/ShopScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DialogueBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Unmask.h"
#include "engine/ui/UiDump.h"
#include "scenes/UiBuild.h"
#include "services/AdsManager.h"
#include "shop/ShopManager.h"
#include "shop/Shop_PopupManager.h"
#include "shop/TimeManager_Shop.h"
#include "tutorial/Tutorial_Shop.h"
#include "buildings/UI_ArrowPosition.h"
#include "worldmap/System_World.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace palette;

constexpr Color kShopBack(0.93f, 0.90f, 0.84f);
constexpr Color kGoldCard(0.96f, 0.80f, 0.36f);
constexpr Color kLavaCard(0.90f, 0.45f, 0.30f);
// The alpha of 0.82 lets the card stay faintly visible under its cover.
constexpr Color kCover(0.10f, 0.10f, 0.12f, 0.82f);
constexpr Color kMatiInk(0.42f, 0.28f, 0.62f);

// Adds a picture from the global atlas; `sprite` is the bare name, so "Mati_s" becomes
// "atlas_global/Mati_s". Raycasts are off because most icons lie on a button and would otherwise
// take the tap meant for it. The image is returned so that callers can keep its object or tint it.
engine::Image* Icon(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                    const std::string& sprite) {
    auto* image = MakeImage(parent, name, anchor, pos, size, Color::White(), "atlas_global/" + sprite);
    image->raycastTarget = false;
    return image;
}

// Makes a label for text that code writes, such as amounts, prices and timers. It takes only a
// font term, unlike MakeTermLabel, whose last argument names the text's own term. Callers store
// the returned pointer when the text has to change later.
engine::Text* Value(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, float fontSize,
                    Color color) {
    auto* text = MakeLabel(parent, name, anchor, pos, size, fontSize, color);
    text->SetFontTerm(kGlobalFont);
    return text;
}

// A cover over a card while its pack cools down; taps go through it to the card, which refuses.
GameObject* Cover(GameObject* card, Vec2 size, engine::Ref<engine::Text>* timer) {
    // The cover matches the card's size, and the timer is 20 narrower: 300 on a pack card of 320,
    // 980 on the daily card of 1000. The text is handed out through `timer` even though the cover
    // starts inactive, so the clock holds it before the first cooldown.
    auto* cover = MakeRect(card, "Screen_Cover", {0.5f, 0.5f}, {0, 0}, size);
    auto* image = cover->AddComponent<engine::Image>();
    image->color = kCover;
    image->raycastTarget = false;
    *timer = Value(cover, "Txt_Timer", {0.5f, 0.5f}, {0, 0}, {size.x - 20, 80}, 40, Color::White());
    // Hidden by default: the card looks available until other code turns the cover on.
    cover->SetActive(false);
    return cover;
}

// One pack card: its picture, the amount, and the price (a Mati price or the free video mark).
engine::Button* PackCard(GameObject* parent, const std::string& name, float x, Color color, const std::string& sprite,
                         engine::Ref<engine::Text>* amount, int price, const std::string& amountIcon) {
    // Cards are 320 wide and the callers place them at x = -340, 0 and 340, which leaves a gap of
    // 20 between neighbours. The amount text goes out through `amount`, and the button is returned
    // unbound so that the caller attaches the handler.
    auto* card = MakeButton(parent, name, {0.5f, 0.5f}, {x, 0}, {320, 300}, color);
    GameObject* go = &card->gameObject();
    // The button's own label is switched off since the card carries its own texts. The lookup is
    // by name and may find nothing, hence the test.
    if (auto* label = go->FindChild("Label")) label->SetActive(false);
    Icon(go, "Image_Pack", {0.5f, 1}, {0, -80}, {120, 120}, sprite);
    Icon(go, "Icon_Amount", {0.5f, 0.5f}, {-110, -25}, {44, 44}, amountIcon);
    *amount = Value(go, "Txt_Amount", {0.5f, 0.5f}, {25, -25}, {220, 56}, 38, kInk);
    auto* priceBand = MakeRect(go, "Price", {0.5f, 0}, {0, 50}, {280, 70});
    priceBand->AddComponent<engine::Image>()->color = Color(1, 1, 1, 0.6f);
    // The band lies over the button, so it must not catch taps; otherwise pressing the price would
    // not press the card.
    priceBand->GetComponent<engine::Image>()->raycastTarget = false;
    // A price of 0 is the marker for the free pack: it shows the video icon and the "free" term
    // instead of a Mati amount. A paid pack's price is written once here with comma grouping and
    // is not stored for later updates.
    if (price > 0) {
        Icon(priceBand, "Icon_Mati", {0.5f, 0.5f}, {-70, 0}, {44, 44}, "Mati_s");
        Value(priceBand, "Txt_Price", {0.5f, 0.5f}, {20, 0}, {150, 56}, 34, kMatiInk)
            ->SetText(ShopManager::TextComma(price));
    } else {
        Icon(priceBand, "Icon_Ads", {0.5f, 0.5f}, {-80, 0}, {44, 44}, "Icon_Ads");
        auto* free = MakeTermLabel(priceBand, "Txt_Free", {0.5f, 0.5f}, {20, 0}, {170, 56}, 34, kInk, "UI/Title_Free");
        // The translated word has to fit on one line of 170 units beside the icon. With wrapping
        // off, best fit may shrink the font from 34 down to 17 instead of breaking the line.
        free->bestFit = true;
        free->wrap = false;
        free->minFontSize = 17;
    }
    return card;
}

// Binds a tap to a call on the current ShopManager. The instance is looked up at each tap rather
// than captured, so a tap after the manager is gone does nothing. `fn` is copied into the callback
// and must not hold references to locals of the builder. The call itself lives in `fn`, so the
// name in `handler` has to be kept in step with it by hand.
template <class Fn>
void Bind(engine::Button* button, const std::string& handler, Fn fn) {
    button->onClick.Bind(handler, [fn] {
        if (auto* shop = ShopManager::instance.get()) fn(*shop);
    });
}

// The same for a handler with a string argument. `arg` goes only to the button's Bind; `fn` does
// not receive it and repeats the value itself, so change both together, as in "A" and
// ActiveGoldBoxModal("A").
template <class Fn>
void Bind(engine::Button* button, const std::string& handler, const char* arg, Fn fn) {
    button->onClick.Bind(handler, arg, [fn] {
        if (auto* shop = ShopManager::instance.get()) fn(*shop);
    });
}

// Builds one row of three cards, the free pack and packs A and B, for gold or for lava. `y` is the
// offset from the top of the body. Amount texts and free covers go to `shop`, while the cooldown
// texts go to `clock`.
void BuildPackRow(GameObject* body, ShopManager& shop, TimeManager_Shop& clock, bool gold, float y) {
    auto* row = MakeRect(body, gold ? "Group_Gold" : "Group_Lava", {0.5f, 1}, {0, y}, {1040, 400});
    MakeTermLabel(row, "Title", {0.5f, 1}, {0, -30}, {1000, 60}, 40, kInk,
                  gold ? "Shop/Title_GoldPacks" : "Shop/Title_LavaPacks");
    auto* cards = MakeRect(row, "Cards", {0.5f, 0}, {0, 160}, {1040, 300});
    const Color color = gold ? kGoldCard : kLavaCard;
    const std::string amountIcon = gold ? "Gold_s" : "Icon_Lava";
    // Picture numbers run one ahead of the paid packs: the free card uses "1", A uses "2" and B
    // uses "3", whereas the price arrays hold only the paid packs. So A pairs picture 2 and
    // txt_goldPack2 with kGoldPrice[0], and B pairs picture 3 with kGoldPrice[1]. Lava follows the
    // same scheme.
    const std::string base = gold ? "Image_GoldPack" : "Image_LavaPack";
    if (gold) {
        auto* free = PackCard(cards, "Card_Free", -340, color, base + "1", &shop.txt_goldPack1, 0, amountIcon);
        Bind(free, "ShopManager::ActiveFreeGoldModal", [](ShopManager& s) { s.ActiveFreeGoldModal(); });
        // Only the free card gets a cover. The manager receives the cover object and the clock
        // receives the text inside it, so both components depend on this one call.
        shop.screen_freeGoldPack = Cover(&free->gameObject(), {320, 300}, &clock.txt_FreeGoldTimer);
        Bind(PackCard(cards, "Card_A", 0, color, base + "2", &shop.txt_goldPack2, ShopManager::kGoldPrice[0], amountIcon),
             "ShopManager::ActiveGoldBoxModal", "A", [](ShopManager& s) { s.ActiveGoldBoxModal("A"); });
        Bind(PackCard(cards, "Card_B", 340, color, base + "3", &shop.txt_goldPack3, ShopManager::kGoldPrice[1], amountIcon),
             "ShopManager::ActiveGoldBoxModal", "B", [](ShopManager& s) { s.ActiveGoldBoxModal("B"); });
    } else {
        auto* free = PackCard(cards, "Card_Free", -340, color, base + "1", &shop.txt_lavaPack1, 0, amountIcon);
        Bind(free, "ShopManager::ActiveFreeLavaModal", [](ShopManager& s) { s.ActiveFreeLavaModal(); });
        shop.screen_freeLavaPack = Cover(&free->gameObject(), {320, 300}, &clock.txt_FreeLavaTimer);
        Bind(PackCard(cards, "Card_A", 0, color, base + "2", &shop.txt_lavaPack2, ShopManager::kLavaPrice[0], amountIcon),
             "ShopManager::ActiveLavaBoxModal", "A", [](ShopManager& s) { s.ActiveLavaBoxModal("A"); });
        Bind(PackCard(cards, "Card_B", 340, color, base + "3", &shop.txt_lavaPack3, ShopManager::kLavaPrice[1], amountIcon),
             "ShopManager::ActiveLavaBoxModal", "B", [](ShopManager& s) { s.ActiveLavaBoxModal("B"); });
    }
}

// The modal of pack "A" or "B": its two pictures, the amount, the price and the buy button.
void BuildPackModal(GameObject* canvas, ShopManager& shop, bool gold) {
    // One modal serves both packs of a currency. Title, price and pictures are therefore stored in
    // the manager, and no amount or price is written here.
    auto* modal = MakeModalFrame(canvas, gold ? "Modal_GoldBox" : "Modal_LavaBox", {0.5f, 0.5f}, {0, 0}, {760, 820}, kPanel);
    MakeTermLabel(modal, "Title", {0.5f, 1}, {0, -80}, {640, 80}, 48, kInk,
                  gold ? "Shop/Title_GoldPack" : "Shop/Title_LavaPack");
    const std::string base = gold ? "Image_GoldPack" : "Image_LavaPack";
    // Both pictures sit at the same spot and both are left active, so whatever opens the modal has
    // to leave just one showing. The suffixes 2 and 3 match the pictures on cards A and B.
    auto* a = &Icon(modal, "Image_A", {0.5f, 0.5f}, {0, 120}, {240, 240}, base + "2")->gameObject();
    auto* b = &Icon(modal, "Image_B", {0.5f, 0.5f}, {0, 120}, {240, 240}, base + "3")->gameObject();
    Icon(modal, "Icon_Amount", {0.5f, 0.5f}, {-170, -60}, {56, 56}, gold ? "Gold_s" : "Icon_Lava");
    auto* title = Value(modal, "Txt_Amount", {0.5f, 0.5f}, {30, -60}, {360, 70}, 48, kInk);
    engine::Text* buyLabel = nullptr;
    auto* buy = MakeButton(modal, "Btn_Buy", {0.5f, 0}, {0, 120}, {420, 130}, kAction, &buyLabel);
    // The label that MakeButton returns through `buyLabel` is hidden because an icon and a price
    // take its place. The price text is a separate object, so it stays visible.
    buyLabel->gameObject().SetActive(false);
    Icon(&buy->gameObject(), "Icon_Mati", {0.5f, 0.5f}, {-80, 0}, {56, 56}, "Mati_s");
    auto* price = Value(&buy->gameObject(), "Txt_Price", {0.5f, 0.5f}, {30, 0}, {200, 70}, 46, Color::White());
    auto* close = MakeCloseSprite(modal);
    if (gold) {
        shop.modal_goldBox = modal;
        shop.image_goldBox_A = a;
        shop.image_goldBox_B = b;
        shop.txt_goldBoxTitle = title;
        shop.txt_goldBoxPrice = price;
        // The purchase call carries no pack letter. The letter is passed only when a card opens
        // the modal, so the manager has to know the chosen pack by the time this button is
        // pressed.
        Bind(buy, "ShopManager::PurchaseGoldPack", [](ShopManager& s) { s.PurchaseGoldPack(); });
        Bind(close, "ShopManager::DeactiveGoldBoxModal", [](ShopManager& s) { s.DeactiveGoldBoxModal(); });
    } else {
        shop.modal_lavaBox = modal;
        shop.image_lavaBox_A = a;
        shop.image_lavaBox_B = b;
        shop.txt_lavaBoxTitle = title;
        shop.txt_lavaBoxPrice = price;
        Bind(buy, "ShopManager::PurchaseLavaPack", [](ShopManager& s) { s.PurchaseLavaPack(); });
        Bind(close, "ShopManager::DeactiveLavaBoxModal", [](ShopManager& s) { s.DeactiveLavaBoxModal(); });
    }
}

// The offer of a video for the free pack.
void BuildFreeConfirm(GameObject* canvas, ShopManager& shop, bool gold) {
    // Tapping the free card leads here first; the video is requested only by the watch button. The
    // gold and lava versions share one layout and differ in title, the field they are stored in
    // and their two handlers.
    auto* modal = MakeModalFrame(canvas, gold ? "Modal_FreeGoldConfirm" : "Modal_FreeLavaConfirm", {0.5f, 0.5f}, {0, 0},
                                 {760, 700}, kPanel);
    MakeTermLabel(modal, "Title", {0.5f, 1}, {0, -80}, {640, 80}, 48, kInk,
                  gold ? "Shop/Title_FreeGold" : "Shop/Title_FreeLava");
    Icon(modal, "Icon_Ads", {0.5f, 0.5f}, {0, 90}, {150, 150}, "Icon_Ads");
    MakeTermLabel(modal, "Desc", {0.5f, 0.5f}, {0, -70}, {640, 120}, 34, kSoftInk, "Shop/Desc_FreeVideo");
    auto* watch = MakeTermButton(modal, "Btn_Watch", {0.5f, 0}, {0, 110}, {420, 120}, kAction, "ToDo/Btn_WatchAd", 40);
    auto* close = MakeCloseSprite(modal);
    if (gold) {
        shop.modal_freeGoldConfirm = modal;
        Bind(watch, "ShopManager::ShowFreeGoldAd", [](ShopManager& s) { s.ShowFreeGoldAd(); });
        Bind(close, "ShopManager::DeactiveFreeGoldModal", [](ShopManager& s) { s.DeactiveFreeGoldModal(); });
    } else {
        shop.modal_freeLavaConfirm = modal;
        Bind(watch, "ShopManager::ShowFreeLavaAd", [](ShopManager& s) { s.ShowFreeLavaAd(); });
        Bind(close, "ShopManager::DeactiveFreeLavaModal", [](ShopManager& s) { s.DeactiveFreeLavaModal(); });
    }
}

// A result modal: its title, a picture and the amount line, closed by its button.
GameObject* BuildResult(GameObject* canvas, const std::string& name, const char* titleTerm,
                        const std::string& sprite, engine::Ref<engine::Text>* line) {
    auto* modal = MakeModalFrame(canvas, name, {0.5f, 0.5f}, {0, 0}, {700, 620}, kPanel);
    MakeTermLabel(modal, "Title", {0.5f, 1}, {0, -80}, {600, 80}, 48, kInk, titleTerm);
    Icon(modal, "Image_Result", {0.5f, 0.5f}, {0, 60}, {170, 170}, sprite);
    // `line` may be null: the free pack's result shows two amounts, so its caller adds those texts
    // itself in the space left here.
    if (line) *line = Value(modal, "Txt_Result", {0.5f, 0.5f}, {0, -90}, {600, 80}, 52, kInk);
    auto* ok = MakeTermButton(modal, "Btn_Confirm", {0.5f, 0}, {0, 100}, {360, 110}, kAction, "Config/Btn_Confirm", 40);
    // Every result modal uses the same closing call, so the button does not need to know which
    // modal it belongs to.
    Bind(ok, "ShopManager::DeactiveAllResultModal", [](ShopManager& s) { s.DeactiveAllResultModal(); });
    return modal;
}

// The rare box: its card in the catalogue, its purchase modal and the box screen with its three
// cards. Its price (Mati) and free labels are swapped by the guided start.
struct RareBox {
    // Plain pointers that own nothing; they carry the objects from BuildRareBoxCard to
    // BuildTutorial. The first three become targets of the guide.
    GameObject *face = nullptr, *focus = nullptr, *window = nullptr;
    // Two pairs of labels in the same place, one on the card and one on the modal's button. In
    // each pair only one should be active at a time; they start with the price on and the free
    // label off.
    GameObject *price = nullptr, *free = nullptr, *modalPrice = nullptr, *modalFree = nullptr;
};

// Builds the card inside the catalogue body but its modal directly on the canvas, so that the
// modal can be ordered above the catalogue. This runs before the black backdrop exists, which is
// why BuildShopScene raises the window afterwards.
RareBox BuildRareBoxCard(GameObject* body, GameObject* canvas, ShopManager& shop) {
    RareBox r;
    auto* card = MakeButton(body, "Card_RareBox", {0.5f, 1}, {0, -1590}, {1000, 160}, Color(0.42f, 0.55f, 0.85f));
    if (auto* label = card->gameObject().FindChild("Label")) label->SetActive(false);
    Bind(card, "ShopManager::ActiveRareBoxModal", [](ShopManager& s) { s.ActiveRareBoxModal(); });
    GameObject* cardObj = &card->gameObject();
    shop.card_rareBox = cardObj;
    r.face = &Icon(cardObj, "Image_Box", {0, 0.5f}, {100, 0}, {130, 130}, "Image_DailyPack")->gameObject();
    // The focus object spans the whole card but draws only a box picture, 150 wide against the 130
    // of `face` and centred on it. It has no button and is left active here.
    r.focus = MakeRect(cardObj, "Image_BoxFocus", {0.5f, 0.5f}, {0, 0}, {1000, 160});
    Icon(r.focus, "Image_Box", {0, 0.5f}, {100, 0}, {150, 150}, "Image_DailyPack");
    MakeTermLabel(cardObj, "Title", {0, 0.5f}, {430, 0}, {440, 70}, 42, Color::White(), "Shop/Title_RareBox");
    // The card's labels on its right.
    r.price = MakeRect(cardObj, "Price", {1, 0.5f}, {-140, 0}, {220, 70});
    Icon(r.price, "Icon_Mati", {0, 0.5f}, {30, 0}, {44, 44}, "Mati_s");
    Value(r.price, "Txt_Price", {0.5f, 0.5f}, {25, 0}, {150, 60}, 36, Color::White())
        ->SetText(std::to_string(ShopManager::kRareBoxMati));
    r.free = &MakeTermLabel(cardObj, "Txt_Free", {1, 0.5f}, {-140, 0}, {220, 70}, 40, Color(1, 0.92f, 0.35f),
                            "Shop/Txt_Free")->gameObject();
    // Hidden because the price occupies the same place; showing this label means hiding `price`
    // too.
    r.free->SetActive(false);

    auto* modal = MakeModalFrame(canvas, "Modal_RareBox", {0.5f, 0.5f}, {0, 0}, {800, 700}, kPanel);
    shop.modal_rareBox = modal;
    r.window = modal;
    MakeTermLabel(modal, "Title", {0.5f, 1}, {0, -80}, {700, 80}, 48, kInk, "Shop/Title_RareBox");
    Icon(modal, "Image_Box", {0.5f, 0.5f}, {0, 60}, {200, 200}, "Image_DailyPack");
    auto* open = MakeButton(modal, "Btn_Open", {0.5f, 0}, {0, 110}, {380, 120}, kAction);
    if (auto* label = open->gameObject().FindChild("Label")) label->SetActive(false);
    // Bound directly rather than through the helper; "Rare" is passed only inside the callback and
    // names the box to open.
    open->onClick.Bind("ShopManager::ActiveRandomBoxScreen", [] {
        if (auto* s = ShopManager::instance.get()) s->ActiveRandomBoxScreen("Rare");
    });
    r.modalPrice = MakeRect(&open->gameObject(), "Price", {0.5f, 0.5f}, {0, 0}, {300, 90});
    Icon(r.modalPrice, "Icon_Mati", {0, 0.5f}, {40, 0}, {50, 50}, "Mati_s");
    Value(r.modalPrice, "Txt_Price", {0.5f, 0.5f}, {30, 0}, {200, 70}, 40, Color::White())
        ->SetText(std::to_string(ShopManager::kRareBoxMati));
    r.modalFree = &MakeTermLabel(&open->gameObject(), "Txt_Free", {0.5f, 0.5f}, {0, 0}, {300, 90}, 44, Color::White(),
                                 "Shop/Txt_Free")->gameObject();
    r.modalFree->SetActive(false);
    return r;
}

void BuildRandomBoxScreen(GameObject* canvas, ShopManager& shop) {
    auto* screen = MakeBackdrop(canvas, "Screen_RandomBox", Color(0.05f, 0.08f, 0.16f, 0.92f));
    shop.screen_randomBox = screen;
    MakeTermLabel(screen, "Title", {0.5f, 1}, {0, -400}, {900, 90}, 56, Color::White(), "Shop/Title_RareBox");
    for (int i = 0; i < 3; ++i) {
        // The cards are 290 wide and centred at x = -320, 0 and 320 for i = 0, 1 and 2, which
        // leaves 30 between them.
        auto* card = MakeRect(screen, "Card_" + std::to_string(i + 1), {0.5f, 0.5f},
                              {-320.0f + 320.0f * static_cast<float>(i), 60}, {290, 420});
        auto* image = card->AddComponent<engine::Image>();
        image->sprite = "atlas_global/Frame_Popup";
        image->type = engine::Image::Type::Sliced;
        // The first card is tinted lilac to stand apart from the other two.
        image->color = i == 0 ? Color(0.80f, 0.70f, 1.0f) : kPanel;
        Icon(card, "Image_Building", {0.5f, 0.5f}, {0, 50}, {200, 200}, "Icon_BldType_2");
        // Only the name texts are handed to the manager, in left-to-right order; the building
        // picture is the same on all three cards and is not stored. The loop count must not exceed
        // the size of this array.
        shop.txt_randomBoxCards[static_cast<size_t>(i)] =
            Value(card, "Txt_Name", {0.5f, 0}, {0, 80}, {260, 90}, 30, kInk);
    }
    auto* close = MakeTermButton(screen, "Btn_Close", {0.5f, 0}, {0, 300}, {420, 130}, kAction, "Config/Btn_Close", 44);
    Bind(close, "ShopManager::DeactiveRandomBoxScreen", [](ShopManager& s) { s.DeactiveRandomBoxScreen(); });
}

void BuildTutorial(GameObject* canvas, ShopManager& shop, GameObject* closeButton, const RareBox& rare) {
    // The component sits on its own holder, outside the visual root. The root can then be switched
    // off while the guide's component stays on an active object.
    auto* holder = GameObject::Create("Tutorial_Shop", canvas);
    auto* tutorial = holder->AddComponent<Tutorial_Shop>();
    shop.obj_tutorialShop = holder;
    auto* root = MakeRect(canvas, "Tutorial", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    tutorial->obj_tutorial = root;
    auto* dark = MakeRect(root, "Screen_Black", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    dark->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0.6f);
    // The dark screen covers the full area, so a tap on it drives the guide. The guide is found
    // through the manager at tap time, and a missing manager, holder or component turns the tap
    // into a no-op.
    dark->AddComponent<engine::Button>()->onClick.Bind("Tutorial_Shop::Flow_Action", 0, [] {
        auto* shopNow = ShopManager::instance.get();
        auto* t = shopNow && shopNow->obj_tutorialShop ? shopNow->obj_tutorialShop->GetComponent<Tutorial_Shop>() : nullptr;
        if (t) t->Flow_Action(0);
    });
    tutorial->obj_screenBlack = dark;
    // The hole is a child of the dark screen, since it is that screen's image it has to open. The
    // circle pointer is in turn a child of the hole and so moves along with it.
    auto* hole = MakeRect(dark, "UnmaskArea", {0.5f, 0.5f}, {0, 0}, {120, 120});
    hole->AddComponent<engine::Image>()->sprite = "atlas_global/Frame_Round40";
    hole->AddComponent<engine::Unmask>();
    tutorial->obj_unmaskArea = hole;
    tutorial->obj_circlePointer = &Icon(hole, "CirclePointer", {0.5f, 0.5f}, {0, 0}, {600, 600}, "Image_BigCircle")->gameObject();
    tutorial->obj_circlePointer->GetComponent<engine::Image>()->color = Color(1, 1, 1, 0.25f);
    auto* arrow = &Icon(root, "ArrowPointer", {0.5f, 0.5f}, {0, 0}, {110, 110}, "Icon_ArrowDown")->gameObject();
    // The arrow is a child of the root, not of the hole, so it needs this reference to find the
    // hole's position.
    arrow->AddComponent<UI_ArrowPosition>()->unmaskPosition = hole;
    arrow->AddComponent<engine::DumpPosition>();
    tutorial->obj_arrowPointer = arrow;
    // Pointing right, at the close button in the header's top-right corner.
    auto* hori = &Icon(root, "ArrowPointer_Hori", {1, 1}, {-220, -60}, {110, 110}, "Icon_ArrowDown")->gameObject();
    // The sprite points down; a turn of +90 degrees about z takes (0, -1) to (1, 0), which is
    // right.
    hori->transform.localEulerAngles = {0, 0, 90};
    hori->AddComponent<engine::DumpPosition>();
    tutorial->obj_arrowPointer_hori = hori;
    auto* fx = &Icon(root, "FX_CloseBtnFocus", {1, 1}, {-60, -60}, {160, 160}, "Image_BigCircle")->gameObject();
    fx->GetComponent<engine::Image>()->color = Color(1, 0.9f, 0.4f, 0.35f);
    tutorial->FX_closeBtnFocus = fx;
    auto* hand = &Icon(root, "Hand", {1, 1}, {-60, -200}, {90, 90}, "Icon_Hand")->gameObject();
    hand->AddComponent<engine::DumpPosition>();
    tutorial->obj_hand = hand;
    // The anchor keeps the banner's place on the screen, and the banner rests at (0, 0) inside it,
    // so the banner can be moved and returned without knowing the screen offset.
    auto* bannerAnchor = MakeRect(root, "MissionAnchor", {0.5f, 1}, {0, -330}, {920, 140});
    auto* banner = &Icon(bannerAnchor, "Modal_Mission", {0.5f, 0.5f}, {0, 0}, {920, 140}, "Frame_SubBox(Sky)")->gameObject();
    auto* mission = MakeTermLabel(banner, "Txt_Mission", {0.5f, 0.5f}, {0, 0}, {820, 110}, 40, kInk);
    mission->raycastTarget = false;
    tutorial->modal_mission = banner;
    tutorial->txt_missionText = mission;
    banner->SetActive(false);
    // The position in this list matters: 0 is the card's picture, 1 the focus, 2 the purchase
    // window and 4 the close button. Entry 3 is null but must stay, or the close button would
    // shift to 3. Code that walks the list has to allow for the null.
    tutorial->target_object = {rare.face, rare.focus, rare.window, nullptr, closeButton};
    tutorial->obj_rareBoxPrice = rare.price;
    tutorial->obj_rareBoxPriceFree = rare.free;
    tutorial->obj_rareBoxModalPrice = rare.modalPrice;
    tutorial->obj_rareBoxModalPriceFree = rare.modalFree;
    // Built last under the root, so the dialogue draws over the dark screen, the pointers and the
    // mission banner.
    auto* box = engine::DialogueBox::Build(root, "DialogBox");
    box->portraitSprites["Vera"] = "atlas_global/Portrait_Vera";
    box->characterDelay = 0.025f;
    box->textArea->SetFontTerm(kGlobalFont);
    tutorial->DialogManager = box;
    tutorial->obj_dialogAsset = box->window;
    // Hiding the root hides the whole overlay at once, including the dark screen that would
    // otherwise catch taps across the shop. Children that were left active appear as soon as the
    // root is shown.
    root->SetActive(false);
}

}  // namespace

void BuildShopScene(engine::Scene&) {
    auto* canvasObj = MakeCanvas("Canvas_Shop", 35);
    // The manager and the clock exist before any widget because the builders write into their
    // fields. Those fields are still empty when AddComponent returns, so nothing may count on them
    // until this function has finished.
    auto* managerObj = GameObject::Create("ShopManager", canvasObj);
    auto* shop = managerObj->AddComponent<ShopManager>();
    shop->Canvas_Shop = canvasObj;
    // The map's adder of building copies while the map is loaded; the map sets it again at each
    // entry.
    if (auto* world = System_World::instance.get()) shop->obj_bldAddManager = &world->gameObject();
    // Without an ads manager the field simply stays unset, and the shop is still built.
    if (auto* ads = AdsManager::instance.get()) shop->obj_AdsManager = &ads->gameObject();
    auto* clock = GameObject::Create("TimeManager_Shop", canvasObj)->AddComponent<TimeManager_Shop>();

    MakePanel(canvasObj, "Background", kShopBack);
    // Header: title, the three totals and the close button.
    auto* header = MakeRect(canvasObj, "Header", {0.5f, 1}, {0, -120}, {1080, 240});
    header->AddComponent<engine::Image>()->color = Color(0.10f, 0.24f, 0.36f);
    MakeTermLabel(header, "Title", {0.5f, 1}, {0, -60}, {700, 80}, 52, Color::White(), "Shop/Title_Shop");
    struct Total {
        const char* name;
        const char* icon;
        engine::Ref<engine::Text>* text;
    };
    // Each entry holds the address of a manager field, so the loop below can fill all three totals
    // with the same code.
    const Total totals[3] = {{"Txt_TotalGold", "Gold_s", &shop->txt_totalGold},
                             {"Txt_TotalLava", "Icon_Lava", &shop->txt_totalLava},
                             {"Txt_TotalMati", "Mati_s", &shop->txt_totalMati}};
    for (int i = 0; i < 3; ++i) {
        // Dropping the first four characters turns "Txt_TotalGold" into "TotalGold", the name of
        // the chip around that text. A new entry needs the same four-character prefix. The chips
        // are centred at x = -340, 0 and 340.
        auto* chip = MakeRect(header, std::string(totals[i].name).substr(4), {0.5f, 0},
                              {-340.0f + 340.0f * static_cast<float>(i), 60}, {320, 70});
        chip->AddComponent<engine::Image>()->color = Color(0.16f, 0.30f, 0.42f);
        Icon(chip, "Icon", {0, 0.5f}, {30, 0}, {44, 44}, totals[i].icon);
        *totals[i].text = Value(chip, totals[i].name, {0.5f, 0.5f}, {25, 0}, {240, 56}, 32, Color::White());
    }
    auto* close = MakeCloseSprite(header);
    Bind(close, "ShopManager::CloseShop", [](ShopManager& s) { s.CloseShop(); });

    // The header takes the top 240 of a 1920-high layout and the body the remaining 1680. Moving
    // the body's centre down by 120 puts its top edge right at the header's bottom.
    auto* body = MakeRect(canvasObj, "Body", {0.5f, 0.5f}, {0, -120}, {1080, 1680});
    BuildPackRow(body, *shop, *clock, true, -200);
    BuildPackRow(body, *shop, *clock, false, -590);

    // The daily free pack.
    auto* daily = MakeButton(body, "Card_DailyPack", {0.5f, 1}, {0, -920}, {1000, 220}, Color(0.45f, 0.72f, 0.48f));
    if (auto* label = daily->gameObject().FindChild("Label")) label->SetActive(false);
    // Unlike the other packs, this one has no confirmation: a tap on the card goes straight to the
    // manager.
    Bind(daily, "ShopManager::Purchase_DailyFreePack", [](ShopManager& s) { s.Purchase_DailyFreePack(); });
    GameObject* dailyObj = &daily->gameObject();
    Icon(dailyObj, "Image_Pack", {0, 0.5f}, {110, 0}, {150, 150}, "Image_DailyPack");
    MakeTermLabel(dailyObj, "Title", {0, 1}, {480, -50}, {580, 60}, 40, kInk, "Shop/Title_DailyPack");
    Icon(dailyObj, "Icon_Gold", {0, 0}, {250, 60}, {44, 44}, "Gold_s");
    shop->txt_dailyPack_Gold = Value(dailyObj, "Txt_Gold", {0, 0}, {400, 60}, {240, 56}, 36, kInk);
    Icon(dailyObj, "Icon_Lava", {0, 0}, {560, 60}, {44, 44}, "Icon_Lava");
    shop->txt_dailyPack_Lava = Value(dailyObj, "Txt_Lava", {0, 0}, {710, 60}, {240, 56}, 36, kInk);
    shop->screen_dailyFreePack = Cover(dailyObj, {1000, 220}, &clock->txt_DailyFreePackTimer);

    // The limited-time building's countdown.
    auto* limited = MakeRect(body, "Card_Limited", {0.5f, 1}, {0, -1170}, {1000, 200});
    limited->AddComponent<engine::Image>()->color = Color(0.55f, 0.47f, 0.80f);
    auto* picture = MakeImage(limited, "Image_Building", {0, 0.5f}, {110, 0}, {170, 170}, Color::White());
    picture->raycastTarget = false;
    // The picture has no sprite yet, and an enabled image would show as a plain white square. Only
    // the component is disabled, so the code that sets the sprite must also enable it.
    picture->SetEnabled(false);
    shop->image_vPackBuilding = picture;
    Icon(limited, "Icon_Limited", {0, 1}, {60, -35}, {90, 50}, "Icon_Noti(Limited)");
    MakeTermLabel(limited, "Title", {0, 1}, {480, -40}, {580, 56}, 38, Color::White(), "Shop/Title_LimitedBuilding");
    shop->txt_vPackName = Value(limited, "Txt_Name", {0, 0.5f}, {480, 0}, {580, 56}, 34, Color::White());
    // The countdown belongs to the clock, while the building's name and picture go to the manager.
    clock->txt_vPackTimer = Value(limited, "Txt_Timer", {0, 0}, {480, 40}, {580, 56}, 30, Color::White());

    // The offer wall's entry.
    auto* wallBox = MakeRect(body, "Group_OfferWall", {0.5f, 1}, {0, -1400}, {1000, 180});
    wallBox->AddComponent<engine::Image>()->color = Color(0.30f, 0.42f, 0.62f);
    MakeTermLabel(wallBox, "Desc", {0, 0.5f}, {300, 0}, {560, 140}, 30, Color::White(), "Shop/Desc_OfferWall");
    auto* wall = MakeTermButton(wallBox, "Btn_OfferWall", {1, 0.5f}, {-200, 0}, {340, 120}, kHoly, "Shop/Btn_OfferWall", 36);
    // The callback goes through ShopManager::OpenOfferWall, although the bound name refers to
    // AdsManager. Look for both names when tracing this button.
    wall->onClick.Bind("AdsManager::ShowTapjoyOfferWall", [] {
        if (auto* s = ShopManager::instance.get()) s->OpenOfferWall();
    });
    shop->obj_TapjoyBox = wallBox;
    const RareBox rare = BuildRareBoxCard(body, canvasObj, *shop);

    // The modals over the catalogue.
    shop->screen_black = MakeBackdrop(canvasObj, "Screen_Black", kBackdrop);
    // These modals are created after the backdrop, so they draw above it while the catalogue stays
    // below.
    BuildPackModal(canvasObj, *shop, true);
    BuildPackModal(canvasObj, *shop, false);
    BuildFreeConfirm(canvasObj, *shop, true);
    BuildFreeConfirm(canvasObj, *shop, false);
    shop->modal_resultGold = BuildResult(canvasObj, "Modal_ResultGold", "Shop/Title_Result", "Image_GoldPack2", &shop->txt_resultGold);
    shop->modal_resultLava = BuildResult(canvasObj, "Modal_ResultLava", "Shop/Title_Result", "Image_LavaPack2", &shop->txt_resultLava);
    shop->modal_resultMati = BuildResult(canvasObj, "Modal_ResultMati", "Shop/Title_ResultMati", "Mati_s", &shop->txt_resultMati);
    shop->modal_resultFree = BuildResult(canvasObj, "Modal_ResultFree", "Shop/Title_Result", "Image_DailyPack", nullptr);
    {
        // Two amounts share the line where the other results show one. Each text is centred 130 to
        // the right of its icon: -250 and -120 for gold, 40 and 170 for lava.
        auto* free = shop->modal_resultFree.get();
        Icon(free, "Icon_Gold", {0.5f, 0.5f}, {-250, -90}, {44, 44}, "Gold_s");
        shop->txt_resultFreeGold = Value(free, "Txt_Gold", {0.5f, 0.5f}, {-120, -90}, {200, 60}, 40, kInk);
        Icon(free, "Icon_Lava", {0.5f, 0.5f}, {40, -90}, {44, 44}, "Icon_Lava");
        shop->txt_resultFreeLava = Value(free, "Txt_Lava", {0.5f, 0.5f}, {170, -90}, {200, 60}, 40, kInk);
    }

    // The guide's overlay, then the toast and tip over everything.
    // The guide's overlay over the modals (its hole shows the one to tap), the box screen over it.
    rare.window->SetAsLastSibling();
    // The rare box window was created before the backdrop, so it had to be raised first; raising
    // it after this call would put it over the guide and cover the hole. The close button passed
    // here is the header's, the guide's last target.
    BuildTutorial(canvasObj, *shop, &close->gameObject(), rare);
    BuildRandomBoxScreen(canvasObj, *shop);
    // The component has its own object, apart from the toast and the tip, so hiding either of them
    // does not deactivate the component that shows them.
    auto* toastsObj = GameObject::Create("Shop_PopupManager", canvasObj);
    auto* toasts = toastsObj->AddComponent<Shop_PopupManager>();
    shop->obj_alertManager = toastsObj;
    auto* toast = MakeRect(canvasObj, "Modal_AlertMessage", {0.5f, 0.5f}, {0, 0}, {900, 200});
    auto* toastImage = toast->AddComponent<engine::Image>();
    toastImage->sprite = "atlas_global/Frame_Popup";
    toastImage->type = engine::Image::Type::Sliced;
    toastImage->color = Color(0.15f, 0.15f, 0.18f, 0.92f);
    // The toast lies over the middle of the screen, so its background lets taps through to
    // whatever is below.
    toastImage->raycastTarget = false;
    auto* toastText = Value(toast, "Txt_AlertMessage", {0.5f, 0.5f}, {0, 0}, {820, 100}, 34, Color::White());
    toasts->toast.modal = toast;
    toasts->toast.text = toastText;
    toast->SetActive(false);
    auto* tip = MakeRect(canvasObj, "Modal_AroundBonus", {0.5f, 0.5f}, {0, 0}, {860, 160});
    auto* tipImage = tip->AddComponent<engine::Image>();
    tipImage->color = Color(0.98f, 0.96f, 0.86f, 0.96f);
    tipImage->raycastTarget = false;
    auto* tipText = Value(tip, "Txt_AroundBonus", {0.5f, 0.5f}, {0, 0}, {800, 100}, 30, kInk);
    toasts->modal_aroundBonus = tip;
    toasts->txt_aroundBonus = tipText;
    // This refers to the tip's text object, not to its background panel.
    toasts->rect_textaroundBonus = &tipText->gameObject();
    tip->SetActive(false);
}

}  // namespace scenes
