/*
 * Runs the window in which a player manages their own shop, along with its dialogs for funds,
 * introduction and type. A server record moves into m_record and feeds two pages, the shop's data
 * and its goods, which share that record, the current page index and the in-business flag.
 * Buttons, cell taps and dialog results end in request messages, and sending one leaves the record
 * as it is. A fresh record through initWithData, or a notice through reloadData, is what changes
 * the display. Layout members are bound by name while the layout loads, so data can be filled in
 * only after that.
 */
#include "features/trade/playershop/PlayerShop_self.h"

#include <cstdio>
#include <utility>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/items/MoneyLabels.h"
#include "features/trade/shop/shop_manager.h"
#include "features/trade/stall/StallTexts.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/NumberInputView.h"
#include "ui/TipsCenter.h"
#include "ui/widgets/SensitiveLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"
#include "ui/widgets/UDTextView.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// Names of layout labels, also used as keys by label() and setLabel(). A name missing from this
// list is never stored, and setLabel() then does nothing without any notice.
constexpr const char* kLabels[] = {"shopName", "shopType", "rank", "visibility", "businessTime", "turnoverCount",
                                   "dayCost", "bizCost", "taxRate", "hot", "dailyTurnover", "businessLab",
                                   "moneyActionLab", "itemPrice", "itemTotal"};
// The order matters: a button's position here is its index in m_buttons, and button() looks it up
// with tag constants such as kMoneyAction. Reordering the names without the constants would enable
// or hide the wrong button.
constexpr const char* kButtons[] = {"close", "rename", "retype", "donation", "modifyInfo", "moneyAction", "businessBtn"};
// Same order as the pairs in bindMoney(): ingots, bound ingots, coins, bills.
constexpr const char* kMoney[] = {"_goldIngot", "_goldIngotBind", "_coin", "_bill"};
constexpr const char* kText = "playerShopText";
constexpr const char* kLabel = "playerShopLabel";
const CCPoint kBagGridAt(448, 127);
const CCPoint kShelfGridAt(24, 127);
const CCPoint kMoneyButtonAt(110, 42);
// Used in the broken state, where the business button is hidden and the money button stands alone.
const CCPoint kMoneyButtonBrokenAt(200, 42);
constexpr float kMoneyWidth = 135;
constexpr int kInfoFontSize = 18;
constexpr int kTipKind = 2;
// Nine digits give at most 999999999, below the int32 limit of 2147483647, so the donated amount
// survives the cast before sending.
constexpr int kDonationDigits = 9;
// Operation codes of the shop money request. The values 0 and 1 are taken too:
// PlayerShop_MoneyAction sends them for taking money out and putting it in.
constexpr int8_t kOpMoneyDonation = 2;
constexpr int8_t kOpFrozenMoney = 3;
constexpr int8_t kOpCloseFrozen = 4;
constexpr int8_t kOpCleanBroken = 5;
// Travels in the price field of the commodity request to take goods off the shelf. It cannot be
// mistaken for a price, since totalInputViewResultCallBack refuses prices below 1.
constexpr int32_t kTakeOff = -1;


// Accepts null so that the result of a dialog's create function can be passed straight in.
void centreOnRoot(CCNode* node) {
    if (!node) return;
    node->setPosition(ScreenCenter());
    UIHandle::Instance()->addChild(node, 0, UIHandle::kChildSecondary, 5);
}

// Gives null when the node is not a UDButton. Callers return the pointer as a bool, which reports
// to the layout reader whether the member was bound.
UDButton* buttonWithHandler(CCNode* node, CCObject* target, SEL_CallFunc fn) {
    auto* button = dynamic_cast<UDButton*>(node);
    if (button) button->registerCallFunc(target, fn);
    return button;
}
}  // namespace

void PlayerShop_self::send(Message* message) {
    if (message) NetworkLogic::send_message(message);
}

void PlayerShop_self::registerLoader() {
    registerLayoutClass<PlayerShop_selfLoader>(kClassName);
}

// Takes ownership of the record; if the layout or the record is refused, the record is destroyed
// with the failed call. The loader is registered before the layout is read, and the data goes in
// afterwards because the labels are bound during reading.
PlayerShop_self* PlayerShop_self::createWithData(std::unique_ptr<HeroStoreInfo> record) {
    if (!record) return nullptr;
    registerLoader();
    PlayerShop_self* view = createFile(kClassName, kFolder);
    if (!view || !view->initWithData(std::move(record))) return nullptr;
    return view;
}

