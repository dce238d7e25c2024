// Another player's detail view on the shipped program and the scripted game server: what it asks
// for, how the information fills it, which cells show items, and the highlight.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GameServer.h"
#include "LayoutBuilder.h"
#include "ShippedWorld.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/SocialMessages.h"
#include "resources/ResManager.h"
#include "features/items/player_look_detail.h"
#include "support/ConnectedServer.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/OutsideLight.h"

USING_NS_CC;

namespace {

// Request types as the server sees them. The last is the marker that sent() uses to find the end
// of the queue.
constexpr uint32_t kEquipTable = 0x94, kOperateFriend = 0x1E26, kItemInfo = 0x9A, kMarker = 0x100;

class PlayerDetailTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        ASSERT_TRUE(link.start());
    }
    void TearDown() override {
        link.stop();
        // The views go while the bag still exists, so nothing they do on leaving finds it
        // destroyed. The link is already stopped by then, and the base world comes last.
        root()->removeAllChildrenWithCleanup(true);
        BagDataManager::DestoryInstance();
        ShippedWorld::TearDown();
    }
    // A layout of the case's own, before the shipped one: only to show the one the shipped file
    // cannot, a layout without its close button.
    void writeLayoutWithoutClose() {
        // Every member the view looks for is here except the close button, so exactly one
        // assertion is to be expected.
        LayoutNode root(player_look_detail::kClassName);
        root.contentSize(600, 400)
            .child(LayoutNode("CCLabelTTF").member("name"))
            .child(LayoutNode("CCLabelBMFont").member("level"))
            .child(LayoutNode("CCLabelTTF").member("gangName"))
            .child(LayoutNode("CCLabelTTF").member("_equipScore"))
            .child(LayoutNode("CCNode").member("roleImageBg").contentSize(100, 200));
        for (int i = 0; i < player_look_detail::kCellCount; ++i) {
            // A cell carries its index as its tag, and the node for its empty slot the same index
            // plus an offset. The tests below write that offset as 20, so slot 3 is tag 23.
            root.child(LayoutNode("BagItemCell").tag(i).contentSize(60, 60).position(40.f + 50 * i, 60));
            root.child(LayoutNode("CCNode").tag(i + player_look_detail::kEmptySlotTagOffset));
        }
        writeFile("ccb/player/player_look_detail.ccbi", LayoutBuilder(root).text());
    }
    // The requests sent since the last call: a marker follows them down the same queue.
    std::vector<wire::Request> sent() {
        NetworkLogic::send_message(GameMessageFactory::construct_LEVELUP_REQ());
        std::vector<wire::Request> got;
        // Each turn waits for one more request and stops at the marker. When a wait fails, what
        // was read so far is returned. The list on the server is cleared afterwards, so the next
        // call starts from nothing.
        for (size_t want = 1; link.server.waitForRequests(want); ++want) {
            got = link.server.requests();
            if (got.back().type == kMarker) break;
        }
        link.server.clearRequests();
        if (!got.empty() && got.back().type == kMarker) got.pop_back();
        return got;
    }
    static PlayerInfoVo infoOf(int32_t id) {
        PlayerInfoVo info;
        info.playerId = id;
        info.name = "Mei";
        // The neutral field names show up in the view as follows: value2 is the level, text1 the
        // gang's name and value3 the equipment score.
        info.value2 = 33;
        info.text1 = "Wolves";
        info.value3 = 4567;
        info.career = 1;
        info.sex = 1;
        info.avatar = std::string(7, '\0');
        return info;
    }
    // The item tips open on the window root.
    std::vector<ItemInfoView*> tips() {
        // The tips are copied into a list of their own, so a caller can remove them from the root
        // while walking through the result.
        std::vector<ItemInfoView*> out;
        CCArray* children = root()->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i) {
            if (auto* tip = dynamic_cast<ItemInfoView*>(children->objectAtIndex(i))) out.push_back(tip);
        }
        return out;
    }
    static CCPoint centreOf(CCNode* node) {
        const CCSize size = node->getContentSize();
        // Turns the middle of the node's own area into a window point, which is what a simulated
        // touch needs.
        return node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
    }
    // A spot in the window that no cell and no button covers (in the window's space).
    static CCPoint spotOffTheControls(player_look_detail* view) {
        std::vector<CCRect> controls;
        // Bounding boxes are in the space of the parent, here the window, so they can be compared
        // directly with the points tried below.
        for (int i = 0; i < player_look_detail::kCellCount; ++i) {
            if (CCNode* cell = view->cellAt(i)) controls.push_back(cell->boundingBox());
        }
        if (view->getCloseButton()) controls.push_back(view->getCloseButton()->boundingBox());
        const CCSize size = view->getContentSize();
        // Tries points 10 apart from mid-height downwards, keeping 10 away from the edges, and
        // takes the first one outside all boxes. If none is free, the failure is recorded and the
        // corner is returned, so the test goes on but cannot pass.
        for (float y = size.height / 2; y > 10; y -= 10) {
            for (float x = 10; x < size.width - 10; x += 10) {
                const CCPoint at(x, y);
                if (std::none_of(controls.begin(), controls.end(), [&](const CCRect& r) { return r.containsPoint(at); }))
                    return at;
            }
        }
        ADD_FAILURE() << "the window has no spot off its controls";
        return CCPoint(0, 0);
    }
    ConnectedServer link;
};

}  // namespace

