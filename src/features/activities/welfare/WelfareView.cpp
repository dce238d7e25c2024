/*
 * Runs the welfare window: a row of type tabs above a strip of packages with a description, an
 * item grid and a claim button. Choosing a tab makes the strip lay out that type's records from
 * WelfareManager, and touching a package moves the highlight, description and grid to it. The
 * button sends the selected package's name to the server, and refresh repaints packages by that
 * same name. Packages and grid borrow records from the store, so when the store replaces them
 * reloadTypes has to run before they are used again.
 */
#include "features/activities/welfare/WelfareView.h"

#include <algorithm>

#include "app/GlobalUI.h"
#include "core/CCActionEase.h"
#include "core/CCActionInterval.h"
#include "core/CCTouch.h"
#include "core/ccMacros.h"
#include "features/activities/WelfareManager.h"
#include "features/activities/welfare/WelfarePackage.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/MailWelfareMessages.h"
#include "ui/TagParser.h"
#include "ui/UIHelper.h"
#include "ui/widgets/ButtonSounds.h"
#include "ui/widgets/OutsideLight.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const ccColor3B kTabColour{255, 220, 87};
const ccColor3B kChosenTabColour{0, 255, 0};
const CCSize kTabShadow(-2, 2);
const CCPoint kGridPosition(65, 25);
constexpr int kGridRows = 1;
constexpr int kGridHorizontalGap = 6;
constexpr int kGridVerticalGap = 10;
constexpr float kPackageGap = 4.625f;
constexpr float kPackageStart = 14.625f;
constexpr float kPackageY = 50;
constexpr int kDescriptionWidth = 600;
constexpr int kDescriptionSize = 24;
constexpr float kDescriptionDrop = 30;
const CCRect kTipMargins(5, 5, 5, 20);

// Null and hidden nodes count as missed, so callers can pass the result of a child lookup
// unchecked.
bool inside(CCNode* node, CCTouch* touch) {
    return node && node->isVisible() && touchInSelf(node, touch);
}

void setFrame(CCSprite* sprite, const char* name) {
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        sprite->setDisplayFrame(frame);
    }
}

// The types the strip offers, in key order: every one but "vip".
std::vector<std::string> shownTypes() {
    std::vector<std::string> types;
    for (const auto& [type, records] : WelfareManager::Instance()->getWelfares()) {
        // Types without records are left out as well, since their tab would open an empty strip.
        if (type != WelfareManager::kVipType && !records.empty()) types.push_back(type);
    }
    return types;
}
}  // namespace

// ---- the type tab

WelfareTypeButton* WelfareTypeButton::create(const std::string& name) {
    auto* tab = new WelfareTypeButton();
    if (tab->initWithName(name)) {
        tab->autorelease();
        return tab;
    }
    delete tab;
    return nullptr;
}

bool WelfareTypeButton::initWithName(const std::string& name) {
    // Missing art is tolerated by falling back to a bare sprite, but a tab without a label is
    // refused just below.
    if (!initWithSpriteFrameName(kNormalFrame) && !init()) return false;
    m_label = CCLabelTTF::create(name.c_str(), "Arial", kFontSize);
    if (!m_label) return false;
    m_label->setColor(kTabColour);
    m_label->enableShadow(kTabShadow, 1, 0);
    addChild(m_label);
    // Comes last because setName centres the label, which must exist by then.
    setName(name);
    return true;
}

void WelfareTypeButton::setName(const std::string& name) {
    // The name is both the caption and the store key: the window reads it back to decide which
    // type to deploy, so a translated caption here would break the lookup.
    m_name = name;
    if (!m_label) return;
    m_label->setString(name.c_str());
    const CCSize size = getContentSize();
    m_label->setPosition(CCPoint(size.width / 2, size.height / 2));
}

void WelfareTypeButton::setChoosed(bool chosen) {
    m_chosen = chosen;
    setFrame(this, chosen ? kChosenFrame : kNormalFrame);
    if (m_label) m_label->setColor(chosen ? kChosenTabColour : kTabColour);
}

// ---- the strip

WelfareScroll::~WelfareScroll() {
    // Gives back the reference taken in deployPackage, which keeps the highlight alive while it
    // has no parent.
    if (m_highlight) m_highlight->release();
}

bool WelfareScroll::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("get", UDButton, _get)
    CCB_MEMBER_ASSIGN("leftAxis", CCSprite, _leftAxis)
    CCB_MEMBER_ASSIGN("rightAxis", CCSprite, _rightAxis)
    CCB_MEMBER_ASSIGN("packageBg", CCScale9Sprite, _packageBg)
    return false;
}

