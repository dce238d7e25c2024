/*
 * Builds three pop-up windows: a table of the hero's shops, a form that creates a shop, and a help
 * text opened from that form. For each, the loader is registered, then the layout is read while
 * nodes and buttons are bound by name, and the contents are filled in after that. The list window
 * owns the shop entries and its rows copy what they display, so a tap goes from cell to row to the
 * stored shop id. The form keeps the name and type in its own fields until it is submitted. Both
 * list and form send a request and then remove themselves.
 */
#include "features/trade/playershop/PlayerShop_maintain.h"

#include <algorithm>
#include <new>
#include <utility>

#include "features/trade/playershop/PlayerShopModel.h"
#include "features/trade/stall/StallTexts.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCSize kTableSize(390, 485);
const CCPoint kTableAt(32, 35);
// Five rows of 98 come to 490, just over the table height of 485, so the minimum of kMinRows rows
// fills the view.
const CCSize kRow(385, 98);
constexpr int kGuideFontSize = 18;

}  // namespace

// ---- rows

PlayerShop_item* PlayerShop_item::createWithData(const PlayerStoreCount* entry) {
    // Registration has to precede createFile, because the layout reader needs a loader for the
    // class it is asked to build.
    registerLayoutClass<PlayerShop_itemLoader>(kClassName);
    PlayerShop_item* item = createFile(kClassName, kFolder);
    if (item) item->initWithData(entry);
    return item;
}

bool PlayerShop_item::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("layer_0", CCNode, m_layer0)
    CCB_MEMBER_ASSIGN("layer_1", CCNode, m_layer1)
    CCB_MEMBER_ASSIGN("shopNameLab", CCLabelTTF, m_shopNameLab)
    CCB_MEMBER_ASSIGN("businessFlag", CCSprite, m_businessFlag)
    return false;
}

// Switches the row between two layers: layer_0 for a shop, layer_1 for a null entry. The entry is
// read during this call and its pointer is not stored, so the row survives the list being
// replaced.
void PlayerShop_item::initWithData(const PlayerStoreCount* entry) {
    if (m_layer0) m_layer0->setVisible(entry != nullptr);
    if (m_layer1) m_layer1->setVisible(entry == nullptr);
    // Set before the early return so that a recycled row turned into an empty one loses its former
    // id; otherwise a tap on it would open the old shop.
    m_shopId = entry ? entry->shopId : -1;
    if (!entry) return;
    if (m_shopNameLab) m_shopNameLab->setString(entry->shopName.c_str());
    playershop::showSign(m_businessFlag, entry->valueE);
}

// ---- the own-shop list

void PlayerShop_maintain::registerLoader() {
    registerLayoutClass<PlayerShop_maintainLoader>(kClassName);
}

// Takes the entries out of the caller's vector, which is empty after success. If the layout cannot
// be loaded, the vector is left as it was and null is returned.
PlayerShop_maintain* PlayerShop_maintain::createWithShopList(Shops& shops) {
    registerLoader();
    PlayerShop_maintain* view = createFile(kClassName, kFolder);
    if (view) view->initWithShopList(shops);
    return view;
}

bool PlayerShop_maintain::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    if (std::string(pMemberVariableName) == "close") {
        // A node named close that is not a UDButton gets no handler and is reported as not bound.
        auto* button = dynamic_cast<UDButton*>(pNode);
        if (button) button->registerCallFunc(this, callfunc_selector(PlayerShop_maintain::closeClicked));
        return button != nullptr;
    }
    return false;
}

bool PlayerShop_maintain::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    return playershop::touchInside(this, pTouch);
}

void PlayerShop_maintain::closeClicked() {
    playershop::removeLater(this);
}

// Works for a first fill and for a refill: the table is built once, and later calls just swap the
// entries and reload.
void PlayerShop_maintain::initWithShopList(Shops& shops) {
    m_shops = std::move(shops);
    // A moved-from vector is valid but its contents are unspecified, so clearing it gives the
    // caller a definite empty list.
    shops.clear();
    if (!m_table) {
        m_table = CCTableView::create(this, kTableSize);
        if (m_table) {
            // CCTableView fills from the bottom up by default; this puts the first shop at the
            // top.
            m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
            m_table->setDelegate(this);
            m_table->setPosition(kTableAt);
            addChild(m_table);
            if (ScrollIndicator* indicator = ScrollIndicator::create(m_table)) {
                // Offset by the table's width and half its height (485 / 2, rounded down to 242),
                // so the indicator sits at (422, 277), on the right edge halfway up.
                indicator->setPosition(kTableAt + CCPoint(390, 242));
                addChild(indicator);
            }
        }
    }
    if (m_table) m_table->reloadData();
}

