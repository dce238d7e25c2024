/*
 * Draws the title page and its rows, and turns taps into server requests. The page shows one
 * category at a time: m_shown points to titles kept by RoleTitleManager, m_owned holds the ids the
 * hero has, and the table rows are filled from both. Choosing a row sets m_selectedBar, which
 * decides the detail panel and the state of the two boxes. Details not held yet are asked for by
 * message and drawn by a later showTitleDetail call. setSelfTitleList must come before loadedData
 * or repaintTitleList, since a row reads m_owned only while it is being filled.
 */
#include "features/social/RoleTitle.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCTouchDispatcher.h"
#include "ext/CCScrollView.h"
#include "features/social/RoleTitleManager.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/TagParser.h"
#include "ui/UIHandle.h"
#include "ui/UIHelper.h"
#include "ui/widgets/UDSelectBox.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCSize kBarSize(300, 90);
const CCPoint kSegmentPlace(40, 490);
const CCPoint kTablePlace(5, 0);
constexpr float kSegmentScale = 0.8f;
constexpr const char* kSelectedFrame = "panel_box_02_xuanzhong.png";
constexpr const char* kNormalFrame = "panel_box_02.png";
constexpr float kRowGap = 5;
constexpr int kTitleFontSize = 26;
constexpr int kTextSize = 20;
// resetShowTitleList accepts categories 1 to 3, the same range getTitleListByType checks, so
// raising this number alone shows nothing more.
constexpr int kCategories = 3;
constexpr int kIncompleteZ = 10;

// The preferred size is set after the frame, so the bar ends at 300 by 90 whichever picture it
// got. A missing frame leaves the old picture in place.
void setBarFrame(CCScale9Sprite* bar, const char* frame) {
    if (!bar) return;
    if (CCSpriteFrame* picture = getSpriteFrame(frame)) bar->setSpriteFrame(picture);
    bar->setPreferredSize(kBarSize);
}

void send(Message* message) {
    if (message) NetworkLogic::send_message(message);
}
}  // namespace

// One row.

RoleTitleBar* RoleTitleBar::createBar() {
    registerLayoutClass<RoleTitleBarLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

bool RoleTitleBar::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("titleBar", CCScale9Sprite, m_titleBar)
    CCB_MEMBER_ASSIGN("titleName", CCLabelTTF, m_titleName)
    CCB_MEMBER_ASSIGN("titleShow", UDSelectBox, m_titleShow)
    CCB_MEMBER_ASSIGN("titleAtt", UDSelectBox, m_titleAtt)
    return false;
}

// The table reuses rows, so whatever depends on the title is set again here, including the removal
// of a mark left by the previous title. A null title leaves the row as it was.
void RoleTitleBar::initByTitleData(const std::vector<int32_t>& owned, const TitleData* title) {
    if (!title) return;
    m_id = title->titleId;
    if (m_titleShow) m_titleShow->setID(m_id);
    if (m_titleAtt) m_titleAtt->setID(m_id);
    if (m_titleName) {
        m_titleName->setString(title->name.c_str());
        AddStroke(m_titleName);
    }
    m_canUse = std::find(owned.begin(), owned.end(), m_id) != owned.end();
    if (m_canUse) {
        removeChildByTag(kIncompleteTag, true);
    } else if (!getChildByTag(kIncompleteTag) && getSpriteFrame(kIncompleteFrame)) {
        CCSprite* mark = CCSprite::createWithSpriteFrameName(kIncompleteFrame);
        // The mark sits halfway between the two boxes: with boxes at x 200 and 260 it goes to 230.
        // Unless both boxes exist, x is 0.
        const float x = m_titleShow && m_titleAtt ? (m_titleShow->getPositionX() + m_titleAtt->getPositionX()) / 2 : 0;
        mark->setPosition(CCPoint(x, m_titleShow ? m_titleShow->getPositionY() : 0));
        addChild(mark, kIncompleteZ, kIncompleteTag);
    }
    const RoleTitleManager* store = RoleTitleManager::shared();
    // Ids below 1 count as no title, so a store id of 0 switches no box on, even for a row whose
    // own id is 0.
    m_isTitleShow = store->getCurHeroShowId() >= 1 && store->getCurHeroShowId() == m_id;
    m_isTitleAtt = store->getCurHeroAttId() >= 1 && store->getCurHeroAttId() == m_id;
    for (auto [box, on] : {std::pair{m_titleShow, m_isTitleShow}, std::pair{m_titleAtt, m_isTitleAtt}}) {
        if (!box) continue;
        box->setEnabled(m_canUse, true, true);
        box->setSelected(on);
    }
}

