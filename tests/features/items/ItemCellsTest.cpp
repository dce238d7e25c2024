/*
 * Checks the widgets that draw a bag cell or an item icon: frame by quality, picture, count, lock,
 * grey and outdated masks, cool-down sweep and opening overlay. A case puts templates and items
 * into the bag store, builds a widget from an id or from explicit data, and reads back frame
 * names, textures and child nodes. A cell on stage hears of store changes through notifications,
 * so a case changes the data first, posts second and then looks. Time passes by stepping frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagTestSupport.h"
#include "core/CCNotificationCenter.h"
#include "ext/CCParticleSystemQuad.h"
#include "ui/widgets/ArticleSprite.h"
#include "features/items/BagItemCell.h"
#include "features/items/ColdSweep.h"
#include "features/items/ItemIcon.h"
#include "net/records/Pet.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCGLRenderer.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTextureCache.h"

USING_NS_CC;
using bagtest::ShippedBagWorld;

namespace {

// One second of stepped frames. Divisions round down: kFps / 10 is 4 frames, about 0.09 s, and
// kFps / 5 is 9.
constexpr unsigned kFps = 45;

// Looks the picture up in the cache by its full path and loads nothing, so the result is null
// until something has loaded that picture.
CCTexture2D* texture(const char* path) {
    return CCTextureCache::sharedTextureCache()->textureForKey(CCFileUtils::sharedFileUtils()->fullPathForFilename(path).c_str());
}

// Frames cut from one sheet share its texture, so cases compare the frame name as well where the
// exact frame matters.
CCTexture2D* frameTexture(const char* name) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    return frame ? frame->getTexture() : nullptr;
}

// The shipped frame's size (zero when it is not shipped).
CCSize frameSize(const char* name) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    return frame ? frame->getOriginalSize() : CCSizeZero;
}

// Item icon ids over the shipped pictures "icon/item/NNN.pvr.ccz": the image is the id divided by
// 1000; a remainder names the picture drawn under it.
constexpr int kIcon = 101000;
// 102101 / 1000 is 102 with a remainder of 101, so picture 102 goes over picture 101.
constexpr int kLayeredIcon = 102101;
constexpr int kOtherIcon = 102000;
// Divides to 99, for which no picture ships, so widgets given it have to fall back.
constexpr int kUnshippedIcon = 99000;

class ItemCellsTest : public ShippedBagWorld {
protected:
    Article coloured(int id, int icon, int8_t colour) {
        Article a = normal(id);
        a.setIcon(icon);
        a.setColorType(colour);
        return a;
    }
    // Writes to the store's item in place and tells nobody; a cell on stage learns of it from
    // postItemChange.
    void setState(long long itemId, int8_t state) { bag()->getItem(itemId)->state = state; }
    void postItemChange(long long itemId) {
        CCNotificationCenter::sharedNotificationCenter()->postNotification(BagDataManager::kItemChange,
                                                                           BoxedInt64::create(itemId));
    }
    // The root keeps the cell alive across stepped frames and brings it on screen, where it
    // follows the store.
    BagItemCell* onStage(BagItemCell* cell) {
        root()->addChild(cell);
        return cell;
    }
};

}  // namespace

// Both widgets have to agree on each value. The alternative set adds a 1 to the name but has no
// locked frame, so 7 gives bag_empty1.png there. Values outside the table, such as 8 and -1, give
// the empty frame of their set.
TEST_F(ItemCellsTest, FrameTableWithFallbacksForBothWidgets) {
    struct Case {
        int value;
        bool alt;
        const char* cell;
        const char* icon;
    };
    BagItemCell* cell = BagItemCell::create();
    ItemIcon* icon = ItemIcon::create();
    for (const Case& c : {Case{0, false, "bag_empty.png", "bag_empty.png"},
                          Case{0, true, "article_white1.png", "article_white1.png"},
                          Case{1, false, "article_green.png", "article_green.png"},
                          Case{3, true, "article_pink1.png", "article_pink1.png"},
                          Case{5, false, "article_purple.png", "article_purple.png"},
                          Case{5, true, "article_purple1.png", "article_purple1.png"},
                          Case{6, true, "bag_empty1.png", "bag_empty1.png"},
                          Case{7, false, "bag_locked.png", "bag_locked.png"},
                          Case{7, true, "bag_empty1.png", "bag_empty1.png"},
                          Case{8, false, "bag_empty.png", "bag_empty.png"},
                          Case{-1, true, "bag_empty1.png", "bag_empty1.png"}}) {
        cell->initWithItemId(-1, true, false, false, c.alt, true);
        EXPECT_STREQ(cell->getImageName(c.value), c.cell) << c.value << " " << c.alt;
        ASSERT_TRUE(icon->initItemIconWithData(1, kUnshippedIcon, c.value, 1, false, c.alt)) << "the shipped fallback icon";
        EXPECT_STREQ(icon->getImageName(c.value), c.icon) << c.value << " " << c.alt;
    }
}

// Id -1 makes an empty cell and -2 a locked one. In the alternative set both draw bag_empty1.png,
// so isLocked is what tells them apart.
TEST_F(ItemCellsTest, EmptyAndLockedCellIds) {
    struct Case {
        int64_t id;
        bool alt;
        const char* frame;
        bool locked;
    };
    for (const Case& c : {Case{-1, false, "bag_empty.png", false}, Case{-1, true, "bag_empty1.png", false},
                          Case{-2, false, "bag_locked.png", true}, Case{-2, true, "bag_empty1.png", true}}) {
        BagItemCell* cell = BagItemCell::create(c.id, false, true, false, c.alt, true);
        ASSERT_NE(cell, nullptr);
        EXPECT_STREQ(cell->getFrameName(), c.frame) << c.id << " " << c.alt;
        EXPECT_EQ(cell->getTexture(), frameTexture(c.frame));
        EXPECT_EQ(cell->isLocked(), c.locked);
        EXPECT_FALSE(cell->hasItem());
        EXPECT_TRUE(cell->isDoubleTouchMode());
    }
    BagItemCell* cell = BagItemCell::create(-2, true, false, false, false, true);
    cell->unlockCell(false);
    EXPECT_FALSE(cell->isLocked());
    EXPECT_STREQ(cell->getFrameName(), "bag_empty.png");

    cell = onStage(BagItemCell::create(-2, true, false, false, false, true));
    // The lock state goes at once while the picture waits: after 4 frames the locked frame still
    // shows, and after 13, about 0.29 s, the empty one and its burst do.
    cell->unlockCell(true);
    EXPECT_FALSE(cell->isLocked());
    stepFrames(kFps / 10);
    EXPECT_STREQ(cell->getFrameName(), "bag_locked.png") << "the frame changes after 0.2 s";
    EXPECT_EQ(cell->getChildrenCount(), 0u);
    stepFrames(kFps / 5);
    EXPECT_STREQ(cell->getFrameName(), "bag_empty.png");
    ASSERT_EQ(cell->getChildrenCount(), 1u);
    auto* burst = dynamic_cast<CCParticleSystemQuad*>(cell->getChildren()->objectAtIndex(0));
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getPosition(), CCPoint(frameSize("bag_empty.png").width / 2, frameSize("bag_empty.png").height / 2));
    stepFrames(2 * kFps);
    EXPECT_EQ(cell->getChildrenCount(), 0u) << "the burst removes itself";
}

// Item 900 has template 40, count 7 and a binding of 1. State 1 greys it and state 2 marks it
// outdated; the last argument of create makes a cell ignore the grey.
TEST_F(ItemCellsTest, ItemShowsFrameIconCountLockGreyAndOutdatedMask) {
    bag()->addNormalArticle(coloured(40, kIcon, 2));
    item(900, 40, 7, 1);
    setState(900, 1);
    BagItemCell* cell = BagItemCell::create(900, true, false, false, false, false);
    EXPECT_EQ(cell->getIdentifier(), 900);
    EXPECT_EQ(cell->getArticleId(), 40);
    EXPECT_STREQ(cell->getFrameName(), "article_blue.png");
    ASSERT_NE(cell->getImage(), nullptr);
    EXPECT_EQ(cell->getImage()->getTexture(), texture("icon/item/101.pvr.ccz"));
    ASSERT_NE(cell->getCountLabel(), nullptr);
    EXPECT_STREQ(cell->getCountLabel()->getString(), "7");
    ASSERT_NE(cell->getLockFlag(), nullptr);
    EXPECT_TRUE(cell->getLockFlag()->isVisible());
    // Nine in from the left edge and nine down from the top edge of the frame.
    EXPECT_EQ(cell->getLockFlag()->getPosition(), CCPoint(9, frameSize("article_blue.png").height - 9));
    ASSERT_NE(cell->getGrayMask(), nullptr);
    EXPECT_TRUE(cell->getIsGray());
    EXPECT_TRUE(cell->getGrayMask()->isVisible());
    EXPECT_EQ(cell->getChildByTag(BagItemCell::kOutdatedTag), nullptr);

    // The same grey item in a cell that ignores grey states.
    BagItemCell* ignoring = BagItemCell::create(900, true, false, false, false, true);
    EXPECT_FALSE(ignoring->getIsGray());
    ASSERT_NE(ignoring->getGrayMask(), nullptr);
    // The mask is built but hidden, so a null check alone would not tell a grey cell from an
    // ignoring one.
    EXPECT_FALSE(ignoring->getGrayMask()->isVisible());

    // On screen the cell follows the store's item changes, and only its own.
    onStage(cell);
    bag()->getItem(900)->count = 3;
    bag()->getItem(900)->binding = 0;
    setState(900, 2);
    item(901, 40, 9);
    // The store already holds 3 for item 900 when this goes out for 901, so a label still at 7
    // shows that the cell did not read its item again.
    postItemChange(901);
    EXPECT_STREQ(cell->getCountLabel()->getString(), "7");
    postItemChange(900);
    EXPECT_STREQ(cell->getCountLabel()->getString(), "3");
    EXPECT_FALSE(cell->getIsBinding());
    EXPECT_FALSE(cell->getLockFlag()->isVisible());
    EXPECT_FALSE(cell->getIsGray());
    CCNode* outdated = cell->getChildByTag(BagItemCell::kOutdatedTag);
    ASSERT_NE(outdated, nullptr);
    const CCSize mask = frameSize(BagItemCell::kOutdated);
    EXPECT_EQ(outdated->getPosition(), CCPoint(mask.width / 2, mask.height / 2)) << "over the cell from its corner";

    // With refresh off the cell keeps what it last drew, 3, though the store holds 5 and the
    // change is posted.
    cell->enabledAutoRefresh(false);
    bag()->getItem(900)->count = 5;
    postItemChange(900);
    EXPECT_STREQ(cell->getCountLabel()->getString(), "3");

    cell->clear_cell();
    EXPECT_EQ(cell->getArticleId(), -1);
    EXPECT_FALSE(cell->hasItem());
    EXPECT_EQ(cell->getLockFlag(), nullptr);
    EXPECT_EQ(cell->getGrayMask(), nullptr);
    EXPECT_EQ(cell->getChildrenCount(), 0u);
    EXPECT_STREQ(cell->getFrameName(), "bag_empty.png");
}

// The store knows the item but not template 41, so the cell looks empty until the template is
// added and its arrival posted. Filling in must keep what the owner set on the node, its position
// and tag.
TEST_F(ItemCellsTest, UnknownTemplateFillsInWhenItArrives) {
    item(700, 41, 2, 1);
    BagItemCell* cell = onStage(BagItemCell::create(700, true, false, false, true, true));
    cell->setPosition(CCPoint(30, 40));
    cell->setTag(12);
    EXPECT_STREQ(cell->getFrameName(), "bag_empty1.png");
    EXPECT_FALSE(cell->hasItem());
    EXPECT_EQ(cell->getImage(), nullptr);
    EXPECT_FALSE(cell->getIsBinding()) << "the lock waits for the template";

    // Another template's arrival changes nothing.
    bag()->addNormalArticle(coloured(42, kOtherIcon, 3));
    bag()->postNewArticleNotifi(42);
    EXPECT_FALSE(cell->hasItem());

    bag()->addNormalArticle(coloured(41, kLayeredIcon, 1));
    bag()->postNewArticleNotifi(41);
    EXPECT_TRUE(cell->hasItem());
    EXPECT_STREQ(cell->getFrameName(), "article_green1.png");
    ASSERT_NE(cell->getImage(), nullptr);
    // For a layered icon the cell's image carries the upper picture, 102. An ArticleSprite itself
    // carries the lower one and has the upper as its child.
    EXPECT_EQ(cell->getImage()->getTexture(), texture("icon/item/102.pvr.ccz"));
    EXPECT_TRUE(cell->getIsBinding());
    EXPECT_EQ(cell->getPosition(), CCPoint(30, 40));
    EXPECT_EQ(cell->getTag(), 12);

    // A template cell without a stored template shows the icon it was given.
    BagItemCell* reward = BagItemCell::createArticle(43, false, kOtherIcon, false);
    ASSERT_NE(reward->getImage(), nullptr);
    EXPECT_EQ(reward->getImage()->getTexture(), texture("icon/item/102.pvr.ccz"));
    EXPECT_FALSE(reward->hasItem());
    // An icon of -1 leaves nothing to show when the template is missing too.
    EXPECT_EQ(BagItemCell::createArticle(43, false, -1, false)->getImage(), nullptr);
}

// No store entry is needed: what the cell shows comes from the arguments. The id is above the
// 32-bit range and has to come back whole.
TEST_F(ItemCellsTest, ExplicitDataCell) {
    BagItemCell* cell = BagItemCell::createWithData(5000000001LL, kIcon, 4, 3, true, true, true, false, true);
    EXPECT_TRUE(cell->hasItem());
    EXPECT_EQ(cell->getIdentifier(), 5000000001LL);
    EXPECT_STREQ(cell->getFrameName(), "article_purple.png");
    EXPECT_TRUE(cell->getIsBinding());
    EXPECT_STREQ(cell->getCountLabel()->getString(), "3");
    EXPECT_TRUE(cell->isDoubleTouchMode());
    EXPECT_EQ(cell->getAnchorPoint(), CCPointZero);

    cell->hideBoxImage();
    // The cell itself is the frame's sprite, so the box goes by opacity; making the cell invisible
    // would take the icon and count with it.
    EXPECT_EQ(cell->getOpacity(), 0);
}

// The shipped fallback icon always reads; an unreadable one of the case's own, first on the search
// paths, shows a cell whose icon and fallback both fail.
TEST_F(ItemCellsTest, ADataCellWhoseIconAndFallbackCannotBeReadStaysEmpty) {
    // Picture 99 does not ship and 712, the fallback, cannot be decoded. A cell still comes back,
    // but as an empty one, disabled and without the double touch its arguments ask for.
    writeFile("icon/item/712.pvr.ccz", "not a picture");
    BagItemCell* missing = BagItemCell::createWithData(6, kUnshippedIcon, 4, 3, true, true, true, false, true);
    EXPECT_FALSE(missing->hasItem());
    EXPECT_STREQ(missing->getFrameName(), "bag_empty.png");
    EXPECT_FALSE(missing->isEnabled());
    EXPECT_FALSE(missing->isDoubleTouchMode());
}

// The template cools for 10 s, so a second is 10 percent: 4 s after the use 60 is left, 3 s later
// 30, and after 10 s nothing. The tolerance of 2.5 is a quarter of a second.
TEST_F(ItemCellsTest, CoolDownSweepsFromWhatIsLeft) {
    bag()->addUseableArticle(useable(50, 10000));
    item(800, 50);
    bag()->setColdOriginTimeForArticle(50);
    stepFrames(4 * kFps);

    BagItemCell* cell = BagItemCell::create(800, true, false, false, false, true);
    cell->setCanCold(true);
    onStage(cell);
    ASSERT_NE(cell->getColdTimer(), nullptr);
    EXPECT_TRUE(cell->getIsColding());
    EXPECT_TRUE(cell->getColdTimer()->isReverseDirection());
    EXPECT_NEAR(cell->getColdTimer()->getPercentage(), 60, 2.5);
    stepFrames(3 * kFps);
    EXPECT_NEAR(cell->getColdTimer()->getPercentage(), 30, 2.5);
    // Two frames past the full ten seconds, so rounding in the frame times cannot leave a last
    // sliver.
    stepFrames(3 * kFps + 2);
    EXPECT_FLOAT_EQ(cell->getColdTimer()->getPercentage(), 0);
    EXPECT_FALSE(cell->getIsColding());

    // A use starts a full sweep; the cancel of another template leaves it, its own stops it.
    bag()->makeArticleCold(50);
    EXPECT_TRUE(cell->getIsColding());
    EXPECT_FLOAT_EQ(cell->getColdTimer()->getPercentage(), 100);
    stepFrames(kFps);
    EXPECT_NEAR(cell->getColdTimer()->getPercentage(), 90, 2.5);
    bag()->addUseableArticle(useable(51, 5000));
    bag()->cleanArticleCold(51);
    EXPECT_TRUE(cell->getIsColding());
    bag()->cleanArticleCold(50);
    EXPECT_FALSE(cell->getIsColding());
    EXPECT_FLOAT_EQ(cell->getColdTimer()->getPercentage(), 0);
    stepFrames(kFps);
    EXPECT_FLOAT_EQ(cell->getColdTimer()->getPercentage(), 0) << "the sweep stays stopped";

    // Clearing a cooling cell takes its sweep; a new use builds a new one.
    bag()->makeArticleCold(50);
    cell->clear_cell();
    EXPECT_FALSE(cell->getIsColding());
    EXPECT_EQ(cell->getColdTimer(), nullptr);
    stepFrames(kFps);
    // The cell is still on stage, so setting it up again is enough for it to answer the next use.
    cell->initWithItemId(800, true, false, false, false, true);
    cell->setCanCold(true);
    bag()->makeArticleCold(50);
    ASSERT_NE(cell->getColdTimer(), nullptr);
    EXPECT_TRUE(cell->getIsColding());

    // Cells that do not show cool-downs and cells off screen ignore uses.
    BagItemCell* plain = onStage(BagItemCell::create(800, true, false, false, false, true));
    // setCanCold was not called on the plain cell, so it lets this use pass although it shows the
    // same item.
    bag()->makeArticleCold(50);
    EXPECT_FALSE(plain->getIsColding());
    cell->removeFromParentAndCleanup(true);
    cell->retain();
    cell->stopCold();
    bag()->makeArticleCold(50);
    EXPECT_FALSE(cell->getIsColding());
    cell->release();
}

// The overlay shows for 1 up to total whole seconds left. The extra half second in each case is
// cut off: 60.5 s counts as 60 and shows, 61.5 s as 61 and 0.5 s as 0, and neither shows.
TEST_F(ItemCellsTest, OpeningOverlayOnlyWithinTotalAndOnTheOpeningCell) {
    struct Case {
        int remainingSeconds;
        int total;
        bool shown;
    };
    const int64_t now = Global::Instance()->getServerTime();
    for (const Case& c : {Case{30, 60, true}, Case{60, 60, true}, Case{61, 60, false}, Case{0, 60, false},
                          Case{-5, 60, false}}) {
        BagItemCell* cell = BagItemCell::create(-1, true, false, false, false, true);
        cell->openingCell(now + c.remainingSeconds * 1000LL + 500, c.total);
        EXPECT_EQ(cell->isOpening(), c.shown) << c.remainingSeconds;
        EXPECT_EQ(cell->getOpeningOverlay() != nullptr, c.shown) << c.remainingSeconds;
        if (!c.shown) {
            EXPECT_EQ(cell->getOpeningEndTime(), -1);
        }
    }

    BagItemCell* cell = onStage(BagItemCell::create(-2, true, false, false, false, true));
    // The tag is the cell's index, which is matched against the index the store gives for the cell
    // being opened.
    cell->setTag(20);
    cell->openingCell(now + 15000, 60);
    ASSERT_NE(cell->getOpeningOverlay(), nullptr);
    EXPECT_EQ(cell->getOpeningEndTime(), now + 15000);
    auto* mask = static_cast<CCSprite*>(cell->getOpeningOverlay()->getChildren()->objectAtIndex(0));
    // 15 of 60 seconds left give 15 / 60 = 0.25 of the height, and the anchor on the bottom edge
    // makes the mask sink towards it.
    EXPECT_FLOAT_EQ(mask->getScaleY(), 0.25f);
    EXPECT_EQ(mask->getAnchorPoint(), CCPoint(0.5f, 0));

    // While the store names another cell the overlay is kept but hidden. The visibility is read
    // after a frame has passed, once the cell has had its update.
    bag()->setCurOpeningGridData(21, 15, 60, {});
    stepFrames();
    EXPECT_FALSE(cell->getOpeningOverlay()->isVisible());
    bag()->setCurOpeningGridData(20, 15, 60, {});
    stepFrames();
    EXPECT_TRUE(cell->getOpeningOverlay()->isVisible());

    cell->removeOpeningState();
    EXPECT_FALSE(cell->isOpening());
    EXPECT_EQ(cell->getOpeningOverlay(), nullptr);
    EXPECT_EQ(cell->getOpeningEndTime(), -1);
    stepFrames();

    // Clearing takes the overlay with the content; the cell keeps drawing.
    cell->openingCell(now + 15000, 60);
    cell->clear_cell();
    EXPECT_EQ(cell->getOpeningOverlay(), nullptr);
    EXPECT_FALSE(cell->isOpening());
    stepFrames();
}

// Counts of 1 and 0 get no label. The case with count 2 is also the bound one, so the lock is
// expected there and nowhere else in the table.
TEST_F(ItemCellsTest, ItemIconCountsLockAndFailures) {
    ItemIcon* empty = ItemIcon::create();
    EXPECT_EQ(empty->getContentSize(), CCSize(68, 68));
    EXPECT_EQ(empty->getItemId(), -1);

    struct Case {
        int count;
        const char* label;
    };
    for (const Case& c : {Case{1, nullptr}, Case{0, nullptr}, Case{2, "2"}, Case{25, "25"}}) {
        ItemIcon* icon = ItemIcon::createItemIconWithData(0x100000007LL, kIcon, 2, c.count, c.count == 2, false);
        ASSERT_NE(icon, nullptr);
        // The icon keeps 32 bits of the id: 0x100000007 loses its high word and leaves 7, whereas
        // a BagItemCell returns its id whole.
        EXPECT_EQ(icon->getItemId(), 7) << "the low word";
        EXPECT_EQ(icon->getNum(), c.count);
        EXPECT_EQ(icon->getContentSize(), frameSize("article_blue.png")) << "the quality frame's size";
        EXPECT_EQ(icon->getAnchorPoint(), CCPointZero);
        auto* label = static_cast<CCLabelTTF*>(icon->getCountLabel());
        if (!c.label) {
            EXPECT_EQ(label, nullptr) << c.count;
        } else {
            ASSERT_NE(label, nullptr) << c.count;
            EXPECT_STREQ(label->getString(), c.label);
            EXPECT_EQ(label->getPosition(), CCPoint(3, 10));
        }
        EXPECT_EQ(icon->getIsBinding(), c.count == 2);
        EXPECT_EQ(icon->getLockFlag() != nullptr, c.count == 2);
    }

    // Item and equipment icons need the stored template.
    auto* owned = new EquipItem();
    owned->itemId = 33;
    owned->articleId = 60;
    owned->count = 1;
    owned->strengthenLevel = 3;
    bag()->addItem(owned);
    // Item 33 is in the store but template 60 is not, so there is no quality or picture to draw
    // and no icon is made.
    EXPECT_EQ(ItemIcon::createItemIcon(bag()->getItem(33), false), nullptr);
    EXPECT_EQ(ItemIcon::createEquipIcon(owned, false, true), nullptr);
    EXPECT_EQ(ItemIcon::createItemIcon(nullptr, false), nullptr);
    bag()->addNormalArticle(coloured(60, kOtherIcon, 3));
    // The second argument picks the alternative frame set and the third asks for the level, so
    // level 3 stays unshown here.
    ItemIcon* equip = ItemIcon::createEquipIcon(owned, true, false);
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->getItemId(), 33);
    EXPECT_EQ(equip->getFrame()->getTexture(), frameTexture("article_pink1.png"));
    EXPECT_EQ(equip->getIcon()->getTexture(), texture("icon/item/102.pvr.ccz"));
    EXPECT_EQ(equip->getLevelLabel(), nullptr);

    ItemIcon* levelled = ItemIcon::createEquipIcon(owned, false, true);
    ASSERT_NE(levelled, nullptr);
    auto* level = dynamic_cast<CCLabelBMFont*>(levelled->getLevelLabel());
    ASSERT_NE(level, nullptr);
    EXPECT_STREQ(level->getString(), "+3");
    EXPECT_EQ(level->getPosition(), CCPoint(frameSize("article_pink.png").width - 5, 3));
    // Level 0 gets no label even when one is asked for, just as a count of 1 gets none.
    owned->strengthenLevel = 0;
    EXPECT_EQ(ItemIcon::createEquipIcon(owned, false, true)->getLevelLabel(), nullptr);
}

TEST_F(ItemCellsTest, PetIconHeadLevelAndFrame) {
    Pet pet;
    pet.setId(77);
    pet.setMonsterType(3);  // no head of its own ships: the shipped default head shows
    pet.setLevel(12);
    for (bool withFrame : {false, true}) {
        ItemIcon* icon = ItemIcon::createPetIcon(&pet, withFrame);
        ASSERT_NE(icon, nullptr);
        // Without a frame the side is the 68 of an empty icon; with one it is the frame's width,
        // and the head's centre and the level label move with it.
        const float side = withFrame ? frameSize("bag_empty.png").width : 68;
        EXPECT_EQ(icon->getContentSize(), CCSize(side, side));
        EXPECT_EQ(icon->getFrame() != nullptr, withFrame);
        EXPECT_EQ(icon->getItemId(), 77);
        EXPECT_EQ(icon->getNum(), 1);
        EXPECT_FLOAT_EQ(icon->getIcon()->getScale(), 0.8f);
        EXPECT_EQ(icon->getIcon()->getPosition(), CCPoint(side / 2, side / 2));
        auto* level = static_cast<CCLabelTTF*>(icon->getLevelLabel());
        ASSERT_NE(level, nullptr);
        EXPECT_STREQ(level->getString(), "12");
        EXPECT_EQ(level->getPosition(), CCPoint(side - 5, 3));
    }
}

// The shipped default head always reads; an unreadable one of the case's own, first on the search
// paths, shows that a pet without any head picture gets no icon.
TEST_F(ItemCellsTest, APetIconWithoutAnyHeadPictureIsNotMade) {
    // Neither a head for monster type 3 nor the default can be loaded now. A frame is asked for
    // and could still be drawn, but the result is null and not a frame with nothing in it.
    writeFile("icon/head/head_pet_default.pvr.ccz", "not a picture");
    Pet pet;
    pet.setId(77);
    pet.setMonsterType(3);
    EXPECT_EQ(ItemIcon::createPetIcon(&pet, true), nullptr);
}

// For 101000 there is no remainder, so the sprite is picture 101 and has no child. For 102101 the
// sprite is the lower picture, 101, with 102 as a child centred on it.
TEST_F(ItemCellsTest, ArticleSpriteImagesBadgeAndFrameFallback) {
    ArticleSprite* whole = ArticleSprite::create(kIcon);
    EXPECT_EQ(whole->getTexture(), texture("icon/item/101.pvr.ccz"));
    EXPECT_EQ(whole->getChildrenCount(), 0u);
    ArticleSprite* layered = ArticleSprite::create(kLayeredIcon);
    EXPECT_EQ(layered->getTexture(), texture("icon/item/101.pvr.ccz"));
    ASSERT_EQ(layered->getChildrenCount(), 1u);
    auto* over = static_cast<CCSprite*>(layered->getChildren()->objectAtIndex(0));
    EXPECT_EQ(over->getTexture(), texture("icon/item/102.pvr.ccz"));
    const CCSize base = layered->getContentSize();
    EXPECT_EQ(over->getPosition(), CCPoint(base.width / 2, base.height / 2));
    CCTexture2D* unshipped = ArticleSprite::create(kUnshippedIcon)->getTexture();
    // Checked first because the lookup gives null for a picture that is not loaded, and two nulls
    // would compare equal below.
    ASSERT_NE(texture("icon/item/001.pvr.ccz"), nullptr) << "the fallback picture ships";
    EXPECT_EQ(unshipped, texture("icon/item/001.pvr.ccz"));

    whole->setCount(1);
    EXPECT_EQ(whole->getCountLabel(), nullptr);
    whole->setCount(4);
    ASSERT_NE(whole->getCountLabel(), nullptr);
    EXPECT_STREQ(whole->getCountLabel()->getString(), "4");
    // A new number takes the place of the old one instead of adding a second label, hence the
    // single child.
    whole->setCount(9);
    EXPECT_STREQ(whole->getCountLabel()->getString(), "9");
    EXPECT_EQ(whole->getChildrenCount(), 1u);
    whole->setCount(0);
    EXPECT_EQ(whole->getCountLabel(), nullptr);
    EXPECT_EQ(whole->getChildrenCount(), 0u);

    CCSpriteFrame* fallback = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(ArticleSprite::kFallbackFrame);
    ASSERT_NE(fallback, nullptr) << "the fallback frame ships";
    // This name has no frame of its own, so the fallback comes back; a shipped name gives its own
    // frame.
    EXPECT_EQ(ArticleSprite::getSpriteFrame("bag_blue.png"), fallback);
    EXPECT_EQ(ArticleSprite::getSpriteFrame("article_blue.png")->getTexture(), frameTexture("article_blue.png"));
}

// The drawn rectangle is the box around the swept part. The sweep starts at the top: 25 percent in
// reverse is the upper left quarter, forward the upper right, and 50 in reverse the left half.
// Above 100 it stays at the whole mask.
TEST_F(ItemCellsTest, SweepDrawsOnlyTheSweptPart) {
    struct Case {
        float percent;
        bool reverse;
        CCRect part;  // of the mask, in halves of its sides
    };
    const CCSize mask = frameSize(ColdSweep::kMaskFrame);
    ASSERT_GT(mask.width, 0) << "the sweep's mask ships";
    ColdSweep* sweep = ColdSweep::create();
    ASSERT_NE(sweep, nullptr);
    sweep->setAnchorPoint(CCPointZero);
    sweep->setPosition(CCPoint(100, 100));
    root()->addChild(sweep);
    for (const Case& c : {Case{25, true, CCRect(0, 1, 1, 1)}, Case{25, false, CCRect(1, 1, 1, 1)},
                          Case{50, true, CCRect(0, 0, 1, 2)}, Case{100, true, CCRect(0, 0, 2, 2)},
                          Case{150, false, CCRect(0, 0, 2, 2)}}) {
        sweep->setReverseDirection(c.reverse);
        sweep->setPercentage(c.percent);
        stepFrames();
        const CCDrawRecord* record = drawn(sweep);
        ASSERT_NE(record, nullptr) << c.percent;
        const float w = mask.width / 2;
        const float h = mask.height / 2;
        // The mask's lower left corner is at (100, 100) and offsets count in half sides, so an
        // origin of (0, 1) means x 100 and y 100 plus half the mask's height.
        EXPECT_NEAR(record->worldRect.origin.x, 100 + c.part.origin.x * w, 0.01) << c.percent << " " << c.reverse;
        EXPECT_NEAR(record->worldRect.origin.y, 100 + c.part.origin.y * h, 0.01) << c.percent << " " << c.reverse;
        EXPECT_NEAR(record->worldRect.size.width, c.part.size.width * w, 0.01) << c.percent << " " << c.reverse;
        EXPECT_NEAR(record->worldRect.size.height, c.part.size.height * h, 0.01) << c.percent << " " << c.reverse;
    }
    // At 0 the sweep issues no draw at all, so the frame holds no record for it, not even one with
    // an empty rectangle.
    sweep->setPercentage(0);
    stepFrames();
    EXPECT_EQ(drawn(sweep), nullptr);
}
