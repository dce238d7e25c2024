/*
 * Holds two views for unlocking bag cells. In OpenBagGrid, m_count is the number of cells to open,
 * counted from the cell now being opened; the slider and the step buttons change it, and showCount
 * and checkBtnTouchEnabled bring the widgets in line. confirm turns the count back into a cell
 * index and sends it to the server. OpenBagGridInfo shows the time left on one cell, and its
 * button leads to OpenBagGrid. Each view stands in its own openedView between onEnter and onExit.
 */
#include "features/items/OpenBagGrid.h"

#include <algorithm>
#include <cmath>

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/TipText.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDSlider.h"
#include "ui/widgets/UDTouchStyleButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// A missing key gives an empty string, because building a std::string from a null pointer is
// undefined.
std::string text(const char* key) {
    const char* value = Strings::shared()->strForKey(key);
    return value ? value : "";
}

bool touchInside(CCNode* node, CCTouch* touch) {
    const CCPoint local = node->convertTouchToNodeSpace(touch);
    const CCSize size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

}  // namespace

// ---- OpenBagGrid ----

OpenBagGrid* OpenBagGrid::createWithGridIdx(int index) {
    const int first = BagDataManager::Instance()->getOpeningGridIndex();
    // Checked before the layout is loaded, so a bad index costs no loading. initWithGridIdx checks
    // again because it can be called on its own.
    if (index < 0 || index < first) return nullptr;
    registerLayoutClass<OpenBagGridLoader>(kClassName);
    OpenBagGrid* window = createFile(kClassName, kFolder);
    if (window && !window->initWithGridIdx(index)) return nullptr;
    return window;
}

OpenBagGrid::~OpenBagGrid() {
    if (openedView == this) openedView = nullptr;
}

bool OpenBagGrid::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    // These strings are the member names used in the layout, "praceLab" with its spelling
    // included, so both sides must change together. A widget that is not bound stays null, and the
    // methods test for it.
    CCB_MEMBER_ASSIGN("slider", UDSlider, m_slider)
    CCB_MEMBER_ASSIGN("gridNumLab", CCLabelBMFont, m_gridNum)
    CCB_MEMBER_ASSIGN("praceLab", CCLabelBMFont, m_price)
    CCB_MEMBER_ASSIGN("minusBtn", UDTouchStyleButton, m_minus)
    CCB_MEMBER_ASSIGN("plusBtn", UDTouchStyleButton, m_plus)
    CCB_MEMBER_ASSIGN("confirmBtn", UDButton, m_confirm)
    return false;
}

void OpenBagGrid::onNodeLoaded(CCNode*, CCNodeLoader*) {
    // The step buttons are small: their touch areas reach further, and holding one keeps stepping.
    if (m_minus) {
        m_minus->extendTouchRect(-360, -2, 5, 2);
        m_minus->registerMenuHandler(this, menu_selector(OpenBagGrid::minus));
        m_minus->registerLongPressCallBack(this, menu_selector(OpenBagGrid::minus));
    }
    if (m_plus) {
        m_plus->extendTouchRect(-360, -2, 5, 2);
        m_plus->registerMenuHandler(this, menu_selector(OpenBagGrid::plus));
        m_plus->registerLongPressCallBack(this, menu_selector(OpenBagGrid::plus));
    }
    if (m_confirm) m_confirm->registerCallFunc(this, callfunc_selector(OpenBagGrid::confirm));
}

bool OpenBagGrid::initWithGridIdx(int index) {
    const int first = BagDataManager::Instance()->getOpeningGridIndex();
    if (index < 0 || index < first) return false;
    // Counts both ends: with cell 40 being opened and cell 44 chosen, 44 - 40 + 1 = 5 cells. The
    // count must be set before the calls below, which all read it.
    m_count = index - first + 1;
    showCount();
    initSlider(index);
    checkBtnTouchEnabled();
    return true;
}

int OpenBagGrid::maxCount() const {
    // If the bag container reports 150, up to 10 more can be chosen. At 160 the difference is 0
    // and max raises it to 1, so the slider's range never turns upside down.
    return std::max(1, kMaxCells - BagDataManager::Instance()->getItemsCountInContainer(kContainerBag));
}

