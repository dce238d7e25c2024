/*
 * Builds a small panel from two life numbers and one mask byte, and lets it remove itself after a
 * delay. create() runs init(), which adds the background and life line and then calls
 * initPropMark; that turns the mask into markup with propMarkup and lays it out through TagParser.
 * The countdown belongs to onEnter, not to creation.
 */
#include "ui/MonsterInfoTip.h"

#include <string>

#include "app/Strings.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCArray.h"
#include "core/CCString.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "ui/TagParser.h"
#include "ui/widgets/TagNode.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kPropWidth = 180;
constexpr float kPropHeightLimit = 60;
constexpr int kPropStartX = 3;
constexpr float kLeft = 14;
}  // namespace

MonsterInfoTip* MonsterInfoTip::create(int life, int maxLife, unsigned char propMask) {
    auto* tip = new MonsterInfoTip();
    if (tip->init(life, maxLife, propMask)) {
        tip->autorelease();
        return tip;
    }
    delete tip;
    return nullptr;
}

bool MonsterInfoTip::init(int life, int maxLife, unsigned char propMask) {
    if (!CCNode::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    // If the background cannot be made, the text is still added without it.
    if (CCScale9Sprite* back = CCScale9Sprite::createWithSpriteFrameName("tips_panel.png")) {
        back->setPreferredSize(CCSize(kWidth, kHeight));
        back->setAnchorPoint(CCPoint(0, 0));
        back->setPosition(CCPoint(0, 0));
        addChild(back);
    }
    const std::string line = std::string(Strings::shared()->strForKey("MonsterTipHp")) + std::to_string(life) + "/" +
                             std::to_string(maxLife);
    CCLabelTTF* label = CCLabelTTF::create(line.c_str(), "Arial", 18);
    // Anchored at the top left, so the text hangs down from its position and starts at the same
    // left edge whatever its length.
    label->setAnchorPoint(CCPoint(0, 1));
    label->setPosition(CCPoint(kLeft, 90));
    const float width = label->getContentSize().width;
    // Shrinks a long line to fit: a width of 330 gives the scale 165 / 330 = 0.5. Shorter lines
    // keep their size.
    if (width > kLifeMaxWidth) label->setScale(kLifeMaxWidth / width);
    addChild(label);
    m_lifeLabel = label;
    initPropMark(propMask);
    return true;
}

// Bit 7 picks the attack kind, and bits 6 down to 0 stand for properties 1 to 7. For 0xC1 the
// magic text comes first, then names 1 and 7, then a line break after the pair. Entry 0 of the
// name table is not read.
std::string MonsterInfoTip::propMarkup(unsigned char propMask) {
    Strings* strings = Strings::shared();
    std::string text = strings->strForKey((propMask & 0x80) ? "MonsterTipMagicAtk" : "MonsterTipPhyAtk");
    text += kLineBreak;
    CCArray* names = strings->strArrayForKey("MonsterTipProp");
    int appended = 0;
    for (int i = 1; i <= kPropertyCount; ++i) {
        if (!(propMask & (1u << (7 - i)))) continue;
        // A short table names fewer properties; a missing name shows nothing.
        CCString* name = names && static_cast<unsigned>(i) < names->count()
                             ? dynamic_cast<CCString*>(names->objectAtIndex(static_cast<unsigned>(i)))
                             : nullptr;
        if (name) text += name->getCString();
        // Counts set bits, not names found, so a property without a name still takes its place in
        // the pair.
        if (++appended % 2 == 0) text += kLineBreak;
    }
    return text;
}

void MonsterInfoTip::initPropMark(unsigned char propMask) {
    TagParser parser;
    TagNode* node = parser.makeTag(kPropWidth, propMarkup(propMask), true, 0, kPropStartX, "Arial", "ffffff");
    // Without a node the tip keeps its life line and m_propNode stays null.
    if (!node) return;
    node->setHeightLimit(kPropHeightLimit);
    node->setAnchorPoint(CCPoint(0, 1));
    node->setPosition(CCPoint(kLeft, 70));
    addChild(node);
    m_propNode = node;
}

void MonsterInfoTip::onEnter() {
    CCNode::onEnter();
    // Started on entering the scene, so time spent waiting to be added does not shorten the
    // display. The closing nullptr ends the argument list.
    runAction(CCSequence::create(CCDelayTime::create(kLifeSeconds), CCRemoveSelf::create(), nullptr));
}

void MonsterInfoTip::onExit() { CCNode::onExit(); }
