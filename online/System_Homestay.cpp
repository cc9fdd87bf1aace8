/*
 * Opens and closes the second-level homestay panels of a village. The residence fields filled in
 * beforehand choose the panel; GameManager's _depth2 keeps a second one from opening, so opening
 * sets it and both closing methods clear it. The friend list appears at once, and its loading
 * follows through a delayed call that closing the list cancels.
 */
#include "online/System_Homestay.h"

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "village/System_VilleU1.h"

engine::Ref<System_Homestay> System_Homestay::instance;

namespace {

constexpr int kNetworkAlert = 14;
constexpr int kRefusedSound = 14;
constexpr float kListDelay = 1.0f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->SetActive(shown);
}

}  // namespace

System_Homestay::System_Homestay() {
    // Invoke and CancelInvoke refer to the method by this string, so all three spellings must stay
    // the same.
    RegisterInvokable("LoadHomestayList", [this] { LoadHomestayList(); });
}

void System_Homestay::Awake() {
    if (!instance) instance = this;
}

void System_Homestay::Start() {
    if (auto* data = DataManager::instance.get()) data->ES3_DATAS_FriendsList("load");
}

void System_Homestay::OnDestroy() {
    // Only the registered manager clears the reference, so destroying a duplicate leaves the
    // registered one in place.
    if (instance.get() == this) instance = nullptr;
}

void System_Homestay::OpenHomestayList() {
    auto* gm = GameManager::instance.get();
    if (!gm || !gm->_depth1 || gm->_depth2) return;
    if (_tempStatus == 1) {
        gm->_depth2 = true;
        if (auto* text = txt_stayOutNickName.get()) text->SetText(_homestayNickName);
        Show(screenBlack_Depth2, true);
        Show(modal_StayOut, true);
    } else if (ConfigManager::NetworkReachable()) {
        gm->_depth2 = true;
        Show(screenBlack_Depth2, true);
        Show(modal_HomestayList, true);
        Invoke("LoadHomestayList", kListDelay);
    } else {
        engine::GameObject* popups = obj_popupManager.get();
        if (!popups)
            if (auto* village = System_VilleU1::instance.get()) popups = village->obj_popupManager.get();
        if (auto* popup = popups ? popups->GetComponent<PopupManager>() : nullptr) popup->ActiveModalAlert(kNetworkAlert);
        if (auto* sound = SoundManager::instance.get()) sound->PlaySound(kRefusedSound);
        // No panel opened on this path, so _depth2 stays clear and the haptic is skipped.
        return;
    }
    gm->Haptic(1);
}

void System_Homestay::CloseStayOut() {
    if (auto* gm = GameManager::instance.get()) gm->_depth2 = false;
    Show(modal_StayOut, false);
    Show(screenBlack_Depth2, false);
}

void System_Homestay::CloseHomestayList() {
    // A list closed within the 1 s delay would otherwise still be loaded after it was hidden.
    CancelInvoke("LoadHomestayList");
    if (auto* gm = GameManager::instance.get()) gm->_depth2 = false;
    Show(modal_HomestayList, false);
    Show(screenBlack_Depth2, false);
}

void System_Homestay::LoadHomestayList() {
    // The friends' rows come with the homestays; the list stays as it opened.
    engine::Log::Info("homestay list for residence {}/{} on tile {}: {} friends", _tempBldNum, _tempSubBldNum,
                      _tempTileNum, DATAS_FriendList.size());
}
