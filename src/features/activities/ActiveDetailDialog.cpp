/*
 * Shows one calendar entry or one world boss and turns its buttons into server requests or an
 * automatic walk. The two updateByData overloads switch the mode, fill the labels and rebuild the
 * item grids, which then call back into this object for their cells. An entry is remembered by key
 * and looked up again for each action, while a boss is held as a copy, so buttons and grids work
 * from that state and not from the pointer passed in. Server answers come back through
 * updateSignUpState and updateResetInfo.
 */
#include "features/activities/ActiveDetailDialog.h"

#include <algorithm>

#include "app/GlobalUI.h"
#include "app/NumberText.h"
#include "core/ccMacros.h"
#include "ext/CCScrollView.h"
#include "features/activities/ActiveView.h"
#include "features/activities/ActivityUi.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCTextureCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/TipsCenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// Values of the entry's getCanSign. They decide both what the sign-up button shows in updateByData
// and which request doSignUp sends, so a new value needs a case in both switches.
constexpr int kSignNone = 0;
constexpr int kSignJoin = 1;
constexpr int kSignReset = 2;
constexpr int kSignFunction = 3;
constexpr int kResetInfoVipLevel = 2;
constexpr int kDescriptionSize = 20;
constexpr float kBossTextHeight = 160;
constexpr float kGridX = 35;
constexpr float kPassGridY = 144.5f;
constexpr float kAwardGridY = 49;
constexpr int kGridZ = 2;
constexpr int kItemTipKind = 4;
constexpr float kDecorationW = 394, kDecorationH = 384;
constexpr float kDecorationX = 224, kDecorationY = 216;

// A null message is dropped quietly, so callers can pass the factory's result straight in.
void sendRequest(Message* message) {
    if (message) NetworkLogic::send_message(message);
}

// Without an open activity window nothing is closed, so a dialog opened on its own stays up after
// its button is pressed.
void closeWindowsWhenListOpen() {
    if (ActiveView::openedView) UIHandle::Instance()->closeViews();
}

// A missing hero or missing hero info counts as level 0, which is below kResetInfoVipLevel, so no
// reset information is requested then.
int heroVipLevel() {
    Hero* hero = Hero::Instance();
    return hero && hero->getInfo() ? hero->getInfo()->getVipLevel() : 0;
}
}  // namespace

ActiveDetailDialog::ActiveDetailDialog() = default;

ActiveDetailDialog* ActiveDetailDialog::createCCBNode() {
    // The loader has to be registered before the layout is read, since the reader finds the class
    // to build by its registered name.
    registerLayoutClass<ActiveDetailDialogLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

bool ActiveDetailDialog::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("close", UDButton, _close)
    CCB_MEMBER_ASSIGN("_btnFindWay", UDButton, _btnFindWay)
    CCB_MEMBER_ASSIGN("_btnSignUp", UDButton, _btnSignUp)
    CCB_MEMBER_ASSIGN("_btnTransfer", UDButton, _btnTransfer)
    CCB_MEMBER_ASSIGN("_desBg", CCNode, _desBg)
    CCB_MEMBER_ASSIGN("_name", CCLabelTTF, _name)
    CCB_MEMBER_ASSIGN("_infoField", UDFormatText, _infoField)
    CCB_MEMBER_ASSIGN("_InstanceLayer", CCNode, _InstanceLayer)
    CCB_MEMBER_ASSIGN("_joinCountValue", CCLabelTTF, _joinCountValue)
    CCB_MEMBER_ASSIGN("_powerValue", CCLabelTTF, _powerValue)
    CCB_MEMBER_ASSIGN("_passAwardValue", CCLabelTTF, _passAwardValue)
    CCB_MEMBER_ASSIGN("_worldBossLayer", CCNode, _worldBossLayer)
    CCB_MEMBER_ASSIGN("_playerName", CCLabelTTF, _playerName)
    CCB_MEMBER_ASSIGN("_bgNode", CCNode, _bgNode)
    CCB_MEMBER_ASSIGN("_starsNode", CCNode, _starsNode)
    return false;
}

