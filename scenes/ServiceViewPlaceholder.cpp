/*
 * Draws a simple titled view in place of a service's screen and connects it to the platform's
 * offer wall and backend client. ShowServiceViewsInGame installs the hooks; they lead to
 * ShowServiceView, which builds a fresh canvas each time. At most one view is current, and it is
 * recognised by its canvas name, so that name must be given up before a canvas is destroyed.
 */
#include "scenes/ServiceViewPlaceholder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/RecordingOfferWall.h"
#include "platform/backend/PlayVORELPlugin.h"
#include "scenes/UiBuild.h"

namespace scenes {

namespace {

// Any screen name not listed here is titled as a share.
const char* TitleTerm(const std::string& screen) {
    if (screen == "OfferWall") return "Service/Title_OfferWall";
    if (screen == "Forum") return "Service/Title_Forum";
    if (screen == "HelpDesk") return "Service/Title_HelpDesk";
    if (screen == "Banner") return "Service/Title_Banner";
    return "Service/Title_Share";
}

}  // namespace

// Renaming first keeps a later search by name from finding a canvas that is on its way out. This
// path does not run the view's onClose, so replacing a view does not count as the player closing
// it.
void CloseServiceView() {
    if (auto* old = engine::GameObject::Find(kServiceViewCanvas)) {
        old->SetName("Canvas_ServiceView_Closed");
        engine::GameObject::Destroy(old);
    }
}

void ShowServiceView(const std::string& screen, const std::vector<std::string>& args,
                     const std::vector<std::pair<std::string, std::string>>& helpDeskFields,
                     std::function<void()> onClose) {
    CloseServiceView();
    // Order 80 lies above the settings canvas at 40 and the popup layer's default of 50.
    auto* canvas = MakeCanvas(kServiceViewCanvas, 80);
    MakeBackdrop(canvas, "Screen_Black", palette::kBackdrop)->SetActive(true);
    auto* view = MakeRect(canvas, "View_" + screen, {0.5f, 0.5f}, {0, 0}, {960, 1300});
    view->AddComponent<engine::Image>()->color = palette::kPanel;
    MakeTermLabel(view, "Title", {0.5f, 1}, {0, -80}, {820, 100}, 56, palette::kInk, TitleTerm(screen));
    MakeTermLabel(view, "Desc", {0.5f, 1}, {0, -210}, {860, 120}, 34, palette::kSoftInk, "Service/Desc_Placeholder");
    // What the view was given: the help desk's fields, a share's title and message. Data, shown as given.
    std::vector<std::string> lines;
    if (screen == "HelpDesk")
        for (const auto& [key, value] : helpDeskFields) lines.push_back(key + ": " + value);
    else
        lines = args;
    // Rows step down by 70: the first is at -340, the third at -480.
    float y = -340;
    for (size_t i = 0; i < lines.size(); ++i, y -= 70) {
        auto* line = MakeLabel(view, "Field_" + std::to_string(i + 1), {0.5f, 1}, {0, y}, {860, 60}, 34, palette::kInk);
        line->SetFontTerm(kGlobalFont);
        // Given strings are set as plain text, not looked up as terms.
        line->SetText(lines[i]);
    }
    auto* close = MakeTermButton(view, "Btn_Close", {0.5f, 0}, {0, 100}, {380, 120}, palette::kAction,
                                 "Config/Btn_Close", 40);
    // The button refers to its own canvas instead of searching by name, so it cannot close a
    // successor.
    engine::Ref<engine::GameObject> self(canvas);
    close->onClick.Bind("ServiceView::Close", [self, onClose = std::move(onClose)] {
        if (auto* c = self.get()) {
            c->SetName("Canvas_ServiceView_Closed");
            engine::GameObject::Destroy(c);
        }
        // Runs after the name is released, so the callback may open another view. An empty
        // callback is skipped.
        if (onClose) onClose();
    });
    FitButtonAndTitleLabels(*canvas);
}

void ShowServiceViewsInGame() {
    if (!platform::Platform::HasCurrent()) return;
    // The stand-in offer wall shows as such a view; its close is the wall's own close, which the
    // game answers (the balance asked for, the first level freed), so a player is never left under
    // a held level with nothing shown.
    if (auto* wall = dynamic_cast<platform::RecordingOfferWall*>(platform::Platform::Current().offerWall.get()))
        wall->SetViewHooks(
            [wall](const std::string& placement) {
                // The placement is copied into the close handler, because the view outlives this
                // call.
                ShowServiceView("OfferWall", {}, {}, [wall, placement] { wall->Dismiss(placement); });
            },
            [] { CloseServiceView(); });
    // The cast yields null for any other backend, which then keeps its own way of showing screens.
    auto* plugin = dynamic_cast<platform::PlayVOREL::Plugin*>(platform::Platform::Current().backend.get());
    if (!plugin) return;
    plugin->SetScreenShower([](const platform::PlayVOREL::Plugin::ScreenCall& call,
                               const platform::PlayVOREL::Plugin::Fields& fields) {
        ShowServiceView(call.screen, call.args, fields);
    });
}

}  // namespace scenes
