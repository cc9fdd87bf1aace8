#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The five-star rating prompt of village 1, shown once after the area notice of level 4; four or
// five stars send the player to the store page.
class ReviewManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> modal_review, screen_black, btn_sendReview, btn_sendDimmed;
    std::array<engine::Ref<engine::Image>, 5> icon_star{};
    engine::Ref<engine::Text> text_descReview;
    bool _sendStore = false;

    void Start() override;
    void ActivateReviewModal();
    // The star buttons, 1 to 5.
    void RateGame(int star);
    void SendReview();

    static engine::Color ChosenStar() { return {251 / 255.0f, 175 / 255.0f, 91 / 255.0f, 1.0f}; }
    static engine::Color DimStar() { return {1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 70 / 255.0f}; }
};
