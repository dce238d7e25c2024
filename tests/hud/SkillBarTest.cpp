// The main page's skill bar and potions, its dungeon block, its activity entrances and its
// auto-battle button, fed by the server's messages through the real dispatch and tapped through
// the touch dispatcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "HandlerWorld.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/items/ItemWindows.h"
#include "features/quests/ui/InstanceConfig.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCMenu.h"
#include "gfx/CCMenuItem.h"
#include "gfx/CCProgressTimer.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/MainUIPage.h"
#include "hud/panels/RoleInfo.h"
#include "roles/BuffPanel.h"
#include "ui/UIHandle.h"
#include "ui/widgets/ListView.h"
#include "roles/Hero.h"
#include "roles/HangSetting.h"
#include "net/records/PlayerBattleAgent.h"
#include "resources/ResManager.h"
#include "roles/RoleWindows.h"
#include "ui/widgets/UDSelectBox.h"
#include "roles/ShortcutIcon.h"
#include "roles/SkillCenter.h"
#include "ui/widgets/UDButton.h"

// Runs the main page against singletons that outlive it: the hero, SkillCenter, the bag,
// InstanceConfig and HangSettingManager. A test first fills the hero and whatever skills or
// articles it needs, then calls openPage, and after that changes state by delivering a message,
// posting a notification or tapping a node's centre. Results are read from the page's widgets,
// from the singletons and from the list of requests sent. Cooldowns, countdowns and flights move
// when a test advances the director, so the seconds given there are part of what is checked.
USING_NS_CC;
using handlertest::ShippedHandlerWorld;

