/*
 * Opens the star prompt, keeps the latest rating and closes the prompt again. A rating swaps the
 * dimmed send button for the live one and stores in `_sendStore` whether sending opens the store
 * page. Sending undoes the level-up presentation behind the prompt and dims the stars for the next
 * opening.
 */
#include "services/ReviewManager.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/base/Settings.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "village/System_VilleU1.h"

namespace {
// An empty reference is skipped, so a scene may leave some of these objects unset.
void Show(engine::Ref<engine::GameObject>& obj, bool shown) {
    if (auto* o = obj.get()) o->SetActive(shown);
}
void Haptic() {
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
}
void MusicOn() {
    if (auto* sound = SoundManager::instance.get()) sound->VolumeControlBGM("ON");
}
}  // namespace

void ReviewManager::Start() { Show(modal_review, false); }

// With `isReviewVersion` set, no modal opens; the backdrop goes and the music returns here,
// because `SendReview` will not run to do it.
void ReviewManager::ActivateReviewModal() {
    auto* gm = GameManager::instance.get();
    if (gm && gm->isReviewVersion) {
        Show(screen_black, false);
        MusicOn();
        Haptic();
        return;
    }
    if (auto* ville = System_VilleU1::instance.get()) Show(ville->OverUI_Container, true);
    if (auto* text = text_descReview.get()) {
        text->SetTerm("UI/Desc_ReviewMessage");
        auto& rect = text->gameObject().transform.sizeDelta;
        // Measured after `SetTerm`, since the height depends on the text in the current language.
        // `rect` is a reference, so this resizes the label itself; a height of 240 makes the modal
        // 900 high.
        rect.y = text->PreferredHeight();
        if (auto* modal = modal_review.get()) modal->transform.sizeDelta.y = rect.y + 660;
    }
    Show(btn_sendDimmed, true);
    Show(btn_sendReview, false);
    Show(modal_review, true);
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(17);
    Haptic();
}

void ReviewManager::RateGame(int star) {
    if (star >= 1 && star <= 5) {
        for (int i = 0; i < 5; ++i)
            if (auto* image = icon_star[static_cast<size_t>(i)].get()) image->color = i < star ? ChosenStar() : DimStar();
        // The latest tap decides: 5 then 3 leaves three stars lit and this false, so no page
        // opens.
        _sendStore = star >= 4;
        Haptic();
    }
    Show(btn_sendDimmed, false);
    Show(btn_sendReview, true);
}

void ReviewManager::SendReview() {
    Show(modal_review, false);
    Show(screen_black, false);
    MusicOn();
    Haptic();
    // The prompt took over from a level-up presentation: it ends it (backdrop and first-level
    // modal flag), as the notice it replaced would have.
    if (auto* ville = System_VilleU1::instance.get(); ville && ville->screen_LvUP && ville->screen_LvUP->activeSelf()) {
        ville->screen_LvUP->SetActive(false);
        if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    }
    if (_sendStore && platform::Platform::HasCurrent())
        if (auto* device = platform::Platform::Current().device.get())
            device->OpenURL(engine::Settings::Current().GetString("store_page_url"));
    for (auto& star : icon_star)
        if (auto* image = star.get()) image->color = DimStar();
}
