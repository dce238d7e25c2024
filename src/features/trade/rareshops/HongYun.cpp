/*
 * Runs the fortune shop panel and its goods cards. Loading the layout requests the goods list;
 * once a shop id is set and shop_manager holds that shop's list, deploy builds the grid, and later
 * goods notifications for the same shop reload it. The grid asks the panel for its cells, and each
 * card copies the ids it needs to send its own purchase. Reroll and buy-all first pass through
 * confirm, which records the pending action for the shared alert callback. The list belongs to
 * shop_manager; the panel only borrows it and clears it when the shop id changes or the panel is
 * destroyed.
 */
#include "features/trade/rareshops/HongYun.h"

#include <cstdio>
#include <string>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "app/TextFormat.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/trade/shop/obj_int64_t.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "hud/HudWindows.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/UIHandle.h"
#include "ui/UIHelper.h"
#include "ui/widgets/OutsideLight.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr const char* kPropertyChanged = "propertyChanged";
constexpr int kColumns = 3;
// Three cards of 206 fill the width of 618 exactly, and two rows of 190 fit in the height with 10
// to spare.
const CCSize kGridSize(618, 390);
const CCPoint kGridPosition(350, 235);
const CCPoint kFortunePosition(730, 493);
const CCRect kTipMargins(5, 5, 5, 20);
const ccColor3B kStrokeColor = {0, 0, 0};
// The hero's properties behind the three money labels: coin, ingot, bound ingot.
constexpr int kMoneyProperties[3] = {35, 38, 39};

// Digits from a character map, or plain text when the map picture is missing.
CCNode* charMapLabel(const std::string& text, const char* mapFile, unsigned width, unsigned height) {
    // The map starts at '0', so a character picks its tile by its distance from '0': '7' takes the
    // tile seven places after the first.
    if (CCLabelAtlas* label = CCLabelAtlas::create(text.c_str(), mapFile, width, height, '0')) return label;
    return CCLabelTTF::create(text.c_str(), "Arial", static_cast<float>(height));
}

void setLabelText(CCNode* label, const std::string& text) {
    // The atlas and the TTF label are different classes that share the label protocol, so this
    // cast reaches either result of charMapLabel. A null label is ignored.
    if (auto* protocol = dynamic_cast<CCLabelProtocol*>(label)) protocol->setString(text.c_str());
}

bool showsPrice(int8_t kind) {
    // Goods in any other currency get a card without icon or price.
    return kind == shop_manager::kCurrencyCoin || kind == shop_manager::kCurrencyCoinBill ||
           kind == shop_manager::kCurrencyIngot || kind == shop_manager::kCurrencyBoundIngot;
}

// The kind is the same index as in kMoneyProperties and m_money. Every value other than 0 and 1
// gives the bound ingot, and without hero data the result is 0.
int heroMoney(int kind) {
    Hero* hero = Hero::Instance();
    if (!hero || !hero->getInfo()) return 0;
    switch (kind) {
        case 0: return hero->getInfo()->getGoldcoin();
        case 1: return hero->getInfo()->getGoldingot();
        default: return hero->getInfo()->getGoldingotBind();
    }
}

}  // namespace

// ---- HongYunCell ----

