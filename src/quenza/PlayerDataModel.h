#pragma once
// The framework's player-data model. Offline there is no server to send the data to: the entries
// already sit in the local store and reach the disk with the frame's commit, so a save completes
// at once.
#include <functional>

namespace quenza {

class PlayerDataModel {
public:
    static PlayerDataModel& GetInstance();

    // Hands the player's data to the framework; `cb`, when given, runs once the save is done.
    void SaveData(const std::function<void()>& cb = nullptr);

private:
    PlayerDataModel() = default;
};

}  // namespace quenza
