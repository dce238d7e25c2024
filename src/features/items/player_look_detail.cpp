/*
 * Fills and runs the window that shows another player's worn items. Data comes in steps: show
 * requests the item ids, set_item stores them and requests the player's information, and reupdate
 * fills the labels, figure and cells and requests details the bag lacks. Those details come back
 * through containerChanged, which redraws the matching cells. Cells are found by child tag, equal
 * to their index in the id list. Touches on the window drag it, while a touched cell gets the
 * highlight and, if it holds an item, a tip.
 */
#include "features/items/player_look_detail.h"

#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/SocialMessages.h"
#include "resources/AnimationNode.h"
#include "ui/widgets/OutsideLight.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// What the information record holds for this view; the record names its fields by wire type.
int16_t levelOf(const PlayerInfoVo& info) { return info.value2; }
const std::string& gangOf(const PlayerInfoVo& info) { return info.text1; }
int32_t equipScoreOf(const PlayerInfoVo& info) { return info.value3; }

constexpr int8_t kAskPlayerInfo = 5;

// Tests in the node's own space, so it holds wherever the window was dragged. Edges count as
// inside: for a 400 by 300 node, (400, 300) is a hit.
bool inside(CCNode* node, CCTouch* touch) {
    const CCPoint local = node->convertTouchToNodeSpace(touch);
    const CCSize size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}
}  // namespace

player_look_detail* player_look_detail::createView() {
    registerLayoutClass<player_look_detailLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

// Needs no open view: the id is kept in a static, which set_item reads when the answer arrives.
void player_look_detail::show(int playerId) {
    CCLog("look player detail id:%d", playerId);
    s_playerId = playerId;
    NetworkLogic::send_message(GameMessageFactory::construct_GET_EQUIPTABLE_REQ(playerId));
}

player_look_detail::~player_look_detail() {
    // A newer view may have taken over the pointer, so only its current owner clears it.
    if (openedView == this) openedView = nullptr;
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

// Records the player on this view, the id that reupdate compares with, where show records it in
// the static.
void player_look_detail::showWithId(int playerId) {
    m_playerId = playerId;
    NetworkLogic::send_message(GameMessageFactory::construct_GET_EQUIPTABLE_REQ(playerId));
}

bool player_look_detail::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("name", CCLabelTTF, m_nameLabel)
    CCB_MEMBER_ASSIGN("level", CCLabelBMFont, m_levelLabel)
    CCB_MEMBER_ASSIGN("gangName", CCLabelTTF, m_gangLabel)
    CCB_MEMBER_ASSIGN("_equipScore", CCLabelTTF, m_scoreLabel)
    CCB_MEMBER_ASSIGN("roleImageBg", CCNode, m_roleImageBg)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    return false;
}

void player_look_detail::onNodeLoaded(CCNode*, CCNodeLoader*) {
    CCAssert(m_nameLabel, kMissingMember);
    CCAssert(m_levelLabel, kMissingMember);
    CCAssert(m_gangLabel, kMissingMember);
    CCAssert(m_scoreLabel, kMissingMember);
    CCAssert(m_roleImageBg, kMissingMember);
    CCAssert(m_close, kMissingMember);
    // The null check still matters in builds where the assertions are compiled out.
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(player_look_detail::closeClicked));
    // The window root hands touches only to layers that take them: the drag needs them.
    setTouchEnabled(true);
    // The layout must tag its cells 0 to 10; a tag without a cell is skipped. The delegate is what
    // brings cell touches to cellTouchedForTimes.
    for (int i = 0; i < kCellCount; ++i) {
        if (BagItemCell* cell = cellAt(i)) {
            cell->setIndex(i);
            cell->enableDoubleTouchMode(false);
            cell->setDelegate(this);
        }
    }
    openedView = this;
}

// Null when no child has the tag or the first one found is not a BagItemCell.
BagItemCell* player_look_detail::cellAt(int index) const {
    return dynamic_cast<BagItemCell*>(const_cast<player_look_detail*>(this)->getChildByTag(index));
}

void player_look_detail::closeClicked() { UIHandle::Instance()->closeViews(); }

void player_look_detail::set_item(int playerId, const std::vector<int64_t>& itemIds) {
    // Asks about the player last passed to show. After looks at 7 and then 9, the answer for 7
    // makes the window expect 7 but requests 9, whose information reupdate drops; the answer for 9
    // then sets both to 9 and the window fills.
    NetworkLogic::send_message(GameMessageFactory::construct_OPERATE_FRIEND_REQ(kAskPlayerInfo, s_playerId));
    // The window shows whose items it holds: an open window given a second player's answer (two
    // looks before the first answer) would otherwise wait for information it never takes.
    m_playerId = playerId;
    // Only stored here; the cells are filled when reupdate runs.
    m_itemIds = itemIds;
}

