/*
 * Plays the settings screen's coupon entry through its buttons and keyboard, from opening the
 * modal to the reward popup or the refusal banner. Tests that redeem a code create it at the
 * service first, note the balances, confirm the code and compare after the answer is in; one test
 * hands answers straight to CouponAnswered to reach replies that cannot be granted. Reading
 * Effects empties the sound log, so a bare call to it marks the point from which sounds count.
 */
#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "online/Btn_Coupon.h"
#include "online/TextEntryLine.h"
#include "platform/Configure.h"

// The settings screen's coupon entry on the world map, against the shared service.
class CouponTest : public EntryFixture {
protected:
    // With the settings already open their button is not found and this step is skipped, so the
    // helper can be called again after a coupon.
    void OpenCouponModal() {
        if (HasButton("Menu_Config::OpenConfig")) Press("Menu_Config::OpenConfig");
        Press("Btn_Coupon::ActiveCouponModal");
    }
    // Looks the entry up at each call and needs it to be in the scene, so it is no use after the
    // entry has been destroyed.
    Btn_Coupon& Coupon() const {
        return *engine::GameObject::Find("Canvas_Config/Page/Btn_Coupon")->GetComponent<Btn_Coupon>();
    }
    bool ModalShown() const { return Shown("Canvas_Config/Modal_Coupon"); }
    engine::Text& InfoLine() const {
        return *engine::GameObject::Find("Canvas_Config/Modal_Coupon/Txt_EditInfo")->GetComponent<engine::Text>();
    }
    // The code typed and confirmed, then the answer in.
    void Redeem(const std::string& code) {
        // Type appends to the text already in the field, so the keyboard must be open and its
        // field empty here.
        Type(code);
        Press("Btn_Coupon::GetCoupon");
        Settle(0.3);
    }
};

TEST_F(CouponTest, OnlyAnEightCharacterCodeIsSentAsTyped) {
    // The codes of 7 and 9 characters do exist at the service. Had either been sent whole, gold
    // would have grown by 100, so unchanged gold proves that it was not.
    service_->CreateCoupon("SEVENCD", "Gold", 100, std::nullopt, std::nullopt);
    service_->CreateCoupon("NINECODES", "Gold", 100, std::nullopt, std::nullopt);
    service_->CreateCoupon("EIGHTCDE", "Gold", 100, std::nullopt, std::nullopt);
    Start();
    const double gold = gm_->totalGold;
    OpenCouponModal();
    ASSERT_TRUE(ModalShown());
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_TRUE(KeyboardOpen());
    EXPECT_EQ(InfoLine().text(), Translated("Config/Desc_InputCoupon"));
    EXPECT_EQ(InfoLine().color, TextEntryLine::kInstruction);
    EXPECT_TRUE(Shown("Canvas_Config/Modal_Coupon/Field/Txt_Placeholder"));

    Type("SEVENCD");
    Press("Btn_Coupon::GetCoupon");
    Settle(0.3);
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold) << "7 characters reached the service";
    EXPECT_EQ(SettingsBanner(), "");
    EXPECT_EQ(InfoLine().text(), Translated("Config/Desc_CouponInputGuide"));
    EXPECT_EQ(InfoLine().color, TextEntryLine::kCorrection);
    EXPECT_TRUE(KeyboardOpen()) << "the keyboard is made active again";
    EXPECT_TRUE(ModalShown());

    // The keyboard's limit is 8: a ninth character is not taken, so 9 are never sent; the 8 are.
    engine::TouchScreenKeyboard::Current()->gameObject().GetComponent<engine::InputField>()->SetText("");
    Type("NINECODES");
    EXPECT_EQ(Coupon().editedCode, "NINECODE");
    Press("Btn_Coupon::GetCoupon");
    Settle(0.3);
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold);
    // The banner shows that these eight characters were sent and refused. The seven before them
    // left it empty and changed only the hint line.
    EXPECT_EQ(SettingsBanner(), "Alert/CouponFail") << "no coupon NINECODE";
    EXPECT_TRUE(ModalShown());
    engine::TouchScreenKeyboard::Current()->gameObject().GetComponent<engine::InputField>()->SetText("");
    Type("eightcde");  // as typed; the service matches codes in any case
    EXPECT_EQ(TextAt("Canvas_Config/Modal_Coupon/Field/Label"), "eightcde");
    EXPECT_FALSE(Shown("Canvas_Config/Modal_Coupon/Field/Txt_Placeholder"));
    Press("Btn_Coupon::GetCoupon");
    Settle(0.3);
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold + 100);
    EXPECT_FALSE(ModalShown());
    EXPECT_FALSE(gm_->_depth1);
    EXPECT_FALSE(KeyboardOpen());
}

