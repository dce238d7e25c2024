/*
 * Shows a stall sign on a player's role and keeps it in step with that player's info.
 * createWithPlayer reads the layout and attaches the sign hidden; update then follows the board
 * type and stall name, an empty name meaning no stall. A touch on the sign asks the server for
 * another player's goods, or opens the hero's own stall window. Touches are received between
 * onEnter and onExit.
 */
#include "features/trade/stall/Stall_title.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalUI.h"
#include "core/CCDirector.h"
#include "core/CCTouchDispatcher.h"
#include "features/trade/stall/Stall_player.h"
#include "features/trade/stall/Stall_self.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/HeadTitle.h"
#include "roles/Hero.h"
#include "ui/UIHandle.h"
#include "ui/UIHelper.h"

USING_NS_CC;
USING_NS_CC_EXT;

void Stall_title::registerLoader() {
    registerLayoutClass<Stall_titleLoader>(kClassName);
}

// On success the board is already a child of the role, which keeps it alive, so callers need not
// add it.
Stall_title* Stall_title::createWithPlayer(PlayerBase* role) {
    if (!role || !role->getInfo()) return nullptr;
    registerLoader();
    Stall_title* board = createFile(kClassName, kFolder);
    if (!board || !board->initWithPlayer(role)) return nullptr;
    return board;
}

PlayerStallBoard* Stall_title::makeBoard(PlayerBase* role) {
    return createWithPlayer(role);
}

bool Stall_title::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("titleLab", CCLabelTTF, m_titleLab)
    return false;
}

void Stall_title::showBoardType(uint8_t type) {
    char name[48];
    std::snprintf(name, sizeof name, kFrameFormat, static_cast<int>(type));
    // If the frame is not in the cache, the present picture stays.
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        setDisplayFrame(frame);
    }
}

bool Stall_title::initWithPlayer(PlayerBase* role) {
    PlayerBattleAgent* info = role->getInfo();
    if (!info) return false;
    m_target = role;
    m_boardType = static_cast<uint8_t>(info->getStallBoard());
    showBoardType(m_boardType);
    if (m_titleLab) m_titleLab->setString(info->getStallName().c_str());
    // Limits the height index to 0 to 3; a career of 5 would use the height at 3.
    const size_t career = static_cast<size_t>(std::clamp<int>(info->getCareer(), 0, 3));
    setPosition(CCPoint(role->getContentSize().width / 2, kHeights[career]));
    role->addChild(this);
    // Hidden until update finds a stall name.
    setVisible(false);
    return true;
}

void Stall_title::update() {
    PlayerBattleAgent* info = m_target ? m_target->getInfo() : nullptr;
    if (!info) return;
    const int board = info->getStallBoard();
    // The picture is changed only for a new type within range; otherwise the last one stays.
    if (board >= 0 && board <= kLastBoardType && board != m_boardType) {
        m_boardType = static_cast<uint8_t>(board);
        showBoardType(m_boardType);
        if (m_titleLab) {
            // The new frame may have another size, so the name is centred again.
            const CCSize size = getContentSize();
            m_titleLab->setPosition(CCPoint(size.width / 2, size.height / 2));
        }
    }
    const bool stalling = !info->getStallName().empty();
    if (stalling && m_titleLab) m_titleLab->setString(info->getStallName().c_str());
    setVisible(stalling);
    // Closes a window still open on this player's stall once the name is gone.
    if (!stalling) Stall_player::ownerStoppedStalling(info->getId());
    // The name plate and the sign take turns: one shows while the other is hidden.
    if (HeadTitle* plate = m_target->getTitleLabel()) plate->setVisible(!stalling);
}

void Stall_title::onEnter() {
    ccbClass::onEnter();
    CCLOG("stall: %p", static_cast<void*>(this));
    if (CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher(); dispatcher && !m_touchRegistered) {
        // The last argument leaves swallowing off, so other delegates can get the same touch. The
        // flag keeps the board from being registered twice.
        dispatcher->addTargetedDelegate(this, kTouchPriority, false);
        m_touchRegistered = true;
    }
}

void Stall_title::onExit() {
    if (m_touchRegistered) {
        if (CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher()) {
            dispatcher->removeDelegate(this);
        }
        m_touchRegistered = false;
    }
    ccbClass::onExit();
}

bool Stall_title::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    if (!isVisible() || !m_target || !m_target->getInfo()) return false;
    if (!touchInSelf(this, pTouch)) return false;
    PlayerBattleAgent* info = m_target->getInfo();
    Hero* hero = Hero::Instance();
    // Other players' stalls need the server's list first. The hero's own opens at once, but only
    // with a stall name set and no such window on screen.
    if (static_cast<PlayerBase*>(hero) != m_target) {
        NetworkLogic::send_message(GameMessageFactory::construct_CHECK_PLAYER_STALL_ITEMS_REQ(info->getId()));
    } else if (!info->getStallName().empty() && !Stall_self::openedView()) {
        if (Stall_self* view = Stall_self::createFromLayout()) {
            view->initWiteTitle(info->getStallName());
            view->setPosition(ScreenCenter());
            UIHandle::Instance()->addChild(view, -1);
        }
    }
    // Seen, not taken: the map under the board still gets the touch.
    return false;
}