void ActiveDetailDialog::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (_close) _close->registerCallFunc(this, callfunc_selector(ActiveDetailDialog::close));
    if (_btnFindWay) _btnFindWay->registerCallFunc(this, callfunc_selector(ActiveDetailDialog::findWay));
    if (_btnTransfer) _btnTransfer->registerCallFunc(this, callfunc_selector(ActiveDetailDialog::transfer));
    if (_btnSignUp) _btnSignUp->registerCallFunc(this, callfunc_selector(ActiveDetailDialog::doSignUp));
}

void ActiveDetailDialog::onEnter() {
    ccbClass::onEnter();
    CCTextureCache::sharedTextureCache()->addImage(kItemFrame);
    ResManager::Instance()->loadIfNotExist("plist/skillView");
    openedView = this;
    ActivityDataManager::Instance()->setDetailDialog(this);
    // onEnter runs again whenever the dialog is put back on stage; the tag check keeps a second
    // picture from being added.
    if (!getChildByTag(kDecorationTag)) {
        CCSprite* picture = activityui::frameSprite("background_jineng.png");
        picture->setAnchorPoint(CCPoint(0, 0));
        // Moves the picture left by 26% of its width, so a 1000 wide picture starts at -260 and
        // the scroll view cuts off what sticks out.
        picture->setPosition(CCPoint(-0.26f * picture->getContentSize().width, -12));
        CCScrollView* clip = CCScrollView::create(CCSize(kDecorationW, kDecorationH), picture);
        if (clip) {
            clip->setTouchEnabled(false);
            // Turns a centre point into the lower left corner: 224 - 394 / 2 = 27 and 216 - 384 /
            // 2 = 24.
            clip->setPosition(CCPoint(kDecorationX - kDecorationW / 2, kDecorationY - kDecorationH / 2));
            addChild(clip, 0, kDecorationTag);
        }
    }
    // Lifts the layout's content above the decoration at z 0; the grids go in at kGridZ, 2, above
    // both.
    if (_bgNode) _bgNode->setZOrder(1);
}

void ActiveDetailDialog::onExit() {
    if (openedView == this) openedView = nullptr;
    ActivityDataManager::Instance()->setDetailDialog(nullptr);
    ccbClass::onExit();
}

void ActiveDetailDialog::close() { removeFromParentAndCleanup(true); }

// Callers must check for null on each call and should not store the pointer across calendar
// updates; the key is what the dialog keeps.
ActivityItem* ActiveDetailDialog::getEntry() const {
    return m_mode == kModeEntry ? ActivityDataManager::Instance()->getActivityItem(m_entryKey) : nullptr;
}

void ActiveDetailDialog::setLabel(CCLabelTTF* label, const std::string& text) {
    if (!label) return;
    label->setString(text.c_str());
    AddStroke(label);
}

// The caption is a child of the button found by kSignUpCaptionTag, not a member bound by the
// layout.
void ActiveDetailDialog::setSignUpCaption(const std::string& text) {
    if (!_btnSignUp) return;
    activityui::setLabelString(_btnSignUp->getChildByTag(kSignUpCaptionTag), text);
}

std::string ActiveDetailDialog::getSignUpCaption() const {
    return _btnSignUp ? activityui::labelString(_btnSignUp->getChildByTag(kSignUpCaptionTag)) : "";
}

// The name is compared by content after being copied into a string, so it must not be null. An
// unknown name and an unbound label both give an empty string.
std::string ActiveDetailDialog::labelText(const char* member) const {
    const std::string name = member;
    CCLabelTTF* label = name == "_name"             ? _name
                        : name == "_joinCountValue" ? _joinCountValue
                        : name == "_powerValue"     ? _powerValue
                        : name == "_passAwardValue" ? _passAwardValue
                        : name == "_playerName"     ? _playerName
                                                    : nullptr;
    return label ? label->getString() : "";
}

// Replaces a grid instead of refilling it. The old one is removed from the dialog first, so its
// pointer must not be used again and the caller has to store the result, even when that is null.
// Mode and shown data must be set before the call, because loading the cells reads them through
// itemsOf.
UDPageViewGrid* ActiveDetailDialog::makeGrid(UDPageViewGrid* old, float x, float y) {
    if (old) old->removeFromParentAndCleanup(true);
    UDPageViewGrid* grid = UDPageViewGrid::create(1, kMinAwardCells, this, 0, 0, 0);
    if (!grid) return nullptr;
    grid->setPosition(CCPoint(x, y));
    addChild(grid, kGridZ);
    grid->reloadData();
    return grid;
}

