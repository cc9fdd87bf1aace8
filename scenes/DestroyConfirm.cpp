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

namespace {

const Color kPanel(0.97f, 0.95f, 0.90f);
const Color kInk(0.20f, 0.18f, 0.16f);
const Color kBackdrop(0, 0, 0, 0.55f);
const Color kDanger(0.85f, 0.38f, 0.32f);
const Color kGrey(0.62f, 0.62f, 0.62f);
const Color kIcon(0.55f, 0.70f, 0.45f);

constexpr const char* kFont = "System/GlobalFont";

using Handler = void (System_VilleU1::*)();

void Bind(engine::Button* button, const std::string& handler, System_VilleU1& ville, Handler fn) {
    engine::Ref<System_VilleU1> ref(&ville);
    button->onClick.Bind(handler, [ref, fn] {
        if (auto* v = ref.get()) (v->*fn)();
    });
}

engine::Button* TermButton(GameObject* parent, const std::string& name, Vec2 pos, Color color, const char* term) {
    engine::Text* label = nullptr;
    auto* button = MakeButton(parent, name, {0.5f, 0}, pos, {320, 120}, color, &label);
    label->SetTerm(term, kFont);
    label->fontSize = 40;
    return button;
}

}  // namespace

void BuildDestroyConfirm(GameObject* canvas, System_VilleU1& ville) {
    if (!ville.screenBlack_Depth2) {
        auto* screen = MakePanel(canvas, "screenBlack_Depth2", kBackdrop);
        screen->SetActive(false);
        ville.screenBlack_Depth2 = screen;
    }
    GameObject* modal = MakeRect(canvas, "modal_ConfirmDestroy", {0.5f, 0.5f}, {0, 0}, {900, 600});
    modal->AddComponent<engine::Image>()->color = kPanel;
    modal->SetActive(false);
    ville.modal_ConfirmDestroy = modal;

    auto* title = MakeLabel(modal, "Txt_Title", {0.5f, 1}, {0, -70}, {760, 90}, 52, kInk);
    title->SetTerm("Village/Title_Demolish", kFont);
    // The text sits at the top and grows down; the frame takes its height + 480.
    auto* desc = MakeLabel(modal, "txt_descDestory", {0.5f, 1}, {0, -150}, {780, 100}, 38, kInk);
    desc->transform().pivot = {0.5f, 1};
    desc->wrap = true;
    desc->SetFontTerm(kFont);
    ville.txt_descDestory = desc;

    GameObject* workers = MakeRect(modal, "group_returnWorker", {0.5f, 0}, {0, 230}, {400, 90});
    MakeRect(workers, "Icon_Worker", {0, 0.5f}, {50, 0}, {72, 72})->AddComponent<engine::Image>()->color = kIcon;
    auto* change = MakeLabel(workers, "txt_returnWorker", {0.5f, 0.5f}, {40, 0}, {240, 80}, 44, kInk);
    change->SetFontTerm("System/SingleFont");
    ville.txt_returnWorker = change;

    Bind(TermButton(modal, "Btn_Destroy", {170, 90}, kDanger, "Village/Btn_Demolish"), "System_VilleU1::DestroyDecider",
         ville, &System_VilleU1::DestroyDecider);
    Bind(TermButton(modal, "Btn_Cancel", {-170, 90}, kGrey, "Config/Btn_Cancel"), "System_VilleU1::DestroyCancel",
         ville, &System_VilleU1::DestroyCancel);

    ville.UI_OverDestroyGroup = UI_OverDestroy::Template();
}

}  // namespace scenes
