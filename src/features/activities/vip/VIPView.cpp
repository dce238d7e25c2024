/*
 * Shows the VIP window, which holds either one page per level with its gift package or a list of
 * the current level's privileges. changeViewType builds one of the two under a shared tag;
 * m_pageView is non-null only with the pages and tells later calls which is up. Claiming a gift or
 * using a privilege only sends a request. The screen changes when refreshVipInfo or welfareGetted
 * is called, and these read VIPManager and WelfareManager again, so the managers must be updated
 * before the calls.
 */
#include "features/activities/vip/VIPView.h"

#include <algorithm>
#include <cfloat>

#include "app/Strings.h"
#include "core/CCTouch.h"
#include "core/ccMacros.h"
#include "ext/CCScrollView.h"
#include "features/activities/RechargeCenter.h"
#include "ui/widgets/VIPLabel.h"
#include "features/activities/VIPManager.h"
#include "features/activities/WelfareManager.h"
#include "features/activities/welfare/WelfareCells.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/MailWelfareMessages.h"
#include "ui/AlertView.h"
#include "ui/TagParser.h"
#include "ui/UIHandle.h"
#include "ui/UIHelper.h"
#include "ui/widgets/ButtonSounds.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kOpenSound = 18;
constexpr int kRechargeTag = 34;
constexpr float kPageWidth = 700;
constexpr float kPageHeight = 400;
const CCRect kCellTipMargins(10, 10, 10, 20);
const ccColor3B kBlack{0, 0, 0};
const ccColor3B kDescriptionColour{255, 230, 128};
const ccColor3B kRemainingColour{11, 26, 48};
// What each function adds to the list's height. Two share a row and the rows are 100 apart, so it
// is half of that distance.
constexpr float kRowHeight = 50;

VIPManager* vip() { return VIPManager::Instance(); }
}  // namespace

// One level's page.

VIPDetailNode* VIPDetailNode::createWithLevel(const int& level) {
    registerLayoutClass<VIPDetailNodeLoader>(kClassName);
    if (!WelfareManager::Instance()->getVipWelfare(static_cast<int16_t>(level))) return nullptr;
    VIPDetailNode* page = createFile(kClassName, kFolder);
    if (page && !page->initWithLevel(level)) return nullptr;
    return page;
}

bool VIPDetailNode::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_welfareLabel", CCNode, _welfareLabel)
    CCB_MEMBER_ASSIGN("_packageLabel", CCNode, _packageLabel)
    CCB_MEMBER_ASSIGN("_desc", UDFormatText, _desc)
    CCB_MEMBER_ASSIGN("_getWelfareBtn", UDButton, _getWelfareBtn)
    return false;
}

void VIPDetailNode::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (_getWelfareBtn) _getWelfareBtn->registerCallFunc(this, callfunc_selector(VIPDetailNode::getWelfareBtnClicked));
}

// Looked up on each use instead of being kept, so the state read is the manager's current one.
// Null if it has no package for the level.
const Welfare* VIPDetailNode::package() const { return WelfareManager::Instance()->getVipWelfare(static_cast<int16_t>(m_level)); }

bool VIPDetailNode::initWithLevel(int level) {
    m_level = level;
    const Welfare* gift = package();
    if (!gift) return false;
    if (_desc && !gift->description.empty()) _desc->setText(gift->description, true, 18);
    const std::string digits = std::to_string(level);
    welfare::setLabelText(_welfareLabel, "VIP" + digits + welfare::text("vipWelfare"));
    welfare::setLabelText(_packageLabel, "VIP" + digits + welfare::text("vipPackage"));
    if (_getWelfareBtn) _getWelfareBtn->setEnabled(gift->getState() == WelfareManager::kClaimable, false, true);
    // One row of five cells. The page is its own grid delegate and answers from the package, so
    // m_level must be set before the grid asks.
    if ((m_grid = UDPageViewGrid::create(1, 5, this, -1, 6, 10))) {
        m_grid->setTouchEnabled(false);
        m_grid->setPosition(CCPoint(193, -20));
        addChild(m_grid);
    }
    return true;
}

// Only asks the server. The button and the cells stay as they are until welfareGetted or
// refreshContent is called.
void VIPDetailNode::getWelfareBtnClicked() {
    if (const Welfare* gift = package()) NetworkLogic::send_message(GameMessageFactory::construct_GET_WELFARE_AWARD_REQ(gift->name));
}