// A window that is already open is reused: the new record replaces the old one and the current
// page is redrawn, so no second window is stacked. Otherwise a tab bar is built with this view as
// its page and delegate, and the bar is what gets added to the root.
PlayerShop_self* PlayerShop_self::openWithRecord(std::unique_ptr<HeroStoreInfo> record) {
    if (PlayerShop_self* open = openedView()) {
        open->initWithData(std::move(record));
        return open;
    }
    // The windows' form of the bar (titles from the string array): bookmarks at the right, the page beside them.
    UDTabBar* bar = UDTabBar::create(Strings::shared()->strArrayForKey("playerShopMenu"));
    PlayerShop_self* view = createWithData(std::move(record));
    if (!bar || !view) return nullptr;
    bar->setDelegate(view);
    bar->defaultViewAtIndex(view, 0);
    UIHandle::Instance()->addChildWithShader(bar);
    return view;
}

// Balances the retain that remember() holds on the last touched cell of either grid.
PlayerShop_self::~PlayerShop_self() {
    CC_SAFE_RELEASE(m_lastBagCell);
    CC_SAFE_RELEASE(m_lastShelfCell);
}

// Called for the named nodes of the layout. The cast guards against a node of another type, which
// reports false and leaves the member unset, so later users check for null.
bool PlayerShop_self::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    const std::string name = pMemberVariableName;
    for (const char* member : kLabels) {
        if (name != member) continue;
        auto* label = dynamic_cast<CCLabelTTF*>(pNode);
        if (label) m_labels.emplace_back(name, label);
        return label != nullptr;
    }
    // The loop limit repeats the length of kButtons and the bound in button(); a further button
    // means changing all three and the size of m_buttons.
    for (int i = 0; i < 7; ++i) {
        if (name != kButtons[i]) continue;
        m_buttons[i] = dynamic_cast<UDButton*>(pNode);
        if (m_buttons[i]) m_buttons[i]->registerMenuHandler(this, menu_selector(PlayerShop_self::menuCallBack));
        return m_buttons[i] != nullptr;
    }
    for (int i = 0; i < 4; ++i) {
        if (name != kMoney[i]) continue;
        m_money[i] = moneylabels::labelIn(pNode);
        if (m_money[i]) m_money[i]->setMaxWidth(kMoneyWidth);
        // Claims the name even if no label was found inside the node, unlike the two loops above.
        return true;
    }
    CCB_MEMBER_ASSIGN("infoLayer", CCNode, m_infoLayer)
    CCB_MEMBER_ASSIGN("goodsLayer", CCNode, m_goodsLayer)
    CCB_MEMBER_ASSIGN("shopInfo", UDFormatText, m_shopInfo)
    CCB_MEMBER_ASSIGN("businessFlag", CCSprite, m_businessFlag)
    return false;
}

CCLabelTTF* PlayerShop_self::label(const char* member) const {
    for (const auto& [name, label] : m_labels) {
        if (name == member) return label;
    }
    return nullptr;
}

UDButton* PlayerShop_self::button(int tag) const {
    return tag >= 0 && tag < 7 ? m_buttons[tag] : nullptr;
}

void PlayerShop_self::setLabel(const char* member, const std::string& text) {
    if (CCLabelTTF* found = label(member)) found->setString(text.c_str());
}

// Pairs the four money labels with the hero's values. With on false, or without a hero, the same
// labels are paired with null sources instead, which is how onExit() ends the link.
void PlayerShop_self::bindMoney(bool on) {
    Hero* hero = on ? Hero::Instance() : nullptr;
    PlayerBattleAgent* info = hero ? hero->getInfo() : nullptr;
    moneylabels::bind({{m_money[0], info ? &info->getGoldingot() : nullptr},
                       {m_money[1], info ? &info->getGoldingotBind() : nullptr},
                       {m_money[2], info ? &info->getGoldcoin() : nullptr},
                       {m_money[3], info ? &info->getGoldcoinBill() : nullptr}});
}

void PlayerShop_self::onEnter() {
    ccbClass::onEnter();
    bindMoney(true);
}

void PlayerShop_self::onExit() {
    bindMoney(false);
    // Alerts opened here carry this window as callback target. They are removed before it leaves,
    // since answering one later would call into a window that is gone.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    ccbClass::onExit();
}

bool PlayerShop_self::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    return playershop::touchInside(this, pTouch);
}

// Serves both the first fill and a refresh of an open window. A null record gives false, but by
// then the previous record has already been released.
bool PlayerShop_self::initWithData(std::unique_ptr<HeroStoreInfo> record) {
    // The assignment frees the old record, so references into it, such as those taken in
    // menuCallBack(), must not be held across this call.
    m_record = std::move(record);
    if (!m_record) return false;
    m_inBusiness = m_record->businessState == kShopOpen;
    // Keeps the page the player is on: a record arriving while the goods page (1) is shown redraws
    // the goods page, and any other value falls back to page 0.
    const int page = m_page == 1 ? 1 : 0;
    m_page = page;
    initViewByPageIndex(page);
    return true;
}

