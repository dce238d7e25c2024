// What an NPC on the map offers as transport: the maps it carries the hero to and, in the same
// order, the option ids that ask for each. The NPC class answers through the source installed
// here, so the route search need not know how NPC records are kept.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class RoleBase;

struct NPCTransport {
    std::vector<std::string> maps;
    std::vector<int32_t> optionIds;

    using Source = std::function<NPCTransport(RoleBase*)>;
    // Nothing installed, or a role that is no NPC: no transport.
    static NPCTransport of(RoleBase* role) { return role && source() ? source()(role) : NPCTransport(); }
    static void setSource(Source s) { source() = std::move(s); }

private:
    static Source& source() {
        static Source s;
        return s;
    }
};
