/*
 * Builds a tip panel whose scrolling content is a laid-out markup text with an item cell on top,
 * and turns button presses into operation numbers for a delegate or target. Creation succeeds even
 * when the data is not at hand: the tip then observes a notification, and its handler runs refill,
 * which starts the description again from the top. Buttons are chosen in setDelegate from the
 * article type, the count and the comparing state, so refill calls it again once these may have
 * changed. Presses go through act, which keeps the tip alive during the callback. Observers and
 * the touch registration end in onExit, and the destructor covers tips that never entered a scene.
 */
#include "features/items/ItemInfoView.h"

#include <algorithm>
#include <string>

#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "core/CCString.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"
#include "ext/CCScrollView.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCSprite.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/TagParser.h"
#include "net/records/ClientTradeItem.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "ui/widgets/Particles.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kSplitArticleType = BagDataManager::kNeverUsableArticleType;
constexpr int kRideArticleType = BagDataManager::kImmediateArticleType;
constexpr int kEquipArticleType = BagDataManager::kEquipmentArticleType;
constexpr float kButtonY = 38;
constexpr float kButtonRowScrollY = 59;
constexpr float kCloseLowY = 540;
constexpr float kCloseHighY = 585;
constexpr float kEmptyTextHeight = 200;

CCNotificationCenter* center() { return CCNotificationCenter::sharedNotificationCenter(); }

// A missing key becomes an empty text, because building a std::string from a null pointer is
// undefined.
std::string stringOf(const char* key) {
    const char* text = Strings::shared()->strForKey(key);
    return text ? text : "";
}

// Gives -1 for an id that is not positive or an article not at hand. It passes false to
// getArticleById; true is used only where the tip then waits for the missing article.
int articleTypeOf(int articleId) {
    Article* article = articleId > 0 ? BagDataManager::Instance()->getArticleById(articleId, false) : nullptr;
    return article ? article->getArticleType() : -1;
}

bool isRiding() {
    Hero* hero = Hero::Instance();
    const PlayerBattleAgent* info = hero ? hero->getInfo() : nullptr;
    return info && info->getHorse() == 1;
}

// Shared by the create overloads. A view whose init fails was never autoreleased, so it is deleted
// here directly; a good one is handed out autoreleased, and the caller must add or retain it.
template <class... Args>
ItemInfoView* made(Args&&... args) {
    auto* view = new ItemInfoView();
    if (view->init(std::forward<Args>(args)...)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}
}  // namespace

ItemInfoView* ItemInfoView::create(CCNode* node, long long itemId, int index, bool compare) {
    return made(node, itemId, index, compare);
}
ItemInfoView* ItemInfoView::create(int articleId) { return made(articleId); }
ItemInfoView* ItemInfoView::create(int iconId, const std::string& text) { return made(iconId, text); }
ItemInfoView* ItemInfoView::create(const ClientTradeItem* entry) { return made(entry); }

void ItemInfoView::setPanelSize(const CCSize& size) {
    setPreferredSize(size);
    setContentSize(size);
}

// Sets up what all kinds of tip share. The scroll view is the panel less 14 on each side, so a
// template tip 310 wide leaves exactly the 282 of the text width. Its touch priority is one below
// the tip's, which puts it ahead of the tip; otherwise the tip would swallow the drags meant for
// scrolling.
bool ItemInfoView::initPanel(float width) {
    if (!initWithSpriteFrameName(kPanelFrame)) return false;
    setPanelSize(CCSize(width, kHeight));
    m_scrollView = CCScrollView::create(CCSize(width - 2 * kInset, kHeight - 2 * kInset));
    m_scrollView->setDirection(kCCScrollViewDirectionVertical);
    m_scrollView->setTouchPriority(kTouchPriority - 1);
    m_scrollView->setPosition(CCPoint(kInset, kInset));
    addChild(m_scrollView, 1);
    m_close = CCSprite::createWithSpriteFrameName(kCloseFrame);
    if (m_close) {
        m_close->setAnchorPoint(CCPoint(1, 1));
        addChild(m_close, 3, kCloseTag);
    }
    adjustCloseButtonPos();
    return true;
}

