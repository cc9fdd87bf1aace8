/*
 * Presses the game's own buttons for the banner, forum and help desk, then checks what reached the
 * plugin, what the placeholder canvas shows and which alert a refusal raises. Each test calls
 * Start() first and then sets the state that the openers read: the network, the flags on gm_, and
 * the modal depths _depth1 and _depth2. The plugin's list of screens keeps growing during a test,
 * so a refusal shows as an unchanged count or list. The nickname test types into the editor's
 * field and follows the name into the game and then to the service.
 */
#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "engine/base/NumberCulture.h"
#include "online/Menu_PV_HelpDesk.h"
#include "online/TextEntryLine.h"
#include "online/UserName_Keypad.h"
#include "scenes/ServiceViewPlaceholder.h"

// The world map's forum and news buttons, the settings screen's help desk, and the nickname editor.
class ServiceViewsTest : public EntryFixture {
protected:
    std::vector<std::string> Screens() const {
        std::vector<std::string> out;
        for (const auto& s : plugin_->screens()) out.push_back(s.screen);
        return out;
    }
    bool NewsBadgeShown() const { return Shown("Canvas/Header/Menu_Notice/AlarmIcon"); }
    UserName_Keypad& Editor() const {
        return *engine::GameObject::Find("Canvas_NicknameEdit")->GetComponent<UserName_Keypad>();
    }
    // The wait also follows a call that is refused, so a modal that appeared a little late would
    // still be noticed.
    void OpenEditor() {
        Editor().ActiveNicknameInfoModal();
        Settle(0.2);
    }
};

// Network x the service's banner flag x a build under review: the banner opens only online with
// the flag on and outside review; else alert 44 a moment later, and offline alert 14.
TEST_F(ServiceViewsTest, TheBannerOpensOnlyWhenAllowedAndPutsTheNewsBadgeOut) {
    Start();
    // The three refused online rows share one alert, so the player is not told whether the flag or
    // the review closed the banner. Offline wins over both: the last row has the flag off and a
    // review on, yet expects the network alert.
    const struct {
        bool online, banner, review;
        const char* expected;  // "opened" or the map banner's term
    } cases[] = {
        {true, true, false, "opened"},
        {true, false, false, "Alert/NewsNoContent"},
        {true, true, true, "Alert/NewsNoContent"},
        {true, false, true, "Alert/NewsNoContent"},
        {false, true, false, "Alert/NetworkFail"},
        {false, false, true, "Alert/NetworkFail"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.online ? "online" : "offline") + (c.banner ? " banner" : "") +
                                 (c.review ? " review" : "");
        SetOnline(c.online);
        gm_->showPVbanner = c.banner;
        gm_->isReviewVersion = c.review;
        // An opened banner puts the badge out, so it is lit again for each row. Without this the
        // rows after the first would find it dark whatever the button did.
        System_World::instance->alarmIcon_menuNotice->SetActive(true);
        const size_t opened = plugin_->screens().size();
        Press("Menu_PV_OpenBanner::OpenBanner");
        if (std::string(c.expected) == "opened") {
            ASSERT_EQ(plugin_->screens().size(), opened + 1) << what;
            EXPECT_EQ(plugin_->screens().back().screen, "Banner");
            EXPECT_FALSE(NewsBadgeShown()) << what;
            EXPECT_EQ(plugin_->uuid(), "account-A");
            EXPECT_TRUE(Shown(std::string(scenes::kServiceViewCanvas) + "/View_Banner")) << what;
            Press("ServiceView::Close");
            EXPECT_FALSE(Shown(scenes::kServiceViewCanvas));
        } else {
            EXPECT_EQ(plugin_->screens().size(), opened) << what;
            EXPECT_TRUE(NewsBadgeShown()) << what;
            EXPECT_EQ(MapBanner(), c.expected) << what;
        }
    }
    // Refused while a first-level modal is open.
    SetOnline(true);
    // Network, flag and review now all allow the banner, which leaves _depth1 as the one reason
    // for a refusal.
    gm_->showPVbanner = true;
    gm_->isReviewVersion = false;
    gm_->_depth1 = true;
    Press("Menu_PV_OpenBanner::OpenBanner");
    Press("Menu_PV_Forum::OpenForum");
    // The single "Banner" comes from the first row of the table; the refused rows and the two
    // presses just above added nothing.
    EXPECT_EQ(Screens(), std::vector<std::string>{"Banner"});
    gm_->_depth1 = false;
    Press("Menu_PV_Forum::OpenForum");
    EXPECT_EQ(Screens(), (std::vector<std::string>{"Banner", "Forum"}));
    EXPECT_TRUE(Shown(std::string(scenes::kServiceViewCanvas) + "/View_Forum"));
}

