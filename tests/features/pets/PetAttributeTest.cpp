/*
 * Checks the pet panel against one sample record: its head with labels, bars, stars and animation,
 * the tabs that swap pages inside a scroll view, and the attribute and aptitude pages made on
 * their own. The panel works on its own copy of the record, so a change to the pet reaches the
 * labels only through another initWithPet. The star animation and the property bar are tested
 * apart from the panel. Label fonts, damaged layouts and the bar's layout are written into the
 * case's resource root, and they must be there before the widget that reads them is created.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "LayoutBuilder.h"
#include "NpkWriter.h"
#include "ShippedWorld.h"
#include "app/Strings.h"
#include "ext/CCScrollView.h"
#include "features/pets/PetAptitude.h"
#include "features/pets/PetAttribute.h"
#include "features/pets/PetBase.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/PetPropertyBar.h"
#include "features/pets/PetSkillInfoView.h"
#include "features/pets/PetStarAction.h"
#include "gfx/CCImage.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "resources/AnimationNode.h"
#include "resources/ResManager.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/StrokeLabel.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// A file that cannot be opened gives an empty text and no error, so the caller has to check that
// what it looks for is there.
std::string shipped(const std::string& relative) {
    std::ifstream in(uitest::ShippedWorld::shippedPath(relative));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A null node, a node that is no sprite and a frame name missing from the cache all give false. A
// false here can therefore also mean that the sprite sheet is not loaded.
bool shows(CCNode* node, const char* frameName) {
    auto* sprite = dynamic_cast<CCSprite*>(node);
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    return sprite && frame && sprite->isFrameDisplayed(frame);
}

// "F" full, "H" half, "G" grey for each of the five stars.
std::string starRow(CCNode* row) {
    // The stars are found by their tags 0 to 4, not by their order among the children. A star that
    // is missing or shows some other frame gives "?", so the text has five letters in any case.
    std::string out;
    for (int i = 0; i < 5; ++i) {
        CCNode* star = row->getChildByTag(i);
        out += shows(star, petstars::kFullFrame) ? "F" : shows(star, petstars::kHalfFrame) ? "H"
                                                    : shows(star, petstars::kGreyFrame)   ? "G"
                                                                                          : "?";
    }
    return out;
}

// The values shown on the attribute page all differ from each other, so a label filled from the
// wrong field is noticed. Of the aptitudes only strength is set; the aptitude test below relies on
// the others still being zero.
Pet samplePet() {
    Pet pet;
    pet.setId(7);
    pet.setLevel(23);
    pet.setAttkType(1);
    pet.setCarryTrainLimit(4);
    pet.setQualificationStar(35);
    pet.setMonsterType(12);
    pet.setHp(30);
    pet.setTotalHp(120);
    pet.setCurExp(5);
    pet.setNextLevelExp(20);
    pet.setStrength(11);
    pet.setAgility(12);
    pet.setSpirit(13);
    pet.setIntelligence(14);
    pet.setEndurance(15);
    pet.setGrow(1250);
    pet.setPhyAtkLow(40);
    pet.setPhyAtkHigh(55);
    pet.setPhyDef(21);
    pet.setPhyCrit(22);
    pet.setPhyHit(23);
    pet.setPhyDodge(24);
    pet.setMagicAtkLow(60);
    pet.setMagicAtkHigh(75);
    pet.setMagicDef(31);
    pet.setMagicCrit(32);
    pet.setMagicHit(33);
    pet.setMagicDodge(34);
    pet.setGrowUpperLimit(1480);
    pet.setStrengthQualification(120);
    pet.setStrengthQualificationA(100);
    pet.setStrengthQualificationHigh(200);
    pet.setStrengthQualificationLow(100);
    PetSkillPojo skill;
    skill.skillId = 5;
    skill.skillLevel = 1;
    skill.maxLevel = 3;
    skill.name = "Bite";
    pet.skills.push_back(skill);
    return pet;
}

// Every case gets a window node to put its panels in. The font is written before any panel is
// made, because the layouts' labels load it.
class PetAttributeTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // The shipped program has no bitmap fonts yet: the case brings the label font.
        writeFont();
        m_window = CCNode::create();
        root()->addChild(m_window, 1);
    }
    void TearDown() override {
        // The panels are removed before the pet manager is destroyed, so no panel outlives the
        // data it may still ask for.
        root()->removeAllChildren();
        PetDataManager::DestoryInstance();
        ShippedWorld::TearDown();
    }
    void writeFont() {
        // Describes a single glyph, the digit 0 with code 48. That is enough for these cases,
        // which compare the labels' strings and not what is drawn.
        std::string fnt = "info face=\"d\" size=20\ncommon lineHeight=20 base=16 scaleW=128 scaleH=32 pages=1\n"
                          "page id=0 file=\"label.png\"\nchars count=1\n"
                          "char id=48 x=0 y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=0\n";
        writeFile("font/font_label.fnt", fnt);
        // A plain white, opaque picture of 128 by 32 pixels with four bytes each, the same size as
        // scaleW and scaleH in the font text above.
        std::vector<unsigned char> pixels(128 * 32 * 4, 255);
        CCImage image;
        image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFmtRawData, 128, 32);
        image.saveToFile((resourceRoot() + "font/label.png").c_str(), false);
    }
    // Returns null when the panel cannot be made, and adds it to the window otherwise. Without a
    // tab it passes kPetBaseViewNone, for which the panel opens its attribute page.
    PetAttribute* open(Pet& pet, PetBaseViewType tab = kPetBaseViewNone) {
        PetAttribute* panel = PetAttribute::createWithPet(&pet, tab);
        if (panel) m_window->addChild(panel);
        return panel;
    }

    CCNode* m_window = nullptr;
};

// --- main panel

TEST_F(PetAttributeTest, PanelShowsTheRecordAndTheFirstTab) {
    Pet pet = samplePet();
    PetAttribute* panel = open(pet);
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(panel->getLevelLab()->getString(), "23");
    EXPECT_STREQ(panel->getAttkTypeLab()->getString(), "法术");
    EXPECT_STREQ(panel->getTrainLimitLab()->getString(), "4");
    EXPECT_STREQ(panel->getHpLab()->getString(), "30/120");
    // Both bars show current over total: 30 of 120 health and 5 of 20 experience each give 0.25.
    EXPECT_FLOAT_EQ(panel->getHpBar()->getRatio(), 0.25f);
    EXPECT_STREQ(panel->getExpLab()->getString(), "5/20");
    EXPECT_FLOAT_EQ(panel->getExpBar()->getRatio(), 0.25f);
    // The star value counts in tenths: 35 is three full stars, one half star for the remaining 5,
    // and one grey star.
    EXPECT_EQ(starRow(panel->getStarLayer()), "FFFHG");

    NormalAniNode* animation = panel->getAnimation();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getParent(), panel->getAnimBg());
    EXPECT_EQ(animation->getMonsterType(), 12);
    EXPECT_EQ(animation->getDirection(), 1);
    EXPECT_EQ(animation->getPosition(), CCPoint(85, 80));

    ASSERT_NE(panel->getSegment(), nullptr);
    EXPECT_EQ(panel->getSegment()->getPosition(), CCPoint(10, 201));
    EXPECT_EQ(panel->getSegment()->getSegmentCount(), 3);
    CCScrollView* view = panel->getPageView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPosition(), CCPoint(10, 0));
    EXPECT_EQ(panel->getTabIndex(), kPetBaseViewAttribute);
    auto* page = dynamic_cast<PetBase*>(panel->getPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(view->getContainer(), page);
    // The attribute page is taller than the view: its top shows and it scrolls.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 201 - 320);
    EXPECT_TRUE(view->isTouchEnabled());
    stepFrames(2);
}

TEST_F(PetAttributeTest, StarsAttackKindAndBarsByValue) {
    struct Case {
        const char* name;
        int8_t stars;
        int8_t attkType;
        int32_t hp, totalHp;
        const char* row;
        const char* kind;
        float hpRatio;
    };
    // Attack type 0 has a name of its own, while 1 and 2 share the other. A total health of 0
    // would mean dividing by zero, and the bar then counts as full. A star value of 5 gives a
    // single half star.
    for (const Case& c : {Case{"three and a half", 35, 1, 30, 120, "FFFHG", "法术", 0.25f},
                          Case{"four", 40, 0, 30, 120, "FFFFG", "物理", 0.25f},
                          Case{"none", 0, 0, 30, 120, "GGGGG", "物理", 0.25f},
                          Case{"five", 50, 2, 120, 120, "FFFFF", "法术", 1.0f},
                          Case{"no total health is full", 5, 0, 30, 0, "HGGGG", "物理", 1.0f}}) {
        SCOPED_TRACE(c.name);
        Pet pet = samplePet();
        pet.setQualificationStar(c.stars);
        pet.setAttkType(c.attkType);
        pet.setHp(c.hp);
        pet.setTotalHp(c.totalHp);
        PetAttribute* panel = open(pet);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(starRow(panel->getStarLayer()), c.row);
        EXPECT_STREQ(panel->getAttkTypeLab()->getString(), c.kind);
        EXPECT_FLOAT_EQ(panel->getHpBar()->getRatio(), c.hpRatio);
    }
}

TEST_F(PetAttributeTest, PanelKeepsItsOwnCopyAndReusesItsParts) {
    Pet pet = samplePet();
    PetAttribute* panel = open(pet, kPetBaseViewSkill);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTabIndex(), kPetBaseViewSkill);
    ASSERT_NE(dynamic_cast<PetSkill*>(panel->getPage()), nullptr);
    // The panel holds another object than the one passed in, so raising the caller's level to 99
    // leaves the panel at 23.
    EXPECT_NE(panel->getPet(), &pet);
    pet.setLevel(99);
    EXPECT_EQ(panel->getPet()->getLevel(), 23);

    // The pointers are kept so the second initWithPet can be seen to refill the same nodes. New
    // ones would pile up on the panel, and the child count of the animation's background has to
    // stay at 1 for the same reason.
    NormalAniNode* animation = panel->getAnimation();
    UDStackSegment* segment = panel->getSegment();
    CCScrollView* view = panel->getPageView();
    pet.setMonsterType(40);
    ASSERT_TRUE(panel->initWithPet(&pet));
    EXPECT_STREQ(panel->getLevelLab()->getString(), "99");
    EXPECT_EQ(panel->getAnimation(), animation);
    EXPECT_EQ(animation->getMonsterType(), 40);
    EXPECT_EQ(panel->getAnimBg()->getChildrenCount(), 1u);
    EXPECT_EQ(panel->getSegment(), segment);
    EXPECT_EQ(panel->getPageView(), view);
    // The second call names no tab, and the one the player had open stays selected in both the
    // panel and the segment.
    EXPECT_EQ(panel->getTabIndex(), kPetBaseViewSkill);
    EXPECT_EQ(panel->getSegment()->getSelectedIndex(), kPetBaseViewSkill);

    // Its own copy handed back in must survive the swap.
    ASSERT_TRUE(panel->initWithPet(const_cast<Pet*>(panel->getPet())));
    EXPECT_EQ(panel->getPet()->getLevel(), 99);
    EXPECT_FALSE(panel->initWithPet(nullptr));
    // A refused null must not have cleared the record the panel already had.
    EXPECT_EQ(panel->getPet()->getLevel(), 99);
    stepFrames(2);
}

TEST_F(PetAttributeTest, NoPetOrNoLayoutGivesNoPanel) {
    EXPECT_EQ(PetAttribute::createWithPet(nullptr, kPetBaseViewNone), nullptr);
    EXPECT_EQ(PetBase::createWithPet(nullptr), nullptr);
    EXPECT_EQ(PetAptitude::createWithPet(nullptr), nullptr);
    writeFile("ccb/pet/PetAttribute.ccbi", "not a layout");  // before the shipped one on the search paths
    Pet pet = samplePet();
    expectLogLines();
    EXPECT_EQ(PetAttribute::createWithPet(&pet, kPetBaseViewNone), nullptr);
}

TEST_F(PetAttributeTest, TabsSwapThePageAndScrollOnlyTallPages) {
    Pet pet = samplePet();
    PetAttribute* panel = open(pet);
    ASSERT_NE(panel, nullptr);
    CCScrollView* view = panel->getPageView();

    panel->segmentChoosedAtIndexCallback(panel->getSegment(), kPetBaseViewAptitude);
    EXPECT_EQ(panel->getTabIndex(), kPetBaseViewAptitude);
    auto* aptitude = dynamic_cast<PetAptitude*>(panel->getPage());
    ASSERT_NE(aptitude, nullptr);
    EXPECT_EQ(view->getContainer(), aptitude);
    // This page needs no scrolling, so the offset goes back to 0 and touches are turned off. The
    // offset of -119 from the taller page before it would otherwise leave this one out of place.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
    EXPECT_FALSE(view->isTouchEnabled());

    panel->segmentChoosedAtIndexCallback(panel->getSegment(), kPetBaseViewSkill);
    auto* skills = dynamic_cast<PetSkill*>(panel->getPage());
    ASSERT_NE(skills, nullptr);
    // The skill page reports touches to its delegate, so a new page has to be linked to the panel
    // or its skills would open no tip.
    EXPECT_EQ(skills->getDelegate(), panel);
    EXPECT_EQ(view->getContainer(), skills);

    // An unknown tab makes no page.
    panel->segmentChoosedAtIndexCallback(panel->getSegment(), 7);
    EXPECT_EQ(panel->getPage(), skills);
    EXPECT_EQ(view->getContainer(), skills);
    stepFrames(2);
}

TEST_F(PetAttributeTest, SkillTouchOpensOneTipAtATime) {
    Pet pet = samplePet();
    PetAttribute* panel = open(pet, kPetBaseViewSkill);
    ASSERT_NE(panel, nullptr);
    // A touch without a skill opens nothing and leaves no tip behind.
    panel->PetSkillSelectCallBack(nullptr);
    EXPECT_EQ(panel->getSkillTip(), nullptr);

    PetSkillPojo skill = pet.skills[0];
    panel->PetSkillSelectCallBack(&skill);
    PetSkillInfoView* first = panel->getSkillTip();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), panel);
    EXPECT_EQ(first->getPosition(), CCPoint(10, 40));
    EXPECT_EQ(first->getZOrder(), 1);

    panel->PetSkillSelectCallBack(&skill);
    ASSERT_NE(panel->getSkillTip(), nullptr);
    EXPECT_NE(panel->getSkillTip(), first);
    // The panel's children are counted because getSkillTip knows only the newest tip. An older one
    // left on the panel would be seen in no other way.
    int tips = 0;
    CCObject* child = nullptr;
    CCARRAY_FOREACH(panel->getChildren(), child) {
        if (dynamic_cast<PetSkillInfoView*>(child)) ++tips;
    }
    EXPECT_EQ(tips, 1);
    stepFrames(2);
}

// --- pages

TEST_F(PetAttributeTest, AttributePageShowsValuesAndRanges) {
    Pet pet = samplePet();
    PetBase* page = PetBase::createWithPet(&pet);
    ASSERT_NE(page, nullptr);
    // Growth is kept in thousandths: 1250 is 1.25, a tie that is shown as "1.2". The two attacks
    // are put together from their low and high values.
    const std::vector<std::pair<CCLabelBMFont*, const char*>> expected = {
        {page->getStrength(), "11"},  {page->getAgility(), "12"},   {page->getSpirit(), "13"},
        {page->getIntelligence(), "14"}, {page->getEndurance(), "15"}, {page->getGrow(), "1.2"},
        {page->getPhyAtk(), "40-55"}, {page->getPhyDef(), "21"},    {page->getPhyCrit(), "22"},
        {page->getPhyHit(), "23"},    {page->getPhyDodge(), "24"},  {page->getMagicAtk(), "60-75"},
        {page->getMagicDef(), "31"},  {page->getMagicCrit(), "32"}, {page->getMagicHit(), "33"},
        {page->getMagicDodge(), "34"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(expected[i].first, nullptr);
        EXPECT_STREQ(expected[i].first->getString(), expected[i].second);
    }
    EXPECT_FALSE(page->initWithPet(nullptr));
}

TEST_F(PetAttributeTest, AptitudeTextAndRatioGuardTheServersValues) {
    struct Case {
        const char* name;
        int32_t q, a, high, low;
        const char* text;
        float ratio;
    };
    // The text is a, then (q - a) / q as a share: 20 of 120 is 16.7%. The ratio is (q - low) /
    // (high - low): 20 of 100 is 0.2, held between 0 and 1, so 260 gives 1 and not 1.6. A q of
    // zero or less shows 0.0% without dividing. An empty or reversed span gives 1 once q reaches
    // the highest value and 0 before that.
    for (const Case& c : {Case{"training share", 120, 100, 200, 100, "100+(16.7%)", 0.2f},
                          Case{"no share", 150, 150, 200, 100, "150+(0.0%)", 0.5f},
                          Case{"zero aptitude", 0, 10, 200, 100, "10+(0.0%)", 0.0f},
                          Case{"negative aptitude", -5, 10, 200, 100, "10+(0.0%)", 0.0f},
                          Case{"above the highest", 260, 100, 200, 100, "100+(61.5%)", 1.0f},
                          Case{"empty span reached", 100, 50, 100, 100, "50+(50.0%)", 1.0f},
                          Case{"empty span not reached", 90, 50, 100, 100, "50+(44.4%)", 0.0f},
                          Case{"reversed span", 150, 50, 100, 200, "50+(66.7%)", 1.0f}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(petaptitude::text(c.q, c.a), c.text);
        EXPECT_FLOAT_EQ(petaptitude::ratio(c.q, c.high, c.low), c.ratio);
    }
}

TEST_F(PetAttributeTest, AptitudePageFillsEveryRowInOrder) {
    Pet pet = samplePet();
    // Gives intelligence numbers of its own, so its row cannot be mistaken for strength: (300 -
    // 240) / 300 is 20.0%, and (300 - 200) / (400 - 200) fills half the bar.
    pet.setIntelligenceQualification(300);
    pet.setIntelligenceQualificationA(240);
    pet.setIntelligenceQualificationHigh(400);
    pet.setIntelligenceQualificationLow(200);
    pet.setSpiritQualification(0);  // an unguarded division by zero before
    PetAptitude* page = PetAptitude::createWithPet(&pet);
    ASSERT_NE(page, nullptr);
    // The upper limit of 1480 thousandths is 1.48 and shows as 1.5, so the text is rounded and not
    // cut off.
    EXPECT_STREQ(page->getPerception()->getString(), "1.5");
    EXPECT_STREQ(page->getStrengthText()->getString(), "100+(16.7%)");
    EXPECT_FLOAT_EQ(page->getStrengthBar()->getRatio(), 0.2f);
    EXPECT_STREQ(page->getIntelligenceText()->getString(), "240+(20.0%)");
    EXPECT_FLOAT_EQ(page->getIntelligenceBar()->getRatio(), 0.5f);
    EXPECT_STREQ(page->getSpiritText()->getString(), "0+(0.0%)");
    EXPECT_STREQ(page->getAgilityText()->getString(), "0+(0.0%)");
    EXPECT_FLOAT_EQ(page->getSpiritBar()->getRatio(), 1.0f);  // 0 of an empty span 0..0
    ASSERT_NE(page->getEnduranceBar(), nullptr);
    EXPECT_FALSE(page->initWithPet(nullptr));
}

TEST_F(PetAttributeTest, MissingMemberIsAssertedUnderTheClassName) {
    std::string layout = shipped("ccb/pet/PetBase.ccbi");
    // The quotes are part of the search, so only the whole name matches and not a longer one that
    // contains it. The new name has the same length, which leaves the rest of the layout where it
    // was.
    const size_t at = layout.find("\"grow\"");
    ASSERT_NE(at, std::string::npos);
    layout.replace(at, 6, "\"gone\"");
    writeFile("ccb/pet/PetBase.ccbi", layout);
    expectLogLines();
    Pet pet = samplePet();
    PetBase* page = PetBase::createWithPet(&pet);
    ASSERT_NE(page, nullptr);  // the rest of the page still fills
    EXPECT_EQ(page->getGrow(), nullptr);
    EXPECT_STREQ(page->getStrength()->getString(), "11");
    bool named = false;
    // Other lines may be in the log too, so it is enough that one of them holds the expected text.
    for (const std::string& line : assertionLog()) named = named || line.find(PetBase::kMissingMember) != std::string::npos;
    EXPECT_TRUE(named);
}

// --- star action

TEST_F(PetAttributeTest, StarActionLightsStarsOneAfterAnother) {
    CCNode* row = CCNode::create();
    for (int i = 0; i < 5; ++i) {
        // The stars start out full, so the grey row after reset shows that reset itself repaints
        // them.
        CCSprite* star = CCSprite::createWithSpriteFrameName(petstars::kFullFrame);
        star->setTag(i);
        row->addChild(star);
    }
    m_window->addChild(row);
    auto* action = new PetStarAction(row);
    EXPECT_EQ(action->getStarIndex(), -1);
    EXPECT_EQ(action->getStarValue(), 0);
    ASSERT_TRUE(action->reset(35));
    EXPECT_EQ(starRow(row), "GGGGG");
    // Setting the value it already has is reported as no change.
    EXPECT_FALSE(action->reset(35));

    action->playStarAction();
    // (star, frame) of every animation seen, in order.
    std::vector<std::pair<int, std::string>> played;
    // A star's animation lasts many frames, so a pair is noted only when it differs from the last
    // one. The limit of 600 frames turns an animation that never ends into a failed comparison and
    // not an endless loop.
    for (int frame = 0; frame < 600 && action->getAnimatedStar(); ++frame) {
        CCSprite* sprite = action->getAnimatedStar();
        const std::pair<int, std::string> now{action->getStarIndex(),
                                              shows(sprite, petstars::kFullFrame) ? "full" : "half"};
        if (played.empty() || played.back() != now) {
            played.push_back(now);
            EXPECT_EQ(sprite->getParent(), row->getChildByTag(now.first));
            EXPECT_EQ(sprite->getPosition(), CCPoint(14, 14));
        }
        stepFrames(1);
    }
    const std::vector<std::pair<int, std::string>> expected = {{0, "full"}, {1, "full"}, {2, "full"}, {3, "half"}};
    EXPECT_EQ(played, expected);
    EXPECT_EQ(action->getAnimatedStar(), nullptr);
    EXPECT_EQ(starRow(row), "FFFHG");
    // The animated sprites are children of the stars while they play. Each has to be gone at the
    // end, or it would go on covering the star below it.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(row->getChildByTag(i)->getChildrenCount(), 0u) << i;

    // A new value starts over; an owner dropping the action mid-play does not cut the row short.
    ASSERT_TRUE(action->reset(20));
    EXPECT_EQ(starRow(row), "GGGGG");
    action->playStarAction();
    ASSERT_NE(action->getAnimatedStar(), nullptr);
    // Gives up the test's own reference while the first star is still playing. The action has to
    // stay alive by itself until the row is done, and the test may not touch the pointer after
    // this line; it looks at the row only.
    action->release();
    stepFrames(120);
    EXPECT_EQ(starRow(row), "FFGGG");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(row->getChildByTag(i)->getChildrenCount(), 0u) << i;
}

TEST_F(PetAttributeTest, StarActionWithoutValueOrRowDoesNothing) {
    PetStarAction noRow(nullptr);
    // The new value is accepted even without a row, but playing it then finds no star to animate.
    EXPECT_TRUE(noRow.reset(30));
    noRow.playStarAction();
    EXPECT_EQ(noRow.getAnimatedStar(), nullptr);

    CCNode* row = CCNode::create();
    PetStarAction zero(row);
    // An action starts at value 0, so this changes nothing, and playing afterwards leaves the star
    // index at -1.
    EXPECT_FALSE(zero.reset(0));  // already 0
    zero.playStarAction();
    EXPECT_EQ(zero.getAnimatedStar(), nullptr);
    EXPECT_EQ(zero.getStarIndex(), -1);
}

// --- property bar

TEST_F(PetAttributeTest, PropertyBarWidthByValue) {
    // No shipped layout places the bar: the widget is laid out here.
    LayoutNode layout("PetPropertyBar");
    layout.contentSize(300, 20);
    for (const char* name : {"minValue", "maxValue", "A_value", "B_value"}) {
        layout.child(LayoutNode("StrokeLabel").member(name));
    }
    layout.child(LayoutNode("CCScale9Sprite").member("bar"));
    writeFile("ccb/pet/PetPropertyBar.ccbi", LayoutBuilder(layout).text());
    PetPropertyBar* bar = PetPropertyBar::createFile("PetPropertyBar", "ccb/pet");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getBar(), nullptr);

    struct Case {
        const char* name;
        int min, max, a;
        float width;  // 0 = hidden
    };
    // The width is 300 * (a - min) / (max - min): 50 of 100 gives 150, while 1 of 100 would give 3
    // and is raised to 15. 250 is held at 300. A value at or below the bottom hides the bar, as do
    // a negative bottom and a reversed range, but an empty range that is reached fills it. In the
    // last case 300 * 1000000000 does not fit 32 bits, so the width cannot be worked out in plain
    // int.
    for (const Case& c : {Case{"raised to the least width", 0, 100, 1, 15}, Case{"half", 0, 100, 50, 150},
                          Case{"offset range", 100, 200, 150, 150}, Case{"past the top", 0, 100, 250, 300},
                          Case{"at the bottom", 10, 100, 10, 0}, Case{"below the bottom", 10, 100, 5, 0},
                          Case{"empty range", 50, 50, 50, 300}, Case{"negative bottom", -10, 100, 5, 0},
                          Case{"reversed range", 60, 10, 80, 0},
                          Case{"large values", 0, 2000000000, 1000000000, 150}}) {
        SCOPED_TRACE(c.name);
        // The same bar goes through all the cases, so it must also come back into view after a
        // case that hid it. The last argument appears only as "(+7)" and has no influence on the
        // width.
        bar->initWithData(c.min, c.max, c.a, 7);
        EXPECT_EQ(std::string(bar->getMinValue()->getString()), std::to_string(c.min));
        EXPECT_EQ(std::string(bar->getMaxValue()->getString()), std::to_string(c.max));
        EXPECT_EQ(std::string(bar->getAValue()->getString()), std::to_string(c.a));
        EXPECT_STREQ(bar->getBValue()->getString(), "(+7)");
        EXPECT_EQ(bar->getBar()->isVisible(), c.width > 0);
        // A hidden bar's size means nothing to the player and is left unchecked.
        if (c.width > 0) {
            EXPECT_FLOAT_EQ(bar->getBar()->getContentSize().width, c.width);
            EXPECT_FLOAT_EQ(bar->getBar()->getContentSize().height, 20);
        }
    }
}

}  // namespace
