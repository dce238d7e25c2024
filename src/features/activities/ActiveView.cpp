/*
 * Builds the activities window: a row of tabs over a shared grid, plus the cells for calendar
 * entries and world bosses. Entering the window registers it with the calendar data and the
 * notification centre, then opens the daily tab; leaving undoes those registrations. Switching
 * tabs goes through openSegByIndex, which either fills the grid from local calendar data or sends
 * a request. The grid pulls its cells back from this class, with m_tab deciding whether they come
 * from m_items or from the boss list, so m_tab must be right before a reload. Touching a cell
 * opens a detail dialog.
 */
#include "features/activities/ActiveView.h"

#include <cstdio>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/CCString.h"
#include "core/ccMacros.h"
#include "features/activities/ActiveDetailDialog.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/ActivityUi.h"
#include "features/activities/DailyActiveView.h"
#include "features/activities/LivenessView.h"
#include "features/activities/MarketActive.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/HudWindows.h"
#include "hud/MainUIPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "roles/TipText.h"
#include "ui/UIHandle.h"
#include "ui/widgets/GraySprite.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// The award type whose claimable awards mark each tab; -1 never marks.
constexpr int16_t kTabActiveTypes[ActiveView::kTabCount] = {20015, -1, -1, -1, -1, ActiveMgr::kAnyType};
constexpr float kSegmentX = 40;
constexpr float kSegmentY = 466;
constexpr float kCalendarGridW = 780;
constexpr float kCalendarGridH = 375;
constexpr float kBossGridH = 370;
// Moves the grid this far below the middle of its host.
constexpr float kGridDrop = 20;
constexpr int kCalendarColumns = 4;
constexpr int kBossColumns = 3;
// Three boss cells of 260 fill the 780 grid width exactly; four entry cells of 190 take 760 of it.
constexpr float kBossCellW = 260, kBossCellH = 220;
constexpr float kEntryCellW = 190, kEntryCellH = 200;
constexpr float kPowerX = 15, kPowerY = 430;
constexpr float kPowerLabelX = 50;
constexpr float kPowerButtonX = 230;
const ccColor3B kRed = {255, 0, 0};
const ccColor3B kGreen = {0, 255, 0};
const ccColor3B kWhite = {255, 255, 255};

// Without a hero or its info the level is 0, so an entry with a start level above 0 shows as
// locked.
int heroLevel() {
    Hero* hero = Hero::Instance();
    return hero && hero->getInfo() ? hero->getInfo()->getLevel() : 0;
}

std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}
}  // namespace

// Cells.

