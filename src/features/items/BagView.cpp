/*
 * Runs the player's bag window: the item grid, the worn equipment cells, the avatar, the money
 * labels and the arrange, repair and stall buttons. Loading the layout fills the members and wires
 * the buttons; onEnter then binds the labels to the hero's record and starts listening for
 * container changes. The grid and avatar are built later, in viewDidOpened, which visit triggers
 * on the second drawn frame. From then on container events redraw worn cells from the store, while
 * touches and buttons send requests or open other windows. onExit must undo what onEnter set up,
 * since labels and observers hold bare pointers.
 */
#include "features/items/BagView.h"

#include <string>
#include <utility>
#include <vector>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "app/media_manager.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagBox.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/MoneyLabels.h"
#include "features/trade/stall/Stall_create.h"
#include "features/trade/stall/Stall_self.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/AnimationNode.h"
#include "net/records/AbstractPlayer.h"
#include "roles/Hero.h"
#include "ui/AlertView.h"
#include "ui/widgets/OutsideLight.h"
#include "ui/widgets/SensitiveLabel.h"
#include "ui/widgets/UDButton.h"
#include "world/GMapLayer.h"
#include "world/MapGeometry.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr const char* kPropertyChanged = "propertyChanged";
constexpr const char* kDischargeKey = "discharge";
constexpr const char* kButtonFont = "font/font_label.fnt";
const CCPoint kGridPosition(470, 180);
const CCPoint kAvatarPosition(233, 280);
const CCPoint kWornTipPosition(600, 323);
const ccColor3B kDisabledText = {166, 166, 166};
const ccColor3B kEnabledText = {255, 255, 255};
constexpr int kLightZOrder = 10;

CCNotificationCenter* center() {
    return CCNotificationCenter::sharedNotificationCenter();
}

// Null while there is no hero, so callers check the result before reading from it.
PlayerBattleAgent* heroRecord() {
    Hero* hero = Hero::Instance();
    return hero ? hero->getInfo() : nullptr;
}

// Each char of the avatar string is one part number, so a string of four chars gives four values.
// Copying by iterator keeps zero bytes, which a C string copy would stop at.
std::vector<uint8_t> partsOf(const std::string& avatar) {
    return std::vector<uint8_t>(avatar.begin(), avatar.end());
}

// A null message is dropped, so callers can pass a factory result straight in.
void send(Message* message) {
    if (message) NetworkLogic::send_message(message);
}

}  // namespace

// The loader has to be registered before the file is read, or the reader could not turn the class
// name in the layout into a BagView.
BagView* BagView::createFromLayout() {
    registerLayoutClass<BagViewLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

// Covers a window destroyed without a matching onExit. The notification center does not retain its
// observers, so one left behind would be called on freed memory. openedView is cleared only if it
// still points here, so a newer window keeps its entry.
BagView::~BagView() {
    if (openedView == this) openedView = nullptr;
    if (m_observing) center()->removeAllObservers(this);
}

bool BagView::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    {
        // The table holds the addresses of the members, so one loop can fill whichever label
        // matches: "_coin" writes to m_coin.
        const std::pair<const char*, SensitiveLabel**> money[] = {{"_goldIngot", &m_goldIngot},
                                                                  {"_goldIngotBind", &m_goldIngotBind},
                                                                  {"_coin", &m_coin},
                                                                  {"_bill", &m_bill},
                                                                  {"_equipScore", &m_equipScore}};
        for (const auto& [name, label] : money) {
            if (std::string(pMemberVariableName) != name) continue;
            // The member is ours even when no number font could be loaded for its label.
            *label = moneylabels::labelIn(pNode);
            if (!*label) CCLog("no number label for %s", name);
            return true;
        }
    }
    // Names outside the money table are tried here, and the final false reports that no member
    // took the name.
    CCB_MEMBER_ASSIGN("arrange", UDButton, m_arrange)
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("repair", UDButton, m_repair)
    CCB_MEMBER_ASSIGN("stall", UDButton, m_stall)
    CCB_MEMBER_ASSIGN("_nameLab", CCLabelTTF, m_name)
    return false;
}

