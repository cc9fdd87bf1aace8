/*
 * Builds the modal windows for a village's special buildings, plus the trophy modal, the unlock
 * notice and the gold bubbles of the cable cabins. BuildSpecialBldModals looks for a manager on
 * the given object, has BuildModal fill that manager's SpecialModal fields with the new widgets,
 * then ties the upgrade and close buttons to the manager's methods. The modals and their managers
 * share one backdrop object. Click handlers hold an engine::Ref and test it before calling, so a
 * click after the target is gone does nothing. WireCableCabins works separately on cabins that
 * already exist, and links bubble, cabin and manager together.
 */
#include "scenes/SpecialBldModals.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "village_features/CableCar_Control.h"
#include "village_features/ModalTrophy.h"
#include "village_features/SpecialBldTapPoints.h"
#include "village_features/V1_SpecialBldManager.h"
#include "village_features/V2_SpecialBldManager.h"
#include "village_features/V3_SpecialBldManager.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace palette;

namespace {

// Width of an upgrade modal; the 860-wide bonus rows leave 40 free on either side.
constexpr float kWidth = 940;
const Color kFx(1.0f, 0.85f, 0.30f, 0.9f);

// Makes a one-line value label, centred both ways. It gets a font term but no text term, because
// its content is written by code. Wrapping is off, so a long figure runs past its box instead of
// breaking onto a second line that the rows have no room for.
engine::Text* Figure(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, float fontSize) {
    auto* t = MakeTermLabel(parent, name, {0.5f, 0.5f}, pos, size, fontSize, kInk);
    t->alignment = engine::Text::HAlign::Center;
    t->verticalAlignment = engine::Text::VAlign::Middle;
    t->wrap = false;
    t->SetFontTerm("System/SingleFont");
    return t;
}

// The strings that differ between upgrade modals. `name` becomes part of the object's name
// ("Donkey" gives "modal_Donkey"), while title, description and captions are text terms. The
// pointers are kept as they are, so they should point to string literals, as in the calls below.
struct Layout {
    const char* name;   // "Donkey", "CableCar" ..
    const char* title;  // term
    const char* desc;   // term
    // One caption per bonus row; the row loop in BuildModal reads exactly three.
    const char* captions[3];
};

// The frame, title, level, description, three bonus lines, the upgrade button with its cost and
// max groups, the effect and the close button. `currency` is the local currency's sprite; a
// Mati modal (no gold) passes `mati`.
GameObject* BuildModal(GameObject* canvas, SpecialModal& ui, const Layout& l, const char* currency, bool mati) {
    // The modal is stored in `ui` first because BindClose later reads it from there to attach the
    // close sprite.
    GameObject* modal = MakeModalFrame(canvas, std::string("modal_") + l.name, {0.5f, 0.5f}, {0, 0}, {kWidth, 1300},
                                       kPanel);
    ui.modal = modal;
    auto* title = MakeTermLabel(modal, "Txt_Title", {0.5f, 1}, {0, -70}, {760, 70}, 52, kInk, l.title);
    title->alignment = engine::Text::HAlign::Center;
    auto* level = Figure(modal, "txt_Level", {0, 0}, {400, 56}, 40);
    // Figure anchors its label to the parent's centre, so the level line is re-anchored here to
    // the top edge, 140 below it. It then stays beside the title when the modal's height changes.
    level->gameObject().transform.anchorMin = level->gameObject().transform.anchorMax = {0.5f, 1};
    level->gameObject().transform.anchoredPosition = {0, -140};
    ui.txt_level = level;
    auto* desc = MakeTermLabel(modal, "txt_Desc", {0.5f, 1}, {0, -180}, {820, 100}, 34, kSoftInk, l.desc);
    desc->alignment = engine::Text::HAlign::Center;
    // With the pivot on its top edge, the description keeps its top at 180 below the modal's edge
    // and a taller box extends downwards, away from the level line.
    desc->gameObject().transform.pivot = {0.5f, 1};
    ui.txt_desc = desc;
    // The lines and the button hang from the bottom, so the modal's growth with its description
    // keeps them in place.
    for (size_t k = 0; k < 3; ++k) {
        // Rows stand 150 apart and are 130 high, which leaves a gap of 20: k = 0, 1, 2 gives
        // heights 760, 610 and 460 above the bottom edge.
        GameObject* row = MakeRect(modal, "group_Buff" + std::to_string(k + 1), {0.5f, 0},
                                   {0, 760.0f - 150.0f * static_cast<float>(k)}, {860, 130});
        row->AddComponent<engine::Image>()->color = kCard;
        auto* caption = MakeTermLabel(row, "Caption", {0, 0.5f}, {150, 0}, {260, 60}, 34, kInk, l.captions[k]);
        caption->alignment = engine::Text::HAlign::Center;
        caption->verticalAlignment = engine::Text::VAlign::Middle;
        // The values are stored in pairs, left at 2k and right at 2k + 1, so row 3 (k = 2) fills
        // slots 4 and 5. The cable car code below relies on slot 5 being the right-hand value of
        // row 3.
        ui.txt_buff[2 * k] = Figure(row, "txt_Buff_L", {-20, 0}, {220, 60}, 40);
        Figure(row, "Arrow", {120, 0}, {60, 60}, 40)->SetText(">");
        ui.txt_buff[2 * k + 1] = Figure(row, "txt_Buff_R", {270, 0}, {220, 60}, 40);
    }
    engine::Text* label = nullptr;
    auto* button = MakeButton(modal, "btn_Upgrade", {0.5f, 0}, {0, 170}, {560, 170}, kAction, &label);
    // MakeButton has written the label through the pointer passed to it. The label is moved to the
    // button's upper half, since the lower half holds either the cost or the max-level mark.
    label->SetTerm("SpecialBld/Btn_Upgrade", "System/GlobalFont");
    label->fontSize = 40;
    label->gameObject().transform.anchoredPosition = {0, 40};
    label->gameObject().transform.sizeDelta = {540, 60};
    // What is kept is the button's Image, not its Button; the click handler is bound separately
    // through the returned object.
    ui.btn_upgrade = button->GetComponent<engine::Image>();
    GameObject* cost = MakeRect(&button->gameObject(), "group_BtnCost", {0.5f, 0.5f}, {0, -30}, {540, 70});
    ui.group_btnCost = cost;
    // With a single price the icon and its figure sit near the middle (-90 and 20). With two
    // prices they move left (-250 and -130) to make room for the gold pair at 40 and 160.
    auto* icon = MakeImage(cost, "Icon_Currency", {0.5f, 0.5f}, {mati ? -90.0f : -250.0f, 0}, {46, 46}, Color::White(),
                           ville::GlobalSprite(mati ? "Mati_s" : currency));
    (void)icon;
    ui.txt_btnCurrency = Figure(cost, "txt_BtnCurrency", {mati ? 20.0f : -130.0f, 0}, {200, 56}, 36);
    ui.txt_btnCurrency->color = Color::White();
    // For a Mati modal this block is skipped and `ui.txt_btnGold` is not assigned, so code that
    // writes the gold price has to allow for that.
    if (!mati) {
        MakeImage(cost, "Icon_Gold", {0.5f, 0.5f}, {40, 0}, {46, 46}, Color::White(), ville::GlobalSprite("Gold_s"));
        ui.txt_btnGold = Figure(cost, "txt_BtnGold", {160, 0}, {200, 56}, 36);
        ui.txt_btnGold->color = Color::White();
    }
    // Takes the same place and size as the cost group, so the two must not be shown together. It
    // starts hidden, with the cost visible.
    auto* max = MakeTermLabel(&button->gameObject(), "group_BtnMax", {0.5f, 0.5f}, {0, -30}, {540, 70}, 44,
                              Color::White(), "UI/MaxLevel");
    max->alignment = engine::Text::HAlign::Center;
    max->gameObject().SetActive(false);
    ui.group_btnMax = &max->gameObject();
    // Centred on the same point as the button but larger (620 by 210 against 560 by 170), so it
    // shows as a rim of 30 at the sides and 20 above and below.
    auto* fx = MakeImage(modal, "FX_Upgrade", {0.5f, 0}, {0, 170}, {620, 210}, kFx);
    fx->gameObject().SetActive(false);
    // The effect covers the button's area, so it must not take the taps meant for the button.
    fx->raycastTarget = false;
    // It is created after the button; moving it to the front of the child list puts it behind the
    // button and the rows.
    fx->gameObject().SetAsFirstSibling();
    ui.FX_upgrade = &fx->gameObject();
    return &button->gameObject();
}

// M is deduced from both the manager and the method pointer, and the two must agree. A method that
// the manager merely inherits has its base class's type and would not compile here. The object
// must carry a Button, as the one returned by BuildModal does.
template <class M>
void BindButton(GameObject& button, const std::string& name, M* manager, void (M::*fn)()) {
    engine::Ref<M> ref(manager);
    button.GetComponent<engine::Button>()->onClick.Bind(name, [ref, fn] {
        if (auto* m = ref.get()) (m->*fn)();
    });
}

// Call this after BuildModal, which sets `ui.modal`; the close sprite is created as a child of
// that modal.
template <class M>
void BindClose(SpecialModal& ui, const std::string& name, M* manager, void (M::*fn)()) {
    engine::Ref<M> ref(manager);
    MakeCloseSprite(ui.modal.get())->onClick.Bind(name, [ref, fn] {
        if (auto* m = ref.get()) (m->*fn)();
    });
}

// The component sits on a full-size holder and the visible frame is its child, so the frame can be
// hidden while the object with the logic stays active.
GameObject* BuildUnlockInfo(GameObject* canvas, GameObject* screenBlack) {
    GameObject* holder = MakeRect(canvas, "Modal_UnlockInfo", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto* info = holder->AddComponent<Modal_UnlockInfo>();
    info->screenBlack = screenBlack;
    GameObject* modal = MakeModalFrame(holder, "modal_unlockInfo", {0.5f, 0.5f}, {0, 0}, {800, 520}, kPanel);
    info->modal_unlockInfo = modal;
    auto* title = MakeTermLabel(modal, "Txt_Title", {0.5f, 1}, {0, -70}, {700, 70}, 50, kInk, "SpecialBld/Title_Locked");
    title->alignment = engine::Text::HAlign::Center;
    // BuildUnlockInfoModal finds this label by the path "modal_unlockInfo/Txt_Desc" to change its
    // term. Renaming either object would make that lookup fail silently and leave this wording in
    // place.
    auto* desc = MakeTermLabel(modal, "Txt_Desc", {0.5f, 1}, {0, -170}, {700, 60}, 36, kSoftInk,
                               "SpecialBld/Desc_UnlockLevel");
    desc->alignment = engine::Text::HAlign::Center;
    auto* level = Figure(modal, "txt_unlockLevel", {0, -80}, {300, 120}, 96);
    info->txt_unlockLevel = level;
    engine::Ref<Modal_UnlockInfo> ref(info);
    MakeCloseSprite(modal)->onClick.Bind("Modal_UnlockInfo::DeactiveUnlockInfoModal", [ref] {
        if (auto* m = ref.get()) m->DeactiveUnlockInfoModal();
    });
    return holder;
}

// The trophy's mission modal: picture, mission title and description, the grade's description.
void BuildTrophyModal(GameObject* canvas, GameObject* screenBlack) {
    // Same split as the unlock notice: the component is on the holder, the frame below it. The
    // three texts are made without a term and the picture without a sprite, as they depend on the
    // trophy being shown.
    GameObject* holder = MakeRect(canvas, "ModalTrophy", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto* trophy = holder->AddComponent<ModalTrophy>();
    trophy->screenBlack = screenBlack;
    GameObject* modal = MakeModalFrame(holder, "modal_trophyInfo", {0.5f, 0.5f}, {0, 0}, {900, 1100}, kPanel);
    trophy->modal_trophyInfo = modal;
    auto* title = MakeTermLabel(modal, "txt_missionTitle", {0.5f, 1}, {0, -80}, {760, 70}, 50, kInk);
    title->alignment = engine::Text::HAlign::Center;
    trophy->txt_missionTitle = title;
    trophy->trophyImage = MakeImage(modal, "trophyImage", {0.5f, 1}, {0, -330}, {360, 360}, Color::White());
    // Pictures keep their proportions inside the square box instead of being stretched to fill it.
    trophy->trophyImage->preserveAspect = true;
    auto* grade = MakeTermLabel(modal, "txt_bldDesc", {0.5f, 1}, {0, -560}, {760, 60}, 40, kInk);
    grade->alignment = engine::Text::HAlign::Center;
    trophy->txt_bldDesc = grade;
    auto* desc = MakeTermLabel(modal, "txt_missionDesc", {0.5f, 1}, {0, -700}, {760, 160}, 36, kSoftInk);
    desc->alignment = engine::Text::HAlign::Center;
    trophy->txt_missionDesc = desc;
    engine::Ref<ModalTrophy> ref(trophy);
    MakeCloseSprite(modal)->onClick.Bind("ModalTrophy::DeactiveTrophyModal", [ref] {
        if (auto* m = ref.get()) m->DeactiveTrophyModal();
    });
}

}  // namespace

// The manager found on `special` decides which upgrade modals are built, and the first match wins.
// Without a match none are built, but the trophy modal and the unlock notice still are.
GameObject* BuildSpecialBldModals(GameObject* canvas, GameObject& special, System_VilleU1& ville) {
    (void)ville;
    GameObject* holder = MakeRect(canvas, "SpecialBldModals", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    // Created before the modals, so as the first child it lies beneath them.
    GameObject* screenBlack = MakeBackdrop(holder, "screenBlack", kBackdrop);
    const char* carrot = "Icon_Local(Carrot)";
    const char* cocktail = "Icon_Local(Cocktail)";
    const char* sunset = "Icon_Local(Sunset)";
    if (auto* v1 = special.GetComponent<V1_SpecialBldManager>()) {
        v1->screenBlack = screenBlack;
        GameObject* b = BuildModal(holder, v1->donkey,
                                   {"Donkey", "Village/Title_DonkeyRoad", "SpecialBld/Desc_DonkeyRoad",
                                    {"SpecialBld/Buff_Visitors", "SpecialBld/Buff_Score", "SpecialBld/Buff_Gold"}},
                                   carrot, false);
        BindButton(*b, "V1_SpecialBldManager::UpgradeDonkey", v1, &V1_SpecialBldManager::UpgradeDonkey);
        BindClose(v1->donkey, "V1_SpecialBldManager::DeactiveDonkeyModal", v1, &V1_SpecialBldManager::DeactiveDonkeyModal);

        // `b` is reused for the next button, so the previous one has to be bound before this
        // assignment.
        b = BuildModal(holder, v1->cable,
                       {"CableCar", "Village/Title_CableCar", "SpecialBld/Desc_CableCar",
                        {"SpecialBld/Buff_Visitors", "SpecialBld/Buff_CabinGold", "SpecialBld/Buff_Cabins"}},
                       "Mati_s", true);
        BindButton(*b, "V1_SpecialBldManager::UpgradeCable", v1, &V1_SpecialBldManager::UpgradeCable);
        BindClose(v1->cable, "V1_SpecialBldManager::DeactiveCableModal", v1, &V1_SpecialBldManager::DeactiveCableModal);
        // Line 3's right-hand part, the next-cabin note below it, and the cap's mark.
        GameObject* line3 = v1->cable.txt_buff[5]->gameObject().parent();
        // The new value and the arrow are moved under one parent so that a single switch hides
        // both. That parent is centred in the row and has the row's size (860 by 130), so with
        // their local placement kept they stay where they were.
        GameObject* right = MakeRect(line3, "obj_cableCountR", {0.5f, 0.5f}, {0, 0}, {860, 130});
        v1->cable.txt_buff[5]->gameObject().SetParent(right, false);
        line3->FindChild("Arrow")->SetParent(right, false);
        v1->obj_cableCountR = right;
        // A child of the row and not of `right`, so the note can be switched independently of the
        // value and arrow.
        GameObject* next = MakeRect(line3, "obj_cableCountNextLvR", {0.5f, 0}, {200, -30}, {400, 40});
        auto* nextCaption = MakeTermLabel(next, "Caption", {0.5f, 0.5f}, {-80, 0}, {200, 40}, 28, kSoftInk,
                                          "SpecialBld/Buff_NextCabin");
        nextCaption->alignment = engine::Text::HAlign::Right;
        v1->txt_cableBuff3_NextLv = Figure(next, "txt_cableBuff3_NextLv", {90, 0}, {160, 40}, 28);
        v1->obj_cableCountNextLvR = next;
        // Overlaps the right-hand value (240 against 270), hence hidden at first: the mark is
        // meant to replace that value, not to stand beside it.
        auto* mark = MakeTermLabel(line3, "obj_cableCountMax", {0.5f, 0.5f}, {240, 0}, {220, 60}, 40, kInk,
                                   "UI/MaxLevel");
        mark->alignment = engine::Text::HAlign::Center;
        mark->gameObject().SetActive(false);
        v1->obj_cableCountMax = &mark->gameObject();

        b = BuildModal(holder, v1->cathedral,
                       {"Cathedral", "Village/Title_Cathedral", "SpecialBld/Desc_Cathedral",
                        {"SpecialBld/Buff_Visitors", "SpecialBld/Buff_Score", "SpecialBld/Buff_Gold"}},
                       "Mati_s", true);
        BindButton(*b, "V1_SpecialBldManager::UpgradeCathedral", v1, &V1_SpecialBldManager::UpgradeCathedral);
        BindClose(v1->cathedral, "V1_SpecialBldManager::DeactiveCathedralModal", v1,
                  &V1_SpecialBldManager::DeactiveCathedralModal);
    } else if (auto* v2 = special.GetComponent<V2_SpecialBldManager>()) {
        v2->screenBlack = screenBlack;
        GameObject* b = BuildModal(holder, v2->parasol,
                                   {"Parasol", "Village/Title_Parasol", "SpecialBld/Desc_Parasol",
                                    {"SpecialBld/Buff_Visitors", "SpecialBld/Buff_Score", "SpecialBld/Buff_Gold"}},
                                   cocktail, false);
        BindButton(*b, "V2_SpecialBldManager::UpgradeParasol", v2, &V2_SpecialBldManager::UpgradeParasol);
        BindClose(v2->parasol, "V2_SpecialBldManager::DeactiveParasolModal", v2, &V2_SpecialBldManager::DeactiveParasolModal);
    } else if (auto* v3 = special.GetComponent<V3_SpecialBldManager>()) {
        v3->screenBlack = screenBlack;
        GameObject* b = BuildModal(holder, v3->castle,
                                   {"Castle", "Village/Title_OldCastle", "SpecialBld/Desc_OldCastle",
                                    {"SpecialBld/Buff_Visitors", "SpecialBld/Buff_Score", "SpecialBld/Buff_Gold"}},
                                   sunset, false);
        BindButton(*b, "V3_SpecialBldManager::UpgradeCastle", v3, &V3_SpecialBldManager::UpgradeCastle);
        BindClose(v3->castle, "V3_SpecialBldManager::DeactiveCastleModal", v3, &V3_SpecialBldManager::DeactiveCastleModal);
    }
    BuildTrophyModal(holder, screenBlack);
    // Built last, so the notice lies above the other modals in the holder.
    return BuildUnlockInfo(holder, screenBlack);
}

}  // namespace scenes

namespace scenes {

// Does nothing without a container or a V1_SpecialBldManager. Entries of `cabins` must not be
// null, and their order matters because the last four are treated differently.
void WireCableCabins(GameObject* container, const std::vector<GameObject*>& cabins, GameObject& special) {
    auto* v1 = special.GetComponent<V1_SpecialBldManager>();
    if (!container || !v1) return;
    for (size_t k = 0; k < cabins.size(); ++k) {
        auto* control = cabins[k]->GetComponent<CableCar_Control>();
        // A cabin without the control gets no bubble but still uses up its number, so bubble names
        // keep matching cabin positions.
        if (!control) continue;
        GameObject* holder = MakeRect(container, "UI_CablecarReward_" + std::to_string(k + 1), {0, 0}, {0, 0}, {120, 120});
        auto* reward = holder->AddComponent<UI_CablecarReward>();
        reward->targetObject = cabins[k];
        auto* bubble = MakeButton(holder, "UI_RewardGold", {0.5f, 0.5f}, {0, 0}, {110, 110}, Color(1, 1, 1, 0.95f));
        bubble->GetComponent<engine::Image>()->sprite = ville::GlobalSprite("Gold_s");
        engine::Ref<UI_CablecarReward> ref(reward);
        bubble->onClick.Bind("UI_CablecarReward::GetReward", [ref] {
            if (auto* r = ref.get()) r->GetReward();
        });
        reward->UI_RewardGold = &bubble->gameObject();
        auto* amount = MakeTermLabel(holder, "UI_RewardGoldAmount", {0.5f, 0.5f}, {0, 0}, {260, 60}, 40,
                                     Color(1.0f, 0.90f, 0.35f));
        amount->alignment = engine::Text::HAlign::Center;
        amount->wrap = false;
        amount->SetFontTerm("System/SingleFont");
        reward->UI_RewardGoldAmount = &amount->gameObject();
        reward->txt_rewardGold = amount;
        // The link goes both ways: the reward follows the cabin through `targetObject`, and the
        // cabin's control reaches its bubble through `UI_Reward`.
        control->UI_Reward = holder;
        // Index of the first extra cabin. With 6 cabins it is 2, so cabins 2 to 5 go to slots 0 to
        // 3. With fewer than 4 it equals the size, so no cabin counts as extra and the subtraction
        // cannot wrap below zero.
        const size_t extra = cabins.size() >= 4 ? cabins.size() - 4 : cabins.size();
        if (k >= extra) {
            // Indexing does not create slots, so `locked_CableCar` must already have room for
            // four.
            v1->locked_CableCar[k - extra] = cabins[k];
            holder->SetActive(false);
        }
    }
}

// Reuses the village notice and changes only its description term.
GameObject* BuildUnlockInfoModal(GameObject* canvas, GameObject* screenBlack) {
    GameObject* holder = BuildUnlockInfo(canvas, screenBlack);
    // The map's notices count island levels.
    if (auto* desc = holder->FindChild("modal_unlockInfo/Txt_Desc"))
        if (auto* text = desc->GetComponent<engine::Text>()) text->SetTerm("SpecialBld/Desc_UnlockIslandLevel");
    return holder;
}

}  // namespace scenes
