/*
 * Shows a single prompt for a new item and refills it when the next one arrives. showForServer
 * chooses by kind between the plain prompt, the first-pay guide and this view. While the view is
 * in the scene, onEnter keeps it in openedView and subscribed to two bag notifications; onExit
 * undoes both. The notification callbacks compare against m_itemId, so a refill also changes which
 * item they watch.
 */
#include "features/items/NewGoodThingPrompt.h"

#include <utility>

#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "gfx/CCLabelTTF.h"
#include "net/messages/ForgingMessages.h"
#include "features/items/new_item_prompt.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
CCNotificationCenter* center() {
    return CCNotificationCenter::sharedNotificationCenter();
}

// The function-local static is built on first use, so a guide can be installed from another file's
// start-up code whatever the order of static initialization. It stays empty until then, and
// showForServer tests for that.
NewGoodThingPrompt::FirstPayGuide& firstPayGuide() {
    static NewGoodThingPrompt::FirstPayGuide guide;
    return guide;
}

// Compares in the node's own space, from its lower left corner to its content size. The edges
// count as inside.
bool inside(CCNode* node, CCTouch* touch) {
    const CCPoint local = node->convertTouchToNodeSpace(touch);
    const CCSize size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}
}  // namespace

NewGoodThingPrompt* NewGoodThingPrompt::creaetWithDate(long long itemId, int index, int iconId, int colorType,
                                                       const std::string& name,
                                                       const std::string& description) {
    registerLayoutClass<NewGoodThingPromptLoader>(kClassName);
    NewGoodThingPrompt* prompt = createFile(kClassName, kFolder);
    if (prompt) prompt->initWithDate(itemId, index, iconId, colorType, name, description);
    return prompt;
}

void NewGoodThingPrompt::setFirstPayGuide(FirstPayGuide guide) { firstPayGuide() = std::move(guide); }

void NewGoodThingPrompt::showForServer(long long itemId, int index, int iconId, int colorType,
                                       const std::string& name, const std::string& description, int kind) {
    CCLog("handle_GET_NEW_NBTHING_REQ");
    CCLog("identifyId:%lld  index:%d iconid:%d colorType:%d: name:%s: desc:%s", itemId, index, iconId,
          colorType, name.c_str(), description.c_str());
    if (kind == kKindPlain) {
        if (new_item_prompt* plain = new_item_prompt::createFromLayout()) {
            char quality = static_cast<char>(colorType);
            std::string n = name;
            std::string d = description;
            plain->init_value(itemId, index, iconId, quality, n, d);
        }
        return;
    }
    // Kind 2 goes to the first-pay guide; once the first recharge is done it is a notable item.
    if (kind == kKindFirstPay && firstPayGuide() && firstPayGuide()(itemId, index, iconId, colorType, name, description)) return;
    // Kind 2 arrives here when no guide is installed or the guide returned false. An unknown kind,
    // 3 for example, ends here without showing anything.
    if (kind != kKindNotable && kind != kKindFirstPay) return;
    // A second item takes over the open prompt instead of stacking another one on it; the earlier
    // item is then no longer offered.
    if (NewGoodThingPrompt* open = openedView) {
        open->initWithDate(itemId, index, iconId, colorType, name, description);
        return;
    }
    NewGoodThingPrompt* prompt = creaetWithDate(itemId, index, iconId, colorType, name, description);
    if (!prompt) return;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    // With the anchor at the lower right corner, the insets measure from the prompt's right and
    // bottom edges: in a window 960 wide the right edge lies at 960 - 200 = 760, and the bottom at
    // 90.
    prompt->ignoreAnchorPointForPosition(false);
    prompt->setAnchorPoint(CCPoint(1, 0));
    prompt->setPosition(CCPoint(win.width - kRightInset, kBottom));
    UIHandle::Instance()->addChild(prompt, prompt->getTag(), kRootKind, 0);
}

NewGoodThingPrompt::~NewGoodThingPrompt() {
    if (openedView == this) openedView = nullptr;
    // The notification center does not retain its observers, so a registration left behind would
    // call a destroyed object.
    if (m_observing) center()->removeAllObservers(this);
}

bool NewGoodThingPrompt::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName,
                                                   CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_itemName", CCLabelTTF, m_name)
    return false;
}

