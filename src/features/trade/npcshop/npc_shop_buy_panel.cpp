/*
 * Fills a shop window from its layout and keeps two of its labels current while it is on stage.
 * createFromLayout reads the layout, then onNodeLoaded fills the labels and builds the goods grid
 * from the shop state held by shop_manager. onEnter subscribes to touches and to two
 * notifications, and onExit drops them again. The m_coin label has two sources: the bag count of
 * an article when shop_manager names one, and the hero's holding when the pay order is one of the
 * four currencies below.
 */
#include "features/trade/npcshop/npc_shop_buy_panel.h"

#include <algorithm>
#include <cstdio>

#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/CCTouchDispatcher.h"
#include "features/items/BagDataManager.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "features/trade/shop/shop_manager.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr const char* kBagChange = "bagChange";
constexpr const char* kPropertyChanged = "propertyChanged";
// After the buttons and the goods grid, so they see their touches first.
constexpr int kTouchPriority = 1;

// Only coin, bound coin, ingot and bound ingot are shown from the hero's record.
int holdingPropertyId(uint8_t payOrder) {
    // The -1 marks a pay order that is not read from the hero's record; callers test the sign
    // before asking for a holding.
    switch (payOrder) {
        case shop_manager::kCurrencyCoin:
        case shop_manager::kCurrencyCoinBill:
        case shop_manager::kCurrencyIngot:
        case shop_manager::kCurrencyBoundIngot: return shop_manager::getCurrencyPropertyId(payOrder);
        default: return -1;
    }
}

}  // namespace

// onExit normally clears m_observing. This covers a panel destroyed without it, since the
// notification centre does not retain its observers and would call a dead object.
npc_shop_buy_panel::~npc_shop_buy_panel() {
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

npc_shop_buy_panel* npc_shop_buy_panel::createFromLayout() {
    registerLayoutClass<npc_shop_buy_panelLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

bool npc_shop_buy_panel::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    // A name absent from the layout leaves its member null, which is why the later code tests
    // every label, icon and button before use.
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("npc_name_", CCLabelTTF, m_name)
    CCB_MEMBER_ASSIGN("ccb_bag_use_", CCLabelTTF, m_bagUse)
    CCB_MEMBER_ASSIGN("_coin", CCLabelBMFont, m_coin)
    CCB_MEMBER_ASSIGN("_currencyIcon", CCSprite, m_currencyIcon)
    return false;
}

void npc_shop_buy_panel::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(npc_shop_buy_panel::closeClicked));
    // Runs before initSelf because both may write m_coin: a hero holding shown by initSelf
    // replaces the article count written here.
    bagChanged(nullptr);
    shop_manager* shops = shop_manager::shared();
    initSelf(shops->getShopID(), shops->getShopName());
}

void npc_shop_buy_panel::initSelf(int32_t shopId, const std::string& shopName) {
    m_shopId = shopId;
    if (m_name) m_name->setString(shopName.c_str());
    // A repeated call switches the existing grid instead of stacking a second one. If creation
    // failed, m_shopBox is still null and the next call tries again.
    if (m_shopBox) {
        m_shopBox->changeShop(shopId);
    } else if ((m_shopBox = ShopBox::create(shopId, kColumns, kTableHeight))) {
        m_shopBox->setDelegate(this);
        // With the anchor in force, the grid's bottom centre lands on the given point; a node that
        // ignores its anchor would be placed by its lower-left corner.
        m_shopBox->ignoreAnchorPointForPosition(false);
        m_shopBox->setAnchorPoint(ccp(0.5f, 0));
        m_shopBox->setPosition(ccp(getContentSize().width / 2, kTableBottom));
        addChild(m_shopBox);
    }
    shop_manager* shops = shop_manager::shared();
    const uint8_t payOrder = shops->get_pay_order();
    if (m_currencyIcon) shops->setCurrencyIcon(m_currencyIcon, payOrder);
    // For any other pay order the label keeps what bagChanged wrote.
    if (holdingPropertyId(payOrder) >= 0) {
        if (std::optional<int64_t> holding = shops->getCurrencyHolding(payOrder)) showHolding(*holding);
    }
}

