// The hero's and the target's heads over real roles on a map: bars, percentage and title by kind,
// the buff query a target sends, the buff row with its waiting buffs, losing a target that leaves
// the screen, and what touches on the heads open.
#include <gtest/gtest.h>

#include "PanelFixtures.h"
#include "UiFrames.h"
#include "hud/panels/PropertyPanel.h"
#include "hud/panels/PropertyPerson.h"
#include "hud/panels/ResistancePages.h"
#include "ui/widgets/UDButton.h"
#include "RolesWorld.h"
#include "ui/widgets/VIPLabel.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCString.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "hud/panels/BuffImg.h"
#include "hud/panels/TargetInfo.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/BattleSystem.h"
#include "roles/BuffPanel.h"
#include "roles/CMonster.h"
#include "roles/NPC.h"
#include "roles/Player.h"
#include "roles/SkillCenter.h"
#include "features/pets/PetDataManager.h"
#include "support/ConnectedServer.h"
#include "ui/MonsterInfoTip.h"
#include "ui/UIHandle.h"
#include "ui/widgets/RatioBar.h"

// Puts real monsters, players, NPCs and a hero on a map, hands them to the two heads of the
// shipped main page and checks what the heads show, send and open. The heads follow a role's
// record and position frame by frame, so a change is followed by stepFrames() before it is
// checked. The cases about queries call connect() first and read the traffic through
// buffQueries(). SkillCenter, BattleSystem and UIHandle are shared by the whole process, which is
// why TearDown takes things apart in a fixed order.
USING_NS_CC;
using namespace rolestest;

