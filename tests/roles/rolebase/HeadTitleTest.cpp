/*
 * Checks the plate above a role: where its name, gang, title and flag parts stand, how high it
 * rides, and how its labels are drawn. The fixture puts a map into the running scene and hands it
 * to Global, then each test adds players and works on the plate that getTitleLabel returns.
 * Setters change the plate's children at once, while its place on the map and the gang switch are
 * checked after a stepped frame. The last test compares whole rendered frames to show that labels
 * sharing a texture page look the same as labels with textures of their own.
 */
#include <gtest/gtest.h>

#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "app/player_setting_manager.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "features/social/ChatBubble.h"
#include "features/social/ChatManager.h"
#include "resources/ResManager.h"
#include "roles/HeadTitle.h"
#include "roles/ShiningLabel.h"
#include "gfx/CCImage.h"
#include <filesystem>
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "UiFrames.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCGLRenderer.h"
#include "gfx/CCLabelPages.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "ShippedWorld.h"
#include "world/GMapLayer.h"

USING_NS_CC;

namespace {
constexpr int kMapHeight = 1000;

class HeadTitleTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        map = GMapLayer::create();
        map->setMapWidth(2000);
        map->setMapHeight(kMapHeight);
        director()->getRunningScene()->addChild(map);
        // addToCurrentMap takes no map argument, so the map has to be registered here before a
        // test places a player.
        Global::Instance()->setMap(map);
    }
    void TearDown() override {
        // The chat hooks are emptied before the objects behind them are destroyed, so that a late
        // chat call cannot reach a registry that is gone. The map goes before Hero and Global, so
        // roles leave the stage while both still exist.
        ChatManager::setRoleFinder({});
        ChatManager::setHeadBubbleSink({});
        ChatManager::DestoryInstance();
        DataCenter::DestoryInstance();  // first, so the settings leave nothing behind
        player_setting_manager::DestoryInstance();
        map->removeFromParentAndCleanup(true);
        Hero::clearInstance();
        // A new registry installs the chat hooks again for the next test.
        RoleManager::DestoryInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    // Takes the place in map coordinates, where y grows downwards. Entering the map turns it into
    // node coordinates: map y 400 on this map of height 1000 becomes node y 600. The id is set
    // before the player enters, because roles register under the id they hold at that moment.
    // After autorelease the map keeps the player alive, so the returned pointer is only good while
    // the player stays there.
    PlayerBase* playerAt(int id, const CCPoint& mapPoint) {
        auto* player = new PlayerBase();
        player->init();
        player->autorelease();
        player->getInfo()->setId(id);
        player->setPosition(mapPoint);
        player->addToCurrentMap();
        return player;
    }
    GMapLayer* map = nullptr;
};
}  // namespace

TEST_F(HeadTitleTest, VisiblePartsStackUpwardsInTagOrder) {
    PlayerBase* player = playerAt(1, {300, 400});
    HeadTitle* plate = player->getTitleLabel();
    EXPECT_EQ(plate->getParent(), map) << "the plate stands on the map beside its role";
    plate->setName("Ann");
    plate->setLabelTitle("Hero of the Vale", ccc3(255, 255, 0));
    CCNode* name = plate->getChildByTag(HeadTitle::kTagName);
    CCNode* title = plate->getChildByTag(HeadTitle::kTagTitle);
    ASSERT_TRUE(name && title);
    EXPECT_FLOAT_EQ(name->getPositionY(), 0);
    EXPECT_FLOAT_EQ(title->getPositionY(), name->getContentSize().height) << "directly above the name";

    plate->setGangName("Wolves");
    CCNode* gang = plate->getChildByTag(HeadTitle::kTagGang);
    ASSERT_NE(gang, nullptr);
    // The gang name slips in between the two parts, so the title moves up by the gang label's
    // height although it was added earlier.
    EXPECT_FLOAT_EQ(gang->getPositionY(), name->getContentSize().height);
    EXPECT_FLOAT_EQ(title->getPositionY(), name->getContentSize().height + gang->getContentSize().height);

    // Turning the gang switch off hides every gang name on the next frame.
    Utility::Singleton<player_setting_manager>::Instance()->set_deny(HeadTitle::kDenyGangSetting, true, false);
    stepFrames(1);
    EXPECT_FALSE(gang->isVisible());
    // A hidden part takes no room: the title drops back to the height it had before the gang name
    // was set.
    EXPECT_FLOAT_EQ(title->getPositionY(), name->getContentSize().height);
    // An empty name removes the child altogether, unlike the switch, which only hides it.
    plate->setGangName("");
    EXPECT_EQ(plate->getChildByTag(HeadTitle::kTagGang), nullptr);
}

