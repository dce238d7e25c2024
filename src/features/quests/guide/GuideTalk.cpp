/*
 * Builds a speaker's picture with a name plate and a speech box, then pages through a list of
 * lines in that box. initWithDate loads a list and can be called again on the same node, which
 * keeps its sprites and starts over from the first line. The first list waits for onEnter before
 * it shows; after that each showTalk call swaps in one line, hides the box and schedules
 * talkViewAction to pop it open. m_next is the index of the line that comes next, so it is already
 * one past the line on display.
 */
#include "features/quests/guide/GuideTalk.h"

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "gfx/CCLabelTTF.h"
#include "ui/TagParser.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;

namespace {

// A missing picture leaves an empty sprite in its place, so the talk still pages.
CCSprite* spriteOfFile(const char* file) {
    CCSprite* sprite = CCSprite::create(file);
    return sprite ? sprite : CCSprite::create();
}

CCSprite* spriteOfFrame(const char* frame) {
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : CCSprite::create();
}

float viewMiddle() { return CCDirector::sharedDirector()->getWinSize().width / 2; }

}  // namespace

bool GuideTalk::init() {
    if (!CCNode::init()) return false;
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

GuideTalk* GuideTalk::createWithData(const CCPoint& point, const std::vector<std::string>& lines) {
    auto* talk = new GuideTalk();
    if (talk->init() && talk->initWithDate(point, lines)) {
        talk->autorelease();
        return talk;
    }
    delete talk;
    return nullptr;
}

void GuideTalk::makePieces() {
    // A repeated initWithDate reuses the sprites built the first time; without this return they
    // would be added twice.
    if (m_guider) return;
    m_guider = spriteOfFile(kGuiderImage);
    m_guider->setAnchorPoint(CCPoint(0.5f, 0));
    addChild(m_guider);

    CCSprite* nameBox = spriteOfFrame(kNameBoxFrame);
    nameBox->setAnchorPoint(CCPoint(0.5f, 1));
    nameBox->setPosition(CCPoint(m_guider->getContentSize().width / 2, 0));
    m_guider->addChild(nameBox);
    CCLabelTTF* name = CCLabelTTF::create(Strings::Instance()->strForKey(kNameKey), "Arial", kNameSize);
    name->setColor(ccc3(255, 255, 0));
    name->setHorizontalAlignment(kCCTextAlignmentCenter);
    name->setPosition(CCPoint(nameBox->getContentSize().width / 2, nameBox->getContentSize().height / 2));
    AddStroke(name);
    nameBox->addChild(name);

    m_speechBox = spriteOfFrame(kSpeechBoxFrame);
    addChild(m_speechBox);
}

bool GuideTalk::initWithDate(const CCPoint& point, const std::vector<std::string>& lines) {
    // Checked before anything is assigned, so an empty list leaves the earlier lines and index
    // untouched.
    if (lines.empty()) return false;
    m_lines = lines;
    m_next = 0;
    makePieces();
    // A text view exists only from an earlier call, so a reused talk shows its new first line at
    // once.
    if (m_textView) {
        showTalk();
    } else {
        const CCSize& box = m_speechBox->getContentSize();
        m_textView = UDFormatText::createWithContentSize(CCSize(box.width * 0.9f, box.height * 0.9f));
        m_speechBox->addChild(m_textView);
        // The first line pops up when the talk reaches the screen.
        m_firstLinePending = true;
    }
    setGuiderPosition(point);
    // Keeps the box, still without text, out of sight until showTalk has filled it.
    if (m_firstLinePending) m_speechBox->setVisible(false);
    return true;
}

void GuideTalk::placeText(bool leftSide) {
    if (!m_textView) return;
    const CCSize& box = m_speechBox->getContentSize();
    const CCPoint base(box.width * 0.05f, box.height * 0.05f);
    // Flipping a sprite mirrors its picture but not its children, so the text is shifted by hand
    // for each side. For a box 200 wide the 5% margin is 10, giving x 21 on the left side and 5 on
    // the right.
    m_textView->setPosition(leftSide ? CCPoint(base.x + 11, base.y - 2) : CCPoint(base.x - 5, base.y - 2));
}

void GuideTalk::setGuiderPosition(const CCPoint& point) {
    m_guider->setPosition(point);
    const bool leftSide = point.x < viewMiddle();
    m_guider->setFlipX(!leftSide);
    m_speechBox->setFlipX(!leftSide);
    if (leftSide) {
        // The box grows towards the middle of the screen: a speaker at x 100 gets its left edge at
        // 120, one at x 540 on a 640 wide screen gets its right edge at 520.
        m_speechBox->setAnchorPoint(CCPoint(0, 0));
        m_speechBox->setPosition(CCPoint(point.x + 20, point.y + 230));
    } else {
        m_speechBox->setAnchorPoint(CCPoint(1, 0));
        m_speechBox->setPosition(CCPoint(point.x - 20, point.y + 230));
    }
    placeText(leftSide);
}

bool GuideTalk::showTalk() {
    if (m_next >= m_lines.size() || !m_textView) return false;
    m_firstLinePending = false;
    TagParser parser;
    TagNode* text = parser.makeTag(static_cast<int>(m_textView->getContentSize().width), m_lines[m_next], false,
                                   kLineSize, 0, "Arial", "000000");
    ++m_next;
    if (text) m_textView->setContainer(text);
    m_speechBox->setVisible(false);
    // Restarts the delay when lines are paged quickly, so one pop runs for the newest line.
    unschedule(schedule_selector(GuideTalk::talkViewAction));
    scheduleOnce(schedule_selector(GuideTalk::talkViewAction), kPopDelay);
    return true;
}

void GuideTalk::talkViewAction(float) {
    // Stops a pop that is still growing before the scale is reset, or two scale actions would
    // compete.
    m_speechBox->stopAllActions();
    m_speechBox->setVisible(true);
    m_speechBox->setScale(kPopScale);
    m_speechBox->runAction(CCScaleTo::create(kPopTime, 1));
}

void GuideTalk::onEnter() {
    CCNode::onEnter();
    if (m_firstLinePending) showTalk();
}

void GuideTalk::onExit() {
    unschedule(schedule_selector(GuideTalk::talkViewAction));
    CCNode::onExit();
}
