/*
 * Shows small notice buttons beside the main menu, one per kind at most, and turns a touch on one
 * into a window or a transfer request. Ordinary notices share a container in which a button's tag
 * is its slot, while m_buttons maps each kind to its button; both must change together. The target
 * button stands outside the container and pushes it aside while shown. Apart from the buttons, bag
 * changes reported through the notification centre set or clear the guide bit for forging.
 */
#include "hud/DynamicMenu.h"

#include <vector>

#include "app/Global.h"
#include "core/CCActionInterval.h"
#include "core/CCNotificationCenter.h"
#include "core/ccMacros.h"
#include "hud/HudLinks.h"
#include "hud/HudWindows.h"
#include "hud/MainMenuPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/ForgingMessages.h"
#include "roles/Hero.h"
#include "ui/UIHandle.h"
#include "ui/widgets/ButtonSounds.h"
#include "ui/widgets/UDButton.h"
#include "world/MoveManager.h"

USING_NS_CC;

namespace {
struct KindInfo {
    const char* picture;
    int view;  // main menu window the touch opens, −1 for none
    int tab;
};
// Main menu view types the buttons open: bag, team, gang, social.
constexpr int kViewBag = 0;
constexpr int kViewTeam = 6;
constexpr int kViewGang = 7;
constexpr int kViewSocial = 9;

// Indexed by kind, so the rows must keep the order of the kinds. A row with view -1 has no window
// to open and needs its own case in buttonClicked.
const KindInfo kKinds[kDynamicMenuTypeCount] = {
    {"main_bag_full_flag.png", kViewBag, 0},     {"main_mail_flag.png", kViewSocial, 2},
    {"main_repair_flag.png", kViewBag, 0},       {"main_apply_team_flag.png", kViewTeam, 1},
    {"button_mubiao.png", -1, 0},                {"main_gang_apply_flag.png", kViewGang, 0},
    {"main_transmit_flag.png", -1, 0},
};
const CCPoint kTargetPosition(-52.5f, -28);
// Main menu items the short-guide bits mark: skills and forging.
constexpr int kGuideBitSkills = 1;
constexpr int kGuideBitForging = 4;
constexpr int kMenuItemSkills = 1;
constexpr int kMenuItemForging = 5;
// Change kinds of "bagChange": the container that changed.
constexpr int kBagChangeBag = 0;
constexpr int kBagChangeEquipment = 2;

void openMenuWindow(int view, int tab) {
    if (MainMenuPage::openedView) MainMenuPage::openedView->openViewForType(view, tab);
}
}  // namespace

// One shared set of hooks for all menus. A hook may be empty, so each is tested before it is
// called.
DynamicMenu::Checks& DynamicMenu::checks() {
    static Checks installed;
    return installed;
}

DynamicMenu::~DynamicMenu() {
    // Another menu may have taken over openedView by now, and its pointer must stay.
    if (openedView == this) openedView = nullptr;
}

void DynamicMenu::onEnter() {
    CCNode::onEnter();
    hud::installHudLinks();
    // Set before the mail check so that code run by the hook can already reach this menu.
    openedView = this;
    // The row starts empty on each entry; mail that came before it (while the world loaded) is
    // noticed now.
    if (checks().newMail) checks().newMail();
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(DynamicMenu::bagChanged),
                                                                  kBagChange, nullptr);
}

void DynamicMenu::onExit() {
    if (openedView == this) openedView = nullptr;
    m_guideBits = 0;
    clearButtons();
    // The centre does not retain its observers, so a menu that has left must be taken off before
    // it can be destroyed.
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kBagChange);
    CCNode::onExit();
}

void DynamicMenu::clearButtons() {
    // The map holds plain pointers, so it is emptied along with the nodes. The null container
    // makes the next addButton build a new one.
    m_buttons.clear();
    removeAllChildrenWithCleanup(true);
    m_container = nullptr;
}

CCPoint DynamicMenu::slotPosition(int slot) {
    // Slots run from right to left, three to a row: slot 4 is column 1 of the lower row, at (-188,
    // -87). A slot above 5 would land on top of one in the lower row.
    const int column = slot % 3;
    return CCPoint(-125.0f - 63.0f * column, slot < 3 ? 0.0f : -87.0f);
}

const char* DynamicMenu::pictureOf(int kind) {
    return kind >= 0 && kind < kDynamicMenuTypeCount ? kKinds[kind].picture : nullptr;
}

UDButton* DynamicMenu::getButton(int kind) const {
    auto found = m_buttons.find(kind);
    return found == m_buttons.end() ? nullptr : found->second;
}

// Adds the notice for a kind, or does nothing if the kind is unknown or already shown.
void DynamicMenu::addButton(int kind) {
    if (kind < 0 || kind >= kDynamicMenuTypeCount || hasButton(kind)) return;
    ButtonSounds::playEffect(kNoticeSound);
    UDButton* button = UDButton::createWithSpriteFrameName(pictureOf(kind));
    if (!button) {
        // The notice still stands and takes its slot; only its picture is missing.
        CCLog("DynamicMenu: no picture %s", pictureOf(kind));
        button = UDButton::create();
    }
    button->registerMenuHandler(this, menu_selector(DynamicMenu::buttonClicked));
    // The target button has a fixed place and no slot. The row, if there is one, slides left to
    // make room.
    if (kind == kDynamicMenuTarget) {
        button->setPosition(kTargetPosition);
        addChild(button, 0, kDynamicMenuTarget);
        m_buttons[kind] = button;
        Global::Instance()->makeSpriteShine(button);
        if (m_container)
            m_container->runAction(CCMoveBy::create(kTargetShiftSeconds, CCPoint(-kTargetShift, 0)));
        return;
    }
    if (!m_container) {
        m_container = CCNode::create();
        addChild(m_container);
        // A row created after the target button starts where the slide would have taken it, so
        // removing the target later brings it back to 0.
        if (hasButton(kDynamicMenuTarget)) m_container->setPositionX(-kTargetShift);
    }
    // Takes the lowest slot with no child of that tag. If all are taken the button is not
    // recorded, and a later call for the same kind tries again.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (m_container->getChildByTag(slot)) continue;
        button->setPosition(slotPosition(slot));
        button->setHightlightWhenTouch(false);
        m_container->addChild(button, 0, slot);
        m_buttons[kind] = button;
        Global::Instance()->makeSpriteShine(button);
        return;
    }
    // Every slot taken: the notice has no room to show.
}

