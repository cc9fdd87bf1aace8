#include "engine/ui/UiDump.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/Unmask.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

Json BindingJson(const UiEvent<>::Binding& b) {
    Json j = Json::object();
    j["handler"] = b.handler;
    if (b.arg) {
        if (auto* i = std::get_if<int>(&*b.arg))
            j["arg"] = *i;
        else
            j["arg"] = std::get<std::string>(*b.arg);
    }
    return j;
}

// Under a switched-off canvas nothing is shown, so nothing is listed.
bool UnderHiddenCanvas(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent())
        for (auto* c : o->GetComponents<Canvas>())
            if (!c->enabled()) return true;
    return false;
}

Button* BoundButton(const GameObject& obj) {
    for (auto* b : obj.GetComponents<Button>())
        if (!b->onClick.Bindings().empty()) return b;
    return nullptr;
}

// The object's rectangle in the points `click` takes: screen pixels from the top left.
Rect ClickRect(const GameObject& obj) {
    const Rect r = ScreenRect(obj);
    return {r.x, ScreenPixelSize().y - (r.y + r.height), r.width, r.height};
}

// Whole points keep the dump the same from run to run.
long Whole(float v) { return std::isfinite(v) ? std::lround(v) : 0; }

}  // namespace

Json UiDump::ActiveObjects() {
    Json out = Json::array();
    UiTree::ForEachActive([&](GameObject& obj) {
        if (UnderHiddenCanvas(obj)) return;
        Json j = Json::object();
        j["path"] = obj.Path();
        for (auto* t : obj.GetComponents<Text>())
            if (t->enabled()) {
                j["text"] = t->text();
                // A translated label also says which term it shows; a computed one is its own term.
                if (!t->term().empty() && t->term() != t->text()) j["term"] = t->term();
                break;
            }
        // Its first enabled image: the sprite it draws (empty for a plain box) and its size in
        // canvas units, so a script sees which icons would be drawn without a picture.
        for (auto* img : obj.GetComponents<Image>())
            if (img->enabled()) {
                const Rect r = CanvasRect(obj);
                j["image"] = {{"sprite", img->sprite}, {"size", {Whole(r.width), Whole(r.height)}}};
                break;
            }
        // A filled image (a gauge, a ring) says how full it stands, to the thousandth.
        if (auto* image = obj.GetComponent<Image>(); image && image->fillMethod != Image::FillMethod::None)
            j["fill"] = static_cast<double>(std::lround(image->fillAmount() * 1000)) / 1000;
        if (Button* b = BoundButton(obj)) {
            const auto& bindings = b->onClick.Bindings();
            j["button"] = BindingJson(bindings.front());
            if (bindings.size() > 1) {
                Json all = Json::array();
                for (const auto& bd : bindings) all.push_back(BindingJson(bd));
                j["bindings"] = std::move(all);
            }
            if (!b->CanBeClicked()) j["interactable"] = false;
        }
        if (obj.GetComponent<DumpPosition>()) {
            const Rect r = ClickRect(obj);
            j["at"] = {Whole(r.x + r.width / 2), Whole(r.y + r.height / 2)};
        }
        if (auto* hole = obj.GetComponent<Unmask>()) {
            GameObject* target = hole->target();
            const Rect r = ClickRect(obj);
            j["unmask"] = {{"target", target ? Json(target->Path()) : Json(nullptr)},
                           {"cut", hole->Cutting()},
                           {"rect", {Whole(r.x), Whole(r.y), Whole(r.width), Whole(r.height)}}};
        }
        out.push_back(std::move(j));
    });
    return out;
}

Button* UiDump::FindButtonByBinding(const std::string& handler, const std::optional<std::string>& arg) {
    Button* found = nullptr;
    for (const auto& n : UiTree::Flatten())
        for (auto* b : n.object->GetComponents<Button>()) {
            if (!b->enabled()) continue;
            for (const auto& bd : b->onClick.Bindings())
                if (bd.handler == handler && (!arg || bd.ArgText() == *arg)) found = b;  // later = on top
        }
    return found;
}

GameObject* UiDump::FindActiveByPath(const std::string& path) {
    GameObject* byPath = nullptr;
    GameObject* byName = nullptr;
    int nameMatches = 0;
    UiTree::ForEachActive([&](GameObject& obj) {
        if (!byPath && obj.Path() == path) byPath = &obj;
        if (obj.name() == path) {
            ++nameMatches;
            byName = &obj;
        }
    });
    if (byPath) return byPath;
    return nameMatches == 1 ? byName : nullptr;
}

}  // namespace engine
