// The heads as the game ships them: the main page's layout nests the hero's and the target's heads
// from their own layout files, created through the start-up classes. The hero's data and the buff
// messages arrive through the real dispatch; taps go through the touch dispatcher.
#include <gtest/gtest.h>


#include "HandlerWorld.h"
#include "UiFrames.h"
#include "core/CCArray.h"
#include "ext/CCBReader.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "hud/MainUIPage.h"
#include "hud/panels/BuffImg.h"
#include "hud/panels/PanelFixtures.h"
#include "hud/panels/PropertyPanel.h"
#include "hud/panels/PropertyPerson.h"
#include "hud/panels/ResistancePages.h"
#include "hud/panels/RoleInfo.h"
#include "hud/panels/TargetInfo.h"
#include "net/records/Monster.h"
#include "resources/ResManager.h"
#include "roles/BattleSystem.h"
#include "roles/BuffPanel.h"
#include "roles/CMonster.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "roles/RoleWindows.h"
#include "roles/SkillCenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/ListView.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/UDTabBar.h"

USING_NS_CC;
using handlertest::ShippedHandlerWorld;

namespace {

// An answer carries its request's number with the top bit set: 0x53 asks for a role's buffs and
// 0x80000053 answers. kBattleAgentReq, kBuffAddReq and kBuffRemoveReq are delivered here like
// messages from the server, whatever their names say; kBuffQueryReq is the one looked for among
// the sent requests.
constexpr uint32_t kBattleAgentReq = 0x00000F06u;
constexpr uint32_t kBuffAddReq = 0x50u;
constexpr uint32_t kBuffRemoveReq = 0x51u;
constexpr uint32_t kBuffInfoRes = 0x80000052u;
constexpr uint32_t kBuffQueryReq = 0x53u;
constexpr uint32_t kBuffQueryRes = 0x80000053u;
constexpr uint32_t kSignInDataRes = 0x80000916u;
// Names the picture added in SetUp and fills the icon field of shieldDescription(); the two must
// agree for the buff to find its icon.
constexpr int kIcon = 7;

// The heads are looked up on the page at each call, so they follow the page pointer when a case
// rebuilds the HUD.
class ShippedHeadsTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        if (HasFatalFailure()) return;
        // Buff icons come with the server's buff descriptions: the case brings the one it names.
        ASSERT_NE(uitest::addPicture("icon/buff/" + std::to_string(kIcon) + ".pvr.ccz", 10, 10), nullptr);
        page = hud();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override {
        // Windows opened by taps and the chosen roles are let go before the managers are
        // destroyed; the base world comes last.
        UIHandle::Instance()->removeAllChildren();
        BattleSystem::Instance()->getChoosedRoles().clear();
        RoleManager::DestoryInstance();
        SkillCenter::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    // Null when the layout nests no head here or one of another class; the cases check this before
    // they rely on it.
    RoleInfo* heroHead() { return dynamic_cast<RoleInfo*>(page->getHeroInfo()); }
    TargetInfo* targetHead() { return dynamic_cast<TargetInfo*>(page->getTargetInfo()); }
    // Ids in the order of the row's children. An area that never held an icon has no children
    // array, which gives an empty list; the static cast relies on the area holding BuffImg nodes
    // alone.
    static std::vector<long long> shownBuffs(RoleInfoBase* head) {
        std::vector<long long> ids;
        CCArray* icons = head->getBuffArea()->getChildren();
        for (unsigned i = 0; icons && i < icons->count(); ++i) ids.push_back(static_cast<BuffImg*>(icons->objectAtIndex(i))->getIid());
        return ids;
    }
    // Taps are given in world coordinates, while half the content size is a point in the node's
    // own space.
    static CCPoint centreOf(CCNode* node) {
        const CCSize size = node->getContentSize();
        return node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
    }
    // The hero's data, and the answer to the day's sign-in states the entry asks for (the waiting
    // layer takes every touch until it comes).
    void heroData() {
        // The last field is the level, 33, which the head's label shows as text; the name turns up
        // later on the attribute page.
        deliver(kBattleAgentReq, Wire().i32(42).str("Lia").i8(2).i8(1).i16(33));
        // A block of one zero byte, built with its length: a string made from a bare literal would
        // stop at the zero and come out empty.
        deliver(kSignInDataRes, Wire().block(std::string(1, '\0')));
    }
    // 31 ties the buff to its description, which brings the icon. The iid stands for this single
    // buff: the head lists it and the removal message names it.
    static Wire buff(int64_t iid) { return Wire().i64(iid).i16(31).i64(-1).i8(1).str("takes hits"); }
    static Wire shieldDescription() { return Wire().i16(31).str("Shield").str("Takes hits").i32(kIcon).i8(0); }

    MainUIPage* page = nullptr;
};

}  // namespace

