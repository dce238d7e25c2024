/*
 * Follows items from the bag store to the views that show them: the prompt that slides in for a
 * new item, bag and reward cells, the item tip and the tips panel. Tests mostly put templates and
 * items straight into BagDataManager, build a view under root(), then step frames, tap or post
 * notifications and read the view's state back. Tests of item use also run against a connected
 * server and inspect the requests it received. BagDataManager is one shared store, so several case
 * loops destroy it between rounds to start from an empty bag.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ConnectedServer.h"
#include "ShippedWorld.h"
#include "UiFrames.h"
#include "WireCodec.h"
#include "app/Global.h"
#include "app/DataCenter.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "features/social/TalkingRecordeManager.h"
#include "ext/SimpleAudioEngine.h"
#include "core/CCNotificationCenter.h"
#include "ui/widgets/ArticleSprite.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/items/ItemWindows.h"
#include "net/GameMessageFactory.h"
#include "net/NetSock.h"
#include "net/NetworkLogic.h"
#include "net/messages/ForgingMessages.h"
#include "resources/ResManager.h"
#include "ui/CommonRewardWin.h"
#include "ui/UIHandle.h"
#include "features/items/new_item_prompt.h"
#include "features/items/show_tips_view.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "ui/widgets/StrokeLabel.h"
#include "core/CCInteger.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {

// The part given to every equipment template stocked here. Because a new item and a worn one share
// it, wearing one makes the part count as taken for the other.
constexpr int kEquipPart = 5;

class ItemsWorld : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // A fatal assertion inside the base SetUp returns only from that function, so the failure
        // has to be asked for before going on.
        if (HasFatalFailure()) return;
        // The icons are the items' own.
        for (const char* path : {"icon/item/001.pvr.ccz", "icon/item/005.pvr.ccz", "icon/item/012.pvr.ccz",
                                 "icon/item/712.pvr.ccz"}) {
            uitest::addPicture(path, 50, 50);
        }
    }
    // The views go first, while the managers they work with still exist, and the base world goes
    // last.
    void TearDown() override {
        root()->removeAllChildren();
        BagDataManager::DestoryInstance();
        media_manager::DestoryInstance();
        player_setting_manager::DestoryInstance();
        TalkingRecordeManager::DestoryInstance();
        DataCenter::DestoryInstance();
        Global::DestoryInstance();
        CocosDenshion::SimpleAudioEngine::end();
        ShippedWorld::TearDown();
    }

    // Stores a template and one item of it in bag cell `cell` (the bag has four cells).
    static void stock(long long itemId, int articleId, int articleType, int cell, int8_t material = 0) {
        BagDataManager* bag = BagDataManager::Instance();
        // Equipment has a template class of its own that carries a part, and is stored through its
        // own call. The branch also fixes the look: icon 12005 with colour 1 for equipment, icon
        // 12000 with colour 2 for other goods.
        if (articleType == BagDataManager::kEquipmentArticleType) {
            EquipArticle equip;
            equip.setId(articleId);
            equip.setIcon(12005);
            equip.setColorType(1);
            equip.setArticleType(static_cast<int8_t>(articleType));
            equip.setPart(kEquipPart);
            equip.setMaterial(material);
            bag->addEquipArticle(equip);
        } else {
            Article article;
            article.setId(articleId);
            article.setIcon(12000);
            article.setColorType(2);
            article.setArticleType(static_cast<int8_t>(articleType));
            article.setMaterial(material);
            bag->addNormalArticle(article);
        }
        // Handed to the store and not deleted here. Its template is already stored by now; an item
        // added without one makes the store ask the server for it.
        auto* item = new Item();
        item->itemId = itemId;
        item->articleId = articleId;
        item->count = 1;
        item->description = "an item";
        bag->addItem(item);
        // Only a missing bag is created, with -1 marking each empty cell. A later call keeps the
        // ids already there, so two items can be stocked side by side, and `cell` must be 0 to 3.
        std::vector<long long>* ids = bag->getItemIdsInContainer(kContainerBag);
        if (!ids) {
            std::vector<long long> empty(4, -1);
            bag->setItemIdsInContainer(kContainerBag, empty);
        }
        bag->setItemIdAtIndexInContainer(kContainerBag, cell, itemId);
    }

    // Builds and fills a prompt, which puts itself under root(), so callers do not add it. The
    // item need not be in the bag: the prompt then keeps a pending cell until it arrives. Returns
    // null, with a failure recorded, if the layout gives no prompt.
    new_item_prompt* showPrompt(long long itemId) {
        new_item_prompt* prompt = new_item_prompt::createFromLayout();
        EXPECT_NE(prompt, nullptr);
        // EXPECT carries on after a failure, and ASSERT cannot be used in a function that returns
        // a value, so null needs its own way out.
        if (!prompt) return nullptr;
        int index = 0;
        int icon = 0;
        // Quality 2 is what gives the name label the colour 153, 255, 255 checked in the first
        // test.
        char quality = 2;
        std::string name = "Sword";
        std::string description;
        prompt->init_value(itemId, index, icon, quality, name, description);
        return prompt;
    }

    // Observers are called before postNotification returns, so a test may check the effect of a
    // post without stepping a frame.
    static void post(const char* name, CCObject* object) {
        CCNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
    }
};

TEST_F(ItemsWorld, PromptSlidesInWithTheQualityColourAndFillsItsCellOnceTheItemIsKnown) {
    new_item_prompt* prompt = showPrompt(77);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getParent(), root());
    const ccColor3B colour = prompt->getNameLabel()->getColor();
    EXPECT_EQ(colour.r, 153);
    EXPECT_EQ(colour.g, 255);
    EXPECT_EQ(colour.b, 255);
    const float width = prompt->getContentSize().width;
    stepFrames(30);  // past the 0.4 s slide
    // The prompt rests against the right edge of the 960 wide screen: one 300 wide would stop at x
    // 660.
    EXPECT_FLOAT_EQ(prompt->getPositionX(), 960 - width);
    EXPECT_FLOAT_EQ(prompt->getPositionY(), new_item_prompt::kY);
    // The pointer is kept because the prompt forgets its pending cell once the item arrives, while
    // the cell itself stays and shows the item.
    BagItemCell* cell = prompt->getPendingCell();
    ASSERT_NE(cell, nullptr) << "the item is not known yet";
    // The item arrives only now, after the prompt is on screen, and a single frame must be enough
    // for the cell to fill.
    stock(77, 500, 5, 2);
    stepFrames(1);
    EXPECT_EQ(prompt->getPendingCell(), nullptr);
    EXPECT_EQ(cell->getIdentifier(), 77);
    EXPECT_EQ(cell->getArticleId(), 500);
    EXPECT_TRUE(cell->hasItem());

    UDButton* close = prompt->getCloseButton();
    EXPECT_TRUE(showsButtonArt(close, "close_window.png", ""));
    ASSERT_NE(close, nullptr);
    // Leaving root() releases the prompt, which could free it before getParent() is read; the
    // release at the end balances this.
    prompt->retain();  // kept to look at after it left
    const CCSize size = close->getContentSize();
    // The button's centre is in its own coordinates, while a tap is given in world coordinates.
    touch().tap(close->convertToWorldSpace(ccp(size.width / 2, size.height / 2)));
    stepFrames(20);
    EXPECT_EQ(prompt->getParent(), nullptr) << "the close button closes the prompt";
    prompt->release();
}

// Covers both ways out: a use notification, which removes the prompt after a short delay, and a
// bag change, which removes it at once.
TEST_F(ItemsWorld, PromptGoesWhenItsItemIsUsedOrLeavesTheBag) {
    new_item_prompt* prompt = showPrompt(77);
    ASSERT_NE(prompt, nullptr);
    prompt->retain();  // kept to look at after it left
    post(BagDataManager::kUseItem, BoxedInt64::create(78));
    stepFrames(10);
    EXPECT_EQ(prompt->getParent(), root()) << "another item's use";
    post(BagDataManager::kUseItem, BoxedInt64::create(77));
    stepFrames(3);  // 0.067 s
    EXPECT_EQ(prompt->getParent(), root());
    stepFrames(3);
    EXPECT_EQ(prompt->getParent(), nullptr) << "0.1 s after its own use";
    prompt->release();

    struct Case {
        const char* name;
        int8_t container;
        long long newId;
        bool stillInBag;
        bool removed;
    };
    // Removal needs three things together: the bag (container 0) changed, its cell was emptied
    // (new id -1), and item 77 is no longer anywhere in the bag. Each case that keeps the prompt
    // breaks one of them; a move inside the bag, for example, empties a cell while 77 sits in
    // another.
    for (const Case& c : {Case{"moved inside the bag", 0, -1, true, false},
                          Case{"left the bag", 0, -1, false, true},
                          Case{"another container emptied", 1, -1, false, false},
                          Case{"a cell filled", 0, 90, false, false}}) {
        // With a fresh store, item 77 is in the bag only if the case stocks it.
        BagDataManager::DestoryInstance();
        if (c.stillInBag) stock(77, 500, 5, 1);
        new_item_prompt* p = showPrompt(77);
        ASSERT_NE(p, nullptr);
        post("bagChange", BagEventObject::create(c.container, 0, c.newId, 77));
        EXPECT_EQ(p->getParent() == nullptr, c.removed) << c.name;
        root()->removeAllChildren();
    }
}

// Observers must check what they are handed. The CCInteger holds the prompt's own id, 77, so only
// its type can keep the prompt on screen, and ten frames outlast the delay after a real use.
TEST_F(ItemsWorld, NonCocosObjectsInNotificationsAreIgnored) {
    new_item_prompt* prompt = showPrompt(77);
    ASSERT_NE(prompt, nullptr);
    post(BagDataManager::kUseItem, nullptr);
    post("bagChange", nullptr);
    post(BagDataManager::kUseItem, CCInteger::create(77));  // not a boxed item id
    stepFrames(10);
    EXPECT_EQ(prompt->getParent(), root());
}

// Taps and the use request through a real connection.
class PromptUseTest : public ItemsWorld {
protected:
    void SetUp() override {
        ItemsWorld::SetUp();
        // The connection starts once the world is ready and is stopped before that world is torn
        // down.
        ASSERT_TRUE(link.start());
    }
    void TearDown() override {
        link.stop();
        ItemsWorld::TearDown();
    }
    void tapPrompt(new_item_prompt* prompt) {
        const CCSize size = prompt->getContentSize();
        touch().tap(prompt->convertToWorldSpace(CCPoint(size.width / 3, size.height / 2)));
    }
    ConnectedServer link;
    // Refers into `link`, which must stay declared above it because members are initialised in
    // order of declaration.
    GameServer& server = link.server;
};

namespace {

// The item uses sent since `from`. Other requests (the bag asking for templates) may come and go in
// between, so the uses are picked out and waited for by count.
std::vector<wire::Request> usesSince(GameServer& server, size_t from) {
    std::vector<wire::Request> uses;
    // The scan runs over a local copy, so requests arriving meanwhile do not disturb it.
    std::vector<wire::Request> all = server.requests();
    for (size_t i = from; i < all.size(); ++i)
        if (all[i].type == static_cast<uint32_t>(OutgoingType::USE_ITEM_REQ)) uses.push_back(all[i]);
    return uses;
}

// Waits for one more request at a time, because a count alone cannot tell a use from other
// traffic. With `from` at 2 it waits for 3 requests in total, looks for a use, then waits for 4,
// and so on up to 18. It gives up when a wait fails or when sixteen new requests hold no use.
bool waitForUse(GameServer& server, size_t from) {
    for (size_t count = from + 1; count <= from + 16; ++count) {
        if (!server.waitForRequests(count)) return false;
        if (!usesSince(server, from).empty()) return true;
    }
    return false;
}

}  // namespace

// A tap sends the use at once for article type 24 and for equipment whose part is free. Otherwise
// it opens the item tip, and the use is sent only when the tip reports back to the prompt.
TEST_F(PromptUseTest, TapUsesAtOnceOrOpensTheTip) {
    struct Case {
        const char* name;
        int articleType;
        bool partTaken;
        bool used;
    };
    for (const Case& c : {Case{"used by a tap", 24, false, true}, Case{"equipment on a free part", 1, false, true},
                          Case{"equipment on a taken part", 1, true, false}, Case{"other goods", 5, false, false}}) {
        BagDataManager::DestoryInstance();
        stock(77, 500, c.articleType, 3);
        if (c.partTaken) {
            // Item 66 has the same part as item 77, and listing it in the equipment container is
            // what makes that part taken.
            stock(66, 501, BagDataManager::kEquipmentArticleType, 0);
            std::vector<long long> worn = {66};
            BagDataManager::Instance()->setItemIdsInContainer(kContainerEquipment, worn);
        }
        // Requests from earlier rounds stay in the server's list, so each round looks only past
        // this mark.
        const size_t before = server.requests().size();
        new_item_prompt* prompt = showPrompt(77);
        ASSERT_NE(prompt, nullptr);
        prompt->retain();
        // Lets the slide finish, so that the tap is worked out from the prompt's resting place.
        stepFrames(30);
        tapPrompt(prompt);
        stepFrames(1);
        if (c.used) {
            ASSERT_TRUE(waitForUse(server, before)) << c.name;
            std::vector<wire::Request> uses = usesSince(server, before);
            ASSERT_EQ(uses.size(), 1u) << c.name;
            const wire::Request& got = uses.front();
            // The item was stocked in cell 3, so the last of the four bytes must be 3: the request
            // names the cell, not item id 77.
            ASSERT_EQ(got.body.size(), 4u);
            EXPECT_EQ(got.body[3], 3) << "the bag index";
            EXPECT_EQ(ItemInfoView::singleton, nullptr) << c.name;
            stepFrames(6);
            EXPECT_EQ(prompt->getParent(), nullptr) << c.name << ": its use removes it";
        } else {
            ItemInfoView* tip = ItemInfoView::singleton;
            ASSERT_NE(tip, nullptr) << c.name;
            EXPECT_EQ(tip->getParent(), prompt);
            EXPECT_EQ(tip->getDelegate(), prompt);
            // The tip is a child of the prompt, so its corner is converted to world coordinates
            // before it is held against the screen edges. Its top must stay kTipMargin below 640,
            // with 0.01 allowed for float rounding.
            const CCPoint world = tip->convertToWorldSpace(CCPointZero);
            EXPECT_GE(world.x, new_item_prompt::kTipMargin);
            EXPECT_LE(world.y + tip->getContentSize().height, 640 - new_item_prompt::kTipMargin + 0.01f);
            EXPECT_TRUE(usesSince(server, before).empty()) << c.name;
            // The tip's use button answers through the prompt.
            prompt->doThingWithItem(-1, 1);
            EXPECT_TRUE(usesSince(server, before).empty()) << "a split is not the prompt's business";
            // Operation 0 is use and 1 is split. The index of -1 does not matter here, since the
            // prompt uses its own item.
            prompt->doThingWithItem(-1, 0);
            ASSERT_TRUE(waitForUse(server, before)) << c.name;
            EXPECT_EQ(usesSince(server, before).size(), 1u) << c.name;
        }
        root()->removeAllChildren();
        prompt->release();
    }
}

TEST_F(ItemsWorld, RewardCellTouchOpensTheEntrysTipBesideTheCell) {
    CommonRewardWin* window = CommonRewardWin::createCCBNode();
    ASSERT_NE(window, nullptr);
    std::vector<ClientTradeItem*> items;
    auto* sword = new ClientTradeItem("ARTICLEITEM");
    sword->value = "2";
    sword->iconId = 12005;
    sword->text = "a fine sword";
    items.push_back(sword);
    items.push_back(new ClientTradeItem("GOLDCOIN"));
    window->initWithBattleResult(1, items);
    root()->addChild(window, 1);
    window->setPosition(CCPoint(480, 320));
    stepFrames(1);
    // Searches the window's tree with an explicit stack and stops at the first reward cell with
    // identifier 0. Identifiers are positions in the entry list, so that cell is the sword's.
    ClientTradeItemCell* cell = nullptr;
    std::vector<CCNode*> stack = {window};
    while (!stack.empty() && !cell) {
        CCNode* n = stack.back();
        stack.pop_back();
        if (auto* c = dynamic_cast<ClientTradeItemCell*>(n); c && c->getIdentifier() == 0) cell = c;
        if (CCArray* children = n->getChildren()) {
            for (unsigned i = 0; i < children->count(); ++i) stack.push_back(static_cast<CCNode*>(children->objectAtIndex(i)));
        }
    }
    ASSERT_NE(cell, nullptr);
    window->cellTouchedForTimes(cell, 1);
    ItemInfoView* tip = ItemInfoView::singleton;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), root());
    EXPECT_EQ(tip->getArticleId(), -1) << "a reward entry, not a template";
    ASSERT_NE(tip->getContent(), nullptr);
    bool hasEntryCell = false;
    CCArray* kids = tip->getContent()->getChildren();
    // getChildren() can be null for a node that never had a child, hence the test of `kids` in the
    // loop condition.
    for (unsigned i = 0; kids && i < kids->count(); ++i) {
        auto* c = dynamic_cast<ClientTradeItemCell*>(kids->objectAtIndex(i));
        if (c && c->getTag() == -1 && c->getType() == "ARTICLEITEM") hasEntryCell = true;
    }
    EXPECT_TRUE(hasEntryCell);
    // Closed here so that the null check on the singleton further down speaks for the later
    // touches alone.
    tip->closeMe();
    stepFrames(1);

    // A cell whose identifier names no entry opens nothing.
    cell->setIdentifier(5);
    // The two entries have positions 0 and 1, so 5 lies past the end of the list.
    window->cellTouchedForTimes(cell, 1);
    window->cellTouchedForTimes(nullptr, 1);
    EXPECT_EQ(ItemInfoView::singleton, nullptr);
}

TEST_F(ItemsWorld, TipsViewShowsTheItemIconAtTheTextsTopRight) {
    // The second round passes -1, which stands for no icon, and must leave the tree without an
    // icon sprite.
    for (int icon : {12005, -1}) {
        show_tips_view* view = show_tips_view::create("tips_panel.png", CCSize(300, 200));
        ASSERT_NE(view, nullptr);
        root()->addChild(view, 1);
        view->set_context("a pet's details", icon);
        ArticleSprite* sprite = nullptr;
        CCNode* text = nullptr;
        std::vector<CCNode*> stack = {view};
        while (!stack.empty()) {
            CCNode* n = stack.back();
            stack.pop_back();
            if (auto* s = dynamic_cast<ArticleSprite*>(n); s && !sprite) {
                sprite = s;
                // The icon hangs on the text node, so the parent supplies the size that its
                // position is compared with.
                text = s->getParent();
            }
            if (CCArray* children = n->getChildren()) {
                for (unsigned i = 0; i < children->count(); ++i) stack.push_back(static_cast<CCNode*>(children->objectAtIndex(i)));
            }
        }
        if (icon == -1) {
            EXPECT_EQ(sprite, nullptr);
        } else {
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->getIconId(), 12005);
            // An anchor of (1, 1) placed at the parent's full size lays one top right corner on
            // the other: in a text 200 by 80 the icon sits at (200, 80).
            EXPECT_FLOAT_EQ(sprite->getAnchorPoint().x, 1);
            EXPECT_FLOAT_EQ(sprite->getAnchorPoint().y, 1);
            EXPECT_FLOAT_EQ(sprite->getPositionX(), text->getContentSize().width);
            EXPECT_FLOAT_EQ(sprite->getPositionY(), text->getContentSize().height);
        }
        root()->removeAllChildren();
    }
}

TEST_F(ItemsWorld, BagCellSoundsItsItemsMaterialOnlyForABagItem) {
    media_manager* media = media_manager::Instance();
    // The last argument is the material; 3 is what must turn up at the end of the sound's name,
    // caizhi_3, in the engine's call log.
    stock(77, 500, 5, 0, 3);
    BagItemCell* cell = BagItemCell::create(77, true, false, false, false, true);
    ASSERT_NE(cell, nullptr);
    root()->addChild(cell, 1);
    EXPECT_EQ(media->playMaterialMusicByPageCell(cell), 1);
    bool heard = false;
    for (const std::string& line : CocosDenshion::SimpleAudioEngine::sharedEngine()->callLog()) {
        if (line.find("music/material/caizhi_3") != std::string::npos) heard = true;
    }
    EXPECT_TRUE(heard);
    // Without this wait, a 0 below could merely mean that the first sound was still playing.
    stepFrames(50);  // the one-at-a-time material sound has ended

    BagItemCell* unknown = BagItemCell::create(99, true, false, false, false, true);
    BagItemCell* empty = BagItemCell::create(BagItemCell::kEmptyId, true, false, false, false, true);
    ClientTradeItem entry("ARTICLEITEM");
    ClientTradeItemCell* reward = ClientTradeItemCell::create(0, &entry, true, false);
    // The reward cell is given the bag's cell type on purpose: the type alone must not let it pass
    // for a bag item.
    reward->setCellType(BagItemCell::kBagCellType);
    for (UDPageCell* other : std::vector<UDPageCell*>{unknown, empty, reward}) {
        EXPECT_EQ(media->playMaterialMusicByPageCell(other), 0);
    }
}

TEST_F(ItemsWorld, BagCellShowsEmptyAndLockedFramesAndWaitsForItsTemplate) {
    BagItemCell* cell = BagItemCell::create(BagItemCell::kLockedId, true, false, false, false, true);
    ASSERT_NE(cell, nullptr);
    EXPECT_STREQ(cell->getFrameName(), "bag_locked.png");
    EXPECT_TRUE(cell->isLocked());
    // Reuses the cell with the fourth flag after the id turned on, which changes the picture for
    // the same locked id.
    cell->initWithItemId(BagItemCell::kLockedId, true, false, false, true, true);
    EXPECT_STREQ(cell->getFrameName(), "bag_empty1.png") << "no alternative locked frame";
    cell->initWithItemId(BagItemCell::kEmptyId, true, false, false, false, true);
    EXPECT_STREQ(cell->getFrameName(), "bag_empty.png");

    auto* item = new Item();
    item->itemId = 77;
    item->articleId = 500;
    item->binding = 1;
    BagDataManager::Instance()->addItem(item);  // its template is asked for (no connection here)
    root()->addChild(cell, 1);
    // The cell is set up while the template is still missing, so it has to look empty although the
    // item is in the store.
    cell->initWithItemId(77, true, false, false, false, true);
    EXPECT_FALSE(cell->hasItem());
    EXPECT_STREQ(cell->getFrameName(), "bag_empty.png");
    Article article;
    article.setId(500);
    article.setIcon(12000);
    article.setColorType(1);
    // No new init call and no frame follow, so the cell must react to the template's arrival by
    // itself.
    BagDataManager::Instance()->addNormalArticle(article);
    EXPECT_TRUE(cell->hasItem());
    EXPECT_STREQ(cell->getFrameName(), "article_green.png");
    EXPECT_TRUE(cell->getIsBinding());
}

// Checks the store without a view: colour per quality, container bounds, and the mark on templates
// that were asked for but have not arrived.
TEST_F(ItemsWorld, StoreAnswersContainersColoursAndPendingRequests) {
    struct Colour {
        int quality;
        int r, g, b;
    };
    // Qualities outside the known range, here 6 and -1, fall back to white, the same colour as
    // quality 0.
    for (const Colour& c : {Colour{0, 255, 255, 255}, Colour{3, 255, 115, 115}, Colour{5, 204, 153, 255},
                            Colour{6, 255, 255, 255}, Colour{-1, 255, 255, 255}}) {
        const ccColor3B got = BagDataManager::getTypeColor(c.quality);
        EXPECT_EQ(got.r, c.r) << c.quality;
        EXPECT_EQ(got.g, c.g) << c.quality;
        EXPECT_EQ(got.b, c.b) << c.quality;
    }
    BagDataManager* bag = BagDataManager::Instance();
    EXPECT_EQ(bag->setItemIdAtIndexInContainer(kContainerBag, 0, 5), -1) << "no bag yet";
    std::vector<long long> ids = {-1, 8, -1};
    bag->setItemIdsInContainer(kContainerBag, ids);
    for (int index : {-1, 3, 1000}) EXPECT_EQ(bag->setItemIdAtIndexInContainer(kContainerBag, index, 5), -1);
    // A successful call returns the id it replaces, here 8. The calls above get -1 because there
    // is no container or the index lies outside it.
    EXPECT_EQ(bag->setItemIdAtIndexInContainer(kContainerBag, 1, 9), 8);
    EXPECT_TRUE(bag->isItemInBag(9));
    EXPECT_FALSE(bag->isItemInBag(8));
    // The bag now holds -1, 9, -1, yet -1 only marks empty cells and must not be found as an item.
    EXPECT_FALSE(bag->isItemInBag(-1));
    EXPECT_EQ(bag->getItem(-1), nullptr);
    bag->requestArticleData(0);
    bag->requestArticleData(42);
    // Asking twice must not need two answers: one arriving template clears the mark.
    bag->requestArticleData(42);
    EXPECT_TRUE(bag->isArticlePending(42));
    Article article;
    article.setId(42);
    bag->addNormalArticle(article);
    EXPECT_FALSE(bag->isArticlePending(42)) << "the answer ends the wait";
}

}  // namespace

namespace {

// A usable template with a cool-down and a cast time, one stack of `count` in bag cell 1.
void stockUseable(long long itemId, int articleId, int count, int32_t useTime, int64_t coolDownMs) {
    BagDataManager* bag = BagDataManager::Instance();
    UseableArticle article;
    article.setId(articleId);
    article.setIcon(5000);
    article.setArticleType(3);
    article.setCoolDown(coolDownMs);
    bag->addUseableArticle(article);
    auto* item = new Item();
    item->itemId = itemId;
    item->articleId = articleId;
    // The count is stored in 16 bits, so it has to stay at or below 32,767.
    item->count = static_cast<int16_t>(count);
    item->useTime = useTime;
    bag->addItem(item);
    // Unlike stock(), this replaces the whole bag with three cells, the item in the middle one.
    std::vector<long long> ids = {-1, itemId, -1};
    bag->setItemIdsInContainer(kContainerBag, ids);
}

// Keeps each call as an (index, operation) pair in order, so that a test can compare the whole
// sequence at once.
class RecordingDelegate : public ItemInfoViewDelegate {
public:
    void doThingWithItem(const int& index, const int& operation) override { calls.emplace_back(index, operation); }
    std::vector<std::pair<int, int>> calls;
};

}  // namespace

TEST_F(PromptUseTest, CastTimeUsesAfterTheBarAndTheCoolDownHoldsASecondUse) {
    // One item with a cast time of 1 and a cool-down of 60,000 ms, a minute, so it is still
    // cooling when the second use is tried.
    stockUseable(88, 600, 1, 1, 60000);
    BagDataManager* bag = BagDataManager::Instance();
    ASSERT_EQ(Global::checkAction(BagDataManager::kUseAction), kActionAllowed);
    bag->useItemByItemId(88);
    ASSERT_NE(ProgressBar::openedView, nullptr) << "a cast bar first";
    stepFrames(20);
    EXPECT_TRUE(server.requests().empty()) << "nothing before the bar ends";
    stepFrames(40);
    ASSERT_TRUE(server.waitForRequests(1));
    wire::Request got = server.requests().back();
    EXPECT_EQ(got.type, static_cast<uint32_t>(OutgoingType::USE_ITEM_REQ));
    ASSERT_EQ(got.body.size(), 4u);
    // The bag is -1, 88, -1, so item 88 sits at index 1.
    EXPECT_EQ(got.body[3], 1) << "the bag index";
    EXPECT_TRUE(bag->isUseableArticleColding(600));
    // Gives the bar time to go away, so that a bar seen after the next use could only be a new
    // one.
    stepFrames(60);
    bag->useItemByItemId(88);
    EXPECT_EQ(ProgressBar::openedView, nullptr) << "cooling: nothing happens";
    bag->cleanArticleCold(600);  // the server refused the use
    EXPECT_FALSE(bag->isUseableArticleColding(600));
    // Neither the empty id nor an id the store does not hold may send anything.
    for (long long id : {-1LL, 12345LL}) bag->useItemByItemId(id);
    stepFrames(60);
    // Still the one request from the first use: the use tried while cooling and the two bad ids
    // added none.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ItemsWorld, TipButtonsFollowTheItemKindAndPassActionsToTheDelegate) {
    struct Case {
        const char* name;
        int count;
        bool left, right, middle;
    };
    // Only a stack of more than one can be split, so the middle button appears for three items and
    // not for one.
    for (const Case& c : {Case{"usable single", 1, true, true, false}, Case{"usable stack", 3, true, true, true}}) {
        BagDataManager::DestoryInstance();
        stockUseable(88, 600, c.count, 0, 0);
        ItemInfoView* tip = ItemInfoView::create(nullptr, 88, 4, false);
        ASSERT_NE(tip, nullptr);
        root()->addChild(tip, 1);
        // The second button takes the tip off root(), so a reference is held to read its parent
        // afterwards.
        tip->retain();
        // The tip keeps a pointer to this local, so it has to be closed before the round ends.
        RecordingDelegate delegate;
        tip->setDelegate(&delegate);
        EXPECT_EQ(tip->getButton(ItemInfoView::kLeft) != nullptr, c.left) << c.name;
        EXPECT_EQ(tip->getButton(ItemInfoView::kRight) != nullptr, c.right) << c.name;
        EXPECT_EQ(tip->getButton(ItemInfoView::kMiddle) != nullptr, c.middle) << c.name;
        EXPECT_FLOAT_EQ(tip->getContentSize().height, ItemInfoView::kButtonRowHeight);
        if (c.middle) {
            tip->midButtonClicked();
            EXPECT_EQ(tip->getParent(), root()) << "splitting leaves the tip open";
        }
        tip->secondButtonClicked();
        EXPECT_EQ(tip->getParent(), nullptr);
        // The tip was created with index 4 and passes it on with every action: a stack gives (4,
        // 1) for the split, then (4, 0) for the use, and a single item only (4, 0).
        std::vector<std::pair<int, int>> expect;
        if (c.middle) expect.emplace_back(4, 1);
        expect.emplace_back(4, 0);
        EXPECT_EQ(delegate.calls, expect) << c.name;
        tip->release();
        stepFrames(1);
    }
}
