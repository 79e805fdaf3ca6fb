/*
 * Loads the small scene and checks how the battle objects are wired to each other: units to the
 * director, and the body and skill unit to the cannon. A reload then shows that the new objects
 * are wired the same way.
 */
#include <gtest/gtest.h>

#include "game/battle/Character.h"
#include "game/battle/Controller.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/scene/Game_Scene.h"
#include "support/GameFixture.h"
#include "support/InstalledFrameworkStore.h"
#include "ui/Label.h"

namespace {
class SceneUnits : public test_support::GameFixture {
protected:
    // Held by the fixture, so it outlives the scene that each test builds as a local.
    test_support::InstalledFrameworkStore store;
};
}  // namespace

TEST_F(SceneUnits, DirectorAndCannonGetTheUnitsTheBodyAndTheSkillUnit) {
    Game_Scene scene(w(), Game_Scene::Sizes::small());
    scene.load();
    Fight_Master& fm = *scene.director;
    // A failed size check must stop the test, because the loop indexes Units by id.
    ASSERT_EQ(fm.Units.size(), std::size_t(scene.sizes().units));
    for (int id = 0; id < scene.sizes().units; ++id) {
        Character* u = fm.Units[std::size_t(id)];
        EXPECT_EQ(u->CH_ID, id);
        EXPECT_EQ(u->CH_TYPE, Ch_Type::Friend);
        EXPECT_FALSE(u->game_object().active_self()) << "units wait for their birth";
        EXPECT_EQ(u->game_object().get<Controller>()->character, u);
        EXPECT_GT(u->Basic_Data.HP, engine::BigInteger(0));
        ASSERT_NE(u->Text, nullptr);
        EXPECT_NE(u->Text->game_object().parent()->parent(), nullptr) << "the chat bubble";
    }
    EXPECT_EQ(fm.Player, scene.body);
    EXPECT_EQ(scene.cannon->player, scene.body);
    EXPECT_EQ(scene.body->CH_TYPE, Ch_Type::Player);
    EXPECT_EQ(scene.body->Changed_ATK_Speed, 0) << "the body fires only with the cannon";
    EXPECT_TRUE(scene.body->Shot_Point.front()->game_object().active_self());
    EXPECT_EQ(scene.cannon->Skill_Unit, scene.skill_unit);
    EXPECT_FALSE(scene.skill_unit->game_object().active_self());

    scene.reload();
    // Read through the scene again, since fm still refers to the director from before the reload.
    EXPECT_EQ(scene.director->Units, scene.units);
    EXPECT_EQ(Main_Player::me->player, scene.body);
}