// The six fields in their order and forms, in two cultures; the view shows them as given.
TEST_F(ServiceViewsTest, TheHelpDeskGetsTheSixFieldsInTheirOrderAndForms) {
    Start();
    gm_->vipLevel = 3;
    gm_->totalLevel = 27;
    gm_->totalScore = 1234567;
    gm_->totalGold = 1234567.891;
    gm_->totalLava = 4500;
    gm_->totalMati = 12;
    using Fields = platform::PlayVOREL::Plugin::Fields;
    // The two languages differ in the grouping mark, 1,234,567 against 1.234.567, while the gold
    // keeps its decimal point in both.
    const struct {
        int language;
        Fields fields;
    } cases[] = {
        {1, {{"VIP_Lv", "3"}, {"Total_Lv", "27"}, {"TotalScore", "1,234,567"}, {"Gold", "1.23 B"},
             {"Lava", "4,500"}, {"Mati", "12"}}},
        {8, {{"VIP_Lv", "3"}, {"Total_Lv", "27"}, {"TotalScore", "1.234.567"}, {"Gold", "1.23 B"},
             {"Lava", "4.500"}, {"Mati", "12"}}},
    };
    for (const auto& c : cases) {
        gm_->cultureCode = &engine::NumberCulture::ForLanguage(c.language);
        if (HasButton("Menu_Config::OpenConfig")) Press("Menu_Config::OpenConfig");
        Press("Menu_PV_HelpDesk::OpenHelpDesk");
        ASSERT_FALSE(plugin_->screens().empty()) << c.language;
        EXPECT_EQ(plugin_->screens().back().screen, "HelpDesk");
        Fields expected = c.fields;
        // Entry 3 is Gold. Its text in the table is replaced by the formatter's own result, so
        // this comparison covers position and key; the digits are pinned after the loop by the
        // "1.23 " check.
        expected[3].second = Menu_PV_HelpDesk::TextBigComma(1234567.891);  // the short scale's own suffix
        EXPECT_EQ(plugin_->helpDeskFieldsInOrder(), expected) << c.language;
        // The view numbers its fields from 1, so Field_3 shows fields[2].
        EXPECT_EQ(TextAt(std::string(scenes::kServiceViewCanvas) + "/View_HelpDesk/Field_3"),
                  "TotalScore: " + c.fields[2].second);
        Press("ServiceView::Close");
    }
    EXPECT_EQ(Menu_PV_HelpDesk::TextBigComma(1234567.891).substr(0, 5), "1.23 ");
    // Offline: the settings banner's alert 0, nothing opened.
    const size_t opened = plugin_->screens().size();
    SetOnline(false);
    Press("Menu_PV_HelpDesk::OpenHelpDesk");
    EXPECT_EQ(plugin_->screens().size(), opened);
    EXPECT_EQ(SettingsBanner(), "Alert/NetworkFail");
}

TEST_F(ServiceViewsTest, TheNicknameEditorOpensOnlyOverAFirstLevelModalAndStoresTheCleanName) {
    Start();
    // No first-level modal open, or a second-level one already: refused.
    OpenEditor();
    EXPECT_FALSE(Shown("Canvas_NicknameEdit/Modal_EditBox"));
    EXPECT_FALSE(gm_->_depth2);
    gm_->_depth1 = gm_->_depth2 = true;
    OpenEditor();
    EXPECT_FALSE(Shown("Canvas_NicknameEdit/Modal_EditBox"));
    // _depth1 stays true from the chained assignment above, which gives the next call exactly the
    // state it needs: first level open, second level free.
    gm_->_depth2 = false;

    OpenEditor();
    ASSERT_TRUE(Shown("Canvas_NicknameEdit/Modal_EditBox"));
    EXPECT_TRUE(gm_->_depth2);
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_TRUE(KeyboardOpen());
    EXPECT_EQ(engine::TouchScreenKeyboard::Current()->options().characterLimit, 12);
    const auto& info = *engine::GameObject::Find("Canvas_NicknameEdit/Modal_EditBox/Txt_EditInfo")->GetComponent<engine::Text>();
    EXPECT_EQ(info.text(), Translated("UI/Desc_EditNickname"));

    // The trailing space is dropped, which leaves two characters. That is too short to save: the
    // guide replaces the description in the correction colour, the old name stays, and the
    // keyboard remains open for another try.
    Type("ab ");
    EXPECT_EQ(TextAt("Canvas_NicknameEdit/Modal_EditBox/Field/Label"), "ab");
    Press("UserName_Keypad::SaveEditName");
    EXPECT_EQ(info.text(), Translated("UI/Desc_NicknameInputGuide"));
    EXPECT_EQ(info.color, TextEntryLine::kCorrection);
    EXPECT_EQ(*gm_->userNickname, "Sunny");
    EXPECT_TRUE(KeyboardOpen());

    // The field still holds "ab" from the refused try, so it is emptied before new text is typed.
    // The comma and the spaces are then removed from " a,b c ", and the three letters left are
    // enough to save.
    engine::TouchScreenKeyboard::Current()->gameObject().GetComponent<engine::InputField>()->SetText("");
    Type(" a,b c ");
    EXPECT_EQ(Editor().editedName, "abc");
    Press("UserName_Keypad::SaveEditName");
    EXPECT_EQ(*gm_->userNickname, "abc");
    EXPECT_FALSE(Shown("Canvas_NicknameEdit/Modal_EditBox"));
    EXPECT_FALSE(gm_->_depth2);
    EXPECT_TRUE(gm_->_depth1) << "the first-level modal under it stays";
    EXPECT_FALSE(KeyboardOpen());

    // Saved with the game, and learnt by the service at the next opener.
    gm_->_depth1 = false;
    // Saving changed only the game's copy, so the service still has the old name until the forum
    // opens. _depth1 had to be cleared first, because the forum is refused while it is set.
    EXPECT_EQ(service_->Dump()["accounts"][0]["nickname"], "Sunny");
    Press("Menu_PV_Forum::OpenForum");
    EXPECT_EQ(service_->Dump()["accounts"][0]["nickname"], "abc");
}
