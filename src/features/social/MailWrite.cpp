/*
 * Runs the window in which a mail is written, given attachments and sent. Touches on bag cells and
 * attachment slots arrive as delegate calls: a double touch acts at once, any other shows a tip
 * and a button on the cell. Both ways lead to addAnnex or removeAnnex, which change m_annexes and
 * m_annexItems together and then reload the grid, whose cells are built from them in
 * gridCellAtIndex. sendMail matches the attachments to the bag, sends the request and blocks
 * further sends until the answer arrives as a notification or an edit of a text field finishes.
 */
#include "features/social/MailWrite.h"

#include <cstring>

#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/social/MailBox.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/TipsCenter.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kTipKind = 2;
// The bag and the attachment grid are anchored at (0.5, 0), so their positions give the middle of
// the bottom edge. The tip is anchored at (0, 0), so its position gives the bottom left corner.
const CCPoint kBagPosition(655, 190);
const CCPoint kAnnexGridPosition(232, 18);
const CCPoint kTipPosition(105, 35);
constexpr const char* kCellButtonFrame = "common_button_normal.png";

void tip(const char* key) { TipsCenter::shared()->addMessage(Strings::shared()->strForKey(key), kTipKind); }

std::string fieldText(UDTextView* field) { return field ? field->getString() : std::string(); }
}  // namespace

MailWrite* MailWrite::createCCBNode() {
    // The loader has to be registered before the layout is read, because the reader makes nodes by
    // class name. The cast gives null when the root is of another type.
    registerLayoutClass<MailWriteLoader>(kClassName);
    return dynamic_cast<MailWrite*>(ccb::readLayout(kClassName, kFolder));
}

MailWrite::~MailWrite() {
    if (openedView == this) openedView = nullptr;
    // The box is a child and is released later, by the base class; without this it could call back
    // into a window already half destroyed.
    if (m_bagBox) m_bagBox->setDelegate(nullptr);
    dropCellButton();
    dropAnnexTip();
}

bool MailWrite::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_titleField", UDTextView, m_titleField)
    CCB_MEMBER_ASSIGN("_receiverField", UDTextView, m_receiverField)
    CCB_MEMBER_ASSIGN("_contentField", UDTextView, m_contentField)
    if (std::strcmp(pMemberVariableName, "sendMail") == 0) {
        // Kept as a plain node, because the type is not checked until onNodeLoaded. The layout
        // uses the same word for this member and for the selector resolved below.
        m_sendButton = pNode;
        return true;
    }
    if (std::strcmp(pMemberVariableName, "openMailBox") == 0) {
        m_boxButton = pNode;
        return true;
    }
    return false;
}

SEL_MenuHandler MailWrite::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* name) {
    if (pTarget != this) return nullptr;
    if (std::strcmp(name, "sendMail") == 0) return menu_selector(MailWrite::sendMail);
    if (std::strcmp(name, "openMailBox") == 0) return menu_selector(MailWrite::openMailBox);
    return nullptr;
}

void MailWrite::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    // Registers the handler directly on a UDButton. For any other kind of node the cast gives
    // null, and the selector resolved by name is what leads to the same method.
    if (auto* send = dynamic_cast<UDButton*>(m_sendButton)) send->registerMenuHandler(this, menu_selector(MailWrite::sendMail));
    if (auto* box = dynamic_cast<UDButton*>(m_boxButton)) box->registerMenuHandler(this, menu_selector(MailWrite::openMailBox));
    const std::pair<UDTextView*, int> fields[] = {
        {m_titleField, kTitleLength}, {m_receiverField, UDTextView::kDefaultMaxLength}, {m_contentField, kContentLength}};
    // Runs once the members are assigned; a field absent from the layout is null and skipped. The
    // receiver keeps the widget's default limit, while title and text have their own.
    for (const auto& [field, length] : fields) {
        if (!field) continue;
        field->setMaxLength(length);
        field->setTextInputDelegate(this);
    }
    m_bagBox = BagBox::create(kBagRows, BagBox::kBagCapacity, kContainerBag, false);
    if (m_bagBox) {
        m_bagBox->setDelegate(this);
        m_bagBox->setAnchorPoint(CCPoint(0.5f, 0));
        m_bagBox->setPosition(kBagPosition);
        addChild(m_bagBox);
    }
    m_annexGrid = UDPageViewGrid::create(1, kAnnexSlots, this, kAnnexGridId, 0, 0);
    if (m_annexGrid) {
        m_annexGrid->setAnchorPoint(CCPoint(0.5f, 0));
        m_annexGrid->setPosition(kAnnexGridPosition);
        addChild(m_annexGrid);
    }
}

