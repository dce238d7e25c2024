/*
 * Runs the shop window from layout load to removal. shop_manager must already hold the shop's id,
 * name and pay order when the layout loads, since onNodeLoaded reads them for the currency icon
 * and the goods box. On the stage the window listens for bag, property and shop posts, and a shop
 * post with its own id restarts the countdown. At zero the countdown stops and sends a refresh
 * request; the next such post starts it again.
 */
#include "features/trade/rareshops/MysteryShop.h"

#include <cstdio>
#include <ctime>
#include <optional>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/CCTouchDispatcher.h"
#include "features/items/BagDataManager.h"
#include "features/trade/goods/GoodsInfoView.h"
#include "features/trade/shop/obj_int64_t.h"
#include "features/trade/shop/shop_manager.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr const char* kBagChange = "bagChange";
constexpr const char* kPropertyChanged = "propertyChanged";
// After the buttons and the goods grid, so they see their touches first.
constexpr int kTouchPriority = 1;

int deviceTimeOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return 0;
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

// Empty until setTimeOfDaySource fills it; countTimeDif uses the device clock while it is empty.
MysteryShop::TimeOfDay& timeOfDay() {
    static MysteryShop::TimeOfDay source;
    return source;
}

// The pay orders the window shows a holding for; the merit and the other kinds show 0.
bool showsHolding(uint8_t payOrder) {
    switch (payOrder) {
        case shop_manager::kCurrencyCoin:
        case shop_manager::kCurrencyCoinBill:
        case shop_manager::kCurrencyIngot:
        case shop_manager::kCurrencyArticle:
        case shop_manager::kCurrencyBoundIngot: return true;
        default: return false;
    }
}

void setTwoDigits(CCLabelTTF* label, int value) {
    if (!label) return;
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    label->setString(text);
}

}  // namespace

void MysteryShop::setTimeOfDaySource(TimeOfDay source) { timeOfDay() = std::move(source); }

MysteryShop::~MysteryShop() {
    // The notification center does not retain its observers, so a window destroyed while still
    // registered would be called through a dead pointer.
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

void MysteryShop::registerLoader() { registerLayoutClass<MysteryShopLoader>(kClassName); }

MysteryShop* MysteryShop::createFromLayout() {
    registerLoader();
    return createFile(kClassName, kFolder);
}

bool MysteryShop::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_profilePos", CCNode, m_profilePos)
    CCB_MEMBER_ASSIGN("shop_title", CCLabelBMFont, m_title)
    CCB_MEMBER_ASSIGN("idleGridCount", CCLabelTTF, m_freeGrid)
    CCB_MEMBER_ASSIGN("moneyIcon", CCSprite, m_moneyIcon)
    CCB_MEMBER_ASSIGN("moneyNum", CCLabelBMFont, m_moneyNum)
    CCB_MEMBER_ASSIGN("updateGoods", UDButton, m_updateGoods)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("_hourLabel", CCLabelTTF, m_hour)
    CCB_MEMBER_ASSIGN("_minLabel", CCLabelTTF, m_min)
    CCB_MEMBER_ASSIGN("_secLabel", CCLabelTTF, m_sec)
    return false;
}

void MysteryShop::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_updateGoods) m_updateGoods->registerCallFunc(this, callfunc_selector(MysteryShop::updateGoods));
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(MysteryShop::close));
    if (m_profilePos) {
        if (CCSprite* portrait = CCSprite::create(kPortrait)) m_profilePos->addChild(portrait);
    }
    setPosition(ScreenCenter());
    shop_manager* shops = shop_manager::shared();
    showBagAndMoney();
    if (m_moneyIcon) shops->setCurrencyIcon(m_moneyIcon, shops->get_pay_order());
    initSelf(shops->getShopID(), shops->getShopName());
}

void MysteryShop::initSelf(int32_t shopId, const std::string& shopName) {
    m_shopId = shopId;
    if (m_title) m_title->setString(shopName.c_str());
    // A box already made is switched to the new shop, not replaced. A failed create leaves
    // m_shopBox null, and the next call tries again.
    if (m_shopBox) {
        m_shopBox->changeShop(shopId);
    } else if ((m_shopBox = ShopBox::create(shopId, kColumns, kTableHeight))) {
        m_shopBox->setDelegate(this);
        m_shopBox->setPosition(ccp(kTableX, kTableY));
        addChild(m_shopBox);
    }
}

void MysteryShop::showBagAndMoney() {
    if (m_freeGrid) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", BagDataManager::shared()->get_bag_item_empty_count());
        m_freeGrid->setString(text);
    }
    if (!m_moneyNum) return;
    shop_manager* shops = shop_manager::shared();
    const uint8_t payOrder = shops->get_pay_order();
    // No hero yet, or a shop without a currency article, gives no value and is shown as 0.
    const std::optional<int64_t> holding = showsHolding(payOrder) ? shops->getCurrencyHolding(payOrder) : std::nullopt;
    m_moneyNum->setString(shop_manager::amountText(holding.value_or(0)).c_str());
}

void MysteryShop::onEnter() {
    ccbClass::onEnter();
    // The last argument makes the window swallow the touches it claims in ccTouchBegan, so
    // delegates after it do not get them.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    // Back on the stage after leaving it: the goods were dropped then, so they are asked for again.
    if (m_entered && m_shopBox) m_shopBox->changeShop(m_shopId);
    m_entered = true;
    if (!m_observing) {
        CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
        center->addObserver(this, callfuncO_selector(MysteryShop::bagChanged), kBagChange, nullptr);
        center->addObserver(this, callfuncO_selector(MysteryShop::propertyChanged), kPropertyChanged, nullptr);
        center->addObserver(this, callfuncO_selector(MysteryShop::shopChanged), shop_manager::kShopNotification, nullptr);
        m_observing = true;
    }
}

