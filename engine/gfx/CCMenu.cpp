/*
 * Follows one touch at a time over a set of menu items and lays those items out in a row or
 * column. ccTouchBegan() claims a touch that lands on a usable item and moves the state to
 * tracking; ccTouchMoved() shifts the selection as the finger slides, and ccTouchEnded() activates
 * what is selected. The other handlers act only while tracking, so the state and m_pSelectedItem
 * must change together. Removing the selected item or leaving the scene ends the tracking early.
 */
#include "gfx/CCMenu.h"

#include <vector>

#include "core/CCDirector.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"
#include "gfx/CCMenuItem.h"

namespace cocos2d {

namespace {
constexpr float kDefaultPadding = 5;
}

CCMenu::CCMenu()
    : m_bEnabled(false), m_eState(kCCMenuStateWaiting), m_pSelectedItem(nullptr), m_tColor(ccWHITE), m_cOpacity(255) {}

CCMenu::~CCMenu() = default;

CCMenu* CCMenu::create() { return createWithArray(nullptr); }

CCMenu* CCMenu::create(CCMenuItem* item, ...) {
    va_list args;
    va_start(args, item);
    CCMenu* menu = createWithItems(item, args);
    va_end(args);
    return menu;
}

CCMenu* CCMenu::createWithItems(CCMenuItem* firstItem, va_list args) {
    CCArray* items = CCArray::create();
    // Reading stops at the first null, so the list must end with one; a null first item gives an
    // empty menu.
    for (CCMenuItem* item = firstItem; item; item = va_arg(args, CCMenuItem*)) items->addObject(item);
    return createWithArray(items);
}

CCMenu* CCMenu::createWithItem(CCMenuItem* item) { return create(item, nullptr); }

CCMenu* CCMenu::createWithArray(CCArray* items) {
    auto* menu = new CCMenu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool CCMenu::init() { return initWithArray(nullptr); }

bool CCMenu::initWithArray(CCArray* items) {
    if (!CCLayer::init()) return false;
    // The priority is set before touches are turned on, because registerWithTouchDispatcher()
    // reads it.
    setTouchPriority(kCCMenuHandlerPriority);
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    m_bEnabled = true;
    // A menu fills the window and its items are placed from its centre.
    CCSize winSize = CCDirector::sharedDirector()->getWinSize();
    // With the anchor ignored, the position names the layer's lower left corner. In a 480 by 320
    // window that corner goes to (240, 160), so an item at (0, 0) appears in the middle.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(ccp(0.5f, 0.5f));
    setContentSize(winSize);
    setPosition(ccp(winSize.width / 2, winSize.height / 2));
    // The array index becomes the z order, so later items lie over earlier ones. Objects that are
    // not menu items are passed over and leave a gap in the order.
    for (unsigned i = 0; items && i < items->count(); ++i)
        if (auto* item = dynamic_cast<CCMenuItem*>(items->objectAtIndex(i))) addChild(item, int(i));
    m_pSelectedItem = nullptr;
    m_eState = kCCMenuStateWaiting;
    return true;
}

void CCMenu::addChild(CCNode* child) { CCLayer::addChild(child); }
void CCMenu::addChild(CCNode* child, int zOrder) { CCLayer::addChild(child, zOrder); }

void CCMenu::addChild(CCNode* child, int zOrder, int tag) {
    // The cast also fails for null, so a null child is logged and dropped like one of the wrong
    // type.
    if (!dynamic_cast<CCMenuItem*>(child)) {
        CCLog("Menu only supports MenuItem objects as children");
        return;
    }
    CCLayer::addChild(child, zOrder, tag);
}

void CCMenu::removeChild(CCNode* child, bool cleanup) {
    // The selected item is held without a reference, so the pointer must be dropped before the
    // child goes. Back in the waiting state, the rest of that touch is ignored.
    if (child && child == m_pSelectedItem) {
        m_pSelectedItem = nullptr;
        m_eState = kCCMenuStateWaiting;
    }
    CCLayer::removeChild(child, cleanup);
}

void CCMenu::onExit() {
    if (m_eState == kCCMenuStateTrackingTouch) {
        if (m_pSelectedItem) {
            m_pSelectedItem->unselected();
            m_pSelectedItem = nullptr;
        }
        m_eState = kCCMenuStateWaiting;
    }
    CCLayer::onExit();
}

void CCMenu::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

// Updates both the stored value, used at the next registration, and the dispatcher's entry for the
// current one.
void CCMenu::setHandlerPriority(int newPriority) {
    setTouchPriority(newPriority);
    CCDirector::sharedDirector()->getTouchDispatcher()->setPriority(newPriority, this);
}

CCMenuItem* CCMenu::itemForTouch(CCTouch* touch) {
    CCPoint location = touch->getLocation();
    if (!m_pChildren) return nullptr;
    // Topmost first: the last drawn item wins where items overlap.
    for (unsigned i = m_pChildren->count(); i > 0; --i) {
        auto* item = dynamic_cast<CCMenuItem*>(m_pChildren->objectAtIndex(i - 1));
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // The touch is taken into the item's own space, which allows for its scale and position,
        // so only the size of rect() matters. A 100 by 40 item is tested against (0, 0, 100, 40)
        // wherever it stands.
        CCPoint local = item->convertToNodeSpace(location);
        CCRect r = item->rect();
        r.origin = CCPointZero;
        if (r.containsPoint(local)) return item;
    }
    return nullptr;
}

bool CCMenu::ccTouchBegan(CCTouch* touch, CCEvent*) {
    // While one finger is tracked the state is not waiting, so a second finger is refused.
    if (m_eState != kCCMenuStateWaiting || !m_bVisible || !m_bEnabled) return false;
    // Touches come from the dispatcher and not down the node tree, so a hidden ancestor has to be
    // looked for here.
    for (CCNode* c = m_pParent; c; c = c->getParent())
        if (!c->isVisible()) return false;
    m_pSelectedItem = itemForTouch(touch);
    if (!m_pSelectedItem) return false;
    m_pSelectedItem->selected();
    m_eState = kCCMenuStateTrackingTouch;
    return true;
}

void CCMenu::ccTouchEnded(CCTouch*, CCEvent*) {
    if (m_eState != kCCMenuStateTrackingTouch) return;
    // The state is reset before the callback runs, and nothing of the menu is used after
    // activate(), since the callback may destroy it. A finger lifted away from the items leaves a
    // null selection and activates nothing.
    m_eState = kCCMenuStateWaiting;
    CCMenuItem* item = m_pSelectedItem;
    if (!item) return;
    item->retain();  // the callback may remove the item or the whole menu
    item->unselected();
    item->activate();
    item->release();
}

void CCMenu::ccTouchCancelled(CCTouch*, CCEvent*) {
    if (m_eState != kCCMenuStateTrackingTouch) return;
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_eState = kCCMenuStateWaiting;
}

void CCMenu::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (m_eState != kCCMenuStateTrackingTouch) return;
    // Null when the finger has slid off, which deselects the old item but keeps tracking, so
    // sliding back on selects again.
    CCMenuItem* current = itemForTouch(touch);
    if (current == m_pSelectedItem) return;
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_pSelectedItem = current;
    if (m_pSelectedItem) m_pSelectedItem->selected();
}

void CCMenu::alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }

