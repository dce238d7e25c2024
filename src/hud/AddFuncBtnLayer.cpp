/*
 * Puts together the announcement of a newly opened menu function in initWith and lets actions play
 * it from there. Everything but the dim sits in one container that springs up from a tenth of its
 * size, while a separate sequence calls revealStep to widen the cut over the caption. Entering the
 * scene halts the hero's attack and movement. The first touch that finds a delegate and a menu
 * icon strips the layer bare and reports the view type; the layer does not remove itself there.
 */
#include "hud/AddFuncBtnLayer.h"

#include "app/Strings.h"
#include "core/CCActionEase.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCTouchDispatcher.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCSprite.h"
#include "hud/MainMenuPage.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "roles/SkillCenter.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDCutNode.h"
#include "world/MoveManager.h"

USING_NS_CC;

namespace {
// Each entry is the whole visible width, not an increment: step 1 widens the cut from 30 to 60.
// The table needs kRevealSteps entries, because a missing one would be zero and hide the caption
// again.
const float kRevealWidths[AddFuncBtnLayer::kRevealSteps] = {30, 60, 92, 130, 158, 173};
constexpr float kRevealHeight = 50;
const CCPoint kHaloOffset(0, 86);
const CCPoint kIconOffset(0, 45);
const CCPoint kTitleOffset(0, 20);
constexpr float kAnimationDrop = 40;
}  // namespace

AddFuncBtnLayer::AddFuncBtnLayer() {
    ResManager::Instance()->loadIfNotExist("plist/newFuncAni");
    ResManager::Instance()->loadIfNotExist("plist/skillView");
}

float AddFuncBtnLayer::revealWidth(int step) {
    // Out-of-range steps are clamped: -1 gives 0, and 9 gives the last width, 173.
    if (step < 0) return 0;
    return kRevealWidths[step < kRevealSteps ? step : kRevealSteps - 1];
}

