/*
 * Checks that a received message's type number picks the handler slot and the name that belong to
 * it. A table expanded from IncomingMessages.def supplies the expected values, and the recording
 * handler, expanded from the same list, reports which slot ran. Each message is built as raw wire
 * bytes, wrapped in a Message and passed to the factory's dispatcher without sockets or threads.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "NetTestSupport.h"
#include "net/GameMessageFactory.h"
#include "net/IncomingType.h"
#include "net/Message.h"

using namespace nettest;

namespace {

struct Row {
    const char* name;
    uint32_t type;
    bool takesSeq;
};

// CALL is turned into text and compared, so a row whose CALL is BODY_SEQ expects its sequence
// number to reach the slot.
const Row kRows[] = {
#define X(NAME, TYPE, PROTOCOL, CALL, ...) {#NAME, TYPE, std::string(#CALL) == "BODY_SEQ"},
#include "net/IncomingMessages.def"
#undef X
};

Message* received(uint32_t type, int32_t seq)
{
    wire::Bytes b = wire::message(type, seq);
    // The block comes from malloc and is not freed here, because the Message takes it over.
    char* block = static_cast<char*>(std::malloc(b.size()));
    std::memcpy(block, b.data(), b.size());
    return new Message(block, int(b.size()));
}

} // namespace

TEST(Dispatch, EveryIncomingTypeReachesItsOwnSlot)
{
    ASSERT_EQ(std::size(kRows), 268u);
    RecordingHandler handler;
    std::set<uint32_t> seen;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(seen.insert(row.type).second) << "type listed twice";
        std::unique_ptr<Message> m(received(row.type, 1234));
        handler.handled.clear();
        GameMessageFactory::handleMessage(m.get(), &handler);
        ASSERT_EQ(handler.handled.size(), 1u);
        EXPECT_EQ(handler.handled[0].type, row.type);
        // Slots without a sequence parameter are recorded with -1, which 1234 cannot be mistaken
        // for.
        EXPECT_EQ(handler.handled[0].seq, row.takesSeq ? 1234 : -1);
        EXPECT_STREQ(incomingMessageName(row.type), row.name);
    }
    // The three server messages the client answers with their own numbers.
    int withSeq = 0;
    for (const Row& row : kRows) {
        withSeq += row.takesSeq ? 1 : 0;
    }
    EXPECT_EQ(withSeq, 3);
    EXPECT_EQ(IncomingType::GET_PLAYERS_RES, 0x80000011u);
}

TEST(Dispatch, UnknownTypeWritesTheProtocolErrorLine)
{
    RecordingHandler handler;
    std::unique_ptr<Message> m(received(0x7FFFFFFFu, 1));
    testing::internal::CaptureStderr();
    GameMessageFactory::handleMessage(m.get(), &handler);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "protocol error : invalid message type : 2147483647\n");
    EXPECT_TRUE(handler.handled.empty());
    EXPECT_EQ(incomingMessageName(0x7FFFFFFFu), nullptr);
}
