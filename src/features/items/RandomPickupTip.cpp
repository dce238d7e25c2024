/*
 * Carries one team roll from its layout to the player's answer: the layout binds the label and
 * buttons, the setters fill in the drop and the seconds, and a press either rolls or gives up.
 * Both answers leave through send, and both then end in close, which lets the manager take the tip
 * off its list. An accepted dice press sets m_rolling, which blocks a second roll and the give-up
 * button. Leaving the scene releases the drop, so an answer has to be sent before the tip is
 * closed.
 */
#include "features/items/RandomPickupTip.h"

#include <algorithm>
#include <string>

#include "app/Strings.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "features/items/BagDataManager.h"
#include "features/items/DroppingManager.h"
#include "features/items/ItemInfoView.h"
#include "features/items/RandomPickupManager.h"
#include "gfx/CCAnimation.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/TipsCenter.h"
#include "ui/widgets/DiceAnimation.h"
#include "ui/widgets/SpriteBatchNumber.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

RandomPickupTip* RandomPickupTip::createFromLayout() {
    registerLayoutClass<RandomPickupTipLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

RandomPickupTip::~RandomPickupTip() {
    CC_SAFE_RELEASE(m_item);
    CC_SAFE_RELEASE(m_dice);
}

bool RandomPickupTip::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_titleLabel", CCLabelTTF, m_title)
    auto button = [&](const char* name, UDButton*& member, SEL_CallFunc fn) {
        if (std::string(pMemberVariableName) != name) return false;
        // A node of another type leaves the member null and the name unclaimed, so later code
        // tests each button before use.
        member = dynamic_cast<UDButton*>(pNode);
        if (!member) return false;
        member->setTouchPriority(kButtonPriority);
        member->registerCallFunc(this, fn);
        return true;
    };
    if (button("titleBtn", m_titleBtn, callfunc_selector(RandomPickupTip::titleClicked))) return true;
    if (button("close", m_close, callfunc_selector(RandomPickupTip::giveUp))) return true;
    if (button("randomBtn", m_random, callfunc_selector(RandomPickupTip::diceClicked))) return true;
    return false;
}

void RandomPickupTip::onNodeLoaded(CCNode*, CCNodeLoader*) {
    buildDice();
}

void RandomPickupTip::buildDice() {
    if (m_dice || !m_random) return;
    m_dice = DiceAnimation::build(m_random);
    // The animation is built ahead and first run on a dice press, so this reference holds it until
    // the destructor.
    CC_SAFE_RETAIN(m_dice);
}

void RandomPickupTip::setItem(DropItemNode* drop) {
    if (drop == m_item) return;
    // A null drop is accepted: it releases the old one, while the title keeps its last text and
    // colour.
    CC_SAFE_RETAIN(drop);
    CC_SAFE_RELEASE(m_item);
    m_item = drop;
    if (m_item && m_title) {
        m_title->setString(m_item->getShowName().c_str());
        m_title->setColor(m_item->getColor());
    }
}

void RandomPickupTip::setTimer(int seconds) {
    // Negative values count as 0, so setTimer(-3) stores and shows 0. The number node is made on
    // the first call and reused afterwards.
    m_seconds = std::max(seconds, 0);
    if (!m_number) {
        m_number = SpriteBatchNumber::create(m_seconds, kSbYellow);
        if (!m_number) return;
        m_number->setPosition(CCPoint(kNumberX, kNumberY));
        addChild(m_number, 1);
    } else {
        m_number->setNumber(m_seconds);
    }
}

void RandomPickupTip::titleClicked() {
    if (!m_item) return;
    ItemInfoView* tip = ItemInfoView::create(m_item->getIcon(), m_item->getDescription());
    if (!tip) return;
    tip->ignoreAnchorPointForPosition(false);
    // With the anchor at the lower right corner, the view extends left and up from the point set
    // below.
    tip->setAnchorPoint(CCPoint(1, 0));
    // Beside the lower left corner, kept on screen: left edge and top at least a margin inside.
    const CCSize size = tip->getContentSize();
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCPoint world = convertToWorldSpace(CCPoint(0, 0));
    // x is the view's right edge: at a width of 200 it is at least 210, which leaves the left edge
    // at 10.
    world.x = std::max(world.x, kScreenMargin + size.width);
    // y is the bottom edge: in a window 640 high, a view 300 high sits at 330 at most, so its top
    // stays at 630.
    world.y = std::min(world.y, win.height - kScreenMargin - size.height);
    tip->setPosition(convertToNodeSpace(world));
    addChild(tip, 2);
}

void RandomPickupTip::diceClicked() {
    if (m_rolling || !m_item) return;  // one request per roll
    if (BagDataManager::Instance()->isBagFull()) {
        const char* text = Strings::shared()->strForKey("bagFull");
        TipsCenter::Instance()->addMessage(text ? text : "", TipsCenter::kInstant);
        return;
    }
    m_rolling = true;
    // Without the animation or its button there is nothing to wait for, and the roll is sent at
    // once.
    if (!m_dice || !m_random) {
        diceAnimationEnd();
        return;
    }
    m_random->stopAllActions();
    // The request goes out when the dice stop, not on the press, because the callback is the
    // second step of the sequence.
    m_random->runAction(CCSequence::createWithTwoActions(
        CCAnimate::create(m_dice), CCCallFunc::create(this, callfunc_selector(RandomPickupTip::diceAnimationEnd))));
}

void RandomPickupTip::diceAnimationEnd() {
    send(kRoll);
    close();
}

void RandomPickupTip::giveUp() {
    if (m_rolling) return;
    // With a full bag the tip closes without telling the server that the drop was given up.
    if (!BagDataManager::Instance()->isBagFull()) send(kGiveUp);
    close();
}

void RandomPickupTip::send(int8_t choice) {
    if (!m_item) return;
    NetworkLogic::send_message(GameMessageFactory::construct_DROP_ITEM_PICKUP_REQ(
        m_item->getCid(), m_item->getIndexOfContainer(), choice));
}

void RandomPickupTip::close() {
    if (RandomPickupManager* rolls = RandomPickupManager::existing()) {
        rolls->removeRandomPickupTip(this);
    } else {
        CCNode::removeFromParentAndCleanup(true);
    }
}

void RandomPickupTip::removeFromParent() {
    close();
}

void RandomPickupTip::onExit() {
    // The manager's list may hold the last reference, and forgetTip can drop it; this one keeps
    // the tip alive until the base onExit has run.
    retain();
    if (RandomPickupManager* rolls = RandomPickupManager::existing()) rolls->forgetTip(this);
    CC_SAFE_RELEASE_NULL(m_item);
    ccbClass::onExit();
    release();
}

bool RandomPickupTip::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    if (!isVisible()) return false;
    const CCPoint local = convertTouchToNodeSpace(pTouch);
    const CCSize size = getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}
