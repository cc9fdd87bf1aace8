#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class TouchScreenKeyboard;
}  // namespace engine

// The nickname editor: a second-level modal over a first-level one, with the on-screen keyboard.
// The typed text loses every white-space character and comma as it is read; a name of 3 to 12
// UTF-16 units is stored in the game state and saved. The service learns it at the next
// connection or service view.
class UserName_Keypad : public engine::Component {
public:
    engine::Ref<engine::TouchScreenKeyboard> keyboard;
    std::string textPlaceholder;
    engine::Ref<engine::Text> editingNameTxt;
    engine::Ref<engine::Text> userNameTxt;
    engine::Ref<engine::Text> editInfoTxt;
    engine::Ref<engine::Text> placeholderTxt;
    int charLimit = 12;
    std::string editedName;
    engine::Ref<engine::GameObject> screen_Black;
    engine::Ref<engine::GameObject> modal_EditBox;
    engine::Ref<engine::GameObject> txt_Placeholder;

    void Start() override;
    void OnGUI() override;

    void ActiveNicknameInfoModal();
    void EditNickName();
    void SaveEditName();
    void DeactiveNickEditModal();
    void InputNickName();
    void CloseNickEditModal();

private:
    void OpenKeyboard(const std::string& text);
};
