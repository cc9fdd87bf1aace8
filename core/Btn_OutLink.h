#pragma once
#include <string>

#include "engine/core/Component.h"

// The link buttons: the game's social pages, its video channel and a search for its music.
// Addresses are settings (data/settings.json). The link opens 0.2 s after the tap: first the
// app form, then the web form as well when the game was not left within a second (no app took
// the first one).
class Btn_OutLink : public engine::Component {
public:
    static constexpr float kLinkDelay = 0.2f;
    static constexpr float kAppWaitSeconds = 1;

    Btn_OutLink();

    std::string _appLink;
    std::string _urlLink;

    void OpenFacebook();
    void OpenInstagram();
    void OpenYoutube();
    void OpenMusicLink();
    void AppLink();
    // Starts an installed app, else opens the address.
    void OpenApp_AOS(const std::string& packageName, const std::string& url);

private:
    void Open(const char* primaryKey, const char* fallbackKey);
};
