/*
 * Takes a typed gift code, sends it to the server, and lists the gift bags with the contents of
 * the selected one. Entering the page requests the list; updateAfterData then takes over the
 * records, builds the scrolling row and selects the first bag. updatePageCell moves the selection
 * and reloads the grid, which reads its cells back through the delegate methods from the selected
 * record. Bags hold plain pointers to the page and its records, so the row has to go before the
 * records do. ActiveCode is a separate dialog that shares giftcode::submit with the page.
 */
#include "features/activities/welfare/GetGiftBag.h"

#include <algorithm>
#include <limits>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCTouch.h"
#include "ext/CCEditBox.h"
#include "ext/CCScrollView.h"
#include "features/activities/welfare/WelfareCells.h"
#include "features/items/BagItemCell.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDTextView.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kFrame = "jineng_iconbox_01.png";
constexpr const char* kSelectedFrame = "jineng_iconbox_01_selected.png";
constexpr const char* kInnerFrame = "jineng_iconbox_neikuang.png";
const ccColor3B kNameColour{255, 220, 114};
constexpr float kWaitSeconds = 30;
constexpr int kColumns = 8;
constexpr int kShownBags = 4;
const CCSize kWideView(750, 170);
const CCPoint kBagViewPosition(440, 340);
const CCSize kEditBoxSize(340, 50);

// A missing sprite or an unknown frame name leaves the picture as it is.
void setFrame(CCSprite* sprite, const char* name) {
    if (!sprite) return;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        sprite->setDisplayFrame(frame);
    }
}
}  // namespace

namespace giftcode {
// Counts bytes, not characters: 65535 bytes still pass and 65536 are refused, so a code in
// multi-byte characters reaches the limit sooner.
bool sendable(const std::string& code) {
    // The wire's 16-bit length would cut a longer code, and a cut code is not the one typed.
    return !code.empty() && code.size() <= std::numeric_limits<uint16_t>::max();
}

// True means the request was handed to the network, not that the server accepted the code.
bool submit(const std::string& code) {
    if (!sendable(code)) return false;
    NetworkLogic::send_message(GameMessageFactory::construct_SUBMIT_ACTIVE_CODE_REQ(code));
    return true;
}
}  // namespace giftcode

// One bag.