TEST_F(HeadTitleTest, FlagsStandSideBySideCentredOverThePlate) {
    PlayerBase* player = playerAt(1, {300, 400});
    HeadTitle* plate = player->getTitleLabel();
    plate->setXiaoYongFlag(true);
    plate->setTeamFlag(2);
    CCNode* row = plate->getChildByTag(HeadTitle::kTagFlags);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getChildrenCount(), 2u);
    // The brave flag starts at 0 and the team flag at 20. The row ends at 50, which leaves 30 for
    // the team flag.
    EXPECT_FLOAT_EQ(row->getContentSize().width, 50);
    EXPECT_FLOAT_EQ(row->getContentSize().height, 24);
    // An anchor of 0.5 across centres the row on its position, and 0 upwards makes it stand on its
    // lower edge.
    EXPECT_TRUE(row->getAnchorPoint().equals(CCPoint(0.5f, 0)));
    EXPECT_FLOAT_EQ(row->getChildByTag(kTitleFlagBrave)->getPositionX(), 0);
    EXPECT_FLOAT_EQ(row->getChildByTag(kTitleFlagTeam)->getPositionX(), 20);

    plate->setTeamFlag(7);  // no such state: the team flag goes
    // The row itself must survive here because the brave flag is still in it; it goes only with
    // its last flag.
    EXPECT_EQ(row->getChildByTag(kTitleFlagTeam), nullptr);
    plate->setXiaoYongFlag(false);
    EXPECT_EQ(plate->getChildByTag(HeadTitle::kTagFlags), nullptr) << "an empty row is removed";
}

TEST_F(HeadTitleTest, HeightsByCareerAndRidingState) {
    struct Case {
        int career, riding, expect;
    };
    // The height depends on both values: riding state 3 gives 180 for career 0 but 170 for career
    // 1. A career or riding state outside the known ones, such as career 4 or riding 5, gives 0.
    for (const Case& c : {Case{0, 0, 125}, Case{1, 0, 117}, Case{3, 0, 128}, Case{2, 1, 140}, Case{0, 2, 160},
                          Case{3, 4, 160}, Case{0, 3, 180}, Case{1, 3, 170}, Case{2, 5, 0}, Case{4, 0, 0}}) {
        EXPECT_EQ(HeadTitle::heightFor(c.career, c.riding), c.expect) << c.career << "/" << c.riding;
    }
    PlayerBase* player = playerAt(1, {300, 400});
    HeadTitle* plate = player->getTitleLabel();
    plate->setHeight(3, 3);
    // The new height shows in the position only once the plate has been updated by a frame.
    stepFrames(1);
    // Map y 400 is node y 600, and the height of 180 for career 3 in riding state 3 lifts the
    // plate to 780.
    EXPECT_TRUE(plate->getPosition().equals(CCPoint(300, kMapHeight - 400 + 180))) << "the plate rides above its role";
    // The order follows the role's map y of 400 and not the raised position of the plate.
    EXPECT_EQ(plate->getZOrder(), 400);
}