// Both bookmarks are served by this one view, so the switch happens in place and no node is handed
// to the bar. Picking the current page again, or an index other than 0 and 1, changes nothing.
CCNode* PlayerShop_self::tabBarSelectAtIndex(UDTabBar*, int index) {
    if (index != m_page && (index == 0 || index == 1)) {
        m_page = index;
        initViewByPageIndex(index);
    }
    return nullptr;
}

// Fills the page before its layer is shown, then sets both layers so that the other page is
// hidden.
void PlayerShop_self::initViewByPageIndex(int page) {
    if (page == 0) initShopInfoView();
    else initShopGoodsView();
    if (m_infoLayer) m_infoLayer->setVisible(page == 0);
    if (m_goodsLayer) m_goodsLayer->setVisible(page == 1);
}

void PlayerShop_self::initShopInfoView() {
    if (!m_record) return;
    const HeroStoreInfo& r = *m_record;
    setLabel("shopName", r.name);
    // Types run from 0 to 2; a larger value in the record is shown under the name of type 0.
    setLabel("shopType", playershop::typeName(r.shopType > 2 ? 0 : r.shopType));
    setLabel("rank", playershop::plain(r.rank));
    setLabel("visibility", playershop::plain(r.fame));
    setLabel("businessTime", playershop::plain(r.businessTime));
    setLabel("turnoverCount", playershop::plain(r.turnoverCount));
    setLabel("hot", std::to_string(r.hot) + "%");
    char tax[32];
    // The rate is stored in hundredths of a percent: 250 becomes "2.50%". Dividing by 100.0 rather
    // than 100 keeps the decimals.
    std::snprintf(tax, sizeof tax, "%.2f%%", r.taxRate / 100.0);
    setLabel("taxRate", tax);
    setLabel("dayCost", playershop::plain(r.dayCost));
    // Turns the hourly cost into a daily one, so 500 shows as 12000. Widening before the
    // multiplication keeps a large cost from overflowing 32 bits.
    setLabel("bizCost", playershop::plain(int64_t(r.hourCost) * 24));
    // The value shown is the record's money, the same figure that is handed to the funds dialog.
    setLabel("dailyTurnover", playershop::plain(r.money));
    if (m_shopInfo) m_shopInfo->setText(r.detail, false, kInfoFontSize);
    resetButtonState();
}

// Derives button access, captions and the sign from businessState. It relies on the order of the
// state values, as <= kShopOpen covers the closed and open states, and on m_inBusiness having been
// updated first.
void PlayerShop_self::resetButtonState() {
    if (!m_record) return;
    const int state = m_record->businessState;
    UDButton* money = button(kMoneyAction);
    UDButton* business = button(kBusiness);
    const bool broken = state == kShopBroken;
    if (money) {
        // Off while the shop is open, on while it is closed, frozen or broken. A state above
        // kShopBroken takes !m_inBusiness, which is true there because the flag is set for
        // kShopOpen alone.
        money->setEnabled(state == kShopOpen ? false : (state > kShopBroken ? !m_inBusiness : true), false, false);
        money->setPosition(broken ? kMoneyButtonBrokenAt : kMoneyButtonAt);
    }
    if (business) {
        business->setEnabled(!broken, false, false);
        business->setVisible(!broken);
    }
    if (state <= kShopOpen) {
        setLabel("moneyActionLab", playershop::text(kText, "label_0"));
        setLabel("businessLab", playershop::text(kText, state == kShopOpen ? "state_1" : "state_0"));
    } else if (state == kShopFrozen) {
        setLabel("moneyActionLab", playershop::text(kText, "label_1"));
        setLabel("businessLab", playershop::text(kText, "label_3"));
    } else if (broken) {
        setLabel("moneyActionLab", playershop::text(kText, "label_2"));
    }
    // Name, type, donation and introduction are locked during business and come back as soon as
    // the shop is in any other state, frozen and broken included.
    for (int tag : {kRename, kRetype, kDonation, kModifyInfo}) {
        if (UDButton* b = button(tag)) b->setEnabled(!m_inBusiness, false, false);
    }
    playershop::showSign(m_businessFlag, state);
}

