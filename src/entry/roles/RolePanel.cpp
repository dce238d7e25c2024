/*
 * Shows one role as a card with a figure on a cloud, and reports touches and the choice to its
 * delegate. setPlayerRole makes the figure, isRoleImagesLoaded starts and polls its image loading,
 * and setChoosed switches the card's look and its attack loop. The backdrop and the turning mark
 * are static and shared by all cards, so choosing a card moves them there from the last one. The
 * statics hold a reference of their own, which onExit or releaseSharedIn gives back.
 */
#include "entry/roles/RolePanel.h"

#include <memory>

#include "app/GlobalUI.h"
#include "core/CCActionEase.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/messages/WorldEntryMessages.h"
#include "roles/Player.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kSourceName = "RolePanel.cpp";

void showFrame(CCSprite* sprite, const char* name) {
    // An unknown frame name leaves the sprite's present picture in place.
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        sprite->setDisplayFrame(frame);
    }
}

// The figure for a listed role: a player standing still, facing down, on foot.
PlayerBase* makeFigure(PlayerBaseInfoPojo* role) {
    // The figure gets a fresh battle record and takes ownership of it; the listed role is only
    // read.
    auto record = std::make_unique<PlayerBattleAgent>();
    record->setCareer(role->getCareer());
    record->setSex(role->getSex());
    record->setHorse(0);
    record->setState(kRoleStateStand);
    record->setDead(false);
    record->setDirection(kDirectionDown);
    record->setAvatar(role->getAvatar());
    return Player::create(std::move(record));
}
}  // namespace

RolePanel* RolePanel::createCCBNode() {
    registerLayoutClass<RolePanelLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

RolePanel::RolePanel() = default;

RolePanel::~RolePanel() = default;

bool RolePanel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("levelLabel", CCLabelTTF, m_levelLabel)
    CCB_MEMBER_ASSIGN("nameLabel", CCLabelTTF, m_nameLabel)
    CCB_MEMBER_ASSIGN("careerLabel", CCLabelTTF, m_careerLabel)
    CCB_MEMBER_ASSIGN("cloud", CCSprite, m_cloud)
    return false;
}

void RolePanel::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (!m_levelLabel) CCLog("%s function:%s line:%d", kSourceName, __FUNCTION__, __LINE__);
    if (!m_nameLabel) CCLog("%s function:%s line:%d", kSourceName, __FUNCTION__, __LINE__);
    if (!m_careerLabel) CCLog("%s function:%s line:%d", kSourceName, __FUNCTION__, __LINE__);
    if (!m_cloud) CCLog("%s function:%s line:%d", kSourceName, __FUNCTION__, __LINE__);
}

void RolePanel::onEnter() {
    CCSprite::onEnter();
    // Touch must be enabled before the card enters the stage; otherwise it is neither registered
    // nor are its labels stroked.
    if (!m_touchEnabled) return;
    // The last argument keeps the card from swallowing touches, so a swipe that starts on it still
    // reaches other delegates.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
    m_touchRegistered = true;
    m_touchRect = CCRect(0, 0, getContentSize().width, kTouchHeight);
    for (CCLabelTTF* label : {m_levelLabel, m_nameLabel, m_careerLabel}) {
        if (label) AddStroke(label);
    }
}

void RolePanel::onExit() {
    // Follows the registration itself and not the touch setting, which may have changed since
    // entry.
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    if (s_backdrop) {
        CCSprite* backdrop = s_backdrop;
        s_backdrop = nullptr;
        backdrop->removeFromParentAndCleanup(true);
        backdrop->release();
    }
    // The mark is taken down only by the card that carries it, while the backdrop above goes with
    // any card that leaves.
    if (s_mark && s_mark->getParent() == this) {
        CCSprite* mark = s_mark;
        s_mark = nullptr;
        mark->removeFromParentAndCleanup(true);
        mark->release();
    }
    CCSprite::onExit();
}

// Gives up the static references but leaves the nodes in the tree, so the container's own teardown
// removes them.
void RolePanel::releaseSharedIn(CCNode* container) {
    if (!container) return;
    if (s_backdrop && s_backdrop->getParent() == container) {
        s_backdrop->release();
        s_backdrop = nullptr;
    }
    // The mark hangs on a card inside the container, one level deeper than the backdrop, hence the
    // parent's parent.
    if (s_mark && s_mark->getParent() && s_mark->getParent()->getParent() == container) {
        s_mark->release();
        s_mark = nullptr;
    }
}

bool RolePanel::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    if (!m_touchRect.containsPoint(convertTouchToNodeSpace(touch))) return false;
    // A touch only reports the card; the delegate decides whether it becomes the chosen one.
    if (m_delegate) m_delegate->touchRoleCallBack(this);
    return true;
}

