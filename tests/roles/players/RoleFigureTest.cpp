// Figures chosen from the sample animation data: players wait for their avatar images, monsters
// place at most one new figure per frame, and an unmapped monster shows nothing.
#include <gtest/gtest.h>

#include "RolesWorld.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "net/messages/PresenceMessages.h"
#include "roles/CMonster.h"
#include "roles/HeadTitle.h"
#include "roles/NPC.h"
#include "roles/Player.h"
#include "roles/Wing.h"
#include "AnimDataWriter.h"

// Follows a role from its record to the figure it wears: the record's values select an animation,
// its images load on a worker, and the figure is placed in a later frame. Tests that expect a
// figure write and load the sample data before adding roles. They use stepUntil where loading time
// is open and exact frame steps where the frame itself is the point. Cached figures, the current
// animation id and the pending key show how far a role has got.
USING_NS_CC;
using namespace rolestest;

namespace {

class RoleFigureTest : public RolesWorldOn<uitest::ShippedWorld> {
protected:
    // The position goes into the record as map coordinates, cut to whole numbers, and the player
    // places itself from there. addToCurrentMap takes no map, so it depends on the one SetUp
    // registered with Global.
    Player* addPlayer(int id, const CCPoint& mapPoint, int8_t direction) {
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(id);
        record->setDirection(direction);
        // Building the string from a count keeps all seven bytes; a literal would end at the first
        // zero.
        record->setAvatar(std::string(7, '\0'));
        record->setX(int32_t(mapPoint.x));
        record->setY(int32_t(mapPoint.y));
        record->setInited(true);
        Player* player = Player::create(std::move(record));
        player->addToCurrentMap();
        return player;
    }
    // The name set here is the one the log check for an unmapped monster searches for.
    CMonster* addMonster(int id, const CCPoint& mapPoint, int8_t direction) {
        auto record = std::make_unique<Monster>();
        record->setId(id);
        record->setName("wolf");
        record->setDirection(direction);
        record->setMonsterQuailty(1);
        record->setX(int32_t(mapPoint.x));
        record->setY(int32_t(mapPoint.y));
        CMonster* monster = CMonster::create(std::move(record));
        monster->addToCurrentMap();
        return monster;
    }
    // Posts the loader's notice by hand. Observers are called before postNotification returns, so
    // the effect can be checked on the next line.
    static void post(int key) {
        CCNotificationCenter::sharedNotificationCenter()->postNotification(ResManager::kAniLoaded, CCInteger::create(key));
    }
};

}  // namespace

TEST_F(RoleFigureTest, PlayerWaitsForItsAvatarImagesThenWearsTheFigure) {
    loadAnimations();
    Player* player = addPlayer(5, CCPoint(300, 1700), 0);
    stepFrames(1);
    // One frame is enough to choose animation 0 and the key to wait for, but the figure itself has
    // to wait for its images.
    EXPECT_EQ(player->getCurrentAnimationId(), 0);
    const int key = player->getPendingKey();
    EXPECT_GT(key, PlayerBase::kLowestFigureKey);
    EXPECT_FALSE(player->isDoingAnimation());
    post(55);  // a plain animation's notice is never a figure's
    EXPECT_EQ(player->getPendingKey(), key);

    ASSERT_TRUE(stepUntil([&] { return player->isDoingAnimation(); }));
    // A pending key of -1 means the player waits for nothing.
    EXPECT_EQ(player->getPendingKey(), -1);
    EXPECT_TRUE(player->getDoingAnimation());
    EXPECT_EQ(player->cachedAnimationCount(), 1u);
    EXPECT_EQ(player->getTitleLabel()->getHeight(), HeadTitle::heightFor(0, 0));
    EXPECT_FALSE(player->getMaxBounding().equals(CCRectZero));

    player->getInfo()->setDirection(1);  // animation 1 of the same images
    ASSERT_TRUE(stepUntil([&] { return player->getCurrentAnimationId() == 1 && player->isDoingAnimation(); }));
    // Turning adds the second figure and keeps the first, so the count grows to 2.
    EXPECT_EQ(player->cachedAnimationCount(), 2u);

    // A new avatar drops the built figures, so the next frame builds the new one.
    player->getInfo()->setValue(kPlayerMem_Avatar, std::vector<char>(7, '\x01'));
    // No frame has been stepped since the write, so the figures are dropped inside setValue. The
    // id of -1 marks that nothing is chosen until the next frame.
    EXPECT_EQ(player->cachedAnimationCount(), 0u);
    EXPECT_EQ(player->getCurrentAnimationId(), -1);
}

