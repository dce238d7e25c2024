#include "features/items/ItemInfoView.h"

#include <string>

#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCInteger.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCString.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"
#include "ext/CCScrollView.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCSprite.h"
#include "ui/TagParser.h"
#include "ui/widgets/ClientTradeItem.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kSplitArticleType = 23;
constexpr int kRideType = 8;  // the mount button while on foot

CCNotificationCenter* center() { return CCNotificationCenter::sharedNotificationCenter(); }

bool isUseable(BagDataManager* bag, int articleId) {
    UseableArticle* article = bag->getUseableArticle(articleId, false);
    return article && article->getArticleType() != kSplitArticleType;
}
}  // namespace

ItemInfoView* ItemInfoView::create(CCNode* node, long long itemId, int index, bool compare) {
    auto* view = new ItemInfoView();
    if (view->init(node, itemId, index, compare)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ItemInfoView* ItemInfoView::create(const ClientTradeItem* entry) {
    auto* view = new ItemInfoView();
    if (view->init(entry)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ItemInfoView::initPanel(float width) {
    if (!initWithSpriteFrameName(kPanelFrame)) return false;
    const CCSize size(width, kHeight);
    setPreferredSize(size);
    setContentSize(size);
    m_scrollView = CCScrollView::create(CCSize(width - 2 * kInset, kHeight - 2 * kInset));
    m_scrollView->setDirection(kCCScrollViewDirectionVertical);
    m_scrollView->setTouchPriority(kTouchPriority - 1);
    m_scrollView->setPosition(CCPoint(kInset, kInset));
    addChild(m_scrollView, 1);
    m_close = CCSprite::createWithSpriteFrameName(kCloseFrame);
    if (m_close) {
        m_close->setAnchorPoint(CCPoint(1, 1));
        m_close->setPosition(CCPoint(width + 20, kHeight + 20));
        addChild(m_close, 3, kCloseTag);
    }
    return true;
}

bool ItemInfoView::init(CCNode* node, long long itemId, int index, bool compare) {
    m_itemId = itemId;
    m_index = index;
    m_compare = compare;
    if (!initPanel(kItemWidth)) return false;
    addItemDescription();
    return true;
}

bool ItemInfoView::init(const ClientTradeItem* entry) {
    if (!entry || !initPanel(kTemplateWidth)) return false;
    ClientTradeItemCell* cell = ClientTradeItemCell::create(0, entry, false, false);
    if (cell) {
        cell->setTag(-1);
        cell->setCount(0);
    }
    showText(entry->text, cell);
    return true;
}

void ItemInfoView::addItemDescription() {
    BagDataManager* bag = BagDataManager::Instance();
    Item* item = bag->getItem(m_itemId);
    if (!item) {
        if (!m_observing) center()->addObserver(this, callfuncO_selector(ItemInfoView::recvData), BagDataManager::kNewItem, nullptr);
        m_observing = true;
        return;
    }
    m_articleId = item->articleId;
    if (!bag->getArticleById(m_articleId, false)) {
        if (!m_observing) center()->addObserver(this, callfuncO_selector(ItemInfoView::recvData), BagDataManager::kNewArticle, nullptr);
        m_observing = true;
        return;
    }
    BagItemCell* cell = BagItemCell::create(m_itemId, false, false, false, false, true);
    if (cell) cell->setCount(0);
    showText(item->description, cell);
}

void ItemInfoView::recvData(CCObject* object) {
    // Item ids come boxed in 64 bits, article ids as plain integers.
    if (auto* id = dynamic_cast<BoxedInt64*>(object)) {
        if (id->getValue() != m_itemId) return;
    } else if (auto* article = dynamic_cast<CCInteger*>(object)) {
        Item* item = BagDataManager::Instance()->getItem(m_itemId);
        if (!item || article->getValue() != item->articleId) return;
    } else {
        return;
    }
    stopObserving();
    addItemDescription();
    if (m_delegate) setDelegate(m_delegate);
}

void ItemInfoView::showText(const std::string& markup, CCNode* cell) {
    TagParser parser;
    TagNode* text = parser.makeTag(static_cast<int>(kTextWidth), markup, false, 0, 0, "Arial", "ffffff");
    if (!text) return;
    const float height = text->getContentSize().height;
    if (cell) {
        cell->setAnchorPoint(CCPoint(0.5f, 1));
        cell->setPosition(CCPoint(cell->getContentSize().width / 2, height));
        text->addChild(cell, 1);
    }
    text->setAnchorPoint(CCPoint(0, 1));
    text->setPosition(CCPoint(0, height));
    m_content = text;
    m_scrollView->setContainer(text);
    m_scrollView->setContentSize(CCSize(kTextWidth, height));
    m_scrollView->setContentOffset(m_scrollView->minContainerOffset());  // the top shows
}

UDButton* ItemInfoView::getButton(int position) const {
    return position >= 0 && position <= kMiddle ? m_buttons[position] : nullptr;
}

void ItemInfoView::setDelegate(ItemInfoViewDelegate* delegate) {
    m_delegate = delegate;
    if (!delegate) return;
    for (UDButton*& button : m_buttons) {
        if (button) button->removeFromParentAndCleanup(true);
        button = nullptr;
    }
    BagDataManager* bag = BagDataManager::Instance();
    Article* article = m_articleId > 0 ? bag->getArticleById(m_articleId, false) : nullptr;
    Item* item = bag->getItem(m_itemId);
    const int count = item ? item->count : 0;
    const int type = article ? article->getArticleType() : -1;
    if (type == kSplitArticleType) {
        set_op_type(kLeft, 5);
        set_op_type(kRight, 0);
        set_op_type(kMiddle, 6);
    } else if (type == BagDataManager::kImmediateArticleType) {
        set_op_type(kLeft, 0);
        set_op_type(kRight, kRideType);
    } else if (article && isUseable(bag, m_articleId)) {
        set_op_type(kLeft, 0);
        set_op_type(kRight, 11);
        if (count > 1) set_op_type(kMiddle, 1);
    } else if (item && count >= 2) {
        set_op_type(kLeft, 0);
        set_op_type(kRight, 1);
    } else {
        set_op_type(kMiddle, 0);
        if (m_buttons[kMiddle]) m_buttons[kMiddle]->registerCallFunc(this, callfunc_selector(ItemInfoView::firstButtonClicked));
    }
}

void ItemInfoView::set_op_type(int position, int type) {
    UDButton* button = UDButton::createWithSpriteFrameName(kButtonFrame);
    if (!button) return;
    CCArray* texts = Strings::shared()->strArrayForKey(kButtonTexts);
    CCString* name = texts && type >= 0 && static_cast<unsigned>(type) < texts->count()
                         ? dynamic_cast<CCString*>(texts->objectAtIndex(static_cast<unsigned>(type)))
                         : nullptr;
    CCLog("temp_name:%s,", name ? name->getCString() : "");
    if (CCLabelBMFont* label = CCLabelBMFont::create(name ? name->getCString() : "", kButtonFont)) {
        label->setPosition(CCPoint(button->getContentSize().width / 2, button->getContentSize().height / 2));
        button->addChild(label);
    }
    const float width = getContentSize().width;
    static const SEL_CallFunc kCalls[] = {callfunc_selector(ItemInfoView::firstButtonClicked),
                                          callfunc_selector(ItemInfoView::secondButtonClicked),
                                          callfunc_selector(ItemInfoView::midButtonClicked)};
    if (position == kRight) {
        button->setAnchorPoint(CCPoint(1, 0.5f));
        button->setPosition(CCPoint(width - kInset, 38));
    } else if (position == kLeft) {
        button->setPosition(CCPoint(button->getContentSize().width / 2 + kInset, 38));
    } else {
        button->setPosition(CCPoint(width / 2, 38));
    }
    button->registerCallFunc(this, kCalls[position]);
    addChild(button, 2);
    m_buttons[position] = button;
    // A button row makes the panel taller and lifts the text above it.
    setPreferredSize(CCSize(width, kButtonRowHeight));
    setContentSize(CCSize(width, kButtonRowHeight));
    m_scrollView->setPosition(CCPoint(kInset, 59));
    if (m_close) m_close->setPosition(CCPoint(width + 20, 585));
}

void ItemInfoView::act(int operation, bool close) {
    // The delegate may close windows; this tip must live through the call.
    retain();
    if (m_delegate && operation >= 0) m_delegate->doThingWithItem(m_index, operation);
    if (close) closeMe();
    release();
}

void ItemInfoView::firstButtonClicked() {
    Article* article = BagDataManager::Instance()->getArticleById(m_articleId, false);
    const int type = article ? article->getArticleType() : -1;
    act(type == kSplitArticleType ? 3 : type == BagDataManager::kEquipmentArticleType ? 5 : 2, true);
}

void ItemInfoView::secondButtonClicked() {
    BagDataManager* bag = BagDataManager::Instance();
    Article* article = bag->getArticleById(m_articleId, false);
    const int type = article ? article->getArticleType() : -1;
    int operation = 1;
    if (type == kSplitArticleType) operation = 2;
    else if (type == BagDataManager::kImmediateArticleType || isUseable(bag, m_articleId)) operation = 0;
    act(operation, true);
}

void ItemInfoView::midButtonClicked() {
    BagDataManager* bag = BagDataManager::Instance();
    Article* article = bag->getArticleById(m_articleId, false);
    const int type = article ? article->getArticleType() : -1;
    if (type == kSplitArticleType) act(4, false);
    else if (isUseable(bag, m_articleId)) act(1, false);
}

void ItemInfoView::closeMe() {
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

void ItemInfoView::onEnter() {
    CCScale9Sprite::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void ItemInfoView::stopObserving() {
    center()->removeObserver(this, BagDataManager::kNewItem);
    center()->removeObserver(this, BagDataManager::kNewArticle);
    m_observing = false;
}

void ItemInfoView::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    stopObserving();
    center()->removeObserver(this, kTouchEnd);
    CCScale9Sprite::onExit();
}

bool ItemInfoView::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    const CCPoint local = convertTouchToNodeSpace(touch);
    const CCSize size = getContentSize();
    if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) return true;
    center()->removeObserver(this, kTouchEnd);
    center()->addObserver(this, callfuncO_selector(ItemInfoView::touchAllEnd), kTouchEnd, nullptr);
    return false;
}

void ItemInfoView::touchAllEnd(CCObject* object) {
    center()->removeObserver(this, kTouchEnd);
    closeMe();
}