void OpenBagGrid::initSlider(int index) {
    BagDataManager* bag = BagDataManager::Instance();
    const int max = maxCount();
    CCLog("fristIdx: %d", bag->getOpeningGridIndex());
    CCLog("gridCount: %d", kMaxCells);
    CCLog("maxValue: %d", max);
    CCLog("defValue: %d", m_count);
    if (!m_slider) return;
    // The callback is taken off during the setup and registered last, so the values set in between
    // do not reach valueChanged.
    m_slider->removeValueChangeingCallBack();
    // The slider's whole length from its layout; its track is that less the thumb.
    const float length = m_slider->getContentSize().width;
    m_slider->initWithValue(1, static_cast<float>(max), static_cast<float>(m_count),
                            length > 0 ? length : UDSlider::kDefaultLength);
    m_slider->setUseProgressBar(true);
    m_slider->setShowValueLab(false);
    m_slider->setMinimumAllowedValue(1);
    m_slider->setMaximumAllowedValue(static_cast<float>(max));
    m_slider->registerValueChangeingCallBack(this,
                                             static_cast<SEL_UDSliderHandler>(&OpenBagGrid::valueChanged));
}

// Number and price are both written from m_count here, so they cannot drift apart.
void OpenBagGrid::showCount() {
    if (m_gridNum) m_gridNum->setString(std::to_string(m_count).c_str());
    if (m_price)
        m_price->setString(
            std::to_string(BagDataManager::Instance()->getOpenGridPriceByNum(m_count)).c_str());
}

void OpenBagGrid::valueChanged(UDSlider* slider) {
    if (!slider) return;
    // The slider moves in fractions and the count is whole: 4.4 becomes 4 and 4.5 becomes 5. While
    // the rounded value stays the same, the next line returns and the labels are not rewritten.
    const int value = static_cast<int>(std::lround(slider->getValue()));
    if (value == m_count) return;
    m_count = value;
    showCount();
    checkBtnTouchEnabled();
}

void OpenBagGrid::minus(CCObject*) {
    if (m_count < 2) return;
    // With a slider, its value is what gets stepped, and m_count takes it over in valueChanged.
    // Only without a slider is the count changed directly.
    if (m_slider) {
        m_slider->setValue(static_cast<float>(m_count - 1));
    } else {
        --m_count;
        showCount();
    }
    checkBtnTouchEnabled();
}

void OpenBagGrid::plus(CCObject*) {
    // The limit is computed anew at each step, so it follows the bag's content while the window is
    // open.
    if (m_count >= maxCount()) return;
    if (m_slider) {
        m_slider->setValue(static_cast<float>(m_count + 1));
    } else {
        ++m_count;
        showCount();
    }
    checkBtnTouchEnabled();
}

// Switches off the button that has reached its end. When the limit is 1, both are off.
void OpenBagGrid::checkBtnTouchEnabled() {
    if (m_minus) m_minus->setEnabled(m_count > 1, false, false);
    if (m_plus) m_plus->setEnabled(m_count < maxCount(), false, false);
}

void OpenBagGrid::confirm() {
    // The opening cell is read again, since it may have moved on while the window was open. With a
    // negative index nothing is sent, but the window still closes.
    const int first = BagDataManager::Instance()->getOpeningGridIndex();
    if (first >= 0 && m_count > 0) {
        // The request carries the index of the last cell, not a count: first 40 and count 5 give
        // 44. The cap holds it to 159, so first 155 and count 10 give 159 instead of 164.
        const int last = std::min(first + m_count - 1, kMaxCells - 1);
        NetworkLogic::send_message(
            GameMessageFactory::construct_EXTEND_KNAPSACK_REQ(0, static_cast<int16_t>(last)));
    }
    // The button that calls this is part of the window, so the window must outlive its own removal
    // until the call returns.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

void OpenBagGrid::onEnter() {
    ccbClass::onEnter();
    openedView = this;
}

void OpenBagGrid::onExit() {
    if (openedView == this) openedView = nullptr;
    ccbClass::onExit();
}

bool OpenBagGrid::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    // Every touch is claimed, and where it began is remembered. A drag that starts inside, on the
    // slider for example, and ends outside therefore does not close the window.
    m_touchInside = touchInside(this, pTouch);
    return true;
}