// Expects the manager to hold the new state already: the button is set from it, and the reload
// rebuilds the cells, which then get the claimed mark. Without a package the button is left as it
// was.
void VIPDetailNode::welfareGetted() {
    const Welfare* gift = package();
    if (_getWelfareBtn && gift) _getWelfareBtn->setEnabled(gift->getState() == WelfareManager::kClaimable, false, true);
    if (m_grid) {
        m_grid->reloadData();
        m_grid->setTouchEnabled(false);  // a reload turns it back on
    }
}

// Unlike in welfareGetted, a missing package disables the button here.
void VIPDetailNode::refreshContent() {
    const Welfare* gift = package();
    if (_getWelfareBtn) _getWelfareBtn->setEnabled(gift && gift->getState() == WelfareManager::kClaimable, false, true);
    if (m_grid) {
        m_grid->reloadData();
        m_grid->setTouchEnabled(false);  // a reload turns it back on
    }
}

UDPageCell* VIPDetailNode::gridCellAtIndex(UDPageViewGrid*, int index) {
    const Welfare* gift = package();
    if (!gift || index < 0) return nullptr;
    const size_t n = gift->itemIds.size();
    // The three lists run in parallel, one entry per item. If their lengths differ, no cell is
    // made at all, since ids, counts and icons could no longer be matched.
    if (gift->itemCounts.size() != n || gift->fallbackIconIds.size() != n || static_cast<size_t>(index) >= n) return nullptr;
    const size_t i = static_cast<size_t>(index);
    BagItemCell* cell = BagItemCell::createArticle(gift->itemIds[i], true, gift->fallbackIconIds[i], false);
    if (!cell) return nullptr;
    cell->setCount(gift->itemCounts[i]);
    cell->setIdentifier(gift->itemIds[i]);
    if (gift->getState() == WelfareManager::kClaimed) {
        if (CCSprite* got = CCSprite::createWithSpriteFrameName("gift_got.png")) {
            got->setPosition(CCPoint(cell->getContentSize().width / 2, cell->getContentSize().height / 2));
            cell->addChild(got, 1);
        }
    }
    return cell;
}

void VIPDetailNode::pageCellTouchedForTimes(UDPageViewGrid*, UDPageCell* cell, int) {
    if (!cell) return;
    ItemInfoView* tip = ItemInfoView::create(static_cast<int>(cell->getIdentifier()));
    if (!tip) return;
    UIHandle::Instance()->addChild(tip);
    ccnode_adjust_postion(tip, cell, kCellTipMargins);
}

// The privileges page.

VIPFeatureNode* VIPFeatureNode::create() {
    auto* node = new VIPFeatureNode();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

VIPFeatureNode::~VIPFeatureNode() = default;

bool VIPFeatureNode::init() {
    if (!CCNode::init()) return false;
    setContentSize(CCSize(800, 390));
    if ((m_scroll = CCScrollView::create(getContentSize()))) {
        m_scroll->setDirection(kCCScrollViewDirectionVertical);
        addChild(m_scroll);
    }
    refreshContent();
    return true;
}

void VIPFeatureNode::onExit() {
    // An alert opened by functionClicked may still point at this node; removing it keeps its
    // callback from reaching a destroyed one.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    CCNode::onExit();
}

// The buttons carry their place in the function list as their tag. Descriptions and badges share
// the container but keep cocos2d's default tag of -1, so an index from 0 up finds a button.
UDButton* VIPFeatureNode::functionButton(int index) const {
    return m_scroll ? dynamic_cast<UDButton*>(m_scroll->getContainer()->getChildByTag(index)) : nullptr;
}

void VIPFeatureNode::refreshContent() {
    if (!m_scroll) return;
    CCNode* container = m_scroll->getContainer();
    container->removeAllChildrenWithCleanup(true);
    const VIPInfo* info = vip()->getCurLevelVipInfo();
    if (!info || info->getVipFuncs().empty()) return;
    const auto& functions = info->getVipFuncs();
    const float width = m_scroll->getViewSize().width;
    // Five functions give 5 * 50 + 45 = 295: the rows lie at 235, 135 and 35, and the odd last one
    // gets a row of its own.
    const float height = static_cast<float>(functions.size()) * kRowHeight + 45;
    m_scroll->setContentSize(CCSize(width, height));
    // Puts the top of the list at the top of the view, whether it is shorter or longer: with a
    // view of 390, a height of 295 gives 95 and one of 445 gives -55.
    m_scroll->setContentOffset(CCPoint(0, m_scroll->getViewSize().height - height), false);
    const int level = vip()->getCurVipLevel();
    for (size_t i = 0; i < functions.size(); ++i) {
        const VipBaseFunction* function = functions[i].get();
        if (!function) continue;
        UDButton* button = UDButton::createWithSpriteFrameName("common_button_normal.png");
        if (!button) button = UDButton::create();
        button->setTag(static_cast<int>(i));
        button->setColdTime(1000);
        button->registerMenuHandler(this, menu_selector(VIPFeatureNode::functionClicked));
        // Two columns: with a width of 800, even indexes are at 200 and odd ones at 600.
        const float x = width * 0.25f + (i % 2 ? width * 0.5f : 0);
        const float y = height - (static_cast<float>(i / 2) * 100 + 60);
        button->setPosition(CCPoint(x, y));
        const CCSize size = button->getContentSize();
        if (CCNode* title = welfare::fontLabel(function->text1, "font/font_button.fnt")) {
            title->setPosition(CCPoint(size.width / 2, size.height / 2));
            button->addChild(title);
        }
        if (CCNode* description = welfare::fontLabel(function->text2, "font/font_label.fnt")) {
            if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(description)) rgba->setColor(kDescriptionColour);
            description->setAnchorPoint(CCPoint(1, 0.5f));
            description->setPosition(CCPoint(x - size.width / 2 - 15, y));
            container->addChild(description);
        }
        const int32_t used = vip()->getUsedTimesForVipFunc(function->name);
        if (level == 0 || used == function->value) button->setEnabled(false, false, true);
        // The badge shows what is left: 3 allowed and 1 used gives 2. A value of -1, which
        // functionClicked sends without asking, gets none.
        if (function->value > 0 && used < function->value) {
            if (CCSprite* badge = CCSprite::createWithSpriteFrameName("ctrl_slider_tap_button.png")) {
                badge->setAnchorPoint(CCPoint(0, 0.5f));
                badge->setPosition(CCPoint(x + size.width / 2 + 20, y));
                if (CCNode* left = welfare::fontLabel(std::to_string(function->value - used), "font/font_number.fnt")) {
                    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(left)) rgba->setColor(kRemainingColour);
                    left->setPosition(CCPoint(badge->getContentSize().width / 2, badge->getContentSize().height / 2));
                    badge->addChild(left);
                }
                container->addChild(badge);
            }
        }
        // The tag is the index into the function list, by which functionClicked finds the function
        // again. Null entries are skipped but keep their index, so tags and list stay in step.
        container->addChild(button, 1, static_cast<int>(i));
    }
}

