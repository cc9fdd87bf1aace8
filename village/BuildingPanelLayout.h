#pragma once
#include <array>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The one layout rule of the building panels (the pick slot card, the building information,
// placement and management panels): each opening starts from the designed size and group
// positions and then adjusts for the building's rank, height, description and type. Also the
// bonus-slot and star looks those panels share.
//
// Units are canvas units; "down" is minus y. The panel is meant to hang from its top edge
// (pivot y 1) with the top group anchored to its top and the bottom group to its bottom, so a
// size change moves the bottom group with the bottom edge.
class BuildingPanelLayout {
public:
    // What a panel records when its scene starts.
    struct Origin {
        engine::Vec2 size{};
        engine::Vec2 top{};     // anchored position of the top content group
        engine::Vec2 bottom{};  // anchored position of the bottom content group
    };

    static constexpr float kNormalRankShorter = 80;
    static constexpr float kDescriptionDesigned = 70;  // the description box's designed height
    static constexpr float kHeightGrowthCap = 250;
    static constexpr float kLandmarkShorterPlacement = 140;
    static constexpr float kLandmarkShorterOther = 142;
    static constexpr int kRareSound = 20;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> topGroup;
    engine::Ref<engine::GameObject> bottomGroup;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::GameObject> descriptionRect;  // the rectangle that takes the text's height
    engine::Ref<engine::GameObject> ribbonRare;
    engine::Ref<engine::GameObject> ribbonHoly;
    Origin origin;

    // Reads the panel's current size and group positions as the designed ones.
    const Origin& Record();
    // Back to the designed size and positions, both ribbons hidden.
    void Reset();
    // Rank 1 shows the rare ribbon, 2 the holy one, each with sound 20; any other rank makes the
    // panel 80 units shorter. Returns whether a ribbon shows.
    bool ApplyRank(int rank);
    // A building over 6 m grows the panel (HeightGrowth) and moves the top group down as much
    // from its designed position. Returns the growth.
    float ApplyHeight(int heightMetres);
    // The description box takes its text's preferred height p; the panel grows by p - 70.
    // Returns p.
    float ApplyDescription();
    // A landmark has no yield group: the panel becomes `shorterBy` shorter and the bottom group
    // moves down as much from its designed position.
    void ApplyLandmark(float shorterBy);

    // h x 4 below 12 m, h x 10 from 12 m, at most 250; 0 up to 6 m.
    static float HeightGrowth(int heightMetres);

    // ---- Bonus-slot look.
    static engine::Color SlotBoxRest();    // (136, 171, 218)
    static engine::Color SlotBoxLit();     // (135, 129, 190), also every slot text box
    static engine::Color SlotBoxLocked();  // (251, 175, 92)
    // The slot's value as a percentage: value x 100 as "{0:0.#}" (invariant), then the current
    // language's marks, then "%".
    static std::string PercentText(float value);
    // The lock mark of a slot unlocking at `unlockLevel` (2..5), "" outside.
    static std::string LockMark(const std::array<std::string, 4>& icon_BonusUnlock, int unlockLevel);
    // The three looks of one slot's widgets (any may be null).
    static void ShowSlotRest(engine::Image* typeIcon, engine::Image* typeBox, engine::Text* text,
                             engine::Image* textBox);
    static void ShowSlotLit(engine::Image* typeIcon, engine::Image* typeBox, engine::Text* text,
                            engine::Image* textBox, const std::string& typeSprite, float value);
    static void ShowSlotLocked(engine::Image* typeIcon, engine::Image* typeBox, const std::string& lockSprite);

    // ---- Level stars.
    static engine::Color StarLit();    // (251, 175, 92)
    static engine::Color StarUnlit();  // (224, 224, 224)

private:
    void Grow(float by);
};