HongYunCell* HongYunCell::create(const GameCommodity* goods, int32_t shopId) {
    auto* cell = new HongYunCell();
    if (!cell->initWithGoods(goods, shopId)) {
        // The cell has not been autoreleased yet, so this is its only reference and a plain delete
        // is right.
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool HongYunCell::initWithGoods(const GameCommodity* goods, int32_t shopId) {
    if (!goods || !UDPageCell::init()) return false;
    // The ids are copied and the record pointer is not kept, because the goods list can be cleared
    // while the card still exists.
    m_articleId = goods->articleId;
    m_goodsId = goods->commodityId;
    m_num = goods->num;
    m_shopId = shopId;
    setContentSize(CCSize(kWidth, kHeight));
    setZoomWhenTouch(false);
    if (CCSprite* background = CCSprite::createWithSpriteFrameName(kBackground)) {
        background->setPosition(ccp(kWidth / 2, kHeight / 2));
        addChild(background);
    }
    if (CCSprite* frame = CCSprite::createWithSpriteFrameName(kFrame)) {
        frame->setPosition(ccp(kCentreX, 108));
        addChild(frame);
    }

    m_itemCell = BagItemCell::createArticle(goods->articleId, false, goods->count, false);
    // The item icon is the one picture a card cannot do without. A missing background, frame or
    // name is just left out.
    if (!m_itemCell) return false;
    m_itemCell->setSwallowTouch(true);
    m_itemCell->setCount(goods->limitCount);
    m_itemCell->setPosition(ccp(kCentreX, 132));
    m_itemCell->registerMenuHandler(this, menu_selector(HongYunCell::itemTapped));
    addChild(m_itemCell, 1);
    if (goods->markFlag == 1) {
        if (OutsideLightOneLine* glow = OutsideLightOneLine::create(m_itemCell->getContentSize())) {
            glow->setPosition(m_itemCell->getPosition());
            // The glow is a sibling of the icon, not its child. Depths put the icon at 1, the glow
            // at 2 and the discount mark at 3, so the mark covers both.
            addChild(glow, 2, kGlowTag);
        }
    }

    if (CCLabelTTF* name = CCLabelTTF::create(goods->name.c_str(), "Arial", 20)) {
        name->enableStroke(kStrokeColor, 1);
        name->setColor(BagDataManager::getTypeColor(goods->colorType));
        name->setPosition(ccp(kCentreX, 84));
        addChild(name);
    }
    if (showsPrice(goods->currencyType)) addPrice(goods);

    m_buyButton = UDButton::createWithSpriteFrameName(kBuyButton);
    // An empty button stands in for a missing picture, so the purchase handler still has something
    // to attach to.
    if (!m_buyButton) m_buyButton = UDButton::create();
    if (m_buyButton) {
        if (CCSpriteFrame* down = getSpriteFrame(kBuyButtonDown)) m_buyButton->setHightImage(down);
        m_buyButton->setHightlightWhenTouch(false);
        m_buyButton->setPosition(ccp(kCentreX, 25));
        m_buyButton->registerCallFunc(this, callfunc_selector(HongYunCell::buy));
        addChild(m_buyButton, 1);
    }
    // Activities 11 to 19 become the digits 1 to 9, so 13 shows a 3; 10 and 20 give no mark.
    if (goods->activity >= 11 && goods->activity <= 19) addMark(goods->activity - 10);
    return true;
}

void HongYunCell::addPrice(const GameCommodity* goods) {
    CCSprite* icon = CCSprite::create();
    CCNode* digits = charMapLabel(std::to_string(goods->realPrice), kPriceDigits, 14, 18);
    if (!icon || !digits) return;
    addChild(icon);
    // The picture has to be set before the icon is measured. An empty sprite is 0 wide, and the
    // digits would then be placed over the icon.
    shop_manager::shared()->setCurrencyIcon(icon, static_cast<uint8_t>(goods->currencyType));
    const float digitsWidth = digits->getContentSize().width * digits->getScaleX();
    const float iconWidth = icon->getContentSize().width * icon->getScaleX();
    // Each part moves aside by half the other's width, which centres the pair. With digits 42 wide
    // and an icon 24 wide, the icon's centre is 93 - 21 = 72 and covers 60 to 84; the digits'
    // centre is 93 + 12 = 105 and covers 84 to 126. They touch at 84, and the middle of the whole
    // is 93.
    icon->setPosition(ccp(kCentreX - digitsWidth / 2, 60));
    digits->setAnchorPoint(ccp(0.5f, 0.5f));
    digits->setPosition(ccp(kCentreX + iconWidth / 2, 58));
    addChild(digits, 0, kPriceTag);
}

void HongYunCell::addMark(int digit) {
    CCSprite* mark = CCSprite::createWithSpriteFrameName(kMark);
    if (!mark) mark = CCSprite::create();
    CCNode* number = charMapLabel(std::to_string(digit), HongYun::kFortuneDigits, 34, 38);
    if (!mark || !number) return;
    // Set only once both nodes exist, so getMarkDigit stays -1 when no mark could be made.
    m_markDigit = digit;
    // The top-left anchor pins the mark into the card's upper left corner whatever the picture's
    // size.
    mark->setAnchorPoint(ccp(0, 1));
    mark->setPosition(ccp(0, kHeight));
    number->setScale(0.5f);
    number->setRotation(-40);
    // The digit is a child of the mark, so this position counts from the mark's lower left corner,
    // not the card's.
    number->setPosition(ccp(14, 24));
    mark->addChild(number, 0, kMarkDigitTag);
    addChild(mark, 3, kMarkTag);
}

void HongYunCell::buy() {
    // The whole batch at once, without a confirmation.
    NetworkLogic::send_message(GameMessageFactory::construct_SHOP_BUY_GOODS_REQ(m_shopId, m_goodsId, m_num));
}

void HongYunCell::itemTapped(CCObject*) {
    ItemInfoView* tip = ItemInfoView::create(m_articleId);
    if (!tip || !m_itemCell) return;
    UIHandle::Instance()->addChild(tip);
    ccnode_adjust_postion(tip, m_itemCell, kTipMargins);
}

// ---- HongYun ----

HongYun::~HongYun() {
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // A waiting alert still holds this panel as its callback target; answering it after
    // destruction would call into freed memory.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    // Balances the retain in deploy.
    if (m_grid) m_grid->release();
    // The goods were fetched for this panel only.
    if (shop_manager* shops = shop_manager::existing(); shops && m_shopId >= 0) shops->clear_shop(m_shopId);
}

void HongYun::registerLoader() { registerLayoutClass<HongYunLoader>(kClassName); }

HongYun* HongYun::createCCBNode() {
    registerLoader();
    return createFile(kClassName, kFolder);
}

bool HongYun::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    // Every button bound under this name shares one handler, which tells them apart by tag.
    if (std::string(pMemberVariableName) == "button") {
        if (auto* button = dynamic_cast<UDButton*>(pNode)) {
            button->registerMenuHandler(this, menu_selector(HongYun::buttonClicked));
            return true;
        }
        return false;
    }
    CCB_MEMBER_ASSIGN("_silverLabel", CCLabelTTF, m_money[0])
    CCB_MEMBER_ASSIGN("_goldLabel", CCLabelTTF, m_money[1])
    CCB_MEMBER_ASSIGN("_goldBindLabel", CCLabelTTF, m_money[2])
    CCB_MEMBER_ASSIGN("_extraVal", CCLabelBMFont, m_extraLabel)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    return false;
}

void HongYun::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(HongYun::closeClicked));
    // The cards look up their pictures by frame name, so the sheet has to be loaded before deploy
    // can build any of them.
    ResManager::shared()->loadIfNotExist(kSheet);
    NetworkLogic::send_message(GameMessageFactory::construct_NEW1_MORAL_SHOP_CARGO_LIST_REQ());
    // Shows nothing until a goods list is held.
    deploy();
}

