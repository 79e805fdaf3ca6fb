#include "quenza/PlayerDataModel.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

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

TEST(PlayerDataModel, EachArrivalOfCoinsAndGemsIsHandedOutOnce) {
    PlayerDataModel& model = PlayerDataModel::GetInstance();
    model.topUpCoinAndGemAction = nullptr;
    model.GetShopInfo(nullptr);  // whatever an earlier test left
    model.Arrive(30, 4);
    model.Arrive(-10, 1);  // a negative part is ignored
    std::vector<std::pair<int, int>> got;
    auto record = [&](int coin, int gem) { got.emplace_back(coin, gem); };
    model.GetShopInfo(record);
    model.GetShopInfo(record);
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{30, 5}, {0, 0}}));

    // Once the game listens, arrivals go straight to it and nothing waits.
    got.clear();
    model.topUpCoinAndGemAction = record;
    model.Arrive(0, 7);
    model.GetShopInfo(record);
    model.topUpCoinAndGemAction = nullptr;
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{0, 7}, {0, 0}}));
}