void MailWrite::onEnter() {
    ccbClass<MailWrite, CCNode>::onEnter();
    openedView = this;
    // The last argument filters by object. Null accepts whatever object is posted, which is needed
    // because each answer carries its own CCBool.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(MailWrite::sendMailReslut),
                                                                  kSendResult, nullptr);
}

void MailWrite::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kSendResult);
    // Another window may have entered before this one leaves, so the pointer is cleared only if it
    // is still this one.
    if (openedView == this) openedView = nullptr;
    ccbClass<MailWrite, CCNode>::onExit();
}

void MailWrite::setReceiver(const std::string& name) {
    if (name.empty()) {
        CCLog("receiver is empty");
        return;
    }
    if (m_receiverField) m_receiverField->setString(name);
}

int64_t MailWrite::getAnnexItem(int slot) const {
    // The range is tested before the arrays are read, as callers pass cell tags that may be -1. An
    // id counts only while its slot holds an entry.
    return slot >= 0 && slot < kAnnexSlots && m_annexes[slot] ? m_annexItems[slot] : -1;
}

const ClientTradeItem* MailWrite::getAnnex(int slot) const {
    return slot >= 0 && slot < kAnnexSlots ? m_annexes[slot].get() : nullptr;
}

void MailWrite::addAnnex(int64_t itemId) {
    BagDataManager* bag = BagDataManager::Instance();
    const Item* item = bag->getItem(itemId);
    const int16_t place = bag->getItemIndexInbag(itemId);
    if (!item || place < 0) return;
    if (item->binding != 0) {
        tip("mailBoundItem");
        return;
    }
    // Frees the slots of items that have left the bag, so they count neither as occupied nor as
    // duplicates below.
    refreshAnnexes();
    int freeSlot = -1;
    for (int slot = 0; slot < kAnnexSlots; ++slot) {
        if (!m_annexes[slot]) {
            // The search goes on after the first free slot, since the item may sit in a later one.
            // With slots 0 and 2 taken, slot 1 is remembered and slot 2 is still compared.
            if (freeSlot < 0) freeSlot = slot;
        } else if (m_annexItems[slot] == itemId) {
            tip("addItemError");
            return;
        }
    }
    if (freeSlot < 0) {
        tip("maxAnnex");
        return;
    }
    auto entry = std::make_unique<ClientTradeItem>("REALITEM");
    // The entry names the item by its place in the bag and takes the whole stack: 20 pieces at
    // place 7 give key "7" and value "20". Places change, so the item id is kept beside it in
    // m_annexItems for refreshAnnexes.
    entry->key = std::to_string(place);
    entry->value = std::to_string(item->count);
    m_annexes[freeSlot] = std::move(entry);
    m_annexItems[freeSlot] = itemId;
    dropCellButton();
    if (m_annexGrid) m_annexGrid->reloadData();
}

void MailWrite::removeAnnex(int slot) {
    if (slot < 0 || slot >= kAnnexSlots || !m_annexes[slot]) return;
    m_annexes[slot].reset();
    m_annexItems[slot] = -1;
    // The button and the tip may belong to the slot just emptied, so both go before the grid
    // rebuilds its cells.
    dropCellButton();
    dropAnnexTip();
    if (m_annexGrid) m_annexGrid->reloadData();
}

