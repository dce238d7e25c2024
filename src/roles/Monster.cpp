/*
 * Decodes one wire value into the monster field its id names; the derived setValue then tells the
 * delegate, after the store, so a listener reads the new value.
 */
#include "net/records/Monster.h"

#include "core/CCObject.h"
#include "roles/RoleFieldValue.h"

bool AbstractMonster::setValue(int id, const std::vector<char>& value) {
    RoleFieldValue in(value);
    switch (id) {
#define MONSTER_DECODE(ID, NAME, WIRE) \
    case ID:                           \
        set##NAME(in.WIRE());          \
        break;
        MONSTER_FIELD_IDS(MONSTER_DECODE)
#undef MONSTER_DECODE
        default:
            // An unknown id stores nothing, and Monster::setValue then skips the delegate.
            return false;
    }
    if (!in.complete()) {
        cocos2d::CCLog("[ERROR] monster field %d: value of %zu bytes is too short", id, value.size());
    }
    return true;
}

bool Monster::setValue(int id, const std::vector<char>& value) {
    if (!AbstractMonster::setValue(id, value)) return false;
    if (MonsterDelegate* delegate = getDelegate()) delegate->monsterValueChanged(static_cast<kMonsterMem>(id));
    return true;
}
