/*
 * Runs the nickname editor from opening to saving. Opening claims GameManager's _depth2 and brings
 * up the keyboard; while the modal is visible, OnGUI keeps copying the cleaned keyboard text into
 * editedName, and saving checks and stores that copy. Saving and cancelling both end in
 * CloseNickEditModal, which releases _depth2 and hides the modal and the keyboard.
 */
#include "online/UserName_Keypad.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "online/TextEntryLine.h"
#include "platform/NameEntryRule.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (auto* o = obj.get()) o->SetActive(shown);
}
}  // namespace

void UserName_Keypad::Start() {
    Show(screen_Black, false);
    Show(modal_EditBox, false);
}

void UserName_Keypad::OnGUI() {
    // The one keyboard also serves the other entries: read it only while this modal is up.
    auto* kb = keyboard.get();
    if (!kb || !modal_EditBox || !modal_EditBox->activeInHierarchy()) return;
    // Cleaning here means the preview, the length check and the saved name all use the same text:
    // typing "a, b" gives "ab".
    editedName = platform::NameEntryRule::Clean(kb->text());
    if (auto* t = editingNameTxt.get()) t->SetText(editedName);
    // Tested on the cleaned text, so the placeholder stays visible while only spaces or commas
    // have been typed.
    Show(txt_Placeholder, editedName.empty());
}

void UserName_Keypad::ActiveNicknameInfoModal() {
    if (!ConfigManager::PassTapGuard()) return;
    auto* gm = GameManager::instance.get();
    // Only over a first-level modal, never over another second-level one.
    if (!gm || !gm->_depth1 || gm->_depth2) return;
    gm->_depth2 = true;
    TextEntryLine::Show(editInfoTxt.get(), "UI/Desc_EditNickname", false);
    if (auto* t = editingNameTxt.get()) t->SetText("");
    if (auto* t = placeholderTxt.get()) {
        auto* loc = engine::Localization::Current();
        t->SetText(loc ? loc->Get("UI/Desc_InputNickname") : "UI/Desc_InputNickname");
    }
    Show(txt_Placeholder, true);
    Show(screen_Black, true);
    Show(modal_EditBox, true);
    ConfigManager::Haptic();
    InputNickName();
}

void UserName_Keypad::InputNickName() { OpenKeyboard(""); }

// Reopens the keyboard with the name typed so far, where InputNickName starts from an empty text.
void UserName_Keypad::EditNickName() { OpenKeyboard(editedName); }

void UserName_Keypad::OpenKeyboard(const std::string& text) {
    engine::TouchScreenKeyboard::Options o;
    o.placeholder = textPlaceholder;
    o.characterLimit = charLimit;
    keyboard = engine::TouchScreenKeyboard::Open(text, o);
}

void UserName_Keypad::SaveEditName() {
    if (!ConfigManager::PassTapGuard()) return;
    // A refused name, such as the two-letter "ab", keeps the modal open and _depth2 set: only the
    // instruction changes and the keyboard comes back, so the player can go on typing.
    if (!platform::NameEntryRule::Fits(editedName)) {
        TextEntryLine::Show(editInfoTxt.get(), "UI/Desc_NicknameInputGuide", true);
        if (auto* kb = keyboard.get()) kb->SetActive(true);
    } else {
        if (auto* shown = userNameTxt.get())
            if (auto* typed = editingNameTxt.get()) shown->SetText(typed->text());
        if (auto* gm = GameManager::instance.get()) {
            gm->userNickname = editedName;
            gm->SaveData();
        }
        CloseNickEditModal();
    }
    ConfigManager::Haptic();
}

void UserName_Keypad::DeactiveNickEditModal() {
    if (!ConfigManager::PassTapGuard()) return;
    CloseNickEditModal();
}

// Both callers have already passed the tap guard, so this has none of its own.
void UserName_Keypad::CloseNickEditModal() {
    if (auto* gm = GameManager::instance.get()) gm->_depth2 = false;
    Show(screen_Black, false);
    Show(modal_EditBox, false);
    if (auto* kb = keyboard.get()) kb->SetActive(false);
    ConfigManager::Haptic();
}
