/*
 * Builds the settings canvas with its page, option modals and banner, and adds the scene buttons
 * that lead to it. Each setting is a component from the core code; this code creates the objects
 * it needs, stores them in its fields and binds its buttons to its operations. ConfigManager sits
 * on the canvas and collects the pieces shared between settings, above all the one dark screen
 * used behind the modals. The layout depends on creation order, page first, then dark screen, then
 * modals and banner. The cloud buttons are attached once the confirmation modals are in the
 * manager's fields.
 */
#include "scenes/SettingsScreen.h"

#include <string>
#include <utility>
#include <vector>

#include "core/Ani_Modal.h"
#include "core/Btn_Achivement.h"
#include "core/Btn_Alarm.h"
#include "core/Btn_Graphic.h"
#include "core/Btn_Language.h"
#include "core/Btn_Load.h"
#include "core/Btn_LoadConfirm.h"
#include "core/Btn_LeaderBoard.h"
#include "core/Btn_Music.h"
#include "core/Btn_OutLink.h"
#include "core/Btn_Save.h"
#include "core/Btn_Sound.h"
#include "core/Btn_Vibration.h"
#include "core/Btn_Weather.h"
#include "core/ConfigManager.h"
#include "core/Config_PopupManager.h"
#include "core/GameManager.h"
#include "core/Menu_Config.h"
#include "core/PopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/DebugPanel.h"
#include "scenes/OnlineOpeners.h"
#include "scenes/UiBuild.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

const Color kPanel(0.97f, 0.95f, 0.89f);
const Color kInk(0.20f, 0.18f, 0.16f);
const Color kRowButton(0.35f, 0.63f, 0.85f);
const Color kGreen(0.33f, 0.66f, 0.36f);
const Color kGray(0.55f, 0.55f, 0.58f);
const Color kBanner(0.16f, 0.16f, 0.20f, 0.94f);

// Binds a click to an operation on a component. The handler keeps a checked reference, so a click
// after the component is gone does nothing; the name is passed along to the click's binding.
template <class T, class Fn>
void Bind(engine::Button* b, const std::string& handler, T* target, Fn fn) {
    engine::Ref<T> ref(target);
    b->onClick.Bind(handler, [ref, fn] {
        if (auto* t = ref.get()) fn(*t);
    });
}

// The same with a number: `arg` goes both to the binding and, when clicked, to the operation, so
// the two cannot differ.
template <class T, class Fn>
void Bind(engine::Button* b, const std::string& handler, int arg, T* target, Fn fn) {
    engine::Ref<T> ref(target);
    b->onClick.Bind(handler, arg, [ref, fn, arg] {
        if (auto* t = ref.get()) fn(*t, arg);
    });
}

// The caption is set as a term, not as fixed text, and the font size is applied to the label that
// MakeButton hands back.
engine::Button* TermButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, Color color,
                           const char* term, float fontSize = 38) {
    engine::Text* label = nullptr;
    auto* b = MakeButton(parent, name, anchor, pos, size, color, &label);
    label->SetTerm(term);
    label->fontSize = fontSize;
    return b;
}

engine::Text* TermLabel(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const char* term,
                        float fontSize = 40) {
    auto* t = MakeLabel(parent, name, {0.5f, 1}, pos, size, fontSize, kInk);
    t->SetTerm(term);
    return t;
}

// A centred modal frame with a text, hidden; it rises into place when shown.
GameObject* MakeModal(GameObject* parent, const std::string& name, Vec2 size, engine::Text** text, const char* term) {
    GameObject* modal = MakeRect(parent, name, {0.5f, 0.5f}, {0, 0}, size);
    modal->AddComponent<engine::Image>()->color = kPanel;
    modal->AddComponent<Ani_Modal>();
    // Passing a null `text` gives a bare frame for modals that bring their own title and buttons.
    // With a text but no term, the label is created and left for others to fill.
    if (text) {
        *text = MakeLabel(modal, "Text", {0.5f, 1}, {0, -140}, {size.x - 80, 160}, 40, kInk);
        if (term) (*text)->SetTerm(term);
    }
    // Hidden last; the callers still add children and buttons to it afterwards.
    modal->SetActive(false);
    return modal;
}