void CCMenu::alignItemsVerticallyWithPadding(float padding) {
    if (!m_pChildren) return;
    // Starting at minus one padding cancels the extra one the loop adds. Two items 40 high with
    // padding 5 give 85, so y starts at 42.5 and the centres fall at 22.5 and -22.5, the first
    // item on top. This relies on items anchored at their middle.
    float height = -padding;
    for (unsigned i = 0; i < m_pChildren->count(); ++i) {
        auto* child = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    float y = height / 2.0f;
    for (unsigned i = 0; i < m_pChildren->count(); ++i) {
        auto* child = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(ccp(0, y - h / 2.0f));
        y -= h + padding;
    }
}

void CCMenu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }

void CCMenu::alignItemsHorizontallyWithPadding(float padding) {
    if (!m_pChildren) return;
    float width = -padding;
    for (unsigned i = 0; i < m_pChildren->count(); ++i) {
        auto* child = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    // Runs from the left edge of a row centred on the menu's origin. Widths 100 and 60 with
    // padding 5 total 165, so x starts at -82.5 and the centres fall at -32.5 and 52.5.
    float x = -width / 2.0f;
    for (unsigned i = 0; i < m_pChildren->count(); ++i) {
        auto* child = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(ccp(x + w / 2.0f, 0));
        x += w + padding;
    }
}

// Passes the colour to the present children that can take one; addChild() here does not hand it to
// items added later.
void CCMenu::setColor(const ccColor3B& color) {
    m_tColor = color;
    for (unsigned i = 0; m_pChildren && i < m_pChildren->count(); ++i)
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_pChildren->objectAtIndex(i))) rgba->setColor(color);
}

void CCMenu::setOpacity(unsigned char opacity) {
    m_cOpacity = opacity;
    for (unsigned i = 0; m_pChildren && i < m_pChildren->count(); ++i)
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_pChildren->objectAtIndex(i))) rgba->setOpacity(opacity);
}

}  // namespace cocos2d