void WelfareScroll::onNodeLoaded(CCNode*, CCNodeLoader*) {
    // Registered here because the button member is filled in while the layout is being read.
    if (_get) _get->registerCallFunc(this, callfunc_selector(WelfareScroll::getBtnClicked));
}

void WelfareScroll::onEnter() {
    ccbClass::onEnter();
    // onEnter can run more than once; the grid is made only the first time, whereas the unrolling
    // below plays on each entry.
    if (!m_grid && (m_grid = UDPageViewGrid::create(kGridRows, kGridCells, this, -1, kGridHorizontalGap, kGridVerticalGap))) {
        m_grid->setPosition(kGridPosition);
        addChild(m_grid, 0, kGridTag);
    }
    // Unrolling: both axes start near the middle and run out to the strip's ends.
    const float width = getContentSize().width;
    // In a strip 600 wide with axes 20 wide, the left axis starts at x 280 and runs to 0, and the
    // right one starts at 320 and runs to 600.
    if (_leftAxis) {
        _leftAxis->setPositionX(width / 2 - _leftAxis->getContentSize().width);
        _leftAxis->getParent()->reorderChild(_leftAxis, kAxisZ);
        _leftAxis->runAction(CCEaseExponentialOut::create(
            CCMoveTo::create(kUnrollSeconds, CCPoint(0, _leftAxis->getPositionY()))));
    }
    if (_rightAxis) {
        _rightAxis->setPositionX(width / 2 + _rightAxis->getContentSize().width);
        _rightAxis->getParent()->reorderChild(_rightAxis, kAxisZ);
        _rightAxis->runAction(CCEaseExponentialOut::create(
            CCMoveTo::create(kUnrollSeconds, CCPoint(width, _rightAxis->getPositionY()))));
    }
}

// Sets the strip's visibility on each draw, so hiding it from outside lasts only until the next
// visit. Without both axes there is nothing to clip between, and the strip hides itself.
void WelfareScroll::visit() {
    if (!_leftAxis || !_rightAxis) {
        setVisible(false);
        return;
    }
    setVisible(true);
    // Only what lies between the axes shows, so the strip seems to unroll with them.
    const float leftEdge = _leftAxis->getPositionX() - _leftAxis->getContentSize().width * _leftAxis->getAnchorPoint().x;
    // The clip ends one inset short of the right axis position. With a left edge of -10, the right
    // axis at 600 and an inset of 8, the width is 610 - 16 = 594, running from -2 to 592. The
    // floor of zero covers axes that are still too close together.
    const float clipWidth = std::max(0.0f, _rightAxis->getPositionX() - leftEdge - 2 * kAxisInset);
    const CCPoint low = convertToWorldSpace(CCPoint(leftEdge + kAxisInset, 0));
    const CCPoint high = convertToWorldSpace(CCPoint(leftEdge + kAxisInset + clipWidth, getContentSize().height));
    // A mirrored parent can swap the two corners, so minimum and absolute difference keep the
    // rectangle's origin low and its size positive.
    m_lastClip = CCRect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y));
    // The clip must be set before the children draw and lifted right after, so these three calls
    // belong together in this order.
    beforeDraw(m_lastClip);
    ccbClass::visit();
    afterDraw();
}

// Drops everything that points at the old packages or their records. The highlight is only
// detached, as its retained reference lets the next deployment reuse it. The grid is not reloaded
// here; deployForType sees to that afterwards.
void WelfareScroll::clearPackages() {
    for (WelfarePackage* package : m_packages) package->removeFromParentAndCleanup(true);
    m_packages.clear();
    if (m_description) {
        m_description->removeFromParentAndCleanup(true);
        m_description = nullptr;
    }
    if (m_highlight) m_highlight->removeFromParentAndCleanup(true);
    m_selected = nullptr;
    m_touched = nullptr;
    m_gridRecord = nullptr;
}

