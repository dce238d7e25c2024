/*
 * Drives the pet skill widgets with hand-made records: the icon cell, the tip and its markup text,
 * the page with its two grids, and the possession summary. Records come from skill() and go by
 * pointer into a create or init call; the checks then read ids, labels, textures and text back
 * through getters. PetSkillViewsTest puts the icons and the number font in place first, because a
 * cell picks its texture while it is being filled. AttachedInfoTest adds pets to the shared
 * PetDataManager, where the summary looks them up by id.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "NpkWriter.h"
#include "ShippedWorld.h"
#include "UiFrames.h"
#include "gfx/CCSpriteFrameCache.h"
#include "app/Strings.h"
#include "gfx/CCFileUtils.h"
#include "features/pets/AttachedInfoView.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/PetSkill.h"
#include "features/pets/PetSkillCell.h"
#include "features/pets/PetSkillInfoView.h"
#include "gfx/CCImage.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCSprite.h"
#include "gfx/CCTextureCache.h"
#include "resources/ResManager.h"
#include "ui/widgets/OutsideLight.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;

namespace {

// Builds a record whose texts can be told apart by id: 71 gives the name Skill71 and the extra
// text "+71 def". Mind the argument order, with lock before type and maximum level: skill(3, 2, 5,
// 0, 1, 10) is id 3 at level 2 of 10 with icon 5, unlocked, of type 1.
PetSkillPojo skill(int32_t id, int8_t level, int16_t icon, int8_t lock = 0, int8_t type = 0, int8_t maxLevel = 10) {
    PetSkillPojo s;
    s.skillId = id;
    s.skillLevel = level;
    // The icon id travels in value: a cell made from a record with 77 here reports 77 from
    // getSkillIconId().
    s.value = icon;
    s.lockFlag = lock;
    s.skillType = type;
    s.maxLevel = maxLevel;
    s.name = "Skill" + std::to_string(id);
    // The required levels 12 and 30 differ, and so do the two descriptions below, so a text that
    // mixed up the current and the next level would not match.
    s.requiredLevel = 12;
    s.nextRequiredLevel = 30;
    s.description = "<|t|ffffff|20|now>";
    s.nextDescription = "<|t|a6a6a6|20|next>";
    s.extraText = "+" + std::to_string(id) + " def";
    return s;
}

class PetSkillViewsTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        // The base goes first: the icons and the font are written under its resource root, and
        // root() is used below.
        ShippedWorld::SetUp();
        // The shipped program has no skill icons or bitmap fonts yet: the case brings its own.
        addIcon(101, 60);
        // Icon 5 is the ordinary one and 101 the fallback. Their sides differ, 50 and 60, and the
        // cell test works out the lock's place from the 50.
        addIcon(5, 50);
        writeFont();
        m_window = CCNode::create();
        root()->addChild(m_window, 1);
    }
    void TearDown() override {
        // The widgets leave the scene while the manager and the world still stand. Dropping the
        // manager afterwards keeps the pets of one case out of the next.
        root()->removeAllChildren();
        PetDataManager::DestoryInstance();
        ShippedWorld::TearDown();
    }

    // A texture for the icon file, held by the cache under the key a load would use.
    void addIcon(int id, int side) {
        const std::string path = "icon/petSkill/petSkill_icon_" + std::to_string(id) + ".pvr.ccz";
        // The file is a single byte and could not be decoded as a picture; it gives the path
        // something to resolve to, while the pixels come from the texture registered next.
        writeFile(path, "x");
        uitest::addPicture(path, side, side);
    }
    // Looks the texture up by full path, so a test can compare pointers with the one a cell shows.
    // Nothing is loaded here: an icon that was not added gives null.
    CCTexture2D* icon(int id) {
        const std::string path = "icon/petSkill/petSkill_icon_" + std::to_string(id) + ".pvr.ccz";
        return CCTextureCache::sharedTextureCache()->textureForKey(
            CCFileUtils::sharedFileUtils()->fullPathForFilename(path.c_str()).c_str());
    }
    void writeFont() {
        // Text form of a bitmap font with the ten digits, enough for level numbers. The texture
        // size given here, 128 by 32, has to match the picture saved below.
        std::string fnt = "info face=\"d\" size=20\ncommon lineHeight=20 base=16 scaleW=128 scaleH=32 pages=1\n"
                          "page id=0 file=\"digits.png\"\nchars count=10\n";
        for (int c = 0; c < 10; ++c) {
            // Glyphs are 8 pixels wide and side by side: '0' has id 48 at x 0, '9' has id 57 at x
            // 72 and ends at 80, well inside the 128.
            fnt += "char id=" + std::to_string('0' + c) + " x=" + std::to_string(c * 8) +
                   " y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=0\n";
        }
        writeFile("font/font_number.fnt", fnt);
        // Four bytes a pixel at full value, 16384 in all: a plain white, opaque sheet. The digits
        // need no shape, since the tests read strings and not pixels.
        std::vector<unsigned char> pixels(128 * 32 * 4, 255);
        CCImage image;
        image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFmtRawData, 128, 32);
        image.saveToFile((resourceRoot() + "font/digits.png").c_str(), false);
    }
    // The count is unsigned; the cast lets it be compared with plain int literals without a
    // signedness warning.
    static int childCount(CCNode* node) { return static_cast<int>(node->getChildrenCount()); }

    CCNode* m_window = nullptr;
};

// --- cells

TEST_F(PetSkillViewsTest, CellShowsTheRecordOrAnEmptySlot) {
    struct Case {
        const char* name;
        bool hasRecord;
        PetSkillPojo record;
        int32_t id;
        bool enabled;
        bool lockShown;
        // Also picks the branch in the loop: null stands for a slot without a skill, where the
        // lock and icon columns are not looked at.
        const char* level;
        int iconFile;  // 0 = the empty frame
    };
    // 200 does not fit a signed byte and is stored as -56. The cell has to read the byte as
    // unsigned to show "200".
    PetSkillPojo high = skill(9, static_cast<int8_t>(200), 5);
    for (const Case& c : {Case{"no record", false, {}, -1, false, false, nullptr, 0},
                          Case{"empty slot", true, skill(0, 3, 5), -1, false, false, nullptr, 0},
                          Case{"negative id", true, skill(-4, 3, 5), -1, false, false, nullptr, 0},
                          Case{"open skill", true, skill(7, 3, 5), 7, true, false, "3", 5},
                          Case{"locked skill", true, skill(8, 1, 5, 1), 8, true, true, "1", 5},
                          Case{"level past 127", true, high, 9, true, false, "200", 5}}) {
        SCOPED_TRACE(c.name);
        // The table row is const in this loop, so the cell gets the address of a copy. The copy
        // lives until the end of the pass, longer than the checks below.
        PetSkillPojo record = c.record;
        PetSkillCell* cell = PetSkillCell::create(c.hasRecord ? &record : nullptr, true);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getSkillId(), c.id);
        EXPECT_EQ(cell->isEnabled(), c.enabled);
        if (!c.level) {
            EXPECT_EQ(cell->getLevelLabel(), nullptr);
            EXPECT_EQ(childCount(cell), 0);
            // The empty slot has a fixed width of 72, although the records for the empty rows also
            // name icon 5, which is 50 wide.
            EXPECT_FLOAT_EQ(cell->getContentSize().width, 72);
            continue;
        }
        EXPECT_EQ(cell->getTexture(), icon(c.iconFile));
        EXPECT_TRUE(cell->isDoubleTouchMode());
        ASSERT_NE(cell->getLockFlag(), nullptr);
        EXPECT_EQ(cell->getLockFlag()->isVisible(), c.lockShown);
        // Four units in from the left and four down from the top of the 50 unit icon: x 4, y 46.
        EXPECT_EQ(cell->getLockFlag()->getPosition(), CCPoint(4, 50 - 4));
        EXPECT_FLOAT_EQ(cell->getLockFlag()->getScale(), 1.5f);
        ASSERT_NE(cell->getLevelLabel(), nullptr);
        EXPECT_STREQ(cell->getLevelLabel()->getString(), c.level);
        // The label hangs under the level box, not under the cell, so its position (15, 10) is
        // relative to the box, and a filled cell has two direct children rather than three.
        EXPECT_EQ(cell->getLevelLabel()->getParent(), cell->getLevelBox());
        EXPECT_EQ(cell->getLevelLabel()->getPosition(), CCPoint(15, 10));
    }
}

TEST_F(PetSkillViewsTest, MissingIconFallsBackTo101AndLogs) {
    // No icon 77 was added in SetUp, so the lookup misses and the cell has to take the fallback
    // texture.
    PetSkillPojo record = skill(3, 2, 77);
    testing::internal::CaptureStderr();
    PetSkillCell* cell = PetSkillCell::create(&record, false);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getTexture(), icon(101));
    // The id asked for is kept even though another picture is shown.
    EXPECT_EQ(cell->getSkillIconId(), 77);
    EXPECT_NE(log.find("execute PetSkillCell::getIconTexture error! could not find the file: "
                       "icon/petSkill/petSkill_icon_77.pvr.ccz"),
              std::string::npos)
        << log;
    EXPECT_FALSE(cell->isDoubleTouchMode());
}

TEST_F(PetSkillViewsTest, RefillKeepsOneSetOfDecorationsAndCleaningDisables) {
    // Starts locked so that the refill has to hide the lock, not merely leave it hidden.
    PetSkillPojo first = skill(3, 2, 5, 1);
    PetSkillCell* cell = PetSkillCell::create(&first, true);
    ASSERT_NE(cell, nullptr);
    CCSprite* box = cell->getLevelBox();
    PetSkillPojo second = skill(4, 6, 5, 0);
    // Filling a live cell again must reuse its level box and lock. Adding new ones would give four
    // children here and stack the old number under the new one.
    ASSERT_TRUE(cell->initWithSkillInfo(&second, true));
    EXPECT_EQ(cell->getLevelBox(), box);
    EXPECT_EQ(childCount(cell), 2);
    EXPECT_FALSE(cell->getLockFlag()->isVisible());
    EXPECT_STREQ(cell->getLevelLabel()->getString(), "6");

    // Cleaning drops the decorations and clears the pointer to the box. A pointer left behind
    // would make the next fill write to a removed node.
    cell->cleanCell();
    EXPECT_EQ(childCount(cell), 0);
    EXPECT_EQ(cell->getLevelBox(), nullptr);
    EXPECT_FALSE(cell->isEnabled());
    EXPECT_EQ(cell->getSkillId(), -1);
    // Filled again after cleaning, the decorations come back.
    ASSERT_TRUE(cell->initWithSkillInfo(&first, true));
    EXPECT_EQ(childCount(cell), 2);
    EXPECT_TRUE(cell->isEnabled());
}

TEST_F(PetSkillViewsTest, MissingDecorationFrameFailsTheFill) {
    // The shipped art has the frame: the case takes it away.
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrameByName("num_box.png");
    PetSkillPojo record = skill(3, 2, 5);
    // A fill that cannot build its decorations fails as a whole: create returns null rather than a
    // cell without its level box.
    EXPECT_EQ(PetSkillCell::create(&record, true), nullptr);
    // An empty slot needs no decoration.
    PetSkillPojo empty = skill(0, 0, 0);
    EXPECT_NE(PetSkillCell::create(&empty, true), nullptr);
}

// --- tip text

TEST_F(PetSkillViewsTest, TipTextBelowMaxLevelCarriesTheNextLevel) {
    // Level 2 of 10 with type 1, so the text carries both the current and the next block, with the
    // passive wording in each.
    PetSkillPojo record = skill(3, 2, 5, 0, 1, 10);
    // The current block shows its requirement of 12 and "now" in ffffff; the next block repeats
    // that pattern in a6a6a6 with 30 and "next". The whole string is compared, so a changed break,
    // colour or size fails here too.
    const std::string expected =
        "<|t|ffff00|20|Skill3><|c><|t|ffff00|20|技能等级：2><|c><|t|ffff00|20|最高等级：10><|c>"
        "<|t|ffffff|20|需要灵兽等级：12><|c><|b><|t|ffff00|20|被动技能><|c><|t|ffffff|20|now><|c><|b>"
        "<|t|ffffff|20|下一级：><|c><|t|a6a6a6|20|需要灵兽等级：30><|c><|b><|t|a6a6a6|20|被动效果><|c>"
        "<|t|a6a6a6|20|next>";
    EXPECT_EQ(PetSkillInfoView::createInfoStr(&record), expected);
}

// The next-level block depends on level being below maxLevel: 2 of 10 has it, 10 of 10 and 11 of
// 10 do not. In the last row the maximum of 200 is stored as -56; compared as signed, 100 would
// count as past it and the block would vanish.
TEST_F(PetSkillViewsTest, TipTextByLevelAndType) {
    struct Case {
        const char* name;
        int8_t level;
        int8_t maxLevel;
        int8_t type;
        bool nextBlock;
        const char* typeText;
        const char* kindText;
    };
    for (const Case& c : {Case{"at max level", 10, 10, 1, false, "被动技能", nullptr},
                          Case{"past max level", 11, 10, 0, false, "主动技能", nullptr},
                          Case{"type 0 below max", 2, 10, 0, true, "主动技能", "主动效果"},
                          Case{"type 1 below max", 2, 10, 1, true, "被动技能", "被动效果"},
                          Case{"unsigned levels", 100, static_cast<int8_t>(200), 1, true, "被动技能", "被动效果"}}) {
        SCOPED_TRACE(c.name);
        PetSkillPojo record = skill(3, c.level, 5, 0, c.type, c.maxLevel);
        const std::string text = PetSkillInfoView::createInfoStr(&record);
        // The bar and the closing bracket pin the words to a whole text item, so they are not
        // matched inside a longer text.
        EXPECT_NE(text.find(std::string("|") + c.typeText + ">"), std::string::npos) << text;
        EXPECT_EQ(text.find("下一级：") != std::string::npos, c.nextBlock) << text;
        // The end of the text tells the two forms apart: below the maximum it closes with the grey
        // effect heading and "next", otherwise with the current description "now".
        const std::string tail = c.nextBlock ? std::string("<|t|a6a6a6|20|") + c.kindText + "><|c><|t|a6a6a6|20|next>"
                                             : std::string("<|t|ffffff|20|now>");
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    }
    // Id 0 marks an empty slot. It yields an empty text, just as null does.
    PetSkillPojo empty = skill(0, 1, 5);
    EXPECT_EQ(PetSkillInfoView::createInfoStr(&empty), "");
    EXPECT_EQ(PetSkillInfoView::createInfoStr(nullptr), "");
}

TEST_F(PetSkillViewsTest, TipNamesFromTheServerStayText) {
    PetSkillPojo record = skill(3, 2, 5);
    // The name is written in the markup's own syntax. It must come out as characters to show: if
    // the tag got through, a name could put a picture into the tip.
    record.name = "<|i|1|x.png>";
    const std::string text = PetSkillInfoView::createInfoStr(&record);
    EXPECT_EQ(text.find("<|i|"), std::string::npos) << text;
}

// --- tip view

TEST_F(PetSkillViewsTest, TipIsMadeOnlyForARecordAndKeepsItsTextOnABadRefill) {
    EXPECT_EQ(PetSkillInfoView::createWithPetSkill(nullptr, CCSize(350, 410)), nullptr);
    PetSkillPojo empty = skill(0, 1, 5);
    EXPECT_EQ(PetSkillInfoView::createWithPetSkill(&empty, CCSize(350, 410)), nullptr);

    // This record is level 2 of 10; the one used for the refill further down is 10 of 10, so their
    // texts differ in more than the name.
    PetSkillPojo record = skill(3, 2, 5);
    PetSkillInfoView* tip = PetSkillInfoView::createWithPetSkill(&record, CCSize(350, 410));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(static_cast<PetSkillInfoView*>(PetSkillInfoView::singleton), tip);
    EXPECT_EQ(tip->getAnchorPoint(), CCPoint(0, 0));
    EXPECT_EQ(tip->getContentSize(), CCSize(350, 410));
    ASSERT_NE(tip->getInfoArea(), nullptr);
    EXPECT_EQ(tip->getInfoArea()->getText(), PetSkillInfoView::createInfoStr(&record));
    EXPECT_EQ(tip->getInfoArea()->getViewSize(), CCSize(350, 410));

    // Held so the checks can tell a refilled text area from a new one.
    UDFormatText* area = tip->getInfoArea();
    // A refill with an empty record reports failure and must do so before touching the area, which
    // still has the old text.
    EXPECT_FALSE(tip->initWithPetSkill(&empty, CCSize(350, 410)));
    EXPECT_EQ(area->getText(), PetSkillInfoView::createInfoStr(&record));
    PetSkillPojo other = skill(4, 10, 5, 0, 0, 10);
    EXPECT_TRUE(tip->initWithPetSkill(&other, CCSize(350, 410)));
    EXPECT_EQ(tip->getInfoArea(), area);
    EXPECT_EQ(area->getText(), PetSkillInfoView::createInfoStr(&other));
}

TEST_F(PetSkillViewsTest, TipClaimsTouchesInsideAndClosesOnTouchesOutside) {
    PetSkillPojo record = skill(3, 2, 5);
    PetSkillInfoView* tip = PetSkillInfoView::createWithPetSkill(&record, CCSize(350, 410));
    ASSERT_NE(tip, nullptr);
    // Anchored at its lower left corner, the tip covers x 10 to 360 and y 40 to 450: (100, 100)
    // falls inside, (700, 300) outside.
    tip->setPosition(CCPoint(10, 40));
    m_window->addChild(tip);
    stepFrames(1);
    touch().tap(CCPoint(100, 100));
    stepFrames(1);
    EXPECT_EQ(tip->getParent(), m_window);
    // The scene's own handler saw no touch begin, so the tip swallowed the one inside it.
    EXPECT_EQ(sceneHandler()->began, 0);
    touch().tap(CCPoint(700, 300));
    stepFrames(1);
    // Closing must clear the singleton as well as leave the parent, or later code would reach a
    // tip that is gone.
    EXPECT_EQ(static_cast<PetSkillInfoView*>(PetSkillInfoView::singleton), nullptr);
    EXPECT_EQ(m_window->getChildrenCount(), 0u);
}

// --- skill page

class SelectRecorder : public PetSkillDelegate {
public:
    // Keeps the raw pointers, so a test can check that the very record of the pet was handed over
    // and not a copy. They stay valid while the pet's skill vector is neither resized nor
    // destroyed.
    void PetSkillSelectCallBack(PetSkillPojo* skill) override { picked.push_back(skill); }
    std::vector<PetSkillPojo*> picked;
};

TEST_F(PetSkillViewsTest, SkillPageNeedsAPetAndItsLayout) {
    EXPECT_EQ(PetSkill::createWithPet(nullptr), nullptr);  // no layout either
    EXPECT_EQ(PetSkill::createWithPet(nullptr), nullptr);
    Pet pet;
    pet.setId(12);
    PetSkill* page = PetSkill::createWithPet(&pet);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPetId(), 12);
    // A pet without skills still gets a page; -1 says that nothing is selected.
    EXPECT_EQ(page->getSelectSkillId(), -1);
    expectLogLines();  // the first read names the missing file
}

TEST_F(PetSkillViewsTest, SkillPageShowsFightAndAttachSlotsWithEmptyCellsForMissingRecords) {
    Pet pet;
    pet.setId(12);
    // Fight slots 0 to 6 (slot 1 empty), attach slot 7 and 8; slots 9 on missing.
    for (int i = 0; i < 9; ++i) pet.skills.push_back(skill(i == 1 ? 0 : 100 + i, 1, 5));
    PetSkill* page = PetSkill::createWithPet(&pet);
    ASSERT_NE(page, nullptr);
    m_window->addChild(page);
    UDPageViewGrid* fight = page->getFightGrid();
    UDPageViewGrid* attach = page->getAttachGrid();
    ASSERT_NE(fight, nullptr);
    ASSERT_NE(attach, nullptr);
    EXPECT_EQ(fight->getPosition(), CCPoint(80, 140));
    EXPECT_EQ(attach->getPosition(), CCPoint(80, -20));
    EXPECT_FALSE(fight->isTouchEnabled());
    // The grids keep their 7 and 6 cells whatever the number of records; places past the last
    // record are filled with plain cells.
    EXPECT_EQ(fight->getContainer()->getChildrenCount(), 7u);
    EXPECT_EQ(attach->getContainer()->getChildrenCount(), 6u);

    auto idAt = [](UDPageViewGrid* grid, int index) {
        // Tells two kinds of empty place apart: a record with id 0 still makes a PetSkillCell that
        // reports -1, while a missing record leaves a cell of another type, shown here as -100.
        auto* cell = dynamic_cast<PetSkillCell*>(grid->getCellAtIndex(index));
        return cell ? cell->getSkillId() : -100;  // -100: a plain empty cell
    };
    EXPECT_EQ(idAt(fight, 0), 100);
    EXPECT_EQ(idAt(fight, 1), -1);
    EXPECT_EQ(idAt(fight, 6), 106);
    EXPECT_EQ(idAt(attach, 0), 107);
    EXPECT_EQ(idAt(attach, 1), 108);
    for (int i = 2; i < 6; ++i) EXPECT_EQ(idAt(attach, i), -100) << i;
    ASSERT_NE(attach->getCellAtIndex(5), nullptr);

    // A pet with fewer records refreshes the same grids.
    Pet small;
    small.setId(13);
    small.skills.push_back(skill(200, 1, 5));
    ASSERT_TRUE(page->initWithPet(&small));
    EXPECT_EQ(page->getFightGrid(), fight);
    EXPECT_EQ(idAt(fight, 0), 200);
    // Was -1 for the first pet, whose record 1 was empty. This pet has no record 1 at all, so the
    // skill cell must have been replaced by a plain one.
    EXPECT_EQ(idAt(fight, 1), -100);
    EXPECT_EQ(idAt(attach, 0), -100);
}

TEST_F(PetSkillViewsTest, TouchedSkillMovesTheGlowAndReachesTheDelegate) {
    Pet pet;
    pet.setId(12);
    // Record 2 is the empty slot this time, and attach cell 4 would need record 11, which does not
    // exist.
    for (int i = 0; i < 9; ++i) pet.skills.push_back(skill(i == 2 ? 0 : 100 + i, 1, 5));
    PetSkill* page = PetSkill::createWithPet(&pet);
    ASSERT_NE(page, nullptr);
    m_window->addChild(page);
    SelectRecorder recorder;
    page->setDelegate(&recorder);
    EXPECT_EQ(page->getDelegate(), &recorder);
    UDPageViewGrid* fight = page->getFightGrid();
    UDPageViewGrid* attach = page->getAttachGrid();

    // An empty slot and a plain cell do nothing.
    page->pageCellTouchedForTimes(fight, fight->getCellAtIndex(2), 1);
    page->pageCellTouchedForTimes(attach, attach->getCellAtIndex(4), 1);
    EXPECT_TRUE(recorder.picked.empty());
    EXPECT_EQ(page->getSelectLight(), nullptr);

    UDPageCell* cell = attach->getCellAtIndex(1);
    // Attach cell 1 is record 7 + 1 = 8, id 108. The touch count is 2 here and 1 below: both
    // select.
    page->pageCellTouchedForTimes(attach, cell, 2);
    EXPECT_EQ(page->getSelectSkillId(), 108);
    ASSERT_EQ(recorder.picked.size(), 1u);
    // Compared by address: the delegate receives the entry inside the pet's own vector, so the pet
    // has to outlive the page's use of it.
    EXPECT_EQ(recorder.picked[0], &pet.skills[8]);
    OutsideLight* light = page->getSelectLight();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getParent(), page);
    // The light is a child of the page while the cell sits inside a grid, so the grid's and the
    // cell's positions have to be added up.
    EXPECT_EQ(light->getPosition(), attach->getPosition() + cell->getPosition());

    // The same skill again tells the delegate again, the glow stays.
    page->pageCellTouchedForTimes(attach, cell, 1);
    EXPECT_EQ(recorder.picked.size(), 2u);
    EXPECT_EQ(page->getSelectLight(), light);

    UDPageCell* first = fight->getCellAtIndex(0);
    page->pageCellTouchedForTimes(fight, first, 1);
    EXPECT_EQ(page->getSelectSkillId(), 100);
    EXPECT_EQ(recorder.picked.back(), &pet.skills[0]);
    // The same light has moved to the other grid; its pointer was taken before this touch.
    EXPECT_EQ(light->getPosition(), fight->getPosition() + first->getPosition());

    // A cell of another grid is not the page's.
    UDPageViewGrid* stray = UDPageViewGrid::create(1, 1, nullptr, -1, 0, 0);
    // The cell is a real one from the fight grid, so it is the grid argument that decides. The
    // count stays at three: 108 twice and 100 once.
    page->pageCellTouchedForTimes(stray, first, 1);
    EXPECT_EQ(recorder.picked.size(), 3u);
}

// --- possession summary

class AttachedInfoTest : public PetSkillViewsTest {
protected:
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. Callers
    // therefore check for null themselves before using the view.
    AttachedInfoView* view() {
        AttachedInfoView* v = AttachedInfoView::createFromLayout();
        EXPECT_NE(v, nullptr);
        return v;
    }
    void addPet(int id, const std::vector<PetSkillPojo>& attach) {
        Pet pet;
        pet.setId(id);
        pet.setDefaultPossessionEffect("hp+5");
        // Fills the fight places with real skills named Skill50 and up, so the attach records
        // start at the right index and a summary that began too early would show those names.
        for (size_t i = 0; i < PetDataManager::kFirstAttachSkill; ++i) pet.skills.push_back(skill(50 + int(i), 1, 5));
        for (const PetSkillPojo& s : attach) pet.skills.push_back(s);
        PetDataManager::shared()->addPet(pet);
    }
};

TEST_F(AttachedInfoTest, SummaryListsTheAttachSkillsThatHoldASkill) {
    // Level 130 is stored as -126 and must read as 130. The empty slot in the middle must be
    // skipped without ending the list.
    addPet(4, {skill(71, 3, 5), skill(0, 0, 0), skill(72, static_cast<int8_t>(130), 5)});
    AttachedInfoView* v = view();
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->getInfoArea(), nullptr);
    // Capturing starts after the view is built, so the log holds what initSkillInfo writes.
    testing::internal::CaptureStderr();
    v->initSkillInfo(4);
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string expected =
        "<|t|ff0000|18|附体效果><|b><|t|00ff00|18|hp+5><|b>"
        "<|t|ff0000|18|Skill71><|t|ff0000|18|(3级)><|b><|t|00ff00|18|+71 def><|b>"
        "<|t|ff0000|18|Skill72><|t|ff0000|18|(130级)><|b><|t|00ff00|18|+72 def><|b>";
    EXPECT_EQ(v->getInfoArea()->getText(), expected);
    EXPECT_NE(log.find("all skill desc : " + expected), std::string::npos) << log;
}

TEST_F(AttachedInfoTest, SummaryWithoutAttachSkillsOrPet) {
    addPet(4, {});
    AttachedInfoView* v = view();
    ASSERT_NE(v, nullptr);
    // No pet has id 99: the text stays empty, without even the heading.
    v->initSkillInfo(99);
    EXPECT_EQ(v->getInfoArea()->getText(), "");
    v->initSkillInfo(4);
    // The heading and the pet's default effect do not depend on attach skills.
    EXPECT_EQ(v->getInfoArea()->getText(), "<|t|ff0000|18|附体效果><|b><|t|00ff00|18|hp+5><|b>");
}

TEST_F(AttachedInfoTest, CloseButtonRemovesTheViewAndTouchesInsideAreClaimed) {
    addPet(4, {});
    AttachedInfoView* v = view();
    ASSERT_NE(v, nullptr);
    v->setPosition(CCPoint(480, 320));
    m_window->addChild(v);
    stepFrames(1);
    touch().tap(CCPoint(400, 300));
    stepFrames(1);
    // The touch inside was claimed by the view; the one outside it, further down, does reach the
    // scene and raises the count to 1.
    EXPECT_EQ(sceneHandler()->began, 0);
    EXPECT_EQ(v->getParent(), m_window);
    touch().tap(CCPoint(700, 260));  // outside the view, where the HUD has nothing either
    stepFrames(1);
    EXPECT_EQ(sceneHandler()->began, 1);

    ASSERT_NE(v->getCloseButton(), nullptr);
    // A point inside the button, turned from the button's own space into world space, where taps
    // are given.
    const CCPoint close = v->getCloseButton()->convertToWorldSpace(CCPoint(24, 24));
    touch().tap(close);
    stepFrames(20);
    EXPECT_EQ(m_window->getChildrenCount(), 0u);
}

}  // namespace