namespace {

// The buff query's request type, and the type of the level-up request that buffQueries() sends to
// mark the end of the traffic.
constexpr uint32_t kBuffQuery = 0x53u, kMarker = 0x100;

// The heads the shipped main page nests, over real roles on a map.
class HeadsTest : public RolesWorldOn<uitest::ShippedWorld> {
protected:
    void SetUp() override {
        RolesWorldOn<uitest::ShippedWorld>::SetUp();
        if (HasFatalFailure()) return;
        // Buff icons come with the server's buff descriptions: the case brings the ones it names.
        for (int icon : {1, 2, 3, 4, 5, 6}) ASSERT_NE(uitest::addPicture("icon/buff/" + std::to_string(icon) + ".pvr.ccz", 10, 10), nullptr);
        // The casts give null if the page nests other classes, and the assertion below then stops
        // the case before any body runs.
        heroHead = dynamic_cast<RoleInfo*>(hud()->getHeroInfo());
        target = dynamic_cast<TargetInfo*>(hud()->getTargetInfo());
        ASSERT_TRUE(heroHead && target);
    }
    // Both heads let go of their roles before the nodes are removed, and the singletons go last,
    // when no node is left that could ask them. The null checks matter because TearDown also runs
    // after a SetUp that stopped early.
    void TearDown() override {
        if (heroHead) heroHead->setTarget(nullptr);
        if (target) target->setTarget(nullptr);
        UIHandle::Instance()->closeViews();
        root()->removeAllChildrenWithCleanup(true);
        if (link) link->stop();
        SkillCenter::DestoryInstance();
        PetDataManager::DestoryInstance();
        RolesWorldOn<uitest::ShippedWorld>::TearDown();
    }
    // Not part of SetUp, so that only the cases that look at requests start a server.
    void connect() {
        link = std::make_unique<ConnectedServer>();
        ASSERT_TRUE(link->start());
    }
    // The buff queries sent so far, as (kind, id).
    std::vector<std::pair<int, int>> buffQueries() {
        // A request of another type is sent behind the queries. Requests on one connection arrive
        // in the order they were sent, so once the marker is the last one received, every earlier
        // query has arrived as well. This lets a case prove that no query was sent without waiting
        // for a timeout.
        NetworkLogic::send_message(GameMessageFactory::construct_LEVELUP_REQ());
        std::vector<wire::Request> got;
        // Waits for one request more in each round and takes the whole list again, until the
        // marker closes it or the wait fails.
        for (size_t want = 1; link->server.waitForRequests(want); ++want) {
            got = link->server.requests();
            if (got.back().type == kMarker) break;
        }
        // Cleared so that the next call reports only what was sent after this one.
        link->server.clearRequests();
        std::vector<std::pair<int, int>> queries;
        for (const wire::Request& r : got) {
            // Skips the marker and anything too short to hold a query. The body is one byte of
            // kind and four bytes of id, high byte first: 1, 0, 0, 0, 7 is read as (1, 7).
            if (r.type != kBuffQuery || r.body.size() < 5) continue;
            queries.emplace_back(static_cast<int8_t>(r.body[0]), (r.body[1] << 24) | (r.body[2] << 16) | (r.body[3] << 8) | r.body[4]);
        }
        return queries;
    }
    // The record is moved into the role, so later changes go through getInfo(). Adding the role to
    // the map matters: the target head lets go of a role that is no longer on it.
    CMonster* monster(int id, int hp, int total, const CCPoint& at = CCPoint(300, 300)) {
        auto record = std::make_unique<Monster>();
        record->setId(id);
        record->setName("wolf");
        record->setHp(hp);
        record->setTotalHP(total);
        record->setLevel(12);
        CMonster* m = CMonster::create(std::move(record));
        m->setPosition(at);
        map->addChild(m);
        return m;
    }
    // Health is 30 of 60, so the bar of this player stands at one half.
    Player* player(int id, int vip = 0, bool slaughter = false) {
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(id);
        record->setName("rival");
        record->setHp(30);
        record->setTotalHP(60);
        record->setLevel(45);
        record->setVipLevel(static_cast<int16_t>(vip));
        record->setSlaughter(slaughter);
        Player* p = Player::create(std::move(record));
        p->setPosition(CCPoint(400, 300));
        map->addChild(p);
        return p;
    }
    NPC* npc(int id) {
        auto record = std::make_unique<ClientNPC>();
        record->id = id;
        record->name = "Elder Wu";
        record->x = 300;
        // The record counts y from the opposite edge to the layer, so it is turned over with the
        // map height.
        record->y = kMapHeight - 300;
        NPC* n = NPC::create(std::move(record));
        n->addToCurrentMap();
        return n;
    }
    // Gives the ids in the order of the area's children. The child array can be null while nothing
    // was added. The cast is unchecked and relies on the area holding nothing but BuffImg icons.
    std::vector<long long> shownBuffs(RoleInfoBase* h) {
        std::vector<long long> ids;
        CCArray* icons = h->getBuffArea()->getChildren();
        for (unsigned i = 0; icons && i < icons->count(); ++i) ids.push_back(static_cast<BuffImg*>(icons->objectAtIndex(i))->getIid());
        return ids;
    }

    RoleInfo* heroHead = nullptr;
    TargetInfo* target = nullptr;
    std::unique_ptr<ConnectedServer> link;
};

}  // namespace