void PlayerShop_maintain::confirm(int32_t shopId) {
    // Empty rows carry the id -1, so tapping one ends here and the window stays open.
    if (shopId < 1) return;
    NetworkLogic::send_message(GameMessageFactory::construct_MY_SHOP_VIEW_REQ(shopId));
    playershop::removeLater(this);
}

CCSize PlayerShop_maintain::cellSizeForTable(CCTableView*) {
    return kRow;
}

// Pads short lists with empty rows: 2 shops give 5 rows, of which indexes 2 to 4 have no entry,
// while 8 shops give 8 rows.
unsigned int PlayerShop_maintain::numberOfCellsInTableView(CCTableView*) {
    return std::max(kMinRows, static_cast<unsigned>(m_shops.size()));
}

CCTableViewCell* PlayerShop_maintain::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    // Null stands for a padding row, and a null slot in the list is drawn the same way.
    const PlayerStoreCount* entry = idx < m_shops.size() ? m_shops[idx].get() : nullptr;
    auto* cell = dynamic_cast<PlayerShop_itemCell*>(table->dequeueCell());
    // The cast fails when nothing was waiting for reuse, and also for a plain fallback cell; both
    // cases go on to build a new cell.
    if (cell) {
        cell->initWithData(entry);
        return cell;
    }
    cell = PlayerShop_itemCell::createWithData(entry);
    // A blank cell stands in when the row layout cannot be loaded, so the table still gets
    // something to place.
    return cell ? static_cast<CCTableViewCell*>(cell) : CCTableViewCell::create();
}

void PlayerShop_maintain::tableCellTouched(CCTableView*, CCTableViewCell* touched) {
    auto* cell = dynamic_cast<PlayerShop_itemCell*>(touched);
    if (cell && cell->getItem()) confirm(cell->getItem()->getShopId());
}

// ---- the guide

void PlayerShop_guide::registerLoader() {
    registerLayoutClass<PlayerShop_guideLoader>(kClassName);
}

bool PlayerShop_guide::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("textField", UDFormatText, m_textField)
    if (std::string(pMemberVariableName) == "close") {
        auto* button = dynamic_cast<UDButton*>(pNode);
        if (button) button->registerCallFunc(this, callfunc_selector(PlayerShop_guide::closeClicked));
        return button != nullptr;
    }
    return false;
}

// Runs once the layout has been read, when m_textField is already bound; the constructor would be
// too early for setting the text.
void PlayerShop_guide::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_textField) {
        m_textField->setText(playershop::text("playerShopLabel", "createShopIntroduction"), false, kGuideFontSize);
    }
}

void PlayerShop_guide::closeClicked() {
    playershop::removeLater(this);
}

// ---- creation

void PlayerShop_create::registerLoader() {
    registerLayoutClass<PlayerShop_createLoader>(kClassName);
}

PlayerShop_create* PlayerShop_create::createWithData(int16_t hot, int32_t money) {
    registerLoader();
    PlayerShop_create* view = createFile(kClassName, kFolder);
    if (view) view->initWithData(hot, money);
    return view;
}

bool PlayerShop_create::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("editBox", CCNode, m_editBox)
    CCB_MEMBER_ASSIGN("inputLab", CCLabelTTF, m_inputLab)
    CCB_MEMBER_ASSIGN("shopType", CCLabelTTF, m_shopType)
    CCB_MEMBER_ASSIGN("hotLab", CCLabelTTF, m_hotLab)
    CCB_MEMBER_ASSIGN("needMoneyLab", CCLabelTTF, m_needMoneyLab)
    const std::string name = pMemberVariableName;
    if (name == "close" || name == "chooseBtn" || name == "guideBtn" || name == "createBtn") {
        auto* button = dynamic_cast<UDButton*>(pNode);
        if (!button) return false;
        // No tag is set here, so the tags menuCallBack switches on have to come from the layout.
        button->registerMenuHandler(this, menu_selector(PlayerShop_create::menuCallBack));
        if (name == "chooseBtn") m_chooseBtn = button;
        return true;
    }
    return false;
}

