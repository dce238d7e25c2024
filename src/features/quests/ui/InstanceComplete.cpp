/*
 * Fills and runs the award panel of a finished dungeon. A server message enters through
 * showForServer, which either refills the panel on stage or builds a new one, and both paths go
 * through refreshByData. That method takes over the awards, rebuilds the grid and the numbers and
 * restarts the countdown. The grid then calls back for its cells and touches, and each answer is
 * read from the same award list. The countdown and the confirm button end the same way, by closing
 * the views.
 */
#include "features/quests/ui/InstanceComplete.h"

#include <cstdlib>

#include "app/GlobalUI.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "gfx/CCLabelTTF.h"
#include "ui/UIHandle.h"
#include "ui/UIHelper.h"
#include "ui/widgets/SpriteBatchNumber.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kGridId = -1;
constexpr int kGridGapX = 6;
constexpr int kGridGapY = 10;
const CCPoint kGridPlace(360, 245);
const CCPoint kNumberAPlace(490, 472);
const CCPoint kNumberBPlace(490, 432);
const CCPoint kCountdownPlace(578, 166);
constexpr int32_t kDigitSpacing = -8;
constexpr ccColor3B kTitleColour = {255, 114, 114};
constexpr ccColor3B kCountdownColour = {255, 255, 0};
constexpr int kCountdownSize = 18;
constexpr int kTextSize = 20;
// Left, bottom, right, top: the item tip beside its cell.
const CCRect kTipMargins(5, 5, 5, 20);

// The layout's labels are plain ones: they take the stroke program themselves.
void stroke(CCLabelTTF* label) { AddStroke(label); }
}  // namespace

InstanceComplete* InstanceComplete::showForServer(int32_t a, int32_t b, int32_t coins, int32_t boundCoins,
                                                  std::vector<std::unique_ptr<AwardItem>>& awards,
                                                  const std::string& text) {
    // One award panel at a time: a later award refills the open one and starts its count again.
    if (InstanceComplete* open = openedView) {
        open->refreshByData(a, b, coins, boundCoins, awards, text);
        // The open panel keeps its place in the window root, so it is not added a second time.
        return open;
    }
    registerLayoutClass<InstanceCompleteLoader>(kClassName);
    InstanceComplete* panel = createFile(kClassName, kFolder);
    if (!panel) return nullptr;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    panel->setPosition(CCPoint(win.width / 2, win.height / 2));
    // The panel is filled before it is added. It becomes the open one only in onEnter, so a panel
    // that never reaches the stage is never found here.
    panel->refreshByData(a, b, coins, boundCoins, awards, text);
    UIHandle::Instance()->addChild(panel);
    return panel;
}

InstanceComplete::~InstanceComplete() {
    // The check keeps a dying panel from clearing the pointer when another one has taken it over.
    if (openedView == this) openedView = nullptr;
}

bool InstanceComplete::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("playNumLab", UDFormatText, m_playNumLab)
    CCB_MEMBER_ASSIGN("coinValue", CCLabelTTF, m_coinValue)
    CCB_MEMBER_ASSIGN("bindCoinValue", CCLabelTTF, m_bindCoinValue)
    CCB_MEMBER_ASSIGN("countDownTitle", CCLabelTTF, m_countDownTitle)
    if (std::string(pMemberVariableName) == "confirm") {
        // The button is bound by hand, not by the macro, because it also needs its click handler.
        // A node of another type is logged and reported as not assigned.
        if (auto* button = dynamic_cast<UDButton*>(pNode)) {
            m_confirm = button;
            button->registerMenuHandler(this, menu_selector(InstanceComplete::confirmClicked));
            return true;
        }
        ccb::logWrongMember("confirm", "UDButton", pNode, __FUNCTION__, __LINE__);
    }
    return false;
}