// A null entry changes nothing and the previous content stays on show. Key and mode are set before
// the grids are built at the end, since their cells are looked up through getEntry.
void ActiveDetailDialog::updateByData(ActivityItem* entry) {
    if (!entry) return;
    if (_starsNode) _starsNode->setVisible(false);
    if (_worldBossLayer) _worldBossLayer->setVisible(false);
    if (_InstanceLayer) _InstanceLayer->setVisible(true);
    m_entryKey = entry->getKey();
    m_boss.reset();
    m_mode = kModeEntry;
    if (_btnSignUp) {
        switch (entry->getCanSign()) {
        case kSignNone: _btnSignUp->setVisible(false); break;
        case kSignJoin:
            _btnSignUp->setVisible(true);
            // A sign other than 0 means the hero is already signed up, so the button offers to
            // cancel.
            setSignUpCaption(activityui::text(entry->getSign() != 0 ? "arenaCancel" : "arenaJoin"));
            break;
        case kSignReset:
            _btnSignUp->setVisible(true);
            setSignUpCaption(activityui::text("reset"));
            // The request goes out each time such an entry is shown or refreshed, from VIP level 2
            // on; at level 1 only the button appears.
            if (heroVipLevel() >= kResetInfoVipLevel) {
                sendRequest(GameMessageFactory::construct_RESET_ISNTANCE_INFO_REQ(entry->getTypeValue()));
            }
            break;
        case kSignFunction:
            _btnSignUp->setVisible(true);
            setSignUpCaption(activityui::text("joinInstance"));
            if (_btnFindWay) _btnFindWay->setVisible(false);
            if (_btnTransfer) _btnTransfer->setVisible(false);
            break;
        default: break;
        }
    }
    setLabel(_name, entry->getName());
    if (_infoField) _infoField->setText(entry->getDescription(), false, kDescriptionSize);
    // A limit below 1 reads as no limit. The used count is capped for display, so 7 uses of 5 show
    // as "5/5".
    const int32_t all = entry->getAllCount();
    setLabel(_joinCountValue, all < 1 ? activityui::text("noLimit")
                                      : std::to_string(std::min(entry->getCurUseCount(), all)) + "/" + std::to_string(all));
    setLabel(_powerValue, std::to_string(static_cast<long long>(entry->getConsumePower())));
    // A total of 0 shows a text in place of the count, and unlike the join count this one is not
    // capped.
    setLabel(_passAwardValue, entry->getAllFinishCount() != 0 ? std::to_string(entry->getCurFinishCount()) + "/" +
                                                                    std::to_string(entry->getAllFinishCount())
                                                              : activityui::text("skillInfo", "noPreSkill"));
    m_passGrid = makeGrid(m_passGrid, kGridX, kPassGridY);
    m_awardGrid = makeGrid(m_awardGrid, kGridX, kAwardGridY);
}

// Shows a boss from the caller's record and keeps a copy of it, so the record may go away after
// the call. A null record leaves the dialog as it was.
void ActiveDetailDialog::updateByData(const WorldBossRuntimeData* boss) {
    if (!boss) return;
    if (_starsNode) _starsNode->setVisible(false);
    if (_InstanceLayer) _InstanceLayer->setVisible(false);
    if (_worldBossLayer) _worldBossLayer->setVisible(true);
    for (CCNode* node : {_desBg, static_cast<CCNode*>(_infoField)}) {
        if (node) node->setContentSize(CCSize(node->getContentSize().width, kBossTextHeight));
    }
    m_boss = *boss;
    // Drops the entry shown before; getEntry also answers null in this mode, so doSignUp and the
    // item-led path do nothing for a boss.
    m_entryKey = -1;
    m_mode = kModeBoss;
    if (_btnSignUp) _btnSignUp->setVisible(false);
    setLabel(_name, boss->text2);
    if (_infoField) _infoField->setText(boss->text4, false, kDescriptionSize);
    setLabel(_playerName, boss->text3);
    // A boss has a single item list, shown in the award grid. The pointer is cleared along with
    // the removal so that a later makeGrid does not remove the same grid twice.
    if (m_passGrid) {
        m_passGrid->removeFromParentAndCleanup(true);
        m_passGrid = nullptr;
    }
    m_awardGrid = makeGrid(m_awardGrid, kGridX, kAwardGridY);
}