bool ItemInfoView::init(CCNode* node, long long itemId, int index, bool compare) {
    m_mode = kModeItem;
    m_itemId = itemId;
    m_index = index;
    m_compare = compare;
    if (node) {
        const CCSize size = node->getContentSize();
        // The node's centre and size are copied now, in world space, so autoAdjustPosition needs
        // no pointer to a node that may be gone by then.
        m_anchorWorld = node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
        m_anchorSize = size;
    }
    if (!initPanel(kItemWidth)) return false;
    addItemDescription(itemId);
    // The description may have widened the panel from 330 to 620 for a comparison, so the close
    // sprite, placed by initPanel for the narrow one, has to move along.
    adjustCloseButtonPos();
    return true;
}

bool ItemInfoView::init(int articleId) {
    m_mode = kModeTemplate;
    m_articleId = articleId;
    if (!initPanel(kTemplateWidth)) return false;
    addArticleDescription(articleId);
    return true;
}

bool ItemInfoView::init(int iconId, const std::string& text) {
    m_mode = kModeTemplate;
    m_ownText = true;
    m_iconId = iconId;
    m_text = text;
    if (!initPanel(kTemplateWidth)) return false;
    refill();
    return true;
}

// A null entry fails the init, so create gives null. All data comes from the entry, so nothing is
// awaited, and the article id stays -1, which makes refill leave this content alone.
bool ItemInfoView::init(const ClientTradeItem* entry) {
    if (!entry) return false;
    m_mode = kModeTemplate;
    m_articleId = -1;
    if (!initPanel(kTemplateWidth)) return false;
    ClientTradeItemCell* cell = ClientTradeItemCell::create(0, entry, false, false);
    if (cell) {
        cell->setTag(-1);
        cell->setCount(0);
    }
    CCNode* text = layout(entry->text, false);
    putCell(text, cell, 0, 0);
    showContent(text);
    return true;
}

// Removing first keeps a single registration per name, since refill can come through here several
// times while data is still arriving.
void ItemInfoView::observe(const char* name, SEL_CallFuncO selector) {
    center()->removeObserver(this, name);
    center()->addObserver(this, selector, name, nullptr);
}

// Never gives null: empty or unparsable markup yields a bare node 282 wide, so callers can read
// its size at once. With emptyIsTall, a text without height is stretched to 200 to leave room for
// the cell.
CCNode* ItemInfoView::layout(const std::string& markup, bool emptyIsTall) {
    TagParser parser;
    CCNode* text = markup.empty() ? nullptr
                                  : parser.makeTag(static_cast<int>(kTextWidth), markup, false, 0, 0, "Arial", "ffffff");
    if (!text) {
        text = CCNode::create();
        text->setContentSize(CCSize(kTextWidth, 0));
    }
    if (emptyIsTall && text->getContentSize().height <= 0) text->setContentSize(CCSize(kTextWidth, kEmptyTextHeight));
    return text;
}

void ItemInfoView::putCell(CCNode* text, CCNode* cell, int quality, float drop) {
    if (!text || !cell) return;
    const float height = text->getContentSize().height;
    cell->setAnchorPoint(CCPoint(0.5f, 1));
    // The anchor is the middle of the cell's top edge, so half its width as x puts the left edge
    // at 0, and the top lies drop below the top of the text.
    cell->setPosition(CCPoint(cell->getContentSize().width / 2, height - drop));
    text->addChild(cell, 1);
    if (quality == kTopQuality) {
        if (Particles* glow = Particles::create(kParticleEquipmentIcon)) {
            glow->setPosition(CCPoint(cell->getContentSize().width / 2, cell->getContentSize().height / 2));
            cell->addChild(glow, 2, Particles::kChildTag);
        }
    }
}