TEST_F(PlayerDetailTest, AsksForTheWornItemsThenThePlayersInformation) {
    player_look_detail::show(42);
    // show() sends the request for the worn items and nothing more; the test then makes the view
    // itself.
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kEquipTable);
    wire::Reader equip(got[0].body);
    EXPECT_EQ(equip.u32(), 42u);

    player_look_detail* view = player_look_detail::createView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(player_look_detail::openedView, view);
    root()->addChild(view);
    view->set_player_id(42);
    // The arrival of the worn items is what triggers the second request, which carries a 5 and the
    // player's id.
    view->set_item(42, {7001, -1, 0, 7002});
    got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kOperateFriend);
    wire::Reader ask(got[0].body);
    EXPECT_EQ(ask.u8(), 5u);
    EXPECT_EQ(ask.u32(), 42u);

    // The view belongs to player 42, so an answer about 43 must neither fill the labels nor lead
    // to item requests.
    view->reupdate(infoOf(43));
    EXPECT_STREQ(view->getNameLabel()->getString(), "") << "another player's information changes nothing";
    EXPECT_TRUE(sent().empty());

    view->reupdate(infoOf(42));
    EXPECT_STREQ(view->getNameLabel()->getString(), "Mei");
    EXPECT_STREQ(view->getLevelLabel()->getString(), "33");
    EXPECT_STREQ(view->getGangLabel()->getString(), "Wolves");
    EXPECT_STREQ(view->getScoreLabel()->getString(), "4567");
    EXPECT_EQ(view->get_name(), "Mei");
    EXPECT_EQ(view->getRoleImageBg()->getChildrenCount(), 1u) << "the figure";
    got = sent();
    // Of the four ids, -1 and 0 stand for empty slots, which leaves 7001 and 7002, asked for in
    // slot order. These requests carry the player's name and not the id, so they cannot be sent
    // before the information has arrived.
    ASSERT_EQ(got.size(), 2u) << "only real ids the bag does not know are asked for";
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].type, kItemInfo);
        wire::Reader item(got[i].body);
        EXPECT_EQ(item.str(), "Mei");
        EXPECT_EQ(item.u64(), i == 0 ? 7001u : 7002u);
    }
    for (int i : {0, 3}) EXPECT_FALSE(view->getChildByTag(i + 20)->isVisible()) << i;
    // Slot 4 lies past the end of the list of four and counts as empty, just like the slots with
    // -1 and 0.
    for (int i : {1, 2, 4}) EXPECT_TRUE(view->getChildByTag(i + 20)->isVisible()) << "empty slot " << i;
    expectLogLines();
}

TEST_F(PlayerDetailTest, TouchedCellTakesTheHighlight) {
    player_look_detail* view = player_look_detail::createView();
    ASSERT_NE(view, nullptr);
    root()->addChild(view);
    view->set_player_id(42);
    // Both cells are empty, which shows that the highlight does not depend on an item.
    view->set_item(42, {-1, -1});
    view->cellTouchedForTimes(view->cellAt(1), 1);
    OutsideLight* light = view->getHighlight();
    ASSERT_NE(light, nullptr);
    // The highlight's tag is the index of the marked cell; the tests read it to tell where the
    // light is.
    EXPECT_EQ(light->getTag(), 1);
    EXPECT_TRUE(light->getPosition().equals(view->cellAt(1)->getPosition()));
    view->cellTouchedForTimes(view->cellAt(0), 1);
    // The same object moves to the next cell, so there is never a second light to remove.
    EXPECT_EQ(view->getHighlight(), light) << "made once, then moved";
    EXPECT_EQ(light->getTag(), 0);
    sent();
    expectLogLines();
}

TEST_F(PlayerDetailTest, MissingMemberIsAnAssertionOfTheLayout) {
    writeLayoutWithoutClose();
    player_look_detail* view = player_look_detail::createView();
    // The view is created all the same: the missing member is reported once and does not stop the
    // creation.
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(assertionLog().size(), 1u);
    EXPECT_NE(assertionLog()[0].find(player_look_detail::kMissingMember), std::string::npos);
    expectLogLines();
}