namespace {

constexpr uint32_t kEatMedicineRes = 0x80000701u;
constexpr uint32_t kEatMedicineReq = 0x00000701u;
// The suffix does not tell the direction. The tests deliver this one, kInstanceStatReq and the two
// buff Req types to the page, while the medicine, target skill and auto-battle Req types are
// looked for among the requests sent.
constexpr uint32_t kActivityShortcutReq = 0x00000060u;
constexpr uint32_t kInstanceStatReq = 0x00000606u;
constexpr uint32_t kInstanceConditionRes = 0x80000813u;
constexpr uint32_t kTowerPercentRes = 0x80000927u;
constexpr uint32_t kTargetSkillReq = 0x42;
constexpr uint32_t kMultiItemInfoRes = 0x8000009Au;
constexpr uint32_t kStartAutoBattleReq = 0x00000702u;
constexpr uint32_t kStopAutoBattleReq = 0x00000703u;
constexpr uint32_t kBuffAddReq = 0x50u;
constexpr uint32_t kBuffRemoveReq = 0x51u;
constexpr uint32_t kBuffInfoRes = 0x80000052u;
constexpr int kPotionId = 3001;

// The shipped page, built after the hero's data as the map scene builds it: taps land where the
// shipped layout puts the slots, the hang button and the entrances.
class SkillBarTest : public ShippedHandlerWorld {
protected:
    // These singletons would carry cooldowns, dungeon state and saved options into the next test.
    // They go before the base fixture takes down the world they were used in.
    void TearDown() override {
        SkillCenter::DestoryInstance();
        InstanceConfig::DestoryInstance();
        HangSettingManager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    // The hero of a career with the normal attack and skills 1 to 5 at the given current levels.
    void makeHero(int career, const std::string& levels = std::string("\1\1\1\1\1\1", 6)) {
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(1);
        record->setCareer(static_cast<int8_t>(career));
        record->setMp(100);
        // One byte per skill, with the normal attack at index 0, so index 2 is skill 2. Strings
        // passed here need an explicit length: a zero byte means not learned, and a plain literal
        // would end at it.
        record->setSkillCurLevels(levels);
        record->setSkillLevels(levels);
        Hero::makeInstance(std::move(record));
    }
    // The cooldown is in milliseconds: 4000 is half swept after two seconds. The range is the
    // effect range, where 100 earns the group mark and the default 0 the single-target mark. The
    // lists hold one entry each, which suits the level 1 that makeHero gives by default.
    void addSkill(int id, int mp, int cd, int16_t range = 0) {
        auto skill = std::make_unique<RangeSkill>();
        skill->setID(id);
        skill->setSelectTargetType(2);
        skill->setMpSpend({mp});
        skill->setCdTime({cd});
        skill->setCastRange({300});
        skill->setEffectRange({range});
        SkillCenter::Instance()->setActiveSkill(std::move(skill));
    }
    void openPage() {
        // A second call replaces the page, so icons and buttons taken from the earlier one must be
        // looked up again.
        page = rebuildHud();
        ASSERT_NE(page->getRightDownNode(), nullptr) << "built from its layout";
    }
    UDButton* hangButton() {
        // Takes the first direct child that is a UDButton, so it relies on the hang button coming
        // before any other UDButton under that node.
        for (CCObject* child : page->getLeftDownNode()->getChildren()->data())
            if (auto* button = dynamic_cast<UDButton*>(child)) return button;
        return nullptr;
    }
    ShortcutIcon* iconOn(int tag) {
        CCNode* button = page->getRightDownNode()->getChildByTag(tag);
        // The child array is tested before it is used because a node that never had a child may
        // have none. The icon is expected as the slot's first child; anything else there makes the
        // cast give null.
        if (!button || !button->getChildren() || button->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<ShortcutIcon*>(button->getChildren()->objectAtIndex(0));
    }
    // Whether the icon carries the mark drawn with that frame.
    static bool marked(ShortcutIcon* icon, const char* frameName) {
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
        // A frame missing from the cache counts as not marked, so a misspelt or unloaded picture
        // fails the expectation instead of passing unnoticed.
        if (!icon || !frame) return false;
        for (CCObject* child : icon->getChildren()->data()) {
            auto* sprite = dynamic_cast<CCSprite*>(child);
            if (sprite && sprite->isFrameDisplayed(frame)) return true;
        }
        return false;
    }
    CCPoint centreOf(CCNode* node) {
        const CCSize size = node->getContentSize();
        // The point is half the content size in the node's own space, (40, 30) for a node of 80 by
        // 60. Converting it takes the parents' positions and scales into account, so the tap lands
        // on the node wherever the layout puts it.
        return node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
    }
    CCLabelBMFont* label(int index) { return page->getInstanceLabel(index); }
    size_t sentOfType(uint32_t type) {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (uint32_t t : sentTypes()) n += t == type;
        return n;
    }

    // Null until openPage has run; the helpers above that read it need that call first.
    MainUIPage* page = nullptr;
};

TEST_F(SkillBarTest, TheBarShowsTheCareersSkillsWithTheirMarks) {
    struct Case {
        int career;
        bool fifthShown;
        int idOnFourth;
    };
    // Career 0 keeps its own fourth skill on slot 4, id 50000104. Career 2 shows no fifth slot and
    // has its fifth skill, 50000305, on slot 4 instead. The hundreds part of the id is the career
    // plus one.
    for (const Case& c : {Case{0, true, 50000104}, Case{2, false, 50000305}}) {
        SCOPED_TRACE(c.career);
        makeHero(c.career);
        const int base = SkillCenter::kSkillIdBase + (c.career + 1) * 100;
        addSkill(base + 1, 0, 0, 100);  // hits a group
        addSkill(base + 2, 0, 0);
        openPage();
        EXPECT_EQ(page->getRightDownNode()->getChildByTag(5)->isVisible(), c.fifthShown);
        ASSERT_NE(iconOn(4), nullptr);
        EXPECT_EQ(iconOn(4)->getSkillId(), c.idOnFourth);
        EXPECT_EQ(iconOn(1)->getSkillId(), base + 1);
        EXPECT_TRUE(marked(iconOn(1), "jineng_biaoji_qunti.png")) << "a skill that hits a group";
        EXPECT_TRUE(marked(iconOn(2), "jineng_biaoji_danti.png")) << "a skill of one target";
        // Both go before the next round, so the second career starts without the first one's
        // skills and hero.
        SkillCenter::DestoryInstance();
        Hero::clearInstance();
    }
}

TEST_F(SkillBarTest, AnUnlearnedSkillWakesWhenTheHeroLearnsIt) {
    makeHero(0, std::string("\1\1\0\1\1\1", 6));  // skill 2 not learned
    addSkill(50000102, 10, 0);
    openPage();
    ShortcutIcon* icon = iconOn(2);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isLearned());
    EXPECT_EQ(icon->getOpacity(), ShortcutIcon::kDisabledOpacity);
    touch().tap(centreOf(icon));
    EXPECT_EQ(sentOfType(kTargetSkillReq), 0u) << "a skill not learned ignores the tap";

    // Writing the record does not reach the icon by itself; the notification that follows makes it
    // look again. The same holds for the mana below, where 100 covers the cost of 10 and 5 does
    // not.
    Hero::Instance()->getInfo()->setSkillCurLevels(std::string("\1\1\1\1\1\1", 6));
    CCNotificationCenter::sharedNotificationCenter()->postNotification(Hero::kSkillLevelChanged);
    EXPECT_TRUE(icon->isLearned());
    EXPECT_EQ(icon->getOpacity(), 255);
    EXPECT_TRUE(icon->hasEnoughMp());
    Hero::Instance()->getInfo()->setMp(5);
    CCNotificationCenter::sharedNotificationCenter()->postNotification(Hero::kMpChanged);
    EXPECT_FALSE(icon->hasEnoughMp());
    const ccColor3B shade = icon->getColor();
    EXPECT_EQ(shade.r, ShortcutIcon::kTooDear.r);
    EXPECT_EQ(shade.b, ShortcutIcon::kTooDear.b);
}

// Anger is not announced: the button weighs it when the skill is learned and when it is tapped.
TEST_F(SkillBarTest, AnAngerSkillWeighsTheHerosAngerWhenLearnedAndWhenTapped) {
    makeHero(0, std::string("\1\1\0\1\1\1", 6));  // skill 2 not learned yet
    auto rage = std::make_unique<SelfSkill>();
    rage->setID(50000102);
    // No mana and 10 anger make this a skill that is weighed by anger, which the spendsMp check
    // below confirms before the rest relies on it.
    rage->setMpSpend({0});
    rage->setAngerSpend({10});
    rage->setCdTime({4000});
    SkillCenter::Instance()->setActiveSkill(std::move(rage));
    openPage();
    ShortcutIcon* icon = iconOn(2);
    ASSERT_NE(icon, nullptr);
    ASSERT_FALSE(icon->spendsMp());
    PlayerBattleAgent* hero = Hero::Instance()->getInfo();
    // The anger must be in place before the level notification, since that is when the icon weighs
    // it: 20 covers the cost of 10.
    hero->setCurAnger(20);
    hero->setSkillCurLevels(std::string("\1\1\1\1\1\1", 6));
    CCNotificationCenter::sharedNotificationCenter()->postNotification(Hero::kSkillLevelChanged);
    EXPECT_TRUE(icon->hasEnoughAnger()) << "learned with the anger to pay for it";
    EXPECT_EQ(icon->getColor().b, 255);

    SkillCenter* skills = SkillCenter::Instance();
    hero->setCurAnger(5);
    touch().tap(centreOf(icon));
    EXPECT_EQ(skills->getSkillUseNext(), 50000102) << "too little anger: only queued";
    EXPECT_FALSE(icon->IsColding());
    // Empties the queue left by the refused tap, so that the next tap is judged on its own.
    skills->setSkillUseNext(SkillCenter::kNoSkill);
    hero->setCurAnger(20);
    touch().tap(centreOf(icon));
    EXPECT_TRUE(icon->IsColding()) << "cast once the anger has come";
}

TEST_F(SkillBarTest, ACastSweepsTheButtonAndATapWhileCoolingOnlyQueues) {
    makeHero(0);
    addSkill(50000102, 0, 4000);
    openPage();
    ShortcutIcon* icon = iconOn(2);
    ASSERT_NE(icon, nullptr);
    SkillCenter* skills = SkillCenter::Instance();
    // These two calls stand for a cast made without a tap, so no skill request comes from them and
    // the count of 0 further down speaks for the tap alone.
    skills->saveCastOriginTime(50000102);
    skills->postUseSkillNotifi(50000102);
    EXPECT_TRUE(icon->IsColding());
    // Two of the four seconds leave the mask at 50 per cent; the tolerance of 3 allows for frame
    // steps. With the later 2.1 seconds the total is 4.1, just past the cooldown.
    director()->advance(2);
    EXPECT_NEAR(icon->mask().timer()->getPercentage(), 50, 3);
    touch().tap(centreOf(icon));
    EXPECT_EQ(skills->getSkillUseNext(), 50000102);
    EXPECT_EQ(sentOfType(kTargetSkillReq), 0u);
    director()->advance(2.1);
    EXPECT_FALSE(icon->IsColding());
}

TEST_F(SkillBarTest, APotionTheServerUsedCoolsAndATapMeanwhileSendsNothing) {
    makeHero(0);
    UseableArticle potion;
    potion.setId(kPotionId);
    potion.setCoolDown(3000);
    BagDataManager::Instance()->addUseableArticle(potion);
    openPage();
    MedicineShortcut* health = page->getMedicineShortcut(1);
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->getPositionY(), MainUIPage::kPotion1Y);