// The order matters: the offset is worked out from the container and its size, so it comes last.
// In a view 492 high, content of 800 gets the offset 492 - 800 = -308, and content of 300 gets
// +192, so both start at the top edge.
void ItemInfoView::showContent(CCNode* content) {
    const CCSize size = content->getContentSize();
    content->setAnchorPoint(CCPoint(0, 0));
    content->setPosition(CCPoint(0, 0));
    m_content = content;
    m_scrollView->setContainer(content);
    m_scrollView->setContentSize(size);
    m_scrollView->setContentOffset(m_scrollView->minContainerOffset());  // the top shows
}

// Needs the item first, then its article. When either is missing it registers for the matching
// notification and returns with the panel still empty; the handler calls refill, which runs this
// method again from the start.
void ItemInfoView::addItemDescription(long long itemId) {
    BagDataManager* bag = BagDataManager::Instance();
    Item* item = bag->getItem(itemId);
    if (!item) {
        observe(BagDataManager::kNewItem, callfuncO_selector(ItemInfoView::recvItemData));
        return;
    }
    // Stored before the article is looked up, because recvArticleData compares incoming ids with
    // it.
    m_articleId = item->articleId;
    Article* article = bag->getArticleById(m_articleId, true);
    if (!article) {
        observe(BagDataManager::kNewArticle, callfuncO_selector(ItemInfoView::recvArticleData));
        return;
    }
    Item* worn = nullptr;
    // Cleared on each run, since refill may come back after the worn item has changed.
    m_comparing = false;
    if (m_compare) {
        if (EquipArticle* equip = bag->getEquipArticle(m_articleId, false)) {
            m_isEquip = true;
            worn = bag->getEquippedItemOnPart(equip->getPart());
            // An item that is itself the worn one is not compared with itself; it gets the plain
            // single layout.
            if (worn && worn->itemId != itemId) m_comparing = true;
            else worn = nullptr;
        }
    }
    if (m_comparing) {
        // Only the width changes here. The height is kept because a button row may already have
        // raised it to 565.
        setPanelSize(CCSize(kCompareWidth, getContentSize().height));
        m_scrollView->setViewSize(CCSize(kCompareWidth - 2 * kInset, kHeight - 2 * kInset));
    }
    const float drop = m_comparing ? kCompareCellDrop : 0;
    CCNode* text = layout((m_comparing ? stringOf(kNewPrefixKey) : std::string()) + item->description, false);
    BagItemCell* cell = BagItemCell::create(itemId, false, false, false, false, true);
    if (cell) {
        cell->enabledAutoRefresh(false);
        cell->setCount(0);
    }
    putCell(text, cell, article->getColorType(), drop);
    if (!m_comparing) {
        showContent(text);
        return;
    }

    // The divider is a child of the panel and not of the scrolled content, so it outlives a
    // refill; the tag check prevents a second one.
    if (!getChildByTag(kDividerTag)) {
        if (CCSprite* divider = CCSprite::createWithSpriteFrameName(kDividerFrame)) {
            const CCSize size = getContentSize();
            divider->setAnchorPoint(CCPoint(0.5f, 0.5f));
            divider->setPosition(CCPoint(size.width / 2 - 12, size.height / 2 + 12));
            const float height = divider->getContentSize().height;
            // Stretches the line to the panel's 520: a frame 104 high gets the scale 5. The check
            // avoids dividing by zero.
            if (height > 0) divider->setScaleY(kHeight / height);
            addChild(divider, 2, kDividerTag);
        }
    }
    CCNode* wornText = layout(stringOf(kWornPrefixKey) + worn->description, false);
    BagItemCell* wornCell = BagItemCell::create(worn->itemId, false, false, false, false, true);
    if (wornCell) {
        wornCell->enabledAutoRefresh(false);
        wornCell->setCount(0);
    }
    Article* wornArticle = bag->getArticleById(worn->articleId, false);
    // Without the worn item's article the quality falls back to 0, which only costs the glow; the
    // tip does not wait for it.
    putCell(wornText, wornCell, wornArticle ? wornArticle->getColorType() : 0, kCompareCellDrop);
    const float width = kCompareWidth - 2 * kInset;
    // Both texts hang from the top edge of a shared node as high as the taller one, worn item left
    // and new item right. The node is 620 - 28 = 592 wide, so two texts of 282 leave a gap of 28.
    const float height = std::max(text->getContentSize().height, wornText->getContentSize().height);
    CCNode* both = CCNode::create();
    both->setContentSize(CCSize(width, height));
    wornText->setAnchorPoint(CCPoint(0, 1));
    wornText->setPosition(CCPoint(0, height));
    both->addChild(wornText);
    text->setAnchorPoint(CCPoint(1, 1));
    text->setPosition(CCPoint(width, height));
    both->addChild(text);
    showContent(both);
}

