#pragma once

class ConfigManager;

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace scenes {

enum class SettingsSceneKind { Village, WorldMap };

// Builds a scene's settings screen: the settings button on `mainCanvas` (and, on the world map,
// the weather button), and the canvas "Canvas_Config" with the options, their modals, links,
// cross-promotion, coupon entry, cloud buttons and the screen's own banner, its canvas off until
// the button opens it. Places the debug panel's switch when GameManager.testMode is on. Call it
// inside the scene builder, after the popup layer.
ConfigManager* BuildSettingsScreen(SettingsSceneKind kind, engine::GameObject* mainCanvas);

// The cloud save and load buttons of the settings screen, built without a handler: the cloud
// buttons' components (save and load with their confirmations) are attached and bound here.
void AttachCloudButtons(ConfigManager& config, engine::Button& save, engine::Button& load);

}  // namespace scenes