TEST_F(ShippedHeadsTest, TheMainPageNestsBothHeadsAndTheHerosDataShowTheHero) {
    RoleInfo* hero = heroHead();
    TargetInfo* target = targetHead();
    ASSERT_NE(hero, nullptr) << "the shipped main page nests the hero's head";
    ASSERT_NE(target, nullptr) << "and the target's";
    EXPECT_EQ(hero->getParent(), page->getLeftUpNode());
    EXPECT_EQ(hero->getPosition(), CCPoint(10, -100)) << "placed by the main page";
    EXPECT_FALSE(target->isVisible()) << "hidden until a target is chosen";
    // The cast to the shared base lets one loop check the members both heads have through
    // RoleInfoBase.
    for (RoleInfoBase* head : {static_cast<RoleInfoBase*>(hero), static_cast<RoleInfoBase*>(target)}) {
        EXPECT_NE(head->getHeadProfile(), nullptr);
        EXPECT_NE(head->getBloodBar(), nullptr);
        EXPECT_NE(head->getMageicBar(), nullptr);
        EXPECT_NE(head->getLevel(), nullptr);
        EXPECT_NE(head->getBuffArea(), nullptr);
    }
    ASSERT_NE(target->getTitle(), nullptr);
    // The page was built before there was a hero, so this head has no target until the message
    // below arrives.
    EXPECT_EQ(hero->getTarget(), nullptr);

    heroData();
    ASSERT_NE(Hero::Instance(), nullptr);
    EXPECT_EQ(hero->getTarget(), Hero::Instance()) << "the hero's data reach the page that is up";
    EXPECT_TRUE(hero->isVisible());
    EXPECT_STREQ(hero->getLevel()->getString(), "33");

    // A page built after the hero's data shows the hero as well.
    page = rebuildHud();
    ASSERT_NE(heroHead(), nullptr);
    EXPECT_EQ(heroHead()->getTarget(), Hero::Instance());
}