    // Nothing has been tapped yet: the cooling starts from the server's answer. The body names the
    // kind, 1, and the article, whose 3000 milliseconds came from the bag entry above.
    deliver(kEatMedicineRes, Wire().i8(1).i32(kPotionId));
    EXPECT_EQ(health->getShownArticle(), kPotionId);
    EXPECT_TRUE(health->mask().isRunning());
    EXPECT_FALSE(page->getMedicineShortcut(2)->mask().isRunning()) << "only the kind the server named";
    touch().tap(centreOf(health));
    EXPECT_EQ(sentOfType(kEatMedicineReq), 0u);

    // Once past three seconds the slot forgets the article and takes taps again, so the next one
    // sends a request.
    director()->advance(3.1);
    EXPECT_EQ(health->getShownArticle(), MedicineShortcut::kNoArticle);
    touch().tap(centreOf(health));
    EXPECT_EQ(sentOfType(kEatMedicineReq), 1u);
    deliver(kEatMedicineRes, Wire().i8(7).i32(kPotionId));  // no such kind
    EXPECT_FALSE(page->getMedicineShortcut(2)->mask().isRunning());
}

// On the shipped page the skill slots, the attack button and the potions take their touches side
// by side: no button's touch area (with its reach) covers another's, so each tap lands on its own.
TEST_F(SkillBarTest, TheBarsButtonsTouchAreasDoNotOverlap) {
    makeHero(0);
    openPage();
    std::vector<std::pair<std::string, UDButton*>> buttons;
    for (CCObject* child : page->getRightDownNode()->getChildren()->data())
        if (auto* button = dynamic_cast<UDButton*>(child)) buttons.emplace_back("slot " + std::to_string(button->getTag()), button);
    ASSERT_EQ(buttons.size(), MainUIPage::kSkillButtons + 1u) << "five slots and the attack button";
    for (int kind : {1, 2}) {
        ASSERT_NE(page->getMedicineShortcut(kind), nullptr);
        buttons.emplace_back("potion " + std::to_string(kind), page->getMedicineShortcut(kind));
    }
    auto worldRect = [](UDButton* button) {
        // The touch rectangle is in the button's own space, so two opposite corners are converted
        // and the size is taken from their difference. This holds for buttons that are neither
        // rotated nor mirrored; a mirrored one would give a negative width.
        const CCRect local = button->getTouchRect();
        const CCPoint low = button->convertToWorldSpace(local.origin);
        const CCPoint high = button->convertToWorldSpace(CCPoint(local.getMaxX(), local.getMaxY()));
        return CCRect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    for (size_t a = 0; a < buttons.size(); ++a) {
        // Starting at a + 1 compares each pair once. Six buttons from the layout and two potions
        // make 28 pairs, and 27 are checked once the pair of potions is skipped. The rfind calls
        // with position 0 are prefix tests on the names.
        for (size_t b = a + 1; b < buttons.size(); ++b) {
            // The two potions' places are the page's own, not the layout's.
            if (buttons[a].first.rfind("potion", 0) == 0 && buttons[b].first.rfind("potion", 0) == 0) continue;
            const CCRect one = worldRect(buttons[a].second);
            const CCRect other = worldRect(buttons[b].second);
            // Two rectangles are apart when, on at least one axis, one ends where the other begins
            // or before it. Shared edges are allowed: spans of 0 to 50 and 50 to 90 do not
            // overlap.
            const bool apart = one.getMaxX() <= other.getMinX() || other.getMaxX() <= one.getMinX() ||
                               one.getMaxY() <= other.getMinY() || other.getMaxY() <= one.getMinY();
            EXPECT_TRUE(apart) << buttons[a].first << " and " << buttons[b].first;
        }
    }
}

// The hero's buffs from the server come into an open buff panel and leave it.
TEST_F(SkillBarTest, HeroBuffsFromTheServerReachAnOpenBuffPanel) {
    makeHero(0);
    openPage();
    BuffPanel* panel = BuffPanel::createFile(BuffPanel::kClassName, "ccb/ccb");
    ASSERT_NE(panel, nullptr);
    UIHandle::Instance()->addChild(panel, RoleInfo::kBuffPanelTag);
    ASSERT_EQ(panel->getList()->getRowCount(), 0);

    // Both buffs share the kind 31 and differ in their 64-bit instance id. The first id does not
    // fit in 32 bits, so the long form is exercised on adding and on removing.
    auto buff = [](int64_t iid) { return Wire().i64(iid).i16(31).i64(-1).i8(1).str("takes hits"); };
    deliver(kBuffAddReq, buff(0x100000900LL));
    // The description is sent for the kind, not for one buff. It releases the row of the first
    // buff, which had been waiting for it, and the second buff of that kind finds it already
    // known.
    deliver(kBuffInfoRes, Wire().i16(31).str("Shield").str("Takes hits").i32(7).i8(0));
    deliver(kBuffAddReq, buff(901));
    EXPECT_EQ(panel->getList()->getRowCount(), 2) << "the first once its description came";
    deliver(kBuffAddReq, buff(901));
    EXPECT_EQ(panel->getList()->getRowCount(), 2) << "a renewed buff keeps its one row";

    // Removal goes by instance id, so the other buff of the same kind keeps its row.
    deliver(kBuffRemoveReq, Wire().i64(0x100000900LL).i16(0));
    ASSERT_EQ(panel->getList()->getRowCount(), 1);
    EXPECT_EQ(panel->getList()->getRowAtIndex(0)->getTag(), 901);
    deliver(kBuffRemoveReq, Wire().i64(4242).i16(0));  // never stored
    EXPECT_EQ(panel->getList()->getRowCount(), 1);
}

TEST_F(SkillBarTest, TheDungeonBlockCountsDownAndTurnsRedInTheLastFiveMinutes) {
    makeHero(0);
    openPage();
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(label(i)->isVisible());

    // 302 seconds are 5 minutes and 2 seconds. The second number is the monster count, and 0 keeps
    // the monster label hidden.
    deliver(kInstanceStatReq, Wire().i32(302).i32(0));
    EXPECT_TRUE(label(1)->isVisible());
    EXPECT_FALSE(label(3)->isVisible()) << "a dungeon without a monster count shows the time only";
    EXPECT_STREQ(label(1)->getString(), "00:05:02") << "filled at once";
    director()->advance(1.0);
    EXPECT_STREQ(label(1)->getString(), "00:05:01");
    EXPECT_EQ(label(1)->getColor().g, 255) << "white at 301 s";
    // The limit is inclusive: 301 is still white, and this step reaches 300, which is already red.
    director()->advance(1.0);
    EXPECT_EQ(label(1)->getColor().g, 0) << "red at 300 s";

    deliver(kInstanceStatReq, Wire().i32(600).i32(10));
    deliver(kInstanceConditionRes, Wire().i32(4));
    // 140 is more than a full bar, and the label is expected to stop at 100%. It is read after
    // another second has passed.
    deliver(kTowerPercentRes, Wire().i32(140));
    EXPECT_TRUE(label(3)->isVisible());
    EXPECT_TRUE(label(5)->isVisible());
    director()->advance(1.0);
    EXPECT_STREQ(label(5)->getString(), "100%");
    EXPECT_EQ(InstanceConfig::Instance()->getCurMonsterNum(), 4);
    // Hiding the block also ends the dungeon state in InstanceConfig, not just the labels.
    page->showInstanceTips(false);
    EXPECT_FALSE(label(1)->isVisible());
    EXPECT_FALSE(InstanceConfig::Instance()->getIsInInstance());
}

TEST_F(SkillBarTest, AtMostFourEntrancesShowAndTheServerSwitchesThemOnAndOff) {
    makeHero(0);
    openPage();
    auto entrance = [&](int open, int type) { deliver(kActivityShortcutReq, Wire().i8(open).i32(type)); };
    for (int type : {0, 1, 2, 3, 4}) entrance(1, type);
    entrance(1, 2);
    // A reference to the page's own list, so the later checks see it shrink from five to four
    // without asking again.
    const auto& items = page->getEntranceItems();
    ASSERT_EQ(items.size(), 5u) << "an entrance switched on twice is kept once";
    // The fifth entrance, index 4, is kept in the list but hidden until a place comes free.
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->isVisible(), i < 4) << i;
    const CCSize frame = page->getUnityEnteranceNode()->getContentSize();
    // The second place lies at 0.3 of the frame's width and 0.22 of its height plus 6 below the
    // origin. A frame of 200 by 100 would put it at (60, -28).
    EXPECT_NEAR(items[1]->getPositionX(), 0.3 * frame.width, 0.01);
    EXPECT_NEAR(items[1]->getPositionY(), -0.22 * frame.height - 6, 0.01);
    for (CCMenuItem* item : items) EXPECT_GT(item->getContentSize().width, 0) << "its picture is shipped";

    entrance(0, 9);  // not on: nothing changes
    EXPECT_EQ(page->getEntrances().size(), 5u);
    // Removing type 1 leaves 0, 2, 3 and 4, so type 2 moves to index 1 and the former fifth
    // entrance becomes visible. The tags are renumbered with the list: a tag is the index of an
    // entrance, not its type.
    entrance(0, 1);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(page->getEntrances()[1].type, 2);
    for (CCMenuItem* item : items) EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(items[3]->getTag(), 3);

    // Touching the first entrance opens window 31 (the gang window) with its key; a bad index does nothing.
    ASSERT_EQ(root()->getChildrenCount(), 0u);
    // The log is captured because an unhandled window would show there as its case number. A
    // capture has to be collected before the next one begins.
    testing::internal::CaptureStderr();
    page->unityEnteranceMenuCallBack(items[0]);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("<case 31:>"), std::string::npos) << log;
    const unsigned opened = root()->getChildrenCount();
    EXPECT_GT(opened, 0u) << "the window opens";
    testing::internal::CaptureStderr();
    // Four entrances remain, so tag 9 points past the end. The callback must report it and leave
    // the count of open windows as it was.
    items[3]->setTag(9);
    page->unityEnteranceMenuCallBack(items[3]);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("unityEntranceDatas size error!"), std::string::npos);
    EXPECT_EQ(root()->getChildrenCount(), opened);
}

