// A real NPC of a record name, held by the test (release it when done).
#pragma once
#include <memory>
#include <string>

#include "roles/NPC.h"

inline NPC* namedNpc(const std::string& name, int id) {
    auto record = std::make_unique<ClientNPC>();
    record->id = id;
    record->name = name;
    NPC* npc = NPC::create(std::move(record));
    npc->retain();
    return npc;
}