void HongYun::onEnter() {
    ccbClass::onEnter();
    if (!m_observing) {
        CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
        center->addObserver(this, callfuncO_selector(HongYun::propertyChanged), kPropertyChanged, nullptr);
        center->addObserver(this, callfuncO_selector(HongYun::goodsChanged), shop_manager::kGoodsChangeNotification,
                            nullptr);
        m_observing = true;
    }
    // Property changes made while the panel was off stage were not observed, so all three amounts
    // are read again.
    for (int kind = 0; kind < 3; ++kind) setMoneyValue(kind, heroMoney(kind));
}

void HongYun::onExit() {
    if (m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
        m_observing = false;
    }
    ResManager::shared()->unCacheFileForName(kSheet);
    ccbClass::onExit();
}

void HongYun::setShopId(int32_t id) {
    if (id == m_shopId) return;
    if (m_shopId >= 0) {
        // The borrowed pointer is dropped before the list is cleared. Until deploy fetches the new
        // list, the grid then counts 0 cells instead of reading the old one.
        m_goods = nullptr;
        shop_manager::shared()->clear_shop(m_shopId);
    }
    m_shopId = id;
}

CCLabelTTF* HongYun::getMoneyLabel(int kind) const { return kind >= 0 && kind < 3 ? m_money[kind] : nullptr; }

void HongYun::propertyChanged(CCObject* object) {
    auto* member = dynamic_cast<CCInteger*>(object);
    if (!member) return;
    for (int kind = 0; kind < 3; ++kind) {
        // Only the matching label is refreshed: property 38 updates kind 1, the ingot, and leaves
        // the others alone.
        if (member->getValue() == kMoneyProperties[kind]) setMoneyValue(kind, heroMoney(kind));
    }
}

void HongYun::goodsChanged(CCObject* object) {
    auto* value = dynamic_cast<obj_int64_t*>(object);
    // The notification carries a shop id, and changes to other shops' goods are ignored.
    if (value && value->getValue() == m_shopId) deploy();
}

void HongYun::deploy() {
    if (m_shopId < 0) return;
    // The list is fetched again on every call instead of reusing the old pointer, because the
    // manager may hold a different one by now.
    m_goods = shop_manager::shared()->get_shop_data(m_shopId);
    if (!m_goods) return;
    // The grid is created once. Later lists only make it ask its delegate for the count and cells
    // again.
    if (m_grid) {
        m_grid->reloadData();
        return;
    }
    m_grid = VerticalGrid::create(this, kColumns, kGridSize);
    if (!m_grid) return;
    // This reference is in addition to the one addChild takes, so m_grid stays valid until the
    // destructor releases it.
    m_grid->retain();
    m_grid->ignoreAnchorPointForPosition(false);
    m_grid->setAnchorPoint(ccp(0.5f, 0.5f));
    m_grid->setPosition(kGridPosition);
    addChild(m_grid);
}