TEST_F(RoleFigureTest, MonstersComingIntoViewTogetherPlaceTheirFiguresAFrameApart) {
    loadAnimations();
    CMonster* first = addMonster(1, CCPoint(100, 1700), 1);  // animation 1: a still picture
    // The first monster brings the images in, so the two that follow are held apart by the limit
    // per frame and not by loading.
    ASSERT_TRUE(stepUntil([&] { return first->isDoingAnimation(); }));
    EXPECT_EQ(first->getTitleLabel()->getParent(), map);

    CMonster* a = addMonster(2, CCPoint(200, 1700), 1);
    CMonster* b = addMonster(3, CCPoint(300, 1700), 1);
    stepFrames(1);
    // Two unequal booleans mean exactly one of the monsters has its figure, without fixing which
    // one goes first.
    EXPECT_NE(a->isDoingAnimation(), b->isDoingAnimation()) << "one new figure per frame";
    stepFrames(1);
    EXPECT_TRUE(a->isDoingAnimation());
    EXPECT_TRUE(b->isDoingAnimation());

    // Turning changes the figure of a monster that has one: no waiting for a free frame.
    a->getInfo()->setDirection(0);
    stepFrames(1);
    EXPECT_EQ(a->getCurrentAnimationId(), 0);
}

// Depends on TearDown purging the animation manager: mappings left by an earlier test could give
// the monster a figure.
TEST_F(RoleFigureTest, MonsterWithoutMappedAnimationShowsNothing) {
    CMonster* monster = addMonster(1, CCPoint(100, 1700), 1);  // no animation data loaded
    testing::internal::CaptureStderr();
    stepFrames(2);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("[ERROR] monster aniId error: wolf"), std::string::npos) << log;
    EXPECT_FALSE(monster->isDoingAnimation());
}

TEST_F(RoleFigureTest, NpcDropsItsFigureOutOfViewAndShowsItsQuestFlagAgainOnReturn) {
    loadAnimations();
    // The sample mappings plus mapping 2 for NPCs: figure value 0 plays animation 1.
    animdata::Mapping avatar;
    avatar.radices = {4, 2, 1, 1, 2};
    // There is one id for each combination of the radices: 4 x 2 x 1 x 1 x 2 = 16 here, 2 x 1 x 2
    // = 4 for the next mapping and 2 for the last.
    for (int key = 0; key < 16; ++key) avatar.ids.push_back(int16_t(key % 2));
    animdata::Mapping normal;
    normal.radices = {2, 1, 2};
    normal.ids = {0, 1, 0, 0};
    animdata::Mapping npcs;
    npcs.radices = {2};
    npcs.ids = {1, 0};
    // The order in the list is the mapping's index, so the NPC mapping must stay third to be
    // number 2.
    ASSERT_TRUE(animdata::writeFile(resourceRoot() + "full/5.dat", animdata::mappingFile({avatar, normal, npcs})));
    // loadAnimations has already read the earlier mapping file. The purge drops everything loaded,
    // which is why all three files are read again and not just the changed one.
    CBAnimationManager::purgeAnimationManager();
    for (const char* f : {"full/3.dat", "full/4.dat", "full/5.dat"})
        CBAnimationManager::sharedCBAnimationMgr()->loadAnimationResource(f);

    auto record = std::make_unique<ClientNPC>();
    record->id = 9;
    record->headName = "elder";
    record->questState = 3;
    record->x = 300;
    record->y = kMapHeight - 300;
    NPC* npc = NPC::create(std::move(record));
    npc->addToCurrentMap();
    ASSERT_TRUE(stepUntil([&] { return npc->isDoingAnimation(); }));
    EXPECT_EQ(npc->getCurrentAnimationId(), 1);
    EXPECT_EQ(npc->cachedAnimationCount(), 1u);
    EXPECT_EQ(npc->getTitleLabel()->getHeight(), int(npc->getMaxBounding().size.height));

    // The NPC stands at x 300, so the shift puts it at -2700, far off the left edge.
    map->setPosition(CCPoint(-3000, 0));  // the NPC leaves the view
    stepFrames(1);
    EXPECT_FALSE(npc->isDoingAnimation());
    EXPECT_EQ(npc->cachedAnimationCount(), 0u);
    EXPECT_EQ(npc->getCurrentAnimationId(), -1);
    // With the flag cleared here, a flag found after the return cannot be a leftover.
    npc->getTitleLabel()->setTaskFlag(0);  // as a rebuilt plate would be

    map->setPosition(CCPoint(0, 0));
    ASSERT_TRUE(stepUntil([&] { return npc->isDoingAnimation(); }));
    CCNode* row = npc->getTitleLabel()->getChildByTag(HeadTitle::kTagFlags);
    ASSERT_NE(row, nullptr) << "back in view, the quest flag shows again";
    auto* quest = dynamic_cast<TaskFlag*>(row->getChildByTag(kTitleFlagTask));
    ASSERT_NE(quest, nullptr);
    EXPECT_STREQ(quest->getAnimationManager()->getRunningSequenceName(), "e_yellow");
    // Clearing the plate's flag left the record's quest state alone, and that state is what the
    // flag can be restored from.
    EXPECT_EQ(npc->getInfo()->questState, 3);
}