TEST_F(HeadTitleTest, ChatBubblesReachThePlateOfTheSpeaker) {
    PlayerBase* player = playerAt(7, {300, 400});
    RoleManager::Instance();  // installs the chat store's hooks
    // The call goes to the chat store, not to the plate. That the same bubble then turns up as a
    // child of the plate shows that the hook passed it on.
    ChatBubble* bubble = ChatManager::Instance()->showMsgOnRoleHead(player, "<|t|ffffff|20|hi>", 0);
    ASSERT_NE(bubble, nullptr);
    HeadTitle* plate = player->getTitleLabel();
    EXPECT_EQ(plate->getChildByTag(HeadTitle::kTagBubble), bubble);
    player->removeFromParentAndCleanup(true);
    EXPECT_EQ(plate->getChildByTag(HeadTitle::kTagBubble), nullptr) << "leaving the map drops the bubble";
}

TEST_F(HeadTitleTest, PictureTitlesAndTheVipStar) {
    // A title picture is named by the title table's data, which the shipped files do not hold.
    uitest::addFrame("title_hero.png", 60, 30);
    PlayerBase* player = playerAt(1, {300, 400});
    HeadTitle* plate = player->getTitleLabel();
    plate->setName("Ann");
    plate->setVipStar();
    // Called twice on purpose: the second call must neither add another star nor move the name
    // again. The shift of 8 below is half of a star 16 wide.
    plate->setVipStar();
    CCNode* name = plate->getChildByTag(HeadTitle::kTagName);
    EXPECT_EQ(name->getChildrenCount(), 1u) << "one star";
    EXPECT_FLOAT_EQ(name->getPositionX(), 8) << "the name moves right by half the star";

    // The picture only replaces a title whose text is already stored. This first call therefore
    // leaves no child, and the same call works after setLabelTitle.
    plate->setImageTitle("title_hero.png");
    EXPECT_EQ(plate->getChildByTag(HeadTitle::kTagTitle), nullptr) << "no title name stored yet";
    plate->setLabelTitle("Hero", ccc3(255, 255, 0));
    plate->setImageTitle("title_hero.png");
    // CCLabelTTF is itself a CCSprite, so this cast would also succeed on a text title. The second
    // cast below is what rules the text out.
    auto* picture = dynamic_cast<CCSprite*>(plate->getChildByTag(HeadTitle::kTagTitle));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(dynamic_cast<CCLabelTTF*>(picture), nullptr) << "the text title gave way to the picture";
    EXPECT_FLOAT_EQ(picture->getPositionY(), name->getContentSize().height);

    // The role is a player, so the call must leave the existing picture in place, checked by
    // comparing the pointer.
    plate->setNPCTitle("title_hero.png");
    EXPECT_EQ(plate->getChildByTag(HeadTitle::kTagTitle), picture) << "NPC titles only on NPCs";
}

TEST_F(HeadTitleTest, ShiningLabelsGlowSweepsLeftToRightOnceEveryThreeSeconds) {
    ShiningLabel* label = ShiningLabel::create("Champion");
    ASSERT_NE(label, nullptr);
    director()->getRunningScene()->addChild(label);
    EXPECT_EQ(label->getString(), "Champion");
    label->setColor(ccc3(255, 185, 115));
    EXPECT_EQ(label->getColor().g, 185);
    CCSprite* glow = label->getGlow();
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(glow->getScaleY(), 0.6f);
    EXPECT_FLOAT_EQ(glow->getSkewX(), 20);
    EXPECT_EQ(glow->getOpacity(), 150);
    EXPECT_EQ(glow->getBlendFunc().dst, 1u) << "additive";
    // The glow's x runs from -half to half, measured from the middle of the label.
    const float half = label->getLabel()->getContentSize().width / 2;
    ASSERT_GT(half, 0);
    stepFrames(1);
    EXPECT_NEAR(glow->getPositionX(), -half, half * 0.1f);
    // The sweep crosses the full width in one second, so after half a second the glow is near 0.
    director()->advance(0.5);
    EXPECT_NEAR(glow->getPositionX(), 0, half * 0.1f) << "halfway across after half a second";
    // About 1.5 seconds into the period the sweep is over and the glow waits at the right edge.
    director()->advance(1.0);
    EXPECT_NEAR(glow->getPositionX(), half, 0.5f) << "stays at the right edge until the period ends";
    // This brings the total to a little over 3.1 seconds, so the second sweep is about a tenth of
    // a second old and still left of the middle.
    director()->advance(1.6);
    EXPECT_LT(glow->getPositionX(), 0) << "the next sweep starts from the left";
    label->setString("Longer champion name");
    EXPECT_EQ(label->getString(), "Longer champion name");
    // A new text puts the glow back to the left edge at once, measured with the new label's width
    // and without a stepped frame.
    EXPECT_NEAR(glow->getPositionX(), -label->getLabel()->getContentSize().width / 2, 0.5f);
    label->removeFromParent();
}