void OpenBagGrid::ccTouchEnded(CCTouch* pTouch, CCEvent*) {
    if (m_touchInside) return;
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

// ---- OpenBagGridInfo ----

OpenBagGridInfo* OpenBagGridInfo::create() {
    auto* info = new OpenBagGridInfo();
    if (info->init()) {
        info->autorelease();
        return info;
    }
    delete info;
    return nullptr;
}

OpenBagGridInfo* OpenBagGridInfo::createWithCell(BagItemCell* cell) {
    OpenBagGridInfo* info = create();
    // create has already put the popup in the autorelease pool, so returning null here leaks
    // nothing.
    if (info && !info->initWithCell(cell)) return nullptr;
    return info;
}

OpenBagGridInfo::~OpenBagGridInfo() {
    if (openedView == this) openedView = nullptr;
}

// Panel, button and text are each optional: if one cannot be made, the others still appear. Only a
// failure of CCNode::init makes this false.
bool OpenBagGridInfo::init() {
    if (!CCNode::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    if (CCScale9Sprite* panel = CCScale9Sprite::createWithSpriteFrameName(kPanelFrame)) {
        panel->setPreferredSize(CCSize(kWidth, kHeight));
        panel->setContentSize(CCSize(kWidth, kHeight));
        panel->ignoreAnchorPointForPosition(false);
        panel->setAnchorPoint(CCPoint(0, 0));
        panel->setPosition(CCPoint(0, 0));
        addChild(panel, -1);
    }
    m_button = UDButton::createWithSpriteFrameName(kButtonFrame);
    if (m_button) {
        m_button->setPosition(CCPoint(kWidth / 2, 40));
        m_button->registerCallFunc(this, callfunc_selector(OpenBagGridInfo::confrim));
        const CCSize size = m_button->getContentSize();
        if (CCLabelBMFont* title = CCLabelBMFont::create(text("openGridLab").c_str(), kButtonFont)) {
            title->setPosition(CCPoint(size.width / 2, size.height / 2));
            m_button->addChild(title);
        }
        addChild(m_button, 1);
    }
    // Starts empty; initWithCell writes the time.
    m_text = CCLabelTTF::create("", "Arial", 20);
    if (m_text) {
        m_text->setPosition(CCPoint(kWidth / 2, kHeight - 40));
        addChild(m_text, 1);
    }
    return true;
}

// Needs a value above 0, which initWithCell ensures. 1 ms gives 0 / 60000 + 1 = 1 minute, 60000
// still gives 1, and 60001 gives 2.
std::string OpenBagGridInfo::timeLeftText(int64_t remaining) {
    // Whole minutes are counted up, so a cell never shows 0 minutes while it is still opening; the
    // hours take the carried minutes, so exactly one hour reads "1 hour 0 minutes".
    const int64_t minutes = (remaining - 1) / kMinuteMs + 1;
    // The branch tests the milliseconds, while the numbers come from the rounded minutes: 5400001
    // ms is 91 minutes, shown as 1 and 31.
    if (remaining >= kHourMs) {
        return formatTipNumbers(text("openGridInfo_1"),
                                {TipNumber::of(minutes / 60), TipNumber::of(minutes % 60)});
    }
    return formatTipNumbers(text("openGridInfo_2"), {TipNumber::of(minutes)});
}

bool OpenBagGridInfo::initWithCell(BagItemCell* cell) {
    if (!cell) return false;
    // Measured against the server's time, so the device clock has no part in it. The text is set
    // once here and does not count down.
    const int64_t remaining = cell->getOpeningEndTime() - Global::Instance()->getServerTime();
    if (remaining <= 0) return false;
    if (m_text) m_text->setString(timeLeftText(remaining).c_str());
    return true;
}

void OpenBagGridInfo::confrim() {
    // Passing the opening cell's own index makes the window start with a count of 1. If a window
    // is already open it stays as it is; the popup closes in either case.
    if (!OpenBagGrid::openedView) {
        if (OpenBagGrid* window =
                OpenBagGrid::createWithGridIdx(BagDataManager::Instance()->getOpeningGridIndex())) {
            UIHandle::Instance()->addChildAtCenter(window, 0, 0, 0);
        }
    }
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

void OpenBagGridInfo::onEnter() {
    CCNode::onEnter();
    openedView = this;
}

void OpenBagGridInfo::onExit() {
    if (openedView == this) openedView = nullptr;
    CCNode::onExit();
}

// Unlike OpenBagGrid, this claims only the touches that fall on the popup.
bool OpenBagGridInfo::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    return touchInside(this, pTouch);
}