void BagView::onNodeLoaded(CCNode*, CCNodeLoader*) {
    enableRepair(true);
    if (m_arrange) m_arrange->registerCallFunc(this, callfunc_selector(BagView::arrange));
    for (int i = 0; i < kWornCells; ++i) {
        BagItemCell* cell = getWornCell(i);
        if (!cell) continue;
        // The tag set in the layout becomes the cell's index. getWornCell(i) found the cell by tag
        // i, so the index equals the equipment slot that store lookups and requests use later.
        cell->setIndex(cell->getTag());
        cell->enableDoubleTouchMode(true);
        cell->setZoomWhenTouch(false);
        // Touches on worn cells come back to this view through cellTouchedForTimes.
        cell->setDelegate(this);
    }
    if (m_name) {
        if (PlayerBattleAgent* info = heroRecord()) m_name->setString(info->getName().c_str());
        AddStroke(m_name);
    }
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(BagView::closeClicked));
    if (m_repair) m_repair->registerCallFunc(this, callfunc_selector(BagView::repairEquip));
    if (m_stall) m_stall->registerCallFunc(this, callfunc_selector(BagView::placeStall));
}

// The range check keeps -1 away from getChildByTag, where it is the invalid tag. The result is
// also null when the child with that tag is not a BagItemCell, so callers have to test it.
BagItemCell* BagView::getWornCell(int index) const {
    return index >= 0 && index < kWornCells
               ? dynamic_cast<BagItemCell*>(const_cast<BagView*>(this)->getChildByTag(index))
               : nullptr;
}

// Placeholders share the parent with the worn cells, so their tags are offset by a base: the one
// for slot 3 has tag kPlaceholderTagBase + 3.
CCNode* BagView::getPlaceholder(int index) const {
    return index >= 0 && index < kWornCells
               ? const_cast<BagView*>(this)->getChildByTag(kPlaceholderTagBase + index)
               : nullptr;
}

// Gives each label the address of a field in the hero's record, not its value, so later changes
// show without another call. With on false, or without a hero, the addresses are null and the
// labels let go.
void BagView::bindMoney(bool on) {
    PlayerBattleAgent* info = on ? heroRecord() : nullptr;
    moneylabels::bind({{m_goldIngot, info ? &info->getGoldingot() : nullptr},
                       {m_goldIngotBind, info ? &info->getGoldingotBind() : nullptr},
                       {m_coin, info ? &info->getGoldcoin() : nullptr},
                       {m_bill, info ? &info->getGoldcoinBill() : nullptr},
                       {m_equipScore, info ? &info->getEquipScore() : nullptr}});
}

void BagView::onEnter() {
    ccbClass::onEnter();
    openedView = this;
    CCLog("--------BagView::onEnter--------");
    bindMoney(true);
    if (!m_observing) {
        center()->addObserver(this, callfuncO_selector(BagView::containerChanged), BagDataManager::kBagChange,
                              nullptr);
        m_observing = true;
    }
}

void BagView::onExit() {
    if (openedView == this) openedView = nullptr;
    // The labels read the hero's record every frame; they must let go of it with the window.
    bindMoney(false);
    // Removal is by target, so it takes off the avatar observer from viewDidOpened together with
    // the container one.
    if (m_observing) {
        center()->removeAllObservers(this);
        m_observing = false;
    }
    unscheduleAllSelectors();
    ccbClass::onExit();
}

void BagView::visit() {
    ccbClass::visit();
    // The increment stands last, so frames count only while the view is running and not yet
    // opened. Counting from zero, the first frame gives 1 and the second gives 2, which opens it;
    // the layout is thus drawn once before the heavier parts are built. m_opened is set before the
    // call so that it happens once.
    if (!m_opened && isRunning() && ++m_framesDrawn >= 2) {
        m_opened = true;
        viewDidOpened();
    }
}

void BagView::viewDidOpened() {
    if (!m_bagBox) {
        m_bagBox = BagBox::create(kGridRows, BagBox::kBagCapacity, kContainerBag, false);
        if (m_bagBox) {
            m_bagBox->setPosition(kGridPosition);
            addChild(m_bagBox);
        }
    }
    for (int i = 0; i < kWornCells; ++i) {
        // A slot whose cell is missing from the layout is logged and skipped, and the remaining
        // slots are still filled.
        if (!getWornCell(i)) {
            CCLog("equip cell tag setted wrong");
            continue;
        }
        getWornCell(i)->setAllowTouchMove(true);
        showWornCell(i);
    }
    if (!m_avatar) {
        if (PlayerBattleAgent* info = heroRecord()) {
            m_avatar =
                AvatarAniNode::create(info->getCareer(), info->getSex(), 0, 0, 1, partsOf(info->getAvatar()));
            if (m_avatar) {
                m_avatar->setPosition(kAvatarPosition);
                addChild(m_avatar);
            }
        }
        if (!m_observing) m_observing = true;
        center()->addObserver(this, callfuncO_selector(BagView::avatarChanged), kPropertyChanged, nullptr);
    }
}