// The grids are created on the first visit to the page and kept; later visits and new records just
// reload them. The goods layer owns them as children, so the members are plain pointers.
void PlayerShop_self::initShopGoodsView() {
    if (!m_record || !m_goodsLayer) return;
    if (!m_bagGrid) {
        m_bagGrid = BagBox::create(4, BagBox::kBagCapacity, kContainerBag, false);
        if (m_bagGrid) {
            m_bagGrid->setDelegate(this);
            m_bagGrid->setPosition(kBagGridAt);
            m_goodsLayer->addChild(m_bagGrid);
        }
    }
    if (m_bagGrid) m_bagGrid->reloadData();
    const int container = m_record->container;
    // A container id outside the shop range gives no shelf grid, but the bag grid above still
    // works.
    if (container >= playershop::kFirstContainer && container <= playershop::kLastContainer) {
        if (!m_shelfGrid) {
            m_shelfGrid = BagBox::create(4, BagBox::kBagCapacity, static_cast<kItemsContainerType>(container), true);
            if (m_shelfGrid) {
                m_shelfGrid->setDelegate(this);
                m_shelfGrid->setPosition(kShelfGridAt);
                m_goodsLayer->addChild(m_shelfGrid);
            }
        }
        if (m_shelfGrid) m_shelfGrid->reloadData();
    }
    // Clears the figures of the previous visit; showPriceOf() writes them again when a shelf item
    // is tapped.
    setLabel("itemPrice", "0");
    setLabel("itemTotal", "0");
}

// Retains the cell so that the pointer stays valid even if the grid drops it. The early return for
// the same cell is needed because releasing first could destroy the very cell that is to be
// retained.
void PlayerShop_self::remember(UDPageCell*& held, UDPageCell* cell) {
    if (held == cell) return;
    CC_SAFE_RELEASE(held);
    held = cell;
    CC_SAFE_RETAIN(held);
}

// Reads the price from the bag data at the time of the call, so a changed price appears once this
// runs again. An unknown item leaves the old figures standing.
void PlayerShop_self::showPriceOf(int64_t itemId) {
    Item* item = BagDataManager::shared()->getItem(itemId);
    if (!item) return;
    setLabel("itemPrice", playershop::amount(item->shopPrice));
    setLabel("itemTotal", playershop::amount(shop_manager::totalAmount(item->shopPrice, item->count)));
    for (const auto& [member, width] : {std::pair<const char*, float>{"itemPrice", 140}, {"itemTotal", 137}}) {
        if (CCLabelTTF* shown = label(member)) {
            const float w = shown->getContentSize().width;
            // Shrinks a text that is too wide for its field: 280 wide against a limit of 140 gives
            // 0.5. The content size does not include the scale, so repeated calls do not shrink
            // further, and a shorter text returns to 1.
            shown->setScaleX(w > width ? width / w : 1.0f);
        }
    }
}

// Handles taps from both grids, told apart by comparing the box with m_shelfGrid. Cells without a
// positive identifier hold no item and are skipped, as are items whose binding is not 0.
void PlayerShop_self::bagCellTouchedForTimes(BagBox* box, UDPageCell* cell, const int& times) {
    if (!box || !cell || cell->getIdentifier() <= 0) return;
    Item* item = BagDataManager::shared()->getItem(cell->getIdentifier());
    if (!item || item->binding != 0) return;
    const CCPoint tipAt(getContentSize().width / 2 - 20, 50);
    if (box == m_shelfGrid) {
        remember(m_lastShelfCell, cell);
        // A double tap takes the item off the shelf, but not during business; there it falls
        // through and acts like a single tap, selecting the item and showing its price.
        if (times == 2 && !m_inBusiness) {
            shopItemOperate(item->itemId);
            return;
        }
        // Remembered so that setItemPrice() can tell whether a price change concerns the figures
        // on display.
        m_selectedShelfItem = item->itemId;
        showPriceOf(item->itemId);
        if (!m_inBusiness) cell->showButton(stalltext::top("depotGet"), kButtonFont);
        box->showOutsideLight(cell);
        box->setSelectedIndex(cell->getIndex());
        if (ItemInfoView* tip = box->showItemInfoView(cell, false)) {
            CCNode* parent = tip->getParent();
            // The tip may hang under another parent, so the point goes from this window's space to
            // world space and then into the parent's. For a window 900 wide the point is (430,
            // 50).
            tip->setPosition(parent ? parent->convertToNodeSpace(convertToWorldSpace(tipAt)) : tipAt);
        }
        return;
    }
    remember(m_lastBagCell, cell);
    // A double tap in the bag starts putting the item on sale. During business the goods cannot be
    // edited, so an alert appears instead of the price dialog.
    if (times == 2) {
        if (m_inBusiness) AlertView::Instance()->show(playershop::text(kLabel, "sellFail").c_str());
        else BagItemOperate(item->itemId, item->count);
        return;
    }
    auto* itemCell = dynamic_cast<BagItemCell*>(cell);
    // A grayed cell gets no button but can still be selected and show its tip; a cell of another
    // class counts as not grayed.
    if (!itemCell || !itemCell->getIsGray()) cell->showButton(stalltext::top("shop_add"), kButtonFont);
    box->showOutsideLight(cell);
    box->setSelectedIndex(cell->getIndex());
    if (ItemInfoView* tip = box->showItemInfoView(cell, false)) {
        // Anchoring at the lower right corner makes the tip extend to the left of and above the
        // point. The anchor has to be switched on first, because a node set to ignore it would be
        // placed by its lower left corner.
        tip->ignoreAnchorPointForPosition(false);
        tip->setAnchorPoint(CCPoint(1, 0));
        CCNode* parent = tip->getParent();
        tip->setPosition(parent ? parent->convertToNodeSpace(convertToWorldSpace(tipAt)) : tipAt);
    }
}

