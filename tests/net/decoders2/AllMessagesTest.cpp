#include "DecoderCases2.h"
#include "Recorder2.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Row {
    const char* name;
    uint32_t type;
    const char* protocol;
};

const Row kRows[] = {
#define X(NAME, TYPE, PROTOCOL, CALL) {#NAME, TYPE, PROTOCOL},
#include "net/IncomingMessages.def"
#undef X
};

// Bodies no server should send: empty, all zero, all 0xFF (negative counts and lengths),
// all 0x7F (counts far past the body), and one of each byte value.
std::vector<Wire> hostileBodies()
{
    std::vector<Wire> bodies(5);
    bodies[1].raw(std::string(96, '\0'));
    bodies[2].raw(std::string(96, '\xFF'));
    bodies[3].raw(std::string(96, '\x7F'));
    for (int i = 0; i < 256; ++i) bodies[4].i8(i);
    return bodies;
}

} // namespace

// Every message of the list reaches its own handler exactly once, whatever its body.
TEST(DecodersAllMessages, EveryTypeDecodesAnyBodyIntoItsOwnHandler)
{
    ASSERT_EQ(std::size(kRows), 268u);
    const std::vector<Wire> bodies = hostileBodies();
    for (const Row& r : kRows) {
        for (size_t b = 0; b < bodies.size(); ++b) {
            Recorder2 recorder;
            dispatch(recorder, r.type, bodies[b].bytes());
            ASSERT_EQ(recorder.calls.size(), 1u) << r.name << " body " << b;
            const std::string& call = recorder.calls[0];
            EXPECT_EQ(call.substr(0, call.find(' ')), r.name) << "body " << b;
        }
    }
}

// With no reaction overridden, each message prints its own not-implemented line and nothing
// else: no message is left without a decoder.
TEST(DecodersAllMessages, DefaultHandlersWarnWithTheirProtocolName)
{
    for (const Row& r : kRows) {
        EmptyMessageHandler plain;
        testing::internal::CaptureStderr();
        dispatch(plain, r.type, std::vector<char>(16, '\0'));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("警告：客户端没有实现协议 ") + r.protocol + " 的处理函数\n")
            << r.name;
    }
}
