/*
 * Builds the loading canvas and hands its moving parts to a LoadingScene component, which drives
 * them; nothing is animated here. The component is added before the guides, tip, bar and
 * percentage exist, so its fields are filled one by one as these are made. Objects made later lie
 * on top, which puts the sea over the background and the markers over the bar's fill.
 */
#include "scenes/LoadingScreen.h"

#include <string>

#include "core/LoadingScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"

namespace scenes {

using engine::Color;
using engine::GameObject;

void BuildLoadingScene(engine::Scene&) {
    auto* canvas = MakeCanvas("Canvas");
    MakePanel(canvas, "Background", Color(0.14f, 0.36f, 0.44f));
    auto* sea = MakePanel(canvas, "Sea", Color(0.10f, 0.27f, 0.36f));
    // Lowers the top edge of the panel to 28% of the canvas height, so the background shows above
    // it.
    sea->transform.anchorMax = {1, 0.28f};

    auto* loading = canvas->AddComponent<LoadingScene>();

    // Guide pictures: a general one, then one for each of the first sixteen tips.
    auto* guides = MakeRect(canvas, "TipGuides", {0.5f, 0.6f}, {0, 0}, {820, 620});
    // Seventeen guides, pushed in order, so an index in obj_tipGuide equals the number in the
    // guide's name. Tints and pictures repeat every four: guide 6 has 6 % 4 = 2, so shade 0.10 and
    // Image_LoadingGuide2.
    for (int i = 0; i <= 16; ++i) {
        auto* guide = MakeRect(guides, "Guide_" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {820, 620});
        const float shade = static_cast<float>(i % 4) * 0.05f;
        guide->AddComponent<engine::Image>()->color =
            i == 0 ? Color(0.96f, 0.90f, 0.74f) : Color(0.86f - shade, 0.93f - shade, 0.84f + shade);
        auto* frame = MakeRect(guide, "Picture", {0.5f, 0.5f}, {0, 0}, {760, 560});
        frame->AddComponent<engine::Image>()->sprite = "atlas_global/Image_LoadingGuide" + std::to_string(i % 4);
        loading->obj_tipGuide.push_back(guide);
    }

    auto* tip = MakeLabel(canvas, "TipText", {0.5f, 0.34f}, {0, 0}, {920, 220}, 44, Color::White());
    loading->txt_loadingTip = tip;

    // The bar: markers are children anchored at its left end and travel its length.
    auto* bar = MakeRect(canvas, "ProgressBar", {0.5f, 0.2f}, {0, 0}, {LoadingScene::kBarTravel, 44});
    bar->AddComponent<engine::Image>()->color = Color(0.06f, 0.16f, 0.22f);
    // As wide as the bar and the markers' travel, so a given fraction of the fill ends where a
    // marker at that fraction stands.
    auto* fillObj = MakeRect(bar, "Fill", {0.5f, 0.5f}, {0, 0}, {LoadingScene::kBarTravel, 44});
    auto* fill = fillObj->AddComponent<engine::Image>();
    fill->color = Color(0.98f, 0.78f, 0.26f);
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    loading->progressBar = fill;
    auto* round = MakeRect(bar, "Round", {0, 0.5f}, {0, 0}, {60, 60});
    auto* roundImage = round->AddComponent<engine::Image>();
    roundImage->sprite = "atlas_global/Image_BigCircle";
    roundImage->color = Color(1, 0.93f, 0.62f);
    loading->progressRoundImage = round->GetComponent<engine::Image>();
    // The 80 is the donkey's height above the bar's middle line; moving it along the bar should
    // change x only.
    auto* donkey = MakeRect(bar, "Donkey", {0, 0.5f}, {0, 80}, {96, 96});
    donkey->AddComponent<engine::Image>()->sprite = "atlas_global/Icon_Donkey";
    loading->icon_Donkey = donkey->GetComponent<engine::Image>();

    auto* percent = MakeLabel(canvas, "PercentText", {0.5f, 0.14f}, {0, 0}, {400, 80}, 48, Color(1, 0.93f, 0.62f));
    loading->txt_loadingPercent = percent;
}

}  // namespace scenes