ActiveCell* ActiveCell::create(const ActivityItem* entry) {
    // Null data or a failed init gives null. A good cell is autoreleased, so the caller must add
    // it to a parent or retain it.
    if (!entry) return nullptr;
    auto* cell = new ActiveCell();
    if (!cell->initWithEntry(*entry)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool ActiveCell::initWithEntry(const ActivityItem& entry) {
    if (!UDButton::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    setClipToBound(false);
    m_instanceId = entry.getTypeValue();
    // The cell keeps the key and not the entry pointer; openDetail looks the entry up again by
    // this key.
    m_key = entry.getKey();
    const bool levelOk = heroLevel() >= entry.getStartLevel();
    const bool timeOk = entry.isTimeSuit();

    char frame[64];
    // Icons of 0 or below fall back to picture 1. Icon 7 gives the suffix 07, and 12 gives 12.
    std::snprintf(frame, sizeof frame, "huodong_kuang01_neibu_pic_%02d.png", entry.getIcon() <= 0 ? 1 : entry.getIcon());
    CCSpriteFrame* pictureFrame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
    // The frame is looked up first so that a missing picture gives an empty sprite rather than a
    // request for a frame that is not there.
    m_picture = pictureFrame ? GraySprite::createWithSpriteFrameName(frame) : GraySprite::create();
    if (m_picture) {
        m_picture->setAnchorPoint(CCPoint(0.5f, 0));
        m_picture->setPosition(CCPoint(kWidth / 2, 0));
        addChild(m_picture);
    }
    CCSprite* box = activityui::frameSprite("money_box.png");
    box->setAnchorPoint(CCPoint(0.5f, 0));
    box->setPosition(CCPoint(kWidth / 2, 10));
    addChild(box, 1);
    const CCSize boxSize = box->getContentSize();
    if (CCLabelBMFont* name = activityui::bitmap(entry.getName(), activityui::kLabelFont)) {
        name->setScale(0.9f);
        name->setPosition(CCPoint(boxSize.width / 2, boxSize.height / 2));
        box->addChild(name);
    }

    // Either failed condition greys the picture, and each adds its own red note below, so the
    // player sees every reason that applies.
    m_grey = !levelOk || !timeOk;
    if (m_picture) m_picture->setGray(m_grey);
    if (!levelOk) {
        CCSprite* lock = CCSprite::create("png/lock_icon.png");
        if (lock) {
            lock->setPosition(CCPoint(13, boxSize.height / 2));
            box->addChild(lock);
        }
        m_note = std::to_string(entry.getStartLevel()) + activityui::text("level") + activityui::text("open");
        if (CCLabelTTF* note = activityui::arial(m_note, 20, kRed)) {
            note->setPosition(CCPoint(kWidth / 2, kHeight / 2));
            addChild(note, 2);
        }
    }
    if (!timeOk) {
        // Below the level reason when both hold.
        const std::string hours = entry.getBeginTime() + "~" + entry.getEndTime() + activityui::text("open");
        // m_note collects the text shown on the cell. With both reasons it holds the level line, a
        // line break and then the hours.
        m_note += (m_note.empty() ? "" : "\n") + hours;
        if (CCLabelTTF* note = activityui::arial(hours, 20, kRed)) {
            const float room = (m_picture ? m_picture->getContentSize().width : kWidth) - 10;
            const float width = note->getContentSize().width;
            // Slightly wide text is left alone. With a picture 190 wide the room is 180: a text of
            // 188 is only 8 over and keeps its size, while one of 200 is 20 over and is squeezed
            // to 0.9.
            if (width - room > 10) note->setScaleX(room / width);
            note->setPosition(CCPoint(kWidth / 2, kHeight / 2 - 30));
            addChild(note, 2);
        }
    }
    if (levelOk && timeOk) {
        // The badge shows the uses left: 3 allowed and 1 used shows 2. A total of 0, or one that
        // is used up, gets no badge.
        if (entry.getAllCount() > 0 && entry.getCurUseCount() < entry.getAllCount()) {
            m_note = std::to_string(entry.getAllCount() - entry.getCurUseCount());
            CCSprite* badge = activityui::frameSprite("huodong_kuang01_quan.png");
            badge->setPosition(CCPoint(boxSize.width, boxSize.height / 2));
            box->addChild(badge);
            if (CCLabelBMFont* left = activityui::bitmap(m_note, activityui::kLabelFont)) {
                left->setScale(0.7f);
                const CCSize badgeSize = badge->getContentSize();
                left->setPosition(CCPoint(badgeSize.width / 2 - 1, badgeSize.height / 2));
                badge->addChild(left);
            }
        }
        if (entry.getSign() != 0) {
            CCSprite* signed_ = activityui::frameSprite("huodong_kuang_sign_baoming.png");
            signed_->setAnchorPoint(CCPoint(0, 1));
            signed_->setPosition(CCPoint(0, kHeight));
            addChild(signed_, 3);
        }
    }
    return true;
}

// Tests in order: alive, no refresh time, refresh still ahead today, then killed. With a refresh
// at 20:05, 19:59 gives the 20:05 text and 20:05 itself already gives killed, because the minute
// must be strictly smaller.
WorldBossCell::Status WorldBossCell::statusAt(const WorldBossRuntimeData& boss, int hour, int minute) {
    if (boss.value4 != 0) return {activityui::text("bossAlive", "alive"), kGreen};
    const int refreshHour = boss.value2;
    const int refreshMinute = boss.value3;
    // Hour 0 with minute 0 means no time is known, so a refresh at exactly midnight cannot be told
    // from that.
    if (refreshHour == 0 && refreshMinute == 0) return {"--:--", kWhite};
    if (refreshHour > hour || (refreshHour == hour && minute < refreshMinute)) {
        return {twoDigits(refreshHour) + ":" + twoDigits(refreshMinute) + activityui::text("bossAlive", "refresh"), kWhite};
    }
    return {activityui::text("bossAlive", "killed"), kRed};
}

WorldBossCell* WorldBossCell::create(const WorldBossRuntimeData* boss) {
    if (!boss) return nullptr;
    auto* cell = new WorldBossCell();
    if (!cell->initWithBoss(*boss)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool WorldBossCell::initWithBoss(const WorldBossRuntimeData& boss) {
    if (!UDButton::init()) return false;
    CCSprite* back = activityui::frameSprite("boss_back.png");
    // Falls back to the class's own size if the background has no width, so the cell still has an
    // area for layout and touch.
    const CCSize size = back->getContentSize().width > 0 ? back->getContentSize() : CCSize(kWidth, kHeight);
    setContentSize(size);
    setClipToBound(false);
    back->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(back);
    std::string picture = boss.text1 + ".png";
    // A boss whose picture is not in the frame cache is shown with the first boss's picture.
    if (!CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(picture.c_str())) picture = "boss_01.png";
    CCSprite* image = activityui::frameSprite(picture.c_str());
    image->setAnchorPoint(CCPoint(0.5f, 0));
    image->setPosition(CCPoint(size.width / 2, 50));
    addChild(image, 1);
    CCSprite* nameBox = activityui::frameSprite("jineng_text_box_01.png");
    nameBox->setPosition(CCPoint(size.width / 2, 45));
    addChild(nameBox, 2);
    if (CCLabelTTF* name = activityui::arial(boss.text2, 22, kWhite)) {
        name->setPosition(CCPoint(nameBox->getContentSize().width / 2, nameBox->getContentSize().height / 2));
        nameBox->addChild(name);
    }
    // The status is worked out once, while the cell is built. It does not change as time passes; a
    // new cell has to be made to show a later state.
    const std::tm now = ActivityItem::getTimeInfo();
    const Status status = statusAt(boss, now.tm_hour, now.tm_min);
    m_status = status.text;
    if (CCLabelTTF* line = activityui::arial(status.text, 22, status.colour)) {
        line->setAnchorPoint(CCPoint(0.5f, 0));
        line->setPosition(CCPoint(size.width / 2, 5));
        addChild(line, 2);
    }
    if (CCLabelBMFont* level = activityui::bitmap("LV" + std::to_string(boss.value1), activityui::kButtonFont)) {
        level->setPosition(CCPoint(20, size.height * 0.6f));
        addChild(level, 2);
    }
    return true;
}

// The window.

ActiveView::ActiveView() = default;

ActiveView::~ActiveView() {
    // Only a window that loaded the sheet in onEnter gives it up, so a view created and dropped
    // without being shown leaves the cache alone.
    if (m_sheetLoaded) ResManager::Instance()->unCacheFileForName(kSheet);
}

ActiveView* ActiveView::createView() {
    // Only one window may be open. openedView is set in onEnter, so a view that was created but
    // not yet entered does not block a second one.
    if (openedView) return nullptr;
    // The loader has to be registered before createFile reads the layout, which refers to the
    // class by this name.
    registerLayoutClass<ActiveViewLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

ActiveView* ActiveView::openView() {
    ActiveView* view = createView();
    if (!view) return nullptr;
    hud::centre(view);
    UIHandle::Instance()->addChildWithShader(view);
    return view;
}

bool ActiveView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_background", CCSprite, _background)
    CCB_MEMBER_ASSIGN("close", UDButton, _close)
    CCB_MEMBER_ASSIGN("_livenessBtn", UDButton, _livenessBtn)
    return false;
}

void ActiveView::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    // Runs once the layout's members are assigned. Each is checked first, since a layout may lack
    // a button.
    if (_close) _close->registerCallFunc(this, callfunc_selector(ActiveView::close));
    if (!_livenessBtn) return;
    _livenessBtn->registerCallFunc(this, callfunc_selector(ActiveView::openLiveness));
    CCArray* children = _livenessBtn->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        // The caption is found by its type among the button's direct children, so every text label
        // placed there gets the liveness text.
        if (auto* caption = dynamic_cast<CCLabelTTF*>(children->objectAtIndex(i))) {
            caption->setString(activityui::text(activityui::kLabelDictionary, "liveness").c_str());
        }
    }
}

void ActiveView::onEnter() {
    ccbClass::onEnter();
    // Loaded when the window first shows, not when a layout check only reads it.
    if (!m_sheetLoaded) {
        ResManager::Instance()->loadIfNotExist(kSheet);
        ActivityDataManager::updateToday();
        m_sheetLoaded = true;
    }
    // Set before the tab is opened at the end, so code run from there already finds this window as
    // the open one.
    openedView = this;
    ActivityDataManager* calendar = ActivityDataManager::Instance();
    calendar->setActivityView(this);
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    // Both notices end in checkAllMarks: state changes are filtered by id first, claimed awards
    // are not. onExit drops both observers.
    centre->addObserver(this, callfuncO_selector(ActiveView::onStateChanged), ActiveMgr::kActStateChg, nullptr);
    centre->addObserver(this, callfuncO_selector(ActiveView::onMarksChanged), ActiveMgr::kAwardGained, nullptr);
    // The server data is requested only once the calendar has entries of its own.
    if (calendar->getDataCount() > 0) calendar->requestServerData();
    // onEnter can run again for the same window, so the tab row is built once and kept.
    if (!m_segment) {
        m_segment = UDStackSegment::create(activityui::textsOf(Strings::shared()->strArrayForKey("activitySeg")), false,
                                           1.0f, activityui::kLabelFont, activityui::kLabelFont, 1,
                                           "cm_tab_btn_normal.png", "cm_tab_btn_selected.png");
        if (m_segment) {
            m_segment->setPosition(CCPoint(kSegmentX, kSegmentY));
            m_segment->setDelegate(this);
            addChild(m_segment, 1);
        }
    }
    checkAllMarks();
    openSegByIndex(kDailyTab);
}

void ActiveView::onExit() {
    // The comparisons here and below make sure this window clears only its own registration and
    // not that of another window that has taken its place.
    if (openedView == this) openedView = nullptr;
    ActivityDataManager* calendar = ActivityDataManager::Instance();
    if (calendar->getActivityView() == this) calendar->activityViewClosed();
    activityui::hideWaiting();
    MainUIPage::_showDailyActiveView = false;
    // Without this the centre would go on calling a window that has left the screen.
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    ccbClass::onExit();
}

void ActiveView::close() { UIHandle::Instance()->closeViews(); }

void ActiveView::openSegByIndex(int tab) {
    // Opening the current tab again does nothing, so its data is not reloaded or requested a
    // second time.
    if (tab < 0 || tab >= kTabCount || tab == m_tab) return;
    // Stored before the segment is selected: if that selection calls back here with the same tab,
    // the check above ends the call instead of recursing. loadView and the grid callbacks read it
    // too.
    m_tab = static_cast<uint8_t>(tab);
    if (m_segment && m_segment->getSelectedIndex() != tab) m_segment->chooseSegmentAtIndex(tab);
    // The old daily view is removed on every switch, and a new one is made only when the daily tab
    // opens.
    if (DailyActiveView* daily = once_singleton<DailyActiveView>::singleton) daily->removeFromParentAndCleanup(true);
    CCNode* host = _background ? static_cast<CCNode*>(_background) : this;
    if (_livenessBtn) _livenessBtn->setVisible(tab == kDailyTab);
    switch (tab) {
    case kDailyTab:
        if (DailyActiveView* daily = DailyActiveView::create()) host->addChild(daily, 1);
        if (m_grid) m_grid->setVisible(false);
        openPowerView(false);
        break;
    case kBossTab:
        // Only the request goes out here. The grid takes on its boss layout in
        // refreshWorldBossData, once the list is there to show.
        NetworkLogic::send_message(GameMessageFactory::construct_GET_WORLD_BOSS_INFO_REQ());
        activityui::showWaiting();
        if (m_grid) m_grid->setVisible(true);
        openPowerView(false);
        break;
    case kOperationalTab:
        // The operational activities come in their own window, named by the server's segments.
        NetworkLogic::send_message(GameMessageFactory::construct_GET_ACTIVE_TYPE_NAMES_REQ());
        if (m_grid) m_grid->setVisible(false);
        openPowerView(false);
        break;
    default:
        // The remaining tabs use calendar data already held by the client, so the grid is filled
        // at once. They are also the ones that show the power line.
        loadView();
        if (m_grid) m_grid->setVisible(true);
        openPowerView(true);
        break;
    }
    // The liveness panel is hidden rather than removed, so openLiveness can show the same one
    // again.
    if (LivenessView* liveness = once_singleton<LivenessView>::singleton) liveness->setVisible(false);
}

bool ActiveView::openInstanceSegAndSelectItem(int tab, int key) {
    // Only tabs 1 to 3 can be asked for with an entry; others are refused before the key is
    // stored.
    if (tab < 1 || tab > 3) return false;
    // The key must be set before the tab opens, because loadView runs inside that call and is what
    // uses it.
    m_pendingKey = key;
    if (tab != m_tab) openSegByIndex(tab);
    return true;
}

void ActiveView::makeGrid(int columns, const CCSize& size) {
    // An existing grid is reshaped and reloaded in place, so one grid serves both layouts. It
    // keeps the position worked out when it was first made.
    if (m_grid) {
        m_grid->setColum(columns);
        m_grid->setViewSize(size);
        m_grid->reloadData();
        return;
    }
    m_grid = VerticalGrid::create(this, columns, size);
    if (!m_grid) return;
    CCNode* host = _background ? static_cast<CCNode*>(_background) : this;
    const CCSize hostSize = host->getContentSize();
    // Centres the grid in its host and then lowers it. In a host of 800 by 480, a grid of 780 by
    // 375 goes to x 400 - 390 = 10 and y 240 - 20 - 187.5 = 32.5.
    m_grid->setPosition(CCPoint(hostSize.width / 2 - size.width / 2, hostSize.height / 2 - kGridDrop - size.height / 2));
    host->addChild(m_grid, 1);
}

void ActiveView::loadView() {
    ActivityDataManager* calendar = ActivityDataManager::Instance();
    // With incomplete calendar data nothing changes, and a pending key stays stored for a later
    // load.
    if (!calendar->checkDataComplete()) return;
    // The list is replaced before makeGrid, since the reload there asks this class for the number
    // of cells and their content.
    m_items = calendar->filterItems(m_tab);
    makeGrid(kCalendarColumns, CCSize(kCalendarGridW, kCalendarGridH));
    if (m_pendingKey >= 0) {
        if (ActivityItem* entry = getActivityItemByKey(m_pendingKey)) {
            if (ActiveDetailDialog* detail = ActiveDetailDialog::createCCBNode()) {
                detail->updateByData(entry);
                detail->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
                addChild(detail, 10);
            }
        }
        // Cleared even when no entry matched, so an old key cannot open a dialog on a later tab
        // change.
        m_pendingKey = -1;
    }
}

void ActiveView::refreshWorldBossData() {
    // A boss list may arrive after the player has moved to another tab; reshaping the grid then
    // would spoil that tab's layout.
    if (m_tab != kBossTab) return;
    makeGrid(kBossColumns, CCSize(kCalendarGridW, kBossGridH));
}

int ActiveView::vGridNumberOfCellsIn(VerticalGrid* grid) {
    // Bosses are counted straight from the calendar manager on each call, while the calendar tabs
    // use the filtered copy in m_items.
    if (m_tab == kBossTab) return static_cast<int>(ActivityDataManager::Instance()->getWorldBossInfos().size());
    CCLog("itemsSize %ld", static_cast<long>(m_items.size()));
    return static_cast<int>(m_items.size());
}

CCSize ActiveView::vGridCellSize(VerticalGrid* grid) {
    return m_tab == kBossTab ? CCSize(kBossCellW, kBossCellH) : CCSize(kEntryCellW, kEntryCellH);
}

UDPageCell* ActiveView::vGridCellAtIndex(VerticalGrid* grid, int index) {
    if (index < 0) return nullptr;
    if (m_tab == kBossTab) {
        const auto& bosses = ActivityDataManager::Instance()->getWorldBossInfos();
        // The index is checked against the live list, which may have become shorter since the grid
        // last asked for its count. Out of range gives null.
        return static_cast<size_t>(index) < bosses.size() ? WorldBossCell::create(bosses[index].get()) : nullptr;
    }
    return static_cast<size_t>(index) < m_items.size() ? ActiveCell::create(m_items[index]) : nullptr;
}

void ActiveView::vGridCellTouched(VerticalGrid* grid, UDPageCell* cell) { openDetail(cell); }

void ActiveView::openDetail(UDPageCell* cell) {
    // A second touch while a detail dialog is open is ignored, so dialogs do not stack.
    if (!cell || ActiveDetailDialog::openedView) return;
    const int index = cell->getIndex();
    ActiveDetailDialog* detail = nullptr;
    if (m_tab == kBossTab) {
        const auto& bosses = ActivityDataManager::Instance()->getWorldBossInfos();
        // Bosses are found by cell index, so the position is checked again in case the list has
        // changed since the cell was made.
        if (index < 0 || static_cast<size_t>(index) >= bosses.size()) return;
        detail = ActiveDetailDialog::createCCBNode();
        if (detail) detail->updateByData(bosses[index].get());
    } else {
        auto* entryCell = dynamic_cast<ActiveCell*>(cell);
        // Calendar entries are found by key instead. If the key is no longer in m_items, no dialog
        // is created.
        ActivityItem* entry = entryCell ? getActivityItemByKey(entryCell->getKey()) : nullptr;
        if (!entry) return;
        detail = ActiveDetailDialog::createCCBNode();
        if (detail) detail->updateByData(entry);
    }
    if (!detail) return;
    detail->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
    addChild(detail, 10);
}

ActivityItem* ActiveView::getActivityItemByKey(int32_t key) const {
    // Negative keys mean no entry, in line with m_pendingKey using -1 for nothing pending.
    if (key < 0) return nullptr;
    for (ActivityItem* entry : m_items) {
        if (entry && entry->getKey() == key) return entry;
    }
    return nullptr;
}

ActiveCell* ActiveView::getActiveCellByInstanceId(const std::string& id) {
    if (id.empty() || !m_grid) return nullptr;
    for (int index = 0;; ++index) {
        // Walks the grid from index 0 until it gets no calendar cell, which also ends the search
        // at once on the boss tab, where the cells are of another class.
        auto* cell = dynamic_cast<ActiveCell*>(m_grid->getCellAtIdx(index));
        if (!cell) return nullptr;
        if (cell->getInstanceId() == id) return cell;
    }
}

CCNode* ActiveView::getPageSwitch() {
    // The first calendar tab, where the dungeons are.
    return m_segment ? static_cast<CCNode*>(m_segment->segmentAt(1)) : nullptr;
}

CCNode* ActiveView::getCellByInstanceId(const std::string& instanceId) { return getActiveCellByInstanceId(instanceId); }

void ActiveView::openPowerView(bool visible) {
    // The line is built on the first call, even one that only hides it; later calls just switch
    // its visibility. The power numbers are filled in here once, so a later change needs its own
    // refreshPower call.
    if (!m_powerLine) {
        m_powerLine = CCNode::create();
        m_powerLine->setPosition(CCPoint(kPowerX, kPowerY));
        addChild(m_powerLine, 2);
        m_powerLabel = activityui::arial("", 20, kWhite);
        if (m_powerLabel) {
            m_powerLabel->setAnchorPoint(CCPoint(0, 0.5f));
            m_powerLabel->setPosition(CCPoint(kPowerLabelX, 0));
            m_powerLine->addChild(m_powerLabel);
        }
        m_powerButton = UDButton::createWithSpriteFrameName("pet_prop_add_btn.png");
        // Falls back to a plain button if the picture is missing, so the callback can still be
        // attached.
        if (!m_powerButton) m_powerButton = UDButton::create();
        if (m_powerButton) {
            m_powerButton->setPosition(CCPoint(kPowerButtonX, 0));
            m_powerButton->registerCallFunc(this, callfunc_selector(ActiveView::buyPower));
            const CCRect box = m_powerButton->boundingBox();
            const CCPoint o = box.origin;
            const CCPoint m(box.getMaxX(), box.getMaxY());
            m_powerButton->extendTouchRect(o.x - m.x / 2, o.y - 5, 2 * m.x, m.y + 10);
            Global::Instance()->makeSpriteShine(m_powerButton);
            m_powerLine->addChild(m_powerButton);
        }
        refreshPower();
    }
    m_powerLine->setVisible(visible);
}

void ActiveView::refreshPower() {
    // May be called before the line exists, in which case there is nothing to update. Without hero
    // info both numbers are shown as 0.
    if (!m_powerLabel) return;
    Hero* hero = Hero::Instance();
    const PlayerBattleAgent* info = hero ? hero->getInfo() : nullptr;
    const long long current = info ? info->getCurPower() : 0;
    const long long most = info ? info->getMaxPower() : 0;
    m_powerLabel->setString(formatTipNumbers(activityui::text(activityui::kLabelDictionary, "powerStr"),
                                             {TipNumber::of(current), TipNumber::of(most)})
                                .c_str());
}

// Only sends the request; the label is not changed here.
void ActiveView::buyPower() { NetworkLogic::send_message(GameMessageFactory::construct_BUY_POWER_REQ()); }

void ActiveView::checkExclamationBySegmentIndex(int tab) {
    if (!m_segment || tab < 0 || tab >= kTabCount) return;
    const int16_t type = kTabActiveTypes[tab];
    // Tabs with type -1 take the other branch and have any mark removed. The last tab uses
    // kAnyType, so a claimable award of any type marks it.
    if (type >= 0 && ActiveMgr::Instance()->hasActiveForTypeUngained(type)) {
        m_segment->addExclamationMarkAtIndex(tab);
    } else {
        m_segment->removeExclamationMarkAtIndex(tab);
    }
}

void ActiveView::checkAllMarks() {
    for (int tab = 0; tab < kTabCount; ++tab) checkExclamationBySegmentIndex(tab);
}

// The object is not needed, because every tab is checked again from the manager's current
// claimable ids.
void ActiveView::onMarksChanged(CCObject* object) { checkAllMarks(); }

void ActiveView::onStateChanged(CCObject* object) {
    // Any tab's type may have changed, the daily tab's own included.
    if (ActiveMgr::Instance()->getActiveTypeByActiveId(activityui::intOf(object)) != -1) checkAllMarks();
}

void ActiveView::openLiveness() {
    // A panel that still has a parent is only made visible again, which keeps its state. One
    // without a parent is not reused, and a new panel is created below.
    if (LivenessView* open = once_singleton<LivenessView>::singleton; open && open->getParent()) {
        open->setVisible(true);
        return;
    }
    LivenessView* liveness = LivenessView::createWithData();
    if (!liveness) return;
    liveness->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
    addChild(liveness, 5);
}

void registerActivityWindows() {
    // Registered with createView, which only builds the window; placing it on the screen is left
    // to the caller. The entrance below uses openView, which does both.
    hud::registerWindow(ActiveView::kClassName, []() -> CCNode* { return ActiveView::createView(); });
    hud::registerActivityEntrance([](int tab, int key) {
        // An open window is reused, so a jump from elsewhere switches its tab instead of failing
        // on the one-window check in createView.
        ActiveView* view = ActiveView::openedView ? ActiveView::openedView : ActiveView::openView();
        if (view) view->openInstanceSegAndSelectItem(tab, key);
    });
}
