/*
 * Fills one window in several ways: a battle result with its awards, an escort outcome with three
 * fixed rewards, or two plain lines of text. Created through an alert instead, it is the delegate
 * that turns a confirm into a teleport request. The window owns the entries in m_items; cells are
 * built from them by index, and a touch finds its entry again by the cell's identifier. Leaving
 * the scene withdraws the waiting alerts and frees the entries.
 */
#include "ui/CommonRewardWin.h"

#include <cstdio>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"
#include "ui/TagParser.h"
#include "ui/UIHandle.h"
#include "ui/UIHelper.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

std::string formatWithParts(const char* format, const std::vector<std::string>& parts) {
    std::string out;
    if (!format) return out;
    size_t next = 0;
    for (const char* p = format; *p; ++p) {
        // At the end of the text p[1] is the terminator, so a lone final percent sign falls to the
        // last branch and is copied. With the single part "7", "%s of %s, %d%%" becomes "7 of ,
        // %d%".
        if (p[0] == '%' && p[1] == 's') {
            if (next < parts.size()) out += parts[next];
            ++next;
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            out += '%';
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

namespace {
// Left, bottom, right, top: the reward tip beside its cell.
const CCRect kTipMargins(5, 5, 5, 20);
const char* tableString(const char* key) {
    const char* text = Strings::Instance()->strForKey(CommonRewardWin::kStringTable, key);
    return text ? text : "";
}

// Empty fields are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> splitAtComma(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

std::string amountText(const char* key, long long amount) {
    const char* desc = Strings::Instance()->strForKey(key);
    // A 64-bit number needs at most 21 characters with its sign and terminator.
    char number[32];
    std::snprintf(number, sizeof number, "%lld", amount);
    std::string markup;
    TagParser::addEmptyWidth(markup, CommonRewardWin::kTextIndent);
    TagParser::addText(markup, ccWHITE, CommonRewardWin::kTextSize, std::string(desc ? desc : "") + number);
    return markup;
}
}  // namespace

CommonRewardWin* CommonRewardWin::createCCBNode() {
    registerLayoutClass<CommonRewardWinLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

// The window goes in as the alert's delegate, so the answer arrives in alertViewCallback. It is
// not added to a scene here.
CommonRewardWin* CommonRewardWin::createAlertView(const char* text, const char* buttonTitle) {
    CommonRewardWin* window = new CommonRewardWin();
    if (!window->init()) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    AlertView::Instance()->show(text ? text : "", window, true);
    if (buttonTitle) AlertView::Instance()->setSureBtnTitle(buttonTitle);
    return window;
}

bool CommonRewardWin::initAlertView() {
    return init();
}

CommonRewardWin::~CommonRewardWin() {
    // Covers a window that never entered a scene and so never ran onExit; after onExit the list is
    // already empty.
    clearItems();
}

bool CommonRewardWin::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_titleSprite", CCSprite, _titleSprite)
    CCB_MEMBER_ASSIGN("_infoNode", CCNode, _infoNode)
    CCB_MEMBER_ASSIGN("_tipLabel1", CCLabelTTF, _tipLabel1)
    CCB_MEMBER_ASSIGN("_tipLabel2", CCLabelTTF, _tipLabel2)
    CCB_MEMBER_ASSIGN("_confirmBtn", UDButton, _confirmBtn)
    return false;
}

void CommonRewardWin::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (_confirmBtn) _confirmBtn->registerCallFunc(this, callfunc_selector(CommonRewardWin::onConfirmBtnClicked));
}

void CommonRewardWin::setTitle(const char* frame) {
    if (!_titleSprite) return;
    if (CCSpriteFrame* f = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame)) _titleSprite->setDisplayFrame(f);
}

void CommonRewardWin::addCell(int index, float y) {
    if (!_infoNode || index < 0 || static_cast<size_t>(index) >= m_items.size()) return;
    ClientTradeItemCell* cell = ClientTradeItemCell::create(index, m_items[index], true, false);
    if (!cell) return;
    // With cells 100 wide, the first three stand at x 30, 145 and 260.
    cell->setPosition(CCPoint(index * (cell->getContentSize().width + kCellGap) + kCellLeft, y));
    cell->setDelegate(this);
    _infoNode->addChild(cell);
}

void CommonRewardWin::initWithBattleResult(signed char result, std::vector<ClientTradeItem*>& items) {
    static const char* const kTitles[] = {"battle_result_lose.png", "battle_result_win.png", "battle_result_draw.png"};
    if (result >= 0 && result <= 2) setTitle(kTitles[static_cast<int>(result)]);
    // The old entries must be deleted before the swap, which would otherwise hand them to the
    // caller's list, where the clear below drops the pointers without deleting. After the swap the
    // window owns the new ones.
    clearItems();
    m_items.swap(items);
    items.clear();
    for (size_t i = 0; i < m_items.size(); ++i) addCell(static_cast<int>(i), kBattleCellY);
}

void CommonRewardWin::initWithDartCarInfo(char kind, const std::string& textA, const std::string& textB, int16_t value,
                                          const YunDartReward& reward) {
    if (kind == 1) {
        setTitle("biaoche_chenggong.png");
        if (_tipLabel1) _tipLabel1->setString(tableString("actionSucess1"));
        if (_tipLabel2) _tipLabel2->setString(tableString("actionSucess2"));
    } else if (kind == 2) {
        setTitle("biaoche_shibai.png");
        std::vector<std::string> parts = splitAtComma(textA);
        // Pads or cuts to exactly three parts: "A,B" becomes "A", "B" and "".
        parts.resize(3);
        if (_tipLabel1) _tipLabel1->setString(formatWithParts(tableString("actionFailed1"), parts).c_str());
        if (_tipLabel2) _tipLabel2->setString(tableString("actionFailed2"));
    } else {
        return;
    }
    AddStroke(_tipLabel1);
    AddStroke(_tipLabel2);

    // The assignment to m_items below overwrites pointers without deleting them, so the old
    // entries have to go first.
    clearItems();
    auto* coins = new ClientTradeItem("GOLDCOINBILL");
    // Coins come from value2 and experience from value1; the order in m_items, not that of the
    // fields, sets the cells' places.
    coins->text = amountText("coinNumDesc", reward.value2);
    auto* exp = new ClientTradeItem("EXPITEM");
    exp->text = amountText("expNumDesc", reward.value1);
    auto* article = new ClientTradeItem("ARTICLEITEM");
    article->key = std::to_string(static_cast<long long>(reward.value3));
    article->iconId = reward.value4;
    m_items = {coins, exp, article};
    for (int i = 0; i < 3; ++i) addCell(i, kDartCellY);
}

void CommonRewardWin::initWithStr(const std::vector<std::string>& lines) {
    if (_tipLabel1) _tipLabel1->setString(lines.size() > 0 ? lines[0].c_str() : "");
    if (_tipLabel2) _tipLabel2->setString(lines.size() > 1 ? lines[1].c_str() : "");
    setTitle("biaoche_jiebiao.png");
    if (_infoNode) _infoNode->setVisible(false);
    AddStroke(_tipLabel1);
    AddStroke(_tipLabel2);
}

void CommonRewardWin::onConfirmBtnClicked() {
    removeFromParentAndCleanup(true);
}

void CommonRewardWin::cellTouchedForTimes(UDPageCell* cell, int times) {
    if (!cell) return;
    const int64_t index = cell->getIdentifier();
    // The range check also turns away a touch that comes after clearItems, when no entry is left.
    if (index < 0 || static_cast<uint64_t>(index) >= m_items.size() || !m_items[index]) return;
    if (!companions.makeItemTip) return;
    // The tip maker gets the window's own entry, not a copy, and the pointer is valid only until
    // clearItems.
    CCNode* tip = companions.makeItemTip(m_items[index]);
    if (!tip) return;
    tip->setAnchorPoint(CCPoint(0.5f, 0.5f));
    UIHandle::Instance()->addChild(tip);
    ccnode_adjust_postion(tip, cell, kTipMargins);
}

void CommonRewardWin::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    if (button == kAlertBtnSure) NetworkLogic::send_message(GameMessageFactory::construct_DARTCAR_TELEPORT_TO_DARTCAR_REQ(1));
    // Both answers close the window. A parent may hold the last reference, so the extra retain
    // keeps the object alive through its own removal; release comes last because it may delete the
    // window.
    retain();
    removeFromParentAndCleanup(true);
    release();
}

void CommonRewardWin::onExit() {
    CCSprite::onExit();
    // A window closed while its alert still waits must never be answered.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    clearItems();
}

void CommonRewardWin::clearItems() {
    for (ClientTradeItem* item : m_items) delete item;
    m_items.clear();
}
