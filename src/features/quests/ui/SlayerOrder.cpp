/*
 * Shows the slayer order as a panel that sends its use request at most once. openForServer builds
 * and places it, and init_id_and_number adds the number, the seal and the close button. A touch
 * that ends on the seal starts a short spin and fade, whose last step removes the panel and sends
 * the request; the close button removes it without sending. m_seal doubles as the state: once it
 * is null, the order has been used and further touches do nothing.
 */
#include "features/quests/ui/SlayerOrder.h"

#include "app/Global.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/ResManager.h"
#include "ui/widgets/SpriteBatchNumber.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {
constexpr float kNumberX = 0.7019f;
constexpr float kNumberY = 0.089922f;
constexpr float kSealX = 0.5f;
constexpr float kSealY = 0.555f;
constexpr float kCloseX = 0.99f;
constexpr float kCloseY = 0.98f;
}  // namespace

SlayerOrder::SlayerOrder() {
    // The sheet has to be loaded before createWithIID asks for the background by frame name, so
    // this is done in the constructor.
    ResManager::shared()->loadIfNotExist(kSheet);
    m_sheetLoaded = true;
}

SlayerOrder::~SlayerOrder() {
    // Still set only if the seal was never pressed; ccTouchEnded gives up the reference itself.
    if (m_seal) m_seal->release();
    if (m_sheetLoaded) {
        // existing() may return null, for instance when the manager has already gone at shutdown;
        // the sheet then needs no uncaching.
        if (ResManager* res = ResManager::existing()) res->unCacheFileForName(kSheet);
    }
}

SlayerOrder* SlayerOrder::createWithIID(int64_t itemId, int number) {
    auto* order = new SlayerOrder();
    if (!order->initWithSpriteFrameName(kBackground)) {
        delete order;
        return nullptr;
    }
    order->autorelease();
    order->init_id_and_number(itemId, number);
    return order;
}

void SlayerOrder::openForServer(int64_t itemId, int number) {
    UIHandle* root = UIHandle::Instance();
    // A repeated request while a panel is up is ignored, so the first order's id and number stay.
    if (root->getChildByTag(kTag)) return;
    SlayerOrder* order = createWithIID(itemId, number);
    if (!order) return;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    order->setPosition(CCPoint(win.width / 2, win.height / 2));
    root->addChild(order, kTag);
}

void SlayerOrder::init_id_and_number(int64_t itemId, int number) {
    m_itemId = itemId;
    // The parts share one tag, and the digits are added first, so the lookup finds them. A second
    // call thus changes the id and number without adding parts again.
    if (auto* shown = dynamic_cast<SpriteBatchNumber*>(getChildByTag(kPartTag))) {
        shown->setNumber(number, kSbRed);
        return;
    }
    const CCSize size = getContentSize();
    if (SpriteBatchNumber* digits = SpriteBatchNumber::create(number, kSbRed)) {
        digits->ignoreAnchorPointForPosition(false);
        // Anchored at the middle of its left edge, so a longer number grows to the right from the
        // same starting point.
        digits->setAnchorPoint(CCPoint(0, 0.5f));
        digits->setPosition(CCPoint(kNumberX * size.width, kNumberY * size.height));
        addChild(digits, 0, kPartTag);
    }
    if (CCSprite* seal = CCSprite::createWithSpriteFrameName(kSeal)) {
        seal->setPosition(CCPoint(kSealX * size.width, kSealY * size.height));
        addChild(seal, 0, kPartTag);
        m_seal = seal;
        // The panel keeps its own reference besides the parent's, which the destructor or
        // ccTouchEnded must release.
        m_seal->retain();
    }
    if (UDButton* close = UDButton::createWithSpriteFrameName(kClose)) {
        close->setPosition(CCPoint(kCloseX * size.width, kCloseY * size.height));
        close->registerMenuHandler(this, menu_selector(SlayerOrder::closeWithoutUse));
        addChild(close, 1, kPartTag);
    }
}

void SlayerOrder::onEnter() { CCSprite::onEnter(); }

// Tests in the seal's own coordinates, with the edges counted as hits. A seal that is gone or has
// no parent is never hit.
bool SlayerOrder::onSeal(CCTouch* touch) const {
    if (!m_seal || !m_seal->getParent()) return false;
    const CCPoint local = m_seal->convertTouchToNodeSpace(touch);
    const CCSize size = m_seal->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool SlayerOrder::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    if (onSeal(pTouch)) Global::Instance()->isBlendFunc(m_seal, true);
    // The panel claims touches that miss the seal as well; otherwise the move and end events would
    // not arrive, and sliding onto the seal could not light it.
    return true;
}

void SlayerOrder::ccTouchMoved(CCTouch* pTouch, CCEvent*) {
    if (m_seal) Global::Instance()->isBlendFunc(m_seal, onSeal(pTouch));
}

void SlayerOrder::ccTouchEnded(CCTouch* pTouch, CCEvent*) {
    if (!m_seal) return;
    if (!onSeal(pTouch)) {
        Global::Instance()->isBlendFunc(m_seal, false);
        return;
    }
    Global::Instance()->isBlendFunc(m_seal, true);
    // Two actions run side by side: the turn, and the fade followed by close. Both take 0.25
    // seconds, so the panel goes as the turn completes.
    m_seal->runAction(CCRotateBy::create(kSealSpin, 360));
    m_seal->runAction(CCSequence::create(CCFadeOut::create(kSealSpin),
                                         CCCallFunc::create(this, callfunc_selector(SlayerOrder::close)), nullptr));
    // One use per panel.
    m_seal->release();
    // The seal stays alive as a child and finishes its actions. With the pointer null, a second
    // touch during those 0.25 seconds returns early and cannot queue another close.
    m_seal = nullptr;
}

void SlayerOrder::close() {
    // Read before the removal, so the request does not depend on the panel still being in place.
    const int64_t id = m_itemId;
    removePanel();
    NetworkLogic::send_message(GameMessageFactory::construct_USE_FINDMONSTER_REQ(id));
}

// Removal with cleanup also stops the actions of the children, so closing during the seal's spin
// cancels the pending use.
void SlayerOrder::closeWithoutUse(CCObject*) { removePanel(); }

void SlayerOrder::removePanel() {
    if (!getParent()) return;
    // The parent may hold the last reference, and this runs inside the panel's own callbacks. The
    // extra reference keeps the object alive until they have returned; autorelease then gives it
    // back.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}
