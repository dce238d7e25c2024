/*
 * Builds the hub window and shows one welfare page at a time beneath a segment bar.
 * initWithSegment loads the sprite sheets, stacks frame, page container, segment bar and strip
 * button, then shows the requested page. After that a segment tap arrives through
 * segmentChoosedAtIndexCallback and goes to showPage, which destroys the current page before
 * building the next. The segment marks are worked out by checkExclamationBySegmentIndex during
 * set-up, and again through onActiveStateChanged for as long as the hub is on stage.
 */
#include "features/activities/welfare/GameActivity.h"

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/CCString.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/SignInData.h"
#include "features/activities/WelfareManager.h"
#include "features/activities/welfare/DegreePackage.h"
#include "features/activities/welfare/GetGiftBag.h"
#include "features/activities/welfare/SignInView.h"
#include "features/activities/welfare/WelfareDaily.h"
#include "features/activities/welfare/WelfareView.h"
#include "gfx/CCLabelTTF.h"
#include "resources/ResManager.h"
#include "ui/MainWindow.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/ButtonSounds.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {
// Loaded in initWithSegment and released in the destructor from this same list, so a sheet added
// here is covered on both sides.
constexpr const char* kSheets[] = {"welfare", "plist/skillView"};
constexpr const char* kSegmentFont = "font/font_label.fnt";
const CCPoint kSegmentPosition(45, 484);
constexpr int kPageCount = 4;
// The welfare strip's entrance sits at the segment row's far end.
constexpr float kStripButtonInset = 110;
constexpr float kStripButtonFontSize = 22;
constexpr int kClickSound = 18;

// Returns at least kPageCount titles: an array of three gives three names and one empty title, and
// a missing array gives four empty ones. The title's position is the page index that showPage
// receives.
std::vector<std::string> segmentTitles() {
    const char* key = Global::Instance()->getAppId() == "applei" ? "welfareSegmentApple" : "welfareSegment";
    std::vector<std::string> titles;
    if (CCArray* all = Strings::Instance()->strArrayForKey(key)) {
        for (unsigned i = 0; i < all->count(); ++i) {
            auto* title = dynamic_cast<CCString*>(all->objectAtIndex(i));
            // An entry that is not a string still takes up a slot, so the titles after it keep
            // their page index.
            titles.push_back(title ? title->getCString() : "");
        }
    }
    // The hub always offers its four pages, named or not.
    while (titles.size() < kPageCount) titles.emplace_back();
    return titles;
}
}  // namespace

GameActivity* GameActivity::create(int segment) {
    auto* hub = new GameActivity();
    if (hub->initWithSegment(segment)) {
        hub->autorelease();
        return hub;
    }
    delete hub;
    return nullptr;
}

GameActivity::~GameActivity() {
    // The manager is asked for with existing() and checked, because it may be gone by the time the
    // hub is destroyed.
    ResManager* resources = ResManager::existing();
    if (!resources) return;
    for (const char* sheet : kSheets) resources->unCacheFileForName(sheet);
}

bool GameActivity::initWithSegment(int segment) {
    if (!init()) return false;
    for (const char* sheet : kSheets) ResManager::shared()->loadIfNotExist(sheet);
    m_frame = MainWindow::createFile("MainWindow", "ccb/ccb/");
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setPosition(CCPoint(win.width / 2, win.height / 2));
    if (m_frame) {
        m_frame->setTitle(Strings::Instance()->strForKey("welfare"));
        m_frame->setCloseCallfuncN(this, callfuncN_selector(GameActivity::close));
        // The hub takes the frame's size, so its centred anchor puts the whole window in the
        // middle of the screen. The strip button's x below is also measured from this width, so
        // the size has to be set first.
        setContentSize(m_frame->getContentSize());
        m_frame->setAnchorPoint(CCPoint(0, 0));
        m_frame->setPosition(CCPoint(0, 0));
        addChild(m_frame);
    }
    m_container = CCNode::create();
    // Draw order is frame at 0, pages at 1, segment bar and strip button at 2, so a page covers
    // the frame without hiding the controls.
    addChild(m_container, 1);
    m_segment = UDStackSegment::create(segmentTitles(), false, 1, kSegmentFont, kSegmentFont, 0, "cm_tab_btn_normal.png",
                                       "cm_tab_btn_selected.png");
    if (m_segment) {
        m_segment->setDelegate(this);
        m_segment->setPosition(kSegmentPosition);
        addChild(m_segment, 2);
    }
    if ((m_stripBtn = UDButton::createWithSpriteFrameName(WelfareTypeButton::kNormalFrame))) {
        const char* title = Strings::Instance()->strForKey("welfarePackages");
        // An empty "welfarePackages" string falls back to the hub's own title, which keeps the
        // button from showing blank.
        if (!*title) title = Strings::Instance()->strForKey("welfare");
        if (CCLabelTTF* label = CCLabelTTF::create(title, "Arial", kStripButtonFontSize)) {
            label->setPosition(CCPoint(m_stripBtn->getContentSize().width / 2, m_stripBtn->getContentSize().height / 2));
            m_stripBtn->addChild(label);
        }
        m_stripBtn->setPosition(CCPoint(getContentSize().width - kStripButtonInset, kSegmentPosition.y));
        m_stripBtn->registerCallFunc(this, callfunc_selector(GameActivity::openWelfareStrip));
        addChild(m_stripBtn, 2);
    }
    // The page is shown directly rather than through the bar, so it appears even when the bar
    // could not be created. The selection that follows is limited to indexes the bar really has.
    showPage(segment);
    if (m_segment && segment >= 0 && segment < m_segment->getSegmentCount()) m_segment->chooseSegmentAtIndex(segment);
    // Stops at sign-in (2): the gift code segment has no award type to check.
    for (int i = 0; i < 3; ++i) checkExclamationBySegmentIndex(i);
    return true;
}

