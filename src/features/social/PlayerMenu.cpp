/*
 * Builds a card of eight buttons for one player from a layout and turns a button's tag into a
 * server message, a window or a friend or gang action. Reading the layout binds the labels and
 * buttons; initMenu or initGangMenu then fills them and sets the menu type. That type decides
 * whether buttonClicked hands a tag to normalAction or gangAction, which number their entries
 * differently but share m_friendState. closeView detaches the card before it runs the closed
 * callback.
 */
#include "features/social/PlayerMenu.h"

#include <cstring>
#include <string>
#include <utility>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "app/TextFormat.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCTouchDispatcher.h"
#include "features/gangs/GangDataManager.h"
#include "features/gangs/OrganizationManager.h"
#include "features/social/MailWrite.h"
#include "gfx/CCLabelTTF.h"
#include "hud/MainMenuPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/records/GangRecords.h"
#include "roles/Hero.h"
#include "features/items/player_look_detail.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kTouchEnd = "touchEnd";
constexpr int8_t kInviteToTeam = 0;
constexpr int8_t kRemoveFriend = 1;
constexpr int8_t kBlock = 2;
constexpr int8_t kGangInvite = 16;
constexpr int8_t kGangAsk = 3;
constexpr float kNameGap = 2;
// The main menu's mail tab of the social view.
constexpr int kMailTab = 2;

void send(Message* message) {
    if (message) NetworkLogic::send_message(message);
}
}  // namespace

// The layout must be read before initMenu, since that is what fills the label pointers. Only a
// friend gets a new friend text; for others the layout's text stays, with m_friendState 0.
PlayerMenu* PlayerMenu::createMenu(int32_t playerId, const std::string& name, int career, int level) {
    registerLayoutClass<PlayerMenuLoader>(kClassName);
    auto* menu = dynamic_cast<PlayerMenu*>(ccb::readLayout(kClassName, kFolder));
    if (!menu) return nullptr;
    menu->initMenu(playerId, name, career, level);
    if (OrganizationManager::Instance()->isFriend(playerId)) menu->setShowType(1);
    return menu;
}

PlayerMenu* PlayerMenu::createGangMenu(const GangMemberPojo* member) {
    registerLayoutClass<PlayerMenuLoader>(kClassName);
    auto* menu = dynamic_cast<PlayerMenu*>(ccb::readLayout(kClassName, kFolder));
    if (!menu) return nullptr;
    // Autoreleased: a refused menu simply goes.
    return menu->initGangMenu(member) ? menu : nullptr;
}

PlayerMenu* PlayerMenu::openAtCentre(int32_t playerId, const std::string& name, int career, int level) {
    PlayerMenu* menu = createMenu(playerId, name, career, level);
    if (!menu) return nullptr;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    menu->setAnchorPoint(CCPoint(0.5f, 0.5f));
    menu->setPosition(CCPoint(win.width / 2, win.height / 2));
    UIHandle::Instance()->addChild(menu);
    return menu;
}

bool PlayerMenu::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_nameLabel", CCLabelTTF, m_nameLabel)
    CCB_MEMBER_ASSIGN("_levelLabel", CCLabelTTF, m_levelLabel)
    CCB_MEMBER_ASSIGN("_careerLabel", CCLabelTTF, m_careerLabel)
    if (std::strcmp(pMemberVariableName, "close") == 0) {
        m_close = pNode;
        return true;
    }
    return false;
}

SEL_MenuHandler PlayerMenu::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* name) {
    if (pTarget != this) return nullptr;
    if (std::strcmp(name, "buttonClicked") == 0) return menu_selector(PlayerMenu::buttonClicked);
    if (std::strcmp(name, "closeView") == 0) return menu_selector(PlayerMenu::closeView);
    return nullptr;
}

void PlayerMenu::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (auto* close = dynamic_cast<UDButton*>(m_close)) close->registerMenuHandler(this, menu_selector(PlayerMenu::closeView));
    // The buttons are direct children with tags 0 to 7, the numbers the action switches use, so a
    // tag changed in the layout changes what its button does.
    for (int tag = 0; tag < kButtonCount; ++tag) {
        if (auto* button = dynamic_cast<UDButton*>(getChildByTag(tag))) {
            button->registerMenuHandler(this, menu_selector(PlayerMenu::buttonClicked));
        }
    }
}

void PlayerMenu::onEnter() {
    ccbClass<PlayerMenu, CCNode>::onEnter();
    ShowWithBackOutAct(this);
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(PlayerMenu::touchAllEnded),
                                                                  kTouchEnd, nullptr);
}

void PlayerMenu::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kTouchEnd);
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    ccbClass<PlayerMenu, CCNode>::onExit();
}

// Only records whether the touch began on the card, edges included. Returning false leaves the
// touch unclaimed, so the dispatcher sends no end call here; the end arrives as the touchEnd
// notification in touchAllEnded.
bool PlayerMenu::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    const CCPoint local = convertTouchToNodeSpace(touch);
    const CCSize size = getContentSize();
    m_touchInside = local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    return false;
}

