// The attribute panel over the hero's record: rows, the level-up button's enabling, refreshes on
// record changes, the level-up confirmation, the attached-pet button and the one tip bubble.
#include <gtest/gtest.h>
#include <iterator>
#include <fstream>

#include "HudFrames.h"
#include "PanelFixtures.h"
#include "RolesWorld.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "features/pets/PetDataManager.h"
#include "features/pets/PetWindows.h"
#include "resources/ResManager.h"
#include "features/pets/AttachedInfoView.h"
#include "features/quests/guide/GuideTestSupport.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCImage.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "hud/panels/PropertyPanel.h"
#include "hud/panels/PropertyTips.h"
#include "net/records/AbstractPlayer.h"
#include "ui/AlertView.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
using namespace rolestest;

namespace {

constexpr const char* kFont = "font/digits.fnt";

// The attribute page of the test's own layout and tip texts, so each tip button's text and place
// show by number; the shipped page's members are checked in ShippedHeadsTest.
class PropertyPanelTest : public RolesWorld {
protected:
    void SetUp() override {
        RolesWorld::SetUp();
        hudtest::addFrame("bar.png", 20, 10);
        hudtest::addFrame("button.png", 24, 24);
        hudtest::addFrame(PropertyPanel::kTipFrame, 40, 40);
        writeDigitFont();
        ResManager::registerCCBClass();  // the start-up's table of layout classes
        writeFile("ccb/person/PropertyPanel.ccbi", LayoutBuilder(panelstest::propertyPanelLayout(kFont)).text());
        ASSERT_TRUE(panelstest::writeStrings(resourceRoot(),
                                             "<key>careerMgr</key><array><string>Blade</string><string>Mage</string></array>"
                                             "<key>role_property_tips</key><array><string>First tip</string><string>Second tip</string>"
                                             "<string>3</string><string>4</string><string>5</string><string>6</string><string>7</string>"
                                             "<string>8</string><string>Ninth tip</string></array>"
                                             "<key>sureUpleve</key><string>Level up?</string>"
                                             "<key>noPossessionPet</key><string>No attached pet</string>"
                                             "<key>level</key><string> level</string>"));
        hero = heroAt(CCPoint(200, 200));
        PlayerBattleAgent* r = hero->getInfo();
        r->setName("Lan");
        r->setCareer(1);
        r->setLevel(30);
        r->setHp(40);
        r->setTotalHP(80);
        r->setMp(7);
        r->setTotalMP(0);
        r->setExp(999);
        r->setNextLevelExp(1000);
        r->setPhyAtkLow(10);
        r->setPhyAtkHigh(20);
        r->setStrength(33);
    }
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        AlertView::DestoryInstance();
        PetDataManager::DestoryInstance();
        RolesWorld::TearDown();
    }
    void writeDigitFont() {
        std::string fnt = "info face=\"d\" size=20\ncommon lineHeight=20 base=16 scaleW=128 scaleH=32 pages=1\npage id=0 file=\"digits.png\"\n";
        const std::string chars = "0123456789/- ";
        fnt += "chars count=" + std::to_string(chars.size()) + "\n";
        int x = 0;
        for (char c : chars) {
            fnt += "char id=" + std::to_string(int(c)) + " x=" + std::to_string(x) + " y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=0\n";
            x += 8;
        }
        writeFile(kFont, fnt);
        std::vector<unsigned char> pixels(128 * 32 * 4, 255);
        CCImage image;
        ASSERT_TRUE(image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFmtRawData, 128, 32));
        ASSERT_TRUE(image.saveToFile((resourceRoot() + "font/digits.png").c_str(), false));
    }
    PropertyPanel* open() {
        PropertyPanel* panel = PropertyPanel::createCCBNode();
        if (panel) root()->addChild(panel, 5);
        return panel;
    }
    std::string text(PropertyPanel* panel, const char* name) {
        CCNode* node = panel->labelNamed(name);
        if (auto* ttf = dynamic_cast<CCLabelTTF*>(node)) return ttf->getString();
        if (auto* bm = dynamic_cast<CCLabelBMFont*>(node)) return bm->getString();
        return "?";
    }
    void changed(int member) {
        CCNotificationCenter::sharedNotificationCenter()->postNotification("propertyChanged", CCInteger::create(member));
    }
    Hero* hero = nullptr;
};

}  // namespace

TEST_F(PropertyPanelTest, RowsShowTheHeroAndFollowRecordChanges) {
    PropertyPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, "roleName"), "Lan");
    EXPECT_EQ(text(panel, "master"), "Mage");
    EXPECT_EQ(text(panel, "level"), "30");
    EXPECT_EQ(text(panel, "qixue"), "40/80");
    EXPECT_EQ(text(panel, "fali"), "7/0");  // no maximum: the row is full
    EXPECT_EQ(text(panel, "phyAtk"), "10-20");
    EXPECT_EQ(text(panel, "carrerLevel"), "Mage30 level");
    EXPECT_FALSE(panel->getUplevelSpr()->isEnabled());  // one short of the next level

    PlayerBattleAgent* r = hero->getInfo();
    r->setExp(1000);
    r->setStrength(50);
    r->setPhyAtkHigh(25);
    r->setPhyCrit(9);  // written only when the panel opens
    for (int member : {kPlayerMem_Exp, kPlayerMem_Strength, kPlayerMem_PhyAtkHigh, kPlayerMem_PhyCrit}) changed(member);
    EXPECT_TRUE(panel->getUplevelSpr()->isEnabled());
    EXPECT_EQ(text(panel, "jinlian"), "1000/1000");
    EXPECT_EQ(text(panel, "strength"), "50");
    EXPECT_EQ(text(panel, "phyAtk"), "10-25");
    EXPECT_EQ(text(panel, "phyCri"), "0");
    CCNotificationCenter::sharedNotificationCenter()->postNotification("propertyChanged", nullptr);  // not a number: ignored
}