void MailWrite::sendMail(CCObject* sender) {
    const std::string title = fieldText(m_titleField);
    const std::string receiver = fieldText(m_receiverField);
    if (title.empty()) {
        tip("inputTitle");
        return;
    }
    if (receiver.empty()) {
        tip("inputSender");
        return;
    }
    // Tested after the fields, so an empty title or receiver still gets its tip while an answer is
    // awaited.
    if (m_sending) return;
    // The bag may have been sorted, split or emptied since the items were added.
    refreshAnnexes();
    std::vector<GameMessageFactory::MailAttachment> attachments;
    for (const auto& entry : m_annexes) {
        if (entry) attachments.push_back({entry->key, entry->value});
    }
    NetworkLogic::send_message(
        GameMessageFactory::construct_PLAYER_SEND_MAIL_REQ(receiver, title, fieldText(m_contentField), attachments));
    m_sending = true;
}

void MailWrite::sendMailReslut(CCObject* object) {
    // Cleared on failure too, so the player can correct the mail and send it again. An object that
    // is not a CCBool counts as failure and leaves the fields alone.
    m_sending = false;
    auto* success = dynamic_cast<CCBool*>(object);
    if (success && success->getValue()) reset();
}

void MailWrite::reset() {
    for (UDTextView* field : {m_titleField, m_receiverField, m_contentField}) {
        if (field) field->setString("");
    }
    for (int slot = 0; slot < kAnnexSlots; ++slot) {
        m_annexes[slot].reset();
        m_annexItems[slot] = -1;
    }
    // The slots are already empty here, so the reloads below build empty cells; reloading earlier
    // would bring the old items back.
    dropCellButton();
    dropAnnexTip();
    if (m_bagBox) m_bagBox->reloadData();
    if (m_annexGrid) m_annexGrid->reloadData();
}

void MailWrite::openMailBox(CCObject* sender) {
    if (getParent()) replaceMailWindow(this, MailBox::createFromLayout());
}

void MailWrite::bagCellTouchedForTimes(BagBox* box, UDPageCell* cell, const int& times) {
    auto* bagCell = dynamic_cast<BagItemCell*>(cell);
    if (!bagCell || !bagCell->hasItem()) return;
    // A double touch attaches at once, without tip or button. Other touches light the cell, show
    // the item and offer the insert button, which reads the id from m_touchedItem.
    if (times == 2) {
        addAnnex(bagCell->getIdentifier());
        return;
    }
    box->showOutsideLight(cell);
    dropAnnexTip();
    placeTip(box->showItemInfoView(cell, false));
    m_touchedItem = bagCell->getIdentifier();
    showCellButton(cell, "mail_tips_send", menu_selector(MailWrite::insertTouched));
}

UDPageCell* MailWrite::gridCellAtIndex(UDPageViewGrid* grid, int index) {
    const int64_t itemId = getAnnexItem(index);
    BagItemCell* cell = itemId < 0 ? BagItemCell::create(BagItemCell::kEmptyId, false, false, false, false, true)
                                   : BagItemCell::create(itemId, true, true, false, false, true);
    // The tag carries the slot number back to pageCellTouchedForTimes, which has no other way to
    // tell the slots apart.
    if (cell) cell->setTag(index);
    return cell;
}

void MailWrite::pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) {
    if (!cell) return;
    const int slot = cell->getTag();
    // Free slots have cells too, but nothing to show or remove.
    if (getAnnexItem(slot) < 0) return;
    if (times == 2) {
        removeAnnex(slot);
        return;
    }
    m_touchedSlot = slot;
    showAnnexTip(cell, getAnnexItem(slot));
    showCellButton(cell, "mail_tips_canel", menu_selector(MailWrite::cancelTouched));
}

void MailWrite::placeTip(CCNode* tip) {
    if (!tip) return;
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(CCPoint(0, 0));
    tip->setPosition(kTipPosition);
}

