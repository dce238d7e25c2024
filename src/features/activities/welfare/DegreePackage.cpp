/*
 * Shows the level packages as a row of cards over a progress track, lists the selected package's
 * awards in a grid and sends the claim request. The records stay in ActiveMgr; the page keeps the
 * selected id and looks the record up again when needed. init builds the frame, grid, button and
 * scroll view, and the cards follow at once or when the type data arrives. Selecting a card, by
 * hero level or by touch, sets the id, the claim button and the grid. Later changes come in as
 * notifications, heard between onEnter and onExit.
 */
#include "features/activities/welfare/DegreePackage.h"

#include <algorithm>

#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "ext/CCScrollView.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/welfare/WelfareCells.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
using welfare::intOf;
constexpr int32_t kType = ActiveMgr::kLevelPackageType;
const CCSize kCardViewSize(803, 305);
const CCPoint kCardViewPosition(38, 167);
// The x of 68 is half of PackageCard::kWidth, which centres the gift on its card. The track start
// and the scroll offset in deployPackages use the same 68.
const CCPoint kGiftPosition(68, 140);

// Gives null for a state outside 0 to 2. Callers test for it and then add no dot, or leave the
// present one alone.
const char* dotFrame(int8_t state) {
    switch (state) {
        case 0: return "meirilibao_dian03.png";
        case 1: return "meirilibao_dian01.png";
        case 2: return "meirilibao_dian02.png";
        default: return nullptr;
    }
}

// Makes a stretched bar that keeps the height of its frame. The anchor at the left edge makes a
// change of width grow or shrink the right end only, which the track and its fill rely on. A
// missing frame gives an empty sprite of the same width.
CCScale9Sprite* bar(const char* frame, float width) {
    CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrameName(frame);
    if (!sprite) sprite = CCScale9Sprite::create();
    if (!sprite) return nullptr;
    sprite->setContentSize(CCSize(width, sprite->getContentSize().height));
    sprite->setAnchorPoint(CCPoint(0, 0.5f));
    return sprite;
}

}  // namespace

// One card.

PackageCard* PackageCard::create(const ActiveResData* activity, CCObject* target, SEL_MenuHandler handler) {
    auto* card = new PackageCard();
    if (card->initWithActivity(activity, target, handler)) {
        card->autorelease();
        return card;
    }
    delete card;
    return nullptr;
}

// Fails on a null activity, so a card that create returns had a record behind it. deployPackages
// relies on this.
bool PackageCard::initWithActivity(const ActiveResData* activity, CCObject* target, SEL_MenuHandler handler) {
    if (!CCNode::init() || !activity) return false;
    setContentSize(CCSize(kWidth, kHeight));
    m_button = UDButton::createWithSpriteFrameName("meirilibao_libao.png");
    if (!m_button) m_button = UDButton::create();
    // The tag carries the activity id to onPackageClicked, which gets nothing but the sender.
    m_button->setTag(activity->getActiveId());
    m_button->setPosition(kGiftPosition);
    m_button->setHightlightWhenTouch(false);
    m_button->setZoomWhenTouch(false);
    if (target && handler) m_button->registerMenuHandler(target, handler);
    addChild(m_button);
    if (activity->getState() == ActiveMgr::kStateClaimed) addGot(kGiftPosition + CCPoint(0, 120));
    if (const char* frame = dotFrame(activity->getState())) {
        if (CCSprite* dot = CCSprite::createWithSpriteFrameName(frame)) {
            dot->setPosition(kGiftPosition + CCPoint(0, 80));
            // Tagged so that changeState can find the dot again and swap its frame.
            addChild(dot, 0, kDotTag);
        }
    }
    // Works out to (53, 80). The number is anchored at its right edge and the text at its left
    // edge, so the two meet at this point however many digits the level has.
    const CCPoint levelAt = kGiftPosition - CCPoint(15, 60);
    if ((m_level = welfare::charMapLabel(welfare::digitsOf(activity->getName()), "font/num_charmap_yellow.png", 18, 25))) {
        m_level->setAnchorPoint(CCPoint(1, 0.5f));
        m_level->setPosition(levelAt);
        addChild(m_level);
    }
    if (CCSprite* text = CCSprite::createWithSpriteFrameName("meirilibao_text01.png")) {
        text->setAnchorPoint(CCPoint(0, 0.5f));
        text->setPosition(levelAt);
        addChild(text);
    }
    return true;
}

