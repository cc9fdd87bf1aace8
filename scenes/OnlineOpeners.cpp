/*
 * Attaches the components that open online views and text-entry modals to buttons, and wires each
 * button to its component's method. MakeEntryModal lays out a hidden modal and returns its parts
 * without binding any click; BuildWorldMapOpeners and BuildSettingsOpeners copy those parts into
 * the nickname editor and the coupon component and bind field, confirm and close themselves.
 * Handlers go through an engine::Ref, so a click does nothing when the target is gone.
 */
#include "scenes/OnlineOpeners.h"

#include <string>

#include "core/Ani_Modal.h"
#include "core/ConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/Btn_Coupon.h"
#include "online/Menu_PV_Forum.h"
#include "online/Menu_PV_HelpDesk.h"
#include "online/Menu_PV_OpenBanner.h"
#include "online/TextEntryLine.h"
#include "online/UserName_Keypad.h"
#include "scenes/UiBuild.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

const Color kMenu(0.20f, 0.40f, 0.62f);
const Color kField(1, 1, 1);
const Color kConfirm(0.33f, 0.66f, 0.36f);
const Color kCancel(0.55f, 0.55f, 0.58f);
const Color kRowButton(0.35f, 0.63f, 0.85f);

// T is deduced from both the target and the method, so the two must name exactly the same class; a
// pointer to an inherited method would not compile.
template <class T>
void Bind(engine::Button* b, const std::string& handler, T* target, void (T::*op)()) {
    engine::Ref<T> ref(target);
    b->onClick.Bind(handler, [ref, op] {
        if (auto* t = ref.get()) (t->*op)();
    });
}

}  // namespace

// Whoever calls this must bind `field`, `confirm` and `close`, which have no handlers yet. The
// result holds plain pointers to parts of the modal and does not own them.
EntryModal MakeEntryModal(GameObject* canvas, const std::string& name, const char* titleTerm, const char* confirmTerm,
                          const char* closeTerm) {
    EntryModal m;
    m.modal = MakeRect(canvas, name, {0.5f, 0.5f}, {0, 0}, {900, 700});
    m.modal->AddComponent<engine::Image>()->color = palette::kPanel;
    m.modal->AddComponent<Ani_Modal>();
    MakeTermLabel(m.modal, "Title", {0.5f, 1}, {0, -70}, {800, 90}, 52, palette::kInk, titleTerm);
    // No term is given, so the instruction stays blank until the owning component writes it.
    m.info = MakeTermLabel(m.modal, "Txt_EditInfo", {0.5f, 1}, {0, -180}, {820, 110}, 34, TextEntryLine::kInstruction);
    m.info->alignment = engine::Text::HAlign::Center;
    // MakeButton hands back the button's own label through the last argument, so this call has to
    // come before the lines that style `m.typed`.
    m.field = MakeButton(m.modal, "Field", {0.5f, 0.5f}, {0, 10}, {760, 120}, kField, &m.typed);
    m.typed->SetFontTerm(kGlobalFont);
    m.typed->color = palette::kInk;
    m.typed->fontSize = 48;
    // The placeholder covers the same spot as the typed text. It is a separate object so that it
    // can be switched off on its own.
    m.placeholder = MakeTermLabel(&m.field->gameObject(), "Txt_Placeholder", {0.5f, 0.5f}, {0, 0}, {700, 100}, 40,
                                  palette::kSoftInk);
    m.placeholder->alignment = engine::Text::HAlign::Center;
    m.placeholder->verticalAlignment = engine::Text::VAlign::Middle;
    // Centred at -200 and 200 with a width of 340, the two buttons span -370 to -30 and 30 to 370,
    // leaving a gap of 60.
    m.confirm = MakeTermButton(m.modal, "Btn_Confirm", {0.5f, 0}, {-200, 90}, {340, 120}, kConfirm, confirmTerm, 40);
    m.close = MakeTermButton(m.modal, "Btn_Close", {0.5f, 0}, {200, 90}, {340, 120}, kCancel, closeTerm, 40);
    m.modal->SetActive(false);
    return m;
}

