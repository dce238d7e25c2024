#include <filesystem>
#include <fstream>
#include <string>

#include "NpkWriter.h"
#include "TextInputWorld.h"
#include "gfx/CCLabelTTF.h"
#include "ui/MonsterInfoTip.h"
#include "ui/player_status_prompt.h"
#include "ui/widgets/TagNode.h"

USING_NS_CC;

namespace {

class PromptsTest : public textinputtest::TextInputWorld {
protected:
    // The string table the tooltip reads, in the configuration package.
    void writeStrings() {
        const std::filesystem::path pack = std::filesystem::path(resourceRoot()) / "pack";
        std::filesystem::create_directories(pack);
        std::ofstream(pack / "Strings.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>MonsterTipHp</key><string>HP </string>"
               "<key>MonsterTipPhyAtk</key><string>Physical</string>"
               "<key>MonsterTipMagicAtk</key><string>Magic</string>"
               "<key>MonsterTipProp</key><array><string>P0</string><string>P1</string><string>P2</string>"
               "<string>P3</string><string>P4</string><string>P5</string><string>P6</string><string>P7</string>"
               "</array></dict></plist>\n";
        std::filesystem::create_directories(std::filesystem::path(resourceRoot()) / "data");
        ASSERT_TRUE(fixtures::packFolder(pack.string(), resourceRoot() + "data/config.cmd", 27, 0x1010));
    }
};

TEST_F(PromptsTest, StatusPromptPlaysItsTimelineOnceAndLeaves) {
    shipLayout("player_status_prompt");
    addFrame(player_status_prompt::kLevelUp, 200, 60);
    player_status_prompt::show(player_status_prompt::kLevelUp);
    auto* prompt = dynamic_cast<player_status_prompt*>(root()->getChildByTag(player_status_prompt::kRootTag));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getZOrder(), player_status_prompt::kRootZOrder);
    EXPECT_FLOAT_EQ(prompt->getStatusSprite()->getContentSize().width, 200);
    stepFrames(45);  // the timeline runs 1.6 s
    EXPECT_EQ(root()->getChildByTag(player_status_prompt::kRootTag), prompt);
    stepFrames(40);
    EXPECT_EQ(root()->getChildByTag(player_status_prompt::kRootTag), nullptr);
}

TEST_F(PromptsTest, StatusPromptWithAMissingFrameShowsNothing) {
    shipLayout("player_status_prompt");
    player_status_prompt::show("tips_nothing.png");
    player_status_prompt::show(nullptr);
    EXPECT_EQ(root()->getChildByTag(player_status_prompt::kRootTag), nullptr);
    stepFrames(2);
}

TEST_F(PromptsTest, MonsterTipStatesAttackKindAndPropertiesTwoToALine) {
    writeStrings();
    struct Case {
        unsigned char mask;
        const char* markup;
    };
    for (const Case& c : {Case{0x80, "Magic<|c>"}, Case{0x00, "Physical<|c>"},
                          Case{0x7E, "Physical<|c>P1P2<|c>P3P4<|c>P5P6<|c>"},
                          Case{0xC1, "Magic<|c>P1P7<|c>"}, Case{0x7F, "Physical<|c>P1P2<|c>P3P4<|c>P5P6<|c>P7"}}) {
        EXPECT_EQ(MonsterInfoTip::propMarkup(c.mask), c.markup) << int(c.mask);
    }
    MonsterInfoTip* tip = MonsterInfoTip::create(30, 100, 0x7E);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->getContentSize().equals(CCSize(192, 100)));
    EXPECT_STREQ(static_cast<CCLabelTTF*>(tip->getLifeLabel())->getString(), "HP 30/100");
    ASSERT_NE(tip->getPropNode(), nullptr);
    // Four lines are taller than the panel allows: scaled down to 60 points.
    CCNode* props = tip->getPropNode();
    EXPECT_LE(props->getContentSize().height * props->getScaleY(), 60.01f);
}

TEST_F(PromptsTest, MonsterTipLifeLineIsSqueezedToItsWidth) {
    writeStrings();
    for (int life : {5, 1234567890}) {
        MonsterInfoTip* tip = MonsterInfoTip::create(life, 2000000000, 0);
        CCNode* label = tip->getLifeLabel();
        const float width = label->getContentSize().width;
        EXPECT_FLOAT_EQ(label->getScale(), width > MonsterInfoTip::kLifeMaxWidth ? MonsterInfoTip::kLifeMaxWidth / width : 1)
            << life;
        EXPECT_LE(width * label->getScale(), MonsterInfoTip::kLifeMaxWidth + 0.01f);
    }
}

TEST_F(PromptsTest, MonsterTipLeavesAfterFiveSecondsAndForgetsItself) {
    MonsterInfoTip* tip = MonsterInfoTip::create(1, 1, 0);
    root()->addChild(tip, 1);
    EXPECT_EQ(static_cast<MonsterInfoTip*>(MonsterInfoTip::singleton), tip);
    stepFrames(220);
    EXPECT_EQ(tip->getParent(), root());
    stepFrames(10);
    EXPECT_EQ(static_cast<MonsterInfoTip*>(MonsterInfoTip::singleton), nullptr);  // freed with the frame
}

}  // namespace