void PackageCard::addGot(const CCPoint& at) {
    // The tag doubles as a flag: a second call finds the mark and adds no other.
    if (getChildByTag(kGotTag)) return;
    if (CCSprite* got = CCSprite::createWithSpriteFrameName("gift_got.png")) {
        got->setPosition(at);
        addChild(got, 1, kGotTag);
    }
}

// Updates the card in place, so its selection and position in the row survive. An unknown state or
// a missing frame keeps the old dot picture.
void PackageCard::changeState(int8_t state) {
    if (auto* dot = dynamic_cast<CCSprite*>(getChildByTag(kDotTag))) {
        if (const char* name = dotFrame(state)) {
            if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
                dot->setDisplayFrame(frame);
            }
        }
    }
    // The same spot as in initWithActivity: half of 136 is 68, and 140 + 120 is 260.
    if (state == ActiveMgr::kStateClaimed) addGot(CCPoint(kWidth / 2, 260));
}

void PackageCard::setSelected(bool selected) {
    // m_selected starts as false, matching the unpressed picture the button is created with, so
    // skipping an equal value loses nothing.
    if (selected == m_selected) return;
    m_selected = selected;
    const char* name = selected ? "meirilibao_libao_down.png" : "meirilibao_libao.png";
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        m_button->setDisplayFrame(frame);
    }
}

// The page.

DegreePackage* DegreePackage::create() {
    auto* page = new DegreePackage();
    if (page->init()) {
        page->autorelease();
        return page;
    }
    delete page;
    return nullptr;
}

// Turns a level into a card index, one card per ten levels. With 10 packages, level 37 gives 3 - 1
// = 2 and level 120 gives the last index, 9. Level 5 gives -1, which the final max lifts to 0. The
// result is also 0 for an empty list, so callers check the count themselves.
int DegreePackage::progressIndex(int heroLevel, int count) {
    if (count <= 0) return 0;
    const int reached = heroLevel / 10;
    const int p = reached < count ? reached - 1 : count - 1;
    return std::max(p, 0);
}

// Without a hero or its info the level is 0, which progressIndex maps to the first card.
int DegreePackage::heroLevel() const {
    Hero* hero = Hero::Instance();
    const PlayerBattleAgent* info = hero ? hero->getInfo() : nullptr;
    return info ? info->getLevel() : 0;
}

