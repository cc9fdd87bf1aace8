#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class TouchScreenKeyboard;
}  // namespace engine

// The village's name editor, a second-level modal over the village info panel, on the one
// on-screen keyboard. White space and commas go as they are typed; a name passing the one check of
// village names (NameEntryRule::IsVillageName) is kept in the game state, shown in the header and
// saved with the game data.
class VilleName_Keypad : public engine::Component {
public:
    engine::Ref<engine::TouchScreenKeyboard> keyboard;
    std::string textPlaceholder;
    // The longest name kept, in UTF-16 units, counted after the blanks and commas are gone: the
    // keyboard itself takes kRawLimitShare times as much, so "Blue Bay, North" is typed whole.
    int charLimit = 12;
    static constexpr int kRawLimitShare = 4;
    std::string editedName;
    engine::Ref<engine::Text> editingNameTxt, villeNameTxt, editInfoTxt, placeholderTxt;
    engine::Ref<engine::GameObject> txt_Placeholder, screen_Black, modal_EditBox;

    void Start() override;
    void OnGUI() override;

    void ActiveVilleInfoModal();
    void InputVilleName();
    void EditVilleName();
    void SaveEditName();
    void DeactiveVilleInfoModal();
    void CloseVilleInfoModal();
    bool IsOpen() const;

private:
    void OpenKeyboard(const std::string& text);
};