// Asks the server to remove the item and leaves the shelf grid untouched until it is reloaded.
void PlayerShop_self::shopItemOperate(int64_t itemId) {
    if (!m_record) return;
    send(GameMessageFactory::construct_EDIT_PLAYER_SHOP_COMMODITY_REQ(m_record->shopId, itemId, kTakeOff));
}

// Asks for the unit price of the whole stack. The item id is stored in the dialog and comes back
// as result->id, so no member has to remember which item is being priced.
void PlayerShop_self::BagItemOperate(int64_t itemId, int count) {
    TotalInputView* dialog = TotalInputView::createWithData(count, stalltext::text("price"), "", 10,
                                                            kTotalInputCurrencyCoin);
    if (!dialog) return;
    dialog->setId(itemId);
    dialog->setDelegate(this);
    dialog->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
    addChild(dialog, 10);
    // addChild has retained the dialog, so this reference can go; releasing it earlier could
    // destroy the dialog before it has a parent.
    dialog->release();
}

void PlayerShop_self::totalInputViewResultCallBack(CCObject* object) {
    auto* result = dynamic_cast<TotalInputViewResult*>(object);
    // The keypad's value is the unit price.
    if (!result || !result->confirmed || !m_record) return;
    const int64_t price = result->count;
    // The lower bound also keeps kTakeOff (-1) out of the price field, where it would remove the
    // item instead of pricing it.
    if (price < 1 || price > TotalInputView::kMaxCount) return;
    send(GameMessageFactory::construct_EDIT_PLAYER_SHOP_COMMODITY_REQ(m_record->shopId, result->id,
                                                                      static_cast<int32_t>(price)));
}

// A change to an item other than the selected one needs no redraw, as the two price labels show
// the selected one.
void PlayerShop_self::setItemPrice(int64_t itemId) {
    if (itemId > 0 && itemId == m_selectedShelfItem) reloadData(kPlayerShopUpdatePrice);
}

// Applies a change locally without a new record: either the figures of the selected shelf item or
// the business state.
void PlayerShop_self::reloadData(PlayerShop_updateType kind) {
    if (kind == kPlayerShopUpdatePrice) {
        if (m_selectedShelfItem > 0) showPriceOf(m_selectedShelfItem);
    } else if (kind == kPlayerShopUpdateBusiness && m_record) {
        // Toggles between two states: closed becomes open, and anything else becomes closed, so a
        // frozen shop ends up closed too. The flag has to follow before resetButtonState() reads
        // it.
        m_record->businessState = m_record->businessState == kShopClosed ? kShopOpen : kShopClosed;
        m_inBusiness = m_record->businessState == kShopOpen;
        resetButtonState();
        if (m_page == 0) {
            setLabel("businessLab", playershop::text(kText, m_inBusiness ? "state_1" : "state_0"));
        }
    }
}

// Normally the parent is the tab bar, and removing it takes this page along. If the view sits
// directly on the root, the root must stay, so the view itself is removed.
void PlayerShop_self::closeWindow() {
    CCNode* parent = getParent();
    if (parent && parent != UIHandle::Instance()) playershop::removeLater(parent);
    else playershop::removeLater(this);
}