TEST_F(HeadsTest, TargetHeadShowsEachKindAndQueriesBuffsOnceExceptForNpcs) {
    connect();
    CMonster* wolf = monster(7, 37, 100);
    target->setTarget(wolf);
    EXPECT_TRUE(target->isVisible());
    ASSERT_NE(target->getBloodRatio(), nullptr);
    EXPECT_STREQ(target->getBloodRatio()->getString(), "37%");
    EXPECT_STREQ(target->getTitle()->getString(), "wolf");
    EXPECT_STREQ(target->getLevel()->getString(), "12");
    target->setTarget(wolf);  // the same role again changes nothing
    // One query for two setTarget() calls. Kind 1 stands for the monster here, kind 0 for the
    // player further down.
    EXPECT_EQ(buffQueries(), (std::vector<std::pair<int, int>>{{1, 7}}));

    // Only the record is written; the head picks the value up in the next frame, as 5 of 100.
    wolf->getInfo()->setHp(5);
    stepFrames(1);
    EXPECT_STREQ(target->getBloodRatio()->getString(), "5%");
    EXPECT_FLOAT_EQ(target->getBloodBar()->getRatio(), 0.05f);

    Player* rival = player(9, 3);
    target->setTarget(rival);
    // A player's head hides the percentage that the monster's head showed, so the same head has to
    // switch its parts with each kind of target.
    EXPECT_FALSE(target->getBloodRatio()->isVisible());
    EXPECT_STREQ(target->getTitle()->getString(), "rival");
    EXPECT_FLOAT_EQ(target->getBloodBar()->getRatio(), 0.5f);
    EXPECT_TRUE(target->getvipLabel()->isVisible());
    EXPECT_EQ(target->getvipLabel()->getShownLevel(), 3);

    NPC* elder = npc(20);
    target->setTarget(elder);
    EXPECT_STREQ(target->getTitle()->getString(), "Elder Wu");
    EXPECT_FLOAT_EQ(target->getBloodBar()->getRatio(), 1.0f);
    EXPECT_FALSE(target->getvipLabel()->isVisible());
    // The list was cleared by the first call, so it holds the player's query alone: the NPC set
    // after the player added none.
    EXPECT_EQ(buffQueries(), (std::vector<std::pair<int, int>>{{0, 9}}));
}

TEST_F(HeadsTest, HeroBarsAreClampedAndTheHeroHeadNeverSendsAQuery) {
    connect();
    Hero* hero = heroAt(CCPoint(200, 200));
    hero->getInfo()->setHp(50);
    // A total of zero must not be divided by: the bar is shown full. Mana at 120 of 100 would give
    // 1.2 and is held at 1, and the health of -3 below is held at 0.
    hero->getInfo()->setTotalHP(0);  // no total yet
    hero->getInfo()->setMp(120);
    hero->getInfo()->setTotalMP(100);
    heroHead->setTarget(hero);
    EXPECT_FLOAT_EQ(heroHead->getBloodBar()->getRatio(), 1.0f);
    EXPECT_FLOAT_EQ(heroHead->getMageicBar()->getRatio(), 1.0f);
    hero->getInfo()->setHp(-3);
    hero->getInfo()->setTotalHP(100);
    hero->getInfo()->setLevel(8);
    stepFrames(1);
    EXPECT_FLOAT_EQ(heroHead->getBloodBar()->getRatio(), 0.0f);
    EXPECT_STREQ(heroHead->getLevel()->getString(), "8");
    // Scrolled far away, the hero stays on its head.
    hero->setPosition(CCPoint(3900, 1900));
    stepFrames(1);
    EXPECT_EQ(heroHead->getTarget(), hero);
    // The marker still makes the round trip, so an empty list means that nothing was asked, not
    // that nothing had arrived yet.
    EXPECT_TRUE(buffQueries().empty());
}

