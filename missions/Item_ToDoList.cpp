#include "missions/Item_ToDoList.h"

#include <cstdio>

#include "core/GameManager.h"
#include "core/ShortScaleString.h"
#include "engine/base/NumberText.h"
#include "engine/base/TextUtil.h"
#include "engine/services/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "missions/ToDoListManager.h"
#include "village/System_VilleU1.h"

const engine::Color Item_ToDoList::kOrange(251 / 255.0f, 175 / 255.0f, 91 / 255.0f);
const engine::Color Item_ToDoList::kGreen(55 / 255.0f, 181 / 255.0f, 73 / 255.0f);

namespace {

// Both ends are included.
bool Between(int k, int lo, int hi) { return k >= lo && k <= hi; }

// Texts read as numbers in the invariant form; what does not read counts as 0.
double Number(const std::string& text) { return engine::NumberText::ParseDouble(text).value_or(0); }

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->SetActive(on);
}

void Fill(engine::Image* image, float from, float to, engine::Ease ease) {
    if (!image) return;
    // A negative start leaves the gauge at its present fill, so the tween carries on from there
    // instead of jumping.
    if (from >= 0) image->SetFillAmount(from);
    if (auto tween = engine::DOFillAmount(image, to, Item_ToDoList::kGaugeSeconds)) tween->SetEase(ease);
}

void Tint(engine::Image* image, engine::Color c) {
    if (image) image->color = c;
}

}  // namespace

std::string Item_ToDoList::DescTerm(int kind) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "ToDo/index_%04d", kind);
    return buf;
}

Item_ToDoList::IconLook Item_ToDoList::IconOf(int kind) {
    IconLook look;
    // No sprite is named for these kinds, because SetData takes it from the row's own
    // image_bldIcon.
    if (Between(kind, 1, 10)) {
        look.object = 0;
        return look;
    }
    if (kind == 15 || Between(kind, 1001, 1003)) return {1, "Icon_RatioView_m", {}, {}};
    if (kind == 16 || Between(kind, 1006, 1008)) return {1, "Icon_RatioFood_m", {}, {}};
    if (Between(kind, 1011, 1013)) return {1, "Icon_RatioClean_m", {}, {}};
    // Most single icons sit at the base position, so the offset defaults to zero and is given only
    // where a sprite needs a nudge.
    auto single = [](const char* sprite, float w, float h, float x = 0, float y = 0) {
        return IconLook{2, sprite, {w, h}, {x, y}};
    };
    switch (kind) {
        case 11: return single("Icon_Upgrade", 80, 80);
        case 12: return single("Icon_Garbage", 78, 90);
        case 13: return single("Icon_Festival", 68, 58);
        case 14: return single("Image_GoldPack1", 110, 86);
        case 17: return single("Icon_Local(Carrot)", 68, 68, 0, 2);
        case 18: return single("Icon_Local(Cocktail)", 80, 88, 4, 2);
        case 19: return single("Icon_Local(Sunset)", 108, 88, 0, 2);
        case 20: case 1031: return single("Icon_Donkey", 100, 86);
        case 21: return single("Icon_CocktailBar", 120, 100);
        case 22: return single("Icon_CastleRuin", 118, 80);
        case 23: return single("Icon_Cutter", 110, 48);
        case 24: return single("Lava_m", 72, 72);
        case 25: case 29: case 1016: case 1017: case 1018: return single("Icon_Recycle(Large)", 100, 100);
        case 26: return single("Icon_Cruise_A(Medium)", 110, 110);
        case 27: case 31: case 1036: return single("Icon_Airport", 110, 110);
        case 28: return single("Icon_Explore", 80, 58);
        case 30: case 1034: return single("Icon_Harbor", 110, 110);
        case 32: case 33: return single("Icon_Card_m", 110, 110);
        case 34: case 37: return single("Icon_Menu_Shop", 96, 84);
        case 35: return single("Icon_VilleBottom(CameraMode)", 92, 62);
        case 36: return single("Icon_Menu_Friend", 106, 108);
        case 38: return single("Icon_Ads", 70, 70);
        case 1032: return single("Icon_Cathedral", 110, 110);
        case 1033: return single("Icon_CableCar", 84, 84);
        case 1035: return single("Icon_LightHouse", 110, 110);
        // An unlisted kind still selects the single icon, but with no sprite and zero size, so a
        // reused row does not keep the picture of its former mission.
        default: return single("", 0, 0);
    }
}

