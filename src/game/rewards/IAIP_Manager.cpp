#include "game/rewards/IAIP_Manager.h"

// The package pages are switched by the shop panel; nothing is left for this one to change.
void IAIP_Manager::Real_Change() {}