TEST_F(SkillBarTest, TheHangButtonOpensTheOptionsAndConfirmingStartsAutoBattle) {
    makeHero(0);
    openPage();
    ASSERT_NE(hangButton(), nullptr);
    touch().tap(centreOf(hangButton()));
    auto* window = dynamic_cast<HangSetting*>(root()->getChildByTag(HangSetting::kTag));
    ASSERT_NE(window, nullptr) << "the HUD's button opens the options";
    EXPECT_EQ(HangSetting::openedView, window);
    // With nothing saved, options 0, 1 and 2 start on and the rest off.
    for (int type = 0; type < HangSettingManager::kSettingCount; ++type)
        EXPECT_EQ(window->getWorkingOption(type), type <= 2) << "nothing saved: potions and both pick-ups";
    EXPECT_FALSE(window->getQualityNode()->isVisible());

    // This tap changes the window's working options; the manager's saved setting is read after
    // confirm. The quality picked below is different, as it is in the manager before the window is
    // confirmed.
    touch().tap(centreOf(window->getBox(kHangAutoRelive)));
    EXPECT_TRUE(window->getWorkingOption(kHangAutoRelive));
    touch().tap(centreOf(window->getQualityBtn()));
    ASSERT_TRUE(window->getQualityNode()->isVisible());
    touch().tap(centreOf(window->getQualityNode()->getChildByTag(2)));
    EXPECT_EQ(HangSettingManager::Instance()->getPickQuality(), 2);
    EXPECT_FALSE(window->getQualityNode()->isVisible());

    window->confirm(nullptr);
    HangSettingManager* hang = HangSettingManager::Instance();
    EXPECT_TRUE(hang->getIsHanging());
    EXPECT_TRUE(hang->getSettingByType(kHangAutoRelive));
    EXPECT_EQ(root()->getChildByTag(HangSetting::kTag), nullptr);
    auto* tip = dynamic_cast<HangingTip*>(root()->getChildByTag(HangingTip::kTag));
    ASSERT_NE(tip, nullptr);
    const std::vector<wire::Request> started = sent();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].type, kStartAutoBattleReq);
    // The second byte is 1 because revival was ticked above; potions were on from the start and
    // stopping was left off.
    EXPECT_EQ(started[0].body, (wire::Bytes{1, 1, 0})) << "potions, revival, stopping";

    // The tip is the only stop button: a shaded window (here the HUD's own) hides it while it is up.
    touch().tap(centreOf(hangButton()));
    auto* over = dynamic_cast<HangSetting*>(root()->getChildByTag(HangSetting::kTag));
    ASSERT_NE(over, nullptr);
    // Comparing with the earlier pointer shows that the same tip is still there, not a new one put
    // up in its place.
    ASSERT_EQ(root()->getChildByTag(HangingTip::kTag), tip) << "the running tip outlives the shaded window";
    EXPECT_FALSE(tip->isVisible());
    over->close(nullptr);
    EXPECT_TRUE(tip->isVisible()) << "and comes back when it closes";

    // Opens the options from the tip. The new window must fill its working options from what
    // confirm saved, since the first window is gone.
    tip->changeSetting(nullptr);
    auto* again = dynamic_cast<HangSetting*>(root()->getChildByTag(HangSetting::kTag));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->getWorkingOption(kHangAutoRelive)) << "the saved options come back";
    again->close(nullptr);
    tip->stopHang(nullptr);
    EXPECT_FALSE(hang->getIsHanging());
    EXPECT_EQ(root()->getChildByTag(HangingTip::kTag), nullptr);
    EXPECT_EQ(sentOfType(kStopAutoBattleReq), 1u);
}