// What each answer grants on the world map, with its popup; a refusal keeps the modal.
TEST_F(CouponTest, GrantsByItemCodeWithTheirPopupsAndRefusalsKeepTheModal) {
    // All the codes have eight characters, since the entry sends no other length.
    service_->CreateCoupon("GOLD1500", "Gold", 1500, std::nullopt, std::nullopt);
    service_->CreateCoupon("LAVA0030", "Lava", 30, std::nullopt, std::nullopt);
    service_->CreateCoupon("MATI0020", "Mati", 20, std::nullopt, std::nullopt);
    service_->CreateCoupon("BLD00037", "Building", 37, std::nullopt, std::nullopt);
    Start();
    auto* config = ConfigManager::instance.get();
    const double gold = gm_->totalGold;
    const int lava = gm_->totalLava, mati = gm_->totalMati, buildings = gm_->totalBldNum;

    OpenCouponModal();
    // Drops the sounds of opening the modal, so the next read holds only those of the redemption.
    Effects();
    Redeem("GOLD1500");
    EXPECT_TRUE(Has(Effects(), "sfx_25")) << "the reward sound";
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold + 1500);
    EXPECT_TRUE(config->modal_rewardGold->activeSelf());
    // Gold is shown in shortened form, 1500 as "1.5 A", while lava and mati appear as plain
    // counts.
    EXPECT_EQ(config->txt_rewardGold->text(), "+1.5 A");
    EXPECT_EQ(Coupon()._rewardTypeNum, 1);
    EXPECT_FALSE(ModalShown());

    OpenCouponModal();
    Redeem("LAVA0030");
    EXPECT_EQ(gm_->totalLava, lava + 30);
    EXPECT_TRUE(config->modal_rewardLava->activeSelf());
    EXPECT_EQ(config->txt_rewardLava->text(), "+30");

    OpenCouponModal();
    Redeem("MATI0020");
    EXPECT_EQ(gm_->totalMati, mati + 20);
    EXPECT_TRUE(config->modal_rewardMati->activeSelf());
    EXPECT_EQ(config->txt_rewardMati->text(), "+20");
    EXPECT_EQ(EventValues("Mati_get_Free"), std::vector<int64_t>{20});

    OpenCouponModal();
    Redeem("BLD00037");
    // For a building the coupon's number is which building, not how many: 37 adds one to the total
    // and one copy to the inventory under key 37.
    EXPECT_EQ(gm_->totalBldNum, buildings + 1);
    EXPECT_EQ(System_World::instance->DATAS_Inventory.at(37).size(), 1u);
    EXPECT_TRUE(config->modal_rewardGift->activeSelf());
    EXPECT_EQ(config->txt_rewardGift->term(), "Alert/MailGiftNewBuilding");

    // The second use is refused: alert 5, the modal and its code stay, nothing granted.
    now_ += 11 * 60;  // past the try window
    OpenCouponModal();
    Redeem("MATI0020");
    EXPECT_EQ(SettingsBanner(), "Alert/CouponFail");
    EXPECT_TRUE(ModalShown());
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_EQ(TextAt("Canvas_Config/Modal_Coupon/Field/Label"), "MATI0020");
    EXPECT_EQ(gm_->totalMati, mati + 20);
    // The list covers the whole test, so a single 20 means that the refused second use recorded no
    // event.
    EXPECT_EQ(EventValues("Mati_get_Free"), std::vector<int64_t>{20});
    Press("Btn_Coupon::DeactiveCouponModal");
    EXPECT_FALSE(ModalShown());
    EXPECT_FALSE(gm_->_depth1);
}

// Answers the game cannot grant are refusals: alert 5, the modal kept, nothing granted or saved.
TEST_F(CouponTest, AnAnswerNamingNothingGrantableIsARefusal) {
    Start();
    // An unknown item, one that coupons do not grant, building numbers just outside the range at 0
    // and 282, a count that is text, and a negative count.
    const struct {
        const char* code;
        platform::Value count;
    } cases[] = {
        {"Bogus", platform::Value(int64_t{5})},     {"Friend_Gift", platform::Value(int64_t{1})},
        {"Building", platform::Value(int64_t{0})},  {"Building", platform::Value(int64_t{282})},
        {"Gold", platform::Value(std::string("lots"))}, {"Lava", platform::Value(int64_t{-3})},
    };
    for (const auto& c : cases) {
        OpenCouponModal();
        ASSERT_TRUE(ModalShown());
        const double gold = gm_->totalGold;
        const int lava = gm_->totalLava, buildings = gm_->totalBldNum;
        // A save moves this write time even when it would store the same values, which comparing
        // balances could not reveal.
        const auto saved = std::filesystem::last_write_time(dir_ / "SaveData");
        Effects();
        // The state passed in is success, so the refusal has to come from reading the item and its
        // count.
        Coupon().CouponAnswered(platform::Configure::PV_API_STATE_SUCCESS,
                                platform::Dict{{"item_code", platform::Value(std::string(c.code))}, {"item_count", c.count}});
        EXPECT_EQ(SettingsBanner(), "Alert/CouponFail") << c.code;
        EXPECT_TRUE(ModalShown()) << c.code;
        EXPECT_TRUE(gm_->_depth1) << c.code;
        EXPECT_DOUBLE_EQ(gm_->totalGold, gold) << c.code;
        EXPECT_EQ(gm_->totalLava, lava) << c.code;
        EXPECT_EQ(gm_->totalBldNum, buildings) << c.code;
        EXPECT_EQ(std::filesystem::last_write_time(dir_ / "SaveData"), saved) << c.code << " saved";
        EXPECT_FALSE(Has(Effects(), "sfx_25")) << c.code << " played the reward sound";
        for (auto* modal : {ConfigManager::instance->modal_rewardGold.get(), ConfigManager::instance->modal_rewardGift.get()})
            EXPECT_FALSE(modal->activeSelf()) << c.code;
        // Closing frees the first level again; while it is held, the next round could not open the
        // modal.
        Press("Btn_Coupon::DeactiveCouponModal");
    }
    // The folder's time does show a save.
    const auto before = std::filesystem::last_write_time(dir_ / "SaveData");
    // A control for the loop above: if a save left the time unchanged, the comparisons there would
    // pass whatever the game did.
    gm_->SaveData();
    EXPECT_NE(std::filesystem::last_write_time(dir_ / "SaveData"), before);
}

