#include "features/gangs/LJ_ArenaJoin.h"

LJ_ArenaJoin* LJ_ArenaJoin::m_instance = nullptr;

LJ_ArenaJoin::LJ_ArenaJoin() { m_instance = this; }

LJ_ArenaJoin::~LJ_ArenaJoin() {
    if (m_instance == this) m_instance = nullptr;
}