int HongYun::vGridNumberOfCellsIn(VerticalGrid*) { return m_goods ? static_cast<int>(m_goods->size()) : 0; }

CCSize HongYun::vGridCellSize(VerticalGrid*) { return CCSize(HongYunCell::kWidth, HongYunCell::kHeight); }

UDPageCell* HongYun::vGridCellAtIndex(VerticalGrid*, int index) {
    // The list can be gone or shorter than when the grid last counted it, so the index is checked
    // against the current one.
    if (!m_goods || index < 0 || static_cast<size_t>(index) >= m_goods->size()) return nullptr;
    return HongYunCell::create((*m_goods)[static_cast<size_t>(index)].get(), m_shopId);
}

void HongYun::setHongYunValue(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    // The label is created on the first call; later calls only change its text. If creation
    // failed, the next call tries again.
    if (m_fortune) {
        setLabelText(m_fortune, text);
        return;
    }
    m_fortune = charMapLabel(text, kFortuneDigits, 34, 38);
    if (!m_fortune) return;
    // The anchor on the right edge keeps that edge at x 730, so a longer number grows to the left.
    m_fortune->setAnchorPoint(ccp(1, 0.5f));
    m_fortune->setPosition(kFortunePosition);
    addChild(m_fortune);
}

void HongYun::setExtraValue(int value) {
    if (value == m_extraValue) return;
    // Stored even when the layout has no label for it, because the buy-all button needs the value
    // too.
    m_extraValue = value;
    if (!m_extraLabel) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", value);
    m_extraLabel->setString(text);
    const float width = m_extraLabel->getContentSize().width;
    // Shrinks only text wider than 38: a width of 50 gives 38 / 50 = 0.76. The content size does
    // not include the scale, so the previous scale does not affect the result.
    m_extraLabel->setScale(width > kExtraWidth ? kExtraWidth / width : 1.0f);
}

void HongYun::setMoneyValue(int kind, int value) {
    CCLabelTTF* label = getMoneyLabel(kind);
    if (!label) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    label->setString(text);
    const ccColor3B colour = NumberColorByValue(value);
    const ccColor3B current = label->getColor();
    if (colour.r != current.r || colour.g != current.g || colour.b != current.b) label->setColor(colour);
}

void HongYun::buttonClicked(CCObject* sender) {
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    switch (button->getTag()) {
        case kWorshipTag:
            if (CCNode* worship = hud::readWindow("Worship", "ccb/ccb/")) {
                // The worship window becomes a child of this panel, so the screen centre has to be
                // converted into the panel's own coordinates.
                worship->setPosition(convertToNodeSpace(ScreenCenter()));
                addChild(worship, 1);
            }
            break;
        case kBuyAllTag:
            // The extra value starts at -1, so buy-all does nothing until one is set, though 0 is
            // accepted. The reroll below needs a cost above 0.
            if (m_shopId > 0 && m_extraValue >= 0) confirm(kBuyAllKey, m_extraValue, kPendingBuyAll);
            break;
        case kRerollTag:
            if (m_shopId > 0 && m_refreshConsume > 0) confirm(kRefreshKey, m_refreshConsume, kPendingReroll);
            break;
        default: break;
    }
}

void HongYun::confirm(const char* key, int value, int pending) {
    // Both questions share one callback without arguments, so the action has to be recorded before
    // the alert opens.
    m_pending = pending;
    // The table text only gets its integer places filled, whatever conversions it holds.
    const std::string text = fillNumbers(Strings::shared()->strForKey(key), {value});
    AlertView::shared()->show(text.c_str(), this, callfunc_selector(HongYun::operaterCallback), true);
}

void HongYun::operaterCallback() {
    // The answer arrives later than the press, so the shop and its list are checked again; without
    // a list neither action is sent.
    if (m_shopId < 0) return;
    shop_manager::GoodsList* goods = shop_manager::shared()->get_shop_data(m_shopId);
    if (!goods) return;
    if (m_pending == kPendingReroll) {
        NetworkLogic::send_message(GameMessageFactory::construct_SHOP_REFRESH_REQ(m_shopId));
        return;
    }
    // One request goes out per entry, each for its whole batch, just as if every card's button
    // were pressed. Null entries are skipped.
    for (const auto& g : *goods) {
        if (g) NetworkLogic::send_message(GameMessageFactory::construct_SHOP_BUY_GOODS_REQ(m_shopId, g->commodityId, g->num));
    }
}

void HongYun::closeClicked() { removeFromParentAndCleanup(true); }