// Redraws one slot from the store, so it can be called at any time and for any index; an index
// without a cell is ignored.
void BagView::showWornCell(int index) {
    BagItemCell* cell = getWornCell(index);
    if (!cell) return;
    const long long id = BagDataManager::Instance()->getItemIdAtIndexInContainer(kContainerEquipment, index);
    CCNode* placeholder = getPlaceholder(index);
    if (id == BagItemCell::kEmptyId || id == BagItemCell::kLockedId) {
        // The position is read before the cell is initialised again and put back afterwards, so
        // the cell stays where the layout placed it.
        const CCPoint position = cell->getPosition();
        cell->initWithItemId(BagItemCell::kEmptyId, true, true, false, true, true);
        cell->setPosition(position);
        if (placeholder) placeholder->setVisible(true);
        // moveLight stores the slot in the light's tag. If the light is on slot 3 and slot 5
        // becomes empty, it stays; if slot 3 becomes empty, it goes, and the pointer is nulled
        // because the node may be freed.
        if (m_highlight && m_highlight->getTag() == index) {
            m_highlight->removeFromParentAndCleanup(true);
            m_highlight = nullptr;
        }
        if (m_lastWornTouched == index) m_lastWornTouched = -1;
        return;
    }
    const CCPoint position = cell->getPosition();
    cell->initWithItemId(id, true, true, false, true, true);
    cell->setAnchorPoint(CCPoint(0.5f, 0.5f));
    cell->setPosition(position);
    if (placeholder) placeholder->setVisible(false);
}

void BagView::containerChanged(CCObject* object) {
    auto* event = dynamic_cast<BagEventObject*>(object);
    if (!event || event->getContainerType() != kContainerEquipment) return;
    // Index -1 stands for the whole container and redraws every worn slot; any other index redraws
    // just that one.
    if (event->getIndex() == -1) {
        for (int i = 0; i < kWornCells; ++i) showWornCell(i);
        return;
    }
    showWornCell(event->getIndex());
}

void BagView::avatarChanged(CCObject* object) {
    auto* member = dynamic_cast<CCInteger*>(object);
    // Only a CCInteger naming another property is turned away. A null object or one of another
    // type still refreshes the avatar, which costs a redraw but misses no change.
    if (!m_avatar || (member && member->getValue() != kPlayerMem_Avatar)) return;
    if (PlayerBattleAgent* info = heroRecord()) m_avatar->setAvatar(partsOf(info->getAvatar()));
}

// One light is created on first use and then moved from cell to cell. It copies the cell's anchor
// as well as its position, since the same position with another anchor would land elsewhere.
void BagView::moveLight(UDPageCell* cell) {
    if (!m_highlight) {
        m_highlight = OutsideLight::create(cell->getContentSize());
        if (!m_highlight) return;
        addChild(m_highlight, kLightZOrder);
    }
    m_highlight->ignoreAnchorPointForPosition(false);
    m_highlight->setAnchorPoint(cell->getAnchorPoint());
    m_highlight->setPosition(cell->getPosition());
    m_highlight->setTag(cell->getIndex());
}

void BagView::cellTouchedForTimes(UDPageCell* touched, int times) {
    auto* cell = dynamic_cast<BagItemCell*>(touched);
    if (!cell || !cell->hasItem()) return;
    const int index = cell->getIndex();
    // The id is read from the store again because the cell shows what was there when it was last
    // drawn, and the slot may have been emptied since.
    const long long id = BagDataManager::Instance()->getItemIdAtIndexInContainer(kContainerEquipment, index);
    if (id == BagItemCell::kEmptyId || id == BagItemCell::kLockedId) return;
    // The second touch sends the request and returns before the selection code, so it opens no tip
    // and moves no light.
    if (times == 2) {
        send(GameMessageFactory::construct_UPLOAD_EQUIPMENT_REQ(index));
        return;
    }
    // Keeps the button on one worn cell at a time. After slot 2, a touch on slot 5 hides the
    // button of 2 and remembers 5; touching 5 again hides nothing. The value -1 means no slot is
    // remembered.
    if (m_lastWornTouched != -1 && m_lastWornTouched != index) {
        if (BagItemCell* last = getWornCell(m_lastWornTouched)) last->hideButton();
    }
    m_lastWornTouched = index;
    const char* discharge = Strings::shared()->strForKey(kDischargeKey);
    cell->showButton(discharge ? discharge : "", kButtonFont);
    moveLight(cell);
    // The tip's actions name a bag cell by the index they are given, and this index is a worn slot:
    // they would discard or resolve whatever bag item has that number. The worn item's tip shows its
    // text only; the cell's own button and the second touch take it off.
    if (ItemInfoView* tip = ItemInfoView::create(cell, id, index, false)) {
        tip->ignoreAnchorPointForPosition(false);
        tip->setPosition(kWornTipPosition);
        addChild(tip, kLightZOrder + 1);
    }
}