// Can wait twice: first for the article, then for its description. Each answer leads back here
// through refill.
void ItemInfoView::addArticleDescription(int articleId) {
    BagDataManager* bag = BagDataManager::Instance();
    Article* article = bag->getArticleById(articleId, true);
    if (!article) {
        observe(BagDataManager::kNewArticle, callfuncO_selector(ItemInfoView::recvArticleData));
        return;
    }
    if (article->getDescription().empty()) {
        // The flag sits on the article and not on the tip, so several tips on the same article
        // send one request between them.
        if (!article->getDescriptionRequested()) {
            NetworkLogic::send_message(GameMessageFactory::construct_QUERY_ARTICLE_DESCRIPTION_REQ(articleId));
            article->setDescriptionRequested(true);
        }
        // A second tip opened while the answer is on its way waits for it too.
        observe(BagDataManager::kArticleDes, callfuncO_selector(ItemInfoView::recvArticleData));
        return;
    }
    CCNode* text = layout(article->getDescription(), true);
    BagItemCell* cell = BagItemCell::createArticle(articleId, false, -1, false);
    if (cell) {
        cell->enabledAutoRefresh(false);
        cell->setCount(0);
    }
    putCell(text, cell, article->getColorType(), 0);
    showContent(text);
}

// The order of the cases matters: a tip with its own text must be caught before the article case,
// or the article's description would replace that text. A reward tip matches none of them and
// keeps its content.
void ItemInfoView::refill() {
    if (m_mode == kModeItem) {
        addItemDescription(m_itemId);
    } else if (m_ownText) {
        CCNode* text = layout(m_text, false);
        BagItemCell* cell = BagItemCell::createArticle(m_articleId, false, m_iconId, false);
        if (cell) {
            cell->enabledAutoRefresh(false);
            cell->setCount(0);
        }
        Article* article = m_articleId > 0 ? BagDataManager::Instance()->getArticleById(m_articleId, false) : nullptr;
        putCell(text, cell, article ? article->getColorType() : 0, 0);
        showContent(text);
    } else if (m_articleId > 0) {
        addArticleDescription(m_articleId);
    }
    // The buttons depend on what the template turned out to be.
    if (ItemInfoViewDelegate* delegate = m_delegate.get()) setDelegate(delegate);
    adjustCloseButtonPos();
}

void ItemInfoView::recvItemData(CCObject* object) {
    auto* id = dynamic_cast<BoxedInt64*>(object);
    if (!id || id->getValue() != m_itemId) return;
    // Must come before refill, which may start waiting again; removing afterwards would drop that
    // new registration.
    center()->removeObserver(this, BagDataManager::kNewItem);
    refill();
}