GetGiftBagItem* GetGiftBagItem::create(const ActivityCodeInfo* record, GetGiftBag* page) {
    auto* item = new GetGiftBagItem();
    if (item->initWithRecord(record, page)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

// Fails on a null record, in which case create deletes the half-built bag and returns null. The
// record is borrowed and has to outlive the bag.
bool GetGiftBagItem::initWithRecord(const ActivityCodeInfo* record, GetGiftBag* page) {
    if (!init() || !record) return false;
    m_record = record;
    m_page = page;
    setContentSize(CCSize(kWidth, kHeight));
    m_bg = CCSprite::createWithSpriteFrameName(kFrame);
    // An empty sprite takes the place of a missing frame, because the inner frame and the article
    // cell need a parent. The centre computed below is then (0, 0).
    if (!m_bg) m_bg = CCSprite::create();
    m_bg->setPosition(CCPoint(75, 105));
    addChild(m_bg);
    const CCPoint centre(m_bg->getContentSize().width / 2, m_bg->getContentSize().height / 2);
    if (CCSprite* inner = CCSprite::createWithSpriteFrameName(kInnerFrame)) {
        inner->setPosition(centre);
        m_bg->addChild(inner);
    }
    if ((m_cell = BagItemCell::createArticle(record->id, true, -1, false))) {
        // The bag draws its own frame, so the cell's box is hidden. The cell is also what receives
        // the tap and passes it to GiftBagClicked.
        m_cell->hideBoxImage();
        m_cell->setHightlightWhenTouch(false);
        m_cell->setZoomWhenTouch(true);
        m_cell->setPosition(centre);
        m_cell->registerCallFunc(this, callfunc_selector(GetGiftBagItem::GiftBagClicked));
        m_bg->addChild(m_cell);
    }
    if (CCLabelTTF* title = CCLabelTTF::create(record->name.c_str(), "Arial", 24)) {
        title->setColor(kNameColour);
        title->setPosition(CCPoint(75, 14));
        AddStroke(title);
        addChild(title);
        m_title = title;
    }
    return true;
}

// Changes the picture and nothing else; which bag is selected is kept by the page, and
// updatePageCell calls this in pairs.
void GetGiftBagItem::setSelected(bool selected) { setFrame(m_bg, selected ? kSelectedFrame : kFrame); }

void GetGiftBagItem::GiftBagClicked() {
    // A tap on the bag already selected returns early from updatePageCell, yet the tip below still
    // opens.
    if (m_page) m_page->updatePageCell(m_idx);
    if (m_record && m_page) welfare::openArticleTip(m_page, m_cell, m_record->id, 0);
}

// The page.

GetGiftBag* GetGiftBag::createCCBNode() {
    // The loader has to be known before the layout is read, because the layout refers to this
    // class by name.
    registerLayoutClass<GetGiftBagLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

// The layout reader assigns these members before it calls onNodeLoaded, which can therefore use
// them. A name absent from the layout leaves its member null, hence the checks there.
bool GetGiftBag::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_textView", UDTextView, _textView)
    CCB_MEMBER_ASSIGN("_attention", CCNode, _attention)
    CCB_MEMBER_ASSIGN("_exchangeGift", UDButton, _exchangeGift)
    return false;
}

void GetGiftBag::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (_attention) AddStroke(_attention);
    if (_exchangeGift) _exchangeGift->registerCallFunc(this, callfunc_selector(GetGiftBag::ExchangeGift));
}

void GetGiftBag::onEnter() {
    ccbClass::onEnter();
    // Set before the request goes out, so the page can already be found through openedView when
    // the answer arrives.
    openedView = this;
    WaitingLayer::instance()->show(welfare::text("wait"), kWaitSeconds);
    NetworkLogic::send_message(GameMessageFactory::construct_GET_ACTIVE_CODE_AWARD_REQ());
}

void GetGiftBag::onExit() {
    // Cleared only if it still names this page, so a newer page that has already entered keeps its
    // registration.
    if (openedView == this) openedView = nullptr;
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    ccbClass::onExit();
}

void GetGiftBag::ExchangeGift() {
    // Sent as typed; the text stays in the field for another try.
    if (_textView) giftcode::submit(_textView->getString());
}

// Takes the records out of the caller's vector and leaves it empty. The waiting layer is hidden
// first, so an empty answer also ends the wait; such an answer keeps the row and selection already
// shown.
void GetGiftBag::updateAfterData(Records& records) {
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    if (records.empty()) return;
    // A new list replaces the row shown, so no bag points at a record that is gone.
    if (m_bagView) m_bagView->removeFromParentAndCleanup(true);
    m_bagView = nullptr;
    // The row is the scroll view's container and leaves with it, so both pointers are dropped
    // together.
    m_row = nullptr;
    // Without this reset, updatePageCell(0) would take the new first bag for the one already
    // selected and return without loading its contents.
    m_selected = -1;
    m_records.clear();
    for (auto& record : records) {
        // Nulls are dropped, so a list of three with a null in the middle becomes records 0 and 1.
        // From here on one index serves for the record, the bag and the bag's tag.
        if (record) m_records.push_back(std::move(record));
    }
    records.clear();
    const int count = static_cast<int>(m_records.size());
    m_row = CCNode::create();
    m_row->setAnchorPoint(CCPoint(0, 0.5f));
    m_row->setContentSize(CCSize(count * GetGiftBagItem::kWidth, GetGiftBagItem::kHeight));
    for (int i = 0; i < count; ++i) {
        GetGiftBagItem* bag = GetGiftBagItem::create(m_records[static_cast<size_t>(i)].get(), this);
        // A bag that could not be created leaves a gap, since position and tag both come from i;
        // the bags after it still match their records.
        if (!bag) continue;
        bag->setIdx(i);
        bag->setPosition(CCPoint(i * bag->getContentSize().width, 0));
        // The tag is what bagAt looks up.
        m_row->addChild(bag, 0, i);
    }
    // Up to four bags the view is as wide as the row, 4 * 150 = 600 at most. Five fill the 750
    // wide view exactly, and six make a row of 900 that scrolls inside it.
    const CCSize viewSize = count > kShownBags ? kWideView : m_row->getContentSize();
    m_bagView = CCScrollView::create(viewSize, m_row);
    if (m_bagView) {
        m_bagView->setDirection(kCCScrollViewDirectionHorizontal);
        // A scroll view is a layer and ignores its anchor by default; with that turned off,
        // kBagViewPosition is the view's centre.
        m_bagView->ignoreAnchorPointForPosition(false);
        m_bagView->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_bagView->setPosition(kBagViewPosition);
        addChild(m_bagView);
    }
    if (m_selected < 0) updatePageCell(0);
}

// Negative indexes are refused before the lookup: -1 is the page's "nothing selected" and also the
// tag of an untagged CCNode.
GetGiftBagItem* GetGiftBag::bagAt(int index) const {
    if (!m_row || index < 0) return nullptr;
    return dynamic_cast<GetGiftBagItem*>(m_row->getChildByTag(index));
}

// Null until a bag is selected. The pointer stays owned by m_records and is good until the next
// list replaces them.
const ActivityCodeInfo* GetGiftBag::selectedRecord() const {
    if (m_selected < 0 || m_selected >= static_cast<int>(m_records.size())) return nullptr;
    return m_records[static_cast<size_t>(m_selected)].get();
}

void GetGiftBag::updatePageCell(int index) {
    if (index == m_selected || index < 0 || index >= static_cast<int>(m_records.size())) return;
    if (GetGiftBagItem* old = bagAt(m_selected)) old->setSelected(false);
    if (GetGiftBagItem* bag = bagAt(index)) bag->setSelected(true);
    // Has to be set before the reload below, because the grid's callbacks find their record
    // through m_selected.
    m_selected = index;
    // The grid is created at the first selection, one row of eight columns, and reused for the
    // bags selected later.
    if (!m_grid) {
        m_grid = UDPageViewGrid::create(1, kColumns, this, -1, 8, 10);
        if (!m_grid) return;
        m_grid->ignoreAnchorPointForPosition(false);
        m_grid->setPosition(CCPoint(getContentSize().width * 0.5f, getContentSize().height * 0.32f));
        m_grid->setTouchEnabled(false);
        addChild(m_grid);
    }
    m_grid->reloadData();
    m_grid->setTouchEnabled(false);  // a reload turns it back on
    const size_t items = selectedRecord() ? selectedRecord()->list1.size() : 0;
    // Centres the filled cells of a short list.
    m_grid->setAnchorPoint(CCPoint(static_cast<float>(std::min<size_t>(items, kColumns)) / 16.0f, 0.5f));
}

int GetGiftBag::numberOfCellsInPageView(UDPageViewGrid*) {
    const ActivityCodeInfo* record = selectedRecord();
    return record ? static_cast<int>(record->list1.size()) : 0;
}

UDPageCell* GetGiftBag::gridCellAtIndex(UDPageViewGrid*, int index) {
    const ActivityCodeInfo* record = selectedRecord();
    if (!record || index < 0 || index >= static_cast<int>(record->list1.size())) return nullptr;
    const size_t i = static_cast<size_t>(index);
    // list2 runs parallel to list1 but may be shorter; an item without an entry there is passed 0.
    return welfare::articleCell(record->list1[i], i < record->list2.size() ? record->list2[i] : 0);
}

void GetGiftBag::pageCellTouchedForTimes(UDPageViewGrid*, UDPageCell* cell, int) {
    const ActivityCodeInfo* record = selectedRecord();
    // The cell's index is checked against the record selected now, which is the one the tip reads
    // from.
    if (!cell || !record || cell->getIndex() < 0 || cell->getIndex() >= static_cast<int>(record->list1.size())) return;
    welfare::openArticleTip(this, cell, record->list1[static_cast<size_t>(cell->getIndex())], 0);
}

// The code dialog.

void ActiveCode::registerLoader() { registerLayoutClass<ActiveCodeLoader>(kClassName); }

bool ActiveCode::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("sure", UDButton, m_sure)
    CCB_MEMBER_ASSIGN("cancel", UDButton, m_cancel)
    return false;
}

