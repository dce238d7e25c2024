/*
 * Draws the loading bar and runs the life of the loading screen around it. Once the layout is
 * loaded, onNodeLoaded fits the picture and builds the bar. onEnter then starts the bar from the
 * estimate and notes whether a map change is due, so the estimate and map name must be set before
 * the screen is shown. From there visit drives everything: it reconciles the shared percentage
 * with the bar, writes the number, starts the pending map change and schedules the screen's
 * removal at 100.
 */
#include "world/LoadingLayer.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalUI.h"
#include "app/Scheduler.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "core/CCTouchDispatcher.h"
#include "ext/CCParticleSystemQuad.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCTextureCache.h"
#include "resources/ResManager.h"
#include "world/GameScene.h"

USING_NS_CC;

// ---- LoadingBar

LoadingBar* LoadingBar::createWithSpriteFrameName(const char* frameName) {
    auto* bar = new LoadingBar();
    // Until autorelease is called the new bar belongs to this function alone, so a failed init
    // must delete it here.
    if (!bar->initWithSpriteFrameName(frameName) || !bar->initBar()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

// A missing particle file is not a failure: the bar then runs without a visible dot, because
// position and clip depend on m_dotX and not on the node.
bool LoadingBar::initBar() {
    m_dot = CCParticleSystemQuad::create(kDotFile);
    if (m_dot) addChild(m_dot);
    placeDot(0);
    scheduleUpdate();
    return true;
}

void LoadingBar::placeDot(float x) {
    m_dotX = x;
    if (m_dot) m_dot->setPosition(CCPoint(x, getContentSize().height / 2));
}

void LoadingBar::setRatio(int percent) {
    // On a bar 300 wide, 50 percent puts the dot at 150. A later call with 40 gives 120 and is
    // ignored.
    const float x = std::clamp(percent, 0, 100) * getContentSize().width / 100.0f;
    if (x > m_dotX) placeDot(x);
}

int LoadingBar::getRatio() const {
    const float width = getContentSize().width;
    // A bar without width has nothing left to run: it reads as full.
    if (width <= 0) return 100;
    // The fraction is cut off: a dot at 100 on a bar 300 wide reads as 33.
    return static_cast<int>(m_dotX * 100 / width);
}

void LoadingBar::run(float seconds) {
    const float width = getContentSize().width;
    m_running = true;
    // The speed is for the full width, and the dot starts from where it is, so from halfway it
    // needs only half the time. Without a positive time the full width takes one second.
    m_speed = seconds > 0 ? width / seconds : width;
}

void LoadingBar::update(float dt) {
    if (!m_running) return;
    const float width = getContentSize().width;
    const float x = m_dotX + m_speed * dt;
    if (x >= width) {
        placeDot(width);
        m_running = false;
        return;
    }
    placeDot(x);
}

void LoadingBar::visit() {
    // The dot also reaches the end through setRatio; the clip ends there as well.
    if (m_running && m_dotX >= getContentSize().width) m_running = false;
    if (!m_running) {
        CCSprite::visit();
        return;
    }
    // While the dot runs, drawing is clipped to the box from the bar's lower left corner to the
    // dot at full height. The corners are converted to world space because the bar sits inside
    // other nodes. afterDraw must follow every beforeDraw, or the clip would stay on for whatever
    // is drawn next.
    const CCPoint origin = convertToWorldSpace(CCPoint(0, 0));
    const CCPoint corner = convertToWorldSpace(CCPoint(m_dotX, getContentSize().height));
    beforeDraw(CCRect(origin.x, origin.y, corner.x - origin.x, corner.y - origin.y));
    CCSprite::visit();
    afterDraw();
}

// ---- LoadingLayer

LoadingLayer::~LoadingLayer() {
    // The name is set only if the picture was created, so a screen without one leaves the texture
    // cache alone.
    if (!m_pictureName.empty()) CCTextureCache::sharedTextureCache()->removeTextureForKey(m_pictureName.c_str());
    if (ResManager* res = ResManager::existing()) res->unCacheFileForName(kResourceFile);
}

bool LoadingLayer::init() {
    if (!CCLayer::init()) return false;
    // The percentage is shared by all instances, so a new screen puts it back to 0; steps added
    // before this point are lost.
    _curPercent = 0;
    return true;
}

void LoadingLayer::increase(int n) {
    // From 95, a step of 4 gives 99, while a step of 5 or 50 gives 100.
    if (_curPercent + n <= 99) {
        _curPercent += n;
    } else if (_curPercent <= 99) {
        _curPercent = 100;
    }
}

void LoadingLayer::show() {
    CCScene* running = CCDirector::sharedDirector()->getRunningScene();
    CCNode* game = running ? running->getChildByTag(kGameLayerTag) : nullptr;
    if (!game) {
        CCLog("LoadingLayer: no game scene to show on");
        return;
    }
    // Removing the node with this tag first keeps a second screen from piling up on an earlier
    // one.
    game->removeChildByTag(kSceneTag, true);
    game->addChild(this, kSceneZOrder, kSceneTag);
}

void LoadingLayer::changeMap() {
    if (GameScene* scene = GameScene::existing()) scene->exchangeMap(m_mapName);
}

bool LoadingLayer::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("loadValue", CCLabelTTF, m_loadValue)
    return false;
}

void LoadingLayer::onNodeLoaded(CCNode* pNode, extension::CCNodeLoader* pNodeLoader) {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    // The layout is made for the design width; on other widths its middle column is centred again
    // and both bands are stretched.
    if (win.width != kDesignWidth) {
        for (int tag = 2; tag <= 6; ++tag) {
            if (CCNode* child = getChildByTag(tag)) child->setPositionX(win.width / 2);
        }
        for (int tag : {kTopBandTag, kBottomBandTag}) {
            if (CCNode* band = getChildByTag(tag)) band->setContentSize(CCSize(win.width, band->getContentSize().height));
        }
    }

    CCNode* topMark = getChildByTag(kTopMarkTag);
    CCNode* bottomMark = getChildByTag(kBottomMarkTag);
    m_picture = CCSprite::create(kPictureFile);
    if (m_picture) {
        m_pictureName = kPictureFile;
        const CCSize size = m_picture->getContentSize();
        // The picture always fills the width; its height follows from the same scale.
        const float scale = size.width > 0 ? win.width / size.width : 1;
        m_picture->setScale(scale);
        if (topMark && bottomMark) {
            const float gap = topMark->getPositionY() - bottomMark->getPositionY();
            const float height = size.height * scale;
            // A picture too low for the space between the marks pulls both marks in equally. With
            // a gap of 500 and a height of 400, each moves by 50. The bands are sized after the
            // marks have moved, so that they reach the picture's edges.
            if (height < gap) {
                const float half = (gap - height) / 2;
                bottomMark->setPositionY(bottomMark->getPositionY() + half);
                topMark->setPositionY(topMark->getPositionY() - half);
                if (CCNode* centred = getChildByTag(2)) centred->setPositionY(centred->getPositionY() - half);
                if (CCNode* top = getChildByTag(kTopBandTag))
                    top->setContentSize(CCSize(win.width, win.height - topMark->getPositionY()));
                if (CCNode* bottom = getChildByTag(kBottomBandTag))
                    bottom->setContentSize(CCSize(win.width, bottomMark->getPositionY()));
            }
        }
        m_picture->setAnchorPoint(CCPoint(0.5f, 0));
        m_picture->setPosition(bottomMark ? bottomMark->getPosition() : CCPoint(win.width / 2, 0));
        addChild(m_picture, -1);
    }

    if (CCNode* holder = getChildByTag(kBarHolderTag)) {
        m_bar = LoadingBar::createWithSpriteFrameName(kBarFrame);
        if (m_bar) {
            m_bar->setAnchorPoint(CCPoint(0, 0.5f));
            const CCSize holderSize = holder->getContentSize();
            m_bar->setPosition(CCPoint((holderSize.width - m_bar->getContentSize().width) / 2, holderSize.height / 2));
            holder->addChild(m_bar);
        }
    }
    if (m_loadValue) m_loadValue->setFontSize(kLabelFontSize);
}

void LoadingLayer::onEnter() {
    CCLayer::onEnter();
    if (!m_touchRegistered) {
        // The last argument swallows touches, and ccTouchBegan accepts each one, so delegates with
        // a later priority get none while the screen is up. onExit must undo this.
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
        m_touchRegistered = true;
    }
    if (m_bar) {
        if (m_estimate == 0) {
            m_bar->setRatio(100);
        } else {
            m_bar->run(m_estimate);
        }
    }
    m_changePending = !m_mapName.empty();
}

void LoadingLayer::onExit() {
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    CCLayer::onExit();
}

void LoadingLayer::visit() {
    if (isRunning() && m_shownPercent != 100) {
        int ratio = m_bar ? m_bar->getRatio() : _curPercent;
        // The higher value wins. With the bar at 40 and the shared progress at 55, the bar jumps
        // to 55; with the bar at 70, the number shows 70.
        if (ratio < _curPercent) {
            if (m_bar) m_bar->setRatio(_curPercent);
            ratio = _curPercent;
        }
        if (_curPercent == 100) {
            // Scheduled once only, because m_shownPercent becomes 100 just below and closes this
            // block. The delay also keeps the node from leaving its parent in the middle of
            // drawing. A bar that fills up by itself does not end the screen.
            Scheduler::Instance()->performOnceFor(this, callfunc_selector(LoadingLayer::removeSelf), kRemoveDelay);
        }
        m_shownPercent = _curPercent;
        if (m_loadValue) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", ratio);
            m_loadValue->setString(text);
        }
    }
    if (isRunning() && m_changePending) {
        // Cleared before the call, so that a drawing set off by the change cannot start it a
        // second time.
        m_changePending = false;
        changeMap();
    }
    CCLayer::visit();
}

void LoadingLayer::removeSelf() { removeFromParentAndCleanup(true); }