void RolePanel::setPlayerRole(PlayerBaseInfoPojo* role) {
    if (!role || !m_cloud) return;
    // The old figure goes before the new one is made, so a failed creation leaves the card without
    // a figure and isRoleImagesLoaded false.
    if (m_figure) {
        m_figure->removeFromParentAndCleanup(true);
        m_figure = nullptr;
    }
    PlayerBase* figure = makeFigure(role);
    if (!figure) return;
    figure->getInfo()->setAvatar(role->getAvatar());
    figure->setTouchEnabled(false);
    figure->setRoleType(kRoleTypePlayer);
    figure->setScale(kFigureScale);
    const CCSize cloud = m_cloud->getContentSize();
    const CCPoint anchor = m_cloud->getAnchorPoint();
    figure->setPosition(ccp(cloud.width * anchor.x, cloud.height * anchor.y + kFigureLift));
    m_cloud->addChild(figure);
    m_figure = figure;
    // The new figure has not been asked for its images yet, whatever the previous one had done.
    m_imagesAsked = false;
}

void RolePanel::setChoosed(bool chosen) {
    if (!chosen) {
        showFrame(this, kFrame);
        if (m_figure) m_figure->setScale(kFigureScale);
        // Ends the attack loop, whose next round waits in an action on this card; the standing
        // state set afterwards therefore lasts. The shared backdrop and mark stay until another
        // card takes them.
        stopAllActions();
        if (m_figure) m_figure->setState(kRoleStateStand);
        return;
    }
    showFrame(this, kChosenFrame);
    if (m_figure) m_figure->setScale(kChosenFigureScale);

    CCNode* container = getParent();
    if (!container) {
        CCLog("need been added to parent first");
    } else {
        // The bounding box is in the container's coordinates, as the backdrop's position must be.
        // A box starting at x 100 with a content width of 120 gives x 160.
        const CCPoint spot = boundingBox().origin + ccp(getContentSize().width * 0.5f, kBackdropLift);
        if (!s_backdrop) {
            s_backdrop = CCSprite::createWithSpriteFrameName(kBackdropFrame);
            if (s_backdrop) {
                s_backdrop->retain();
                s_backdrop->setPosition(spot);
                container->addChild(s_backdrop, -1);
            }
        } else {
            // After a change of container the backdrop is moved over first, since the glide below
            // is measured in its parent's space.
            if (s_backdrop->getParent() != container) {
                s_backdrop->removeFromParentAndCleanup(true);
                container->addChild(s_backdrop, -1);
            }
            s_backdrop->stopAllActions();
            s_backdrop->runAction(CCEaseInOut::create(CCMoveTo::create(kBackdropGlide, spot), kBackdropEaseRate));
        }
    }

    if (!s_mark) {
        s_mark = CCSprite::createWithSpriteFrameName(kMarkFrame);
        if (s_mark) {
            s_mark->retain();
            s_mark->setPosition(ccp(kMarkX, kMarkY));
        }
    }
    if (s_mark) {
        // A node must leave its old parent before addChild. The cleanup also stops the former
        // rotation, so one turn runs at a time.
        if (s_mark->getParent()) s_mark->removeFromParentAndCleanup(true);
        addChild(s_mark);
        s_mark->runAction(CCRepeatForever::create(CCRotateBy::create(kMarkTurn, 360)));
    }

    if (m_delegate) m_delegate->roleChoosed(m_id);
    doAnimation();
}

void RolePanel::doAnimation() {
    if (m_figure) m_figure->setState(kRoleStateAttack);
    // The loop feeds itself: attack, wait kAttackInterval, then attackAgain calls this method once
    // more. Choosing a card twice without setChoosed(false) between would run two loops. Actions
    // advance only while the card is on the stage.
    runAction(CCSequence::createWithTwoActions(CCDelayTime::create(kAttackInterval),
                                               CCCallFunc::create(this, callfunc_selector(RolePanel::attackAgain))));
}

void RolePanel::attackAgain() { doAnimation(); }

bool RolePanel::isRoleImagesLoaded() {
    if (!m_figure) return false;
    // Off stage the figure would never choose its animation; asking once starts its images
    // loading, without entering it by hand (its real entry would register it a second time).
    if (!m_figure->isRunning() && !m_figure->getDoingAnimation() && !m_imagesAsked) {
        m_imagesAsked = true;
        m_figure->doAnimation();
    }
    // Turns true once the figure has an animation, so callers poll this method until then.
    return m_figure->getDoingAnimation();
}
