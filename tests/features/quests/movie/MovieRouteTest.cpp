// The server's operation message plays its cut-scene through the real dispatch.
#include <gtest/gtest.h>

#include "MovieWorld.h"
#include "Wire.h"
#include "app/Global.h"
#include "core/CCNode.h"
#include "net/handlers/MessageHandler.h"
#include "ui/UIHandle.h"

namespace movietest {
namespace {

constexpr uint32_t kSystemOperaterRes = 0x80000321u;

class MovieRouteTest : public MovieWorld {};

// The number in the message text picks the script by name, so "42" plays movie42.lua.
TEST_F(MovieRouteTest, OperationThreeClosesTheWindowsAndPlaysTheNamedMovieOnce) {
    writeScenes({{"movie42.lua", "require \"data/scene/base\"\nmh:npc('guard', 1, pt(10, 10))\nwait(5)\nmh:allEnd()\n"}});
    MessageHandler handler;
    struct Case {
        int operation;
        const char* text;
        bool plays;
    };
    // The playing case has to come last: it leaves isShowing true, which would spoil the checks of
    // the two refused messages.
    for (const Case& c : {Case{2, "42", false}, Case{3, "forty-two", false}, Case{3, "42", true}}) {
        SCOPED_TRACE(c.operation);
        // A plain node plays the part of an open window. It is added afresh each round and cleared
        // at the end, so the child count tells whether the message closed it.
        root()->addChild(cocos2d::CCNode::create());
        dispatch(handler, kSystemOperaterRes, Wire().i32(c.operation).str(c.text).bytes());
        EXPECT_EQ(MovieHouse::isShowing, c.plays) << c.text;
        EXPECT_EQ(root()->getChildrenCount() == 0, c.plays) << "windows close only for a movie that plays";
        root()->removeAllChildren();
    }
    EXPECT_EQ(house()->getActors().size(), 1u);
    // The script's wait(5) must run out first; otherwise the repeated message would arrive while
    // the movie is still showing.
    seconds(5.1f);
    ASSERT_FALSE(MovieHouse::isShowing);

    // Shown once for this player: the open window stays.
    root()->addChild(cocos2d::CCNode::create());
    dispatch(handler, kSystemOperaterRes, Wire().i32(3).str("42").bytes());
    EXPECT_FALSE(MovieHouse::isShowing);
    EXPECT_EQ(root()->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace movietest