TEST_F(PropertyPanelTest, ZeroMaximumGivesAFullBar) {
    PropertyPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    auto* bar = RatioBar::create("bar.png");
    auto* label = CCLabelBMFont::create("0", kFont);
    panel->addChild(bar);
    panel->addChild(label);
    panel->ScaleSetShow(bar, label, 12, 0);
    EXPECT_STREQ(label->getString(), "12/0");
    EXPECT_FLOAT_EQ(bar->getRatio(), 1.0f);
}

TEST_F(PropertyPanelTest, LevelUpAsksFirstAndLeavingWithdrawsTheQuestion) {
    PropertyPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->uplevelCallback();
    ASSERT_EQ(AlertView::shared()->queue().size(), 1u);
    EXPECT_EQ(AlertView::shared()->queue().front().text, "Level up?");
    panel->removeFromParentAndCleanup(true);  // leaving withdraws the question
    EXPECT_TRUE(AlertView::shared()->queue().empty());
}

TEST_F(PropertyPanelTest, WithoutAnAttachedPetTheButtonIsOffAndTheCallOnlyTells) {
    PropertyPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getAttachedBtn()->isEnabled());
    const unsigned children = panel->getChildrenCount();
    panel->showAttachedInfo();
    EXPECT_EQ(panel->getChildrenCount(), children);
}

TEST_F(PropertyPanelTest, TheAttachedPetViewOpensOnceOverThePanel) {
    std::ifstream shipped(std::string(CLIENT_SOURCE_DIR) + "/res/ccb/ccb/AttachedInfoView.ccbi", std::ios::binary);
    writeFile("ccb/ccb/AttachedInfoView.ccbi", std::string(std::istreambuf_iterator<char>(shipped), {}));
    registerPetWindows();
    PetDataManager::shared()->setPossessionPetID(7);
    PropertyPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getAttachedBtn()->isEnabled());
    auto views = [panel] {
        int count = 0;
        CCArray* children = panel->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i) count += dynamic_cast<AttachedInfoView*>(children->objectAtIndex(i)) != nullptr;
        return count;
    };
    panel->showAttachedInfo();
    EXPECT_EQ(views(), 1);
    panel->showAttachedInfo();
    EXPECT_EQ(views(), 1) << "a second press while it shows opens no second view";
    expectLogLines();
}

TEST_F(PropertyPanelTest, SecondTipButtonMovesTheSameBubbleAndAnyTouchFadesIt) {
    PropertyPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->menuCallBack(nullptr);  // no sender: nothing
    EXPECT_EQ(panel->getTips(), nullptr);
    CCNode* row = nullptr;
    CCArray* children = panel->getChildren();
    for (unsigned i = 0; i < children->count() && !row; ++i) {
        auto* node = static_cast<CCNode*>(children->objectAtIndex(i));
        if (node->getChildByTag(1) && dynamic_cast<UDButton*>(node->getChildByTag(1))) row = node;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(static_cast<UDButton*>(row->getChildByTag(3))->getZoomDelta(), 0.35f);
    panel->menuCallBack(row->getChildByTag(1));
    PropertyTips* tip = panel->getTips();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->getPosition().equals(CCPoint(218, 484)));
    panel->menuCallBack(row->getChildByTag(9));
    EXPECT_EQ(panel->getTips(), tip);
    EXPECT_TRUE(tip->getPosition().equals(CCPoint(218, 323)));
    ASSERT_NE(tip->gettagNode(), nullptr);
    stepFrames(45);  // faded in and holding
    EXPECT_TRUE(tip->isVisible());
    touch().tap(CCPoint(5, 5));
    stepFrames(20);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(tip->gettagNode(), nullptr);
}

// The tutorial's hand levelling finds the panel as the role window shows it: the level-up button,
// then at level 51 the close button, and it ends once the panel is gone.
TEST_F(PropertyPanelTest, TheHandLevellingGuidePointsAtTheLevelUpButtonThenTheCloseButton) {
    hero->getInfo()->setLevel(50);
    NewGuideManager* guides = guidetest::startAt(16, 2);  // the hero head was used
    stepFrames(2);
    EXPECT_EQ(guides->getCurStep(), 2) << "waits for the panel";

    PropertyPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->setPosition(CCPoint(480, 320));  // on screen, as the role window shows it
    stepFrames(1);
    ASSERT_EQ(guides->getCurStep(), 3);
    EXPECT_FLOAT_EQ(guidetest::hole().origin.y, GuideView::targetRectOf(panel->getUplevelSpr()).origin.y);
    stepFrames(2);
    EXPECT_EQ(guides->getCurStep(), 3) << "still level 50";
    hero->getInfo()->setLevel(51);
    stepFrames(1);
    ASSERT_EQ(guides->getCurStep(), 4);
    EXPECT_FLOAT_EQ(guidetest::hole().origin.y, GuideView::targetRectOf(panel->getCloseBtn()).origin.y);
    panel->removeFromParentAndCleanup(true);
    stepFrames(1);
    EXPECT_FALSE(guides->isGuideing());
    EXPECT_TRUE(guides->isGuideFinish(16));
    guidetest::dropGuides();
    expectLogLines();
}
