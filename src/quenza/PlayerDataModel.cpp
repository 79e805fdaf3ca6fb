#include "quenza/PlayerDataModel.h"

namespace quenza {

PlayerDataModel& PlayerDataModel::GetInstance() {
    static PlayerDataModel instance;
    return instance;
}

void PlayerDataModel::SaveData(const std::function<void()>& cb) {
    ++m_saves;
    if (cb) cb();
}

}  // namespace quenza
