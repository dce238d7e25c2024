/*
 * Drives a panel with two time banks, from the server's figures to the request that takes time
 * out. openWithInfo loads the layout, hands the figures to updateByDate and puts the panel on
 * UIHandle; taps on the step buttons go through step, which changes the chosen amounts and
 * redraws. Drawing of either bank ends in drawFlask, fed by a fresh Flask with that bank's widgets
 * and numbers. confirm sends the chosen amount but leaves the panel's state alone; updateAfterGet
 * then stores the new bank and clears the amount. openedView, set in onEnter and cleared in
 * onExit, keeps a second panel from opening.
 */
#include "features/activities/GetMultiExp.h"

#include <cmath>

#include "app/Strings.h"
#include "core/CCDirector.h"
#include "gfx/CCLabelBMFont.h"
#include "hud/MainUIPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/TipText.h"
#include "ui/TagParser.h"
#include "ui/UIHandle.h"
#include "ui/widgets/SpriteBatchNumber.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDCutNode.h"
#include "ui/widgets/UDTouchStyleButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int32_t kNumberSpacing = -8;
constexpr float kDoubleRowY = 407;
constexpr float kTrebleRowY = 222;
constexpr float kHoursX = 327;
constexpr float kMinutesX = 420;
constexpr float kDescriptionX = 15;
constexpr float kDescriptionY = 315;
constexpr float kDetailInset = 20;
constexpr float kSurfaceHiddenBelow = 0.1f;
constexpr float kSurfaceHiddenAbove = 0.9f;

// Makes one green counter with the given number of digits and hands it to the parent, which then
// owns it. Returns null when creation fails; drawFlask tolerates a missing counter.
SpriteBatchNumber* makeNumber(CCNode* parent, uint8_t digits, float x, float y) {
    SpriteBatchNumber* number = SpriteBatchNumber::create(0, kSbGreen, false, digits, kNumberSpacing);
    if (!number) return nullptr;
    number->setPosition(CCPoint(x, y));
    parent->addChild(number);
    return number;
}
}  // namespace

void GetMultiExp::openWithInfo(int32_t doubleBank, int32_t doubleCapacity, const std::string& doubleText, int32_t trebleBank,
                               int32_t trebleCapacity, const std::string& trebleText) {
    if (openedView) return;
    // The loader has to be known under the class name before createFile reads the layout, or the
    // root node could not be built as a GetMultiExp.
    registerLayoutClass<GetMultiExpLoader>(kClassName);
    GetMultiExp* panel = createFile(kClassName, kFolder);
    if (!panel) return;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    panel->setPosition(CCPoint(win.width / 2, win.height / 2));
    // Filled before it is added, so the panel enters the scene with both flasks already drawn.
    panel->updateByDate(doubleBank, doubleCapacity, doubleText, trebleBank, trebleCapacity, trebleText);
    UIHandle::Instance()->addChildWithShader(panel);
}

// The strings are the names the layout uses, and some differ from the fields: "close" fills _close
// and "VIPBtn" fills _vipBtn. Renaming one here without the layout leaves its field null.
bool GetMultiExp::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_addBtn1", UDTouchStyleButton, _addBtn1)
    CCB_MEMBER_ASSIGN("_reduceBtn1", UDTouchStyleButton, _reduceBtn1)
    CCB_MEMBER_ASSIGN("_cutNode1", UDCutNode, _cutNode1)
    CCB_MEMBER_ASSIGN("_water1", CCSprite, _water1)
    CCB_MEMBER_ASSIGN("_surface1", CCSprite, _surface1)
    CCB_MEMBER_ASSIGN("_timeTips1", CCLabelBMFont, _timeTips1)
    CCB_MEMBER_ASSIGN("_addBtn2", UDTouchStyleButton, _addBtn2)
    CCB_MEMBER_ASSIGN("_reduceBtn2", UDTouchStyleButton, _reduceBtn2)
    CCB_MEMBER_ASSIGN("_cutNode2", UDCutNode, _cutNode2)
    CCB_MEMBER_ASSIGN("_water2", CCSprite, _water2)
    CCB_MEMBER_ASSIGN("_surface2", CCSprite, _surface2)
    CCB_MEMBER_ASSIGN("_timeTips2", CCLabelBMFont, _timeTips2)
    CCB_MEMBER_ASSIGN("_tipsNode", CCNode, _tipsNode)
    CCB_MEMBER_ASSIGN("close", UDButton, _close)
    CCB_MEMBER_ASSIGN("descClose", UDButton, _descClose)
    CCB_MEMBER_ASSIGN("_detailBtn1", UDButton, _detailBtn1)
    CCB_MEMBER_ASSIGN("_detailBtn2", UDButton, _detailBtn2)
    CCB_MEMBER_ASSIGN("confirm", UDButton, _confirm)
    CCB_MEMBER_ASSIGN("VIPBtn", UDButton, _vipBtn)
    return false;
}