// An option modal: a row of level buttons bound to SetOption(n) and a confirm button.
template <class T>
std::vector<engine::Ref<engine::Image>> OptionButtons(GameObject* modal, T* option, const std::string& cls,
                                                      const std::vector<const char*>& labels, int columns,
                                                      Vec2 cell) {
    // Collects the background image of each button in option order, so that the setting can reach
    // them by index. `columns` must be at least 1, since it divides below.
    std::vector<engine::Ref<engine::Image>> images;
    for (size_t i = 0; i < labels.size(); ++i) {
        // Option numbers start at 1 while the returned list starts at 0: option 1 is images[0].
        const int n = static_cast<int>(i) + 1;
        // Columns are centred on the modal with 20 between cells. With 3 columns of 280 the
        // factors are -1, 0 and 1, giving -300, 0 and 300; with 2 columns of 400 they are -0.5 and
        // 0.5, giving -210 and 210.
        const float x = (static_cast<float>(i % static_cast<size_t>(columns)) - (columns - 1) / 2.0f) * (cell.x + 20);
        // The integer division gives the row. The first row is at 120 and each further one lies a
        // cell height plus 20 lower, so cells 110 high go 120, -10, -140.
        const float y = 120 - static_cast<float>(i / static_cast<size_t>(columns)) * (cell.y + 20);
        engine::Text* label = nullptr;
        auto* b = MakeButton(modal, "Option_" + std::to_string(n), {0.5f, 0.5f}, {x, y}, cell, kRowButton, &label);
        label->fontSize = 34;
        // Language names are literal text, each in the font for its own language, so they stay
        // readable whatever language is active. Other options carry terms and are translated. The
        // choice hangs on the exact class name passed in `cls`.
        if (cls == "Btn_Language") {
            label->SetText(labels[i]);
            label->SetFontTerm(Btn_Language::LanguageFontTerm(n));
        } else {
            label->SetTerm(labels[i]);
        }
        Bind(b, cls + "::SetOption", n, option, [](T& t, int arg) { t.SetOption(arg); });
        images.emplace_back(b->gameObject().GetComponent<engine::Image>());
    }
    return images;
}

// Creates a titled row with an ON and an OFF button in exactly the same place. Both are left
// active; the setting that receives them through `on` and `off` is expected to show one at a time.
GameObject* MakeToggle(GameObject* page, const std::string& name, float y, const char* title, GameObject*& on,
                       GameObject*& off) {
    GameObject* row = MakeRect(page, name, {0.5f, 1}, {0, y}, {960, 110});
    auto* t = MakeLabel(row, "Title", {0, 0.5f}, {230, 0}, {420, 100}, 40, kInk);
    t->alignment = engine::Text::HAlign::Left;
    t->SetTerm(title);
    on = &TermButton(row, "Btn_ON", {1, 0.5f}, {-160, 0}, {260, 96}, kGreen, "Config/Title_On")->gameObject();
    off = &TermButton(row, "Btn_OFF", {1, 0.5f}, {-160, 0}, {260, 96}, kGray, "Config/Title_Off")->gameObject();
    return row;
}

}  // namespace