void RoleTitleBar::selected() { setBarFrame(m_titleBar, kSelectedFrame); }

void RoleTitleBar::unSelected() { setBarFrame(m_titleBar, kNormalFrame); }

// The page.

RoleTitle* RoleTitle::createPage() {
    registerLayoutClass<RoleTitleLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

// Layout nodes are kept as plain pointers without a retain, so they are usable only while the node
// tree holds them. Here "titleAtt" is the panel for the title's look, while in a row the same
// layout name is a select box.
bool RoleTitle::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("showTitle", UDSelectBox, m_showBox)
    CCB_MEMBER_ASSIGN("applyEffect", UDSelectBox, m_applyBox)
    const std::string name = pMemberVariableName;
    CCNode** slot = name == "titleList"   ? &m_titleList
                    : name == "titleAtt"  ? &m_titleAtt
                    : name == "ObtainWay" ? &m_obtainWay
                    : name == "close"     ? &m_close
                                          : nullptr;
    if (!slot) return false;
    *slot = pNode;
    return true;
}

// The list is filled from the store at once, using the tab index plus one, so index 0 loads
// category 1. The table itself is built later, in loadedData.
void RoleTitle::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    resetShowTitleList(m_category + 1);
    if (m_showBox) m_showBox->registerMenuHandler(this, menu_selector(RoleTitle::selectShowNameBoxCallBack));
    if (m_applyBox) m_applyBox->registerMenuHandler(this, menu_selector(RoleTitle::selectApplyEffectBoxCallBack));
    if (auto* button = dynamic_cast<UDButton*>(m_close)) button->registerMenuHandler(this, menu_selector(RoleTitle::close));
}

void RoleTitle::onEnter() {
    ccbClass<RoleTitle, CCSprite>::onEnter();
    CCLog("RoleTitle::onEnter");
    // Swallowing is on, so a touch that ccTouchBegan accepts goes no further to delegates with a
    // higher priority number.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    // Both boxes act on the selected row, so they stay hidden until setBoxStatus finds a selected
    // title the hero owns.
    if (m_showBox) m_showBox->setVisible(false);
    if (m_applyBox) m_applyBox->setVisible(false);
    send(GameMessageFactory::construct_GET_PLAYER_TITLES_REQ());
    // onEnter runs again whenever the page comes back into the scene; this check keeps a second
    // tab strip from being added.
    if (!m_segment) {
        m_segment = UDStackSegment::create(Strings::shared()->textsForKey("roleTitleType"), false, 1.0f,
                                           "font/font_label.fnt", "font/font_label.fnt", 0, "cm_tab_btn_normal.png",
                                           "cm_tab_btn_selected.png");
        if (m_segment) {
            m_segment->setTitleScale(kSegmentScale);
            m_segment->setDelegate(this);
            m_segment->setPosition(kSegmentPlace);
            addChild(m_segment);
        }
    }
}

// Undoes the registration made in onEnter; a delegate left in the dispatcher would go on receiving
// touches for a page no longer on screen.
void RoleTitle::onExit() {
    m_selectedBar = nullptr;
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    ccbClass<RoleTitle, CCSprite>::onExit();
}

// The touch is compared in the page's own space, where the lower left corner is 0,0, so the page's
// position and scale need no handling. Points on the edge count as inside.
bool RoleTitle::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    const CCPoint local = convertTouchToNodeSpace(touch);
    const CCSize size = getContentSize();
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
    CCLog("RoleTitle::ccTouchBegan");
    return true;
}

void RoleTitle::close(CCObject* sender) { UIHandle::Instance()->closeViews(); }