// The reader calls this on the panel once its children are read, so the fields from
// onAssignCCBMemberVariable are set by now. A button the layout lacks is still null and is
// skipped.
void GetMultiExp::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    // Taps and holds both step the amount.
    auto stepping = [this](UDTouchStyleButton* button, SEL_MenuHandler fn) {
        if (!button) return;
        button->registerMenuHandler(this, fn);
        button->registerLongPressCallBack(this, fn);
    };
    stepping(_addBtn1, menu_selector(GetMultiExp::onAddDouble));
    stepping(_reduceBtn1, menu_selector(GetMultiExp::onReduceDouble));
    stepping(_addBtn2, menu_selector(GetMultiExp::onAddTreble));
    stepping(_reduceBtn2, menu_selector(GetMultiExp::onReduceTreble));
    if (_close) _close->registerCallFunc(this, callfunc_selector(GetMultiExp::close));
    if (_descClose) _descClose->registerCallFunc(this, callfunc_selector(GetMultiExp::closeDescription));
    if (_detailBtn1) _detailBtn1->registerCallFunc(this, callfunc_selector(GetMultiExp::onDetail1));
    if (_detailBtn2) _detailBtn2->registerCallFunc(this, callfunc_selector(GetMultiExp::onDetail2));
    if (_confirm) _confirm->registerCallFunc(this, callfunc_selector(GetMultiExp::confirm));
    if (_vipBtn) _vipBtn->registerCallFunc(this, callfunc_selector(GetMultiExp::openVip));
}

void GetMultiExp::onEnter() {
    ccbClass::onEnter();
    openedView = this;
    for (UDButton* detail : {_detailBtn1, _detailBtn2}) {
        if (!detail) continue;
        detail->setZoomWhenTouch(false);
        detail->extendTouchRect(kDetailInset, kDetailInset, -kDetailInset, -kDetailInset);
    }
    // showDetail takes a visible tips node as a description that is already open, so the node has
    // to start hidden.
    if (_tipsNode) _tipsNode->setVisible(false);
}

void GetMultiExp::onExit() {
    // The check keeps a panel that leaves late from clearing the pointer of another one.
    if (openedView == this) openedView = nullptr;
    ccbClass::onExit();
}

// Takes over both banks and redraws them. The chosen amounts are not touched, so a call on an open
// panel keeps the player's choice.
void GetMultiExp::updateByDate(int32_t doubleBank, int32_t doubleCapacity, const std::string& doubleText, int32_t trebleBank,
                               int32_t trebleCapacity, const std::string& trebleText) {
    m_doubleBank = doubleBank;
    m_doubleCapacity = doubleCapacity;
    m_doubleText = doubleText;
    m_trebleBank = trebleBank;
    m_trebleCapacity = trebleCapacity;
    m_trebleText = trebleText;
    // The first counter stands for all four: they are made together on the first call and reused
    // later, since another set would be drawn on top of the old one.
    if (!m_doubleHours) {
        m_doubleHours = makeNumber(this, 1, kHoursX, kDoubleRowY);
        m_doubleMinutes = makeNumber(this, 2, kMinutesX, kDoubleRowY);
        m_trebleHours = makeNumber(this, 1, kHoursX, kTrebleRowY);
        m_trebleMinutes = makeNumber(this, 2, kMinutesX, kTrebleRowY);
    }
    setWater1Height();
    setWater2Height();
}

