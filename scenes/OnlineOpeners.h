#pragma once

class ConfigManager;

namespace engine {
class Button;
class GameObject;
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

}  // namespace scenes