void InstanceComplete::refreshByData(int32_t a, int32_t b, int32_t coins, int32_t boundCoins,
                                     std::vector<std::unique_ptr<AwardItem>>& awards, const std::string& text) {
    // The awards must be moved in before the grid is made, because the grid's cell count and cells
    // come from this member. The caller's list no longer holds them afterwards.
    m_awards = std::move(awards);
    if (m_grid) {
        // The old grid was built for the former list, so it is dropped even when the new list is
        // empty; in that case no grid is shown.
        m_grid->removeFromParentAndCleanup(true);
        m_grid = nullptr;
    }
    if (!m_awards.empty()) {
        m_grid = UDPageViewGrid::create(1, static_cast<int>(m_awards.size()), this, kGridId, kGridGapX, kGridGapY);
        if (m_grid) {
            // The anchor only counts once it is no longer ignored; the grid then starts at its
            // left edge and is centred vertically on its place.
            m_grid->ignoreAnchorPointForPosition(false);
            m_grid->setAnchorPoint(CCPoint(0, 0.5f));
            m_grid->setPosition(kGridPlace);
            addChild(m_grid);
            m_grid->reloadData();
        }
    }
    // The loop goes over the addresses of the two fields so that it can null them as well. If
    // making the new digits fails below, the field stays null and does not point to a removed
    // node.
    for (CCNode** number : {&m_numberA, &m_numberB}) {
        if (*number) (*number)->removeFromParentAndCleanup(true);
        *number = nullptr;
    }
    if (SpriteBatchNumber* digits = SpriteBatchNumber::create(a, kSbYellow, false, 0, kDigitSpacing)) {
        digits->ignoreAnchorPointForPosition(false);
        digits->setAnchorPoint(CCPoint(0, 0.5f));
        digits->setPosition(kNumberAPlace);
        addChild(digits);
        m_numberA = digits;
    }
    if (SpriteBatchNumber* digits = SpriteBatchNumber::create(b, kSbGreen, false, 0, kDigitSpacing)) {
        digits->ignoreAnchorPointForPosition(false);
        digits->setAnchorPoint(CCPoint(0, 0.5f));
        digits->setPosition(kNumberBPlace);
        addChild(digits);
        m_numberB = digits;
    }
    if (m_coinValue) {
        m_coinValue->setString(std::to_string(coins).c_str());
        stroke(m_coinValue);
    }
    if (m_bindCoinValue) {
        m_bindCoinValue->setString(std::to_string(boundCoins).c_str());
        stroke(m_bindCoinValue);
    }
    if (m_countDownTitle) {
        m_countDownTitle->setColor(kTitleColour);
        stroke(m_countDownTitle);
    }
    // The countdown label is made once and reused by later refreshes, which only reset its text.
    if (!m_countdown) {
        m_countdown = StrokeLabel::create(std::to_string(kCountdownStart).c_str(), "Arial", kCountdownSize,
                                          kCountdownColour, ccBLACK);
        if (m_countdown) {
            stroke(m_countdown);
            m_countdown->setPosition(kCountdownPlace);
            addChild(m_countdown);
        }
    }
    // A refresh may come in the middle of a count. Without this stop two repeats would run side by
    // side and the number would fall twice as fast.
    stopAllActions();
    if (m_countdown) {
        m_countdown->setString(std::to_string(kCountdownStart).c_str());
        // From 8, the first eight ticks show 7 down to 0 and the ninth closes the views, nine
        // seconds after the start. The tenth is spare. Without a countdown label no count runs,
        // and only the button closes the panel.
        runAction(CCRepeat::create(
            CCSequence::create(CCDelayTime::create(kCountdownStep),
                               CCCallFunc::create(this, callfunc_selector(InstanceComplete::countDownNumber)), nullptr),
            kCountdownTicks));
    }
    if (m_playNumLab) m_playNumLab->setText(text, true, kTextSize);
}

void InstanceComplete::countDownNumber() {
    if (!m_countdown) return;
    // The label's text is the counter itself; there is no separate number to keep in step with it.
    const int shown = std::atoi(m_countdown->getString());
    if (shown <= 0) {
        stopAllActions();
        // Closing the views can drop the last reference to this panel while its own action is
        // still calling it. The extra reference holds it until the autorelease pool is drained.
        retain();
        UIHandle::Instance()->closeViews();
        autorelease();
        return;
    }
    m_countdown->setString(std::to_string(shown - 1).c_str());
}

void InstanceComplete::confirmClicked(CCObject*) { UIHandle::Instance()->closeViews(); }

UDPageCell* InstanceComplete::gridCellAtIndex(UDPageViewGrid*, int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_awards.size()) return nullptr;
    const AwardItem& award = *m_awards[static_cast<size_t>(index)];
    // The first value picks the article, as it does for the tip on touch, and the second is the
    // count shown on the cell.
    BagItemCell* cell = BagItemCell::createArticle(award.value1, true, award.value3, false);
    if (cell) cell->setCount(award.value2);
    return cell;
}

void InstanceComplete::pageCellTouchedForTimes(UDPageViewGrid*, UDPageCell* cell, int) {
    // The index is checked against the current list, which a refresh may have made shorter than
    // the one the cell was built for.
    if (!cell || cell->getIndex() < 0 || static_cast<size_t>(cell->getIndex()) >= m_awards.size()) return;
    ItemInfoView* tip = ItemInfoView::create(m_awards[static_cast<size_t>(cell->getIndex())]->value1);
    if (!tip) return;
    // Order 10 puts the tip above the grid and the numbers, which are added with the default
    // order.
    addChild(tip, 10);
    ccnode_adjust_postion(tip, cell, kTipMargins);
}

void InstanceComplete::onEnter() {
    ccbClass::onEnter();
    openedView = this;
}

void InstanceComplete::onExit() {
    // After leaving the stage the panel must not be refilled, so the next award message builds a
    // new one.
    if (openedView == this) openedView = nullptr;
    ccbClass::onExit();
}