// Fills the dialog again from the remembered key or boss copy. In the empty mode nothing happens,
// and an entry that can no longer be found leaves the old content standing.
void ActiveDetailDialog::updateView() {
    if (m_mode == kModeEntry) {
        updateByData(getEntry());
    } else if (m_mode == kModeBoss && m_boss) {
        // Copied out first, because updateByData assigns m_boss from its argument and would
        // otherwise be reading from the member it writes.
        const WorldBossRuntimeData boss = *m_boss;
        updateByData(&boss);
    }
}

// The pointer leads into the entry or into m_boss, so it is good only until either changes; use it
// at once and do not keep it. Null means there is nothing to show.
const std::vector<int32_t>* ActiveDetailDialog::itemsOf(const UDPageViewGrid* grid) const {
    if (m_mode == kModeBoss) return m_boss ? &m_boss->values : nullptr;
    ActivityItem* entry = getEntry();
    if (!entry) return nullptr;
    return grid == m_passGrid ? &entry->getPassItems() : &entry->getItems();
}

int ActiveDetailDialog::numberOfCellsInPageView(UDPageViewGrid* grid) {
    const std::vector<int32_t>* items = itemsOf(grid);
    const int count = items ? static_cast<int>(items->size()) : 0;
    // Entry rows are filled up to five cells: 2 items give 5 cells, 7 items give 7. A boss row has
    // exactly as many cells as items, and none when the list is empty.
    return m_mode == kModeBoss ? count : std::max(count, kMinAwardCells);
}

UDPageCell* ActiveDetailDialog::gridCellAtIndex(UDPageViewGrid* grid, int index) {
    const std::vector<int32_t>* items = itemsOf(grid);
    CCTexture2D* frame = CCTextureCache::sharedTextureCache()->addImage(kItemFrame);
    // Indexes past the end of the list come from the filling up in numberOfCellsInPageView; they
    // and ids of 0 or less fall through to an empty cell.
    if (items && index >= 0 && static_cast<size_t>(index) < items->size() && (*items)[index] > 0) {
        BagItemCell* cell = BagItemCell::createArticle((*items)[index], true, -1, false);
        if (cell && frame) {
            if (CCSprite* back = CCSprite::createWithTexture(frame)) cell->addChild(back, -1);
        }
        // The article id is stored on the cell because pageCellTouchedForTimes reads it back to
        // choose the tip.
        if (cell) cell->setIdentifier((*items)[index]);
        return cell;
    }
    UDPageCell* empty = UDPageCell::create();
    if (empty && frame) {
        if (CCSprite* back = CCSprite::createWithTexture(frame)) empty->setImage(back);
    }
    if (empty) empty->setEnabled(false, false, false);
    return empty;
}

// Cells without a positive article id are ignored, so touching a filler cell brings up no tip.
void ActiveDetailDialog::pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) {
    if (!cell || cell->getIdentifier() <= 0) return;
    activityui::showArticleTip(static_cast<int>(cell->getIdentifier()), cell);
}

// True means the press has been dealt with, even when the bag lacks the item and the player just
// gets a message; the caller must then not walk or teleport. The article id is read from the text
// table, and an id of 0 or less is treated like a missing item.
bool ActiveDetailDialog::useItemInstead() {
    ActivityItem* entry = getEntry();
    if (!entry || entry->getActivityType() != kItemLedType) return false;
    const int articleId = leadingIntOf(activityui::text("chuMoLingArtId"));
    BagDataManager* bag = BagDataManager::Instance();
    if (articleId > 0 && bag->getItemByArticleId(articleId)) {
        bag->useItemByArticleId(articleId);
    } else {
        TipsCenter::Instance()->addMessage(activityui::text("noChuMoLing"), kItemTipKind);
    }
    return true;
}