bool DegreePackage::init() {
    if (!CCNode::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    if (CCScale9Sprite* box = CCScale9Sprite::createWithSpriteFrameName("textbox_blue.png")) {
        box->setContentSize(CCSize(824, 455));
        box->setAnchorPoint(CCPoint(0.5f, 0));
        box->setPosition(CCPoint(440, 30));
        addChild(box);
    }
    if (CCScale9Sprite* panel = CCScale9Sprite::createWithSpriteFrameName("panel_box_02.png")) {
        panel->setContentSize(CCSize(810, 314));
        panel->setAnchorPoint(CCPoint(0.5f, 0));
        panel->setPosition(CCPoint(440, 164));
        addChild(panel);
    }
    // The page is the grid's delegate, and its cell methods read m_selectedId, so the id has to be
    // set before each reloadData.
    if ((m_grid = UDPageViewGrid::create(1, 5, this, 0, 30, 10))) {
        m_grid->setPosition(CCPoint(94, 32));
        addChild(m_grid);
    }
    m_gain = UDButton::createWithSpriteFrameName("common_button_orange.png");
    if (!m_gain) m_gain = UDButton::create();
    m_gain->setScaleY(1.5f);
    m_gain->registerCallFunc(this, callfunc_selector(DegreePackage::onGainClicked));
    m_gain->setPosition(CCPoint(715, 84));
    // Stays disabled until a selected package turns out to be claimable.
    m_gain->setEnabled(false, false, true);
    const char* caption = Strings::Instance()->strForKey("activeLable", "get_1");
    if (CCNode* label = welfare::fontLabel(caption ? caption : "", "font/font_button.fnt")) {
        // The label inherits the button's vertical scale of 1.5, so 0.85 shows as about 1.28,
        // close to the horizontal 1.3, and the letters keep their proportions.
        label->setScaleX(1.3f);
        label->setScaleY(0.85f);
        label->setPosition(CCPoint(m_gain->getContentSize().width / 2, m_gain->getContentSize().height * 0.45f));
        m_gain->addChild(label);
    }
    addChild(m_gain);
    if ((m_cardView = CCScrollView::create(kCardViewSize))) {
        m_cardView->setDirection(kCCScrollViewDirectionHorizontal);
        m_cardView->setPosition(kCardViewPosition);
        addChild(m_cardView);
    }
    // Has to come last: deployPackages needs the scroll view and reaches m_gain without a null
    // test. If the call returns true, the cards are built later, by onRecvActTypeData.
    if (!ActiveMgr::Instance()->requestTypeDataIfNeed(kType, false, true)) deployPackages();
    return true;
}

void DegreePackage::onEnter() {
    CCNode::onEnter();
    openedView = this;
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    // The null object sets no filter, so the handlers compare the posted type or id themselves.
    centre->addObserver(this, callfuncO_selector(DegreePackage::onRecvActTypeData), ActiveMgr::kRecvActTypeData, nullptr);
    centre->addObserver(this, callfuncO_selector(DegreePackage::onRecvActData), ActiveMgr::kRecvActData, nullptr);
    centre->addObserver(this, callfuncO_selector(DegreePackage::onActStateChg), ActiveMgr::kActStateChg, nullptr);
}

void DegreePackage::onExit() {
    // Another page may have entered before this one leaves, so the pointer is cleared only if it
    // still refers to this page.
    if (openedView == this) openedView = nullptr;
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    // Pairs with onEnter. An observer left behind would be called on a page that is gone.
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    CCNode::onExit();
}

void DegreePackage::deployPackages() {
    if (!m_cardView) return;
    CCNode* container = m_cardView->getContainer();
    container->removeAllChildrenWithCleanup(true);
    // The removed children included the selected card and, inside the track, the fill, so both
    // pointers have to be dropped before anything uses them.
    m_selectedCard = nullptr;
    m_fill = nullptr;
    ActiveMgr* awards = ActiveMgr::Instance();
    const int count = awards->getActiveCountForType(kType);
    if (count <= 0) return;
    const CCSize view = m_cardView->getViewSize();
    // Never narrower than the view: 3 cards need 408, so a view of 803 keeps 803, while 10 cards
    // give 1360.
    m_cardView->setContentSize(CCSize(std::max(count * PackageCard::kWidth, view.width), view.height));
    const int level = heroLevel();
    m_progress = progressIndex(level, count);
    // Runs from the centre of the first card to the centre of the last, one card width less than
    // the row: 10 cards give 1224.
    CCScale9Sprite* track = bar("ctrl_slider_progress_bar.png", count * PackageCard::kWidth - PackageCard::kWidth);
    if (track) {
        track->setPosition(CCPoint(68, 220));
        container->addChild(track);
    }
    for (int i = 0; i < count; ++i) {
        const ActiveResData* activity = awards->getActiveDataForTypeAtIdx(kType, i);
        PackageCard* card = PackageCard::create(activity, this, menu_selector(DegreePackage::onPackageClicked));
        // A null record gives a null card, so this test also guards the use of activity below.
        if (!card) continue;
        card->setPosition(CCPoint(i * PackageCard::kWidth, 0));
        container->addChild(card, 1, activity->getActiveId());
        if (i == m_progress) {
            card->setSelected(true);
            m_selectedCard = card;
            // Moves the card's centre to the middle of the view. In a view of 803, card 6 sits at
            // 816, so 401.5 - 884 gives -482.5.
            const float wanted = view.width / 2 - (card->getPositionX() + 68);
            const float lowest = view.width - m_cardView->getContentSize().width;
            // The clamp stops at the ends of the row. With 10 cards the range is -557 to 0, so
            // card 0, wanting 333.5, stays at 0. The inner min keeps the lower bound from passing
            // the upper one, which std::clamp requires.
            m_cardView->setContentOffset(CCPoint(std::clamp(wanted, std::min(lowest, 0.0f), 0.0f), 0), false);
        }
    }
    // Adds the tenths of the current ten levels to the card index. At level 37 with index 2 the
    // width is 2.7 × 136 = 367.2. The 10.0f matters, because integer division would drop the 0.7.
    // The fill is a child of the track, so without a track there is none.
    if (track && (m_fill = bar("ctrl_slider_progress_bar_front.png", (m_progress + (level % 10) / 10.0f) * PackageCard::kWidth))) {
        m_fill->setPosition(CCPoint(6, track->getContentSize().height / 2));
        track->addChild(m_fill);
    }
    selectActivity(awards->getActiveDataForTypeAtIdx(kType, m_progress));
}

// Null sets the id to -1, which onGainClicked refuses to send. Otherwise the id is stored before
// the grid reloads, because the cell methods read it.
void DegreePackage::selectActivity(const ActiveResData* activity) {
    m_selectedId = activity ? activity->getActiveId() : -1;
    if (!activity) return;
    m_gain->setEnabled(activity->getState() == ActiveMgr::kStateClaimable, false, true);
    ActiveMgr::Instance()->requestActiveDataIfNeed(m_selectedId);
    if (m_grid) m_grid->reloadData();
}

int32_t DegreePackage::getSelectedId() const { return m_selectedId; }

PackageCard* DegreePackage::cardForId(int32_t id) const {
    // Cards are tagged with their activity id in the container. The cast gives null when the id
    // has no card or the child is something else.
    return m_cardView ? dynamic_cast<PackageCard*>(m_cardView->getContainer()->getChildByTag(id)) : nullptr;
}

void DegreePackage::onPackageClicked(CCObject* sender) {
    auto* button = dynamic_cast<UDButton*>(sender);
    if (!button) return;
    const int32_t id = button->getTag();
    // Set ahead of the reload below, or the grid would list the awards of the package chosen
    // before.
    m_selectedId = id;
    if (const ActiveResData* activity = ActiveMgr::Instance()->getActiveDataForTypeAndId(kType, id)) {
        m_gain->setEnabled(activity->getState() == ActiveMgr::kStateClaimable, false, true);
        ActiveMgr::Instance()->requestActiveDataIfNeed(id);
    }
    if (m_grid) m_grid->reloadData();
    // The old card is released before the new one is marked, so touching the selected card again
    // leaves it selected.
    if (m_selectedCard) m_selectedCard->setSelected(false);
    if ((m_selectedCard = cardForId(id))) m_selectedCard->setSelected(true);
}

void DegreePackage::onGainClicked() {
    // Changes nothing on the page itself. The button and the card follow when kActStateChg arrives
    // for this id.
    if (m_selectedId >= 0) NetworkLogic::send_message(GameMessageFactory::construct_GAIN_ACTIVE_AWARD_REQ(m_selectedId, ""));
}

int DegreePackage::numberOfCellsInPageView(UDPageViewGrid*) { return ActiveMgr::Instance()->getAwardCountForActiveId(m_selectedId); }

UDPageCell* DegreePackage::gridCellAtIndex(UDPageViewGrid*, int index) {
    return welfare::awardCell(ActiveMgr::Instance()->getAwardItemAtIdx(m_selectedId, index));
}

void DegreePackage::pageCellTouchedForTimes(UDPageViewGrid*, UDPageCell* cell, int) {
    if (!cell) return;
    // The award is looked up again by the cell's index, so cells need not hold a record.
    welfare::openAwardTip(this, cell, ActiveMgr::Instance()->getAwardItemAtIdx(m_selectedId, cell->getIndex()), 2);
}

void DegreePackage::onRecvActTypeData(CCObject* object) {
    if (intOf(object) == kType) deployPackages();
}

void DegreePackage::onRecvActData(CCObject* object) {
    // The grid shows the selected package alone, so data for another id needs no reload.
    if (intOf(object) == m_selectedId && m_grid) m_grid->reloadData();
}

void DegreePackage::onActStateChg(CCObject* object) {
    const int32_t id = intOf(object);
    if (id != m_selectedId) return;
    // The notification carries just the id, so the new state is read from the store.
    const int8_t state = ActiveMgr::Instance()->getActiveState(id);
    if (PackageCard* card = cardForId(id)) card->changeState(state);
    if (m_fill) m_fill->setContentSize(CCSize(m_progress * PackageCard::kWidth, m_fill->getContentSize().height));
    m_gain->setEnabled(state == ActiveMgr::kStateClaimable, false, true);
}
