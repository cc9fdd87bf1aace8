/*
 * Borrows Ani_Modal's rise on each enable and arms a timed Close, which a disable or an earlier
 * Close cancels.
 */
#include "core/Ani_Popup.h"

#include "core/Ani_Modal.h"
#include "engine/core/GameObject.h"

Ani_Popup::Ani_Popup() {
    RegisterInvokable("Close", [this] { Close(); });
}

void Ani_Popup::OnEnable() {
    Ani_Modal::RiseIntoPlace(gameObject(), hasRest_, rest_);
    Invoke("Close", kCloseSeconds);
}

void Ani_Popup::OnDisable() { CancelInvoke("Close"); }

void Ani_Popup::Close() {
    CancelInvoke("Close");
    gameObject().SetActive(false);
}