TEST_F(HeadsTest, TargetThatLeavesTheScreenOrTheMapIsLetGo) {
    CMonster* wolf = monster(7, 10, 10);
    Player* rival = player(9);
    target->setTarget(wolf);
    // Gives the row something to lose, so that the check for an empty row below means something.
    target->addBuff(1, 1);
    BattleSystem::Instance()->addChoosedEffect(wolf);
    ASSERT_NE(BattleSystem::Instance()->getChoosedRing(), nullptr);
    EXPECT_TRUE(BattleSystem::Instance()->getChoosedRing()->isVisible());
    wolf->setPosition(CCPoint(3000, 300));  // out of the window over the map at 0,0
    stepFrames(1);
    EXPECT_EQ(target->getTarget(), nullptr);
    EXPECT_FALSE(target->isVisible());
    EXPECT_TRUE(shownBuffs(target).empty());
    EXPECT_FALSE(BattleSystem::Instance()->getChoosedRing()->isVisible()) << "the ring goes with the head";

    target->setTarget(rival);
    // Takes the ring off the wolf first, so that it is placed afresh on the rival.
    BattleSystem::Instance()->releaseChoosedEffect();
    BattleSystem::Instance()->addChoosedEffect(rival);
    // The rival keeps its own position of x 400 but now stands at 400 - 2000 = -1600 on the
    // screen. The head therefore has to judge by the place in the window and not by the position
    // on the map.
    map->setPosition(CCPoint(-2000, 0));  // the map scrolls the player out of view
    stepFrames(1);
    EXPECT_EQ(target->getTarget(), nullptr);
    EXPECT_FALSE(BattleSystem::Instance()->getChoosedRing()->isVisible());
    BattleSystem::Instance()->releaseChoosedEffect();

    // Back in view, so that only the removal from the map can be the reason for letting go.
    map->setPosition(CCPointZero);
    target->setTarget(rival);
    rival->removeFromParentAndCleanup(true);
    stepFrames(1);
    EXPECT_EQ(target->getTarget(), nullptr);
}

TEST_F(HeadsTest, FifthBuffWaitsAndTheLowestStillRunningOneTakesAFreedPlace) {
    // Read once, so that all end times are measured from the same moment.
    const int64_t now = Global::shared()->getServerTime();
    // 30 is gone from the skill centre, 40 has ended, 70 has no end.
    for (auto [id, end] : std::vector<std::pair<int64_t, int64_t>>{{50, now + 60000}, {40, now - 1}, {60, now + 60000}, {70, -1}}) {
        Buff buff;
        buff.setIid(id);
        buff.setTime(end);
        SkillCenter::shared()->setBuff(buff);
    }
    // These fill the four places of the row. They have no record in the SkillCenter and are shown
    // all the same: the record is looked at when a waiting buff is to move up.
    for (int64_t id : {1, 2, 3, 4}) heroHead->addBuff(id, static_cast<int>(id));
    heroHead->addBuff(2, 2);  // already shown
    // Added from high to low, so that the order of arrival cannot be mistaken for the order of the
    // ids. Those that are gone or have ended wait too, until a place becomes free.
    for (int64_t id : {70, 60, 50, 40, 30}) heroHead->addBuff(id, 5);
    EXPECT_EQ(shownBuffs(heroHead), (std::vector<long long>{1, 2, 3, 4}));
    EXPECT_EQ(heroHead->getWaitingBuffs().size(), 5u);
    // The row is laid out left to right from the area's top-left corner.
    EXPECT_FLOAT_EQ(heroHead->getShowingBuff(3)->getPositionX(), 2 * 10 * RoleInfoBase::kBuffScale);
    EXPECT_FLOAT_EQ(heroHead->getShowingBuff(3)->getPositionY(), heroHead->getBuffArea()->getContentSize().height);

    // The search goes up from the lowest id: 30 has no record and 40 has ended, so both are
    // dropped, and 50 takes the place at the end of the row. Of five waiting, two remain.
    heroHead->removeBuff(2);
    EXPECT_EQ(shownBuffs(heroHead), (std::vector<long long>{1, 3, 4, 50}));
    EXPECT_EQ(heroHead->getWaitingBuffs().size(), 2u);  // 60 and 70 still wait
    stepFrames(10);                                     // the icons slide into place
    // Icon 3 moves from the third place to the second. The factor 10 is the width of the pictures
    // added in SetUp.
    EXPECT_FLOAT_EQ(heroHead->getShowingBuff(3)->getPositionX(), 1 * 10 * RoleInfoBase::kBuffScale);
    EXPECT_FLOAT_EQ(heroHead->getShowingBuff(50)->getPositionX(), 3 * 10 * RoleInfoBase::kBuffScale);

    heroHead->removeBuff(60);  // ended while it waited: it never comes back
    // Frees a place after 60 has left the queue, so 70 comes next; its end of -1 counts as still
    // running.
    heroHead->removeBuff(1);
    EXPECT_EQ(shownBuffs(heroHead), (std::vector<long long>{3, 4, 50, 70}));
    EXPECT_TRUE(heroHead->getWaitingBuffs().empty());

    testing::internal::CaptureStderr();
    heroHead->removeBuff(70);
    // There is a free place, but SetUp made pictures for icons 1 to 6 only, so the buff is
    // reported and left out, and three icons stay.
    heroHead->addBuff(77, 99);  // no picture
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[ERROR] no buff image for : buff= 77 , icon= 99"), std::string::npos);
    EXPECT_EQ(shownBuffs(heroHead).size(), 3u);
}

