#pragma once
#include <string>

class ConfigManager;

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace scenes {

// The world map's buttons to the game service's views: "Menu_Notice" of the header opens the news
// banner, "Menu_Forum" the forum; and the nickname editor, hidden, on its own canvas (its
// edit-name button belongs to the first-level panel that carries it).
void BuildWorldMapOpeners(engine::GameObject* header);

// The settings screen's coupon entry on its coupon button, with the modal on the screen's canvas
// (built before the reward popups and the banner, which answer over it), and the help-desk button
// on its page.
void BuildSettingsOpeners(ConfigManager& config, engine::GameObject* page, engine::Button& couponButton);

// A hidden text-entry modal (coupon, nickname, village name): its title, the instruction line,
// the typed text on a field that reopens the keyboard, the field's placeholder, and confirm and
// close along the bottom.
struct EntryModal {
    engine::GameObject* modal = nullptr;
    engine::Text* info = nullptr;
    engine::Button* field = nullptr;
    engine::Text* typed = nullptr;
    engine::Text* placeholder = nullptr;
    engine::Button* confirm = nullptr;
    engine::Button* close = nullptr;
};
EntryModal MakeEntryModal(engine::GameObject* canvas, const std::string& name, const char* titleTerm,
                          const char* confirmTerm, const char* closeTerm);

}  // namespace scenes
