#include "game/battle/Character_Buff_Manager.h"

void Character_Buff_Manager::All_Clear() { stop_all_routines(); }