// Action 2 discards and 5 resolves; other values do nothing. The index is a bag slot, never a worn
// one.
void BagView::doThingWithItem(const int& index, const int& action) {
    if (action == 2)
        throwItem(index);
    else if (action == 5)
        resolveItem(index);
}

// Sends the discard at once, with no question to the player here, so any confirmation has to come
// before this call.
void BagView::throwItem(int index) {
    send(GameMessageFactory::construct_DISCARD_ITEM_REQ(index));
}

// The grid exists only after viewDidOpened, so an earlier call does nothing.
void BagView::splitItem(int index) {
    if (m_bagBox) m_bagBox->splitItem(index);
}

void BagView::resolveItem(int index) {
    if (m_bagBox) m_bagBox->resolveItem(index);
}

void BagView::arrange() {
    addArrangeDelay();
}

// The button is disabled before the grid is arranged and comes back after kArrangeDelay, whether
// or not the arranging has finished by then. This limits how often a player can trigger it.
void BagView::addArrangeDelay() {
    setArrangeEnable(false);
    scheduleOnce(schedule_selector(BagView::arrangeAgain), kArrangeDelay);
    if (m_bagBox) m_bagBox->arrange();
}

void BagView::arrangeAgain(float) {
    setArrangeEnable(true);
}

void BagView::setArrangeEnable(bool flag) {
    if (!m_arrange) return;
    m_arrange->setEnabled(flag, false, false);
    m_arrange->setColor(flag ? kEnabledText : kDisabledText);
}

void BagView::repairEquip() {
    // Without a media manager the sound is skipped, but the repair request is still sent.
    if (media_manager* media = media_manager::existing()) media->playGameMusicByType(kRepairSound, -1, false);
    send(GameMessageFactory::construct_REPAIR_EQUIPMENT_REQ(-1));
}

void BagView::enableRepair(bool flag) {
    if (m_repair) m_repair->setEnabled(flag, false, false);
}

void BagView::placeStall() {
    Hero* hero = Hero::Instance();
    GMapLayer* map = Global::Instance()->getMap();
    // The tests run left to right, so the polygon check is reached only with a hero, a map and a
    // non-empty area. A missing hero counts as outside and ends in the alert, which is why hero is
    // used below without another null check.
    const bool inArea = hero && map && !map->getStallArea().empty() &&
                        MapGeometry::isPointInPolygon(hero->getSynPosition(), map->getStallArea());
    if (!inArea) {
        const char* text = Strings::shared()->strForKey("stall_text", "unStallArea");
        AlertView::Instance()->show(text ? text : "");
        return;
    }
    // A hero who is already stalling gets the window of the running stall, others the dialog to
    // create one. In both cases an open window is left alone, so repeated clicks do not stack
    // copies.
    if (hero->isStalling()) {
        if (!Stall_self::openedView()) {
            if (Stall_self* view = Stall_self::createFromLayout()) {
                view->initWiteTitle(hero->getInfo()->getStallName());
                view->setPosition(ScreenCenter());
                UIHandle::Instance()->addChild(view, -1);
            }
        }
        return;
    }
    if (Stall_create::openedView()) return;
    if (Stall_create* dialog = Stall_create::create()) {
        dialog->setPosition(ScreenCenter());
        UIHandle::Instance()->addChildWithShader(dialog);
    }
}

void BagView::closeClicked() {
    UIHandle::Instance()->closeViewsWithSoundEffect();
}

// The touch is converted to the view's own space, whose origin is its lower left corner whatever
// the anchor, so the rectangle starts at 0, 0. With a width of 400, a local x of 450 is refused. A
// hidden view claims no touches.
bool BagView::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    if (!isVisible()) return false;
    const CCPoint local = convertTouchToNodeSpace(pTouch);
    return CCRect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
}
