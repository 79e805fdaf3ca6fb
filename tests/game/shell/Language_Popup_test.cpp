// The language popup: a choice is stored, applied, marked and re-labels the texts on screen, and
// the next start comes up in it.
#include "game/shell/Language_Popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/battle/Fight_Master.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/rewards/Uranium_Gift_Popup.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Popup.h"
#include "support/EnableCounter.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace {
using Set = void (Language_Popup::*)();

class LanguagePopupTest : public test_support::SceneFixture {
protected:
    LanguagePopupTest() : SceneFixture(small_with_tables()) { play(); }
    // In battle, with every hidden gift found, so the popup goes on the stack and no gift joins it.
    void play() {
        scene->director->GS = GS_RUNNING;
        scene->save_state->HIDDEN.assign(scene->save_state->HIDDEN.size(), Uranium_Gift_Popup::FOUND);
    }
    ~LanguagePopupTest() override { ui::Localization::clear(); }

    Language_Popup& popup() { return *scene->hub->language_Popup; }
    engine::Vec3 highlight() { return popup().Selected_BG->transform().position(); }
    engine::Vec3 button_at(int i) { return popup().Laungage_BTN[static_cast<std::size_t>(i)]->transform().position(); }
    bool on_stack() {
        for (auto* slot : scene->hub->popups)
            if (slot == &popup().game_object()) return true;
        return false;
    }
    // A sub-quest row showing quest 0's name, as the screen shows it in the language in force.
    Sub_Quest_UI& quest_row(std::size_t slot) {
        Sub_Quest_UI& q = *scene->hub->sub_quest_ui[slot];
        q.Sub_Quest_ID = static_cast<int>(slot);
        q.LANG_CHANGE();
        return q;
    }
    // As a new process: nothing of the last session's table or scene is left but the store.
    void restart() {
        scene->destroy();
        scene.reset();
        ui::Localization::clear();
        world = std::make_unique<engine::World>();
        scene = std::make_unique<Game_Scene>(w(), small_with_tables());
        scene->load();
        play();
    }
};
}  // namespace

TEST_F(LanguagePopupTest, EachButtonStoresAppliesAndMarksItsLanguage) {
    const struct {
        Set set;
        int button;
    } choices[] = {{&Language_Popup::Set_Korean, Language_Popup::KOREAN},
                   {&Language_Popup::Set_Japanese, Language_Popup::JAPANESE},
                   {&Language_Popup::Set_Chinese_Simple, Language_Popup::CHINESE_SIMPLE},
                   {&Language_Popup::Set_Chinese_Traditional, Language_Popup::CHINESE_TRADITIONAL},
                   {&Language_Popup::Set_Spanish, Language_Popup::SPANISH},
                   {&Language_Popup::Set_English, Language_Popup::ENGLISH}};
    scene->hub->OPEN_Language();
    for (const auto& c : choices) {
        const std::string name(Language_Popup::LANGUAGES[static_cast<std::size_t>(c.button)]);
        (popup().*c.set)();
        EXPECT_EQ(Security::GetString(SaveKeys::Language, ""), name);
        EXPECT_EQ(ui::Localization::language(), name) << "every language has its table";
        EXPECT_EQ(highlight(), button_at(c.button)) << name;
        EXPECT_TRUE(on_stack()) << name << ": the popup is shown again after its choice";
        EXPECT_EQ(std::count(scene->hub->popups.begin(), scene->hub->popups.end(), &popup().game_object()), 1)
            << name << ": closed before it is pushed again, so it never stacks on itself";
    }
}

TEST_F(LanguagePopupTest, AChoiceReLabelsTheShownTextsAndSurvivesARestart) {
    auto& icons = scene->hub->MainIcon_Set->add<test_support::EnableCounter>();
    Sub_Quest_UI& a = quest_row(0);
    Sub_Quest_UI& b = quest_row(1);
    const std::string english_a = a.Goal_Name_label->text, english_b = b.Goal_Name_label->text;
    const std::string english_tab = ui::Localization::get("Tab_BTN_0");
    ASSERT_EQ(english_a, ui::Localization::get("Sub_Quest_Name_0"));
    ui::Label& stage = *scene->hub->Stage_label;
    scene->director->show_stage_label(Fight_Master::BOSS_LABEL_KEY, 12);
    const std::string english_stage = stage.text;

    scene->hub->OPEN_Language();
    const int icons_before = icons.enables;
    popup().Set_Korean();
    EXPECT_EQ(a.Goal_Name_label->text, ui::Localization::get("Sub_Quest_Name_0"));
    EXPECT_EQ(b.Goal_Name_label->text, ui::Localization::get("Sub_Quest_Name_1"));
    EXPECT_NE(a.Goal_Name_label->text, english_a);
    EXPECT_NE(b.Goal_Name_label->text, english_b);
    EXPECT_NE(ui::Localization::get("Tab_BTN_0"), english_tab) << "captions are looked up in the new table";
    EXPECT_EQ(stage.text, ui::Localization::format(ui::Localization::get(Fight_Master::BOSS_LABEL_KEY), {"12"}));
    EXPECT_NE(stage.text, english_stage);
    EXPECT_EQ(icons.enables, icons_before + 1) << "the main icons were shown again, so they look their texts up again";
    EXPECT_TRUE(scene->hub->MainIcon_Set->active_self());

    // A countdown written over the label since is the battle's own text: the change leaves it.
    stage.text = "23";
    popup().Set_Korean();
    EXPECT_EQ(stage.text, "23");

    const std::string korean_a = a.Goal_Name_label->text;
    restart();
    EXPECT_EQ(ui::Localization::language(), "Korean");
    EXPECT_EQ(Security::GetString(SaveKeys::Language, ""), "Korean");
    EXPECT_EQ(quest_row(0).Goal_Name_label->text, korean_a);
    scene->hub->OPEN_Language();
    EXPECT_EQ(highlight(), button_at(Language_Popup::KOREAN)) << "the next start marks the stored choice";
}

