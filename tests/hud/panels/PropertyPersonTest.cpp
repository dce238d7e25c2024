// The person panel: row texts from the hero's record, refreshes on record changes, and the
// option codes its buttons send to the scripted server.
#include <gtest/gtest.h>

#include "PanelFixtures.h"
#include "RolesWorld.h"
#include "app/BoxedInt64.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "features/items/BagDataManager.h"
#include "features/quests/ShortGuideManager.h"
#include "gfx/CCLabelBMFont.h"
#include "hud/panels/PropertyPerson.h"
#include "hud/panels/RoleInfo.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/records/AbstractPlayer.h"
#include "support/ConnectedServer.h"
#include "ui/widgets/UDButton.h"

// Opens the person panel the way a player does, through the hero's head and the role window's
// second tab, and reads the row labels back as text. The tests change the hero's record or the bag
// first and then post the matching notification, whose payload is the record member's number or
// the boxed item id. Only the button test starts a scripted server; it taps the buttons and
// compares the option codes that arrived there.
USING_NS_CC;
using namespace rolestest;

namespace {

// The first is the type of a request whose body starts with an option code; the second is the type
// that ends the reading loop in options().
constexpr uint32_t kOptionOperate = 0x1E21u, kMarker = 0x100;

class PropertyPersonTest : public RolesWorldOn<uitest::ShippedWorld> {
protected:
    // A fatal assertion in the base set-up only leaves that function, so the check keeps the rest
    // from running on a half-built world.
    void SetUp() override {
        RolesWorldOn<uitest::ShippedWorld>::SetUp();
        if (HasFatalFailure()) return;
        hero = heroAt(CCPoint(200, 200));
        rebuildHud();  // the page built once the hero is known shows the hero's head
    }
    // Views and nodes go before the server stops and the base world is taken down. The link is
    // empty in tests that start no server.
    void TearDown() override {
        UIHandle::Instance()->closeViews();
        root()->removeAllChildrenWithCleanup(true);
        if (link) link->stop();
        RolesWorldOn<uitest::ShippedWorld>::TearDown();
    }
    // The role window's second tab: a tap on the hero's head, then on the tab.
    PropertyPerson* open() {
        // The frame between the taps lets the window come up before its tab is chosen; index 1 is
        // the second tab, counted from zero.
        touch().tap(panelstest::roleWindowTapOn(hud()));
        stepFrames(1);
        return panelstest::roleWindowPage<PropertyPerson>(touch(), 1);
    }
    // A missing row, or one that is not a bitmap font label, reads as "?", so a comparison fails
    // with a message instead of dereferencing null.
    std::string row(PropertyPerson* panel, int tag) {
        auto* label = dynamic_cast<CCLabelBMFont*>(panel->valueLabel(tag));
        return label ? label->getString() : "?";
    }
    UDButton* small(PropertyPerson* panel, int tag) { return dynamic_cast<UDButton*>(panel->getChildByTag(tag)); }
    // Option codes the server received.
    std::vector<int> options() {
        // This request goes out after everything the buttons sent, so once it has arrived the
        // earlier ones have too. The loop asks for one more request each round and stops at the
        // marker, or when the wait fails.
        NetworkLogic::send_message(GameMessageFactory::construct_LEVELUP_REQ());
        std::vector<wire::Request> got;
        for (size_t want = 1; link->server.waitForRequests(want); ++want) {
            got = link->server.requests();
            if (got.back().type == kMarker) break;
        }
        // Emptied so that a second call would report only what was sent after this one.
        link->server.clearRequests();
        std::vector<int> codes;
        for (const wire::Request& r : got) {
            // The code is the first four bytes, highest first: 0, 0, 0, 254 gives 254. Requests of
            // another type or with a shorter body are passed over.
            if (r.type == kOptionOperate && r.body.size() >= 4) codes.push_back((r.body[0] << 24) | (r.body[1] << 16) | (r.body[2] << 8) | r.body[3]);
        }
        return codes;
    }
    Hero* hero = nullptr;
    // Made by the test that needs it, and stopped in TearDown.
    std::unique_ptr<ConnectedServer> link;
};

}  // namespace