// Gives the save and load buttons their components and fills the confirmation modals with answers.
// The config's modal fields and dark screen must be set beforehand: they are copied here, and a
// modal that is null gets no answers. Calling it twice would add the components and answers a
// second time.
void AttachCloudButtons(ConfigManager& config, engine::Button& save, engine::Button& load) {
    // A modal's two answers along its bottom edge.
    auto answers = [](GameObject* modal, engine::Button*& ok, engine::Button*& cancel) {
        ok = TermButton(modal, "Btn_Confirm", {0.5f, 0}, {-200, 90}, {340, 120}, kGreen, "Config/Btn_Confirm");
        cancel = TermButton(modal, "Btn_Cancel", {0.5f, 0}, {200, 90}, {340, 120}, kGray, "Config/Btn_Cancel");
    };
    // Reused for each of the three modals. Every pair is bound before the next call to `answers`
    // replaces it.
    engine::Button* ok = nullptr;
    engine::Button* cancel = nullptr;

    // The component lives on the button's own object and so lasts as long as the button does.
    auto* saver = save.gameObject().AddComponent<Btn_Save>();
    saver->modal_saveConfirm = config.modal_saveConfirm;
    saver->screen_black = config.screen_black;
    saver->configManager = &config;
    Bind(&save, "Btn_Save::AcitivateModalSave", saver, [](Btn_Save& b) { b.AcitivateModalSave(); });
    if (auto* modal = config.modal_saveConfirm.get()) {
        answers(modal, ok, cancel);
        Bind(ok, "Btn_Save::ProceedSave", saver, [](Btn_Save& b) { b.ProceedSave(); });
        Bind(cancel, "Btn_Save::DeactiveModalSave", saver, [](Btn_Save& b) { b.DeactiveModalSave(); });
    }

    auto* loader = load.gameObject().AddComponent<Btn_Load>();
    loader->modal_loadConfirm = config.modal_loadConfirm;
    loader->screen_black = config.screen_black;
    loader->configManager = &config;
    Bind(&load, "Btn_Load::AcitivateModalLoad", loader, [](Btn_Load& b) { b.AcitivateModalLoad(); });
    if (auto* modal = config.modal_loadConfirm.get()) {
        answers(modal, ok, cancel);
        Bind(ok, "Btn_Load::ProceedLoad", loader, [](Btn_Load& b) { b.ProceedLoad(); });
        Bind(cancel, "Btn_Load::DeactiveModalLoadConfirm", loader, [](Btn_Load& b) { b.DeactiveModalLoadConfirm(); });
    }

    // No button here opens the conflict warning, so its component sits on the modal itself instead
    // of on an opener.
    if (auto* modal = config.modal_dataConflict.get()) {
        auto* warning = modal->AddComponent<Btn_LoadConfirm>();
        warning->modal_dataConflict = modal;
        warning->screen_black = config.screen_black;
        warning->configManager = &config;
        answers(modal, ok, cancel);
        Bind(ok, "Btn_LoadConfirm::OverLoadData", warning, [](Btn_LoadConfirm& b) { b.OverLoadData(); });
        Bind(cancel, "Btn_LoadConfirm::DeactiveModalDataConflict", warning,
             [](Btn_LoadConfirm& b) { b.DeactiveModalDataConflict(); });
    }
}

