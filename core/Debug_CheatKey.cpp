/*
 * Hands currency gifts to GameManager and preset saves or loads to DataManager. Each call looks
 * its manager up afresh and does nothing while there is none. A gift is followed at once by
 * SaveData, so it is part of the saved game and not only of the running one.
 */
#include "core/Debug_CheatKey.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"

void Debug_CheatKey::AddGold() {
    if (auto* gm = GameManager::instance.get()) {
        gm->AddGold(kGold);
        gm->SaveData();
    }
}

void Debug_CheatKey::AddLava() {
    if (auto* gm = GameManager::instance.get()) {
        gm->AddLava(kLava);
        gm->SaveData();
    }
}

void Debug_CheatKey::AddMati() {
    if (auto* gm = GameManager::instance.get()) {
        gm->AddMati(kMati);
        gm->SaveData();
    }
}

void Debug_CheatKey::DebugModeSwitch() {
    // Uses the flag before the flip below, so the panel gets the new state.
    if (auto* ui = Debug_UI.get()) ui->SetActive(!switchDebug);
    switchDebug = !switchDebug;
}

void Debug_CheatKey::SaveToResource_High() {
    if (auto* data = DataManager::instance.get()) data->SavePresetData_High();
}

void Debug_CheatKey::LoadToResource_High() {
    if (auto* data = DataManager::instance.get()) data->LoadPresetData_High();
}

void Debug_CheatKey::SaveToResource_Low() {
    if (auto* data = DataManager::instance.get()) data->SavePresetData_Low();
}

void Debug_CheatKey::LoadToResource_Low() {
    if (auto* data = DataManager::instance.get()) data->LoadPresetData_Low();
}
