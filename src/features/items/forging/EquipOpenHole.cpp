/*
 * Lets the player pick a piece of equipment, shows its hole numbers and price, and sends the
 * request to open a hole once the player agrees. A tap in the list goes through touchCellCallBack
 * to setEquip, which clears the old numbers and asks the server; the answer enters at
 * refreshHoleInfo, and updateHoleInfo redraws from m_info. Opening runs from openHoleForEquip
 * through one or two alerts to confirm. The id in m_info, -1 when nothing is chosen, ties these
 * steps together, and the wait sign doubles as the mark of a pending request.
 */
#include "features/items/forging/EquipOpenHole.h"

#include <algorithm>
#include <string>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "app/media_manager.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/items/forging/ForgingView.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "hud/panels/SystemHelp.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"
#include "ui/CommonRewardWin.h"
#include "ui/widgets/LoadingSign.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCPoint kTipAt(565, 30);
constexpr int kConfirmSound = 14;
constexpr int kTipZ = 5;
constexpr int kHelpZ = 10;
const ccColor3B kShort = {255, 0, 0};
const ccColor3B kWhite = {255, 255, 255};

BagDataManager* bag() { return BagDataManager::Instance(); }

void send(Message* message) {
    if (message) NetworkLogic::send_message(message);
}

void alert(const std::string& text) { AlertView::shared()->show(text.c_str()); }
}  // namespace

CEquipHoleInfo CEquipHoleInfo::fromAnswer(int64_t equipId, int32_t score, int32_t need, int8_t now, int8_t next,
                                          int8_t most) {
    CEquipHoleInfo info;
    info.equipIid = equipId;
    info.curScores = score;
    info.needScores = need;
    // A signed byte of -56 stands for 200; without the cast it would widen to a negative hole
    // count.
    info.curHoleNum = static_cast<uint8_t>(now);
    // With next 4 and most 3 the destination is 3, so a full piece shows no hole beyond its limit.
    info.destHoleNum = std::min(static_cast<uint8_t>(next), static_cast<uint8_t>(most));
    info.maxHoleNum = static_cast<uint8_t>(most);
    return info;
}

void EquipOpenHole::registerLoader() { registerLayoutClass<EquipOpenHoleLoader>(kClassName); }

EquipOpenHole::~EquipOpenHole() {
    // Still set only if the window dies without onExit having run; the notification center must
    // not keep a pointer to it.
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    if (m_equipList) m_equipList->setDelegate(nullptr);
}

// A name that is absent from the layout leaves its member null, which is why the other methods
// test each pointer before use.
bool EquipOpenHole::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("close", UDButton, m_closeBtn)
    CCB_MEMBER_ASSIGN("_btnOpenHole", UDButton, m_btnOpenHole)
    CCB_MEMBER_ASSIGN("_openHoleGuide", UDButton, m_openHoleGuide)
    CCB_MEMBER_ASSIGN("_itemCellPos", CCNode, m_itemCellPos)
    CCB_MEMBER_ASSIGN("_openHoleHelp", CCNode, m_openHoleHelp)
    CCB_MEMBER_ASSIGN("_lblCurHoleNum", CCLabelBMFont, m_lblCurHoleNum)
    CCB_MEMBER_ASSIGN("_lblDestHoleNum", CCLabelBMFont, m_lblDestHoleNum)
    CCB_MEMBER_ASSIGN("_lblCurScores", CCLabelBMFont, m_lblCurScores)
    CCB_MEMBER_ASSIGN("_lblNeedScores", CCLabelBMFont, m_lblNeedScores)
    CCB_MEMBER_ASSIGN("_itemName", CCLabelTTF, m_itemName)
    CCB_MEMBER_ASSIGN("_equipList", Forging_equipList, m_equipList)
    CCB_MEMBER_ASSIGN("_equipIconLab", CCNode, m_equipIconLab)
    return false;
}

void EquipOpenHole::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_closeBtn) m_closeBtn->registerMenuHandler(this, menu_selector(EquipOpenHole::close));
    if (m_btnOpenHole) m_btnOpenHole->registerMenuHandler(this, menu_selector(EquipOpenHole::openHoleForEquip));
    if (m_openHoleGuide) m_openHoleGuide->registerMenuHandler(this, menu_selector(EquipOpenHole::openHoleGuide));
    if ((m_itemCell = BagItemCell::create()) && m_itemCellPos) {
        const CCSize size = m_itemCellPos->getContentSize();
        m_itemCell->setPosition(CCPoint(size.width / 2, size.height / 2));
        m_itemCellPos->addChild(m_itemCell);
    }
    if (m_equipList) {
        // Set before the list is filled, so that anything it reports while filling already has a
        // receiver.
        m_equipList->setDelegate(this);
        m_equipList->initWithType(kAllEquipmentFilter);
    }
    updateHoleInfo();
    // Asks with the same -1 that m_info holds before a choice, so refreshHoleInfo lets the answer
    // in and the score can show without a piece.
    send(GameMessageFactory::construct_OUTFIT_SCORE_OPENHOLE_VIEW_REQ(-1));
}