// The amount goes back to 0 together with the new bank, because drawFlask subtracts it. With a
// bank of 120 and 60 taken, the server's new bank is 60; keeping the amount would show 0 left.
// Kinds other than the two are ignored.
void GetMultiExp::updateAfterGet(int8_t kind, int32_t newBank) {
    if (kind == kDouble) {
        m_doubleBank = newBank;
        m_doubleAmount = 0;
        setWater1Height();
    } else if (kind == kTreble) {
        m_trebleBank = newBank;
        m_trebleAmount = 0;
        setWater2Height();
    }
}

void GetMultiExp::logAmount(int8_t kind) const {
    if (kind == kDouble) CCLog("*** _doubleTime = %d", m_doubleAmount);
    else CCLog("*** _trebleTime = %d", m_trebleAmount);
}

void GetMultiExp::step(int8_t kind, bool add) {
    int32_t& other = kind == kDouble ? m_trebleAmount : m_doubleAmount;
    // The other bank's choice is dropped first, even when the step below is then refused: with 60
    // treble minutes chosen and an empty double bank, adding double leaves both amounts at 0.
    if (other != 0) {
        other = 0;
        if (kind == kDouble) setWater2Height();
        else setWater1Height();
    }
    int32_t& amount = kind == kDouble ? m_doubleAmount : m_trebleAmount;
    const int32_t bank = kind == kDouble ? m_doubleBank : m_trebleBank;
    // Adding needs an amount below the bank, taking back needs a chosen amount. With a bank of 90
    // the amount goes 0, 30, 60, 90, and the next add changes nothing. Amounts move in whole steps
    // from 0, so taking back ends exactly at 0.
    if (add ? amount < bank : amount >= 1) {
        amount += add ? kStep : -kStep;
        if (kind == kDouble) setWater1Height();
        else setWater2Height();
    }
    logAmount(kind);
}

void GetMultiExp::addDouble() { step(kDouble, true); }
void GetMultiExp::reduceDouble() { step(kDouble, false); }
void GetMultiExp::addTreble() { step(kTreble, true); }
void GetMultiExp::reduceTreble() { step(kTreble, false); }

// Relies on step keeping at most one amount above 0, so the order of the tests does not matter.
// With nothing chosen no message goes out.
void GetMultiExp::confirm() {
    if (m_doubleAmount != 0) {
        NetworkLogic::send_message(GameMessageFactory::construct_TIMES_EXP_CONFIRM_GAIN_REQ(kDouble, m_doubleAmount));
    } else if (m_trebleAmount != 0) {
        NetworkLogic::send_message(GameMessageFactory::construct_TIMES_EXP_CONFIRM_GAIN_REQ(kTreble, m_trebleAmount));
    }
}

void GetMultiExp::showDetail(int8_t kind) {
    // While a description is open, both detail buttons do nothing; closeDescription has to hide
    // the node before the other text can be shown.
    if (!_tipsNode || _tipsNode->isVisible()) return;
    CCLog("***  detailBtn %d clicked", kind == kDouble ? 1 : 2);
    // Hiding leaves the last text attached, so it is removed by its tag here before the new one is
    // added.
    _tipsNode->removeChildByTag(kDescriptionTag);
    TagParser parser;
    TagNode* text = parser.makeTag(kDescriptionWidth, kind == kDouble ? m_doubleText : m_trebleText, false, 0, 0, "Arial", "ffffff");
    if (text) {
        // Anchored at its top left corner, so a longer text grows downwards from the same starting
        // point.
        text->setAnchorPoint(CCPoint(0, 1));
        text->setPosition(CCPoint(kDescriptionX, kDescriptionY));
        _tipsNode->addChild(text, 0, kDescriptionTag);
    }
    _tipsNode->setVisible(true);
}