TEST_F(PropertyPersonTest, RowsShowTheRecordAndFollowItsChanges) {
    PlayerBattleAgent* r = hero->getInfo();
    r->setTrainValue(123);
    r->setCurPower(5);
    r->setMaxPower(20);
    r->setPkValue(-3);
    PropertyPerson* panel = open();
    ASSERT_NE(panel, nullptr);
    // The record holds tenths: 123 reads "12.3", and the later 9 reads "0.9" with its leading
    // zero.
    EXPECT_EQ(row(panel, 0), "12.3");
    EXPECT_EQ(row(panel, 1), "5/20");
    EXPECT_EQ(row(panel, 4), "-3");
    EXPECT_EQ(row(panel, 10), "0");  // none in the bag
    stepFrames(45);  // popped in
    for (int tag = 0; tag <= PropertyPerson::kLastRow; ++tag)
        EXPECT_TRUE(panelstest::shows(panel->valueLabel(tag), [this](const CCNode* n) { return drawn(n); })) << "row " << tag;
    for (int tag : {100, 101, 105, 106, 107, 108, 109, 1010})
        EXPECT_TRUE(panelstest::shows(small(panel, tag), [this](const CCNode* n) { return drawn(n); })) << "button " << tag;
    for (int tag = 0; tag <= PropertyPerson::kLastRow; ++tag) {
        // The label sits two levels below its row, and the tip button is a direct child of that
        // row. The search takes the first UDButton; a row without one leaves tip null.
        CCNode* row = panel->valueLabel(tag)->getParent()->getParent();
        UDButton* tip = nullptr;
        CCArray* parts = row->getChildren();
        for (unsigned i = 0; i < parts->count() && !tip; ++i) tip = dynamic_cast<UDButton*>(parts->objectAtIndex(i));
        EXPECT_TRUE(panelstest::shows(tip, [this](const CCNode* n) { return drawn(n); })) << "tip button " << tag;
    }

    // The record is changed before the notifications, which carry only a member number and no
    // value. Current power stays 5, so the second row becomes "5/30".
    r->setTrainValue(9);
    r->setMaxPower(30);
    r->setLunjianScore(77);
    for (int member : {kPlayerMem_TrainValue, kPlayerMem_MaxPower, kPlayerMem_LunjianScore})
        CCNotificationCenter::sharedNotificationCenter()->postNotification("propertyChanged", CCInteger::create(member));
    EXPECT_EQ(row(panel, 0), "0.9");
    EXPECT_EQ(row(panel, 1), "5/30");
    EXPECT_EQ(row(panel, 5), "77");
    panel->setValueById(11, "x");  // beyond the rows: nothing
    EXPECT_EQ(panel->valueLabel(11), nullptr);
}

// The last rows count the bag's pieces of their articles and follow a change of such an item.
TEST_F(PropertyPersonTest, BagRowsCountTheirArticlesAndFollowItemChanges) {
    BagDataManager* bag = BagDataManager::Instance();
    // Entry 1 of the list belongs to row 8; row 7 counts a different article and has to stay at
    // "0".
    const int counted = PropertyPerson::kCountedArticles[1];
    Article article;
    article.setId(counted);
    bag->addNormalArticle(article);
    // The bag needs the article, the item and the container's id list before it can count the
    // piece. The test keeps the pointer to change the count later and does not delete the item.
    auto* item = new Item();
    item->itemId = 501;
    item->articleId = counted;
    item->count = 3;
    bag->addItem(item);
    std::vector<long long> ids{501};
    bag->setItemIdsInContainer(kContainerBag, ids);
    PropertyPerson* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(row(panel, 8), "3");
    EXPECT_EQ(row(panel, 7), "0");

    item->count = 5;
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    // The count is already 5 here, so the unchanged "3" shows that an unknown id causes no
    // recount.
    centre->postNotification(BagDataManager::kItemChange, BoxedInt64::create(77));  // not in the bag: nothing
    EXPECT_EQ(row(panel, 8), "3");
    centre->postNotification(BagDataManager::kItemChange, BoxedInt64::create(501));
    EXPECT_EQ(row(panel, 8), "5");
    // The panel is removed before the managers are destroyed, and the item added here does not
    // outlive the test.
    root()->removeAllChildrenWithCleanup(true);
    BagDataManager::DestoryInstance();
    ShortGuideManager::DestoryInstance();
}

TEST_F(PropertyPersonTest, ButtonsSendTheirOptionCodesAndCareersMapInOrder) {
    EXPECT_EQ((std::vector<int>{PropertyPerson::careerOptionCode(0), PropertyPerson::careerOptionCode(1),
                                PropertyPerson::careerOptionCode(2), PropertyPerson::careerOptionCode(3)}),
              (std::vector<int>{72, 71, 73, 70}));
    // Careers 0 to 3 have codes; the next number up yields -1.
    EXPECT_EQ(PropertyPerson::careerOptionCode(4), -1);
    link = std::make_unique<ConnectedServer>();
    ASSERT_TRUE(link->start());
    PropertyPerson* panel = open();
    ASSERT_NE(panel, nullptr);
    // Set after the panel is open, so the 73 expected below cannot come from a career read while
    // the page was being built.
    hero->getInfo()->setCareer(2);
    stepFrames(45);  // popped in
    touch().tap(panelstest::centreOf(small(panel, 107)));
    touch().tap(panelstest::centreOf(small(panel, 1010)));
    // The codes come back in tap order: 254 from button 107, then 73, the code of career 2, from
    // button 1010.
    EXPECT_EQ(options(), (std::vector<int>{254, 73}));
}