TEST_F(ShippedHeadsTest, HeroBuffsFromTheServerReachTheHeadAndTapsOpenTheBuffPanelOrTheRoleWindow) {
    heroData();
    RoleInfo* hero = heroHead();
    ASSERT_NE(hero, nullptr);
    // The description goes first, so the icon is known when the buff itself comes.
    deliver(kBuffInfoRes, shieldDescription());
    deliver(kBuffAddReq, buff(901));
    EXPECT_EQ(shownBuffs(hero), std::vector<long long>{901});

    touch().tap(centreOf(hero->getBuffArea()));
    stepFrames(1);
    auto* panel = dynamic_cast<BuffPanel*>(root()->getChildByTag(RoleInfo::kBuffPanelTag));
    ASSERT_NE(panel, nullptr) << "a tap on the buff row opens the buff panel";
    EXPECT_EQ(panel->getList()->getRowCount(), 1);
    // One removal has to reach two places, the row in the head and the panel that is already open.
    deliver(kBuffRemoveReq, Wire().i64(901).i16(0));
    EXPECT_TRUE(shownBuffs(hero).empty());
    EXPECT_EQ(panel->getList()->getRowCount(), 0);
    // The panel is closed before the next tap, so that it cannot take the touch meant for the
    // head.
    UIHandle::Instance()->removeAllChildren();

    touch().tap(centreOf(hero->getHeadProfile()));
    stepFrames(1);
    auto* window = dynamic_cast<UDTabBar*>(root()->getChildByTag(RoleInfo::kRoleWindowTag));
    ASSERT_NE(window, nullptr) << "a tap beside the buff row opens the role window";
    EXPECT_EQ(window->getTabs()->count(), 4u);
    // The cast picks the delegate part of the head, whose address can differ from that of the
    // whole object.
    EXPECT_EQ(window->getDelegate(), static_cast<UDTabBarDelegate*>(hero));
    // The attribute page opens from its shipped layout with every member bound.
    auto* attributes = dynamic_cast<PropertyPanel*>(window->getCurNode());
    ASSERT_NE(attributes, nullptr) << "the attribute page is the window's first page";
    // Every name is asked for with EXPECT, so one run lists all the labels that are not bound.
    for (const char* name : {"roleName", "gangName", "master", "level", "qixue", "fali", "jinlian", "endurance", "strength",
                             "spellpower", "dexterity", "spirit", "luckValue", "phyAtk", "magicAtk", "phyDef", "magicDef",
                             "phyDodge", "magicDodge", "phyHit", "magicHit", "phyCri", "magicCri", "name", "carrerLevel"})
        EXPECT_NE(attributes->labelNamed(name), nullptr) << name;
    EXPECT_NE(attributes->getCloseBtn(), nullptr);
    EXPECT_NE(attributes->getUplevelSpr(), nullptr);
    EXPECT_NE(attributes->getAttachedBtn(), nullptr);
    auto* roleName = dynamic_cast<CCLabelTTF*>(attributes->labelNamed("roleName"));
    ASSERT_NE(roleName, nullptr);
    EXPECT_STREQ(roleName->getString(), "Lia") << "the hero's data fill the shipped page";

    // The person and resistance tabs read their shipped layouts too.
    window->setTabAtIndexSelected(1);
    auto* person = dynamic_cast<PropertyPerson*>(window->getCurNode());
    ASSERT_NE(person, nullptr) << "the second tab shows the person page";
    // kLastRow is itself a row, hence the <=.
    for (int row = 0; row <= PropertyPerson::kLastRow; ++row)
        EXPECT_NE(dynamic_cast<CCLabelBMFont*>(person->valueLabel(row)), nullptr) << "row " << row;
    window->setTabAtIndexSelected(3);
    auto* resistance = dynamic_cast<ResistanceElement*>(window->getCurNode());
    ASSERT_NE(resistance, nullptr) << "the fourth tab shows the resistance page";
    EXPECT_NE(resistance->getElementLayer(), nullptr);
    for (const char* name : {"iceAtk", "fireDef", "windUnDef", "shockAtk"}) EXPECT_NE(resistance->label(name), nullptr) << name;
    ASSERT_NE(resistance->getStatusPage(), nullptr) << "the element page holds the status page";
    for (const char* name : {"phyUnCrit", "dizzAtk", "slowUnDef"})
        EXPECT_NE(resistance->getStatusPage()->label(name), nullptr) << name;
    // Each line the layout reader logged becomes a failure of its own; the log is then emptied so
    // that the same lines are not reported again.
    for (const std::string& line : readerLog()) ADD_FAILURE() << line;
    cocos2d::extension::CCBReader::clearLog();
}

TEST_F(ShippedHeadsTest, TheTargetHeadShowsTheChosenMonsterAndItsBuffs) {
    heroData();
    // Takes the requests sent so far out of the record, so that sent() below holds only what
    // choosing the monster causes.
    sentTypes();
    auto record = std::make_unique<Monster>();
    record->setId(77);
    record->setName("wolf");
    record->setHp(40);
    record->setTotalHP(100);
    // The monster takes over the record and the local pointer is empty afterwards, so the fields
    // are set before this.
    CMonster* wolf = CMonster::create(std::move(record));
    wolf->setPosition(CCPoint(500, 300));
    sceneHandler()->addChild(wolf);

    // Choosing the role fills and shows the head, and it also asks the server for the monster's
    // buffs.
    RoleManager::Instance()->setRoleChoosed(wolf);
    TargetInfo* target = targetHead();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getTarget(), wolf);
    EXPECT_TRUE(target->isVisible());
    EXPECT_STREQ(target->getTitle()->getString(), "wolf");
    const std::vector<wire::Request> asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].type, kBuffQueryReq);
    // One byte for the kind and four for the id, highest byte first. The answer below repeats the
    // pair 1 and 77, which leads it to this head and leaves the hero's row empty.
    EXPECT_EQ(asked[0].body, (wire::Bytes{1, 0, 0, 0, 77})) << "a monster, id 77";

    deliver(kBuffInfoRes, shieldDescription());
    deliver(kBuffQueryRes, Wire().i8(1).i32(77).count(1).i64(902).i16(31).i64(1).i8(0).str(""));
    EXPECT_EQ(shownBuffs(target), std::vector<long long>{902});
    EXPECT_TRUE(shownBuffs(heroHead()).empty());

    // The head has to drop its target within the next frame; wolf itself is not used again after
    // this.
    wolf->removeFromParentAndCleanup(true);
    stepFrames(1);
    EXPECT_EQ(target->getTarget(), nullptr) << "a target that left the map is let go";
    EXPECT_FALSE(target->isVisible());
}