std::string Item_ToDoList::ProgressText(int kind, double ratio, const std::string& progress,
                                        const std::string& target, std::string (*numeric)(const std::string&)) {
    // These kinds are either done or not, so the real counts are not shown: a ratio of 0.6 still
    // reads "0 / 1".
    if (kind == 15 || kind == 16 || Between(kind, 20, 22) || Between(kind, 29, 33))
        return ratio >= 1 ? "1 / 1" : "0 / 1";
    if (kind == 14) {
        if (ratio >= 1) return "100%";
        // A ratio of 0.456 becomes "45.6%". The percent sign is added after `numeric`, which
        // therefore receives the bare number.
        const std::string text = engine::NumberText::Format(ratio * 100, "0.#");
        return (numeric ? numeric(text) : text) + "%";
    }
    return progress + " / " + target;
}

std::string Item_ToDoList::AlarmText(float ratio, std::string (*numeric)(const std::string&)) {
    // At most one decimal is kept, so 0.875 gives "87.5%". Nothing caps the value: 1.2 gives
    // "120%".
    const std::string text = engine::NumberText::Format(ratio * 100.0f, "0.#");
    return (numeric ? numeric(text) : text) + "%";
}

std::string Item_ToDoList::Description(int kind, const std::string& termText, const std::string& target,
                                       const std::string& buildingName, int language) {
    std::string filled;
    if (Between(kind, 1, 5) || kind == 11 || kind == 12 || Between(kind, 17, 31) || kind == 38) {
        filled = target;
    } else if (kind == 14) {
        filled = ShortScaleString::parseDouble(Number(target), 2, 1000, true);
    } else if (kind == 15 || kind == 16) {
        // The target is a fraction shown as a percentage, so "0.5" fills in 50. Text that does not
        // read as a number fills in 0.
        const float value = engine::NumberText::ParseFloat(target).value_or(0) * 100.0f;
        auto* gm = GameManager::instance.get();
        const engine::NumberCulture& culture =
            gm && gm->cultureCode ? *gm->cultureCode : engine::NumberCulture::Invariant();
        filled = engine::NumberText::ToStringFloat(value, culture);
    } else if (kind == 33) {
        filled = buildingName;
    } else {
        // The remaining kinds have nothing to fill in, and a {0} in their term would stay as it
        // is.
        return LineBreaker(termText, language);
    }
    // The name or number goes in before LineBreaker runs, so spaces inside a building name become
    // no-break spaces too.
    return LineBreaker(engine::TextUtil::ReplaceAll(termText, "{0}", filled), language);
}

std::string Item_ToDoList::LineBreaker(const std::string& text, int language) {
    if (language != 2 && language != 7 && language != 9 && language != 10) return text;
    // The two bytes are the UTF-8 form of U+00A0, so the text must be UTF-8 as well.
    return engine::TextUtil::ReplaceAll(text, " ", "\xC2\xA0");
}

int Item_ToDoList::ButtonFor(int kind, int group, int ville, float ratio) {
    // The order of these tests matters. Alarms leave before the ratio is looked at, and a finished
    // mission can be claimed wherever the player is, ahead of the rules on place.
    if (kind >= 1000) return -1;
    if (ratio >= 1) return 3;
    if (kind == 34 || kind == 37) return 0;
    if (group == 0) {
        // Missions of group 0 offer the shortcut only in the hub that matches their kind: kind 3
        // has it in a village and the locked reward on the map, while kind 25 is the other way
        // round.
        const bool here = ville != 0 ? (Between(kind, 1, 5) || kind == 32 || kind == 33)
                                     : (Between(kind, 23, 31) || kind == 36);
        return here ? 0 : 2;
    }
    const int special = ville == 1 ? 20 : ville == 2 ? 21 : ville == 3 ? 22 : -1;
    // A village's own missions offer the shortcut only inside that village. In village 2 with
    // group 2, kinds 21 and 35 give 0, while kind 20 gives 2.
    return ville == group && (kind == 35 || kind == special) ? 0 : 2;
}

// ---- The row on the screen

namespace {

std::string HubSprite(const std::string& name) {
    auto* village = System_VilleU1::instance.get();
    // On the map no village is loaded to name its atlas, so a fixed name is used.
    const std::string atlas = village ? village->atlas_global : std::string("atlas_global");
    return atlas + "/" + name;
}

std::string NumericText(const std::string& text) { return System_VilleU1::TextNumeric(text); }

}  // namespace

