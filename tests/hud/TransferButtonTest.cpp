// The transfer notice button of a cross-map walk, against the scripted game server.
#include <gtest/gtest.h>

#include "WireCodec.h"
#include "hud/DynamicMenu.h"
#include "ui/fixture/UiFrames.h"
#include "ui/widgets/UDButton.h"
#include "world/move/MoveWorld.h"

USING_NS_CC;

namespace {

constexpr uint32_t kTransferToReq = 0x903;

MapTopoUnit unit(int32_t index, const std::string& name, std::vector<int16_t> links) {
    MapTopoUnit u;
    u.index = index;
    u.mapName = name;
    u.links = std::move(links);
    u.linkCount = int32_t(u.links.size());
    return u;
}

// Stays on the map world of the walk tests: the cross-map walk needs a second map and a gate to it,
// which the demo world's one map does not have, so the map plan and the row's one picture are the
// test's own (the row's shipped pictures are DynamicMenuTest's).
class TransferButtonTest : public movetest::MoveWorld {};

TEST_F(TransferButtonTest, TransferSendsTheRoutesEndAndStopsTheWalk) {
    MoveManager::addMapUnit(unit(0, "plain", {1}));
    MoveManager::addMapUnit(unit(1, "mapB", {0}));
    mapdata::MapPlan plan = mapdata::sampleMap();
    plan.teleporters = {{{850, 384}, "mapB", "To mapB", {200, 300}}};
    ASSERT_NE(enterMap("plain", plan), nullptr);
    makeHero(CCPoint(200, 384));
    uitest::addFrame(DynamicMenu::pictureOf(kDynamicMenuTransfer), 40, 40);
    DynamicMenu* menu = DynamicMenu::create();
    menu->retain();
    menu->onEnter();

    // Touched with no walk under way it sends nothing.
    menu->addButton(kDynamicMenuTransfer);
    menu->buttonClicked(menu->getButton(kDynamicMenuTransfer));
    menu->removeButton(kDynamicMenuTransfer);
    EXPECT_TRUE(requestsOf(kTransferToReq).empty());

    move()->moveToMap("mapB", nullptr, true, CCPoint(321, 123));
    ASSERT_TRUE(menu->hasButton(kDynamicMenuTransfer)) << "the route start shows the button";
    menu->buttonClicked(menu->getButton(kDynamicMenuTransfer));
    EXPECT_FALSE(move()->getFindingWay()) << "the walk is broken off";
    EXPECT_FALSE(menu->hasButton(kDynamicMenuTransfer));

    const std::vector<wire::Request> sent = requestsOf(kTransferToReq, 1);
    ASSERT_EQ(sent.size(), 1u);
    wire::Bytes expected;
    wire::put8(expected, 0);
    wire::putString(expected, "mapB");
    wire::put32(expected, 321);
    wire::put32(expected, 123);
    EXPECT_EQ(sent[0].body, expected) << "the end point in map coordinates";

    // The requester gives its end point as a layer point of the map; the server still gets map
    // coordinates.
    movetest::RecordingRequester requester;
    requester.target = CCPoint(321, 768 - 123);
    move()->moveToMap("mapB", &requester, true, CCPoint());
    ASSERT_TRUE(menu->hasButton(kDynamicMenuTransfer));
    menu->buttonClicked(menu->getButton(kDynamicMenuTransfer));
    const std::vector<wire::Request> again = requestsOf(kTransferToReq, 2);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].body, expected);
    menu->onExit();
    menu->release();
}

}  // namespace