// A category outside 1 to 3 leaves the list empty. The table is not told of the change, so a
// caller with a live table must reload it afterwards, or its row count and m_shown disagree.
void RoleTitle::resetShowTitleList(int category) {
    m_shown.clear();
    if (category >= 1 && category <= kCategories) m_shown = RoleTitleManager::shared()->getTitleListByType(category);
}

// Replaces the held ids and skips null entries. Rows already drawn keep their old state until they
// are filled again.
void RoleTitle::setSelfTitleList(std::vector<std::unique_ptr<PlayerTitle>>& titles) {
    m_owned.clear();
    for (const auto& title : titles) {
        if (title) m_owned.push_back(title->titleId);
    }
}

void RoleTitle::loadedData() {
    if (!m_table && m_titleList) {
        // The table is built once, and the row size is fixed before that because the table gets it
        // through cellSizeForTable. Without a sample bar a row is 90 + 5 = 95 high.
        RoleTitleBar* sample = RoleTitleBar::createBar();
        m_rowSize = sample && sample->getTitleBar() ? sample->getTitleBar()->getContentSize() : kBarSize;
        m_rowSize.height += kRowGap;
        m_table = MyTable::create(this, m_titleList->getContentSize());
        if (!m_table) return;
        m_table->setMyTableDelegate(this);
        m_table->setDelegate(this);
        m_table->setPosition(kTablePlace);
        m_titleList->addChild(m_table);
    }
    if (!m_table) return;
    // Reloading may reuse or drop the selected bar, so the pointer is cleared first. This also
    // makes selectTitleBarCallBack treat the first row as a new choice, even when its id is the
    // one chosen before.
    m_selectedBar = nullptr;
    m_table->reloadData();
    if (!m_shown.empty()) {
        setDefaultSelect();
        // setDefaultSelect changes only the page's side of the selection; this call tells the
        // table as well.
        if (CCTableViewCell* first = m_table->cellAtIndex(0)) m_table->selectCell(first, true, 0);
    }
}

// Refills the rows on screen in place, without a reload, so the scroll position and the selection
// survive. Other rows get current data from tableCellAtIndex when they scroll in.
void RoleTitle::repaintTitleList() {
    CCLog("table_titleList size = %d", static_cast<int>(m_shown.size()));
    if (m_table) {
        for (unsigned int row : m_table->visibleIndices()) {
            if (RoleTitleBar* bar = barAt(row)) {
                // The table may still hold a row index from a longer list, so the index is checked
                // before m_shown is read.
                if (row < m_shown.size()) bar->initByTitleData(m_owned, m_shown[row]);
            }
        }
    }
    setBoxStatus();
}

// Gives null for a row that is off screen, since the table keeps cells only for the visible ones;
// callers must check.
RoleTitleBar* RoleTitle::barAt(unsigned int row) const {
    CCTableViewCell* cell = m_table ? m_table->cellAtIndex(row) : nullptr;
    return cell ? dynamic_cast<RoleTitleBar*>(cell->getChildByTag(kBarTag)) : nullptr;
}

CCSize RoleTitle::cellSizeForTable(CCTableView* table) { return m_rowSize; }

unsigned int RoleTitle::numberOfCellsInTableView(CCTableView* table) { return static_cast<unsigned int>(m_shown.size()); }

CCTableViewCell* RoleTitle::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    if (idx >= m_shown.size()) {
        CCLog("RoleTitle::tableCellAtIndex idx error");
        return nullptr;
    }
    CCTableViewCell* row = table->dequeueCell();
    RoleTitleBar* bar = row ? dynamic_cast<RoleTitleBar*>(row->getChildByTag(kBarTag)) : nullptr;
    // A reused bar is about to show another title. If it was the selected one the pointer must go,
    // or the page would take the new title as chosen and send its id when a box is tapped.
    if (bar == m_selectedBar) m_selectedBar = nullptr;
    if (!row) {
        row = new CCTableViewCell();
        row->autorelease();
    }
    if (!bar) {
        bar = RoleTitleBar::createBar();
        if (!bar) return row;
        bar->setPosition(CCPoint(0, 0));
        // The row's own boxes are hidden because the page's two shared boxes do their work for the
        // selected row.
        if (bar->getTitleShow()) bar->getTitleShow()->setVisible(false);
        if (bar->getTitleAtt()) bar->getTitleAtt()->setVisible(false);
        row->addChild(bar, 0, kBarTag);
    }
    // A reused bar may still carry the highlight, so the frame goes back to normal before the new
    // title is filled in.
    bar->unSelected();
    bar->initByTitleData(m_owned, m_shown[idx]);
    return row;
}