void Item_ToDoList::SetData() {
    // Rows come from a pool, so the name is set again each time the row gets a mission.
    gameObject().SetName("ToDo_" + std::to_string(typeIndex));
    const IconLook look = IconOf(typeIndex);
    for (size_t i = 0; i < typeIcon.size(); ++i) Show(typeIcon[i], static_cast<int>(i) == look.object);
    if (look.object == 0) {
        // Kinds 1 to 10 run through the five building types twice: 1 and 6 use icon 0, 5 and 10
        // use icon 4.
        const int type = (typeIndex - 1) % 5;
        if (auto* image = image_bldType.get()) image->sprite = image_bldIcon[static_cast<size_t>(type)];
    } else if (look.object == 1) {
        if (auto* image = image_mainRatioIcon.get()) image->sprite = HubSprite(look.sprite);
    } else if (auto* image = image_singleIcon.get()) {
        image->sprite = look.sprite.empty() ? std::string() : HubSprite(look.sprite);
        image->gameObject().transform.sizeDelta = look.size;
    }
    if (typeIndex >= 1000) SetAlarmRatio();
    else SetProgressRatio();
    auto* manager = ToDoListManager::instance.get();
    // With the list closed no gauge animation is started here; OnBecameVisible draws it when the
    // row comes into view.
    if (manager && manager->IsListOpen()) DrawGraph();
    SetToDoDesc();
    SetButton();
    // The single icon's place follows the button rule (alarms sit higher).
    if (auto* image = image_singleIcon.get(); image && look.object == 2) {
        // The position is worked out from a fixed base instead of being added to the present one,
        // so a reused row does not drift. Kind 18 lands at (4, 2), and kind 1031 at (0, -20).
        const engine::Vec2 base = typeIndex >= 1000 ? engine::Vec2{0, -20} : engine::Vec2{0, 0};
        image->gameObject().transform.anchoredPosition = {base.x + look.offset.x, base.y + look.offset.y};
    }
}

void Item_ToDoList::SetProgressRatio() {
    auto* manager = ToDoListManager::instance.get();
    if (manager) {
        if (auto found = manager->dickList_ToDoData.find(typeIndex); found != manager->dickList_ToDoData.end()) {
            const auto fields = engine::TextUtil::Split(found->second, ',');
            // The third comma-separated field of the stored record is the progress. With no
            // record, or a shorter one, the row keeps the progressCount it already had.
            if (fields.size() >= 3) progressCount = fields[2];
        }
    }
    const double progress = Number(progressCount);
    const double target = Number(maxCount);
    // A zero or unreadable target gives 0 instead of a division by zero. Progress 3 of 4 gives
    // 0.75, and the ratio may go past 1.
    progressRatio = progress == 0 || target == 0 ? 0.0f : static_cast<float>(progress / target);
    Show(obj_progressText, true);
    Show(obj_barGauge, true);
    if (auto* text = txt_ToDoCount.get())
        text->SetText(ProgressText(typeIndex, progressRatio, progressCount, maxCount, &NumericText));
}

void Item_ToDoList::SetAlarmRatio() {
    Show(obj_barGauge, false);
    // Alarms above 1015 show no percentage text, so their count text is not written either.
    Show(obj_progressText, typeIndex <= 1015);
    // No division is needed for an alarm: a maxCount of "0.9" is the ratio itself, and text that
    // does not read gives 0.
    alarmRatio = engine::NumberText::ParseFloat(maxCount).value_or(0);
    if (typeIndex <= 1015)
        if (auto* text = txt_ToDoCount.get()) text->SetText(AlarmText(alarmRatio, &NumericText));
}