void MysteryShop::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    if (m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
        m_observing = false;
    }
    // Removed and not just paused, so after a return to the stage the count starts only with a
    // fresh shop post.
    unschedule(schedule_selector(MysteryShop::updateTimer));
    if (shop_manager* shops = shop_manager::existing()) shops->clear_shop(m_shopId);
    ccbClass::onExit();
}

bool MysteryShop::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    if (!isVisible()) return false;
    const CCPoint local = convertToNodeSpace(pTouch->getLocation());
    return CCRect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
}

void MysteryShop::bagChanged(CCObject* object) { showBagAndMoney(); }

void MysteryShop::propertyChanged(CCObject* object) {
    auto* member = dynamic_cast<CCInteger*>(object);
    const int propertyId = shop_manager::getCurrencyPropertyId(shop_manager::shared()->get_pay_order());
    // The article currency has property id -1, and the range check keeps a payload of -1 from
    // matching it; its count is redrawn by bagChanged.
    if (member && propertyId >= 0 && member->getValue() == propertyId) showBagAndMoney();
}

void MysteryShop::shopChanged(CCObject* object) {
    auto* value = dynamic_cast<obj_int64_t*>(object);
    if (!value || value->getValue() != m_shopId) return;
    // Draws the first value and takes one second off before the timer starts, so the first tick
    // already shows the next value.
    countTimeDif();
    unschedule(schedule_selector(MysteryShop::updateTimer));
    if (m_seconds != 0) schedule(schedule_selector(MysteryShop::updateTimer), 1.0f);
}

// Points lie at multiples of kDayMs / rate. With rate 4 they are 6, 12, 18 and 24 hours: at 13:00
// (46,800,000) the first one above is 64,800,000, and the 18,000,000 ms between give 18000
// seconds. A point equal to now is passed over for the next.
int32_t MysteryShop::secondsToRefresh(uint8_t rate, int64_t nowMs) {
    if (rate == 0) return 0;
    // Taken into the day, so a large time adjust still counts to the next point instead of
    // finding none and asking for a refresh at once on every answer.
    const int64_t now = ((nowMs % kDayMs) + kDayMs) % kDayMs;
    const int64_t period = kDayMs / rate;
    // Counting up to i = rate includes the end of the day. With rate 4, a time of -3,600,000 was
    // folded to 82,800,000 above, and the point at 86,400,000 is 3600 seconds away.
    for (int i = 1; i <= rate; ++i) {
        const int64_t point = i * period;
        if (point > now) return static_cast<int32_t>((point - now) / 1000);
    }
    return 0;
}

void MysteryShop::countTimeDif() {
    const int64_t adjust = Global::Instance()->getTimeAdjust();
    CCLog("time adjust %lld", static_cast<long long>(adjust));
    const uint8_t rate = shop_manager::shared()->getRefreshRate();
    // Without a rate there is nothing to count to: the labels keep their text, no request goes
    // out, and the zero keeps shopChanged from scheduling the timer.
    if (rate == 0) {
        CCLog("MysteryShop refresh rate is 0");
        m_seconds = 0;
        return;
    }
    const int seconds = timeOfDay() ? timeOfDay()() : deviceTimeOfDay();
    m_seconds = secondsToRefresh(rate, static_cast<int64_t>(seconds) * 1000 + adjust);
    CCLog("left time %dh %dm %ds", m_seconds / 3600, m_seconds % 3600 / 60, m_seconds % 60);
    updateTimer(0);
}

bool MysteryShop::isCounting() { return isScheduled(schedule_selector(MysteryShop::updateTimer)); }

// Shows the value, then takes one off, so m_seconds runs one behind the labels: 3725 shows 01, 02,
// 05 and leaves 3724.
void MysteryShop::updateTimer(float) {
    setTwoDigits(m_hour, m_seconds / 3600);
    setTwoDigits(m_min, m_seconds % 3600 / 60);
    setTwoDigits(m_sec, m_seconds % 60);
    if (m_seconds != 0) {
        --m_seconds;
        return;
    }
    // Stopped before the request, so the wait for the answer does not send another one every
    // second.
    unschedule(schedule_selector(MysteryShop::updateTimer));
    updateGoods();
}

void MysteryShop::updateGoods() {
    NetworkLogic::send_message(GameMessageFactory::construct_SHOP_REFRESH_REQ(m_shopId));
}

void MysteryShop::close() { onExitMysteryShop(); }

// Leaving the parent runs onExit if the window is on the stage and may free it, so no member may
// be touched after this call.
void MysteryShop::onExitMysteryShop() { removeFromParentAndCleanup(true); }

void MysteryShop::shopCellSelected(ShopBox* box, ShopCell* cell) {
    GoodsInfoView* tip = box->getSelectedCellInfoView();
    if (!tip) return;
    // Both anchors sit on kTipX: the tip of an odd cell ends there and reaches left, that of an
    // even cell starts there and reaches right.
    tip->setAnchorPoint(cell->getIndex() % 2 != 0 ? ccp(1, 0.5f) : ccp(0, 0.5f));
    tip->setPosition(ccp(kTipX, getContentSize().height / 2));
    addChild(tip);
}