// A player's touches reach the window through the window root, as they do in the game: a touch on a
// cell moves the highlight there and opens the tip of a real item only; a touch elsewhere drags.
TEST_F(PlayerDetailTest, TouchesThroughTheWindowRootOpenTipsOfRealItemsAndDragTheWindow) {
    player_look_detail* view = player_look_detail::createView();
    ASSERT_NE(view, nullptr);
    root()->addChild(view);
    auto* worn = new Item();
    worn->itemId = 7001;
    worn->articleId = 300;
    // The bag knows 7001 before the view is filled, so a tap on its cell has details to show at
    // once.
    BagDataManager::Instance()->addItem(worn);
    view->set_player_id(42);
    view->set_item(42, {7001, -1, 0});
    view->reupdate(infoOf(42));
    stepFrames(1);
    sent();

    struct Case {
        int cell;
        bool tip;
    };
    // Cell 0 holds the real item, 1 and 2 hold the empty ids -1 and 0, and 5 lies beyond the list.
    // All four take the highlight, but the first alone opens a tip.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{5, false}}) {
        touch().tap(centreOf(view->cellAt(c.cell)));
        ASSERT_NE(view->getHighlight(), nullptr) << c.cell;
        EXPECT_EQ(view->getHighlight()->getTag(), c.cell);
        EXPECT_EQ(tips().size(), c.tip ? 1u : 0u) << "cell " << c.cell;
        // Removed after every tap, so the next count starts at none and no open tip can catch the
        // next touch.
        for (ItemInfoView* tip : tips()) tip->removeFromParent();
    }

    // A drag from a spot that is no cell moves the window with the touch.
    const CCPoint from = view->convertToWorldSpace(spotOffTheControls(view));
    const CCPoint start = view->getPosition();
    touch().drag(from, from + CCPoint(30, -20));
    // The window moves by exactly the distance of the touch, 30 right and 20 down, and does not
    // jump to the finger.
    EXPECT_TRUE(view->getPosition().equals(start + CCPoint(30, -20)))
        << view->getPosition().x << ", " << view->getPosition().y;

    // Its close button closes the windows.
    view->retain();
    ASSERT_NE(view->getCloseButton(), nullptr);
    touch().tap(centreOf(view->getCloseButton()));
    // Closing takes the view off the root, which may have been its last owner; the retain above
    // keeps this read valid.
    EXPECT_EQ(view->getParent(), nullptr);
    view->release();
    sent();
    expectLogLines();
}

// Item details arriving later ("newItem") refresh the cells that hold that id: an empty slot's id
// empties its cell and takes the highlight off it; an item shows; an id no cell holds changes nothing.
TEST_F(PlayerDetailTest, ItemDetailsArrivingLaterRefreshTheCellsHoldingThatId) {
    player_look_detail* view = player_look_detail::createView();
    ASSERT_NE(view, nullptr);
    root()->addChild(view);
    view->set_player_id(42);
    // Cell 0 is empty and cell 1 waits for an item that the bag does not know yet.
    view->set_item(42, {-1, 7001});
    view->reupdate(infoOf(42));
    sent();
    // The highlight is put on the empty cell on purpose, so that the last step can show it being
    // taken away.
    view->cellTouchedForTimes(view->cellAt(0), 1);
    ASSERT_NE(view->getHighlight(), nullptr);
    auto post = [](int64_t id) {
        // The id travels boxed as the object of the notification. Posting it by hand imitates the
        // arrival of details without touching the bag.
        CCNotificationCenter::sharedNotificationCenter()->postNotification(BagDataManager::kNewItem, BoxedInt64::create(id));
    };

    post(555);
    EXPECT_NE(view->getHighlight(), nullptr) << "no cell holds it";
    EXPECT_EQ(view->cellAt(1)->getIdentifier(), 7001);

    auto* worn = new Item();
    worn->itemId = 7001;
    worn->articleId = 300;
    // Adding the item posts the notification itself, after which cell 1 keeps its id and its empty
    // slot node, tag 21, is hidden.
    BagDataManager::Instance()->addItem(worn);  // posts "newItem" for 7001
    EXPECT_EQ(view->cellAt(1)->getIdentifier(), 7001);
    EXPECT_FALSE(view->getChildByTag(21)->isVisible());

    // The -1 matches cell 0, whose empty slot node is tag 20. The cell is switched off as well, so
    // the highlight would otherwise mark something that can no longer be chosen.
    post(-1);
    EXPECT_TRUE(view->getChildByTag(20)->isVisible());
    EXPECT_FALSE(view->cellAt(0)->isEnabled());
    EXPECT_EQ(view->getHighlight(), nullptr) << "it marked the emptied cell";
    sent();
    expectLogLines();
}