void Item_ToDoList::DrawGraph() {
    using engine::Ease;
    auto* bar = image_barGauge.get();
    auto* round = image_barGaugeRound.get();
    auto* circle = image_circleGauge.get();
    if (typeIndex < 1000) {
        const engine::Color c = progressRatio < 1 ? kOrange : kGreen;
        Tint(bar, c);
        Tint(round, c);
        // Kind 14 can be redrawn while in view, so two flags record what was already animated. The
        // first draw rises from 0, and later ones move on from the present fill.
        if (typeIndex == 14) {
            if (progressRatio < 1) {
                if (!_firstDraw) {
                    Fill(bar, 0, progressRatio, Ease::OutCubic);
                    _firstDraw = true;
                } else {
                    Fill(bar, -1, progressRatio, engine::kDefaultEase);
                }
            } else if (!_finalDraw) {
                // On completion the bar continues from where it stands if it was drawn before,
                // else it rises from 0. _finalDraw then keeps further calls from starting the
                // tween again.
                Fill(bar, _firstDraw ? -1 : 0, 1, Ease::OutCubic);
                _finalDraw = true;
            }
        } else {
            // Every other mission kind starts again from empty on each call.
            Fill(bar, 0, progressRatio, Ease::OutCubic);
        }
        if (typeIndex == 15 || typeIndex == 16) {
            Tint(circle, kGreen);
            Fill(circle, 0, 1, Ease::OutCubic);
        }
        return;
    }
    // The limits are strict, so exactly 0.85 takes the middle colour and exactly 0.75 the lowest
    // one.
    if (alarmRatio > 0.85f) Tint(circle, engine::Color(56 / 255.0f, 181 / 255.0f, 73 / 255.0f));
    else if (alarmRatio > 0.75f) Tint(circle, engine::Color(251 / 255.0f, 175 / 255.0f, 92 / 255.0f));
    else Tint(circle, engine::Color(143 / 255.0f, 66 / 255.0f, 239 / 255.0f));
    Fill(circle, 0, alarmRatio, Ease::OutCubic);
}

void Item_ToDoList::SetToDoDesc() {
    auto* text = txt_ToDoDesc.get();
    if (!text) return;
    auto* loc = engine::Localization::Current();
    const std::string termText = loc ? loc->Get(DescTerm(typeIndex)) : DescTerm(typeIndex);
    std::string name;
    if (typeIndex == 33) {
        // For kind 33 the target is a building number from 1, not an amount. The village's name
        // table is tried first, then the localised term; if neither serves, the name stays empty.
        const auto number = engine::NumberText::ParseInt32(maxCount).value_or(0);
        auto* village = System_VilleU1::instance.get();
        if (village && number >= 1 && static_cast<size_t>(number) <= village->bld_Name.size())
            name = village->bld_Name[static_cast<size_t>(number - 1)];
        else if (loc && number >= 1)
            name = loc->Get("Bld_Name/BldName_" + std::to_string(number));
    }
    auto* gm = GameManager::instance.get();
    const int language = loc ? loc->Language() : gm ? gm->currentLangNum : 1;
    text->SetText(Description(typeIndex, termText, maxCount, name, language));
}

void Item_ToDoList::SetButton() {
    // All buttons are hidden first, since a reused row may still show the one of its former
    // mission.
    for (auto& button : typeButton) Show(button, false);
    const bool alarm = typeIndex >= 1000;
    if (auto* text = txt_ToDoDesc.get())
        text->gameObject().transform.sizeDelta = alarm ? engine::Vec2{650, 180} : engine::Vec2{470, 150};
    // progressRatio may be left over from a former mission when the row is an alarm, but ButtonFor
    // returns -1 before reading it.
    const int which = ButtonFor(typeIndex, typeGroup, ToDoListManager::CurrentVille(), progressRatio);
    if (which >= 0) Show(typeButton[static_cast<size_t>(which)], true);
}

void Item_ToDoList::OnBecameVisible() {
    if (typeIndex == 14) {
        // Clearing the flags lets kind 14 rise from 0 again, as the other kinds do on each draw.
        _firstDraw = false;
        _finalDraw = false;
    }
    DrawGraph();
}

void Item_ToDoList::Btn_RewardOn() {
    // The claim passes the whole row, while the shortcut and the removal pass only the kind.
    // Without a manager the tap does nothing.
    if (auto* manager = ToDoListManager::instance.get()) manager->ClaimReward(*this);
}

void Item_ToDoList::Btn_RewardOff() {
    if (auto* manager = ToDoListManager::instance.get()) manager->LockedReward();
}

void Item_ToDoList::Btn_ShortCut() {
    if (auto* manager = ToDoListManager::instance.get()) manager->ShortCut(typeIndex);
}

void Item_ToDoList::ClearToDoItem() {
    if (auto* manager = ToDoListManager::instance.get()) manager->ClearMission(typeIndex);
}
