/*
 * Runs a list of lines as a small state machine: Show stores the list, StartLine resets the typing
 * counters, Update raises the typed count from elapsed time, and Tap completes the line or moves
 * on. There is no separate open flag: the box is open while index_ is below the line count, so
 * each way of ending a dialogue leaves the list empty and the index at 0. ShowTyped is the one
 * place that writes the text component. Counts are in code points, not bytes.
 */
#include "engine/ui/DialogueBox.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

namespace {

GameObject* Stretched(GameObject* parent, const std::string& name) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->transform.anchorMin = {0, 0};
    obj->transform.anchorMax = {1, 1};
    obj->transform.sizeDelta = {0, 0};
    return obj;
}

// Static storage lets CurrentLineText return a reference even when there is no line.
const std::string kNoText;

}  // namespace

DialogueBox* DialogueBox::Build(GameObject* parent, const std::string& name, const std::string& windowSprite) {
    GameObject* root = Stretched(parent, name);
    auto* box = root->AddComponent<DialogueBox>();

    // A clear cover over the whole screen: any tap goes to the box, none to what is behind.
    GameObject* cover = Stretched(root, "TapArea");
    auto* coverImage = cover->AddComponent<Image>();
    coverImage->color = {0, 0, 0, 0};
    auto* button = cover->AddComponent<Button>();
    button->onClick.Bind("DialogueBox::Tap", [box] { box->Tap(); });
    box->tapArea = button;

    GameObject* window = GameObject::Create("Window", root);
    // Anchors and pivot are both at the bottom centre, so the 120 below is the gap between the
    // parent's bottom edge and the window's.
    window->transform.anchorMin = window->transform.anchorMax = {0.5f, 0};
    window->transform.pivot = {0.5f, 0};
    window->transform.anchoredPosition = {0, 120};
    window->transform.sizeDelta = {1000, 320};
    auto* frame = window->AddComponent<Image>();
    frame->sprite = windowSprite;
    frame->type = Image::Type::Sliced;
    frame->raycastTarget = false;
    box->window = window;

    GameObject* picture = GameObject::Create("Portrait", window);
    // The picture's bottom-left corner hangs on the window's top-left corner: 240 tall and placed
    // at -20, it overlaps the window by 20 units and rises 220 above it.
    picture->transform.anchorMin = picture->transform.anchorMax = {0, 1};
    picture->transform.pivot = {0, 0};
    picture->transform.anchoredPosition = {30, -20};
    picture->transform.sizeDelta = {240, 240};
    auto* portrait = picture->AddComponent<Image>();
    portrait->raycastTarget = false;
    portrait->preserveAspect = true;
    box->portrait = portrait;
    picture->SetActive(false);

    GameObject* label = GameObject::Create("Text", window);
    label->transform.anchorMin = label->transform.anchorMax = {0.5f, 1};
    label->transform.pivot = {0.5f, 1};
    label->transform.anchoredPosition = {0, -50};
    label->transform.sizeDelta = {900, 220};
    auto* text = label->AddComponent<Text>();
    text->fontSize = 44;
    text->color = {0.20f, 0.18f, 0.16f, 1};
    text->alignment = Text::HAlign::Left;
    text->verticalAlignment = Text::VAlign::Top;
    box->textArea = text;

    root->SetActive(false);
    return box;
}

void DialogueBox::Show(std::vector<DialogueLine> lines) {
    lines_ = std::move(lines);
    index_ = 0;
    if (lines_.empty()) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    StartLine();
}

void DialogueBox::Close() {
    lines_.clear();
    index_ = 0;
    gameObject().SetActive(false);
}

// A line with no characters is never typing, so the first tap closes it.
bool DialogueBox::IsTyping() const { return IsOpen() && typed_ < length_; }

const std::string& DialogueBox::CurrentLineText() const { return IsOpen() ? lines_[index_].text : kNoText; }

void DialogueBox::Tap() {
    if (!IsOpen()) return;
    if (IsTyping()) {
        if (!lines_[index_].skippable) return;
        typed_ = length_;
        ShowTyped();
        return;
    }
    // The action is taken out first: it runs once, and it may show a new list.
    std::function<void()> action = std::move(lines_[index_].onComplete);
    // A moved-from std::function has an unspecified state, so the slot is emptied explicitly.
    lines_[index_].onComplete = nullptr;
    ++index_;
    if (IsOpen()) {
        StartLine();
    } else {
        lines_.clear();
        index_ = 0;
        gameObject().SetActive(false);
    }
    // This must stay the last step: the action may call Show or Close, which replace the lines and
    // index used above.
    if (action) action();
}

void DialogueBox::StartLine() {
    const DialogueLine& line = lines_[index_];
    length_ = DecodeUtf8(line.text).size();
    elapsed_ = 0;
    // With no delay the line starts at full length, so Update finds nothing to type.
    typed_ = characterDelay > 0 ? 0 : length_;
    ShowTyped();
    if (Image* p = portrait.get()) {
        auto it = portraitSprites.find(line.speaker);
        // A missing speaker and an empty sprite name both hide the picture; its previous sprite is
        // left in place.
        const bool has = it != portraitSprites.end() && !it->second.empty();
        if (has) p->sprite = it->second;
        p->gameObject().SetActive(has);
    }
}

void DialogueBox::ShowTyped() {
    Text* text = textArea.get();
    if (!text || !IsOpen()) return;
    const std::string& whole = lines_[index_].text;
    // The whole line needs no decoding; only a partial one is cut by code points, so a multi-byte
    // character is never split.
    if (typed_ >= length_) {
        text->SetText(whole);
        return;
    }
    std::vector<char32_t> cps = DecodeUtf8(whole);
    text->SetText(EncodeUtf8(std::u32string(cps.begin(), cps.begin() + static_cast<std::ptrdiff_t>(typed_))));
}

void DialogueBox::Update() {
    if (!IsTyping()) return;
    elapsed_ += Time::deltaTime();
    // The count comes from the total time, not from a step per frame, so a slow frame catches up:
    // 0.1 s at 0.015 s per character gives floor(6.67) = 6. Changing the delay in mid-line
    // therefore re-times the line from its start.
    const float due = characterDelay > 0 ? std::floor(elapsed_ / characterDelay) : static_cast<float>(length_);
    // The limit is tested before the cast, because converting a float too large for size_t is
    // undefined.
    const size_t n = due >= static_cast<float>(length_) ? length_ : static_cast<size_t>(due);
    // Most of the cost is in ShowTyped, so it is skipped until another character is due.
    if (n == typed_) return;
    typed_ = n;
    ShowTyped();
}

void DialogueBox::SetWindowSize(Vec2 size) {
    if (GameObject* w = window.get()) w->transform.sizeDelta = size;
}

Vec2 DialogueBox::WindowSize() const {
    GameObject* w = window.get();
    return w ? w->transform.sizeDelta : Vec2{};
}

void DialogueBox::SetTextAreaSize(Vec2 size) {
    if (Text* t = textArea.get()) t->gameObject().transform.sizeDelta = size;
}

Vec2 DialogueBox::TextAreaSize() const {
    Text* t = textArea.get();
    return t ? t->gameObject().transform.sizeDelta : Vec2{};
}

// Measures the whole line rather than the typed part, so the result does not grow during typing.
// Text that does not wrap is measured with width 0.
float DialogueBox::PreferredTextHeight() const {
    Text* t = textArea.get();
    if (!t || !IsOpen()) return 0;
    return TextMeasure(lines_[index_].text, t->fontSize, t->wrap ? TextAreaSize().x : 0).height;
}

}  // namespace engine
