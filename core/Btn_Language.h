#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The language option: its row shows the saved language in that language's own name; the modal
// picks another, and confirming a different one asks to reload, then applies it and goes to the
// world map through the loading scene, so every text of the new scenes is in the new language.
class Btn_Language : public engine::Component {
public:
    static constexpr int kLanguageCount = 11;

    // The language's own name (1..11) as the row shows it in every language, and its font term;
    // null outside 1..11.
    static const char* LanguageLabel(int num);
    static const char* LanguageFontTerm(int num);

    // Reloads the retention notifications' texts in the current language
    // (localPush::SetRetentionNotification); set by the notification scheduler while it lives.
    static inline std::function<void()> setRetentionNotification;

    engine::Ref<engine::GameObject> screen_black;
    engine::Ref<engine::GameObject> modal_language;
    engine::Ref<engine::GameObject> modal_sceneReload;
    engine::Ref<engine::Text> txt_option;
    std::vector<engine::Ref<engine::Image>> image_button = std::vector<engine::Ref<engine::Image>>(kLanguageCount);
    int languageNum = 1;
    int selectedLangNum = 1;

    void OpenModalLanguage();
    void SetConfigLanguage();
    void SetLanguage(int num);
    void SetOption(int num);
    void ConfirmSetting();
    void CancelSceneReload();
    void SetLangauageSave();
};
