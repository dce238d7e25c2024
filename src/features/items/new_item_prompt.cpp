/*
 * Shows one new item at the right edge of the window and takes itself down again. Callers make the
 * node with createFromLayout and then call init_value, which stores the item id, attaches the node
 * to the UI root and starts its animation. While it is in the running scene, two notifications can
 * close it, each checked against the stored id. A tap uses the item at once or opens a tip whose
 * choice comes back through doThingWithItem.
 */
#include "features/items/new_item_prompt.h"

#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "net/messages/ForgingMessages.h"
#include "ui/UIHandle.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
CCNotificationCenter* center() { return CCNotificationCenter::sharedNotificationCenter(); }
// Subscribing and unsubscribing must use the same name, or the observer stays registered.
constexpr const char* kBagChange = "bagChange";
}  // namespace

new_item_prompt* new_item_prompt::createFromLayout() {
    registerLayoutClass<new_item_promptLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

void new_item_prompt::init_value(long long& itemId, int& index, int& iconId, char& quality, std::string& name,
                                 std::string& description) {
    // Set before the node is attached, since the observers and draw work from this id.
    m_itemId = itemId;
    if (_itemName) {
        _itemName->setString(name.c_str());
        _itemName->setColor(BagDataManager::getTypeColor(quality));
    }
    UIHandle::Instance()->addChild(this, kRootTag, kRootKind, kRootZOrder);
    const float windowWidth = CCDirector::sharedDirector()->getWinSize().width;
    const float width = getContentSize().width;
    // Starts past the right edge: with a window 960 wide and a prompt 200 wide, x runs from 1060
    // to 760.
    setPosition(CCPoint(windowWidth + width / 2, kY));
    runAction(CCMoveTo::create(kSlideSeconds, CCPoint(windowWidth - width, kY)));
    runAction(CCFadeIn::create(kFadeSeconds));
}

void new_item_prompt::onEnter() {
    CCNode::onEnter();
    center()->addObserver(this, callfuncO_selector(new_item_prompt::use_item), BagDataManager::kUseItem, nullptr);
    center()->addObserver(this, callfuncO_selector(new_item_prompt::bagChangeCallBack), kBagChange, nullptr);
}

void new_item_prompt::onExit() {
    CCNode::onExit();
    center()->removeObserver(this, BagDataManager::kUseItem);
    center()->removeObserver(this, kBagChange);
}

// Objects of another type and other items' ids are ignored. The delay lets the notification finish
// before the node goes.
void new_item_prompt::use_item(CCObject* object) {
    auto* id = dynamic_cast<BoxedInt64*>(object);
    if (!id || id->getValue() != m_itemId) return;
    scheduleOnce(schedule_selector(new_item_prompt::removeMe), kRemoveDelay);
}

// The event carries -1 instead of the id of the item that left, so the bag itself is asked whether
// this one is still there.
void new_item_prompt::bagChangeCallBack(CCObject* object) {
    auto* event = dynamic_cast<BagEventObject*>(object);
    if (!event || event->getContainerType() != kContainerBag || event->getItemId() != -1) return;
    if (BagDataManager::Instance()->isItemInBag(m_itemId)) return;  // it only moved
    closeMe();
}

// Equipment goes on directly only when nothing is worn on its part; otherwise, or without an
// article, the player decides in the tip.
void new_item_prompt::iconBtnClicked() {
    BagDataManager* bag = BagDataManager::Instance();
    Article* article = bag->getArticleOfItem(m_itemId, false);
    if (article && article->getArticleType() == BagDataManager::kImmediateArticleType) {
        use_item_call_back();
        return;
    }
    if (article && article->getArticleType() == BagDataManager::kEquipmentArticleType) {
        auto* equip = dynamic_cast<EquipArticle*>(article);
        if (equip && !bag->getEquippedItemOnPart(equip->getPart())) {
            use_item_call_back();
            return;
        }
    }
    ItemInfoView* tip = ItemInfoView::create(nullptr, m_itemId, -1, true);
    if (!tip) return;
    tip->setAnchorPoint(CCPoint(1, 0));
    tip->setDelegate(this);
    addChild(tip);
    // Keep the whole tip on screen.
    CCPoint world = tip->convertToWorldSpace(CCPointZero);
    const float windowHeight = CCDirector::sharedDirector()->getWinSize().height;
    if (world.x < kTipMargin) world.x = kTipMargin;
    // With a window 640 high and a tip 300 high, top is 330, so a tip at y 400 is lowered to 330.
    const float top = windowHeight - tip->getContentSize().height - kTipMargin;
    if (world.y > top) world.y = top;
    // The corrected point is the tip's lower left corner, so the anchor must move there before the
    // position is set.
    tip->setAnchorPoint(CCPointZero);
    tip->setPosition(convertToNodeSpace(world));
}

// Does not close the prompt; that waits for the use or bag notification.
void new_item_prompt::use_item_call_back() { BagDataManager::Instance()->useItemByItemId(m_itemId); }

void new_item_prompt::doThingWithItem(const int& index, const int& operation) {
    if (operation == 0) use_item_call_back();
}

void new_item_prompt::closeMe() {
    // Called from this prompt's own notifications and buttons; it must outlive the call.
    retain();
    // The cleanup also stops running actions and a pending removeMe.
    removeFromParentAndCleanup(true);
    autorelease();
}

void new_item_prompt::removeMe(float dt) { closeMe(); }

// The cell is filled on the first frame in which the bag knows the item, as the details may come
// after the prompt. Clearing the pointer makes this happen once; the cell stays in the layout.
void new_item_prompt::draw() {
    if (_newItem && BagDataManager::Instance()->getItem(m_itemId)) {
        const CCPoint anchor = _newItem->getAnchorPoint();
        _newItem->initWithItemId(m_itemId, false, false, false, false, true);
        _newItem->setAnchorPoint(anchor);
        _newItem = nullptr;
    }
    CCNode::draw();
}

bool new_item_prompt::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_itemName", StrokeLabel, _itemName)
    CCB_MEMBER_ASSIGN("_newItem", BagItemCell, _newItem)
    CCB_MEMBER_ASSIGN("_clickedArea", UDButton, _clickedArea)
    CCB_MEMBER_ASSIGN("_closeButton", UDButton, _closeButton)
    return false;
}

void new_item_prompt::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (_clickedArea) _clickedArea->registerCallFunc(this, callfunc_selector(new_item_prompt::iconBtnClicked));
    if (_closeButton) _closeButton->registerCallFunc(this, callfunc_selector(new_item_prompt::closeMe));
}