TEST_F(HeadsTest, HeroHeadTouchOpensTheRoleWindowOrTheBuffPanelOnce) {
    heroHead->setTarget(heroAt(CCPoint(200, 200)));

    const CCPoint onBuffs = panelstest::centreOf(heroHead->getBuffArea());
    touch().tap(onBuffs);
    // The second tap comes before any frame has passed, so the panel has to be found as a child of
    // the root at once. The child count below shows that no second one was added.
    touch().tap(onBuffs);
    stepFrames(1);
    EXPECT_NE(dynamic_cast<BuffPanel*>(root()->getChildByTag(RoleInfo::kBuffPanelTag)), nullptr);
    EXPECT_EQ(root()->getChildrenCount(), 1u);
    root()->removeAllChildrenWithCleanup(true);

    // Above the head up to the top of the screen and left of it to the edge still count.
    touch().tap(CCPoint(2, 638));
    stepFrames(1);
    UDTabBar* bar = panelstest::roleWindow();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getTabs()->count(), 4u);
    EXPECT_EQ(bar->getDelegate(), static_cast<UDTabBarDelegate*>(heroHead));
    EXPECT_NE(dynamic_cast<PropertyPanel*>(bar->getCurNode()), nullptr);  // the attributes come first
    // The shipped titles name the pages in their order: attributes, person, titles, resistances.
    std::vector<std::string> titles;
    CCArray* texts = Strings::shared()->strArrayForKey(RoleInfo::kTabTitles);
    for (unsigned i = 0; texts && i < texts->count(); ++i) titles.push_back(static_cast<CCString*>(texts->objectAtIndex(i))->getCString());
    EXPECT_EQ(titles, (std::vector<std::string>{"属性", "详情", "称号", "抗性"}));
    EXPECT_NE(panelstest::roleWindowPage<PropertyPerson>(touch(), 1), nullptr);
    EXPECT_EQ(std::string(RoleInfo::tabLayout(2)), "RoleTitle");
    // Asks only for some page: every node passes this cast, and the layout name above is what
    // identifies the page.
    EXPECT_NE(panelstest::roleWindowPage<CCNode>(touch(), 2), nullptr);
    EXPECT_NE(panelstest::roleWindowPage<ResistanceElement>(touch(), 3), nullptr);
    EXPECT_EQ(RoleInfo::tabLayout(4), nullptr);
    // Closing the windows takes the role window down once it has shrunk away.
    UIHandle::Instance()->closeViews();
    // The window shrinks away first and is removed only at the end of that, hence the frames.
    stepFrames(45);
    EXPECT_EQ(panelstest::roleWindow(), nullptr);
}

TEST_F(HeadsTest, MonsterTargetTouchShowsOneTipAndHidingRemovesIt) {
    target->setTarget(monster(7, 37, 100));
    const CCPoint onHead = panelstest::centreOf(target->getHeadProfile());
    touch().tap(onHead);
    touch().tap(onHead);
    stepFrames(1);
    EXPECT_NE(target->getChildByTag(TargetInfo::kMonsterTipTag), nullptr);
    // No frame is stepped here: hiding the head has to remove the tip within the call itself.
    target->setVisible(false);
    EXPECT_EQ(target->getChildByTag(TargetInfo::kMonsterTipTag), nullptr);
}