// The modal closed while the request is out: the answer still grants and shows its popup, and
// leaves the first level to whatever holds it then. A second confirm meanwhile sends nothing.
TEST_F(CouponTest, TheAnswerGrantsAfterTheCloseAndASecondConfirmSendsNothing) {
    service_->CreateCoupon("LATEGOLD", "Gold", 700, std::nullopt, std::nullopt);
    Start();
    const double gold = gm_->totalGold;
    OpenCouponModal();
    Type("LATEGOLD");
    // The answer has to stay out across the presses below, each of which lets time pass.
    plugin_->SetAnswerDelay(20);
    Press("Btn_Coupon::GetCoupon");
    EXPECT_TRUE(Coupon().requestOut());
    Press("Btn_Coupon::GetCoupon");  // would be refused as already used, with alert 5
    Press("Btn_Coupon::DeactiveCouponModal");
    EXPECT_FALSE(ModalShown());
    EXPECT_FALSE(gm_->_depth1);
    gm_->_depth1 = true;  // another first-level modal opened meanwhile
    Settle(2);
    EXPECT_FALSE(Coupon().requestOut());
    // Exactly one grant of 700, although confirm was pressed twice and the modal was closed in
    // between.
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold + 700);
    EXPECT_TRUE(ConfigManager::instance->modal_rewardGold->activeSelf());
    EXPECT_EQ(SettingsBanner(), "");
    EXPECT_TRUE(gm_->_depth1) << "the late answer took the first level from the modal holding it";
}

TEST_F(CouponTest, RefusedOfflineWhileAModalIsOpenOrTheTapGuardIsSet) {
    Start();
    Press("Menu_Config::OpenConfig");
    SetOnline(false);
    Effects();
    Press("Btn_Coupon::ActiveCouponModal");
    EXPECT_FALSE(ModalShown());
    EXPECT_EQ(SettingsBanner(), "Alert/NetworkFail");
    EXPECT_TRUE(Has(Effects(), "sfx_14"));
    EXPECT_FALSE(gm_->_depth1);
    SetOnline(true);
    gm_->_depth1 = true;
    Press("Btn_Coupon::ActiveCouponModal");
    EXPECT_FALSE(ModalShown());
    // Each obstacle is removed before the next is set, so every refusal has a single cause.
    gm_->_depth1 = false;
    gm_->_tempMultiSwitch = true;
    // Clicked directly, without the wait in Press, so the modal is checked while the guard is
    // still set.
    engine::UiDump::FindButtonByBinding("Btn_Coupon::ActiveCouponModal")->Click();
    EXPECT_FALSE(ModalShown());
}

// The coupon is spent at the service when it answers: an answer that finds its entry gone (the
// scene left meanwhile) still grants the item and saves it.
TEST_F(CouponTest, AnAnswerAfterTheEntryIsGoneStillGrants) {
    service_->CreateCoupon("GONEMATI", "Mati", 9, std::nullopt, std::nullopt);
    Start();
    const int mati = gm_->totalMati;
    OpenCouponModal();
    Type("GONEMATI");
    plugin_->SetAnswerDelay(20);
    Press("Btn_Coupon::GetCoupon");
    // The request is already out when the entry goes. From here on the checks use the game, the
    // events and the service, none of which need the entry.
    engine::GameObject::Destroy(&Coupon().gameObject());
    // Empties the log so that the reward sound found below comes from the late answer.
    Effects();
    Settle(2);
    EXPECT_EQ(gm_->totalMati, mati + 9);
    EXPECT_EQ(EventValues("Mati_get_Free"), std::vector<int64_t>{9});
    EXPECT_TRUE(Has(Effects(), "sfx_25"));
    EXPECT_EQ(service_->Dump()["coupons"][0]["used"], 1);
}