void npc_shop_buy_panel::showHolding(long long value) {
    // Zero is a real holding and is shown.
    if (m_coin && value >= 0) m_coin->setString(shop_manager::amountText(value).c_str());
}

void npc_shop_buy_panel::onEnter() {
    ccbClass::onEnter();
    // The last argument makes the panel swallow the touches it claims, so delegates after it do
    // not get them.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    if (!m_observing) {
        CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
        center->addObserver(this, callfuncO_selector(npc_shop_buy_panel::bagChanged), kBagChange, nullptr);
        center->addObserver(this, callfuncO_selector(npc_shop_buy_panel::propertyChanged), kPropertyChanged, nullptr);
        m_observing = true;
    }
}

void npc_shop_buy_panel::onExit() {
    // Without this the dispatcher would go on offering touches to a panel that has left the stage.
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    if (m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
        m_observing = false;
    }
    ccbClass::onExit();
}

bool npc_shop_buy_panel::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    if (!isVisible()) return false;
    // The rectangle starts at 0,0 because node space is measured from the panel's lower-left
    // corner, whatever its anchor. Touches outside it are not claimed and pass on.
    const CCPoint local = convertToNodeSpace(pTouch->getLocation());
    return CCRect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
}

// The argument is not read, so onNodeLoaded can call this with null.
void npc_shop_buy_panel::bagChanged(CCObject* object) {
    BagDataManager* bag = BagDataManager::shared();
    if (m_bagUse) {
        // The longest 32-bit value, -2147483648, takes 11 characters and a terminator, so 16 bytes
        // are enough.
        char text[16];
        std::snprintf(text, sizeof text, "%d", bag->get_bag_item_empty_count());
        m_bagUse->setString(text);
    }
    const int32_t articleId = shop_manager::shared()->get_article_id();
    // A negative article id means no article is counted, and the label is left to the hero's
    // holding.
    if (articleId >= 0 && m_coin) m_coin->setString(shop_manager::amountText(bag->getItemCountByArticleId(articleId)).c_str());
}

void npc_shop_buy_panel::propertyChanged(CCObject* object) {
    // The notification carries the id of the changed property, not its new amount. Null or another
    // object type is ignored.
    auto* member = dynamic_cast<CCInteger*>(object);
    if (!member) return;
    const uint8_t payOrder = shop_manager::shared()->get_pay_order();
    const int propertyId = holdingPropertyId(payOrder);
    if (propertyId < 0 || member->getValue() != propertyId) return;
    // The amount is read afresh, since the event only tells which property moved.
    if (std::optional<int64_t> holding = shop_manager::shared()->getCurrencyHolding(payOrder)) showHolding(*holding);
}

void npc_shop_buy_panel::shopCellSelected(ShopBox* box, ShopCell* cell) {
    if (GoodsInfoView* tip = box->getSelectedCellInfoView()) placeTipByColumn(this, tip, cell->getIndex());
}

void npc_shop_buy_panel::placeTipByColumn(CCNode* window, GoodsInfoView* tip, int32_t index) {
    if (!window || !tip) return;
    const float middle = window->getContentSize().height / 2;
    // Index 7 gives 7 % 3 = 1, the middle column.
    switch (index % kColumns) {
        case 0:
            tip->setAnchorPoint(ccp(0, 0.5f));
            tip->setPosition(ccp(300, middle));
            break;
        case 1: {
            tip->setAnchorPoint(ccp(1, 0.5f));
            // Subtracting the converted origin cancels the window's position and leaves the tip's
            // width in window units. The tip is anchored at its right edge, so a width of 350 puts
            // that edge at 350 and the left edge at 0; at 307 the left edge would fall to -43,
            // outside the window.
            const float width = window->convertToNodeSpace(ccp(tip->getContentSize().width, 0)).x -
                                window->convertToNodeSpace(ccp(0, 0)).x;
            tip->setPosition(ccp(std::max(307.0f, width), middle));
            break;
        }
        default:
            tip->setAnchorPoint(ccp(1, 0.5f));
            tip->setPosition(ccp(577, middle));
            break;
    }
    window->addChild(tip);
}

void npc_shop_buy_panel::closeClicked() { removeFromParentAndCleanup(true); }