// Rebuilds the strip from scratch. An unknown or empty type yields no records, which ends with a
// cleared strip, a disabled button and a reloaded grid.
void WelfareScroll::deployForType(const std::string& type) {
    const WelfareManager::Records* records = WelfareManager::Instance()->getWelfaresOfType(type);
    CCLOG("%s, %d", "deployForType", records ? static_cast<int>(records->size()) : 0);
    clearPackages();
    if (records && _packageBg) {
        float step = 0;
        int i = 0;
        for (const auto& [name, record] : *records) {
            WelfarePackage* package = WelfarePackage::create(record.get());
            if (!package) continue;
            // The first package sets the spacing for all, with its width cut to a whole number. A
            // width of 100.6 gives a step of 104.625, so packages stand at x 14.625, 119.25 and
            // 223.875.
            if (m_packages.empty()) step = static_cast<float>(static_cast<int>(package->getContentSize().width)) + kPackageGap;
            package->ignoreAnchorPointForPosition(false);
            package->setAnchorPoint(CCPoint(0, 0));
            package->setPosition(CCPoint(step * static_cast<float>(i) + kPackageStart, kPackageY));
            package->setState(record->getState());
            _packageBg->addChild(package);
            m_packages.push_back(package);
            // Counts only packages that were made, so a failed one leaves no gap in the row.
            ++i;
        }
    }
    // The first claimable package in record order is opened, so a waiting reward is ready to
    // collect without a further touch.
    auto claimable = std::find_if(m_packages.begin(), m_packages.end(), [](WelfarePackage* package) {
        return package->getWelfare() && package->getWelfare()->getState() == WelfareManager::kClaimable;
    });
    if (claimable != m_packages.end()) {
        m_selected = *claimable;
        setGetEnabled(true);
        deployPackage(m_selected);
        return;
    }
    // With nothing claimable, the first package is displayed but m_selected stays null. The button
    // handler therefore has no record to send, and touching that first package still counts as a
    // new choice.
    setGetEnabled(false);
    if (!m_packages.empty()) {
        deployPackage(m_packages.front());
    } else if (m_grid) {
        // The record was cleared above, so this reload replaces the previous type's items with
        // blank cells.
        m_grid->reloadData();
    }
}

// Shows a package's highlight, description and items. It changes neither m_selected nor the claim
// button; callers set those themselves.
void WelfareScroll::deployPackage(WelfarePackage* package) {
    if (!package) return;
    const CCSize size = package->getContentSize();
    if (!m_highlight && (m_highlight = OutsideLight::create(size))) {
        // Removing the highlight from its parent would otherwise free it while m_highlight still
        // points at it.
        m_highlight->retain();
        m_highlight->ignoreAnchorPointForPosition(false);
        m_highlight->setAnchorPoint(CCPoint(0.5f, 0.5f));
    }
    if (m_highlight) {
        CCNode* parent = package->getParent();
        // Reparenting happens only when the parent differs, so moving between packages of one
        // strip just shifts the highlight.
        if (m_highlight->getParent() != parent) {
            m_highlight->removeFromParentAndCleanup(true);
            if (parent) parent->addChild(m_highlight, 1);
        }
        m_highlight->setContentSize(size);
        // Packages are anchored at their lower left and the highlight at its centre, hence the
        // half sizes. A 100 by 120 package at (14.625, 50) puts it at (64.625, 110).
        m_highlight->setPosition(CCPoint(package->getPositionX() + size.width / 2, package->getPositionY() + size.height / 2));
    }
    const Welfare* record = package->getWelfare();
    // The description is owned by its parent alone, so the pointer is cleared as soon as the node
    // is removed.
    if (m_description) {
        m_description->removeFromParentAndCleanup(true);
        m_description = nullptr;
    }
    if (record && _packageBg) {
        TagParser parser;
        if ((m_description = parser.makeTag(kDescriptionWidth, record->description, false, kDescriptionSize, 0, "Arial", "ffffff"))) {
            const CCSize bg = _packageBg->getContentSize();
            m_description->ignoreAnchorPointForPosition(false);
            m_description->setAnchorPoint(CCPoint(0.5f, 1));
            m_description->setPosition(CCPoint(bg.width / 2, bg.height - kDescriptionDrop));
            _packageBg->addChild(m_description);
        }
    }
    // Must be set before the reload, because gridCellAtIndex reads its items from this record.
    m_gridRecord = record;
    if (m_grid) m_grid->reloadData();
}

void WelfareScroll::setGetEnabled(bool enabled) {
    if (_get) _get->setEnabled(enabled, false, true);
}

