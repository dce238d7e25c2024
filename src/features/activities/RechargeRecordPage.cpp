/*
 * Keeps one page of recharge orders, asks the server for others, and draws a single order as a
 * table row. updateByDate takes ownership of a reply's orders, order lends them out as plain
 * pointers, and rechargeRecordRowOf turns one into texts that RechargeRecordCell puts on its
 * labels. The cell keeps no order pointer, which matters because the next page with orders
 * destroys the previous ones.
 */
#include "features/activities/RechargeRecordPage.h"

#include <new>
#include <utility>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "cocos2d.h"
#include "gfx/CCScale9Sprite.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"

namespace {

std::string stringFor(const char* key) {
    const char* text = Strings::Instance()->strForKey(key);
    // A std::string must not be built from a null pointer, so a missing text becomes an empty one.
    return text ? text : "";
}

}  // namespace

RechargeRecordRow rechargeRecordRowOf(const PlayerRechargeOrderInfo& order) {
    RechargeRecordRow row;
    bool success = order.value1 == 0;
    row.result = stringFor(success ? "rechargeSuccess" : "rechargeFaild");
    row.resultColor = success ? cocos2d::ccColor3B{0, 255, 0} : cocos2d::ccColor3B{255, 0, 0};
    row.time = Global::formatMicToSec(order.time);
    row.orderId = order.orderText;
    // Integer division drops the rest: 1999 gives 19, and 99 gives 0.
    row.amount = std::to_string(order.value2 / 100) + stringFor("recharge_unit_yuan");
    return row;
}

bool RechargeRecordPage::updateByDate(int page, int totalPages, Orders& orders) {
    // Page and total are stored before the empty check, so the label and buttons follow the reply
    // even when the rows do not change.
    m_page = page;
    m_total = totalPages;
    m_labelVisible = true;
    if (orders.empty()) return false;
    m_orders = std::move(orders);
    orders.clear();
    return true;
}

std::string RechargeRecordPage::pageText() const {
    return std::to_string(m_page) + "/" + std::to_string(m_total);
}

const PlayerRechargeOrderInfo* RechargeRecordPage::order(int index) const {
    if (index < 0 || index >= rowCount()) return nullptr;
    return m_orders[static_cast<size_t>(index)].get();
}

// With m_total at 3, pages 0 and 4 are refused without a message, while page 1 passes even if
// m_total is 0.
bool RechargeRecordPage::requestPage(int page) const {
    // The first page is always asked for; later ones only inside what the server said exists.
    if (page < 1 || (page != 1 && page > m_total)) return false;
    NetworkLogic::send_message(GameMessageFactory::construct_GET_RECHARGE_RECORD_REQ(page));
    return true;
}

namespace {

cocos2d::CCLabelTTF* valueLabel(cocos2d::CCNode* parent, float size, const cocos2d::CCPoint& at) {
    cocos2d::CCLabelTTF* label = cocos2d::CCLabelTTF::create("", "Arial", size);
    if (!label) return nullptr;
    // The anchor at the left middle keeps the start of the text fixed while its length changes
    // from order to order.
    label->setAnchorPoint(cocos2d::CCPoint(0, 0.5f));
    label->setPosition(at);
    AddStroke(label);
    parent->addChild(label);
    return label;
}

}  // namespace

RechargeRecordCell* RechargeRecordCell::create(const PlayerRechargeOrderInfo* order) {
    auto* cell = new (std::nothrow) RechargeRecordCell();
    // The cell joins the autorelease pool only after a successful init; until then this function
    // owns it, so a failed one is deleted directly.
    if (cell && cell->initWithOrder(order)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool RechargeRecordCell::initWithOrder(const PlayerRechargeOrderInfo* order) {
    if (!order || !cocos2d::CCNode::init()) return false;
    setContentSize(cocos2d::CCSize(820, 96));
    setAnchorPoint(cocos2d::CCPoint(0.5f, 0.5f));
    if (auto* background = cocos2d::extension::CCScale9Sprite::createWithSpriteFrameName("panel_box_01.png")) {
        background->setContentSize(cocos2d::CCSize(800, 92));
        background->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.5f));
        background->setPosition(cocos2d::CCPoint(410, 48));
        addChild(background);
    }
    struct Caption { const char* key; float x; float y; };
    for (const Caption& c : {Caption{"rechargeRecordStatu", 92, 62}, Caption{"rechargeRecordTime", 92, 30},
                             Caption{"rechargeRecordPrice", 420, 62}, Caption{"rechargeRecordId", 420, 30}}) {
        if (auto* caption = cocos2d::CCLabelBMFont::create(stringFor(c.key).c_str(), "font/font_label_bluestroke.fnt")) {
            caption->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.5f));
            caption->setPosition(cocos2d::CCPoint(c.x, c.y));
            addChild(caption);
        }
    }
    // The labels are owned by the node tree as children of this cell; the members are plain
    // pointers that updateSelf checks, since valueLabel can return null.
    m_result = valueLabel(this, 24, cocos2d::CCPoint(158, 62));
    m_time = valueLabel(this, 20, cocos2d::CCPoint(158, 30));
    m_orderId = valueLabel(this, 20, cocos2d::CCPoint(480, 30));
    m_amount = valueLabel(this, 24, cocos2d::CCPoint(480, 62));
    if (m_amount) m_amount->setColor(cocos2d::ccColor3B{255, 255, 0});
    updateSelf(order);
    return true;
}

void RechargeRecordCell::updateSelf(const PlayerRechargeOrderInfo* order) {
    if (!order) return;
    RechargeRecordRow row = rechargeRecordRowOf(*order);
    if (m_result) {
        m_result->setString(row.result.c_str());
        m_result->setColor(row.resultColor);
    }
    if (m_time) m_time->setString(row.time.c_str());
    if (m_orderId) m_orderId->setString(row.orderId.c_str());
    if (m_amount) m_amount->setString(row.amount.c_str());
}