void PlayerShop_self::menuCallBack(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node || !m_record) return;
    const HeroStoreInfo& r = *m_record;
    const int state = r.businessState;
    switch (node->getTag()) {
    case kClose:
        closeWindow();
        break;
    case kRename:
    // Renaming and donating share one input dialog class; the id set below tells
    // inputViewResultCallBack() which of the two was confirmed.
    case kDonation: {
        const bool rename = node->getTag() == kRename;
        CCLabelTTF* name = label("shopName");
        InputView* dialog =
            rename ? InputView::createWithData(playershop::text(kText, "shopName"), kEditBoxInputModeAny,
                                               stalltext::kNameMaxChars, name ? name->getString() : r.name, "")
                   : InputView::createWithData(playershop::text(kText, "donation"), kEditBoxInputModeNumeric,
                                               kDonationDigits, "1", playershop::text(kText, "donationExplain"));
        if (!dialog) break;
        if (rename && dialog->getExplain()) dialog->getExplain()->setString(stalltext::text("stallNameExplain").c_str());
        dialog->setId(rename ? kRenameId : kDonationId);
        dialog->setDelegate(this);
        centreOnRoot(dialog);
        // The root holds its own reference after centreOnRoot(), so the one from creation is
        // dropped here.
        dialog->release();
        break;
    }
    case kRetype:
        centreOnRoot(PlayerShop_retype::createWithType(r.shopId, r.shopType));
        break;
    case kModifyInfo:
        centreOnRoot(PlayerShop_detail::createWithDetail(r.shopId, r.detail));
        break;
    // The same button has three meanings: the funds dialog for a closed or open shop, an immediate
    // request for a frozen one, and a question before the shop is cleared for a broken one.
    case kMoneyAction:
        if (state == kShopClosed || state == kShopOpen) {
            centreOnRoot(PlayerShop_MoneyAction::createWithShopId(r.shopId, r.money));
        } else if (state == kShopFrozen) {
            // The amount is 0 because the operation code alone carries the request.
            send(GameMessageFactory::construct_MY_SHOP_MONEY_OPERATE_REQ(r.shopId, kOpFrozenMoney, 0));
        } else if (state == kShopBroken) {
            AlertView::Instance()->show(playershop::text(kText, "cleanShopView").c_str(), this,
                                        callfunc_selector(PlayerShop_self::cleanShopAlertCallBack), true);
        }
        break;
    case kBusiness:
        if (state == kShopClosed || state == kShopOpen) {
            // Sends the wanted state rather than a toggle: 0 from an open shop, 1 from a closed
            // one. The flag itself changes later, through reloadData() or a new record.
            send(GameMessageFactory::construct_MY_SHOP_OPERATE_REQ(r.shopId, m_inBusiness ? 0 : 1));
        } else if (state == kShopFrozen) {
            AlertView::Instance()->show(playershop::text(kText, "closeShopViwe").c_str(), this,
                                        callfunc_selector(PlayerShop_self::closeShopAlertCallBack), true);
        }
        break;
    default:
        break;
    }
}

// Runs when the player answers the alert, possibly much later, so the record is checked again and
// its id is read at that point.
void PlayerShop_self::closeShopAlertCallBack() {
    if (m_record) send(GameMessageFactory::construct_MY_SHOP_MONEY_OPERATE_REQ(m_record->shopId, kOpCloseFrozen, 0));
}

void PlayerShop_self::cleanShopAlertCallBack() {
    if (m_record) send(GameMessageFactory::construct_MY_SHOP_MONEY_OPERATE_REQ(m_record->shopId, kOpCleanBroken, 0));
    // The window closes without waiting for the server's answer.
    closeWindow();
}

// Receives the results of both the rename and the donation dialog; a cancelled dialog or a missing
// record ends here.
void PlayerShop_self::inputViewResultCallBack(CCObject* object) {
    auto* result = dynamic_cast<InputViewResult*>(object);
    if (!result || !result->confirmed || !m_record) return;
    if (result->id == kRenameId) {
        // The trimmed text is used for the checks alone, so a name of nothing but blanks counts as
        // empty, and adding blanks around the current name counts as no change.
        const std::string name = stalltext::trimmed(result->text);
        if (name.empty()) {
            TipsCenter::Instance()->addMessage(stalltext::top("modifyName_empty"), kTipKind);
        } else if (name == m_record->name) {
            TipsCenter::Instance()->addMessage(stalltext::top("modifyName_same"), kTipKind);
        } else if (!stalltext::nameFits(name)) {
            AlertView::Instance()->show(stalltext::text("nameLengthInvalid").c_str());
        } else {
            // Sent as typed; the server judges the width itself.
            send(GameMessageFactory::construct_MY_SHOP_EDIT_REQ(m_record->shopId, result->text,
                                                                playershop::kTypeUnchanged, ""));
        }
    } else if (result->id == kDonationId) {
        const int64_t amount = playershop::leadingNumber(result->text);
        if (amount < 1) return;
        Hero* hero = Hero::Instance();
        // Without a hero the balance counts as 0, so any donation of 1 or more is turned down with
        // the alert below.
        const int64_t coins = hero ? hero->getInfo()->getGoldcoin() : 0;
        if (amount > coins) {
            AlertView::Instance()->show(playershop::text(kText, "payExplain").c_str());
            return;
        }
        send(GameMessageFactory::construct_MY_SHOP_MONEY_OPERATE_REQ(m_record->shopId, kOpMoneyDonation,
                                                                     static_cast<int32_t>(amount)));
    }
}