void ActiveCode::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_sure) m_sure->registerCallFunc(this, callfunc_selector(ActiveCode::clickSureBtn));
    if (m_cancel) m_cancel->registerCallFunc(this, callfunc_selector(ActiveCode::close));
    CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName("money_box.png");
    // A missing frame is replaced by an empty background, so the edit box can still be created. If
    // creation fails, the dialog works on without a field, and the other methods check for that.
    if (!background) background = CCScale9Sprite::create();
    m_editBox = CCEditBox::create(kEditBoxSize, background);
    if (!m_editBox) return;
    m_editBox->setFontSize(12);
    m_editBox->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height * 0.55f));
    addChild(m_editBox);
}

void ActiveCode::onEnter() {
    ccbClass::onEnter();
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    setPosition(CCPoint(win.width / 2, win.height - 220));
    // Acts as a tap on the field, so the keyboard opens together with the dialog.
    if (m_editBox) m_editBox->touchDownAction(nullptr, CCControlEventTouchUpInside);
}

void ActiveCode::clickSureBtn() {
    // The text pointer is checked first because a std::string is built from it. The dialog closes
    // whether or not the code could be sent.
    if (m_editBox && m_editBox->getText()) giftcode::submit(m_editBox->getText());
    close();
}

// Removal may destroy the dialog, so callers do nothing with it afterwards.
void ActiveCode::close() { removeFromParentAndCleanup(true); }

bool ActiveCode::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!touch) return false;
    // Converted into the dialog's own space, where its area starts at (0, 0). Touches outside that
    // area are not claimed.
    const CCPoint point = convertToNodeSpace(touch->getLocation());
    return CCRect(0, 0, getContentSize().width, getContentSize().height).containsPoint(point);
}