void EquipOpenHole::onEnter() {
    ccbClass<EquipOpenHole, CCSprite>::onEnter();
    setPosition(ScreenCenter());
    if (m_equipIconLab) Global::shared()->makeSpriteShine(m_equipIconLab);
    // Registering twice would run newItem twice for one notification, so the flag pairs one
    // registration with one removal.
    if (!m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(EquipOpenHole::newItem), BagDataManager::kNewItem, nullptr);
        m_observing = true;
    }
}

void EquipOpenHole::onExit() {
    if (m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
        m_observing = false;
    }
    // Queued alerts keep this window as their target; left in place, a later tap on one would call
    // a window that has gone.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    ccbClass<EquipOpenHole, CCSprite>::onExit();
}

bool EquipOpenHole::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) { return isVisible() && isContainTouch(this, pTouch); }

void EquipOpenHole::close(CCObject* sender) { removeFromParentAndCleanup(true); }

// Gives null when nothing is chosen, when the bag no longer has the piece, or when its article is
// unknown.
const Article* EquipOpenHole::chosenTemplate() const {
    Item* item = m_info.equipIid > 0 ? bag()->getItem(m_info.equipIid) : nullptr;
    return item ? bag()->getArticleById(item->articleId, false) : nullptr;
}

// --- choosing

void EquipOpenHole::touchCellCallBack(Forging_equipItemCell* cell) {
    if (!cell || !cell->getItem()) return;
    const int64_t id = cell->getItem()->getIdentity();
    // Tapping the chosen piece again sends no second request.
    if (id <= 0 || id == m_info.equipIid) return;
    auto* equip = dynamic_cast<EquipItem*>(bag()->getItem(id));
    if (!equip) return;
    setEquip(equip);
    if (m_equipList) m_equipList->setSelected(cell);
}

void EquipOpenHole::menuChangeCallBack(char menu) { cleanEquip(); }

void EquipOpenHole::equipItemInfoViewCallBack(ItemInfoView* view) {
    if (!view) return;
    // Anchored at its lower right corner, the tip grows left and up from kTipAt whatever its size.
    view->setAnchorPoint(CCPoint(1, 0));
    view->setPosition(kTipAt);
    addChild(view, kTipZ);
}

void EquipOpenHole::setEquip(EquipItem* equip) {
    if (!equip || equip->itemId <= 0) {
        cleanEquip();
        return;
    }
    Article* article = bag()->getArticleById(equip->articleId, false);
    if (!article || equip->itemId == m_info.equipIid) return;
    m_info.curHoleNum = 0;
    m_info.destHoleNum = 0;
    m_info.maxHoleNum = 0;
    // A price of 0 means not yet known and keeps the open button disabled until the answer
    // arrives. The held score is left alone, as it does not depend on the piece.
    m_info.needScores = 0;
    // Must be set before the request goes out, because refreshHoleInfo compares the answer's id
    // with it.
    m_info.equipIid = equip->itemId;
    if (m_itemCell) m_itemCell->initWithItemId(equip->itemId, false, false, false, true, true);
    if (m_itemName) {
        m_itemName->setString(article->getName().c_str());
        m_itemName->setColor(BagDataManager::getTypeColor(article->getColorType()));
    }
    if (m_equipIconLab) m_equipIconLab->setVisible(false);
    startWaitingResp();
    send(GameMessageFactory::construct_OUTFIT_SCORE_OPENHOLE_VIEW_REQ(equip->itemId));
    updateHoleInfo();
}

void EquipOpenHole::cleanEquip() {
    m_info.curHoleNum = 0;
    m_info.destHoleNum = 0;
    m_info.maxHoleNum = 0;
    m_info.needScores = 0;
    // This value makes updateHoleInfo empty the item cell and name and bring the placeholder icon
    // back, undoing what setEquip showed.
    m_info.equipIid = -1;
    if (m_equipList) m_equipList->unSelect();
    updateHoleInfo();
}

void EquipOpenHole::refreshHoleInfo(const CEquipHoleInfo* info) {
    // Comes before the checks, so a null or ignored answer ends the wait as well.
    stopWaitingResp();
    if (!info) return;
    // A late answer for a piece chosen before changes nothing.
    if (info->equipIid != -1 && info->equipIid != m_info.equipIid) return;
    m_info = *info;
    updateHoleInfo();
}