// Changes the frame only; m_selectedBar and the detail panel are the business of
// selectTitleBarCallBack.
void RoleTitle::myTableCellSelected(CCTableViewCell* row, bool on) {
    auto* bar = row ? dynamic_cast<RoleTitleBar*>(row->getChildByTag(kBarTag)) : nullptr;
    if (!bar) return;
    if (on) {
        bar->selected();
    } else {
        bar->unSelected();
    }
}

void RoleTitle::tableCellTouched(CCTableView* table, CCTableViewCell* row) {
    CCLog("RoleTitle::tableCellTouched");
    selectTitleBarCallBack(dynamic_cast<RoleTitleBar*>(row->getChildByTag(kBarTag)));
    setBoxStatus();
}

// Bars are compared by title id, so touching the chosen row again changes nothing and sends no
// second request. A null bar, as barAt may give, is ignored.
void RoleTitle::selectTitleBarCallBack(RoleTitleBar* bar) {
    if (!bar) return;
    if (m_selectedBar) {
        CCLog("pSelectItem  id = %d", bar->getID());
        CCLog("p_curSelectItem  id = %d", m_selectedBar->getID());
        if (m_selectedBar->getID() == bar->getID()) return;
        m_selectedBar->unSelected();
    }
    bar->selected();
    m_selectedBar = bar;
    showTitleDetail(bar->getID());
}

// The marks come from the store's current ids, not from the row's flags. With row id 7, a shown id
// of 7 and an effect id of 3, the first box is on and the second off. A title the hero does not
// own hides both boxes.
void RoleTitle::setBoxStatus() {
    if (!m_selectedBar || !m_showBox || !m_applyBox) return;
    m_showBox->setSelected(false);
    m_applyBox->setSelected(false);
    if (!m_selectedBar->getCanUse()) {
        m_showBox->setVisible(false);
        m_applyBox->setVisible(false);
        return;
    }
    m_showBox->setVisible(true);
    m_applyBox->setVisible(true);
    const RoleTitleManager* store = RoleTitleManager::shared();
    m_showBox->setSelected(store->getCurHeroShowId() == m_selectedBar->getID());
    m_applyBox->setSelected(store->getCurHeroAttId() == m_selectedBar->getID());
}

void RoleTitle::setDefaultSelect() {
    if (!m_table || m_shown.empty()) return;
    CCLog("cell size = %d", static_cast<int>(m_shown.size()));
    selectTitleBarCallBack(barAt(0));
    setBoxStatus();
}

// Searches only the shown category, so an id from another tab is ignored. A flag of 0 sends a
// request and leaves the panel as it is; addTitle in the store copies the flag from the title it
// is given, so a later call can go on to draw.
void RoleTitle::showTitleDetail(int32_t id) {
    auto found = std::find_if(m_shown.begin(), m_shown.end(), [id](const TitleData* t) { return t && t->titleId == id; });
    if (found == m_shown.end()) return;
    const TitleData& title = **found;
    if (title.flag == 0) {
        send(GameMessageFactory::construct_GET_TITLE_DATA_REQ({id}));
        return;
    }
    setAttributeDesc(title);
    setRiptionDesc(title.description, title.obtainRule);
}