void ItemInfoView::recvArticleData(CCObject* object) {
    // An answer without an id is taken as ours: the description answer may carry none.
    if (auto* id = dynamic_cast<CCInteger*>(object); id && id->getValue() != m_articleId) return;
    // Both names go before refill for the same reason: when the article arrives without its
    // description, refill registers for kArticleDes at once.
    center()->removeObserver(this, BagDataManager::kNewArticle);
    center()->removeObserver(this, BagDataManager::kArticleDes);
    refill();
}

UDButton* ItemInfoView::getButton(int position) const {
    return position >= kLeft && position <= kMiddle ? m_buttons[position] : nullptr;
}

int ItemInfoView::getButtonType(int position) const {
    // Looks at the button as well, since clearButtons leaves the old type number in its slot.
    return position >= kLeft && position <= kMiddle && m_buttons[position] ? m_buttonTypes[position] : -1;
}

bool ItemInfoView::hasButtons() const { return m_buttons[0] || m_buttons[1] || m_buttons[2]; }

// The loop takes the slots by reference so that they become null; the parent owns the buttons, and
// a pointer kept after the removal could dangle.
void ItemInfoView::clearButtons() {
    for (UDButton*& button : m_buttons) {
        if (button) button->removeFromParentAndCleanup(true);
        button = nullptr;
    }
}

// Call it after init, since the choice rests on the article id and the comparing state found
// there. A null delegate is stored but adds and removes no buttons. The numbers passed on are
// indexes into the button texts, not operations: for a plain stack of two or more, left shows text
// 0 and sends operation 2, right shows text 1 and sends operation 1.
void ItemInfoView::setDelegate(ItemInfoViewDelegate* delegate) {
    m_delegate = delegate;
    if (!delegate) return;
    clearButtons();
    BagDataManager* bag = BagDataManager::Instance();
    Item* item = m_mode == kModeItem ? bag->getItem(m_itemId) : nullptr;
    const int count = item ? item->count : 0;
    const int type = articleTypeOf(m_articleId);
    if (type == kSplitArticleType) {
        set_op_type(kLeft, 5);
        set_op_type(kRight, 0);
        set_op_type(kMiddle, 6);
    } else if (type == kRideArticleType) {
        set_op_type(kLeft, 0);
        set_op_type(kRight, isRiding() ? 9 : 8);
    } else if (m_articleId > 0 && bag->isArticleUseable(m_articleId)) {
        set_op_type(kLeft, 0);
        set_op_type(kRight, 11);
        if (count > 1) set_op_type(kMiddle, 1);
    } else if (m_isEquip && m_comparing) {
        set_op_type(kLeft, 10);
        set_op_type(kRight, 2);
    } else if (count >= 2) {
        set_op_type(kLeft, 0);
        set_op_type(kRight, 1);
    } else {
        // The lone button stands in the middle but runs the left action, because midButtonClicked
        // does nothing for articles that are neither split nor usable.
        set_op_type(kMiddle, 0, kLeft);
    }
}

