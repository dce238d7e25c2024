/*
 * Exercises two short-lived displays: a status prompt that plays an animation and removes itself,
 * and a monster tip showing life and attack properties. The prompt is looked up by tag under the
 * window root, the tip through its own pointer and its singleton. Time moves only through
 * stepFrames, so lifetimes are measured in frames.
 */
#include <string>

#include "InputDialogsWorld.h"
#include "gfx/CCLabelTTF.h"
#include "ui/MonsterInfoTip.h"
#include "ui/player_status_prompt.h"
#include "ui/widgets/TagNode.h"

USING_NS_CC;

namespace {

// The prompts over the shipped program: its layouts, its art and its string table.
class PromptsTest : public textinputtest::InputDialogsWorld {};

TEST_F(PromptsTest, StatusPromptPlaysItsTimelineOnceAndLeaves) {
    player_status_prompt::show(player_status_prompt::kLevelUp);
    auto* prompt = dynamic_cast<player_status_prompt*>(root()->getChildByTag(player_status_prompt::kRootTag));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getZOrder(), player_status_prompt::kRootZOrder);
    EXPECT_FLOAT_EQ(prompt->getStatusSprite()->getContentSize().width, 200) << "the shipped frame is 200 wide";
    stepFrames(45);  // the timeline runs 1.6 s
    EXPECT_EQ(root()->getChildByTag(player_status_prompt::kRootTag), prompt);
    // The steps add up: the prompt is still there after 45 frames and must be gone after 85. Both
    // figures depend on the timeline's length and the frame step.
    stepFrames(40);
    EXPECT_EQ(root()->getChildByTag(player_status_prompt::kRootTag), nullptr);
}

TEST_F(PromptsTest, StatusPromptWithAMissingFrameShowsNothing) {
    player_status_prompt::show("tips_nothing.png");
    player_status_prompt::show(nullptr);
    EXPECT_EQ(root()->getChildByTag(player_status_prompt::kRootTag), nullptr);
    stepFrames(2);
}

TEST_F(PromptsTest, MonsterTipStatesAttackKindAndPropertiesTwoToALine) {
    struct Case {
        unsigned char mask;
        const char* markup;
    };
    // Bit 0x80 picks the attack kind, 0x40 is 金 and 0x01 is 雷, and a break follows the kind and
    // each full pair. 0xC1 sets these three bits, giving the magic line and one pair; 0x7F has
    // seven properties and leaves 雷 alone without a break.
    for (const Case& c : {Case{0x80, "法术攻击<|c>"}, Case{0x00, "物理攻击<|c>"},
                          Case{0x7E, "物理攻击<|c>金木<|c>水火<|c>土风<|c>"},
                          Case{0xC1, "法术攻击<|c>金雷<|c>"}, Case{0x7F, "物理攻击<|c>金木<|c>水火<|c>土风<|c>雷"}}) {
        EXPECT_EQ(MonsterInfoTip::propMarkup(c.mask), c.markup) << int(c.mask);
    }
    MonsterInfoTip* tip = MonsterInfoTip::create(30, 100, 0x7E);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->getContentSize().equals(CCSize(192, 100)));
    EXPECT_STREQ(static_cast<CCLabelTTF*>(tip->getLifeLabel())->getString(), "生命：30/100");
    ASSERT_NE(tip->getPropNode(), nullptr);
    // Four lines are taller than the panel allows: scaled down to 60 points.
    CCNode* props = tip->getPropNode();
    EXPECT_LE(props->getContentSize().height * props->getScaleY(), 60.01f);
}

TEST_F(PromptsTest, MonsterTipLifeLineIsSqueezedToItsWidth) {
    for (int life : {5, 1234567890}) {
        MonsterInfoTip* tip = MonsterInfoTip::create(life, 2000000000, 0);
        CCNode* label = tip->getLifeLabel();
        const float width = label->getContentSize().width;
        // Content size ignores the label's scale, so the natural width decides: a wider label
        // shrinks by limit / width, a narrower one stays at 1.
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
    // The tip may be freed during these frames, so afterwards the check reads the singleton and
    // leaves the tip alone.
    stepFrames(10);
    EXPECT_EQ(static_cast<MonsterInfoTip*>(MonsterInfoTip::singleton), nullptr);  // freed with the frame
}

}  // namespace
