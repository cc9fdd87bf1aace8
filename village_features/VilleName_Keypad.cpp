/*
 * Lets the player type a village name and keeps it if it passes the checks. Opening the editor
 * sets _depth2, clears the old entry and brings up the keyboard; each interface pass then copies
 * the cleaned keyboard text into editedName and the shown text. Saving reads the keyboard once
 * more, picks the name field by the current village's code, and either stores and closes or shows
 * the guide and leaves the editor open.
 */
#include "village_features/VilleName_Keypad.h"

#include "core/GameManager.h"
#include "engine/base/TextUtil.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "online/TextEntryLine.h"
#include "platform/NameEntryRule.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"

void VilleName_Keypad::Start() {
    ville::Show(screen_Black, false);
    ville::Show(modal_EditBox, false);
}

bool VilleName_Keypad::IsOpen() const { return ville::Showing(modal_EditBox); }

void VilleName_Keypad::OnGUI() {
    // The one keyboard serves the other entries too: read it only while this editor is up.
    auto* kb = keyboard.get();
    if (!kb || !IsOpen()) return;
    editedName = platform::NameEntryRule::Clean(kb->text());
    if (auto* t = editingNameTxt.get()) t->SetText(editedName);
    // The placeholder follows the cleaned text, so typing only blanks or commas leaves it on view.
    ville::Show(txt_Placeholder, editedName.empty());
}

void VilleName_Keypad::ActiveVilleInfoModal() {
    if (!ville::PassTapGuard()) return;
    auto* gm = GameManager::instance.get();
    // Only over the info panel, never over another second-level modal.
    if (!gm || !gm->_depth1 || gm->_depth2) return;
    gm->_depth2 = true;
    TextEntryLine::Show(editInfoTxt.get(), "Village/Desc_InputVilleName", false);
    if (auto* t = editingNameTxt.get()) t->SetText("");
    // Cleared with the shown text, so a name left from an earlier opening cannot be edited or
    // saved by mistake.
    editedName.clear();
    if (auto* t = placeholderTxt.get()) {
        auto* loc = engine::Localization::Current();
        t->SetText(loc ? loc->Get("Village/Desc_PlaceholderVilleName") : "Village/Desc_PlaceholderVilleName");
    }
    ville::Show(txt_Placeholder, true);
    ville::Show(screen_Black, true);
    ville::Show(modal_EditBox, true);
    ville::Haptic();
    InputVilleName();
}

void VilleName_Keypad::InputVilleName() { OpenKeyboard(""); }

void VilleName_Keypad::EditVilleName() { OpenKeyboard(editedName); }

void VilleName_Keypad::OpenKeyboard(const std::string& text) {
    engine::TouchScreenKeyboard::Options o;
    o.placeholder = textPlaceholder;
    // With charLimit 12 the keyboard takes 48 characters; the real limit is applied to the cleaned
    // name when it is saved.
    o.characterLimit = charLimit * kRawLimitShare;
    keyboard = engine::TouchScreenKeyboard::Open(text, o);
}

void VilleName_Keypad::SaveEditName() {
    if (!ville::PassTapGuard()) return;
    // What is typed now, even when no interface pass has run since the last key.
    if (auto* kb = keyboard.get()) editedName = platform::NameEntryRule::Clean(kb->text());
    auto* gm = GameManager::instance.get();
    auto* village = System_VilleU1::instance.get();
    // Points at the game state's field for the current village. It stays null without a manager, a
    // village or a known code, and the save is then turned down like an unfit name.
    NoneOrText* name = nullptr;
    if (gm && village) {
        if (village->villeCode == "V001") name = &gm->villeName_VilleU1;
        else if (village->villeCode == "V002") name = &gm->villeName_VilleU2;
        else if (village->villeCode == "V003") name = &gm->villeName_VilleU3;
    }
    const bool fits = platform::NameEntryRule::IsVillageName(editedName) &&
                      engine::TextUtil::Utf16Length(editedName) <= charLimit;
    if (!name || !fits) {
        TextEntryLine::Show(editInfoTxt.get(), "Village/Desc_VilleNameInputGuide", true);
        // Brings the keyboard back so the player can correct the entry, which is still in
        // editedName.
        if (auto* kb = keyboard.get()) kb->SetActive(true);
    } else {
        if (auto* shown = villeNameTxt.get())
            if (auto* typed = editingNameTxt.get()) shown->SetText(typed->text());
        *name = editedName;
        // The name is stored before this refresh and the save, so both work with the new one.
        village->UI_refresh();
        gm->SaveData();
        CloseVilleInfoModal();
    }
    ville::Haptic();
}

void VilleName_Keypad::DeactiveVilleInfoModal() {
    if (!ville::PassTapGuard()) return;
    CloseVilleInfoModal();
}

// Has no tap guard of its own: SaveEditName and DeactiveVilleInfoModal have each passed it before
// they call this.
void VilleName_Keypad::CloseVilleInfoModal() {
    if (auto* gm = GameManager::instance.get()) gm->_depth2 = false;
    ville::Show(screen_Black, false);
    ville::Show(modal_EditBox, false);
    if (auto* kb = keyboard.get()) kb->SetActive(false);
    ville::Haptic();
}