TEST_F(SkillBarTest, NewItemsFlyFromTheItemPointIntoTheBagTheLastOneFirst) {
    makeHero(0);
    openPage();
    auto items = [](std::initializer_list<int64_t> ids) {
        Wire body;
        // The count comes before the items and must match the number of records that follow. Only
        // the item id varies between records.
        body.i8(1).count(static_cast<int64_t>(ids.size()));
        for (int64_t id : ids) body.i64(id).i32(900).i8(0).i16(1).i32(0).i8(0).str("");
        return body;
    };
    const unsigned before = root()->getChildrenCount();
    deliver(kMultiItemInfoRes, items({}));
    EXPECT_EQ(root()->getChildrenCount(), before) << "no items, no flight";
    deliver(kMultiItemInfoRes, items({11, 12, 13}));
    ASSERT_EQ(root()->getChildrenCount(), before + 3);
    std::vector<CCNode*> cells;
    // The new cells are found by position, as the children after the earlier count. They are then
    // sorted by z-order, so index 0 is the lowest cell and index 2 the last one.
    for (unsigned i = before; i < before + 3; ++i) cells.push_back(static_cast<CCNode*>(root()->getChildren()->objectAtIndex(i)));
    std::sort(cells.begin(), cells.end(), [](CCNode* a, CCNode* b) { return a->getZOrder() < b->getZOrder(); });
    const float point = page->getNewItemPosition()->convertToWorldSpace(CCPoint()).x;
    // The row runs to the left in steps of 60: offsets 0, -60 and -120 from the item point.
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(cells[k]->getPositionX(), point - 60 * k);

    director()->advance(1.02);
    for (CCNode* cell : cells) EXPECT_NEAR(cell->getPositionX(), point, 0.5) << "gathered at the item point";
    // At 1.57 seconds in all the last cell has left the point while the first still waits there,
    // which shows the order of departure.
    director()->advance(0.55);
    EXPECT_LT(cells[2]->getPositionX(), point - 1) << "the last one leaves first";
    EXPECT_NEAR(cells[0]->getPositionX(), point, 0.5);
    // The cells are gone after this step, so their pointers must not be used again; the child
    // count is compared instead.
    director()->advance(2.5);
    EXPECT_EQ(root()->getChildrenCount(), before) << "every cell ends in the bag's corner and goes";
}

}  // namespace
