/*
 * Builds the village's display as objects on one canvas and stores the parts that change later in
 * fields of `ville` or of the components created here. BuildVillageHud runs the builders in a
 * fixed order, because what is created later on the canvas draws over what came before. The
 * village's atlas, building type icons and code are read during the build, so they must be set
 * first, and the visitor manager must exist already for its tune count to be connected. Button
 * handlers hold a Ref to their target and test it at each click, so a click does nothing once the
 * Ref yields null.
 */
#include "scenes/VillageHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/CollectionScreen.h"
#include "scenes/SpecialBldModals.h"
#include "scenes/UiBuild.h"
#include "services/AllowPushManager.h"
#include "services/AppTracking.h"
#include "services/ReviewManager.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "village_features/Item_UnlockContent.h"
#include "village_features/V1_SpecialBldManager.h"
#include "village_features/V2_SpecialBldManager.h"
#include "village_features/V3_SpecialBldManager.h"
#include "village_features/VisitorGauges.h"
#include "village_features/VisitorManager.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

const Color kBar(0.10f, 0.24f, 0.36f, 0.85f);
const Color kChip(0.05f, 0.12f, 0.20f, 0.70f);
const Color kPanel(0.97f, 0.95f, 0.90f, 1.0f);
const Color kInk(0.15f, 0.15f, 0.18f, 1.0f);
const Color kDim(0, 0, 0, 0.6f);

// For figures that change while the village runs: it sets a font but no term, so the text has to
// be written through the returned pointer.
engine::Text* Value(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, float fontSize,
                    engine::Text::HAlign align = engine::Text::HAlign::Center) {
    auto* t = MakeLabel(parent, name, anchor, pos, size, fontSize, Color::White());
    t->alignment = align;
    t->verticalAlignment = engine::Text::VAlign::Middle;
    t->SetFontTerm("System/SingleFont");
    return t;
}

// For translated wording: unlike Value, it takes a term, which supplies the text, along with the
// font.
engine::Text* Caption(GameObject* parent, const std::string& name, const std::string& term, Vec2 anchor, Vec2 pos,
                      Vec2 size, float fontSize, Color color) {
    auto* t = MakeLabel(parent, name, anchor, pos, size, fontSize, color);
    t->alignment = engine::Text::HAlign::Center;
    t->SetTerm(term, "System/GlobalFont");
    return t;
}