// The pause menu opens over the missile popup: a language chosen there names the launcher and
// the damage line of the popup beneath in the new language at once.
TEST_F(LanguagePopupTest, AChoiceReLabelsTheMissilePopupLeftOpenBeneathTheMenu) {
    Misile_Popup& missiles = *scene->hub->Misile_Upgrade_Popup;
    missiles.game_object().set_active(true);
    missiles.Setting();
    const std::string english_name = missiles.Bazuka_NAME_label->text;
    const std::string english_damage = missiles.Misile_DMG_Value_label->text;
    ASSERT_EQ(english_name, ui::Localization::get(Misile_Popup::BAZUKA_NAME_KEY + std::to_string(scene->save_state->Bazuka_ID)));

    scene->hub->OPEN_Pause_Popup();
    scene->hub->OPEN_Language();
    popup().Set_Korean();
    const std::string korean_name = ui::Localization::get(Misile_Popup::BAZUKA_NAME_KEY + std::to_string(scene->save_state->Bazuka_ID));
    ASSERT_NE(korean_name, english_name);
    EXPECT_EQ(missiles.Bazuka_NAME_label->text, korean_name);
    EXPECT_NE(missiles.Misile_DMG_Value_label->text, english_damage);
    EXPECT_NE(missiles.Misile_DMG_Value_label->text.find(ui::Localization::get(Misile_Popup::DMG_CAPTION_KEY)), std::string::npos);
    EXPECT_TRUE(missiles.game_object().active_self()) << "the popup stays open";
}

TEST_F(LanguagePopupTest, TheCurrentLanguageAgainOrAnUnknownStoredNameKeepsTheHighlight) {
    scene->hub->OPEN_Language();
    popup().Set_Spanish();
    const engine::Vec3 marked = highlight();
    auto& icons = scene->hub->MainIcon_Set->add<test_support::EnableCounter>();
    const int icons_before = icons.enables;
    popup().Set_Spanish();
    EXPECT_EQ(highlight(), marked);
    EXPECT_EQ(Security::GetString(SaveKeys::Language, ""), "Spanish");
    EXPECT_EQ(icons.enables, icons_before + 1) << "the same choice still refreshes the main icons";

    // A save from elsewhere names a language no button has: nothing moves, nothing fails.
    Security::SetString(SaveKeys::Language, "Klingon");
    scene->hub->Close_Popup();
    scene->hub->OPEN_Language();
    EXPECT_EQ(highlight(), marked);
    EXPECT_TRUE(on_stack());
    EXPECT_EQ(ui::Localization::language(), "Spanish");
}

TEST_F(LanguagePopupTest, AFirstStartStoresTheDefaultLanguageNeverTheMarker) {
    // The popup made for the first time on a save that has chosen nothing yet.
    Security::DeleteKey(SaveKeys::Language);
    ui::Localization::clear();
    popup().Selected_BG->transform().set_position({5, 5, 0});
    scene->hub->OPEN_Language();
    EXPECT_EQ(Security::GetString(SaveKeys::Language, "missing"), Now_Data::DEFAULT_LANGUAGE);
    EXPECT_EQ(ui::Localization::language(), Now_Data::DEFAULT_LANGUAGE);
    EXPECT_EQ(highlight(), button_at(Language_Popup::ENGLISH));

    // A start on a fresh store does the same through the load.
    Security::DeleteKey(SaveKeys::Language);
    restart();
    EXPECT_EQ(Security::GetString(SaveKeys::Language, "missing"), Now_Data::DEFAULT_LANGUAGE);
    EXPECT_NE(Security::GetString(SaveKeys::Language, "missing"), Now_Data::LANGUAGE_UNSET);
}
