#pragma once

#include "net/EmptyMessageHandler.h"

// The game's reactions to the server's messages: each handle_<NAME> brings what its decoder read
// into the stores, roles and windows, and sends the follow-up requests. One instance serves the
// whole process (shared()); NetworkLogic hands it every pumped message. Records a reaction keeps
// are moved out of the decoder's vectors; everything else is copied.
class MessageHandler : public EmptyMessageHandler {
public:
    MessageHandler() = default;
    ~MessageHandler() override;

    // The process's handler, made on first use and kept to the end (src/startup/MessageHandler.cpp).
    static MessageHandler* shared();

    // The reactions: every row of Reactions.def marked YES. Each is defined in the folder of what
    // it feeds, so this protocol folder includes none of them.
#define REACTS_YES(NAME, PARAMETERS) void handle_##NAME PARAMETERS override;
#define REACTS_NO(why) REACTS_NONE
#define REACTS_NONE(NAME, PARAMETERS)
#define R(NAME, REACTS, PARAMETERS) REACTS_##REACTS(NAME, PARAMETERS)
#include "net/Reactions.def"
#undef R
#undef REACTS_NONE
#undef REACTS_NO
#undef REACTS_YES

private:
    // The role list's records; Global's role list points into it for the entry screens.
    std::vector<std::unique_ptr<PlayerBaseInfoPojo>> m_roleList;
    // Role-independent tables are asked for at the first role selection of a run only.
    bool m_firstSelect = true;
};