void GetMultiExp::closeDescription() {
    if (_tipsNode) _tipsNode->setVisible(false);
}

void GetMultiExp::close() { UIHandle::Instance()->closeViews(); }

void GetMultiExp::openVip() {
    if (MainUIPage* page = MainUIPage::existing()) page->button_vip();
}

// Gathers one bank's widgets and current numbers so that both share drawFlask. The numbers are
// copies, so a Flask must be built anew after a change. A kind other than kDouble gives the treble
// bank.
GetMultiExp::Flask GetMultiExp::flask(int8_t kind) const {
    if (kind == kDouble) {
        return Flask{_cutNode1, _water1, _surface1, _timeTips1, m_doubleHours, m_doubleMinutes, m_doubleBank, m_doubleCapacity, m_doubleAmount};
    }
    return Flask{_cutNode2, _water2, _surface2, _timeTips2, m_trebleHours, m_trebleMinutes, m_trebleBank, m_trebleCapacity, m_trebleAmount};
}

void GetMultiExp::setWater1Height() { drawFlask(flask(kDouble)); }
void GetMultiExp::setWater2Height() { drawFlask(flask(kTreble)); }

// Draws what would remain after the choice. With a bank of 240, a capacity of 480 and 30 chosen,
// 210 is left and the ratio is 0.4375; the counters show 0 and 30, the tip 3 and 30.
void GetMultiExp::drawFlask(const Flask& f) {
    const int32_t left = f.bank - f.amount;
    // An empty capacity shows an empty flask rather than dividing by zero.
    const float ratio = f.capacity > 0 ? static_cast<float>(left) / static_cast<float>(f.capacity) : 0.0f;
    if (f.cut && f.water) {
        CCRect box = f.water->boundingBox();
        // Only the height shrinks and the origin stays, so the water is cut from the top: a box
        // 200 high at ratio 0.25 keeps its lower 50.
        box.size.height *= ratio;
        f.cut->setUseCustomCut(true);
        f.cut->setCustomCutRect(box);
        if (f.surface) {
            // Near the bottom and the top of the round flask the surface is hidden instead of
            // being squeezed to a very short line.
            if (ratio < kSurfaceHiddenBelow || ratio > kSurfaceHiddenAbove) {
                f.surface->setVisible(false);
            } else {
                f.surface->setVisible(true);
                f.surface->setPositionY(box.getMaxY());
                f.surface->setScaleX(surfaceScaleOf(f.water, ratio));
            }
        }
    }
    if (f.hours) f.hours->setNumber(f.amount / 60);
    if (f.minutes) f.minutes->setNumber(f.amount % 60);
    if (f.tips) {
        const std::string text = formatTipNumbers(Strings::shared()->strForKey("getMultiTimeTips"),
                                                  {TipNumber::of(left / 60), TipNumber::of(left % 60)});
        f.tips->setString(text.c_str());
    }
}

float GetMultiExp::calculateSurfaceScale(float ratio) const { return surfaceScaleOf(_water1, ratio); }

// Treats the flask as a circle as high as the water sprite and returns the chord at the water
// level, as a share of the sprite's width. For a 200 by 200 sprite at ratio 0.25 the radius is
// 100, the distance from the centre 50, the square 7500 and the chord about 173.2, so the scale is
// about 0.87. At half full it is 1.
float GetMultiExp::surfaceScaleOf(const CCSprite* water, float ratio) const {
    CCLog("*** percent = %.1f", ratio);
    if (!water) return 1.0f;
    const float height = water->getContentSize().height;
    const float width = water->getContentSize().width;
    const int radius = static_cast<int>(height / 2);
    const int distance = static_cast<int>(static_cast<float>(radius) - ratio * height);
    // A level outside the circle has no chord.
    const int square = radius * radius - distance * distance;
    const float chord = square > 0 ? 2.0f * std::sqrt(static_cast<float>(square)) : 0.0f;
    const float scale = width > 0 ? chord / width : 0.0f;
    CCLog("*** surfaceWidth = %.1f, scale = %.1f", chord, scale);
    return scale;
}