void MailWrite::showAnnexTip(UDPageCell* cell, int64_t itemId) {
    dropAnnexTip();
    // Takes the choice off the bag cell, so that bag and attachments do not both appear chosen.
    if (m_bagBox) m_bagBox->unchoosCell();
    ItemInfoView* tip = ItemInfoView::create(cell, itemId, -1, false);
    if (!tip) return;
    placeTip(tip);
    addChild(tip, 10);
    // Our own reference keeps m_annexTip valid even if the tip is taken out of the window
    // elsewhere; dropAnnexTip gives it back.
    tip->retain();
    m_annexTip = tip;
}

void MailWrite::dropAnnexTip() {
    if (!m_annexTip) return;
    CCNode* tip = m_annexTip;
    // Cleared before the removal, so a nested call during it returns at once and the tip is
    // released a single time.
    m_annexTip = nullptr;
    if (tip->getParent()) tip->removeFromParentAndCleanup(true);
    tip->release();
}

void MailWrite::refreshAnnexes() {
    BagDataManager* bag = BagDataManager::Instance();
    bool dropped = false;
    for (int slot = 0; slot < kAnnexSlots; ++slot) {
        if (!m_annexes[slot]) continue;
        const Item* item = bag->getItem(m_annexItems[slot]);
        const int16_t place = item ? bag->getItemIndexInbag(m_annexItems[slot]) : -1;
        // A missing item and one without a place in the bag are treated alike: the slot becomes
        // free.
        if (!item || place < 0) {
            CCLog("mail: attachment %lld left the bag", static_cast<long long>(m_annexItems[slot]));
            m_annexes[slot].reset();
            m_annexItems[slot] = -1;
            dropped = true;
            continue;
        }
        // The slot follows its item by id. Moved from place 3 to 8 and split from 20 to 12, it
        // changes from "3" and "20" to "8" and "12".
        m_annexes[slot]->key = std::to_string(place);
        m_annexes[slot]->value = std::to_string(item->count);
    }
    if (!dropped) return;
    if (m_touchedSlot >= 0 && !m_annexes[m_touchedSlot]) dropCellButton();
    if (m_annexGrid) m_annexGrid->reloadData();
}

void MailWrite::showCellButton(UDPageCell* cell, const char* textKey, SEL_MenuHandler handler) {
    // One button serves both bag and attachments, so the earlier one goes first, along with its
    // reference.
    dropCellButton();
    UDButton* button = UDButton::createWithSpriteFrameName(kCellButtonFrame);
    if (!button) button = UDButton::create();
    if (!button) return;
    if (CCLabelTTF* label = CCLabelTTF::create(Strings::shared()->strForKey(textKey), "Arial", 18)) {
        label->setPosition(CCPoint(button->getContentSize().width / 2, button->getContentSize().height / 2));
        button->addChild(label);
    }
    button->registerMenuHandler(this, handler);
    // The middle of the cell's top edge: a cell 80 wide and 90 high gives (40, 90).
    button->setPosition(CCPoint(cell->getContentSize().width / 2, cell->getContentSize().height));
    cell->addChild(button, 1, kInsertButtonTag);
    // Retained: the grid may rebuild its cells (a bag change) while the button shows.
    button->retain();
    m_cellButton = button;
}

void MailWrite::dropCellButton() {
    if (!m_cellButton) return;
    m_cellButton->removeFromParentAndCleanup(true);
    m_cellButton->release();
    m_cellButton = nullptr;
}

void MailWrite::insertTouched(CCObject* sender) {
    // The id is taken and cleared first, so one showing of the button inserts at most once.
    const int64_t itemId = m_touchedItem;
    m_touchedItem = -1;
    if (itemId >= 0) addAnnex(itemId);
}

void MailWrite::cancelTouched(CCObject* sender) {
    const int slot = m_touchedSlot;
    m_touchedSlot = -1;
    // With no slot touched this passes -1, which removeAnnex ignores.
    removeAnnex(slot);
}