// A card of the level-up modal: picture, type box with icon, rare and holy badges.
GameObject* Card(GameObject* parent, int index, System_VilleU1& ville) {
    // Index 1 is the middle: indexes 0, 1 and 2 give x = -300, 0 and 300, and cards 270 wide leave
    // gaps of 30.
    GameObject* card = MakeRect(parent, "Card_" + std::to_string(index + 1), {0.5f, 0.5f},
                                {(static_cast<float>(index) - 1) * 300.0f, -40}, {270, 360});
    card->AddComponent<engine::Image>()->color = Color(0.88f, 0.90f, 0.94f);
    auto* item = card->AddComponent<Item_UnlockContent>();
    GameObject* picture = MakeRect(card, "Image_Bld", {0.5f, 0.5f}, {0, 20}, {240, 240});
    item->image_Bld = picture->AddComponent<engine::Image>();
    item->image_Bld->preserveAspect = true;
    GameObject* typeBox = MakeRect(card, "TypeBox", {0, 1}, {45, -45}, {70, 70});
    typeBox->AddComponent<engine::Image>()->color = Color(0.30f, 0.34f, 0.42f);
    GameObject* typeIcon = MakeRect(typeBox, "TypeIcon", {0.5f, 0.5f}, {0, 0}, {56, 56});
    item->typeBox = typeBox;
    item->typeIcon = typeIcon->AddComponent<engine::Image>();
    item->typeIcon->sprite = "atlas_global/Icon_BldType_1";
    item->typeIcons = ville.icon_BldType;
    // Only empty entries get a default, so an icon chosen for the village is kept. Entry t takes
    // picture t + 1, as the types are numbered from 1: entry 0 becomes Icon_BldType_1.
    for (size_t t = 0; t < item->typeIcons.size(); ++t)
        if (item->typeIcons[t].empty()) item->typeIcons[t] = "atlas_global/Icon_BldType_" + std::to_string(t + 1);
    GameObject* rare = MakeRect(card, "Icon_GradeRare", {1, 1}, {-50, -30}, {90, 44});
    rare->AddComponent<engine::Image>()->sprite = "atlas_global/Icon_GradeRare";
    GameObject* holy = MakeRect(card, "Icon_GradeHoly", {1, 1}, {-50, -30}, {90, 44});
    holy->AddComponent<engine::Image>()->sprite = "atlas_global/Icon_GradeHoly";
    // Both badges occupy the same corner, so they start hidden and at most one should be switched
    // on for a building.
    rare->SetActive(false);
    holy->SetActive(false);
    item->icon_gradeRare = rare;
    item->icon_gradeHoly = holy;
    // The info button: the building's catalogue view.
    auto* info = MakeButton(card, "Btn_Info", {0, 0}, {45, 45}, {70, 70}, palette::kAction);
    MakeImage(&info->gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {48, 48}, Color::White(), "atlas_global/Icon_Star");
    // Shared by the two click handlers below, which copy it; a raw pointer could outlive the card.
    engine::Ref<Item_UnlockContent> ref(item);
    info->onClick.Bind("Item_UnlockContent::OpenBldInfoModal", [ref] {
        if (auto* i = ref.get()) i->OpenBldInfoModal();
    });
    // The picture: the building's catalogue view on the village's information panel.
    picture->AddComponent<engine::Button>()->onClick.Bind("Item_UnlockContent::ActiveBldInfoModal", [ref] {
        if (auto* i = ref.get()) i->ActiveBldInfoModal();
    });
    // A card stays hidden until it is filled, so a level that unlocks fewer buildings than there
    // are cards shows no blank ones.
    card->SetActive(false);
    return card;
}

}  // namespace

// Gives other screens the same card as the level-up modal. The index is not checked: 3 would
// simply continue the row at x = 600.
GameObject* BuildUnlockCard(GameObject* parent, int index, System_VilleU1& ville) { return Card(parent, index, ville); }

