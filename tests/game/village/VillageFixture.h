#pragma once
#include <string>

#include "../core/GameFixture.h"
#include "engine/core/GameObject.h"
#include "village/System_VilleU1.h"

// The title scene's managers (not started) and a village manager of "V001" built over the shipped
// tables and terms.
class VillageFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(localization_.Load(std::string(VEL_SOURCE_DIR) + "/data/Localization/Terms.csv"));
        StartGame(false);
    }

    System_VilleU1* MakeVillage(const std::string& code = "V001") {
        // As the scene does: the code is wired before the manager's Awake runs.
        System_VilleU1* village = nullptr;
        engine::GameObject::Instantiate([&](engine::GameObject& root) {
            village = root.AddComponent<System_VilleU1>();
            village->villeCode = code;
        });
        return village;
    }
};