// A click either sends at once or goes through a confirmation. The list is read again by the
// button's tag, with its bounds checked, because the level's functions may have changed since the
// buttons were made.
void VIPFeatureNode::functionClicked(CCObject* sender) {
    // Cleared first, so a click that ends early can't leave the key of an earlier one behind.
    m_pendingKey.clear();
    const VIPInfo* info = vip()->getCurLevelVipInfo();
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!info || !button || button->getTag() < 0) return;
    const auto& functions = info->getVipFuncs();
    if (static_cast<size_t>(button->getTag()) >= functions.size() || !functions[static_cast<size_t>(button->getTag())]) return;
    const VipBaseFunction& function = *functions[static_cast<size_t>(button->getTag())];
    // The alert's callback takes no argument, so the chosen function is passed on in this member.
    m_pendingKey = function.name;
    // -1 skips the count and the confirmation. Other values ask first and show the uses left, and
    // a function with none left is ignored.
    if (function.value == -1) {
        useVipFunction();
        return;
    }
    const int32_t used = vip()->getUsedTimesForVipFunc(function.name);
    if (used >= function.value) return;
    const std::string text = welfare::fillFormat(welfare::text("vipFuncUseTimes"), {std::to_string(function.value - used)});
    AlertView::Instance()->show(text.c_str(), this, callfunc_selector(VIPFeatureNode::useVipFunction), true);
}

void VIPFeatureNode::useVipFunction() {
    if (!m_pendingKey.empty()) NetworkLogic::send_message(GameMessageFactory::construct_USE_VIP_FUNCTION_REQ(m_pendingKey));
}

// The window.

VIPView* VIPView::createCCBNode() {
    registerLayoutClass<VIPViewLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

bool VIPView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_background", CCScale9Sprite, _background)
    CCB_MEMBER_ASSIGN("_progressBar", RatioBar, _progressBar)
    CCB_MEMBER_ASSIGN("close", UDButton, _close)
    CCB_MEMBER_ASSIGN("recharge", UDButton, _recharge)
    CCB_MEMBER_ASSIGN("leftBtn", UDButton, _leftBtn)
    CCB_MEMBER_ASSIGN("rightBtn", UDButton, _rightBtn)
    return false;
}