TEST_F(HeadTitleTest, NamePlatesShareAPageAndKeepTheirPixels) {
    // Whole and fractional places and a scaled plate: the shared page must give the pixels of
    // textures of their own exactly, whatever the neighbours on the page.
    const char* names[] = {"Ann", "Borislav the Tall", "\xe5\xbc\xa0\xe4\xb8\x89", "Wu", "Lia-7", "Oswin", "Quentin", "MMMMMM"};
    std::vector<CCLabelTTF*> labels;
    for (int i = 0; i < 8; ++i) {
        // Quarter and half pixel steps in x and 33.3 in y give most plates fractional places. For
        // i = 1 that is x 110.75 and map y 666.7, which is node y 333.3. Such places are where
        // texture filtering could pull in a neighbour's pixels.
        PlayerBase* player = playerAt(i + 1, {40.0f + float(i) * 70.25f + (i % 2 ? 0.5f : 0.0f), float(kMapHeight) - 300.0f - float(i % 3) * 33.3f});
        HeadTitle* plate = player->getTitleLabel();
        plate->setName(names[i]);
        if (i == 5) plate->setScale(1.5f);
        auto* label = dynamic_cast<CCLabelTTF*>(plate->getChildByTag(HeadTitle::kTagName));
        ASSERT_NE(label, nullptr);
        // The plate was made before its role had a name: naming it gives it the stroke.
        EXPECT_EQ(label->getShaderProgramObject(), CCShaderCache::sharedShaderCache()->programForKey(kLabelStrokeShader))
            << names[i];
        stepFrames(1);
        ASSERT_NE(label->pageSlot().page, nullptr) << names[i];
        // The first label is compared with itself because there is nothing before it; each later
        // one must be on the first label's page.
        EXPECT_EQ(label->pageSlot().page, labels.empty() ? label->pageSlot().page : labels[0]->pageSlot().page);
        labels.push_back(label);
    }
    auto* renderer = CCGLRenderer::sharedRenderer();
    struct Frame {
        std::vector<unsigned char> pixels;
        std::vector<CCDrawRecord> log;
        unsigned draws = 0;
    };
    // Steps one frame and collects its pixels, draw log and number of draw calls together, so that
    // the three describe the same frame.
    auto draw = [&] {
        Frame f;
        stepFrames(1);
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->readFramePixels(&f.pixels, &w, &h));
        f.log = renderer->lastFrameLog();
        f.draws = renderer->drawCallsInLastFrame();
        return f;
    };
    const Frame paged = draw();
    renderer->setBatching(false);  // node by node, each plate with its own rectangle
    const Frame pagedOneByOne = draw();
    // Batching has to be on again before the next captures, because the draw counts compared
    // further down must both come from batched frames.
    renderer->setBatching(true);
    EXPECT_TRUE(paged.pixels == pagedOneByOne.pixels) << "the batched plates draw other pixels";
    for (CCLabelTTF* label : labels) {
        const CCDrawRecord* r = renderer->findInLastFrame(label);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->isVisible());
    }
    CCLabelPages::shared()->setEnabled(false);
    // Switching sharing off and on makes each label choose its texture again. With the pages
    // disabled it must end up without a page slot.
    for (CCLabelTTF* label : labels) {
        label->setSharesPages(false);
        label->setSharesPages(true);
        EXPECT_EQ(label->pageSlot().page, nullptr);
    }
    const Frame own = draw();
    // The plain path (the texture's own filtering, taps in fractions of the texture) draws the
    // same plates but for rounding: the texel path filters with whole-number weights of its own.
    for (CCLabelTTF* label : labels) label->setSharesPages(false);
    const Frame plain = draw();
    // Holds the largest difference of any one colour or alpha byte, on a scale of 0 to 255. Both
    // frames must have the same size, since one index reads both.
    int worst = 0;
    for (size_t i = 0; i < plain.pixels.size(); ++i) {
        int d = std::abs(int(plain.pixels[i]) - int(own.pixels[i]));
        worst = std::max(worst, d);
    }
    EXPECT_LE(worst, 2) << "the texel path strays from the plain one";
    // The pages are enabled again, but the labels still have sharing switched off, so no slot and
    // no page may be left.
    CCLabelPages::shared()->setEnabled(true);
    EXPECT_EQ(CCLabelPages::shared()->slotCount(), 0u) << "the slots go with the pictures that left";
    EXPECT_EQ(CCLabelPages::shared()->pageCount(), 0u) << "an empty page goes";
    EXPECT_TRUE(paged.pixels == own.pixels) << "a plate on the shared page draws other pixels";
    size_t lit = 0;
    // Pixels are four bytes each, and the comparison adds 1 for a pixel whose red, green and blue
    // sum above 0; alpha is left out. Without this count two black frames would pass every
    // comparison of pixels.
    for (size_t i = 0; i < own.pixels.size(); i += 4) lit += own.pixels[i] + own.pixels[i + 1] + own.pixels[i + 2] > 0;
    EXPECT_GT(lit, 200u) << "the plates show";
    // The frame with textures of its own must need at least seven draws more, which is what eight
    // plates save when they merge into one draw.
    EXPECT_LT(paged.draws + 6, own.draws) << "the plates on one page share draws";
    ASSERT_EQ(paged.log.size(), own.log.size());
    // Sharing a page may change how draws are merged but not which nodes are drawn, in what order
    // or with which program.
    for (size_t i = 0; i < paged.log.size(); ++i) {
        EXPECT_EQ(paged.log[i].node, own.log[i].node);
        EXPECT_EQ(paged.log[i].program, own.log[i].program);
        // The HUD's sprites move from frame to frame; the plates stand still.
        if (paged.log[i].kind == "label") {
            EXPECT_TRUE(paged.log[i].worldRect.equals(own.log[i].worldRect)) << i;
        }
    }

    // Back on the page; a new text takes a new slot and frees the old one.
    for (CCLabelTTF* label : labels) {
        label->setSharesPages(false);
        label->setSharesPages(true);
    }
    EXPECT_EQ(CCLabelPages::shared()->slotCount(), 8u);
    // Kept as a copy, since label 0 moves to another slot with the next call and the old place is
    // needed for the last checks.
    const CCLabelPages::Slot before = labels[0]->pageSlot();
    labels[0]->setString("Annabel of the Long Road");
    const CCLabelPages::Slot after = labels[0]->pageSlot();
    // A different span or a different shelf is enough to show that the text moved.
    EXPECT_TRUE(after.page && (after.spanX != before.spanX || after.shelfY != before.shelfY));
    // Still eight: the old slot was given back and not held beside the new one.
    EXPECT_EQ(CCLabelPages::shared()->slotCount(), 8u);
    labels[1]->setString("Bo");  // fits the span Ann left
    // Both span and shelf must match, which shows that freed room on the page is used again.
    EXPECT_EQ(labels[1]->pageSlot().spanX, before.spanX);
    EXPECT_EQ(labels[1]->pageSlot().shelfY, before.shelfY);
}