void ItemInfoView::set_op_type(int position, int type, int kind) {
    if (position < kLeft || position > kMiddle) return;
    UDButton* button = UDButton::createWithSpriteFrameName(kButtonFrame);
    if (!button) return;
    CCArray* texts = Strings::shared()->strArrayForKey(kButtonTexts);
    // The type is checked against the array, so a missing text gives a button with an empty label
    // instead of an access out of range.
    CCString* name = texts && type >= 0 && static_cast<unsigned>(type) < texts->count()
                         ? dynamic_cast<CCString*>(texts->objectAtIndex(static_cast<unsigned>(type)))
                         : nullptr;
    CCLog("temp_name:%s,", name ? name->getCString() : "");
    const CCSize buttonSize = button->getContentSize();
    if (CCLabelBMFont* label = CCLabelBMFont::create(name ? name->getCString() : "", kButtonFont)) {
        label->setPosition(CCPoint(buttonSize.width / 2, buttonSize.height / 2));
        button->addChild(label);
    }
    const float width = getContentSize().width;
    // While comparing, the buttons move under the new item in the right half: in a panel 620 wide
    // the left one starts at 330, the right one ends at 606 and the middle one is centred at 465.
    // Otherwise they spread over the whole width.
    if (position == kRight) {
        button->setAnchorPoint(CCPoint(1, 0.5f));
        button->setPosition(CCPoint(width - kInset, kButtonY));
    } else if (position == kLeft) {
        button->setPosition(CCPoint(buttonSize.width / 2 + (m_comparing ? kItemWidth : kInset), kButtonY));
    } else {
        button->setPosition(CCPoint(m_comparing ? width * 0.75f : width / 2, kButtonY));
    }
    static const SEL_CallFunc kCalls[] = {callfunc_selector(ItemInfoView::firstButtonClicked),
                                          callfunc_selector(ItemInfoView::secondButtonClicked),
                                          callfunc_selector(ItemInfoView::midButtonClicked)};
    // Any kind outside 0 to 2, such as the default -1, falls back to the position, so the index
    // into kCalls stays in range.
    const int call = kind >= kLeft && kind <= kMiddle ? kind : position;
    button->registerCallFunc(this, kCalls[call]);
    // The tip swallows touches inside it, so its buttons must hear them first.
    button->setTouchPriority(kTouchPriority - 1);
    if (m_buttons[position]) m_buttons[position]->removeFromParentAndCleanup(true);
    addChild(button, 2);
    m_buttons[position] = button;
    m_buttonTypes[position] = type;
    // A button row makes the panel taller and lifts the text above it.
    setPanelSize(CCSize(width, kButtonRowHeight));
    m_scrollView->setPosition(CCPoint(kInset, kButtonRowScrollY));
    adjustCloseButtonPos();
}

// Run this after each change of width or buttons. The sprite's top right corner lies 20 beyond the
// panel's: at 540 for the height 520, and at 585 once a button row makes it 565.
void ItemInfoView::adjustCloseButtonPos() {
    if (!m_close) return;
    const bool high = hasButtons() || (m_mode == kModeItem && m_compare);
    m_close->setPosition(CCPoint(getContentSize().width + 20, high ? kCloseHighY : kCloseLowY));
}

void ItemInfoView::act(int button, int operation, bool close) {
    // The delegate or target may close windows; this tip must live through the call.
    retain();
    // Once a delegate was given, the target is not tried, even if get() now yields null. The
    // target never hears of the middle button.
    if (m_delegate.address()) {
        if (ItemInfoViewDelegate* delegate = m_delegate.get(); delegate && operation >= 0)
            delegate->doThingWithItem(m_index, operation);
    } else if (CCObject* target = m_target.get(); target && m_selector && button != kMiddle) {
        (target->*m_selector)(this, button);
    }
    if (close) closeMe();
    release();
}

void ItemInfoView::firstButtonClicked() {
    const int type = articleTypeOf(m_articleId);
    // Split articles send 3, equipment sends 5 and the rest send 2.
    act(kLeft, type == kSplitArticleType ? 3 : type == kEquipArticleType ? 5 : 2, true);
}

void ItemInfoView::secondButtonClicked() {
    const int type = articleTypeOf(m_articleId);
    // Starts from 0 for equipment and 1 for the rest, then the article type overrides it: 2 for
    // split articles, 0 for rides and usable ones. A stack of an ordinary article therefore sends
    // 1.
    int operation = m_isEquip ? 0 : 1;
    if (type == kSplitArticleType) operation = 2;
    else if (type == kRideArticleType || (m_articleId > 0 && BagDataManager::Instance()->isArticleUseable(m_articleId)))
        operation = 0;
    act(kRight, operation, true);
}

// Needs a live delegate and leaves the tip open after the operation, unlike the left and right
// buttons.
void ItemInfoView::midButtonClicked() {
    if (!m_delegate.get()) return;
    const int type = articleTypeOf(m_articleId);
    if (type == kSplitArticleType) act(kMiddle, 4, false);
    else if (m_articleId > 0 && BagDataManager::Instance()->isArticleUseable(m_articleId)) act(kMiddle, 1, false);
}