void VIPView::onNodeLoaded(CCNode*, CCNodeLoader*) {
    m_pageCount = WelfareManager::Instance()->getVipWelfareCount();
    if (_close) _close->registerCallFunc(this, callfunc_selector(VIPView::closeClicked));
    if (_recharge) _recharge->registerCallFunc(this, callfunc_selector(VIPView::rechargeClicked));
    if (_leftBtn) _leftBtn->registerMenuHandler(this, menu_selector(VIPView::changePageCallBack));
    if (_rightBtn) _rightBtn->registerMenuHandler(this, menu_selector(VIPView::changePageCallBack));
    if ((m_badge = VIPLabel::create(0))) {
        // The badge reads the level through this function, so nothing else here has to pass it a
        // new one.
        m_badge->setLevelSource([]() -> int { return VIPManager::shared()->getCurVipLevel(); });
        m_badge->setPosition(CCPoint(95, 506.6f));
        addChild(m_badge, 2);
    }
    setLevelProgress();
    addRechargeTipLabel();
    changeViewType(0);
}

void VIPView::onEnter() {
    ccbClass::onEnter();
    openedView = this;
}

void VIPView::onExit() {
    // Checked because another VIPView may have entered before this one leaves; its pointer must
    // stay.
    if (openedView == this) openedView = nullptr;
    ccbClass::onExit();
}

// Touches are claimed only inside the window's own rectangle, compared in its local coordinates so
// its position and scale don't matter.
bool VIPView::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!touch) return false;
    return CCRect(0, 0, getContentSize().width, getContentSize().height).containsPoint(convertToNodeSpace(touch->getLocation()));
}

// Shows 300 of 1000 as "300/1000" and a bar ratio of 0.3. At the top level only the needed amount
// is written and the bar is full. The label is made on the first call and only gets new text
// later.
void VIPView::setLevelProgress() {
    VIPManager* standing = vip();
    const int32_t current = standing->getCurRechargeGoldingot();
    const int32_t needed = standing->getNextRechargeGoldingot();
    const bool full = standing->isVipLevelFull();
    const std::string text = full ? std::to_string(needed) : std::to_string(current) + "/" + std::to_string(needed);
    if (!m_progressLabel && (m_progressLabel = welfare::fontLabel(text, "font/font_label.fnt"))) {
        m_progressLabel->setPosition(CCPoint(340, 457));
        addChild(m_progressLabel, 3);
    }
    welfare::setLabelText(m_progressLabel, text);
    if (!_progressBar) return;
    // A needed amount of 0 counts as full, which also avoids dividing by zero.
    const float ratio = full || needed == 0 ? 1.0f : static_cast<float>(current) / static_cast<float>(needed);
    _progressBar->setRatio(ratio, false);
    if (current == 0) {
        _progressBar->setVisible(false);
    } else if (_progressBar->getContentSize().width >= FLT_EPSILON) {
        _progressBar->setVisible(true);
    }
}

void VIPView::addRechargeTipLabel() {
    removeChildByTag(kTipTag, true);
    VIPManager* standing = vip();
    const int32_t missing = standing->getNextRechargeGoldingot() - standing->getCurRechargeGoldingot();
    const std::string next = std::to_string(standing->getNextVipLevel());
    std::string text;
    if (standing->isVipLevelFull()) {
        text = welfare::text("topVipLevel");
    } else if (standing->getCurVipLevel() > 0) {
        text = welfare::fillFormat(welfare::text("vipRechargeTip"), {std::to_string(standing->getCurVipLevel()), std::to_string(missing), next});
    } else {
        // Below level 1 there is no current level to name, so this text takes two values rather
        // than three: with 300 of 1000 they are 700 and the next level.
        text = welfare::fillFormat(welfare::text("notVip"), {std::to_string(missing), next});
    }
    TagParser parser;
    TagNode* tip = parser.makeTag(700, text, true, 0, 3, "Arial", "ffffff");
    if (!tip) return;
    tip->setTextStroke(kBlack, kBlack);
    tip->setAnchorPoint(CCPoint(0, 0.5f));
    tip->setPosition(CCPoint(170, 506));
    addChild(tip, 0, kTipTag);
}