void DynamicMenu::removeButton(int kind) {
    auto found = m_buttons.find(kind);
    if (found == m_buttons.end()) return;
    UDButton* button = found->second;
    // Tag and parent are read first, because removing the button may destroy it.
    const int slot = button->getTag();
    const bool slotted = button->getParent() == m_container;
    button->removeFromParentAndCleanup(true);
    m_buttons.erase(found);
    // Only the target button lies outside the container; when it goes, the row slides back by the
    // same distance.
    if (!slotted) {
        if (m_container) m_container->runAction(CCMoveBy::create(kTargetShiftSeconds, CCPoint(kTargetShift, 0)));
        return;
    }
    // Later buttons move up into the gaps, in slot order.
    for (int later = slot + 1; later < kSlotCount; ++later) {
        CCNode* moving = m_container->getChildByTag(later);
        if (!moving) continue;
        // Each later button takes the lowest free slot: with 0 to 3 filled and 1 removed, 2 moves
        // to 1 and then 3 to 2. The tag changes at once and only the picture glides, so a button
        // added meanwhile sees the right slots.
        for (int free = 0; free < later; ++free) {
            if (m_container->getChildByTag(free)) continue;
            moving->setTag(free);
            moving->runAction(CCMoveTo::create(kCompactSeconds, slotPosition(free)));
            break;
        }
    }
}

void DynamicMenu::buttonClicked(CCObject* sender) {
    int kind = -1;
    // The kind is found by comparing pointers, since the tag of a button in the row is its slot
    // and not its kind.
    for (const auto& [k, button] : m_buttons) {
        if (button == sender) kind = k;
    }
    if (kind < 0 || kind >= kDynamicMenuTypeCount) return;
    switch (kind) {
        case kDynamicMenuTeamApply:
        case kDynamicMenuGangApply:
            // The application is seen once its window opens.
            removeButton(kind);
            openMenuWindow(kKinds[kind].view, kKinds[kind].tab);
            if (kind == kDynamicMenuGangApply && checks().gangApplyOpened) checks().gangApplyOpened();
            break;
        case kDynamicMenuTransfer:
            transfer();
            break;
        case kDynamicMenuTarget:
            break;
        // These notices stay after the touch; opening the window does not remove them.
        default:
            openMenuWindow(kKinds[kind].view, kKinds[kind].tab);
            break;
    }
}

// Asks the server to move the hero straight to the end of the path being followed. Without such a
// path nothing is sent.
void DynamicMenu::transfer() {
    Hero* hero = Hero::Instance();
    MoveManager* move = hero ? hero->getMoveManager() : nullptr;
    if (!move || !move->getFindingWay()) return;
    // Map and point are copied before the path is broken off below. The point is cut to whole
    // numbers for the message, so 120.9 is sent as 120.
    const std::string map = move->getEndMapName();
    const CCPoint point = move->getEndMapPos();
    CCLog("kDynamicMenuTransmit p:(%f, %f) ", point.x, point.y);
    NetworkLogic::send_message(GameMessageFactory::construct_TRANSFER_TO_REQ(
        0, map, static_cast<int32_t>(point.x), static_cast<int32_t>(point.y)));
    move->autoFindingWayBreakoff();
}

void DynamicMenu::addShortGuideBit(int bit) {
    // The bits live in a 32-bit mask, and a shift outside 0 to 31 would be undefined.
    if (bit < 0 || bit >= 32) return;
    m_guideBits |= 1u << bit;
    int item = -1;
    if (bit == kGuideBitSkills) item = kMenuItemSkills;
    if (bit == kGuideBitForging) item = kMenuItemForging;
    // Other bits are remembered without a mark or a sound.
    if (item < 0) return;
    if (MainMenuPage* page = MainMenuPage::existing()) page->addNoticeFlagForMenuItem(item);
    ButtonSounds::playEffect(kNoticeSound);
}

void DynamicMenu::removeShortGuideBit(int bit) {
    if (bit >= 0 && bit < 32) m_guideBits &= ~(1u << bit);
}

void DynamicMenu::bagChanged(CCObject* object) {
    auto* event = dynamic_cast<BagEventObject*>(object);
    // An object of another class gives -1 and is ignored below.
    const int kind = event ? event->getContainerType() : -1;
    CCLog("bag change notifi %d", kind);
    // Only the bag and the worn equipment change what can be enhanced.
    if (kind != kBagChangeBag && kind != kBagChangeEquipment) return;
    // With no hook installed, the answer counts as no and the bit is cleared.
    if (checks().equipCanEnhance && checks().equipCanEnhance()) {
        addShortGuideBit(kGuideBitForging);
    } else {
        removeShortGuideBit(kGuideBitForging);
    }
}
