#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace engine {

// Asks the dump to show where its object is: "at": [x, y], the centre of its rectangle in the
// points `click` takes (1080 x 1920, from the top left). Pointers and markers carry it.
class DumpPosition : public Component {};

class Button;
class GameObject;

// What the headless runner prints and presses.
class UiDump {
public:
    // Every active object of the loaded scenes (and kept objects) that is not under a switched-off
    // canvas, depth first in draw order:
    //   {"path": "Canvas/Panel/Button", "text": "..." (with an enabled Text),
    //    "term": "Group/Name" (when that text shows a term other than itself),
    //    "image": {"sprite": "atlas/name" or "", "size": [w, h]} (its first enabled Image, the size in
    //        canvas units),
    //    "button": {"handler": "Class::Method", "arg": 2 | "txt"} (first binding of a bound Button),
    //    "bindings": [...] (only when the button has more than one),
    //    "interactable": false (only for a bound button that would not take a tap),
    //    "at": [x, y] (with a DumpPosition: its rectangle's centre in click points),
    //    "unmask": {"target": "path", "cut": true|false, "rect": [x, y, w, h]} (with an Unmask:
    //        the object the hole is fitted to, whether it is cut, and the hole in click points
    //        from the top left)}
    static nlohmann::ordered_json ActiveObjects();
    // The top-most shown button (under a switched-on canvas) with a binding to `handler` and,
    // when given, that argument written as text ("2", "txt"); null when there is none.
    static Button* FindButtonByBinding(const std::string& handler, const std::optional<std::string>& arg = std::nullopt);
    // An active object by its path from the scene root, else by a name that only one active
    // object has; null when there is none or the name is ambiguous.
    static GameObject* FindActiveByPath(const std::string& path);
};

}  // namespace engine
