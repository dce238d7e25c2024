/*
 * Builds the voice message button and keeps its look in step with playback. A tap only asks the
 * playVoice hook; the start and end of playback come back as notifications that carry the message
 * id. The button compares that id with its own, then hides the unread dot and makes the icon
 * shine, or stops the shine. It listens only between onEnter and onExit.
 */
#include "ui/widgets/SoundLabel.h"

#include <algorithm>
#include <string>

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "ui/UIHelper.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr float kMaxWidth = 300;
constexpr float kHeight = 45;
constexpr const char* kPlayStart = "sound_play_start";
constexpr const char* kPlayEnd = "sound_play_end";

// The table's "secFormat" with the seconds in place of its first "%d"; nothing else of the
// table's text is read as a format.
std::string secondsText(int seconds) {
    std::string format = Strings::shared()->strForKey("secFormat");
    size_t at = format.find("%d");
    // A format without "%d" is shown as it stands, and an empty one gives the bare number, so the
    // label has text either way.
    if (at == std::string::npos) return format.empty() ? std::to_string(seconds) : format;
    return format.replace(at, 2, std::to_string(seconds));
}
}  // namespace

SoundLabel* SoundLabel::createWithData(int voiceId, int8_t seconds) {
    // Refused before anything is allocated, so a label has an id and a length of at least 1.
    if (voiceId < 1 || seconds < 1) return nullptr;
    SoundLabel* label = new SoundLabel();
    if (label->initWithData(voiceId, seconds)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool SoundLabel::initWithData(int voiceId, int8_t seconds) {
    if (!CCNode::init()) return false;
    m_voiceId = voiceId;
    m_seconds = seconds;
    // Ten points are added per second up to the limit: 7 s gives 170, and 20 s or more gives 300.
    float width = std::min(kMaxWidth, 100.0f + 10.0f * seconds);
    setContentSize(CCSize(width, kHeight));
    setAnchorPoint(CCPoint(0, 0.5f));

    // Each sprite is optional: a missing frame leaves that piece out and the button still works.
    if (CCScale9Sprite* bar = CCScale9Sprite::createWithSpriteFrameName("yelloBar.png")) {
        bar->setPreferredSize(getContentSize());
        bar->setAnchorPoint(CCPointZero);
        bar->setPosition(CCPointZero);
        addChild(bar);
    }
    m_icon = CCSprite::createWithSpriteFrameName("soundFlag.png");
    if (m_icon) {
        m_icon->setAnchorPoint(CCPoint(0, 0.5f));
        m_icon->setPosition(CCPoint(5, 22));
        addChild(m_icon);
    }
    if (CCLabelBMFont* length = CCLabelBMFont::create(secondsText(seconds).c_str(), "font/font_label.fnt")) {
        length->setPosition(sizeToCenter(getContentSize()));
        addChild(length);
    }
    m_unreadDot = CCSprite::createWithSpriteFrameName("renPoint.png");
    if (m_unreadDot) {
        // Measured from the right edge, so the dot follows the width: 187 on a bar of 200.
        m_unreadDot->setPosition(CCPoint(width - 13, 32));
        addChild(m_unreadDot);
    }
    return true;
}

bool SoundLabel::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!touchInSelf(this, touch)) return false;
    // A tap during the lock is still taken but starts nothing.
    if (m_canPlay) {
        m_canPlay = false;
        scheduleOnce(schedule_selector(SoundLabel::unlockPlay), kPlayLockSeconds);
        if (playVoice) playVoice(m_voiceId);
    }
    return true;
}

void SoundLabel::unlockPlay(float) { m_canPlay = true; }

bool SoundLabel::isMine(CCObject* object) const {
    // A null object, or one that is not a CCInteger, fails the cast and counts as another message.
    CCInteger* id = dynamic_cast<CCInteger*>(object);
    return id && id->getValue() == m_voiceId;
}

void SoundLabel::playStarted(CCObject* object) {
    if (!isMine(object)) return;
    // The dot goes when playback starts, not on the tap, so a request that plays nothing leaves
    // the message unread.
    if (m_unreadDot) m_unreadDot->setVisible(false);
    Global::Instance()->makeSpriteShine(m_icon);
}

void SoundLabel::playEnded(CCObject* object) {
    if (isMine(object)) Global::Instance()->stopShineAction(m_icon);
}

void SoundLabel::onEnter() {
    CCNode::onEnter();
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    // The null filter lets in the notifications of every voice message, and isMine picks out this
    // one.
    centre->addObserver(this, callfuncO_selector(SoundLabel::playStarted), kPlayStart, nullptr);
    centre->addObserver(this, callfuncO_selector(SoundLabel::playEnded), kPlayEnd, nullptr);
}

void SoundLabel::onExit() {
    // With the timer gone unlockPlay would not run, so the lock is lifted by hand; otherwise a
    // label that left the scene while locked would refuse taps on its return.
    unschedule(schedule_selector(SoundLabel::unlockPlay));
    m_canPlay = true;
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    // The centre does not retain its observers, so they have to be removed before the label can be
    // destroyed.
    centre->removeObserver(this, kPlayStart);
    centre->removeObserver(this, kPlayEnd);
    CCNode::onExit();
}
