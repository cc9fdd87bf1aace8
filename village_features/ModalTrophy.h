#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Physics.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The trophy's mission modal: the trophy of grade "C", "B" or "A", the mission's title and
// description and the grade's, with the confetti sounds looping until it closes.
class ModalTrophy : public engine::Component {
public:
    static constexpr int kSoundOpen = 17, kSoundConfetti = 15, kSoundConfettiLoop = 13;
    static constexpr float kConfettiDelay = 0.2f, kLoopPeriod = 3;

    std::string trophyGrade;
    engine::Ref<engine::GameObject> screenBlack, modal_trophyInfo;
    engine::Ref<engine::Image> trophyImage;
    engine::Ref<engine::Text> txt_bldDesc, txt_missionTitle, txt_missionDesc;
    engine::RoutineHandle confettiSoundLoop;

    ModalTrophy();
    void ActiveTrophyModal();
    void DeactiveTrophyModal();
    void PlayConfettiSound();
    engine::Routine Sound_ConfettiLoop();
    void StopFestivalSound();
};

// A trophy object of the village: a tap bounces it and opens the trophy modal with its grade.
class TrophyBuilding : public engine::Component, public engine::Tappable {
public:
    std::string trophyGrade;
    engine::Ref<engine::GameObject> modal_trophyInfo;

    void OnTapped() override { OpenTrophy(); }
    // The tap guard, the inventory closed, no other first-level modal; then the bounce.
    void OpenTrophy();
    void ActiveTrophyModal();
};