// m_touchInside starts as true, so the end of the touch that opened the card does not close it at
// once. That pass drops the flag to false, and it then takes a touch beginning inside or a button
// click to keep the card open at the next end.
void PlayerMenu::touchAllEnded(CCObject* object) {
    if (!m_touchInside) {
        closeView();
        return;
    }
    m_touchInside = false;
}

CCNode* PlayerMenu::getButton(int tag) { return tag >= 0 && tag < kButtonCount ? getChildByTag(tag) : nullptr; }

void PlayerMenu::setButtonText(int tag, const char* arrayKey, int element) {
    CCNode* button = getButton(tag);
    auto* label = button ? dynamic_cast<CCLabelProtocol*>(button->getChildByTag(kButtonLabelTag)) : nullptr;
    if (label) label->setString(Strings::shared()->strForKey(arrayKey, element));
}

void PlayerMenu::initMenu(int32_t playerId, const std::string& name, int career, int level) {
    m_menuType = kNormalMenu;
    m_playerId = playerId;
    m_playerName = name;
    m_career = career;
    if (m_nameLabel) m_nameLabel->setString(name.c_str());
    CCLog("career: %d", career);
    if (m_careerLabel) m_careerLabel->setString(Strings::shared()->strForKey("careerMgr", career));
    if (m_levelLabel) {
        if (level < 0) {
            m_levelLabel->setVisible(false);
        } else {
            m_levelLabel->setString((std::to_string(level) + Strings::shared()->strForKey("level")).c_str());
        }
    }
    squeezeName();
    setNormalMenu_gangType();
}

void PlayerMenu::squeezeName() {
    // A long name ends just before the level.
    if (!m_nameLabel || !m_levelLabel || !m_levelLabel->isVisible()) return;
    // Content size ignores the node's scale, so this is the text's natural width; the anchor terms
    // below turn positions into left edges. With the name starting at 100, 200 wide, and the level
    // starting at 250, the name may reach 248, not 300, so its horizontal scale becomes 148 / 200
    // = 0.74.
    const float width = m_nameLabel->getContentSize().width;
    const float nameLeft = m_nameLabel->getPositionX() - width * m_nameLabel->getAnchorPoint().x;
    const float levelLeft =
        m_levelLabel->getPositionX() - m_levelLabel->getContentSize().width * m_levelLabel->getAnchorPoint().x;
    if (width > 0 && nameLeft + width > levelLeft - kNameGap) {
        m_nameLabel->setScaleX((levelLeft - kNameGap - nameLeft) / width);
    }
}

bool PlayerMenu::initGangMenu(const GangMemberPojo* member) {
    const Hero* hero = Hero::Instance();
    const int32_t heroId = hero && hero->getInfo() ? hero->getInfo()->getId() : -1;
    // Both refusals come before any field or label is written. The array needs exactly one text
    // for each tag from 0 to 7, because the tag serves as the index below.
    if (!member || member->memberId == heroId) return false;
    CCArray* entries = Strings::shared()->strArrayForKey("gang_member_menu");
    if (!entries || entries->count() != kButtonCount) return false;
    m_menuType = kGangMenu;
    m_playerId = member->memberId;
    m_gangMemberId = member->memberId;
    m_playerName = member->name;
    m_career = member->byte1;
    if (m_nameLabel) m_nameLabel->setString(member->name.c_str());
    CCLog("career: %d", m_career);
    if (m_careerLabel) m_careerLabel->setString(Strings::shared()->strForKey("careerMgr", m_career));
    if (m_levelLabel) {
        // The gang window's own level text ("%s级"): its place takes the level, whatever its
        // conversion; the table text never reaches printf.
        m_levelLabel->setString(fillParts(Strings::shared()->strForKey("gangText", "levelFormat"), {std::to_string(member->value1)}).c_str());
    }
    squeezeName();
    for (int tag = 0; tag < kButtonCount; ++tag) {
        CCNode* button = getButton(tag);
        auto* label = button ? dynamic_cast<CCLabelProtocol*>(button->getChildByTag(kButtonLabelTag)) : nullptr;
        if (!label) break;
        label->setString(Strings::shared()->strForKey("gang_member_menu", tag));
    }
    // Must follow the loop, which has just written the array's text on tag 6. A friend gets that
    // text replaced here; for others it stays, with m_friendState 0.
    if (OrganizationManager::Instance()->isFriend(m_playerId)) setGangShowType(1);
    GangDataManager* gang = GangDataManager::Instance();
    const bool master = gang->isGangMaster(heroId);
    // A hero who is not master may kick only if moreThanAssistantMaster holds for him and not for
    // the member, so when it holds for both, button 5 is disabled.
    const bool canKick = master || (gang->moreThanAssistantMaster(heroId) && !gang->moreThanAssistantMaster(m_playerId));
    for (auto [tag, on] : {std::pair{1, master}, std::pair{3, master}, std::pair{5, canKick}}) {
        if (auto* button = dynamic_cast<UDButton*>(getButton(tag))) button->setEnabled(on, true, true);
    }
    return true;
}