void VIPView::changeViewType(int type) {
    // Both contents sit under kContentTag, so this removes whichever is up. m_pageView would then
    // dangle, hence the reset; it stays null for type 1.
    removeChildByTag(kContentTag, true);
    m_pageView = nullptr;
    if (type == 0) {
        if (_leftBtn) _leftBtn->setVisible(true);
        if (_rightBtn) _rightBtn->setVisible(true);
        if (_background) _background->setContentSize(CCSize(820, 360));
        if (!(m_pageView = UDPageView::create(CCSize(kPageWidth, kPageHeight), m_pageCount, false))) return;
        m_pageView->setPageViewDelegate(this);
        m_pageView->ignoreAnchorPointForPosition(false);
        m_pageView->setAnchorPoint(CCPoint(0.5f, 0));
        m_pageView->setPosition(CCPoint(getContentSize().width / 2, 25));
        addChild(m_pageView, 1, kContentTag);
        // Levels start at 1, pages at 0: level 3 lies at x 1400 and carries tag 3, by which
        // detailForLevel finds it. A level without a page leaves its slot empty, so the others
        // keep their places.
        for (int level = 1; level <= m_pageCount; ++level) {
            VIPDetailNode* page = VIPDetailNode::createWithLevel(level);
            if (!page) continue;
            CCLOG("vip detail level %d", level);
            page->ignoreAnchorPointForPosition(false);
            page->setAnchorPoint(CCPoint(0, 1));
            page->setPosition(CCPoint((level - 1) * kPageWidth, kPageHeight));
            m_pageView->getContainer()->addChild(page, 0, level);
        }
        // Opens at least at the current level's page: level 3 gives page 2, but a later page
        // already held, say 4, is kept. Level 0 gives -1, which loses to a page of 0 or more.
        m_curPage = std::max(m_curPage, vip()->getCurVipLevel() - 1);
        m_pageView->switchToPage(m_curPage, false);
        updateArrows();
    } else if (type == 1) {
        if (_leftBtn) _leftBtn->setVisible(false);
        if (_rightBtn) _rightBtn->setVisible(false);
        if (_background) _background->setContentSize(CCSize(820, 390));
        VIPFeatureNode* features = VIPFeatureNode::create();
        if (!features) return;
        features->ignoreAnchorPointForPosition(false);
        features->setAnchorPoint(CCPoint(0.5f, 1));
        features->setPosition(CCPoint(getContentSize().width / 2, _background ? _background->getPositionY() : 0));
        addChild(features, 1, kContentTag);
    }
}

VIPFeatureNode* VIPView::getFeatureNode() { return dynamic_cast<VIPFeatureNode*>(getChildByTag(kContentTag)); }

VIPDetailNode* VIPView::detailForLevel(int level) {
    if (!m_pageView || level <= 0) return nullptr;
    return dynamic_cast<VIPDetailNode*>(m_pageView->getContainer()->getChildByTag(level));
}

// The page number is taken from the page view's report; changePageCallBack only asks for the
// switch and leaves m_curPage alone.
void VIPView::pageChangeCallBack(UDPageView*, int page) {
    m_curPage = page;
    updateArrows();
}

// With five pages, left is off at page 0 and right at page 4.
void VIPView::updateArrows() {
    if (_leftBtn) _leftBtn->setEnabled(m_curPage >= 1, false, true);
    if (_rightBtn) _rightBtn->setEnabled(m_curPage < m_pageCount - 1, false, true);
}

void VIPView::changePageCallBack(CCObject* sender) {
    if (!m_pageView) return;
    if (sender == _leftBtn && m_curPage > 0) {
        m_pageView->switchToPage(m_curPage - 1, true);
    } else if (sender == _rightBtn && m_curPage < m_pageCount - 1) {
        m_pageView->switchToPage(m_curPage + 1, true);
    }
}

void VIPView::refreshVipInfo(const bool& levelChanged, const bool& rechargeChanged) {
    if (!levelChanged && !rechargeChanged) return;
    setLevelProgress();
    addRechargeTipLabel();
    if (!levelChanged) return;
    const int level = vip()->getCurVipLevel();
    if (m_pageView) {
        m_pageView->switchToPage(level, true);
        // Only pages up to the new level are refreshed; later ones keep their state.
        for (int n = 1; n <= level; ++n) {
            CCLOG("will refresh vip detail node %d", n);
            if (VIPDetailNode* page = detailForLevel(n)) page->refreshContent();
        }
    } else if (VIPFeatureNode* features = getFeatureNode()) {
        features->refreshContent();
    }
}

// Does nothing while the privileges are shown or if the level has no page.
void VIPView::welfareGetted(int level) {
    if (VIPDetailNode* page = detailForLevel(level)) page->welfareGetted();
}

// Removes by tag, so the window must have been added to UIHandle under kTag.
void VIPView::closeClicked() { UIHandle::Instance()->removeChildByTag(kTag, true); }

void VIPView::rechargeClicked() {
    CCLOG("rechargeClicked");
    ButtonSounds::playEffect(kOpenSound);
    if (RechargeCenter* centre = RechargeCenter::createInstance()) {
        UIHandle::Instance()->addChildWithShader(centre, kRechargeTag, 0, true, UIHandle::kChildNormal, true);
    }
}