void GameActivity::onEnter() {
    CCNode::onEnter();
    // Balanced by onExit. The notification centre does not retain its observers, so a registration
    // that outlived the hub would leave it calling a destroyed object.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(GameActivity::onActiveStateChanged), ActiveMgr::kActStateChg, nullptr);
    if (m_stripBtn) m_stripBtn->setVisible(WelfareView::hasTypesToShow());
}

void GameActivity::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, ActiveMgr::kActStateChg);
    CCNode::onExit();
}

CCNode* GameActivity::getPage() const {
    // A CCNode has no child array until its first child is added, so the array itself is checked
    // before the count.
    if (!m_container || !m_container->getChildren() || m_container->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<CCNode*>(m_container->getChildren()->objectAtIndex(0));
}

void GameActivity::segmentChoosedAtIndexCallback(UDStackSegment*, int index) { showPage(index); }

// Pages are not kept between visits: the old one is removed with cleanup and the new one starts
// from scratch. An index outside the four pages leaves the container empty.
void GameActivity::showPage(int index) {
    if (!m_container) return;
    m_container->removeAllChildrenWithCleanup(true);
    CCNode* page = nullptr;
    switch (index) {
        case kDailyWelfare: page = WelfareDaily::createCCBNode(); break;
        case kLevelPackages: page = DegreePackage::create(); break;
        case kSignIn: page = SignInView::createCCBNode(); break;
        case kGiftCodes: page = GetGiftBag::createCCBNode(); break;
        default: break;
    }
    if (page) m_container->addChild(page);
}

// An unclaimed award of the segment's type is enough for a mark. Two segments have a second
// source: with no award waiting, sign-in is still marked while today is unsigned, and daily
// welfare while the VIP welfare of the current level is not taken.
void GameActivity::checkExclamationBySegmentIndex(int index) {
    if (!m_segment || index < 0 || index > 2) return;
    // Indexed by segment, so the order has to follow the Segment enum, and the bounds check above
    // has to match its three entries.
    static constexpr int32_t kTypes[] = {ActiveMgr::kLoginRewardType, ActiveMgr::kLevelPackageType, ActiveMgr::kSignInType};
    bool mark = ActiveMgr::Instance()->hasActiveForTypeUngained(kTypes[index]);
    if (!mark && index == kSignIn) mark = !SignInData::Instance()->isSignInByToday();
    if (!mark && index == kDailyWelfare) mark = WelfareManager::Instance()->hasCurLevelVipWelfareUngained();
    if (mark) {
        m_segment->addExclamationMarkAtIndex(index);
    } else {
        m_segment->removeExclamationMarkAtIndex(index);
    }
}

// The notification carries an award id, which is turned into its type and then into the one
// segment to check again. Objects that are not integers, ids without data and other types are
// ignored.
void GameActivity::onActiveStateChanged(CCObject* object) {
    auto* id = dynamic_cast<CCInteger*>(object);
    if (!id) return;
    ActiveMgr* awards = ActiveMgr::Instance();
    if (!awards->getActiveDataForId(id->getValue())) return;
    switch (awards->getActiveTypeByActiveId(id->getValue())) {
        case ActiveMgr::kSignInType: checkExclamationBySegmentIndex(kSignIn); break;
        case ActiveMgr::kLevelPackageType: checkExclamationBySegmentIndex(kLevelPackages); break;
        case ActiveMgr::kLoginRewardType: checkExclamationBySegmentIndex(kDailyWelfare); break;
        default: break;
    }
}

void GameActivity::close(CCNode*) {
    // An open strip is taken down first, so it does not stay on screen after the hub. The hub's
    // own removal comes last because it may destroy this object.
    if (WelfareView* strip = WelfareView::openedView) strip->removeFromParentAndCleanup(true);
    removeFromParentAndCleanup(true);
}

void GameActivity::openWelfareStrip() {
    // Checked again at the tap, since the button's visibility is set in onEnter and the offer may
    // have changed since then.
    if (!WelfareView::hasTypesToShow()) return;
    ButtonSounds::playEffect(kClickSound);
    WelfareView::open();
}