void PlayerMenu::setGangShowType(int state) {
    m_friendState = state != 0 ? 1 : 0;
    setButtonText(kGangFriendButton, "friendOpt", m_friendState);
}

// Any non-zero state becomes 1, since the value is both the element of the friendOpt texts and the
// switch in normalAction between adding and removing a friend.
void PlayerMenu::setShowType(int state) {
    m_friendState = state != 0 ? 1 : 0;
    setButtonText(kFriendButton, "friendOpt", m_friendState);
}

void PlayerMenu::setNormalMenu_gangType() {
    const Hero* hero = Hero::Instance();
    m_gangState = hero && hero->getInfo() && !hero->getInfo()->getGangName().empty() ? 1 : 0;
    setButtonText(kGangButton, "gangOpt", m_gangState);
}

void PlayerMenu::buttonClicked(CCObject* sender) {
    // Counts the click as an inside touch, so the touch end that belongs to it is not taken for an
    // outside one.
    m_touchInside = true;
    if (m_playerId == -1) {
        CCLog("[WARNNING] player id not set yet");
        return;
    }
    auto* node = dynamic_cast<CCNode*>(sender);
    const int tag = node ? node->getTag() : -1;
    // Kept alive through actions that may close every window.
    retain();
    if (m_menuType == kGangMenu) {
        gangAction(tag);
    } else {
        normalAction(tag);
    }
    // An action may already have detached the card, as openMessage can by closing the open views;
    // closeView is then skipped, and the closed callback with it.
    if (getParent()) closeView();
    release();
}

void PlayerMenu::normalAction(int tag) {
    switch (tag) {
        case 0:
            player_look_detail::show(m_playerId);
            break;
        case 1:
            send(GameMessageFactory::construct_ORGANIZATION_INVITE_REQ(kInviteToTeam, m_playerId));
            break;
        case 2:
            send(GameMessageFactory::construct_SEND_TRANSACTION_REQ(m_playerId));
            break;
        case 3:
            UICenter::Instance()->openMessage(m_playerId, m_playerName, m_career);
            break;
        case 4:
            // The two statics are set only around openViewForType, so whatever it opens must read
            // them during that call. Clearing them straight after keeps a later opening from
            // starting as a letter to this player, and it happens even when no main menu page is
            // open.
            MailWrite::toWrite = true;
            MailWrite::pendingReceiver = m_playerName;
            if (MainMenuPage::openedView) MainMenuPage::openedView->openViewForType(kViewSocial, kMailTab);
            MailWrite::toWrite = false;
            MailWrite::pendingReceiver.clear();
            break;
        case 5:
            if (m_friendState == 0) {
                OrganizationManager::Instance()->add_friend(m_playerId);
            } else {
                send(GameMessageFactory::construct_OPERATE_FRIEND_REQ(kRemoveFriend, m_playerId));
            }
            break;
        case 6:
            send(GameMessageFactory::construct_OPERATE_FRIEND_REQ(kBlock, m_playerId));
            break;
        case 7:
            send(GameMessageFactory::construct_GANG1_BUTTON_REQ(m_gangState == 0 ? kGangInvite : kGangAsk, m_playerId));
            break;
        default:
            break;
    }
}

void PlayerMenu::gangAction(int tag) {
    switch (tag) {
        case 0:
            player_look_detail::show(m_playerId);
            break;
        case 1:
            // The page's functions are empty unless installed, and calling an empty std::function
            // throws, hence the test here and for KickOutMember.
            if (gangMemberPage().setOfferByMemberId) gangMemberPage().setOfferByMemberId(m_gangMemberId);
            break;
        case 2:
            send(GameMessageFactory::construct_ORGANIZATION_INVITE_REQ(kInviteToTeam, m_playerId));
            break;
        case 3:
            // The member list may have changed since the card opened, so the member is looked up
            // again before the request goes out.
            if (GangDataManager::Instance()->getMemberById(m_gangMemberId)) {
                send(GameMessageFactory::construct_GANG1_POST_REQ(m_gangMemberId, 0));
            }
            break;
        case 4:
            normalAction(4);
            break;
        case 5:
            if (gangMemberPage().KickOutMember) gangMemberPage().KickOutMember(m_playerId);
            break;
        case 6:
            // The friend entry is tag 6 in this menu but 5 in the normal one, so the number is
            // translated; mail is tag 4 in both.
            normalAction(5);
            break;
        case 7:
            UICenter::Instance()->openMessage(m_playerId, m_playerName, m_career);
            break;
        default:
            break;
    }
}

// Detaching can drop the last reference to the card, so it holds one itself until the callback has
// run. Detaching also runs onExit, which ends the touch and notification calls. With m_closed
// moved out and cleared, a second closeView has nothing left to call.
void PlayerMenu::closeView(CCObject* sender) {
    retain();
    removeFromParentAndCleanup(true);
    // Taken first: the callback may open another menu or close its owner.
    std::function<void()> closed = std::move(m_closed);
    m_closed = nullptr;
    if (closed) closed();
    release();
}
