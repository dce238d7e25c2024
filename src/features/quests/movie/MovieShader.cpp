/*
 * Darkens the screen and shows subtitle lines one after another, then fades everything out and
 * reports the act as finished. addSubtitles builds the labels and starts a chain in which
 * showNextLabel calls itself through timed actions, label by label, until willFadeOut and
 * showTitlesEnd close it. m_labels holds the labels in reading order, and the chain finds its
 * place by looking a label up there.
 */
#include "features/quests/movie/MovieShader.h"

#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "features/quests/MovieHouse.h"
#include "ui/widgets/StrokeLabel.h"

USING_NS_CC;

MovieShader* MovieShader::create() {
    auto* shader = new MovieShader();
    if (!shader->init()) {
        delete shader;
        return nullptr;
    }
    shader->autorelease();
    return shader;
}

MovieShader::~MovieShader() {
    if (m_labels) m_labels->release();
}

bool MovieShader::init() {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    if (!CCLayerColor::initWithColor(ccc4(0, 0, 0, 0), win.width, win.height)) return false;
    m_labels = CCArray::create();
    m_labels->retain();
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

void MovieShader::addSubtitles(const std::vector<std::string>& texts) {
    if (texts.empty()) {
        MovieHouse::shared()->movieActFinished();
        return;
    }
    // A black screen that starts over an older one replaces its labels.
    if (m_container) {
        // Cleanup also stops the timers running on the old labels, so their chain cannot go on.
        m_container->removeFromParentAndCleanup(true);
        m_container = nullptr;
    }
    m_labels->removeAllObjects();
    // Stops an older fade-out too; its pending showTitlesEnd would otherwise empty the new labels
    // and report the act early.
    stopAllActions();
    runAction(CCFadeTo::create(kDarkenSeconds, kDarkOpacity));

    m_container = CCNode::create();
    m_container->setAnchorPoint(CCPoint(0.5f, 0.5f));
    addChild(m_container);
    std::vector<CCNode*> made(texts.size(), nullptr);
    float height = 0;
    // Built from the last line upwards, since y grows upwards. For two labels 30 high and a gap of
    // 10, the last sits at 10, the first at 50, and the height is 80.
    for (size_t i = texts.size(); i-- > 0;) {
        StrokeLabel* label = StrokeLabel::create(texts[i].c_str(), kFont, kFontSize, ccc3(255, 255, 255), ccc3(0, 0, 0));
        label->setOpacity(0);
        label->setAnchorPoint(CCPoint(0.5f, 0));
        label->setPosition(CCPoint(0, height + kLineGap));
        height += label->getContentSize().height + kLineGap;
        m_container->addChild(label);
        made[i] = label;
    }
    // Added in text order, not in the order of creation, because showNextLabel takes the next
    // index as the next line.
    for (CCNode* label : made) m_labels->addObject(label);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_container->setPosition(CCPoint(win.width / 2, win.height / 2 - height / 2));
    showNextLabel(made.front());
}

// With labels A, B and C, the call for A fades A in and sets the timer on B, whose end calls this
// with B. C has no successor, so it carries its own timer, which leads to willFadeOut.
void MovieShader::showNextLabel(CCNode* label) {
    const unsigned index = m_labels->indexOfObject(label);
    if (index == CC_INVALID_INDEX) return;
    CCFiniteTimeAction* then =
        index + 1 < m_labels->count()
            ? static_cast<CCFiniteTimeAction*>(CCCallFuncN::create(this, callfuncN_selector(MovieShader::showNextLabel)))
            : static_cast<CCFiniteTimeAction*>(CCCallFunc::create(this, callfunc_selector(MovieShader::willFadeOut)));
    CCNode* next = index + 1 < m_labels->count() ? static_cast<CCNode*>(m_labels->objectAtIndex(index + 1)) : nullptr;
    label->runAction(CCFadeTo::create(kLabelFadeInSeconds, 255));
    // The step after the pause runs on the next label, which CCCallFuncN then hands over.
    CCNode* timer = next ? next : label;
    timer->runAction(CCSequence::createWithTwoActions(CCDelayTime::create(kLabelFadeInSeconds + kLabelPauseSeconds), then));
}

void MovieShader::willFadeOut() {
    for (unsigned i = 0; i < m_labels->count(); ++i)
        static_cast<CCNode*>(m_labels->objectAtIndex(i))->runAction(CCFadeTo::create(kFadeOutSeconds, 0));
    // Ends a darkening still under way, which would otherwise work against the fade to 0 started
    // next.
    stopAllActions();
    runAction(CCSequence::createWithTwoActions(
        CCFadeTo::create(kFadeOutSeconds, 0),
        CCCallFuncND::create(this, callfuncND_selector(MovieShader::showTitlesEnd), m_container)));
}

void MovieShader::showTitlesEnd(CCNode*, void* container) {
    if (m_container && m_container == container) {
        m_container->removeFromParentAndCleanup(true);
        m_container = nullptr;
    }
    m_labels->removeAllObjects();
    // Comes last, so a call of addSubtitles made from inside it finds no container and no labels
    // left.
    MovieHouse::shared()->movieActFinished();
}