// An image name rules out the text: if its frame is missing, the panel stays empty. With no image
// name the title's name is drawn instead, in white when it has no colour.
void RoleTitle::setAttributeDesc(const TitleData& title) {
    if (!m_titleAtt) return;
    m_titleAtt->removeAllChildrenWithCleanup(true);
    const CCSize size = m_titleAtt->getContentSize();
    const CCPoint centre(size.width / 2, size.height / 2);
    if (!title.image.empty()) {
        if (getSpriteFrame(title.image.c_str())) {
            CCSprite* picture = CCSprite::createWithSpriteFrameName(title.image.c_str());
            picture->setPosition(centre);
            m_titleAtt->addChild(picture);
        }
        return;
    }
    CCLabelTTF* name = CCLabelTTF::create(title.name.c_str(), "Arial", kTitleFontSize);
    AddStroke(name);
    name->setColor(title.colour.empty() ? ccc3(255, 255, 255) : getColorFromStr(title.colour.c_str()));
    name->setPosition(centre);
    m_titleAtt->addChild(name);
}

void RoleTitle::setRiptionDesc(const std::string& description, const std::string& rule) {
    if (!m_obtainWay) return;
    const CCSize size = m_obtainWay->getContentSize();
    if (!m_obtainView) {
        m_obtainView = CCScrollView::create(size);
        if (!m_obtainView) return;
        m_obtainView->setDirection(kCCScrollViewDirectionVertical);
        m_obtainView->setPosition(CCPoint(0, 0));
        m_obtainWay->addChild(m_obtainView);
    }
    m_obtainView->getContainer()->removeAllChildrenWithCleanup(true);
    const std::string text =
        description + "\n\n" + Strings::shared()->strForKey("roleTitleGetRule") + "\n\n" + rule;
    // The label has a fixed width and a height of 0, so the text wraps and the label grows as tall
    // as it needs.
    m_obtainText = CCLabelTTF::create(text.c_str(), "Arial", kTextSize, CCSize(size.width, 0), kCCTextAlignmentLeft);
    m_obtainText->setAnchorPoint(CCPoint(0, 1));
    // The content is at least as tall as the view and the text hangs from its top. In a view 200
    // high, a text of 320 gives height 320 and offset 200 - 320 = -120, which shows the first
    // lines; a text of 80 gives height 200 and offset 0.
    const float height = std::max(size.height, m_obtainText->getContentSize().height);
    m_obtainView->setContentSize(CCSize(size.width, height));
    m_obtainText->setPosition(CCPoint(0, height));
    m_obtainView->getContainer()->addChild(m_obtainText);
    m_obtainView->setContentOffset(CCPoint(0, size.height - height));
}

// Removing the children can free the label, so m_obtainText is set to null and getObtainText then
// gives an empty string.
void RoleTitle::clearDetail() {
    if (m_titleAtt) m_titleAtt->removeAllChildrenWithCleanup(true);
    if (m_obtainView) m_obtainView->getContainer()->removeAllChildrenWithCleanup(true);
    m_obtainText = nullptr;
}

std::string RoleTitle::getObtainText() const { return m_obtainText ? m_obtainText->getString() : ""; }

// The list must change before the reload, because the table reads m_shown during it. An empty
// category selects no row that would replace the old details, so they are cleared here.
void RoleTitle::segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) {
    if (index == m_category) return;
    m_category = index;
    resetShowTitleList(index + 1);
    m_selectedBar = nullptr;
    if (m_table) m_table->reloadData();
    if (m_shown.empty()) clearDetail();
    setDefaultSelect();
}

// The operation sent follows the box's state at this moment; the row's flag is only flipped
// locally.
void RoleTitle::selectShowNameBoxCallBack(CCObject* sender) {
    if (!m_selectedBar || !m_showBox) return;
    m_selectedBar->setIsTitleShow(!m_selectedBar->getIsTitleShow());
    send(GameMessageFactory::construct_UPDATE_CUR_TITLE_REQ(m_selectedBar->getID(), m_showBox->isSelected() ? kShow : kHide));
}

// The store is not changed here, so setBoxStatus goes on showing the old effect id until the store
// itself is updated.
void RoleTitle::selectApplyEffectBoxCallBack(CCObject* sender) {
    if (!m_selectedBar || !m_applyBox) return;
    m_selectedBar->setIsTitleAtt(!m_selectedBar->getIsTitleAtt());
    send(GameMessageFactory::construct_UPDATE_CUR_TITLE_REQ(m_selectedBar->getID(), m_applyBox->isSelected() ? kApply : kUnapply));
}
