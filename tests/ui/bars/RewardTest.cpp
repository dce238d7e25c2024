/*
 * Checks how reward entries become pictures, count badges and texts, and how a cart notice is
 * answered. Entries are built by hand and given either straight to a ClientTradeItemCell or to a
 * CommonRewardWin, which lays out cells from them in its info node. RewardWorld supplies the icon
 * pictures and the root that windows are added to. CartArrivedTest adds a live server link, so
 * that a button press can be followed from AlertView through the window to the request that
 * arrives. AlertView and Global are singletons that outlast a single test, so tear-down resets
 * them. The formatter test needs no world and runs without a fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ConnectedServer.h"
#include "BarsSupport.h"
#include "NpkWriter.h"
#include "ShippedWorld.h"
#include "WireCodec.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "ui/widgets/ArticleSprite.h"
#include "gfx/CCLabelTTF.h"
#include "net/NetSock.h"
#include "net/NetworkLogic.h"
#include "net/GameMessageFactory.h"
#include "resources/ResManager.h"
#include "ui/AlertView.h"
#include "ui/CommonRewardWin.h"
#include "ui/widgets/ClientTradeItemCell.h"

USING_NS_CC;

namespace {

CCSpriteFrame* spriteFrame(const char* name) { return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name); }

class RewardWorld : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so this one must
        // check for it before it goes on to use a world that is not ready.
        if (HasFatalFailure()) return;
        // The icons are the items' own pictures.
        uitest::addPicture("icon/item/001.pvr.ccz", 50, 50);
        uitest::addPicture("icon/item/012.pvr.ccz", 50, 50);
        uitest::addPicture("icon/item/005.pvr.ccz", 50, 50);
        uitest::addPicture("icon/item/735.pvr.ccz", 50, 50);
    }
    void TearDown() override {
        // The order matters: a window that leaves the root takes its queued alert with it, so
        // AlertView must still exist when the children are removed. The base world goes last
        // because the steps above still use its root.
        root()->removeAllChildren();
        AlertView::DestoryInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    // Looks a loaded texture up by its full path, the key the cache files it under. It loads
    // nothing, so the result is null for a picture that has not been loaded, and a comparison with
    // a cell's real texture then fails.
    CCTexture2D* texture(const char* path) {
        return CCTextureCache::sharedTextureCache()->textureForKey(
            CCFileUtils::sharedFileUtils()->fullPathForFilename(path).c_str());
    }
    // Builds the entry by value. The cells are handed its address, so callers keep the result in a
    // local variable that lives as long as the checks on the cell.
    static ClientTradeItem entry(const char* type, const char* value, int32_t icon) {
        ClientTradeItem item(type);
        item.value = value;
        item.iconId = icon;
        return item;
    }
    // Uses EXPECT because gtest's ASSERT macros need a function that returns void. A failed load
    // is therefore reported here and still returned as null, and a caller that goes on to use the
    // window has to test for it.
    CommonRewardWin* window() {
        CommonRewardWin* w = CommonRewardWin::createCCBNode();
        EXPECT_NE(w, nullptr);
        if (w) root()->addChild(w, 1);
        return w;
    }
};

TEST_F(RewardWorld, CellsShowTheIconOfTheirKind) {
    enum Shows { kNone, kTexture, kFrame, kArticle };
    struct Case { const char* type; int32_t icon; Shows shows; const char* source; };
    // The icon number is split by thousands: 12345 gives 12 and so picture 012. 99000 would give
    // 099, which the fixture does not add, and the expected picture is the fallback 001. An
    // article uses both halves: 12005 gives 12 for the upper picture and the remainder 5 for the
    // one beneath. The coin kinds ignore the number and use a fixed frame, and the last four kinds
    // have no icon.
    for (const Case& c : {Case{"REALITEM", 12345, kTexture, "icon/item/012.pvr.ccz"},
                          Case{"REALITEM", 99000, kTexture, "icon/item/001.pvr.ccz"},
                          Case{"ARTICLEITEM", 12005, kArticle, nullptr}, Case{"EXPITEM", 1, kTexture, "icon/item/735.pvr.ccz"},
                          Case{"PETEXP", 1, kTexture, "icon/item/735.pvr.ccz"}, Case{"GOLDCOIN", 1, kFrame, "icon_game_coin.png"},
                          Case{"GOLDCOINBILL", 1, kFrame, "icon_game_coin_bind.png"}, Case{"GOLDINGOT", 1, kFrame, "icon_rmb.png"},
                          Case{"GOLDINGOTBIND", 1, kFrame, "icon_rmb_bind.png"}, Case{"PET", 1, kNone, nullptr},
                          Case{"TITELE", 1, kNone, nullptr}, Case{"BUFF", 1, kNone, nullptr}, Case{"ITEMLIST", 1, kNone, nullptr}}) {
        ClientTradeItem item = entry(c.type, "1", c.icon);
        ClientTradeItemCell* cell = ClientTradeItemCell::create(3, &item, true, false);
        ASSERT_NE(cell, nullptr) << c.type;
        EXPECT_EQ(cell->getIdentifier(), 3);
        EXPECT_EQ(cell->getType(), c.type);
        // The placeholder frames share one sheet, so the frame itself is compared, not its texture.
        EXPECT_TRUE(cell->isFrameDisplayed(spriteFrame("bag_empty.png"))) << c.type;
        // A dynamic_cast of null gives null, so the kinds without an icon also skip the centre
        // check after the switch.
        auto* sprite = dynamic_cast<CCSprite*>(cell->getIcon());
        switch (c.shows) {
            case kNone: EXPECT_EQ(cell->getIcon(), nullptr) << c.type; break;
            case kTexture: ASSERT_NE(sprite, nullptr) << c.type; EXPECT_EQ(sprite->getTexture(), texture(c.source)) << c.type; break;
            case kFrame: ASSERT_NE(sprite, nullptr) << c.type; EXPECT_TRUE(sprite->isFrameDisplayed(spriteFrame(c.source))) << c.type; break;
            case kArticle: {
                auto* article = dynamic_cast<ArticleSprite*>(cell->getIcon());
                ASSERT_NE(article, nullptr);
                EXPECT_EQ(article->getTexture(), texture("icon/item/005.pvr.ccz")) << "the remainder's image under";
                // Fatal, because the next line reads child 0 without a test of its own.
                ASSERT_EQ(article->getChildrenCount(), 1u);
                EXPECT_EQ(static_cast<CCSprite*>(article->getChildren()->objectAtIndex(0))->getTexture(), texture("icon/item/012.pvr.ccz"));
                break;
            }
        }
        if (sprite) {
            // At the centre of the empty cell's frame.
            EXPECT_FLOAT_EQ(sprite->getPositionX(), cell->getContentSize().width / 2) << c.type;
            EXPECT_FLOAT_EQ(sprite->getPositionY(), cell->getContentSize().height / 2) << c.type;
        }
    }

    // The lock is carried in the icon number, not in the type: an ordinary REALITEM with
    // kLockedIcon changes the frame of the cell itself.
    ClientTradeItem locked = entry("REALITEM", "1", ClientTradeItemCell::kLockedIcon);
    // The placeholder frames share one sheet, so the frame shown is what tells them apart.
    ClientTradeItemCell* lockedCell = ClientTradeItemCell::create(0, &locked, true, false);
    EXPECT_TRUE(lockedCell->isFrameDisplayed(spriteFrame(ClientTradeItemCell::kLockedFrame)));
    EXPECT_TRUE(lockedCell->getContentSize().equals(ClientTradeItemCell::create(0, nullptr, true, false)->getContentSize()))
        << "a locked cell keeps the grid's pitch";
    // A null entry is valid input and stands for an empty place in the grid.
    EXPECT_TRUE(ClientTradeItemCell::create(0, nullptr, true, false)->isFrameDisplayed(spriteFrame(ClientTradeItemCell::kEmptyFrame)));

    ClientTradeItem odd = entry("MYSTERY", "1", 1);
    // The capture must enclose the create call, which writes the message, and GetCapturedStderr
    // ends it. An unknown type is logged and still yields a usable cell, just without an icon.
    testing::internal::CaptureStderr();
    ClientTradeItemCell* cell = ClientTradeItemCell::create(0, &odd, true, false);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(cell->getIcon(), nullptr);
    EXPECT_NE(log.find("the itemType is not found! itemType = MYSTERY"), std::string::npos) << log;
}

TEST_F(RewardWorld, BadgesCountOnlyTheCountedKinds) {
    struct Case { const char* type; const char* value; const char* badge; };
    // A badge needs a counted kind and a number above 1. Text that is no number and negative
    // numbers give none, and 99999999999 is held at 2147483647, the largest 32-bit signed value,
    // instead of wrapping round. 500 coins show no badge because GOLDCOIN is not a counted kind.
    for (const Case& c : {Case{"REALITEM", "1", nullptr}, Case{"REALITEM", "2", "2"}, Case{"ARTICLEITEM", "250", "250"},
                          Case{"REALITEM", "junk", nullptr}, Case{"REALITEM", "-7", nullptr},
                          Case{"REALITEM", "99999999999", "2147483647"}, Case{"GOLDCOIN", "500", nullptr}}) {
        ClientTradeItem item = entry(c.type, c.value, 12000);
        ClientTradeItemCell* cell = ClientTradeItemCell::create(0, &item, true, false);
        if (!c.badge) {
            EXPECT_EQ(cell->getCountBg(), nullptr) << c.type << " " << c.value;
            continue;
        }
        ASSERT_NE(cell->getCountLabel(), nullptr) << c.value;
        EXPECT_EQ(std::string(cell->getCountLabel()->getString()), c.badge);
        EXPECT_EQ(cell->getCountBg()->getZOrder(), 1);
    }
    ClientTradeItem item = entry("REALITEM", "2", 12000);
    ClientTradeItemCell* cell = ClientTradeItemCell::create(0, &item, true, false);
    // A new count rewrites the label in place, while a count of 1 takes the badge away. Both
    // getters must then return null, or callers would hold on to nodes that have been removed.
    cell->setCount(7);
    EXPECT_EQ(std::string(cell->getCountLabel()->getString()), "7");
    cell->setCount(1);
    EXPECT_EQ(cell->getCountBg(), nullptr);
    EXPECT_EQ(cell->getCountLabel(), nullptr);
}

TEST_F(RewardWorld, BattleResultTakesItsEntriesAndLaysOutTheCells) {
    struct Case { signed char result; const char* title; };
    for (const Case& c : {Case{1, "battle_result_win.png"}, Case{3, nullptr}}) {
        CommonRewardWin* w = window();
        ASSERT_NE(w, nullptr);
        CCTexture2D* loaded = w->getTitleSprite()->getTexture();
        // The rectangle is kept along with the texture because frames on one sheet share a
        // texture. A changed title could go unnoticed if the texture alone were compared. Both are
        // read before the init call, which may replace them.
        const CCRect loadedRect = w->getTitleSprite()->getTextureRect();
        // Allocated with new because the window takes ownership and empties the vector. The test
        // must not delete them afterwards.
        std::vector<ClientTradeItem*> items = {new ClientTradeItem("GOLDCOIN"), new ClientTradeItem("REALITEM")};
        w->initWithBattleResult(c.result, items);
        EXPECT_TRUE(items.empty()) << "the window owns them";
        if (c.title) {
            EXPECT_TRUE(w->getTitleSprite()->isFrameDisplayed(spriteFrame(c.title)));
        } else {
            EXPECT_EQ(w->getTitleSprite()->getTexture(), loaded);
            EXPECT_TRUE(w->getTitleSprite()->getTextureRect().equals(loadedRect));
        }
        ASSERT_EQ(w->getInfoNode()->getChildrenCount(), 2u);
        auto* second = dynamic_cast<ClientTradeItemCell*>(w->getInfoNode()->getChildren()->objectAtIndex(1));
        ASSERT_NE(second, nullptr);
        // Cells start at x = 30 and follow one another at their width plus a gap of 15. For a cell
        // 60 wide, the second would stand at 30 + 60 + 15 = 105.
        EXPECT_FLOAT_EQ(second->getPositionX(), second->getContentSize().width + 15 + 30);
        EXPECT_FLOAT_EQ(second->getPositionY(), 30);
        EXPECT_EQ(second->getDelegate(), w);
        w->retain();  // looked at after it left, past a frame's autorelease
        stepFrames(1);
        EXPECT_TRUE(showsButtonArt(w->getConfirmBtn(), "common_button_normal.png", "OK"));
        w->onConfirmBtnClicked();
        EXPECT_EQ(w->getParent(), nullptr);
        // Balances the retain above. Confirming has already taken the window off its parent, so
        // this gives up the test's own hold on it.
        w->release();
    }
}

TEST_F(RewardWorld, EscortCartResultsShowTheirTextsAndThreeRewards) {
    YunDartReward reward;
    reward.value1 = 300;   // experience
    reward.value2 = 1200;  // bound coins
    reward.value3 = 2;     // item count
    reward.value4 = 12000; // item icon
    struct Case { char kind; const char* textA; const char* label1; const char* label2; };
    // The first text is split at commas and fills three gaps: place, robber and loss. A fourth
    // part such as "extra" is dropped, and missing parts leave their gap empty, so "Hill" alone
    // names the place and nothing else. Kind 1 has a fixed text without gaps.
    for (const Case& c : {Case{1, "", "押镖成功！", "你获得了以下奖励："},
                          Case{2, "Hill,Bandit,coins,extra", "你的镖车在Hill被Bandit劫走，损失了coins", "你获得了以下补偿："},
                          Case{2, "Hill", "你的镖车在Hill被劫走，损失了", "你获得了以下补偿："},
                          Case{2, "", "你的镖车在被劫走，损失了", "你获得了以下补偿："}}) {
        CommonRewardWin* w = window();
        ASSERT_NE(w, nullptr);
        w->initWithDartCarInfo(c.kind, c.textA, "", 0, reward);
        EXPECT_EQ(std::string(w->getTipLabel1()->getString()), c.label1) << c.textA;
        EXPECT_EQ(std::string(w->getTipLabel2()->getString()), c.label2);
        // The entries come in a fixed order that differs from the order of the reward's fields:
        // coins from value2, experience from value1, then the item from value3 and value4. The
        // checks below index by that order.
        ASSERT_EQ(w->getItems().size(), 3u);
        EXPECT_EQ(w->getItems()[0]->type, "GOLDCOINBILL");
        EXPECT_NE(w->getItems()[0]->text.find("绑定铜钱：1200"), std::string::npos) << w->getItems()[0]->text;
        EXPECT_EQ(w->getItems()[1]->type, "EXPITEM");
        EXPECT_NE(w->getItems()[1]->text.find("经验：300"), std::string::npos);
        EXPECT_EQ(w->getItems()[2]->type, "ARTICLEITEM");
        // The item count travels in key and not in value, which is why the third cell gets no
        // badge although there are two items.
        EXPECT_EQ(w->getItems()[2]->key, "2");
        EXPECT_EQ(w->getItems()[2]->iconId, 12000);
        ASSERT_EQ(w->getInfoNode()->getChildrenCount(), 3u);
        auto* third = dynamic_cast<ClientTradeItemCell*>(w->getInfoNode()->getChildren()->objectAtIndex(2));
        EXPECT_FLOAT_EQ(third->getPositionY(), 5);
        EXPECT_EQ(third->getCountBg(), nullptr) << "the item's value stays 0";
        root()->removeChild(w, true);
        // The window is read after its removal without a retain, so no frame may be stepped
        // between creating it and this line. The battle result test does step a frame and
        // therefore retains its window first.
        EXPECT_TRUE(w->getItems().empty()) << "entries go on exit";
    }

    CommonRewardWin* other = window();
    // A kind other than 1 and 2 adds neither entries nor cells, even with a filled reward.
    other->initWithDartCarInfo(3, "a,b,c", "", 0, reward);
    EXPECT_TRUE(other->getItems().empty());
    EXPECT_EQ(other->getInfoNode()->getChildrenCount(), 0u);

    CommonRewardWin* robbed = window();
    // The plain text form fills the first label, blanks the second and hides the reward area.
    robbed->initWithStr({"You robbed a cart"});
    EXPECT_EQ(std::string(robbed->getTipLabel1()->getString()), "You robbed a cart");
    EXPECT_EQ(std::string(robbed->getTipLabel2()->getString()), "");
    EXPECT_FALSE(robbed->getInfoNode()->isVisible());
}

TEST(RewardFormat, OnlyTextPlaceholdersTakeParts) {
    struct Case { const char* format; std::vector<std::string> parts; const char* expect; };
    // Parts are used up from left to right by %s alone. Surplus parts are dropped ("c" in the
    // first case) and missing ones become empty, so three gaps with one part give "a--". Other
    // specifiers such as %d and %n are copied as they stand and use up no part, %% becomes one
    // percent sign, and a lone % at the end is kept.
    for (const Case& c : {Case{"%s-%s", {"a", "b", "c"}, "a-b"}, Case{"%s-%s-%s", {"a"}, "a--"},
                          Case{"%d %x %n %s", {"a"}, "%d %x %n a"}, Case{"100%% %s", {"x"}, "100% x"},
                          Case{"end %", {}, "end %"}}) {
        EXPECT_EQ(formatWithParts(c.format, c.parts), c.expect) << c.format;
    }
    // A null format gives an empty string and is not read.
    EXPECT_EQ(formatWithParts(nullptr, {"a"}), "");
}

// The cart-arrived notice answers through a real connection.
class CartArrivedTest : public RewardWorld {
protected:
    void SetUp() override {
        RewardWorld::SetUp();
        ASSERT_TRUE(link.start());
    }
    void TearDown() override {
        // The link stops while the world it was started in still exists, in the reverse order of
        // SetUp.
        link.stop();
        RewardWorld::TearDown();
    }
    ConnectedServer link;
    // Must stay below link: members are initialised in the order they are declared, and this
    // reference is bound to a part of link.
    GameServer& server = link.server;
};

TEST_F(CartArrivedTest, ConfirmTeleportsToTheCartAndCancelOnlyCloses) {
    // Cancel comes first, so the single request counted at the end can be put down to the confirm.
    for (kAlertBtnType button : {kAlertBtnCancel, kAlertBtnSure}) {
        CommonRewardWin* w = CommonRewardWin::createAlertView("Your cart arrived", "Go");
        ASSERT_NE(w, nullptr);
        root()->addChild(w, 1);
        ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
        EXPECT_EQ(AlertView::Instance()->queue().front().delegate, w);
        AlertView::Instance()->alert_view_sprite_callback(button);
        EXPECT_EQ(root()->getChildrenCount(), 0u);
        if (button == kAlertBtnSure) {
            // The request crosses a real connection and arrives some time after the callback
            // returns. Waiting also guarantees that back() below has an element to return.
            ASSERT_TRUE(server.waitForRequests(1));
            wire::Request got = server.requests().back();
            EXPECT_EQ(got.type, static_cast<uint32_t>(OutgoingType::DARTCAR_TELEPORT_TO_DARTCAR_REQ));
            ASSERT_EQ(got.body.size(), 1u);
            EXPECT_EQ(got.body[0], 1);
        }
    }
    EXPECT_EQ(server.requests().size(), 1u) << "nothing for the cancel";
}

TEST_F(CartArrivedTest, AClosedWindowTakesItsAlertAlong) {
    CommonRewardWin* w = CommonRewardWin::createAlertView("Your cart arrived", "Go");
    root()->addChild(w, 1);
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
    root()->removeChild(w, true);
    EXPECT_TRUE(AlertView::Instance()->queue().empty());
    // A button callback that comes in when the queue is already empty has to be harmless and must
    // not reach the window that has gone.
    AlertView::Instance()->alert_view_sprite_callback(kAlertBtnSure);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
