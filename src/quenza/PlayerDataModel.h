#pragma once
// The framework's player-data model. Offline there is no server to send the data to: the entries
// already sit in the local store and reach the disk with the frame's commit, so a save completes
// at once.
#include <cstddef>
#include <functional>

namespace quenza {

class PlayerDataModel {
public:
    static PlayerDataModel& GetInstance();

    // Hands the player's data to the framework; `cb`, when given, runs once the save is done.
    void SaveData(const std::function<void()>& cb = nullptr);
    // How many saves were handed over since the program started.
    std::size_t saves() const { return m_saves; }

private:
    PlayerDataModel() = default;
    std::size_t m_saves = 0;
};

}  // namespace quenza