AddFuncBtnLayer* AddFuncBtnLayer::create(CCSprite* icon, int viewType, float scale) {
    auto* layer = new AddFuncBtnLayer();
    if (layer->initWith(icon, viewType, scale)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool AddFuncBtnLayer::initWith(CCSprite* icon, int viewType, float scale) {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    if (!initWithColor(ccc4(0, 0, 0, kDimOpacity), win.width, win.height)) return false;
    // Above every button of the windows under it: the announcement takes all touches.
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    m_viewType = viewType;
    const CCPoint c(win.width / 2, win.height / 2);

    // Window-sized and centred on its middle anchor, so children use plain window coordinates
    // while the scaling below still grows from the centre.
    CCNode* container = CCNode::create();
    container->setContentSize(win);
    container->setAnchorPoint(CCPoint(0.5f, 0.5f));
    container->setPosition(c);
    addChild(container);

    if (CCSprite* halo = CCSprite::createWithSpriteFrameName("guangyao.png")) {
        halo->setPosition(c + kHaloOffset);
        // Two endless actions run side by side: the opacity swings between 180 and 255, and the
        // halo makes a full turn in four seconds.
        halo->runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(CCFadeTo::create(1, 180),
                                                                                 CCFadeTo::create(1, 255))));
        halo->runAction(CCRepeatForever::create(CCRotateBy::create(2, 180)));
        container->addChild(halo);
    }
    CCSprite* frame = CCSprite::createWithSpriteFrameName("jineng_iconbox_01_selected.png");
    if (frame) {
        frame->setPosition(c + kHaloOffset);
        frame->setOpacity(0);
        frame->runAction(CCFadeTo::create(kAppearSeconds, 255));
        container->addChild(frame);
    }
    if (CCSprite* caption = CCSprite::createWithSpriteFrameName("kaiqi_text01.png")) {
        const CCSize size = caption->getContentSize();
        m_clip = UDCutNode::create();
        m_clip->setContentSize(size);
        m_clip->setAnchorPoint(CCPoint(0.5f, 0.5f));
        const CCPoint at = frame ? frame->getPosition() : c + kHaloOffset;
        // With a middle anchor, going down half the height puts the caption's top edge at the
        // centre of the frame.
        m_clip->setPosition(CCPoint(at.x, at.y - size.height / 2));
        m_clip->setUseCut(true);
        m_clip->setUseCustomCut(true);
        m_clip->setCustomCutRect(CCRect(0, 0, 0, 0));
        caption->setPosition(CCPoint(size.width / 2, size.height / 2));
        caption->setOpacity(0);
        caption->runAction(CCFadeTo::create(kAppearSeconds, 255));
        m_clip->addChild(caption);
        container->addChild(m_clip);
        CCArray* steps = CCArray::create();
        // The call comes before its delay, so the widths change at about 0, 0.1 and so on to 0.5
        // seconds, and the caption is fully uncovered before its 0.8 second fade ends.
        for (int i = 0; i < kRevealSteps; ++i) {
            steps->addObject(CCCallFunc::create(this, callfunc_selector(AddFuncBtnLayer::revealStep)));
            steps->addObject(CCDelayTime::create(kRevealStepSeconds));
        }
        m_clip->runAction(CCSequence::create(steps));
    }
    if (CCNode* animation = ccb::readLayout("newFuncAni", "ccb/ccb")) {
        animation->setAnchorPoint(CCPoint(0.5f, 0));
        animation->setPosition(CCPoint(c.x, c.y - kAnimationDrop));
        container->addChild(animation);
    }
    if (icon && icon->getTexture()) {
        // A new sprite shares the texture and rectangle, so the caller's icon stays with its own
        // parent.
        CCSprite* copy = CCSprite::createWithTexture(icon->getTexture(), icon->getTextureRect());
        copy->setAnchorPoint(CCPoint(0.5f, 0));
        copy->setScale(scale);
        copy->setPosition(c + kIconOffset);
        container->addChild(copy);
    }
    if (CCSprite* title = CCSprite::createWithSpriteFrameName("title_01.png")) {
        title->setPosition(c + kTitleOffset);
        const CCSize size = title->getContentSize();
        if (CCLabelBMFont* label =
                CCLabelBMFont::create(Strings::shared()->strForKey(kTitleString), "font/font_button.fnt")) {
            label->setPosition(CCPoint(size.width / 2, size.height / 2 - 0.05f * size.height));
            title->addChild(label);
        }
        container->addChild(title);
    }
    container->setScale(0.1f);
    container->runAction(CCEaseElasticOut::create(CCScaleTo::create(kAppearSeconds, 1), kElasticPeriod));
    return true;
}

// Runs once per step of the sequence built in initWith: the first call shows 30, the sixth 173.
void AddFuncBtnLayer::revealStep() {
    if (m_clip && m_revealStep < kRevealSteps)
        m_clip->setCustomCutRect(CCRect(0, 0, revealWidth(m_revealStep), kRevealHeight));
    ++m_revealStep;
}

void AddFuncBtnLayer::onEnter() {
    CCLayerColor::onEnter();
    if (SkillCenter* skills = SkillCenter::existing()) skills->stopAutoAttack();
    if (Hero* hero = Hero::Instance()) {
        if (MoveManager* move = hero->getMoveManager(); move && move->getIsMoving()) move->stopMove();
    }
}

// The flag is cleared here so that the menu is freed however the layer leaves the scene.
void AddFuncBtnLayer::onExit() {
    if (MainMenuPage::openedView) MainMenuPage::openedView->setIsNewFuncOpening(false);
    CCLayerColor::onExit();
}

bool AddFuncBtnLayer::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    MainMenuPage* page = MainMenuPage::existing();
    if (page && page->getNewFuncIcon() && m_delegate) {
        // The delegate is taken out first so a second touch cannot report again. m_clip is cleared
        // because its node goes with the children. The callback comes last, as it may let go of
        // this layer.
        AddFuncBtnLayerDelegate* delegate = m_delegate;
        m_delegate = nullptr;
        setOpacity(0);
        removeAllChildrenWithCleanup(true);
        m_clip = nullptr;
        delegate->AddFuncBtnLayerClosed(m_viewType);
    }
    // The touch is claimed even when nothing was closed, which keeps it from the windows below.
    return true;
}