// ---- funds

void PlayerShop_MoneyAction::registerLoader() {
    registerLayoutClass<PlayerShop_MoneyActionLoader>(kClassName);
}

// Refuses ids below 1 before the layout is loaded; initWithShopId() repeats the test for callers
// that come another way.
PlayerShop_MoneyAction* PlayerShop_MoneyAction::createWithShopId(int32_t shopId, int32_t shopMoney) {
    if (shopId < 1) return nullptr;
    registerLoader();
    PlayerShop_MoneyAction* view = createFile(kClassName, kFolder);
    if (!view || !view->initWithShopId(shopId, shopMoney)) return nullptr;
    return view;
}

bool PlayerShop_MoneyAction::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("editBox", CCNode, m_editBox)
    CCB_MEMBER_ASSIGN("inputLab", CCLabelTTF, m_inputLab)
    CCB_MEMBER_ASSIGN("shopMoneyLab", CCLabelTTF, m_shopMoneyLab)
    CCB_MEMBER_ASSIGN("bagMoneyLab", CCLabelTTF, m_bagMoneyLab)
    const std::string name = pMemberVariableName;
    // The three buttons share one handler, which separates them by tag, so no pointers to them are
    // kept.
    if (name == "close" || name == "addBtn" || name == "getBtn") {
        auto* button = dynamic_cast<UDButton*>(pNode);
        if (button) button->registerMenuHandler(this, menu_selector(PlayerShop_MoneyAction::menuCallBack));
        return button != nullptr;
    }
    return false;
}

bool PlayerShop_MoneyAction::initWithShopId(int32_t shopId, int32_t shopMoney) {
    if (shopId < 1) return false;
    m_shopId = shopId;
    // Kept because openNumberPad() needs it for the input limit; it is the balance at the time of
    // opening and is not updated while the dialog is up.
    m_shopMoney = shopMoney;
    Hero* hero = Hero::Instance();
    if (m_inputLab) m_inputLab->setString(playershop::plain(m_amount).c_str());
    if (m_shopMoneyLab) m_shopMoneyLab->setString(playershop::amount(shopMoney).c_str());
    if (m_bagMoneyLab) m_bagMoneyLab->setString(playershop::amount(hero ? hero->getInfo()->getGoldcoin() : 0).c_str());
    return true;
}

// Opens the pad when the finger is lifted inside the box, so a touch that slides off it has no
// effect.
void PlayerShop_MoneyAction::ccTouchEnded(CCTouch* pTouch, CCEvent*) {
    if (playershop::touchInside(m_editBox, pTouch)) openNumberPad();
}

void PlayerShop_MoneyAction::openNumberPad() {
    NumberInputView* pad = NumberInputView::createFromLayout();
    if (!pad) return;
    Hero* hero = Hero::Instance();
    const int64_t coins = hero ? hero->getInfo()->getGoldcoin() : 0;
    // The direction is not known until a button is pressed, so the limit is the larger balance.
    // With 5000 in the shop and 12000 in the bag, up to 12000 can be typed for either direction.
    pad->setInputLimit(std::max<int64_t>(m_shopMoney, coins), 0);
    pad->setDefaultValue(0);
    pad->setTarget(this, numberinput_selector(PlayerShop_MoneyAction::numberInputCallback));
    pad->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
    addChild(pad, 10);
}

void PlayerShop_MoneyAction::numberInputCallback(_sKeyBoardData*, int64_t value) {
    // Every amount above 0 is taken; the server judges it.
    if (value <= 0 || value > INT32_MAX) return;
    // Larger values have been turned away above, so the cast cannot wrap: 3000000000, for
    // instance, leaves the previous amount in place.
    m_amount = static_cast<int32_t>(value);
    if (m_inputLab) m_inputLab->setString(playershop::amount(m_amount).c_str());
}

// Sends 1 to put money in and 0 to take it out. The close button, or an amount of 0, sends
// nothing, and the dialog goes away in each case.
void PlayerShop_MoneyAction::menuCallBack(CCObject* sender) {
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if ((tag == kPutInTag || tag == kTakeOutTag) && m_amount > 0) {
        NetworkLogic::send_message(GameMessageFactory::construct_MY_SHOP_MONEY_OPERATE_REQ(
            m_shopId, static_cast<int8_t>(tag == kPutInTag ? 1 : 0), m_amount));
    }
    playershop::removeLater(this);
}

// ---- introduction

void PlayerShop_detail::registerLoader() {
    registerLayoutClass<PlayerShop_detailLoader>(kClassName);
}