void ActiveDetailDialog::findWay() {
    CCLog("findWay");
    if (useItemInstead()) {
        // Closing the views may take this dialog down too, so the method returns without touching
        // its members again.
        UIHandle::Instance()->closeViews();
        return;
    }
    Hero* hero = Hero::Instance();
    ActivityDataManager* calendar = ActivityDataManager::Instance();
    // The current walk and target are dropped before the search starts, so the old movement does
    // not compete with the new one.
    if (hero) {
        hero->getMoveManager()->stopMove();
        hero->setTarget(nullptr);
    }
    if (ActivityItem* entry = getEntry()) {
        // The destination has to be set before start.
        calendar->setSearchingMap(entry->getMap());
        calendar->setSearchingNPC(entry->getNPC());
        calendar->start();
    } else if (m_mode == kModeBoss && m_boss) {
        calendar->setSearchingMap(m_boss->text5);
        // A boss is searched by point, so the NPC name is emptied; a name left from an earlier
        // search would otherwise remain set. value5 is x and value6 is y.
        calendar->setSearchingNPC("");
        calendar->setSearchingPoint(CCPoint(static_cast<float>(m_boss->value5), static_cast<float>(m_boss->value6)));
        calendar->start();
    }
    sendRequest(GameMessageFactory::construct_PLAYER_AUTO_CONTROL_REQ(0));
    closeWindowsWhenListOpen();
}

// Asks the server for a teleport to the entry's or the boss's map and point. An item-led entry
// uses its item instead and returns early, which leaves the windows open, unlike in findWay.
void ActiveDetailDialog::transfer() {
    CCLog("transfer");
    if (useItemInstead()) return;
    if (ActivityItem* entry = getEntry()) {
        sendRequest(GameMessageFactory::construct_TRANSFER_TO_REQ(0, entry->getMap(), entry->getX(), entry->getY()));
    } else if (m_mode == kModeBoss && m_boss) {
        sendRequest(GameMessageFactory::construct_TRANSFER_TO_REQ(0, m_boss->text5, m_boss->value5, m_boss->value6));
    }
    closeWindowsWhenListOpen();
}

// Sends the request matching the entry's sign-up kind. The caption and stored sign are not changed
// here; for joining, that happens in updateSignUpState.
void ActiveDetailDialog::doSignUp() {
    ActivityItem* entry = getEntry();
    if (!entry) return;
    switch (entry->getCanSign()) {
    case kSignJoin:
        // The last argument is the wanted state, the reverse of the current one: sign 0 sends 1 to
        // join, another value sends 0 to cancel.
        sendRequest(GameMessageFactory::construct_INSTANCE_SIGN_UP_REQ(entry->getTypeValue(), entry->getSign() == 0 ? 1 : 0));
        break;
    case kSignReset: sendRequest(GameMessageFactory::construct_RESET_INSTANCE_REQ(entry->getTypeValue())); break;
    case kSignFunction:
        sendRequest(GameMessageFactory::construct_OPTION_OPERATE_REQ(entry->getFunctionId()));
        // Closes the views whether or not the activity window is open, then returns at once, as
        // the dialog may be gone by then.
        UIHandle::Instance()->closeViews();
        return;
    default: break;
    }
    closeWindowsWhenListOpen();
}

// Applies a new sign state to the shown entry, provided it is of the joining kind. The sign is
// stored on the entry because doSignUp reads it to choose between joining and cancelling, and it
// is stored before the open activity window reloads, so that the list is built from the new value.
void ActiveDetailDialog::updateSignUpState(const std::string& instanceId, int8_t sign) {
    ActivityItem* entry = getEntry();
    if (!entry || entry->getCanSign() != kSignJoin) return;
    setSignUpCaption(activityui::text(sign != 0 ? "arenaCancel" : "arenaJoin"));
    entry->setSign(sign);
    if (ActiveView::openedView) ActiveView::openedView->loadView();
}

void ActiveDetailDialog::updateResetInfo(const std::string& instanceId, int32_t a, int32_t b) {
    // Kept for the shown dungeon only; the dialog has no place that shows it.
    ActivityItem* entry = getEntry();
    if (!entry || entry->getTypeValue() != instanceId) return;
    // Values 1 and 3 for an id "d" are kept as "d:1/3", replacing what was stored before.
    m_resetInfo = instanceId + ":" + std::to_string(a) + "/" + std::to_string(b);
}

// Falls back to the sign-up button when find-way is hidden, as it is for kSignFunction entries.
// That fallback is not checked for visibility and can be null.
CCNode* ActiveDetailDialog::getActionBtn() {
    if (_btnFindWay && _btnFindWay->isVisible()) return _btnFindWay;
    return _btnSignUp;
}