// Returns an empty cell rather than null for a missing record or an index past the items. The icon
// and count lists may be shorter than the id list: with three ids and two counts, index 2 gets no
// count and index 3 is blank.
UDPageCell* WelfareScroll::gridCellAtIndex(UDPageViewGrid*, int index) {
    const Welfare* record = m_gridRecord;
    const size_t i = static_cast<size_t>(index);
    if (!record || index < 0 || i >= record->itemIds.size()) return UDPageCell::create();
    const int32_t fallback = i < record->fallbackIconIds.size() ? record->fallbackIconIds[i] : -1;
    BagItemCell* cell = BagItemCell::createArticle(record->itemIds[i], true, fallback, false);
    if (!cell) return UDPageCell::create();
    if (i < record->itemCounts.size()) cell->setCount(record->itemCounts[i]);
    cell->setIdentifier(record->itemIds[i]);
    return cell;
}

void WelfareScroll::pageCellTouchedForTimes(UDPageViewGrid*, UDPageCell* cell, int) {
    // Blank filler cells are not BagItemCell objects, so the cast fails and touching them opens
    // nothing.
    auto* item = dynamic_cast<BagItemCell*>(cell);
    CCNode* parent = getParent();
    if (!item || !parent) return;
    ItemInfoView* tip = ItemInfoView::create(static_cast<int>(item->getArticleId()));
    if (!tip) return;
    // The tip goes to the strip's parent, since as a child of the strip it would be cut off by the
    // clip in visit.
    parent->addChild(tip, 2);
    ccnode_adjust_postion(tip, cell, kTipMargins);
}

WelfarePackage* WelfareScroll::packageAt(CCTouch* touch) const {
    for (WelfarePackage* package : m_packages) {
        if (inside(package, touch)) return package;
    }
    return nullptr;
}

// Accepts a touch anywhere on the strip, but remembers a package only if it is not already
// selected, so touching the selected one again changes nothing.
bool WelfareScroll::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    if (!isVisible() || !touchInSelf(this, pTouch)) return false;
    WelfarePackage* package = packageAt(pTouch);
    m_touched = package != m_selected ? package : nullptr;
    return true;
}

// The choice takes effect when the finger lifts, based on where the touch began rather than where
// it ended.
void WelfareScroll::ccTouchEnded(CCTouch*, CCEvent*) {
    WelfarePackage* package = m_touched;
    m_touched = nullptr;
    if (!package) return;
    m_selected = package;
    deployPackage(package);
    const Welfare* record = package->getWelfare();
    if (!record) CCLOG("no welfare data");
    setGetEnabled(record && record->getState() == WelfareManager::kClaimable);
}

void WelfareScroll::getBtnClicked() {
    const Welfare* record = m_selected ? m_selected->getWelfare() : nullptr;
    // The state is read again at the click, because the record may have changed since the button
    // was enabled. Nothing is marked as claimed here; the look changes only when refresh runs.
    if (!record || record->getState() != WelfareManager::kClaimable) return;
    NetworkLogic::send_message(GameMessageFactory::construct_GET_WELFARE_AWARD_REQ(record->name));
}

// Reads the state from the borrowed record, so the store has to be updated before this is called.
// The button follows only if the matching package is the selected one.
void WelfareScroll::refresh(const std::string& name) {
    for (WelfarePackage* package : m_packages) {
        const Welfare* record = package->getWelfare();
        if (!record || record->name != name) continue;
        package->setState(record->getState());
        if (package == m_selected) setGetEnabled(record->getState() == WelfareManager::kClaimable);
    }
}

// ---- the window

WelfareView* WelfareView::createCCBNode() {
    // Both loaders must be registered before the file is read, since the reader finds them by
    // class name.
    registerLayoutClass<WelfareViewLoader>(kClassName);
    registerLayoutClass<WelfareScrollLoader>(WelfareScroll::kClassName);
    return createFile(kClassName, kFolder);
}

bool WelfareView::hasTypesToShow() { return !shownTypes().empty(); }

WelfareView* WelfareView::open() {
    // Only one window is kept: openedView is set in onEnter and cleared in onExit, so a second
    // call while it is showing returns the same one.
    if (openedView) return openedView;
    WelfareView* view = createCCBNode();
    if (!view) return nullptr;
    view->ignoreAnchorPointForPosition(false);
    view->setAnchorPoint(CCPoint(0.5f, 0.5f));
    view->setPosition(ScreenCenter());
    // Over the window it was opened from, which already dims the screen; a z-order above it keeps
    // the strip on top when a touch raises that window.
    UIHandle::Instance()->addChild(view, kTag, UIHandle::kChildNormal, kZOrder);
    return view;
}

