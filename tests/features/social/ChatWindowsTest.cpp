/*
 * Runs the private chat windows, the floating chat box and the chat panel inside a shipped game
 * world, with a hero whose id is 100. Messages enter through ChatManager::showMessage, which opens
 * a small window for a private partner and keeps lines for the panel; the cases then tap, drag or
 * call the widgets and read back view state, focus and counts. The maximised count,
 * ChatInputBox::openedView and ChatView::openedView are static and shared between windows, so the
 * fixture's teardown has to empty the node tree and destroy the singletons. Effects that need a
 * drawn frame are checked after stepFrames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ShippedWorld.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "app/player_setting_manager.h"
#include "core/CCArray.h"
#include "core/CCDictionary.h"
#include "features/items/BagDataManager.h"
#include "features/items/ItemInfoView.h"
#include "features/social/ChatFloatBox.h"
#include "features/social/ChatInputBox.h"
#include "features/social/ChatManager.h"
#include "features/social/ChatPrivate.h"
#include "features/social/PlayerMenu.h"
#include "features/gangs/OrganizationManager.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCImage.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "gfx/CCTextureCache.h"
#include "features/social/ChatView.h"
#include "features/social/TalkingRecordeManager.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/UIHandle.h"
#include "ui/widgets/InputBar.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/TouchableLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDStackSegment.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr int32_t kHeroId = 100;

// The head id is fixed at 1, the same picture that the head test puts in the texture cache. Public
// lines keep the default target of -1, while a private line passes the hero's id.
ChatMsg textLine(int8_t channel, int32_t sender, const std::string& name, const std::string& content,
                 int32_t target = -1) {
    ChatMsg m;
    m.setChannel(channel);
    m.setSenderId(sender);
    m.setSenderName(name);
    m.setContent(content);
    m.setTargetId(target);
    m.setSendHeadId(1);
    m.setChatMode(0);
    return m;
}

class ChatWindowsWorld : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // The hero's id has to be kHeroId, because private lines are addressed to that id. The
        // record is moved in, so it must not be used after makeInstance.
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(kHeroId);
        record->setName("Hero");
        record->setCareer(2);
        Hero::makeInstance(std::move(record));
    }
    void TearDown() override {
        // The windows leave the tree before the singletons are destroyed, so whatever their
        // cleanup reaches in the managers is still there. The base teardown comes last, since
        // root() belongs to that world.
        root()->removeAllChildrenWithCleanup(true);
        InputBar::purgeShared();
        ChatManager::DestoryInstance();
        TalkingRecordeManager::DestoryInstance();
        BagDataManager::DestoryInstance();
        DataCenter::DestoryInstance();
        player_setting_manager::DestoryInstance();
        Hero::clearInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    ChatManager* chat() { return ChatManager::shared(); }
    // Windows are keyed by the partner's id, not the hero's. Null means that the partner has no
    // window, which is how the cases detect a closed one.
    ChatPrivate* windowOf(int32_t id) { return dynamic_cast<ChatPrivate*>(chat()->getPrivates()->objectForKey(id)); }
    // Opens the window the way an incoming line does, rather than creating it directly: the
    // partner is the sender and the hero the target. With partner 7 the line goes from 7 to 100
    // and the window is then found under key 7.
    ChatPrivate* openWindowFor(int32_t partner, const std::string& name) {
        ChatMsg m = textLine(8, partner, name, "<|t|ffffff|20|hello>", kHeroId);
        chat()->showMessage(m);
        return windowOf(partner);
    }
    CCPoint worldCentre(CCNode* node) {
        // The middle is taken in the node's own space and then converted, so the result follows
        // the node when it or a parent moves. A node of 40 by 20 gives the local point (20, 10).
        const CCSize size = node->getContentSize();
        return node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
    }
};

TEST_F(ChatWindowsWorld, MaximisedPrivateWindowsShareOneInputBarAndHandTheFocusOn) {
    ChatPrivate* ann = openWindowFor(7, "Ann");
    ChatPrivate* bo = openWindowFor(8, "Bo");
    ASSERT_NE(ann, nullptr);
    ASSERT_NE(bo, nullptr);
    // An incoming line opens its window small, so nothing is counted as maximised and no input bar
    // exists yet.
    EXPECT_EQ(ChatPrivate::maximisedCount(), 0);
    EXPECT_EQ(ChatInputBox::openedView, nullptr);

    ann->setViewState(kChatPrivMax);
    stepFrames(1);
    ChatInputBox* bar = ChatInputBox::openedView;
    ASSERT_NE(bar, nullptr) << "maximising opens an input bar";
    EXPECT_EQ(bar->getParent(), root());
    EXPECT_EQ(bar->getTag(), ChatPrivate::kInputBarTag);
    // Maximising also aims the chat at the window's partner, so that typed text goes to 7.
    EXPECT_EQ(chat()->getCurTargetId(), 7);
    EXPECT_EQ(chat()->getChatState(), kChatPrivate7);

    bo->setViewState(kChatPrivMax);
    stepFrames(1);
    EXPECT_EQ(ChatPrivate::maximisedCount(), 2);
    // The pointer is compared, not just tested for null: a second bar replacing the first would
    // fail here.
    EXPECT_EQ(ChatInputBox::openedView, bar) << "one bar for all windows";
    EXPECT_EQ(windowOf(7), ann) << "private windows survive other windows opening";
    EXPECT_EQ(chat()->getCurTargetId(), 8);

    // The focused window goes small: the focus moves to the one still open, the bar stays.
    bo->setViewState(kChatPrivMin);
    EXPECT_EQ(ChatPrivate::maximisedCount(), 1);
    EXPECT_EQ(chat()->getCurTargetId(), 7);
    EXPECT_EQ(ChatInputBox::openedView, bar);

    // The last one goes small: the bar goes with it.
    ann->minimizeWindow();
    EXPECT_EQ(ChatPrivate::maximisedCount(), 0);
    EXPECT_EQ(ChatInputBox::openedView, nullptr);

    // Closing a maximised window counts it out as well.
    ann->setViewState(kChatPrivMax);
    stepFrames(1);
    ann->closeClicked();
    EXPECT_EQ(ChatPrivate::maximisedCount(), 0);
    EXPECT_EQ(windowOf(7), nullptr);
    EXPECT_EQ(ChatInputBox::openedView, nullptr);
}

TEST_F(ChatWindowsWorld, APrivateWindowIsDraggedWhenSmallAndOpenedOrShrunkByTaps) {
    ChatPrivate* ann = openWindowFor(7, "Ann");
    ASSERT_NE(ann, nullptr);
    stepFrames(1);
    // The start place is kept because both later expectations are relative to it: the small window
    // ends 100 to its left, the maximised one at the same x.
    const CCPoint start = ann->getPosition();
    const CCPoint grip = worldCentre(ann->getMinView());
    touch().drag(grip, grip + CCPoint(-100, -50));
    stepFrames(1);
    EXPECT_EQ(ann->getViewState(), kChatPrivMin) << "a drag does not open the window";
    EXPECT_FLOAT_EQ(ann->getPosition().x, start.x - 100);
    EXPECT_FLOAT_EQ(ann->getPosition().y, start.y - 50);
    // The small window's place is remembered apart from the current position. That is what lets
    // the window return to it after being maximised elsewhere.
    EXPECT_FLOAT_EQ(ann->getMinPosition().x, start.x - 100);

    // The centre is worked out anew because the drag moved the view; the old grip point is now 100
    // to the right and 50 above it.
    touch().tap(worldCentre(ann->getMinView()));
    stepFrames(45);  // past the pop-in
    EXPECT_EQ(ann->getViewState(), kChatPrivMax) << "a tap opens it";
    EXPECT_FLOAT_EQ(ann->getPosition().x, start.x) << "at its own maximised place";
    EXPECT_FALSE(ann->isShining());

    // A double tap on the open window shrinks it back where it was dragged to.
    const CCPoint body = ann->getMaxView()->convertToWorldSpace(CCPoint(100, 100));
    touch().tap(body);
    // The second tap follows with no frame stepped in between, so the pair counts as one double
    // tap.
    touch().tap(body);
    stepFrames(1);
    EXPECT_EQ(ann->getViewState(), kChatPrivMin);
    EXPECT_FLOAT_EQ(ann->getPosition().x, start.x - 100);
}

TEST_F(ChatWindowsWorld, ThePrivateWindowsTitleButtonOpensThePartnersMenuOnce) {
    ChatPrivate* ann = openWindowFor(7, "Ann");
    ASSERT_NE(ann, nullptr);
    // The handler is called directly, so the window can stay small; the menu is still looked up
    // under the maximised view, where it is attached.
    ann->titleBtnClicked();
    auto* menu = dynamic_cast<PlayerMenu*>(ann->getMaxView()->getChildByTag(ChatPrivate::kPlayerMenuTag));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPlayerId(), 7);
    EXPECT_EQ(menu->getPlayerName(), "Ann");
    EXPECT_FALSE(menu->getLevelLabel()->isVisible());
    ann->titleBtnClicked();
    EXPECT_EQ(ann->getMaxView()->getChildByTag(ChatPrivate::kPlayerMenuTag), menu) << "not twice";
    // The menu has to go before the system channel is tried, or the old one would still be found
    // under the tag and the null check below would fail.
    menu->closeView();

    ann->setChannelType(ChatPrivate::kSystemChannel);
    ann->titleBtnClicked();
    EXPECT_EQ(ann->getMaxView()->getChildByTag(ChatPrivate::kPlayerMenuTag), nullptr) << "no menu for the system channel";
    // The fixture's teardown does not destroy this singleton, so the case does it itself.
    OrganizationManager::DestoryInstance();
}

TEST_F(ChatWindowsWorld, ThePrivateWindowShowsThePartnersHeadWhenThereIsAPicture) {
    // This window is opened before any picture is cached and the second one after it, so the two
    // show both outcomes for the same head id.
    ChatPrivate* none = openWindowFor(7, "Ann");
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->getHead()->isVisible()) << "no picture, no head";

    // The partner's head picture (head id 1) in the texture cache under its file's full path.
    const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename("icon/head/head_role_1.pvr.ccz");
    // Sixteen pixels of four bytes each, 64 bytes in all. The colours play no part in the result,
    // since only the texture's identity is compared.
    const unsigned char white[4 * 4 * 4] = {255};
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(const_cast<unsigned char*>(white), sizeof white, CCImage::kFmtRawData, 4, 4));
    CCTexture2D* picture = CCTextureCache::sharedTextureCache()->addUIImage(&image, path.c_str());
    ASSERT_NE(picture, nullptr);
    ChatPrivate* bo = openWindowFor(8, "Bo");
    ASSERT_NE(bo, nullptr);
    ASSERT_TRUE(bo->getHead()->isVisible());
    auto* head = dynamic_cast<CCSprite*>(bo->getHead()->getChildByTag(ChatPrivate::kHeadPictureTag));
    ASSERT_NE(head, nullptr);
    // Comparing pointers proves that the window took the cached texture instead of loading another
    // one.
    EXPECT_EQ(head->getTexture(), picture);
}

// The first touchable label under a node, or null.
TouchableLabel* firstLink(CCNode* node) {
    // The node itself is tested before its children, so the search runs depth first and the
    // earliest label in child order wins. A null node falls through both steps and gives null.
    if (auto* label = dynamic_cast<TouchableLabel*>(node)) return label;
    CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i) {
        if (TouchableLabel* found = firstLink(static_cast<CCNode*>(children->objectAtIndex(i)))) return found;
    }
    return nullptr;
}

TEST_F(ChatWindowsWorld, AnItemLinkInAPrivateLineOpensTheItemsTipForThePartnersItem) {
    // The content holds two runs: plain text, then a link run that carries 55 and the caption.
    // Only the link run should become a touchable label.
    ChatMsg m = textLine(8, 7, "Ann", "<|t|ffffff|20|look >" "<|a|ffffff|20|55|[Sword]>", kHeroId);
    chat()->showMessage(m);
    ChatPrivate* ann = windowOf(7);
    ASSERT_NE(ann, nullptr);
    stepFrames(1);
    // The window is opened by a tap and given time to finish its pop-in, because the link's world
    // position is only steady after that.
    touch().tap(worldCentre(ann->getMinView()));
    stepFrames(45);  // opened, past the pop-in
    ASSERT_EQ(ann->getViewState(), kChatPrivMax);
    TouchableLabel* link = firstLink(ann->getMaxView());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getStrArgument(), "Ann") << "the partner owns the item";
    touch().tap(worldCentre(link));
    ItemInfoView* tip = nullptr;
    CCArray* windows = root()->getChildren();
    // The tip is expected as a direct child of the window root, so deeper nodes are not searched.
    // The loop ends at the first match or when the children run out.
    for (unsigned i = 0; windows && i < windows->count() && !tip; ++i) tip = dynamic_cast<ItemInfoView*>(windows->objectAtIndex(i));
    EXPECT_NE(tip, nullptr) << "the tap opens the item's tip";
}

TEST_F(ChatWindowsWorld, TheChatPanelShowsSavedLinesByTabAndFollowsTheNewest) {
    // The lines rotate through channels 0, 1 and 2, ten on each. The counts further down rest on
    // this: 30 at first, and 10 on channel 1.
    for (int i = 0; i < 30; ++i) {
        ChatMsg m = textLine(static_cast<int8_t>(i % 3), 7, "Ann", "<|t|ffffff|20|line " + std::to_string(i) + ">");
        chat()->showMessage(m);
    }
    // A private state and target are set first, so that the switch to public chat and target -1
    // can be seen when the panel opens.
    chat()->setChatState(kChatPrivate7);
    chat()->setCurTargetId(7);

    // The box lives on the main page, outside the window root.
    ChatFloatBox* box = ChatFloatBox::create();
    hud()->addChild(box);
    box->button_chat();
    stepFrames(1);
    auto* panel = dynamic_cast<ChatView*>(root()->getChildByTag(ChatView::kWindowTag));
    ASSERT_NE(panel, nullptr) << "the floating box opens the panel";
    EXPECT_EQ(ChatView::openedView, panel);
    EXPECT_EQ(chat()->getChatState(), kChatPublic) << "the panel chats in public";
    EXPECT_EQ(chat()->getCurTargetId(), -1);
    ASSERT_NE(panel->getInputBar(), nullptr);
    EXPECT_EQ(ChatInputBox::openedView, panel->getInputBar());
    ASSERT_NE(panel->getTabs(), nullptr);
    EXPECT_EQ(panel->getTabs()->getSegmentCount(), 8) << "all channels, then channels 0 to 6";

    stepFrames(1);
    CCTableView* table = panel->getTable();
    ASSERT_NE(table, nullptr) << "built on the second drawn frame";
    ASSERT_NE(panel->getIndicator(), nullptr) << "with its scroll indicator";
    EXPECT_EQ(panel->getIndicator()->getTarget(), table);
    EXPECT_EQ(panel->numberOfCellsInTableView(table), 30u);
    // The offset checks mean something only when the lines are taller than the view; otherwise
    // there would be nothing to scroll.
    ASSERT_GT(table->getContentSize().height, table->getViewSize().height);
    // The offset is measured from the bottom of the content, so 0 puts the last line at the bottom
    // edge of the view.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 0) << "the newest lines in view";

    // A new line keeps the newest in view...
    ChatMsg fresh = textLine(1, 7, "Ann", "<|t|ffffff|20|new>");
    chat()->showMessage(fresh);
    EXPECT_EQ(panel->numberOfCellsInTableView(table), 31u);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 0);
    // ...and leaves a reader who scrolled back where he was.
    table->setContentOffset(CCPoint(0, -200));
    // The height is read from the last saved line before the next one arrives. Both are one short
    // text of the same size, so it stands for the height of the line about to be added.
    const float lineHeight = static_cast<CCNode*>(chat()->getSavedMessages()->lastObject())->getContentSize().height;
    ChatMsg another = textLine(2, 7, "Ann", "<|t|ffffff|20|another>");
    chat()->showMessage(another);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -200 - lineHeight);

    // Tab 0 shows all channels, so the filter is the tab index less one: tab 2 gives channel 1.
    // That channel has its ten lines plus the fresh one, 11 together.
    panel->segmentChoosedAtIndexCallback(panel->getTabs(), 2);
    EXPECT_EQ(panel->getFilter(), 1);
    EXPECT_EQ(panel->numberOfCellsInTableView(table), 11u) << "channel 1 only";
    panel->segmentChoosedAtIndexCallback(panel->getTabs(), 0);
    // The 30 first lines and the two added later make 32 once the filter is lifted.
    EXPECT_EQ(panel->numberOfCellsInTableView(table), 32u);

    box->button_chat();
    stepFrames(1);
    EXPECT_EQ(root()->getChildByTag(ChatView::kWindowTag), nullptr) << "a second touch closes it";
    EXPECT_EQ(ChatView::openedView, nullptr);
    EXPECT_EQ(chat()->getSavedMessages()->count(), 32u) << "the lines stay with the store";
}

// The close button sits clear of the tabs: a tap on a tab's middle picks the tab, one on the
// close button closes the panel.
TEST_F(ChatWindowsWorld, ATapOnEachTabPicksItAndLeavesThePanelOpen) {
    ChatFloatBox* box = ChatFloatBox::create();
    hud()->addChild(box);
    box->button_chat();
    stepFrames(2);
    auto* panel = dynamic_cast<ChatView*>(root()->getChildByTag(ChatView::kWindowTag));
    ASSERT_NE(panel, nullptr);
    UDStackSegment* tabs = panel->getTabs();
    ASSERT_NE(tabs, nullptr);
    // The panel opens on tab 0, so going from the last tab down makes each tap a real change of
    // selection, including the final one on tab 0.
    for (int i = tabs->getSegmentCount() - 1; i >= 0; --i) {
        touch().tap(worldCentre(tabs->segmentAt(i)));
        stepFrames(1);
        // This has to be fatal: if the panel closed, its tabs would go with it and the next round
        // would use them.
        ASSERT_EQ(ChatView::openedView, panel) << "tab " << i << " closed the panel";
        EXPECT_EQ(tabs->getSelectedIndex(), i);
    }
    ASSERT_NE(panel->getClose(), nullptr);
    touch().tap(worldCentre(panel->getClose()));
    stepFrames(1);
    EXPECT_EQ(ChatView::openedView, nullptr) << "a tap on the close button closes the panel";
}

}  // namespace
