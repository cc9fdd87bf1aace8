/*
 * Builds the demolition dialog and stores its parts in the village manager's fields, through which
 * the manager can show and fill it. Its two buttons call DestroyDecider and DestroyCancel on that
 * manager, and the overlay template is stored last.
 */
#include "scenes/DestroyConfirm.h"

#include <string>

#include "buildings/UI_OverDestroy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "village/System_VilleU1.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace palette;

void BuildDestroyConfirm(GameObject* canvas, System_VilleU1& ville) {
    // The inventory's sale confirmation fills the same field, so whichever is built first makes
    // the dark screen and the other reuses it.
    if (!ville.screenBlack_Depth2) {
        ville.screenBlack_Depth2 = MakeBackdrop(canvas, "screenBlack_Depth2", kBackdrop);
    }
    GameObject* modal = MakeModalFrame(canvas, "modal_ConfirmDestroy", {0.5f, 0.5f}, {0, 0}, {900, 600}, kPanel);
    ville.modal_ConfirmDestroy = modal;

    auto* title = MakeLabel(modal, "Txt_Title", {0.5f, 1}, {0, -70}, {760, 90}, 52, kInk);
    title->SetTerm("Village/Title_Demolish", kGlobalFont);
    // The text sits at the top and grows down; the frame takes its height + 480.
    auto* desc = MakeLabel(modal, "txt_descDestory", {0.5f, 1}, {0, -150}, {780, 100}, 38, kInk);
    desc->transform().pivot = {0.5f, 1};
    desc->wrap = true;
    desc->SetFontTerm(kGlobalFont);
    ville.txt_descDestory = desc;

    // Anchored to the bottom edge, as the buttons are, so they keep their places when the frame's
    // height changes with the text. The row covers 185 to 275 units up, 35 above the buttons,
    // which end at 150.
    GameObject* workers = MakeRect(modal, "group_returnWorker", {0.5f, 0}, {0, 230}, {400, 90});
    MakeRect(workers, "Icon_Worker", {0, 0.5f}, {50, 0}, {72, 72})->AddComponent<engine::Image>()->sprite =
        "atlas_global/Icon_Worker";
    auto* change = MakeLabel(workers, "txt_returnWorker", {0.5f, 0.5f}, {40, 0}, {240, 80}, 44, kInk);
    change->SetFontTerm("System/SingleFont");
    ville.txt_returnWorker = change;

    BindVille(
        MakeTermButton(modal, "Btn_Destroy", {0.5f, 0}, {170, 90}, {320, 120}, kDanger, "Village/Btn_Demolish", 40),
        "System_VilleU1::DestroyDecider", ville, &System_VilleU1::DestroyDecider);
    BindVille(MakeTermButton(modal, "Btn_Cancel", {0.5f, 0}, {-170, 90}, {320, 120}, kGrey, "Config/Btn_Cancel", 40),
              "System_VilleU1::DestroyCancel", ville, &System_VilleU1::DestroyCancel);

    ville.UI_OverDestroyGroup = UI_OverDestroy::Template();
}

}  // namespace scenes
