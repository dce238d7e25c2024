/*
 * Shows the hero's merit, the free bag cells and a goods grid, and keeps both numbers current
 * while the window is on stage. Loading the layout binds the labels and the close button,
 * onNodeLoaded connects the button, and onEnter fills in the numbers, builds the grid and
 * subscribes to two notifications. The handlers read fresh values from the hero and the bag
 * manager instead of taking them from the notification. m_observing pairs the subscription with
 * its removal in onExit, or in the destructor if it is still set there.
 */
#include "features/trade/rareshops/GongXunShop.h"

#include <cstdio>

#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "features/items/BagDataManager.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "features/trade/npcshop/npc_shop_buy_panel.h"
#include "features/trade/shop/shop_manager.h"
#include "gfx/CCLabelBMFont.h"
#include "roles/Hero.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr const char* kBagChange = "bagChange";
constexpr const char* kPropertyChanged = "propertyChanged";

void showNumber(CCLabelBMFont* label, long long value) {
    if (!label) return;
    // The longest value, the most negative long long, takes 20 characters and a terminator, so 24
    // bytes cannot truncate it.
    char text[24];
    std::snprintf(text, sizeof text, "%lld", value);
    label->setString(text);
}

}  // namespace

GongXunShop::~GongXunShop() {
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

void GongXunShop::registerLoader() { registerLayoutClass<GongXunShopLoader>(kClassName); }

GongXunShop* GongXunShop::createFromLayout() {
    registerLoader();
    return createFile(kClassName, kFolder);
}

bool GongXunShop::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("_bagLeft", CCLabelBMFont, m_bagLeft)
    CCB_MEMBER_ASSIGN("_gongXunValue", CCLabelBMFont, m_merit)
    return false;
}

void GongXunShop::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(GongXunShop::closeCallBack));
}

void GongXunShop::onEnter() {
    ccbClass::onEnter();
    // Changes made while the window was off stage were not observed, so both numbers are read
    // again on each entry. The handler ignores its argument, so null is fine.
    bagChanged(nullptr);
    showMerit();
    // Goods priced in merit are named by this text (the currency table's kind 4).
    shop_manager::shared()->setCurrencyArticleName(Strings::shared()->strForKey(shop_manager::kMeritIconKey));
    // The grid stays a child across exits and is built only once; if creation fails, the next
    // entry tries again.
    if (!m_shopBox && (m_shopBox = ShopBox::create(m_shopId, kColumns, kTableHeight))) {
        m_shopBox->setDelegate(this);
        m_shopBox->ignoreAnchorPointForPosition(false);
        m_shopBox->setAnchorPoint(ccp(0.5f, 0));
        // With a bottom-centre anchor, half the window's width centres the grid whatever its own
        // width, and its lower edge sits at 120.
        m_shopBox->setPosition(ccp(getContentSize().width / 2, kTableBottom));
        addChild(m_shopBox);
    }
    if (!m_observing) {
        CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
        center->addObserver(this, callfuncO_selector(GongXunShop::bagChanged), kBagChange, nullptr);
        center->addObserver(this, callfuncO_selector(GongXunShop::propertyChanged), kPropertyChanged, nullptr);
        m_observing = true;
    }
}

void GongXunShop::onExit() {
    if (m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
        m_observing = false;
    }
    ccbClass::onExit();
}

void GongXunShop::showMerit() {
    Hero* hero = Hero::Instance();
    // Reads as 0 while there is no hero or its data has not arrived.
    showNumber(m_merit, hero && hero->getInfo() ? hero->getInfo()->getGongXunValue() : 0);
}

void GongXunShop::bagChanged(CCObject* object) {
    showNumber(m_bagLeft, BagDataManager::shared()->get_bag_item_empty_count());
}

void GongXunShop::propertyChanged(CCObject* object) {
    // The notification carries the number of the changed property. Any other number, or an object
    // of another type, is ignored.
    auto* member = dynamic_cast<CCInteger*>(object);
    if (member && member->getValue() == kMeritProperty) showMerit();
}

void GongXunShop::shopCellSelected(ShopBox* box, ShopCell* cell) {
    if (GoodsInfoView* tip = box->getSelectedCellInfoView()) npc_shop_buy_panel::placeTipByColumn(this, tip, cell->getIndex());
}

void GongXunShop::closeCallBack() { removeFromParentAndCleanup(true); }