namespace {

void BuildHeader(GameObject* canvas, System_VilleU1& ville) {
    GameObject* bar = MakeRect(canvas, "Hud", {0.5f, 1}, {0, -130}, {1080, 260});
    bar->AddComponent<engine::Image>()->color = kBar;
    // Currencies and workers along the top.
    const char* names[] = {"Txt_TotalGold", "Txt_TotalLava", "Txt_TotalMati", "Txt_TotalWorker"};
    // Each amount beside the picture of what it counts.
    const char* icons[] = {"Gold_s", "Icon_Lava", "Mati_s", "Icon_Worker"};
    // Filled in the order of `names`; the four assignments after the loop rely on that order, so a
    // change to the arrays must be carried over to them.
    engine::Text* values[4] = {};
    for (int i = 0; i < 4; ++i) {
        // substr(4) drops the "Txt_" prefix, so the chip holding Txt_TotalGold is named TotalGold.
        // The chips' x runs 140, 405, 670, 935; at 250 wide they stand 15 apart.
        GameObject* chip = MakeRect(bar, std::string(names[i]).substr(4), {0, 1},
                                    {140.0f + static_cast<float>(i) * 265.0f, -50}, {250, 70});
        chip->AddComponent<engine::Image>()->color = kChip;
        // An empty name in `icons` means a chip without a picture. Its figure is then centred and
        // 230 wide, instead of shifted right by 24 and narrowed to 196 to clear the icon.
        const bool icon = *icons[i] != '\0';
        if (icon)
            MakeImage(chip, "Icon", {0, 0.5f}, {32, 0}, {50, 50}, Color::White(),
                      ville::AtlasSprite(ville.atlas_global, icons[i]));
        values[i] = Value(chip, names[i], {0.5f, 0.5f}, {icon ? 24.0f : 0.0f, 0}, {icon ? 196.0f : 230.0f, 60}, 34);
    }
    ville.txt_totalGold = values[0];
    ville.txt_totalLava = values[1];
    ville.txt_totalMati = values[2];
    ville.txt_totalWorker = values[3];
    // The village: name, level, score, visitors.
    ville.txt_villeName = Value(bar, "Txt_VilleName", {0.5f, 1}, {0, -125}, {700, 64}, 52);
    // Replaces the figure font that Value has just set, since the name is a word and not a number.
    ville.txt_villeName->SetFontTerm("System/GlobalFont");
    // The level beside its star, where the collect icons fly to.
    ville.obj_LevelIcon =
        &MakeImage(bar, "Icon_Level", {0, 1}, {50, -125}, {60, 60}, Color::White(),
                   ville::AtlasSprite(ville.atlas_global, "icon_Star"))->gameObject();
    ville.txt_level_Ville = Value(bar, "Txt_LevelVille", {0, 1}, {140, -125}, {140, 56}, 40);
    // Each figure with the picture of what it measures in front of it.
    const auto icon = [&](const std::string& name, Vec2 anchor, Vec2 pos, const char* sprite) {
        MakeImage(bar, name, anchor, pos, {44, 44}, Color::White(), ville::AtlasSprite(ville.atlas_global, sprite));
    };
    icon("Icon_Score", {1, 1}, {-250, -125}, "Icon_Score");
    ville.txt_score_Ville = Value(bar, "Txt_ScoreVille", {1, 1}, {-120, -125}, {200, 56}, 40);
    // Left of the settings button, which its own canvas draws over the top-right corner.
    icon("Icon_Visitor", {1, 1}, {-410, -200}, "Icon_Visitor");
    ville.txt_visitor_Ville = Value(bar, "Txt_VisitorVille", {1, 1}, {-300, -200}, {170, 56}, 36);
    // The three ratios in percent: view, food, cleanliness.
    const char* ratios[] = {"Txt_RatioView", "Txt_RatioFood", "Txt_RatioClean"};
    // Food borrows the picture of building type 3, which is the restaurant in the spot numbering
    // of the village maps.
    const char* ratioIcons[] = {"Icon_RatioView", "Icon_BldType_3", "Icon_RatioClean"};
    engine::Text* ratioTexts[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Each ratio takes a column 190 wide. For i = 0, x is 110, which puts the icon at 50 and
        // the figure at 135; the next pair is at 240 and 325.
        const float x = 110.0f + static_cast<float>(i) * 190.0f;
        // The suffix keeps the icon's name apart from the figure's: Txt_RatioView gets an icon
        // called RatioView_Icon.
        icon(std::string(ratios[i]).substr(4) + "_Icon", {0, 1}, {x - 60, -200}, ratioIcons[i]);
        ratioTexts[i] = Value(bar, ratios[i], {0, 1}, {x + 25, -200}, {130, 56}, 36);
    }
    ville.txt_ratioView = ratioTexts[0];
    ville.txt_ratioFood = ratioTexts[1];
    ville.txt_ratioClean = ratioTexts[2];
}

void BuildLevelUp(GameObject* canvas, System_VilleU1& ville) {
    // Created before the modal so that it lies beneath it. The two are siblings on the canvas, not
    // parent and child, so hiding one leaves the other showing.
    ville.screen_LvUP = MakeBackdrop(canvas, "Screen_LvUP", kDim);
    GameObject* modal = MakeModalFrame(canvas, "Modal_LevelUp", {0.5f, 0.5f}, {0, 0}, {980, 760}, kPanel);
    ville.modal_LevelUp = modal;
    Caption(modal, "Txt_Title", "UI/Title_VilleLevelUp", {0.5f, 1}, {0, -70}, {800, 70}, 56, kInk);
    // Not made with Value, whose white text would be hard to read on the pale panel. The level
    // itself is written later through txt_levelUpLV.
    auto* level = MakeLabel(modal, "Txt_LevelUpLV", {0.5f, 1}, {0, -145}, {600, 60}, 44, kInk);
    level->alignment = engine::Text::HAlign::Center;
    level->SetFontTerm("System/GlobalFont");
    ville.txt_levelUpLV = level;
    Caption(modal, "Txt_Unlocked", "UI/Desc_LevelUpUnlocked", {0.5f, 1}, {0, -210}, {800, 50}, 34, kInk);
    // The slot number is also the position in the row. Each card comes back hidden, so the modal
    // opens without cards until they are filled and switched on.
    for (int i = 0; i < 3; ++i) ville.newUnlockContents[static_cast<size_t>(i)] = Card(modal, i, ville);
    engine::Ref<System_VilleU1> ref(&ville);
    MakeCloseSprite(modal)->onClick.Bind("System_VilleU1::DeactiveLevelUpModal", [ref] {
        if (auto* v = ref.get()) v->DeactiveLevelUpModal();
    });
}

void BuildNewContent(GameObject* canvas, System_VilleU1& ville) {
    GameObject* modal = MakeModalFrame(canvas, "Modal_NewContent", {0.5f, 0.5f}, {0, 0}, {900, 800}, kPanel);
    ville.modal_newContent = modal;
    // This term and the one for the spot's name below are starting texts; the labels are kept in
    // `ville` so that they can be changed for what was opened.
    ville.txt_titleContentFlag =
        Caption(modal, "Txt_TitleContentFlag", "UI/Title_NewSpotAdded", {0.5f, 1}, {0, -70}, {800, 70}, 54, kInk);
    GameObject* spot = MakeRect(modal, "NewSpotContent", {0.5f, 1}, {0, -230}, {800, 220});
    GameObject* icon = MakeRect(spot, "Icon_Content", {0.5f, 0.5f}, {0, 30}, {110, 110});
    ville.icon_content = icon->AddComponent<engine::Image>();
    ville.icon_content->sprite = "atlas_global/Icon_Star";  // the opened spot's own icon replaces it
    ville.txt_titleNewContent =
        Caption(spot, "Txt_TitleNewContent", "Village/Title_DonkeyRoad", {0.5f, 0}, {0, 30}, {700, 56}, 44, kInk);
    ville.obj_newSpotContent = spot;
    GameObject* area = MakeRect(modal, "NewAreaContent", {0.5f, 1}, {0, -230}, {800, 170});
    area->AddComponent<engine::Image>()->sprite = "atlas_global/Icon_AreaExtended";
    ville.obj_newAreaContent = area;
    // The spot and area blocks share one place in the modal, so only one of them may show at a
    // time. The spot block is the one left on at the start.
    area->SetActive(false);
    GameObject* box = MakeRect(modal, "Frame_DescNewContentBox", {0.5f, 0}, {0, 200}, {800, 200});
    box->AddComponent<engine::Image>()->color = Color(0.90f, 0.87f, 0.80f);
    // With the pivot on the bottom edge, the box stands at y = 200 and a taller description makes
    // it grow upwards. It now ends at 400, and the spot block above begins at 460, which leaves 60
    // to grow.
    box->transform.pivot = {0.5f, 0};
    ville.frame_descNewContentBox = box;
    auto* desc = MakeLabel(box, "Txt_DescNewContent", {0.5f, 0.5f}, {0, 0}, {740, 100}, 36, kInk);
    desc->alignment = engine::Text::HAlign::Center;
    desc->SetFontTerm("System/GlobalFont");
    ville.txt_descNewContent = desc;
    engine::Ref<System_VilleU1> ref(&ville);
    MakeCloseSprite(modal)->onClick.Bind("System_VilleU1::DeactiveNewContentModal", [ref] {
        if (auto* v = ref.get()) v->DeactiveNewContentModal();
    });
}

// Village 1's review prompt: five stars, a dimmed send until a star is chosen.
GameObject* BuildReview(GameObject* canvas) {
    // The holder covers the whole 1080 x 1920 canvas and carries the component, while the backdrop
    // and the modal are its children. They can therefore be hidden without switching off the
    // manager itself.
    GameObject* holder = MakeRect(canvas, "ReviewManager", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto* review = holder->AddComponent<ReviewManager>();
    engine::Ref<ReviewManager> ref(review);
    review->screen_black = MakeBackdrop(holder, "Screen_Black", kDim);
    GameObject* modal = MakeModalFrame(holder, "Modal_Review", {0.5f, 0.5f}, {0, 0}, {900, 900}, kPanel);
    review->modal_review = modal;
    auto* desc = MakeLabel(modal, "Text_DescReview", {0.5f, 1}, {0, -60}, {800, 100}, 38, kInk);
    desc->gameObject().transform.pivot = {0.5f, 1};
    desc->alignment = engine::Text::HAlign::Center;
    desc->SetFontTerm("System/GlobalFont");
    review->text_descReview = desc;
    for (int i = 0; i < 5; ++i) {
        // Stars are centred on the third: x runs -300, -150, 0, 150, 300. All start in the dimmed
        // colour, matching a rating not yet given.
        auto* star = MakeButton(modal, "Btn_Star" + std::to_string(i + 1), {0.5f, 0},
                                {(static_cast<float>(i) - 2) * 150.0f, 330}, {130, 130}, ReviewManager::DimStar());
        star->GetComponent<engine::Image>()->sprite = "atlas_global/Icon_Star";
        // Kept in rating order, so entry i is the star that gives i + 1.
        review->icon_star[static_cast<size_t>(i)] = star->GetComponent<engine::Image>();
        // A fresh constant for each pass, captured by value, so each handler keeps its own rating
        // from 1 to 5. Capturing the loop counter by reference would leave the handlers with a
        // dead variable.
        const int stars = i + 1;
        star->onClick.Bind("ReviewManager::RateGame", stars, [ref, stars] {
            if (auto* r = ref.get()) r->RateGame(stars);
        });
    }
    // MakeButton hands its label back through this pointer, which is used right after the call to
    // replace the plain text with a term.
    engine::Text* label = nullptr;
    auto* send = MakeButton(modal, "Btn_SendReview", {0.5f, 0}, {0, 130}, {420, 120}, Color(0.20f, 0.55f, 0.30f),
                            &label);
    label->SetTerm("UI/Btn_SendReview", "System/GlobalFont");
    send->onClick.Bind("ReviewManager::SendReview", [ref] {
        if (auto* r = ref.get()) r->SendReview();
    });
    review->btn_sendReview = &send->gameObject();
    // Same place and size as the send button, but only an image with no Button, so tapping it
    // sends nothing.
    GameObject* dimmed = MakeRect(modal, "Btn_SendDimmed", {0.5f, 0}, {0, 130}, {420, 120});
    dimmed->AddComponent<engine::Image>()->color = Color(0.6f, 0.6f, 0.6f);
    Caption(dimmed, "Label", "UI/Btn_SendReview", {0.5f, 0.5f}, {0, 0}, {420, 60}, 50, Color::White());
    review->btn_sendDimmed = dimmed;
    // Exactly one of the two send objects is visible: the dimmed one now, the real one once a star
    // is chosen. Whoever switches them has to change both.
    send->gameObject().SetActive(false);
    return holder;
}

// Builds the notification prompt in the same arrangement as the review: a holder that carries the
// manager, with the visible part in a child.
GameObject* BuildPushAllow(GameObject* canvas) {
    GameObject* holder = MakeRect(canvas, "AllowPushManager", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto* push = holder->AddComponent<AllowPushManager>();
    engine::Ref<AllowPushManager> ref(push);
    GameObject* screen = MakePanel(holder, "Screen_PushAllow", kDim);
    push->screen_pushAllow = screen;
    GameObject* frame = MakeRect(screen, "Frame_Title", {0.5f, 0.5f}, {0, 360}, {500, 80});
    frame->AddComponent<engine::Image>()->color = kBar;
    push->frame_title = frame;
    push->txt_title = Caption(frame, "Txt_Title", "Config/Title_Alarm", {0.5f, 0.5f}, {0, 0}, {500, 100}, 46,
                              Color::White());
    // The title, status and guide start with default terms; the manager keeps all three labels and
    // can change them to suit the current permission.
    push->txt_status = Caption(screen, "Txt_Status", "UI/Desc_AlarmStatus", {0.5f, 0.5f}, {0, 200}, {900, 60}, 40,
                               Color::White());
    push->txt_statusGuide = Caption(screen, "Txt_StatusGuide", "Message/info_PushAlowGuide", {0.5f, 0.5f}, {0, 0},
                                    {900, 240}, 36, Color::White());
    engine::Text* label = nullptr;
    auto* skip = MakeButton(screen, "Btn_SkipAllow", {0.5f, 0.5f}, {0, -300}, {420, 120}, Color(0.35f, 0.38f, 0.44f),
                            &label);
    label->SetTerm("UI/Btn_SkipAllow", "System/GlobalFont");
    skip->onClick.Bind("AllowPushManager::SkipAllow", [ref] {
        if (auto* p = ref.get()) p->SkipAllow();
    });
    push->btn_skipAllow = &skip->gameObject();
    // Only the screen is hidden. The holder stays active, so the component on it keeps running and
    // can open the screen later.
    screen->SetActive(false);
    return holder;
}

// The three hints hang under one holder with the tutorial component, which gets a pointer to each
// so that it can show them one at a time.
GameObject* BuildTutorial(GameObject* canvas) {
    GameObject* holder = MakeRect(canvas, "Tutorial_Ville", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto* tutorial = holder->AddComponent<Tutorial_Ville>();
    GameObject* bubble = MakeRect(holder, "BuyBldGuide", {0.5f, 0}, {0, 330}, {600, 110});
    bubble->AddComponent<engine::Image>()->color = Color(1, 0.97f, 0.80f);
    auto* label = MakeLabel(bubble, "Txt_BuyBuilding", {0.5f, 0.5f}, {0, 0}, {560, 60}, 38, kInk);
    label->alignment = engine::Text::HAlign::Center;
    label->SetFontTerm("System/GlobalFont");
    tutorial->obj_buyBldGuide = bubble;
    // This label has a font but no text yet, unlike the tile hint's, whose wording is fixed by a
    // term below.
    tutorial->txt_buyBuilding = label;
    GameObject* tileHint = MakeRect(holder, "TileBuildGuide", {0.5f, 0}, {0, 330}, {600, 110});
    tileHint->AddComponent<engine::Image>()->color = Color(1, 0.97f, 0.80f);
    auto* tileLabel = MakeLabel(tileHint, "Txt_TileBuild", {0.5f, 0.5f}, {0, 0}, {560, 100}, 36, kInk);
    tileLabel->alignment = engine::Text::HAlign::Center;
    tileLabel->SetTerm("Village/Title_TapMarkedTile", "System/GlobalFont");
    tutorial->obj_tileBuildGuide = tileHint;
    GameObject* mapHint = MakeRect(holder, "GoWorldmapGuide", {0.5f, 0}, {0, 230}, {200, 120});
    mapHint->AddComponent<engine::Image>()->sprite = "atlas_global/Icon_ArrowDown";
    tutorial->obj_goWorldmapGuide = mapHint;
    // The hints are hidden one by one and the holder is left active; hiding the holder would also
    // stop the component that has to show them.
    for (GameObject* hint : {bubble, tileHint, mapHint}) hint->SetActive(false);
    tutorial->obj_TileSelect = [](GameObject& root) { root.SetName("TileSelect"); };
    return holder;
}

}  // namespace

// The visitors' gauges on the right under the settings button: the tune count or the festival's
// countdown, and below them the lighthouse cruises still running, longest first.
void BuildVisitorGauges(GameObject* canvas, System_VilleU1& ville) {
    // The group is anchored to the canvas's top-right corner, while the gauges inside are placed
    // from the group's own top-left corner.
    GameObject* group = MakeRect(canvas, "VisitorGauges", {1, 1}, {-190, -385}, {360, 100});
    auto* gauges = group->AddComponent<VisitorGauges>();
    // Returns the gauge and passes its fill image out through `fillImage`. `iconObj` may be null
    // for a gauge whose icon needs no later access, as with the cruises.
    const auto bar = [&](GameObject* parent, const std::string& name, const char* sprite, Color fill,
                         engine::Ref<engine::Image>& fillImage, engine::Ref<GameObject>* iconObj) {
        // Placed by its left edge, as the cruise gauges' slots are.
        GameObject* gauge = MakeRect(parent, name, {0, 1}, {VisitorGauges::kCruiseX, -40}, {340, 72});
        // Set after MakeRect, so the x given above now means the left edge.
        gauge->transform.pivot = {0, 0.5f};
        gauge->AddComponent<engine::Image>()->color = kChip;
        // Shifted right by 30 to clear the icon: in a gauge 340 wide the icon covers 9 to 71 and
        // the bar 70 to 330.
        auto* inner = MakeImage(gauge, "Fill", {0.5f, 0.5f}, {30, 0}, {260, 32}, fill);
        // A horizontal fill lets the bar shrink by its fill amount, with no change to its size or
        // position.
        inner->fillMethod = engine::Image::FillMethod::Horizontal;
        fillImage = inner;
        auto* icon = MakeImage(gauge, "Icon", {0, 0.5f}, {40, 0}, {62, 62}, Color::White(),
                               ville::AtlasSprite(ville.atlas_global, sprite));
        if (iconObj) *iconObj = &icon->gameObject();
        return gauge;
    };
    gauges->gaugeObj_Tune = bar(group, "Gauge_Tune", "Icon_Festival", Color(0.55f, 0.80f, 0.98f), gauges->gauge_Tune,
                                &gauges->icon_Tune);
    GameObject* festival = bar(group, "Gauge_Festival", "Icon_Festival", Color(0.98f, 0.72f, 0.30f),
                               gauges->gauge_Festival, &gauges->icon_Festival);
    // Added after the bar has made its fill, so the countdown draws over the colour.
    gauges->timer_Festival = Value(festival, "Timer_Festival", {0.5f, 0.5f}, {30, 0}, {200, 50}, 34);
    // The festival gauge lies exactly where the tune gauge does, so it waits hidden while the tune
    // count is shown.
    festival->SetActive(false);
    gauges->gaugeObj_Festival = festival;
    // The tune count, shown on the tune gauge.
    if (auto* crowdObj = GameObject::Find("VisitorManager"))
        if (auto* crowd = crowdObj->GetComponent<VisitorManager>()) {
            // Reached only if the VisitorManager object and its component exist by now. Otherwise
            // the gauges are still built, but the manager gets neither the group nor the label,
            // and no error is raised.
            crowd->visitorGauges = group;
            crowd->txt_tuneCount = Value(gauges->gaugeObj_Tune.get(), "Txt_TuneCount", {0.5f, 0.5f}, {30, 0},
                                         {200, 50}, 34);
        }
    for (int k = 0; k < VisitorGauges::kSlots; ++k) {
        const auto at = static_cast<size_t>(k);
        GameObject* cruise = bar(group, "Gauge_Cruise" + std::to_string(k + 1), "Icon_LightHouse",
                                 Color(0.45f, 0.85f, 0.65f), gauges->gauge_Cruise[at], nullptr);
        // Overrides the position that `bar` gave, which is the tune gauge's place. Slot 0 lies at
        // kCruiseTop and each further slot is one kCruiseStep on.
        cruise->transform.anchoredPosition = {VisitorGauges::kCruiseX,
                                              VisitorGauges::kCruiseTop + VisitorGauges::kCruiseStep * static_cast<float>(k)};
        // A second picture at the right end, beside the lighthouse on the left. Grade 1 is only
        // the starting image; the one for the actual grade comes from Img_Cruises.
        gauges->icon_Cruise[at] = MakeImage(cruise, "Icon_Grade", {1, 0.5f}, {-30, 0}, {50, 50}, Color::White(),
                                            "atlas_global/Img_Cruise_Grade1");
        gauges->timer_Cruise[at] = Value(cruise, "Timer_Cruise", {0.5f, 0.5f}, {20, 0}, {200, 50}, 32);
        // Each slot waits hidden until a cruise uses it, so idle slots leave no empty bars on
        // screen.
        cruise->SetActive(false);
        gauges->obj_CruiseGauge[at] = cruise;
    }
    // One picture a cruise grade, as the lighthouse shows them.
    for (size_t g = 0; g < gauges->Img_Cruises.size(); ++g)
        gauges->Img_Cruises[g] = ville::AtlasSprite(ville.atlas_global, "Img_Cruise_Grade" + std::to_string(g + 1));
}

// Call once per canvas, after `ville` has its atlas and code. The calls below set the drawing
// order, so moving one changes what covers what.
void BuildVillageHud(GameObject* canvas, System_VilleU1& ville) {
    BuildHeader(canvas, ville);
    BuildVisitorGauges(canvas, ville);
    // The over-tile overlays (timers, bubbles) live here so a first-level modal can hide them all.
    ville.OverUI_Container = MakeRect(canvas, "OverUI_Container", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    // The status bubbles (gold, garbage) have their own container: they stay while a panel hides
    // the timers.
    ville.OverStatusUI_Container = MakeRect(canvas, "OverStatusUI_Container", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    // Built after the two overlay containers, so the guides are drawn over timers and status
    // bubbles.
    ville.obj_tutorialManager = BuildTutorial(canvas);
    // The collection under every panel, its button below the missions'.
    BuildVillageCollection(canvas, ville, {100, -455});

    // The modals after the display and the guides, so they draw over them; the prompts that take
    // over from the level-up presentation come last, over its backdrop.
    BuildLevelUp(canvas, ville);
    // After the level-up modal, so if both are open the notice lies on top.
    BuildNewContent(canvas, ville);
    // Created without a parent: it holds logic, and its windows are put on the canvas separately.
    GameObject* special = GameObject::Create("SpecialBldManager");
    // At most one manager is added. With a code other than these three, the object still exists
    // and is still handed on, but carries no manager component.
    if (ville.villeCode == "V001") {
        auto* v1 = special->AddComponent<V1_SpecialBldManager>();
        // Only V001 builds the review prompt, and it is the V1 manager, not `ville`, that keeps
        // it.
        v1->obj_reviewManager = BuildReview(canvas);
    } else if (ville.villeCode == "V002") {
        special->AddComponent<V2_SpecialBldManager>();
    } else if (ville.villeCode == "V003") {
        special->AddComponent<V3_SpecialBldManager>();
    }
    ville.obj_specialBldManager = special;
    // Must follow the branch above, so that the village's manager is already on the object when
    // the modals are built for it.
    BuildSpecialBldModals(canvas, *special, ville);
    GameObject* tracking = GameObject::Create("AppTracking");
    tracking->AddComponent<AppTracking>();
    ville.obj_ATTallowManager = tracking;
    // The last thing added to the canvas, so the permission prompt covers every modal built before
    // it.
    ville.obj_PushAllowManager = BuildPushAllow(canvas);
}

}  // namespace scenes