void player_look_detail::reupdate(const PlayerInfoVo& info) {
    if (info.playerId != m_playerId) return;
    if (m_nameLabel) m_nameLabel->setString(info.name.c_str());
    if (m_levelLabel) m_levelLabel->setString(std::to_string(levelOf(info)).c_str());
    if (m_gangLabel) m_gangLabel->setString(gangOf(info).c_str());
    if (m_scoreLabel) m_scoreLabel->setString(std::to_string(equipScoreOf(info)).c_str());
    // Must be set before the item requests below, which are addressed by this name.
    m_name = info.name;
    if (m_roleImageBg) {
        // Without this, a second answer would stack another figure on the first.
        m_roleImageBg->removeAllChildrenWithCleanup(true);
        const std::vector<uint8_t> parts(info.avatar.begin(), info.avatar.end());
        AvatarAniNode* figure = AvatarAniNode::create(info.career, info.sex, 0, 0, 1, parts);
        const CCSize size = m_roleImageBg->getContentSize();
        // Centred across, a fifth of the way up: a 200 by 300 background puts the figure at (100,
        // 60).
        figure->setPosition(CCPoint(size.width / 2, size.height / 5));
        m_roleImageBg->addChild(figure);
    }
    BagDataManager* bag = BagDataManager::Instance();
    // Details requested here arrive later as a notification, and containerChanged then fills the
    // cell again.
    for (int64_t id : m_itemIds) {
        if (id > 0 && !bag->getItem(id))
            NetworkLogic::send_message(GameMessageFactory::construct_MULTI_ITEM_INFO_REQ(m_name, id));
    }
    // Bounded by both the list and the cells: of 13 ids only the first 11 are used, and 5 ids
    // touch only cells 0 to 4.
    for (size_t i = 0; i < m_itemIds.size() && i < size_t(kCellCount); ++i) {
        // 0 names no item either: nothing to show or ask for.
        if (m_itemIds[i] <= 0) continue;
        if (!cellAt(int(i))) {
            CCLog("equip cell tag setted wrong");
            continue;
        }
        showCell(int(i));
    }
}

// The caller must have checked that the cell exists and that the index is within m_itemIds. The
// picture hidden for cell 3 is the child tagged 23.
void player_look_detail::showCell(int index) {
    BagItemCell* cell = cellAt(index);
    cell->initWithItemId(m_itemIds[size_t(index)], true, true, false, false, true);
    cell->setAnchorPoint(CCPoint(0.5f, 0.5f));
    if (CCNode* empty = getChildByTag(index + kEmptySlotTagOffset)) empty->setVisible(false);
}

void player_look_detail::containerChanged(CCObject* object) {
    auto* boxed = dynamic_cast<BoxedInt64*>(object);
    if (!boxed) return;
    // Does not stop at the first match, so an id held in several slots updates each of them; a
    // boxed -1 resets all the empty ones.
    for (size_t i = 0; i < m_itemIds.size() && i < size_t(kCellCount); ++i) {
        if (m_itemIds[i] != boxed->getValue()) continue;
        BagItemCell* cell = cellAt(int(i));
        if (!cell) {
            CCLog("not found cell at index: %d", int(i));
            continue;
        }
        if (m_itemIds[i] == kEmptySlot) {
            cell->clear_cell();
            if (CCNode* empty = getChildByTag(int(i) + kEmptySlotTagOffset)) empty->setVisible(true);
            cell->setEnabled(false, false, false);
            // The highlight carries the index of the cell it marks, so it goes only if it sits on
            // this slot. The pointer is cleared because removal can free the node, and the next
            // touch then makes a new one.
            if (m_highlight && m_highlight->getTag() == int(i)) {
                m_highlight->removeFromParentAndCleanup(true);
                m_highlight = nullptr;
            }
        } else if (m_itemIds[i] > 0) {
            showCell(int(i));
        }
    }
}

void player_look_detail::cellTouchedForTimes(UDPageCell* cell, int) {
    if (!cell) return;
    const int index = cell->getTag();
    // One highlight is made on the first touch and moved afterwards; it keeps the size of the
    // first cell touched.
    if (!m_highlight) {
        m_highlight = OutsideLight::create(cell->getContentSize());
        // Makes the position refer to the highlight's centre, to line up with cells anchored at
        // their centres.
        m_highlight->ignoreAnchorPointForPosition(false);
        m_highlight->setAnchorPoint(CCPoint(0.5f, 0.5f));
        addChild(m_highlight, 10);
    }
    // The highlight now shares its tag with the cell. cellAt takes the first child with a tag, so
    // the cell has to come before the highlight among the children.
    m_highlight->setTag(index);
    m_highlight->setPosition(cell->getPosition());
    // An empty slot (-1) and 0 name no item: a tip for them would wait for an item that never comes.
    if (index < 0 || size_t(index) >= m_itemIds.size() || m_itemIds[size_t(index)] <= 0) return;
    if (ItemInfoView* tip = ItemInfoView::create(cell, m_itemIds[size_t(index)], index, false)) {
        UIHandle::Instance()->addChild(tip);
        tip->autoAdjustPosition();
    }
}

void player_look_detail::onEnter() {
    ccbClass::onEnter();
    // The flag keeps the subscription single and tells onExit and the destructor whether there is
    // one to remove.
    if (!m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(player_look_detail::containerChanged), BagDataManager::kNewItem, nullptr);
        m_observing = true;
    }
}

void player_look_detail::onExit() {
    if (m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
        m_observing = false;
    }
    ccbClass::onExit();
}

void player_look_detail::visit() {
    m_shown = true;
    ccbClass::visit();
}

bool player_look_detail::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    // Refusing the touch here means no drag starts for a hidden window or a touch outside it.
    if (!isVisible() || !inside(this, pTouch)) return false;
    m_dragging = true;
    m_lastTouch = pTouch->getLocation();
    m_panel.checkTouchInHeadOrClose(pTouch, this);
    return true;
}

void player_look_detail::ccTouchMoved(CCTouch* pTouch, CCEvent*) {
    if (!m_dragging) return;
    const CCPoint at = pTouch->getLocation();
    // Adds only the step since the last event: a window at (100, 100) and a touch going from (50,
    // 50) to (60, 45) give (110, 95). Storing the new point afterwards keeps steps from being
    // added twice.
    setPosition(getPosition() + (at - m_lastTouch));
    m_lastTouch = at;
}

// Later moves are ignored until a new touch begins inside the window.
void player_look_detail::ccTouchEnded(CCTouch*, CCEvent*) { m_dragging = false; }