PlayerShop_detail* PlayerShop_detail::createWithDetail(int32_t shopId, const std::string& detail) {
    registerLoader();
    PlayerShop_detail* view = createFile(kClassName, kFolder);
    if (view) view->initWithDetail(shopId, detail);
    return view;
}

// Just stores the text; the edit box receives it in onEnter(). The stored copy is also what
// confirmClicked() compares against.
void PlayerShop_detail::initWithDetail(int32_t shopId, const std::string& detail) {
    m_shopId = shopId;
    m_oldText = detail;
}

bool PlayerShop_detail::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("editBox", UDTextView, m_editBox)
    const std::string name = pMemberVariableName;
    if (name == "confirm") return buttonWithHandler(pNode, this, callfunc_selector(PlayerShop_detail::confirmClicked));
    if (name == "cancel") return buttonWithHandler(pNode, this, callfunc_selector(PlayerShop_detail::cancelClicked));
    return false;
}

void PlayerShop_detail::onEnter() {
    ccbClass::onEnter();
    // Entering the scene again puts the original text back and discards what was typed.
    if (m_editBox) m_editBox->setString(m_oldText);
}

// An empty text raises an alert and keeps the dialog open for correction. An unchanged text closes
// it without a request.
void PlayerShop_detail::confirmClicked() {
    const std::string text = m_editBox ? m_editBox->getString() : "";
    if (text.empty()) {
        AlertView::Instance()->show(playershop::text(kLabel, "detailIsNull").c_str());
        return;
    }
    if (m_shopId != 0 && text != m_oldText) {
        // Uses the same edit request as renaming and retyping; here the introduction is the field
        // that carries the change.
        NetworkLogic::send_message(
            GameMessageFactory::construct_MY_SHOP_EDIT_REQ(m_shopId, "", playershop::kTypeUnchanged, text));
    }
    playershop::removeLater(this);
}

void PlayerShop_detail::cancelClicked() {
    playershop::removeLater(this);
}

// ---- type

void PlayerShop_retype::registerLoader() {
    registerLayoutClass<PlayerShop_retypeLoader>(kClassName);
}

PlayerShop_retype* PlayerShop_retype::createWithType(int32_t shopId, uint8_t type) {
    registerLoader();
    PlayerShop_retype* view = createFile(kClassName, kFolder);
    if (view) view->initWithType(shopId, type);
    return view;
}

bool PlayerShop_retype::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("shopType", CCLabelTTF, m_shopType)
    const std::string name = pMemberVariableName;
    if (name == "chooseBtn") {
        m_chooseBtn = buttonWithHandler(pNode, this, callfunc_selector(PlayerShop_retype::chooseClicked));
        return m_chooseBtn != nullptr;
    }
    if (name == "confirm") return buttonWithHandler(pNode, this, callfunc_selector(PlayerShop_retype::confirmClicked));
    if (name == "cancel") return buttonWithHandler(pNode, this, callfunc_selector(PlayerShop_retype::cancelClicked));
    return false;
}

// m_type keeps the type the shop had and m_chosen follows the player's choice; confirmClicked()
// compares the two.
void PlayerShop_retype::initWithType(int32_t shopId, uint8_t type) {
    m_shopId = shopId;
    m_type = type;
    resetShopType(type);
}

// Ignores values outside 0 to 2 and a repeat of the current choice, so the label and m_chosen
// change together.
void PlayerShop_retype::resetShopType(int type) {
    if (type < 0 || type > 2 || type == m_chosen) return;
    m_chosen = static_cast<uint8_t>(type);
    if (m_shopType) m_shopType->setString(playershop::typeName(type).c_str());
}

// Hands the menu the button it belongs to, the current type and the callback; the choice returns
// through chooseShopType().
void PlayerShop_retype::openShopTypeMenu(int type) {
    ChooseShopType::openOver(this, m_chooseBtn, type, callfuncN_selector(PlayerShop_retype::chooseShopType));
}

void PlayerShop_retype::chooseClicked() {
    if (m_chosen <= 2) openShopTypeMenu(m_chosen);
}

void PlayerShop_retype::chooseShopType(CCNode* button) {
    // The tag of the tapped menu button is the type number itself, and resetShopType() filters out
    // anything beyond 0 to 2.
    if (button) resetShopType(button->getTag());
}

void PlayerShop_retype::confirmClicked() {
    // Compares the final choice with the original, so going from type 1 to 2 and back to 1 sends
    // nothing.
    if (m_chosen != m_type) {
        NetworkLogic::send_message(
            GameMessageFactory::construct_MY_SHOP_EDIT_REQ(m_shopId, "", static_cast<int8_t>(m_chosen), ""));
    }
    playershop::removeLater(this);
}

void PlayerShop_retype::cancelClicked() {
    playershop::removeLater(this);
}