bool PlayerShop_create::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    return playershop::touchInside(this, pTouch);
}

// Follows a touch that ccTouchBegan accepted. What counts is where the finger lifts: a touch may
// start elsewhere in the window and still open the input if it ends on the edit box.
void PlayerShop_create::ccTouchEnded(CCTouch* pTouch, CCEvent*) {
    if (playershop::touchInside(m_editBox, pTouch)) openNameInput();
}

void PlayerShop_create::initWithData(int16_t hot, int32_t money) {
    // A hot value of 5 is shown as "5%".
    if (m_hotLab) m_hotLab->setString((std::to_string(hot) + "%").c_str());
    if (m_needMoneyLab) m_needMoneyLab->setString(playershop::amount(money).c_str());
}

void PlayerShop_create::menuCallBack(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    switch (node->getTag()) {
    case kCloseTag: playershop::removeLater(this); break;
    case kTypeTag: openShopTypeMenu(m_type); break;
    case kGuideTag: openShopGuide(); break;
    case kCreateTag: createShop(); break;
    default: break;
    }
}

void PlayerShop_create::openShopTypeMenu(int type) {
    // Passes the button to open the menu over and the current type; the choice comes back through
    // chooseShopType.
    ChooseShopType::openOver(this, m_chooseBtn, type, callfuncN_selector(PlayerShop_create::chooseShopType));
}

// The tag of the tapped menu button is itself the type number.
void PlayerShop_create::chooseShopType(CCNode* button) {
    if (button) resetShopType(button->getTag());
}

void PlayerShop_create::resetShopType(int type) {
    // Types run from 0 to 2. Since m_type starts at 0, picking 0 first changes nothing and the
    // label keeps its layout text.
    if (type < 0 || type > 2 || type == m_type) return;
    m_type = type;
    if (m_shopType) m_shopType->setString(playershop::typeName(type).c_str());
}

void PlayerShop_create::openShopGuide() {
    // One guide at a time: while one is attached, another tap on the button does nothing.
    if (PlayerShop_guide::openedView()) return;
    PlayerShop_guide::registerLoader();
    PlayerShop_guide* guide = PlayerShop_guide::createFile(PlayerShop_guide::kClassName, PlayerShop_guide::kFolder);
    if (!guide) return;
    // With the anchor honoured and set to zero, the guide's lower left corner lands on that of
    // this window.
    guide->ignoreAnchorPointForPosition(false);
    guide->setAnchorPoint(CCPointZero);
    guide->setPosition(CCPointZero);
    addChild(guide, 10);
}

void PlayerShop_create::openNameInput() {
    InputView* dialog = InputView::createWithData(playershop::text("playerShopLabel", "shopName"), kEditBoxInputModeAny,
                                                  stalltext::kNameMaxChars, "", "");
    if (!dialog) return;
    if (dialog->getExplain()) dialog->getExplain()->setString(stalltext::text("stallNameExplain").c_str());
    dialog->setDelegate(this);
    dialog->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
    addChild(dialog, 10);
    // addChild has retained the dialog by now, so giving up this reference leaves it owned by its
    // parent. Releasing earlier could destroy it before it is attached.
    dialog->release();
}

void PlayerShop_create::inputViewResultCallBack(CCObject* object) {
    auto* result = dynamic_cast<InputViewResult*>(object);
    // Cancelled, empty or unchanged input keeps the previous name. Length is not judged here but
    // in createShop.
    if (!result || !result->confirmed || result->text.empty() || result->text == m_name) return;
    m_name = result->text;
    if (m_inputLab) m_inputLab->setString(m_name.c_str());
}

// Both name checks return with the window still open, so the player can correct the name and try
// again.
void PlayerShop_create::createShop() {
    if (m_name.empty()) {
        AlertView::Instance()->show(playershop::text("playerShopLabel", "nameIsNull").c_str());
        return;
    }
    if (!stalltext::nameFits(m_name)) {
        AlertView::Instance()->show(stalltext::text("nameLengthInvalid").c_str());
        return;
    }
    // The narrowing loses nothing, because resetShopType keeps m_type between 0 and 2.
    NetworkLogic::send_message(GameMessageFactory::construct_CREATE_SHOP_REQ(m_name, static_cast<int8_t>(m_type)));
    playershop::removeLater(this);
}
