#include "quenza/PlayerDataModel.h"

#include <gtest/gtest.h>

using quenza::PlayerDataModel;

TEST(PlayerDataModel, SaveDataRunsItsCompletionOnceAndAcceptsNone) {
    int done = 0;
    PlayerDataModel::GetInstance().SaveData([&] { ++done; });
    EXPECT_EQ(done, 1);
    PlayerDataModel::GetInstance().SaveData();         // the battle director passes no completion
    PlayerDataModel::GetInstance().SaveData(nullptr);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(&PlayerDataModel::GetInstance(), &PlayerDataModel::GetInstance());
}
