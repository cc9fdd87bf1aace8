/*
 * Builds two hidden modals on the canvas, the build modal and the same-building question, each
 * with its own dark screen behind it. The created objects are stored in the village manager's
 * fields, and the buttons call back into its methods; nothing here shows or hides anything after
 * construction. The manager is the only link between this layout and its behaviour, so a field
 * left unset here is missing for the handlers.
 */
#include "scenes/BuildModal.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "village/System_VilleU1.h"

namespace scenes {

using engine::Color;
using engine::GameObject;

namespace {

const Color kPanel(0.97f, 0.95f, 0.90f);
const Color kInk(0.20f, 0.18f, 0.16f);
const Color kBackdrop(0, 0, 0, 0.55f);
const Color kDark(0, 0, 0, 0.7f);
const Color kConfirm(0.25f, 0.60f, 0.35f);
const Color kCancel(0.55f, 0.55f, 0.60f);
const Color kClose(0.80f, 0.36f, 0.32f);
constexpr const char* kFont = "System/GlobalFont";

using Handler = void (System_VilleU1::*)();

// The click handler holds a Ref and looks the manager up at each click, so a click after the
// manager is gone does nothing instead of using a dead pointer.
void Bind(engine::Button* button, const std::string& handler, System_VilleU1& ville, Handler fn) {
    engine::Ref<System_VilleU1> ref(&ville);
    button->onClick.Bind(handler, [ref, fn] {
        if (auto* v = ref.get()) (v->*fn)();
    });
}

engine::Button* TermButton(GameObject* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 pos,
                           engine::Vec2 size, Color color, const char* term) {
    engine::Text* label = nullptr;
    auto* button = MakeButton(parent, name, anchor, pos, size, color, &label);
    label->SetFontTerm(kFont);
    label->SetTerm(term);
    label->fontSize = 44;
    return button;
}

}  // namespace

void BuildBuildModal(GameObject* canvas, System_VilleU1& ville) {
    auto* backdrop = MakePanel(canvas, "Screen_BldInfo", kBackdrop);
    backdrop->SetActive(false);
    ville.screen_BldInfo = backdrop;

    // Hangs from its top edge, so the layout rule of the building panels can grow it downwards.
    GameObject* modal = MakeRect(canvas, "Modal_BldBuild", {0.5f, 0.5f}, {0, 480}, {900, 960});
    // With the pivot on the top edge, 480 above the centre, a height of 960 reaches down to -480:
    // centred at first, while extra height only lowers the bottom edge.
    modal->transform.pivot = {0.5f, 1};
    modal->AddComponent<engine::Image>()->color = kPanel;
    modal->SetActive(false);
    ville.modal_BldBuild = modal;
    ville.group_bldBuildTopContent = MakeRect(modal, "Group_TopContent", {0.5f, 1}, {0, -200}, {840, 360});
    // Anchored to the bottom edge, like Btn_Build, so both move down when the modal grows, while
    // the top content keeps its distance from the top.
    ville.group_bldBuildBotContent = MakeRect(modal, "Group_BotContent", {0.5f, 0}, {0, 220}, {840, 240});
    Bind(TermButton(modal, "Btn_Build", {0.5f, 0}, {0, 100}, {420, 120}, kConfirm, "Config/Btn_Confirm"),
         "System_VilleU1::ProceedBuild", ville, &System_VilleU1::ProceedBuild);
    engine::Text* x = nullptr;
    auto* close = MakeButton(modal, "Btn_Close", {1, 1}, {-64, -64}, {96, 96}, kClose, &x);
    x->SetText("X");
    x->fontSize = 48;
    Bind(close, "System_VilleU1::DeactiveBldBuildModal", ville, &System_VilleU1::DeactiveBldBuildModal);

    // The same-building question, a second-level modal over the build modal.
    auto* dark = MakePanel(canvas, "ScreenBlack_Depth2", kDark);
    dark->SetActive(false);
    ville.screenBlack_Depth2 = dark;
    GameObject* confirm = MakeRect(canvas, "Modal_ConfirmSameBuild", {0.5f, 0.5f}, {0, 0}, {820, 520});
    confirm->AddComponent<engine::Image>()->color = kPanel;
    confirm->SetActive(false);
    ville.modal_ConfirmSameBuild = confirm;
    auto* desc = MakeLabel(confirm, "Txt_DescSameBuild", {0.5f, 1}, {0, -130}, {740, 70}, 38, kInk);
    desc->SetFontTerm(kFont);
    desc->SetTerm("Village/Desc_SameBuildConfirm");
    ville.txt_descSameBuild = desc;
    // Runs the same ProceedBuild as Btn_Build, with no argument to tell the two apart; any
    // difference has to come from the manager's own state.
    Bind(TermButton(confirm, "Btn_ConfirmSameBuild", {0.5f, 0}, {-190, 110}, {340, 120}, kConfirm,
                    "Config/Btn_Confirm"),
         "System_VilleU1::ProceedBuild", ville, &System_VilleU1::ProceedBuild);
    Bind(TermButton(confirm, "Btn_CancelSameBuild", {0.5f, 0}, {190, 110}, {340, 120}, kCancel, "Config/Btn_Cancel"),
         "System_VilleU1::DeactiveSameBuildModal", ville, &System_VilleU1::DeactiveSameBuildModal);
}

}  // namespace scenes