// Serves both a fresh prompt and a refill. The name label must already be bound by the layout;
// without it the name is skipped and the cell is still filled.
void NewGoodThingPrompt::initWithDate(long long itemId, int index, int iconId, int colorType,
                                      const std::string& name, const std::string& description) {
    m_itemId = itemId;
    m_index = index;
    m_iconId = iconId;
    m_colorType = colorType;
    m_description = description;
    CCLog("desc: %s", description.c_str());
    if (m_name) {
        m_name->setString(name.c_str());
        m_name->setColor(BagDataManager::getTypeColor(colorType));
    }
    if (!m_cell) {
        m_cell = BagItemCell::create();
        if (m_cell) {
            m_cell->setDelegate(this);
            m_cell->ignoreAnchorPointForPosition(false);
            const CCSize size = getContentSize();
            addChild(m_cell, 1);
            m_cell->initWithData(itemId, iconId, colorType, 1, false, true, false, false, true);
            m_cell->setAnchorPoint(CCPoint(0.5f, 0.5f));
            m_cell->setPosition(CCPoint(size.width / 2, size.height / 2 + kCellRise));
        }
    } else {
        // The cell is made once and refilled afterwards. Its position is read before the refill
        // and put back after it, so it keeps its raised place whatever the refill sets.
        const CCPoint position = m_cell->getPosition();
        m_cell->initWithData(itemId, iconId, colorType, 1, false, true, false, false, true);
        m_cell->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_cell->setPosition(position);
    }
    // A tip on screen may still describe the item shown before, so it is closed; one without a
    // parent is left alone.
    if (ItemInfoView* tip = ItemInfoView::singleton) {
        if (tip->getParent()) tip->closeMe();
    }
}

void NewGoodThingPrompt::onExitView() {
    // This runs inside the object's own callbacks, and leaving the parent may release the last
    // reference. The extra retain, handed to the autorelease pool, keeps the object alive until
    // those callers have returned.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

void NewGoodThingPrompt::onEnter() {
    ccbClass::onEnter();
    openedView = this;
    // The flag keeps one registration per stay in the scene, so a notification is not delivered
    // twice.
    if (!m_observing) {
        center()->addObserver(this, callfuncO_selector(NewGoodThingPrompt::useItemCallBack),
                              BagDataManager::kUseItem, nullptr);
        center()->addObserver(this, callfuncO_selector(NewGoodThingPrompt::bagChangeCallBack),
                              BagDataManager::kBagChange, nullptr);
        m_observing = true;
    }
}

void NewGoodThingPrompt::onExit() {
    // Clears the pointer only if it is still this prompt, so that a newer one that has already
    // entered is not forgotten.
    if (openedView == this) openedView = nullptr;
    if (m_observing) {
        center()->removeAllObservers(this);
        m_observing = false;
    }
    ccbClass::onExit();
}

bool NewGoodThingPrompt::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    return isVisible() && inside(this, pTouch);
}

void NewGoodThingPrompt::ccTouchEnded(CCTouch* pTouch, CCEvent*) {
    // A touch on the cell belongs to the cell, which reports it through cellTouchedForTimes.
    // Without this return, asking for the tip would also use the item.
    if (m_cell && inside(m_cell, pTouch)) return;
    BagDataManager::Instance()->useNoticedItem(m_itemId, m_index);
}

void NewGoodThingPrompt::cellTouchedForTimes(UDPageCell*, int) {
    ItemInfoView* tip = ItemInfoView::create(nullptr, m_itemId, -1, false);
    if (!tip) return;
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(CCPoint(0.5f, 0));
    // The tip is centred with its bottom edge 50 below the prompt's own. As a child it goes away
    // with the prompt, and order 2 draws it above the cell at 1.
    tip->setPosition(CCPoint(getContentSize().width / 2, -kTipDrop));
    addChild(tip, 2);
}

void NewGoodThingPrompt::useItemCallBack(CCObject* object) {
    auto* id = dynamic_cast<BoxedInt64*>(object);
    // The id travels boxed; an object of another type casts to null and is ignored.
    if (id && id->getValue() == m_itemId) onExitView();
}

void NewGoodThingPrompt::bagChangeCallBack(CCObject* object) {
    auto* event = dynamic_cast<BagEventObject*>(object);
    // Goes on only for bag events whose item id is -1, then asks the bag itself whether the item
    // is still there.
    if (!event || event->getContainerType() != kContainerBag || event->getItemId() != -1) return;
    if (!BagDataManager::Instance()->isItemInBag(m_itemId)) onExitView();
}