// A null header skips only the two menu buttons; the nickname editor is still built.
void BuildWorldMapOpeners(GameObject* header) {
    if (header) {
        // The notice entry must already exist under the header and is skipped if it is not found,
        // while the forum button is created here.
        if (GameObject* notice = header->FindChild("Menu_Notice")) {
            auto* button = notice->AddComponent<engine::Button>();
            Bind(button, "Menu_PV_OpenBanner::OpenBanner", notice->AddComponent<Menu_PV_OpenBanner>(),
                 &Menu_PV_OpenBanner::OpenBanner);
        }
        auto* forum = MakeTermButton(header, "Menu_Forum", {0.5f, 0.5f}, {-260, 0}, {150, 120}, kMenu, "UI/Menu_Forum", 32);
        Bind(forum, "Menu_PV_Forum::OpenForum", forum->gameObject().AddComponent<Menu_PV_Forum>(),
             &Menu_PV_Forum::OpenForum);
    }

    // Over the first-level panels (modal canvases of 30 and 40), under the keyboard.
    GameObject* canvas = MakeCanvas("Canvas_NicknameEdit", 45);
    // The component sits on the canvas and not on the modal, so hiding the modal leaves the
    // component's own object active.
    auto* editor = canvas->AddComponent<UserName_Keypad>();
    GameObject* dim = MakeBackdrop(canvas, "Screen_Black", Color(0, 0, 0, 0.6f));
    EntryModal m = MakeEntryModal(canvas, "Modal_EditBox", "UI/Title_Nickname", "Config/Btn_Confirm",
                                  "Config/Btn_Close");
    // The placeholder is stored twice, as a text to write and as an object to show or hide.
    editor->screen_Black = dim;
    editor->modal_EditBox = m.modal;
    editor->editInfoTxt = m.info;
    editor->editingNameTxt = m.typed;
    editor->placeholderTxt = m.placeholder;
    editor->txt_Placeholder = &m.placeholder->gameObject();
    Bind(m.field, "UserName_Keypad::EditNickName", editor, &UserName_Keypad::EditNickName);
    Bind(m.confirm, "UserName_Keypad::SaveEditName", editor, &UserName_Keypad::SaveEditName);
    Bind(m.close, "UserName_Keypad::DeactiveNickEditModal", editor, &UserName_Keypad::DeactiveNickEditModal);
}

// Canvas_Config and screen_black are read during this call, so `config` must have them set
// beforehand. The coupon modal shares the settings screen's backdrop instead of making another.
void BuildSettingsOpeners(ConfigManager& config, GameObject* page, engine::Button& couponButton) {
    GameObject* canvas = config.Canvas_Config.get();
    auto* coupon = couponButton.gameObject().AddComponent<Btn_Coupon>();
    coupon->configManager = &config;
    coupon->screen_Black = config.screen_black;
    // The modal depends on the canvas; the component and the opening click of the coupon button
    // are set up either way.
    if (canvas) {
        EntryModal m = MakeEntryModal(canvas, "Modal_Coupon", "Config/Btn_Coupon", "Config/Btn_Confirm",
                                      "Config/Btn_Close");
        coupon->modal_Coupon = m.modal;
        coupon->editInfoTxt = m.info;
        coupon->editingCodeTxt = m.typed;
        coupon->placeholderTxt = m.placeholder;
        coupon->txt_Placeholder = &m.placeholder->gameObject();
        Bind(m.field, "Btn_Coupon::EditCouponCode", coupon, &Btn_Coupon::EditCouponCode);
        Bind(m.confirm, "Btn_Coupon::GetCoupon", coupon, &Btn_Coupon::GetCoupon);
        Bind(m.close, "Btn_Coupon::DeactiveCouponModal", coupon, &Btn_Coupon::DeactiveCouponModal);
    }
    Bind(&couponButton, "Btn_Coupon::ActiveCouponModal", coupon, &Btn_Coupon::ActiveCouponModal);

    // The help-desk button is optional: a null page leaves it out.
    if (page) {
        auto* help = MakeTermButton(page, "Btn_HelpDesk", {0.5f, 0}, {0, 240}, {470, 100}, kRowButton,
                                    "Config/Btn_HelpDesk", 34);
        Bind(help, "Menu_PV_HelpDesk::OpenHelpDesk", help->gameObject().AddComponent<Menu_PV_HelpDesk>(),
             &Menu_PV_HelpDesk::OpenHelpDesk);
    }
}

}  // namespace scenes