// Builds from the scene's buttons down to the settings canvas and its contents, and returns the
// manager that sits on that canvas. `mainCanvas` may be null, in which case no opening buttons are
// made.
ConfigManager* BuildSettingsScreen(SettingsSceneKind kind, GameObject* mainCanvas) {
    // May be null, for instance when no game manager exists yet; it is read again only for the
    // test-mode check at the end.
    auto* gm = GameManager::instance.get();

    // ---- The scene's own buttons
    if (mainCanvas) {
        auto* open = TermButton(mainCanvas, "Btn_Config", {1, 1}, {-90, -250}, {140, 110}, Color(0.30f, 0.30f, 0.36f),
                                "Config/Btn_Settings", 28);
        auto* menu = open->gameObject().AddComponent<Menu_Config>();
        menu->currentMainCanvas = mainCanvas;
        Bind(open, "Menu_Config::OpenConfig", menu, [](Menu_Config& m) { m.OpenConfig(); });
    }
    if (kind == SettingsSceneKind::WorldMap && mainCanvas) {
        auto* weather = TermButton(mainCanvas, "Btn_Weather", {1, 1}, {-90, -380}, {140, 110}, Color(0.36f, 0.60f, 0.80f),
                                   "UI/Btn_Weather", 28);
        auto* w = weather->gameObject().AddComponent<Btn_Weather>();
        // The weather panel belongs to the popup layer, so that layer has to be built before this
        // call. If the canvas or its manager is not found, both fields stay unset.
        if (auto* layer = GameObject::Find("Canvas_Popup"))
            if (auto* pm = layer->GetComponent<PopupManager>()) {
                w->popupManager = pm;
                w->modal_weather = pm->modal_weather;
            }
        Bind(weather, "Btn_Weather::OpenWeatherInfo", w, [](Btn_Weather& b) { b.OpenWeatherInfo(); });
        // The weather panel has nothing to tell yet: its button stays hidden until it does.
        weather->gameObject().SetActive(false);
    }

    // ---- The settings canvas, above the scene and below its popup layer
    GameObject* canvas = MakeCanvas("Canvas_Config", 40);
    auto* config = canvas->AddComponent<ConfigManager>();
    config->Canvas_Config = canvas;
    MakePanel(canvas, "Backdrop", Color(0, 0, 0, 0.55f));
    GameObject* page = MakeRect(canvas, "Page", {0.5f, 0.5f}, {0, 0}, {1020, 1800});
    page->AddComponent<engine::Image>()->color = kPanel;
    TermLabel(page, "Title", {0, -70}, {900, 100}, "Config/Title_Settings", 60);
    Bind(TermButton(page, "Btn_Close", {1, 1}, {-70, -70}, {100, 100}, Color(0.80f, 0.35f, 0.30f), "Config/Btn_Close", 30),
         "ConfigManager::CloseConfig", config, [](ConfigManager& c) { c.CloseConfig(); });

    // Made after the page and before the modals: it darkens the page yet stays under whichever
    // modal is open. The settings share this one object, so it suits one open modal at a time.
    GameObject* dim = MakePanel(canvas, "Screen_Black", Color(0, 0, 0, 0.6f));
    dim->SetActive(false);
    config->screen_black = dim;

    // Option rows: title on the left, the current choice on a button on the right.
    auto optionRow = [&](const std::string& name, float y, const char* title, engine::Text*& choice) {
        GameObject* row = MakeRect(page, name, {0.5f, 1}, {0, y}, {960, 110});
        auto* t = MakeLabel(row, "Title", {0, 0.5f}, {230, 0}, {420, 100}, 40, kInk);
        t->alignment = engine::Text::HAlign::Left;
        t->SetTerm(title);
        // `choice` comes back as the button's label, which is how a setting shows its current
        // value on its row.
        auto* b = MakeButton(row, "Btn_Option", {1, 0.5f}, {-220, 0}, {400, 96}, kRowButton, &choice);
        choice->fontSize = 36;
        return std::pair{row, b};
    };

    // Language
    engine::Text* langChoice = nullptr;
    auto [langRow, langButton] = optionRow("Row_Language", -190, "Config/Title_Language", langChoice);
    // The component is placed on the row itself, so the object kept in obj_languageConfig is both
    // the visible row and the holder of the setting.
    auto* language = langRow->AddComponent<Btn_Language>();
    config->obj_languageConfig = langRow;
    language->screen_black = dim;
    language->txt_option = langChoice;
    Bind(langButton, "Btn_Language::OpenModalLanguage", language, [](Btn_Language& l) { l.OpenModalLanguage(); });
    {
        GameObject* modal = MakeModal(canvas, "Modal_Language", {960, 1240}, nullptr, nullptr);
        TermLabel(modal, "Title", {0, -70}, {800, 90}, "Config/Title_Language", 48);
        std::vector<const char*> names;
        // Labels are gathered from number 1 upwards, so that the number OptionButtons assigns to a
        // button equals the language number its label came from.
        for (int n = 1; n <= Btn_Language::kLanguageCount; ++n) names.push_back(Btn_Language::LanguageLabel(n));
        auto images = OptionButtons(modal, language, "Btn_Language", names, 2, {400, 110});
        for (size_t i = 0; i < images.size(); ++i) {
            // Lifts the grid from its usual start at 120 to 450, because this modal is 1240 high
            // and holds many rows. The top buttons then reach 505, just where the title's box ends
            // (620 - 70 - 45). With steps of 130, seven rows, or 14 languages, fit above the
            // confirm button; more would need a new layout.
            images[i]->gameObject().transform.anchoredPosition.y += 330;
            language->image_button[i] = images[i];
        }
        Bind(TermButton(modal, "Btn_Confirm", {0.5f, 0}, {0, 90}, {380, 110}, kGreen, "Config/Btn_Confirm"),
             "Btn_Language::ConfirmSetting", language, [](Btn_Language& l) { l.ConfirmSetting(); });
        language->modal_language = modal;

        engine::Text* reloadText = nullptr;
        // A second question with its own pair of answers, separate from the list's confirm button:
        // one saves the language, the other cancels the reload.
        GameObject* reload = MakeModal(canvas, "Modal_SceneReload", {900, 560}, &reloadText, "Config/Desc_SceneReload");
        Bind(TermButton(reload, "Btn_Confirm", {0.5f, 0}, {-200, 90}, {360, 110}, kGreen, "Config/Btn_Confirm"),
             "Btn_Language::SetLangauageSave", language, [](Btn_Language& l) { l.SetLangauageSave(); });
        Bind(TermButton(reload, "Btn_Cancel", {0.5f, 0}, {200, 90}, {360, 110}, kGray, "Config/Btn_Cancel"),
             "Btn_Language::CancelSceneReload", language, [](Btn_Language& l) { l.CancelSceneReload(); });
        language->modal_sceneReload = reload;
    }

    // Graphics and notifications
    auto levelOption = [&](auto* option, const std::string& cls, const std::string& rowName, float y, const char* title,
                           const std::vector<const char*>& labels, const char* openHandler, auto open) {
        using T = std::remove_pointer_t<decltype(option)>;
        // The steps common to settings with a few levels: row, description, modal, option buttons
        // and confirm. `option` may be any component with the fields and operations used here; the
        // modal is returned because its field has a different name in each class.
        engine::Text* choice = nullptr;
        auto [row, button] = optionRow(rowName, y, title, choice);
        (void)row;
        option->txt_option = choice;
        // The description sits 85 below the middle of its row. For the row at -330 it covers -385
        // to -445, which is why the next row starts lower, at -510, than the 120 steps of the
        // toggles would suggest.
        option->txt_desc = MakeLabel(page, rowName + "_Desc", {0.5f, 1}, {0, y - 85}, {900, 60}, 28, kInk);
        FitInBox(option->txt_desc.get());
        option->screen_black = dim;
        Bind(button, openHandler, option, open);
        // Dropping the first four characters, "Row_", turns "Row_Graphic" into "Modal_Graphic".
        // Row names passed in must keep that prefix.
        GameObject* modal = MakeModal(canvas, "Modal_" + rowName.substr(4), {960, 640}, nullptr, nullptr);
        TermLabel(modal, "Title", {0, -70}, {800, 90}, title, 48);
        auto images = OptionButtons<T>(modal, option, cls, labels, 3, {280, 120});
        // Stored by zero-based index, so the image of option n is image_button[n - 1]; the array
        // must have room for as many entries as there are labels.
        for (size_t i = 0; i < images.size(); ++i) option->image_button[i] = images[i];
        Bind(TermButton(modal, "Btn_Confirm", {0.5f, 0}, {0, 90}, {380, 110}, kGreen, "Config/Btn_Confirm"),
             cls + "::ConfirmSetting", option, [](T& t) { t.ConfirmSetting(); });
        return modal;
    };
    {
        // An empty object of no size that only carries the component. levelOption needs the
        // component before it creates the row, so the row cannot be its holder as it is for
        // language.
        GameObject* holder = MakeRect(page, "Graphic", {0.5f, 1}, {0, 0}, {0, 0});
        auto* graphic = holder->AddComponent<Btn_Graphic>();
        graphic->modal_graphic = levelOption(graphic, "Btn_Graphic", "Row_Graphic", -330, "Config/Title_Graphic",
                                             {"Config/Title_HighEnd", "Config/Title_Standard", "Config/Title_LowEnd"},
                                             "Btn_Graphic::OpenModalGraphic",
                                             [](Btn_Graphic& g) { g.OpenModalGraphic(); });
        GameObject* alarmHolder = MakeRect(page, "Alarm", {0.5f, 1}, {0, 0}, {0, 0});
        auto* alarm = alarmHolder->AddComponent<Btn_Alarm>();
        alarm->modal_alarm = levelOption(alarm, "Btn_Alarm", "Row_Alarm", -510, "Config/Title_Alarm",
                                         {"Config/Title_AlarmAlwaysOn", "Config/Title_AlarmRecommended",
                                          "Config/Title_AlarmOff"},
                                         "Btn_Alarm::OpenModalAlarm", [](Btn_Alarm& a) { a.OpenModalAlarm(); });
    }

    // Music, sound and vibration: the shown "on" button switches off, the "off" one on.
    {
        // Both pointers are overwritten by each MakeToggle call, so a setting must take its fields
        // and bindings before the next row is made.
        GameObject *on = nullptr, *off = nullptr;
        auto* music = MakeToggle(page, "Row_Music", -690, "Config/Title_Music", on, off)->AddComponent<Btn_Music>();
        music->btn_ON = on;
        music->btn_OFF = off;
        Bind(on->GetComponent<engine::Button>(), "Btn_Music::MusicOFF", music, [](Btn_Music& m) { m.MusicOFF(); });
        Bind(off->GetComponent<engine::Button>(), "Btn_Music::MusicON", music, [](Btn_Music& m) { m.MusicON(); });
        auto* sound = MakeToggle(page, "Row_Sound", -810, "Config/Title_Sound", on, off)->AddComponent<Btn_Sound>();
        sound->btn_ON = on;
        sound->btn_OFF = off;
        Bind(on->GetComponent<engine::Button>(), "Btn_Sound::SoundOFF", sound, [](Btn_Sound& s) { s.SoundOFF(); });
        Bind(off->GetComponent<engine::Button>(), "Btn_Sound::SoundON", sound, [](Btn_Sound& s) { s.SoundON(); });
        auto* vib =
            MakeToggle(page, "Row_Vibration", -930, "Config/Title_Vibration", on, off)->AddComponent<Btn_Vibration>();
        vib->btn_ON = on;
        vib->btn_OFF = off;
        off->SetActive(false);  // what the scene shows before a vibration setting exists
        Bind(on->GetComponent<engine::Button>(), "Btn_Vibration::VibrationOFF", vib,
             [](Btn_Vibration& v) { v.VibrationOFF(); });
        Bind(off->GetComponent<engine::Button>(), "Btn_Vibration::VibrationON", vib,
             [](Btn_Vibration& v) { v.VibrationON(); });
    }

    // Games service, links, cross-promotion, coupon and cloud
    {
        // Achievements and leaderboards each keep their component on their own button, whereas the
        // four links below share a single component on their row.
        auto* achievements = TermButton(page, "Btn_Achivement", {0.5f, 1}, {-245, -1060}, {470, 100}, kRowButton,
                                        "Config/Btn_Achievement", 34);
        Bind(achievements, "Btn_Achivement::ShowAchivement", achievements->gameObject().AddComponent<Btn_Achivement>(),
             [](Btn_Achivement& a) { a.ShowAchivement(); });
        auto* boards = TermButton(page, "Btn_LeaderBoard", {0.5f, 1}, {245, -1060}, {470, 100}, kRowButton,
                                  "Config/Btn_Leaderboard", 34);
        Bind(boards, "Btn_LeaderBoard::ShowLeaderboard", boards->gameObject().AddComponent<Btn_LeaderBoard>(),
             [](Btn_LeaderBoard& l) { l.ShowLeaderboard(); });

        GameObject* links = MakeRect(page, "Links", {0.5f, 1}, {0, -1180}, {960, 100});
        auto* out = links->AddComponent<Btn_OutLink>();
        struct Link {
            const char* name;
            const char* term;
            const char* handler;
            void (Btn_OutLink::*op)();
        };
        // Each row of the table pairs a button with the member function it calls; the handler name
        // is written out beside it and has to be kept in step by hand.
        const Link linkRows[] = {
            {"Btn_Social", "Config/Btn_Social", "Btn_OutLink::OpenFacebook", &Btn_OutLink::OpenFacebook},
            {"Btn_Photos", "Config/Btn_Photos", "Btn_OutLink::OpenInstagram", &Btn_OutLink::OpenInstagram},
            {"Btn_Videos", "Config/Btn_Videos", "Btn_OutLink::OpenYoutube", &Btn_OutLink::OpenYoutube},
            {"Btn_MusicLink", "Config/Btn_MusicLink", "Btn_OutLink::OpenMusicLink", &Btn_OutLink::OpenMusicLink},
        };
        // Steps of 240 from -360 give -360, -120, 120 and 360, which centres four buttons 225 wide
        // with gaps of 15. A fifth link would need a new start and step.
        float x = -360;
        for (const auto& l : linkRows) {
            // Copied out so that the handler holds the function pointer itself and not a reference
            // into the table, which ends with this function.
            auto op = l.op;
            Bind(TermButton(links, l.name, {0.5f, 0.5f}, {x, 0}, {225, 96}, Color(0.45f, 0.40f, 0.62f), l.term, 30),
                 l.handler, out, [op](Btn_OutLink& o) { (o.*op)(); });
            x += 240;
        }

        TermLabel(page, "Title_MoreGames", {0, -1280}, {900, 60}, "Config/Title_MoreGames", 36);
        for (int k = 0; k < ConfigManager::kVorelGameSlots; ++k) {
            // Games are numbered from 1 in object names, sprite names and OpenVorelGame, while the
            // manager's arrays are indexed from 0 by `k`.
            const int num = k + 1;
            auto* slot = MakeButton(page, "VorelGame_" + std::to_string(num), {0.5f, 1},
                                    {(static_cast<float>(k) - 1) * 320, -1400}, {300, 170}, Color(0.90f, 0.86f, 0.78f));
            slot->gameObject().GetComponent<engine::Image>()->raycastTarget = true;
            auto* icon = MakeRect(&slot->gameObject(), "Icon", {0.5f, 0.5f}, {0, 25}, {100, 100})
                             ->AddComponent<engine::Image>();
            icon->sprite = "atlas_etc/icon_VorelGame" + std::to_string(k + 1);
            config->icon_VorelGameSlot[static_cast<size_t>(k)] = icon;
            // Relies on MakeButton naming its caption object "Label"; a change of that name has to
            // be followed here.
            auto* label = slot->gameObject().FindChild("Label")->GetComponent<engine::Text>();
            // Moves the caption under the icon: the icon's lower edge is at -25, and the caption,
            // 50 high around -55, begins at -30.
            label->gameObject().transform.anchoredPosition = {0, -55};
            label->gameObject().transform.sizeDelta = {290, 50};
            label->fontSize = 28;
            label->color = kInk;
            config->txt_VorelGame[static_cast<size_t>(k)] = label;
            Bind(slot, "ConfigManager::OpenVorelGame", num, config, [](ConfigManager& c, int n) { c.OpenVorelGame(n); });
        }

        // The coupon, save and load buttons stand at -320, 0 and 320 along the bottom, each 300
        // wide with 20 between them.
        auto* coupon = TermButton(page, "Btn_Coupon", {0.5f, 0}, {-320, 110}, {300, 110}, kRowButton, "Config/Btn_Coupon", 34);
        config->obj_couponUI = &coupon->gameObject();
        BuildSettingsOpeners(*config, page, *coupon);
        auto* save = TermButton(page, "Btn_Save", {0.5f, 0}, {0, 110}, {300, 110}, kGreen, "Config/Btn_CloudSave", 34);
        auto* load = TermButton(page, "Btn_Load", {0.5f, 0}, {320, 110}, {300, 110}, kGreen, "Config/Btn_CloudLoad", 34);

        // Refilled by each MakeModal call below, so each label goes into its field before the next
        // modal is made. The three modals get no term, and their texts are set through those
        // fields.
        engine::Text* text = nullptr;
        config->modal_saveConfirm = MakeModal(canvas, "Modal_SaveConfirm", {900, 500}, &text, nullptr);
        config->txt_saveConfirm = text;
        config->modal_loadConfirm = MakeModal(canvas, "Modal_LoadConfirm", {900, 500}, &text, nullptr);
        config->txt_loadConfirm = text;
        config->modal_dataConflict = MakeModal(canvas, "Modal_DataConflict", {900, 500}, &text, nullptr);
        config->txt_overloadConfirm = text;
        // The order gold, lava, mati, gift is what ties these names to the indices 0 to 3 in the
        // assignments below; reordering one list alone would swap the popups.
        const char* rewards[4] = {"Modal_RewardGold", "Modal_RewardLava", "Modal_RewardMati", "Modal_RewardGift"};
        engine::Text* rewardTexts[4] = {};
        GameObject* rewardModals[4] = {};
        for (int i = 0; i < 4; ++i) rewardModals[i] = MakeModal(canvas, rewards[i], {820, 700}, &rewardTexts[i], nullptr);
        config->modal_rewardGold = rewardModals[0];
        config->modal_rewardLava = rewardModals[1];
        config->modal_rewardMati = rewardModals[2];
        config->modal_rewardGift = rewardModals[3];
        config->txt_rewardGold = rewardTexts[0];
        config->txt_rewardLava = rewardTexts[1];
        config->txt_rewardMati = rewardTexts[2];
        config->txt_rewardGift = rewardTexts[3];
        // Has to come after the save, load and conflict modals are in the manager's fields, as it
        // skips those it finds null.
        AttachCloudButtons(*config, *save, *load);
    }

    // The screen's banner, over its modals.
    {
        GameObject* banner = MakeRect(canvas, "Modal_AlertMessage", {0.5f, 0.5f}, {0, 0}, {1000, 200});
        banner->AddComponent<engine::Image>()->color = kBanner;
        auto* text = MakeLabel(banner, "Text", {0.5f, 0.5f}, {0, 0}, {920, 100}, 42, Color::White());
        banner->SetActive(false);
        // The banner's manager gets an object of its own, because the banner is switched off while
        // idle and a component on it would be inactive with it.
        GameObject* holder = GameObject::Create("Config_PopupManager", canvas);
        auto* popup = holder->AddComponent<Config_PopupManager>();
        popup->modal_alertMessage = banner;
        popup->txt_alertMessage = text;
        config->obj_popupManager = holder;
    }

    // The debug panel is added only when a game manager exists and is in test mode; it goes to the
    // scene's canvas, not to the settings canvas.
    if (gm && gm->testMode) BuildDebugPanel(mainCanvas);
    return config;
}

}  // namespace scenes
