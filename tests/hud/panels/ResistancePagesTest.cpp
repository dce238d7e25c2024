// The resistance pages: the segment shows one page at a time, and record changes rewrite their
// label on either page, shown or hidden.
#include <gtest/gtest.h>

#include "HudFrames.h"
#include "LayoutBuilder.h"
#include "PanelFixtures.h"
#include "RolesWorld.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "gfx/CCImage.h"
#include "gfx/CCLabelBMFont.h"
#include "hud/panels/PropertyTips.h"
#include "hud/panels/ResistancePages.h"
#include "net/records/AbstractPlayer.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
using namespace rolestest;

namespace {

constexpr const char* kFont = "font/font_label.fnt";

class ResistancePagesTest : public RolesWorld {
protected:
    void SetUp() override {
        RolesWorld::SetUp();
        for (const char* frame : {"button.png", "cm_tab_btn_normal.png", "cm_tab_btn_selected.png", "tips_panel.png"})
            hudtest::addFrame(frame, 60, 30);
        writeFont();
        registerLayoutClass<UDButtonLoader>("UDButton");
        registerLayoutClass<ResistanceElementLoader>(ResistanceElement::kClassName);
        LayoutNode layer("CCNode");
        layer.member("layer_1");
        int tag = 0;
        for (const char* name : {"iceAtk", "iceDef", "iceUnDef", "fireAtk", "fireDef", "fireUnDef", "windAtk", "windDef",
                                 "windUnDef", "shockAtk", "shockDef", "shockUnDef"}) {
            layer.child(LayoutNode("CCLabelBMFont").member(name).prop("fntFile", kFont).prop("string", "0"));
            layer.child(LayoutNode("UDButton").member(std::string(name) + "Btn").tag(tag++).prop("frame", "button.png"));
        }
        LayoutNode element(ResistanceElement::kClassName);
        element.contentSize(700, 540).child(layer).child(LayoutNode("UDButton").member("close").prop("frame", "button.png"));
        writeFile("ccb/person/ResistanceElement.ccbi", LayoutBuilder(element).text());
        LayoutNode status(ResistancePanel::kClassName);
        status.contentSize(650, 450);
        for (const char* name : {"phyUnCrit", "magicUnCrit", "dizzAtk", "dizzUnAtk", "dizzDef", "dizzUnDef", "hordeAtk", "hordeUnAtk",
                                 "hordeDef", "hordeUnDef", "silenceAtk", "silenceUnAtk", "silenceDef", "silenceUnDef", "slowAtk",
                                 "slowUnAtk", "slowDef", "slowUnDef"}) {
            status.child(LayoutNode("CCLabelBMFont").member(name).prop("fntFile", kFont).prop("string", "0"));
            status.child(LayoutNode("UDButton").member(std::string(name) + "Btn").prop("frame", "button.png"));
        }
        writeFile("ccb/person/ResistancePanel.ccbi", LayoutBuilder(status).text());
        ASSERT_TRUE(panelstest::writeStrings(resourceRoot(),
                                             "<key>resistanceSeg</key><array><string>Element</string><string>Status</string></array>"
                                             "<key>resistance_element_tips</key><array><string>Ice attack</string></array>"));
        hero = heroAt(CCPoint(200, 200));
        hero->getInfo()->setIceAtk(11);
        hero->getInfo()->setSlowDef(4);
    }
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        RolesWorld::TearDown();
    }
    void writeFont() {
        std::string fnt = "info face=\"d\" size=20\ncommon lineHeight=20 base=16 scaleW=128 scaleH=32 pages=1\npage id=0 file=\"label.png\"\n";
        const std::string chars = "0123456789-ElementStatus";
        fnt += "chars count=" + std::to_string(chars.size()) + "\n";
        int x = 0;
        for (char c : chars) {
            fnt += "char id=" + std::to_string(int(c)) + " x=" + std::to_string(x % 120) + " y=0 width=4 height=20 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=0\n";
            x += 4;
        }
        writeFile(kFont, fnt);
        std::vector<unsigned char> pixels(128 * 32 * 4, 255);
        CCImage image;
        ASSERT_TRUE(image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFmtRawData, 128, 32));
        ASSERT_TRUE(image.saveToFile((resourceRoot() + "font/label.png").c_str(), false));
    }
    void changed(int member) {
        CCNotificationCenter::sharedNotificationCenter()->postNotification("propertyChanged", CCInteger::create(member));
    }
    Hero* hero = nullptr;
};

}  // namespace

TEST_F(ResistancePagesTest, SegmentShowsOnePageAndChangesReachBothPages) {
    ResistanceElement* page = ResistanceElement::createFile(ResistanceElement::kClassName, ResistanceElement::kFolder);
    ASSERT_NE(page, nullptr);
    root()->addChild(page, 5);
    ResistancePanel* status = page->getStatusPage();
    ASSERT_NE(status, nullptr);
    ASSERT_NE(page->getSegment(), nullptr);
    EXPECT_STREQ(page->label("iceAtk")->getString(), "11");
    EXPECT_STREQ(status->label("slowDef")->getString(), "4");
    EXPECT_FALSE(status->isVisible());

    page->segmentChoosedAtIndexCallback(page->getSegment(), 1);
    EXPECT_FALSE(page->getElementLayer()->isVisible());
    EXPECT_TRUE(status->isVisible());
    page->segmentChoosedAtIndexCallback(page->getSegment(), 0);
    EXPECT_TRUE(page->getElementLayer()->isVisible());
    EXPECT_FALSE(status->isVisible());
    page->segmentChoosedAtIndexCallback(page->getSegment(), 2);  // no such page
    EXPECT_TRUE(page->getElementLayer()->isVisible());

    hero->getInfo()->setShockAtk(-5);
    hero->getInfo()->setDizzUnDef(8);
    changed(kPlayerMem_ShockAtk);
    changed(kPlayerMem_DizzUnDef);  // the hidden page follows too
    EXPECT_STREQ(page->label("shockAtk")->getString(), "-5");
    EXPECT_STREQ(status->label("dizzUnDef")->getString(), "8");

    page->menuCallBack(page->getElementLayer()->getChildByTag(0));
    ASSERT_NE(page->getTips(), nullptr);
    EXPECT_TRUE(page->getTips()->getPosition().equals(CCPoint(650, 440)));
}
