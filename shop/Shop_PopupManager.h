#pragma once
#include "core/AlertBanner.h"
#include "engine/core/Component.h"

// The shop's toasts: a numbered message in the shop's own banner for 5 s; a new toast replaces
// the one showing and its time starts again.
class Shop_PopupManager : public engine::Component {
public:
    static constexpr float kToastSeconds = 5;

    Shop_PopupManager();

    // The term of toast n, or null for a number outside the table.
    static const char* ToastTerm(int number);

    AlertBanner toast;

    // Toast 1 also sends "alert_noLava", toast 2 "alert_noMati". An unknown number changes nothing.
    void ActiveModalAlert(int number);
    void DeactiveModalAlert();
};