// Names are passed on to the strip only once _scroll is assigned, so the layout has to give the
// scroll before the strip's own members.
bool WelfareView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("scroll", WelfareScroll, _scroll)
    CCB_MEMBER_ASSIGN("close", UDButton, _close)
    // The strip's own members are named in the same file.
    return _scroll && _scroll->onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void WelfareView::onEnter() {
    // The base call enters the children first, so the strip has made its grid before reloadTypes
    // asks it to deploy.
    ccbClass::onEnter();
    openedView = this;
    if (_close) _close->registerMenuHandler(this, menu_selector(WelfareView::close));
    // Returning to the scene later keeps the tabs and the choice already made.
    if (!m_entered) {
        m_entered = true;
        reloadTypes();
    }
}

void WelfareView::onExit() {
    // The check keeps a window that is leaving from clearing the pointer to another that has since
    // opened.
    if (openedView == this) openedView = nullptr;
    if (!MainMenuPage::openedView) {
        if (MainUIPage* page = MainUIPage::existing()) page->move_down_node(true);
    }
    ccbClass::onExit();
}

void WelfareView::close(CCObject* sender) {
    auto* button = dynamic_cast<UDButton*>(sender);
    // Only a button with tag 0 closes the window; any other sender is ignored.
    if (!button || button->getTag() != 0) return;
    ButtonSounds::playEffect(kCloseSound);
    // Removal may drop the last reference while this method is still running on the object. The
    // extra retain holds it, and autorelease hands it back once the current pool drains.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

// The tab to keep is given by name because the old tab objects are destroyed first. If that type
// is no longer offered, the first tab is chosen, and with no tabs m_chosen stays null.
void WelfareView::buildTabs(const std::string& keep) {
    for (WelfareTypeButton* tab : m_tabs) tab->removeFromParentAndCleanup(true);
    m_tabs.clear();
    m_chosen = nullptr;
    m_touchedTab = nullptr;
    // The tabs stand in a row above the strip, left to right in key order.
    const CCSize size = getContentSize();
    float x = 0;
    for (const std::string& type : shownTypes()) {
        WelfareTypeButton* tab = WelfareTypeButton::create(type);
        if (!tab) continue;
        tab->ignoreAnchorPointForPosition(false);
        tab->setAnchorPoint(CCPoint(0, 0));
        tab->setPosition(CCPoint(x, size.height));
        // Each tab starts where the previous one ended plus the gap, so tabs of different widths
        // do not overlap.
        x += tab->getContentSize().width + kTabGap;
        addChild(tab, 1);
        m_tabs.push_back(tab);
        if (type == keep) m_chosen = tab;
    }
    if (!m_chosen && !m_tabs.empty()) m_chosen = m_tabs.front();
    if (m_chosen) m_chosen->setChoosed(true);
}

void WelfareView::reloadTypes() {
    // Copied into a string of its own, as buildTabs removes the tab that holds the name.
    const std::string keep = m_chosen ? m_chosen->getName() : "";
    buildTabs(keep);
    if (!_scroll) return;
    // Packages point into the store, so they are laid out again from what it holds now.
    _scroll->deployForType(m_chosen ? m_chosen->getName() : "");
}

void WelfareView::chooseTab(WelfareTypeButton* tab) {
    // ccTouchEnded passes null when no new tab was touched, and this check absorbs it.
    if (!tab || tab == m_chosen) return;
    if (m_chosen) m_chosen->setChoosed(false);
    m_chosen = tab;
    tab->setChoosed(true);
    if (_scroll) _scroll->deployForType(tab->getName());
}

void WelfareView::refresh(const std::string& name) {
    if (_scroll) _scroll->refresh(name);
}

WelfareTypeButton* WelfareView::tabAt(CCTouch* touch) const {
    for (WelfareTypeButton* tab : m_tabs) {
        if (inside(tab, touch)) return tab;
    }
    return nullptr;
}

// Tabs stand above the window's own height, so they are tested separately from the frame. A touch
// that hits neither is declined, and cocos2d-x then sends no ccTouchEnded for it.
bool WelfareView::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    WelfareTypeButton* tab = tabAt(pTouch);
    m_touchedTab = tab != m_chosen ? tab : nullptr;
    return tab || inside(getChildByTag(kFrameTag), pTouch);
}

void WelfareView::ccTouchEnded(CCTouch*, CCEvent*) {
    WelfareTypeButton* tab = m_touchedTab;
    // Cleared before acting, because the pointer belongs to this touch alone and must not carry
    // over to the next.
    m_touchedTab = nullptr;
    chooseTab(tab);
}