// Leaving the parent may drop the last reference. The extra one is given back by autorelease, so
// the tip lives until the pool drains and its callers can finish.
void ItemInfoView::closeMe() {
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

// Call it once the panel has its final size. In a window of 960 by 640, a node of 90 by 90 centred
// at (300, 400) opens a tip of 330 by 520 to the right and downwards. The point shifts by a third
// of the node to (330, 370), then y rises to 520 + 20 = 540 so the tip ends 20 above the bottom
// edge. The anchor (0, 1) makes that point its top left corner.
void ItemInfoView::autoAdjustPosition() {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const CCSize tip = getContentSize();
    CCPoint a = m_anchorWorld;
    const bool right = a.x <= win.width / 2;
    const bool down = a.y > win.height / 2;
    a.x += right ? m_anchorSize.width / 3 : -m_anchorSize.width / 3;
    a.y += down ? -m_anchorSize.height / 3 : m_anchorSize.height / 3;
    if (right) a.x = std::min(a.x, win.width - tip.width - kScreenMargin);
    else a.x = std::max(a.x, tip.width + kScreenMargin);
    if (down) a.y = std::max(a.y, tip.height + kScreenMargin);
    else a.y = std::min(a.y, win.height - tip.height - kScreenMargin);
    setAnchorPoint(CCPoint(right ? 0 : 1, down ? 1 : 0));
    setPosition(getParent() ? getParent()->convertToNodeSpace(a) : a);
}

// Converting needs a parent, so before the tip is on a running scene the point is only kept, and
// onEnter applies it once.
void ItemInfoView::setWorldSpacePosition(const CCPoint& point) {
    m_worldPosition = point;
    m_hasWorldPosition = true;
    if (isRunning() && getParent()) {
        setPosition(getParent()->convertToNodeSpace(point));
        m_hasWorldPosition = false;
    }
}

// Sends nothing when the bag has the item, the name is empty or the owner is the hero. It is
// static and only asks; a tip waiting for the item has to observe on its own.
void ItemInfoView::checkItemData(long long itemId, const std::string& ownerName) {
    if (BagDataManager::Instance()->isItemInBag(itemId) || ownerName.empty()) return;
    Hero* hero = Hero::Instance();
    if (hero && hero->getName() == ownerName) return;
    NetworkLogic::send_message(GameMessageFactory::construct_MULTI_ITEM_INFO_REQ(ownerName, itemId));
}

// A tip waiting for data may go without ever entering a scene.
ItemInfoView::~ItemInfoView() { center()->removeAllObservers(this); }

void ItemInfoView::onEnter() {
    CCScale9Sprite::onEnter();
    if (m_hasWorldPosition && getParent()) {
        setPosition(getParent()->convertToNodeSpace(m_worldPosition));
        m_hasWorldPosition = false;
    }
    // With swallowing on, a touch that ccTouchBegan accepts does not reach targeted delegates of a
    // later priority, so nothing under the tip reacts to it.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void ItemInfoView::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    // Drops pending waits for data too, and onEnter does not restore them.
    center()->removeAllObservers(this);
    CCScale9Sprite::onExit();
}

// A touch inside, edges included, is claimed. One outside is passed on to what lies below, and the
// tip closes only when kTouchEnd is posted, not at the first contact.
bool ItemInfoView::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    const CCPoint local = convertTouchToNodeSpace(touch);
    const CCSize size = getContentSize();
    if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) return true;
    observe(kTouchEnd, callfuncO_selector(ItemInfoView::touchAllEnd));
    return false;
}

void ItemInfoView::touchAllEnd(CCObject* object) {
    center()->removeObserver(this, kTouchEnd);
    closeMe();
}