void EquipOpenHole::updateHoleInfo() {
    auto show = [](CCLabelBMFont* label, int value) {
        if (label) label->setString(std::to_string(value).c_str());
    };
    show(m_lblCurHoleNum, m_info.curHoleNum);
    show(m_lblDestHoleNum, m_info.destHoleNum);
    show(m_lblCurScores, m_info.curScores);
    show(m_lblNeedScores, m_info.needScores);
    // Held 80 against a price of 100 shows red; 100 against 100 is enough and shows white.
    if (m_lblNeedScores) m_lblNeedScores->setColor(m_info.curScores < m_info.needScores ? kShort : kWhite);
    if (m_info.equipIid == -1) {
        if (m_itemCell) m_itemCell->removeItem();
        if (m_itemName) m_itemName->setString("");
        if (m_equipIconLab) m_equipIconLab->setVisible(true);
    }
    resetConfirmBtnState();
}

void EquipOpenHole::resetConfirmBtnState() {
    // Without the first test a cleared price would pass as 0 >= 0 and enable the button with no
    // price known.
    const bool affordable = m_info.needScores >= 1 && m_info.curScores >= m_info.needScores;
    if (m_btnOpenHole) m_btnOpenHole->setEnabled(affordable, true, true);
}

// --- opening

void EquipOpenHole::openHoleForEquip(CCObject* sender) {
    const Article* article = chosenTemplate();
    if (!article) {
        alert(Strings::shared()->strForKey("equipOpenHoleNoEquip"));
        return;
    }
    if (m_info.curScores < m_info.needScores) {
        alert(Strings::shared()->strForKey("openHoleNoScore"));
        return;
    }
    // While the price is being fetched it is still 0 and passes the score test above, so this
    // stops the alert from quoting a price of 0.
    if (isWaiting()) return;
    const std::string text = formatWithParts(Strings::shared()->strForKey("confirmOpenHole"),
                                             {std::to_string(m_info.needScores), article->getName()});
    AlertView::shared()->show(text.c_str(), this, callfunc_selector(EquipOpenHole::alertViewCallBack), true);
}

void EquipOpenHole::alertViewCallBack() {
    // Looks the piece up afresh, since it may have left the bag while the alert was open.
    auto* equip = dynamic_cast<EquipItem*>(bag()->getItem(m_info.equipIid));
    if (!equip) return;
    // A piece that is already bound loses nothing further, so it skips the binding warning and
    // goes straight to the request.
    if (equip->binding != 0) {
        confirm();
        return;
    }
    AlertView::shared()->show(Strings::shared()->strForKey(ForgingView::kText, "boreView"), this,
                              callfunc_selector(EquipOpenHole::confirm), true);
}

void EquipOpenHole::confirm() {
    // The choice may have been cleared since the alert was shown, which leaves -1 here.
    if (m_info.equipIid <= 0) return;
    if (media_manager* media = media_manager::existing()) media->playGameMusicByType(kConfirmSound, -1, false);
    send(GameMessageFactory::construct_OUTFIT_SCORE_OPENHOLE_REQ(m_info.equipIid));
    startWaitingResp();
}

void EquipOpenHole::openHoleGuide(CCObject* sender) {
    // The tag marks an open help page, so repeated taps do not stack a second one.
    if (getChildByTag(kHelpTag)) return;
    registerLayoutClass<SystemHelpLoader>(SystemHelp::kClassName);
    if (SystemHelp* help = SystemHelp::createFile(SystemHelp::kClassName, SystemHelp::kFolder)) {
        help->showHelpId(kHelpEntry);
        const CCSize size = getContentSize();
        help->setPosition(CCPoint(size.width / 2, size.height / 2));
        addChild(help, kHelpZ, kHelpTag);
    }
}

void EquipOpenHole::startWaitingResp() {
    // Removes an earlier sign and its timer first, so one sign and one full timeout remain. If no
    // sign can be created, no timer starts and isWaiting stays false.
    stopWaitingResp();
    if (!(m_waitSign = LoadingSign::create())) return;
    if (m_btnOpenHole) m_waitSign->setPosition(m_btnOpenHole->getPosition());
    addChild(m_waitSign);
    // Ends the wait after kWaitSeconds, so a lost answer does not block the open button's handler
    // for good.
    scheduleOnce(schedule_selector(EquipOpenHole::waitingResp), kWaitSeconds);
}

void EquipOpenHole::stopWaitingResp() {
    unschedule(schedule_selector(EquipOpenHole::waitingResp));
    if (!m_waitSign) return;
    m_waitSign->removeFromParentAndCleanup(true);
    // isWaiting tests this pointer, and the removal above may have destroyed the node.
    m_waitSign = nullptr;
}

void EquipOpenHole::waitingResp(float) { stopWaitingResp(); }

void EquipOpenHole::newItem(CCObject* payload) {
    auto* boxed = dynamic_cast<BoxedInt64*>(payload);
    if (!boxed || !m_equipList) return;
    // Reloads only for equipment that lies in the container the list is showing; other new items
    // leave it untouched.
    if (dynamic_cast<EquipItem*>(bag()->getItem(boxed->getValue())) &&
        bag()->isItemInContainer(m_equipList->getBagType(), boxed->getValue())) {
        m_equipList->reloadData();
    }
}
