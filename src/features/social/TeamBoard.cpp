/*
 * Shows the hero's team mates as cards on the main screen, with buttons to create, find or leave a
 * team. The board rebuilds its cards from the team's member ids when the team notification
 * arrives. Each card then looks after itself: while its player is on the scene it redraws from his
 * live data, otherwise from the record stored in the team. A timer asks the server for members who
 * are not on the scene. Tapping a card selects its player and shows the option buttons for a short
 * while.
 */
#include "features/social/TeamBoard.h"

#include <cstring>
#include <string>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCTouchDispatcher.h"
#include "features/quests/ui/TeamTaskWindow.h"
#include "features/social/TeamView.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "hud/MainMenuPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "roles/PlayerBase.h"
#include "roles/RoleManager.h"
#include "roles/Team.h"
#include "ui/UIHelper.h"
#include "ui/widgets/GraySprite.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/UDButton.h"
#include "world/GMapLayer.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kPlayerKind = 0;
constexpr int8_t kTeamKind = 0;
constexpr const char* kTeamButtonFrame = "textfield.png";
constexpr const char* kOptionFrame = "hud_wheel.png";
constexpr const char* kHighlightFrame = "task_item_selected.png";
constexpr float kFadeSeconds = 0.25f;
constexpr float kButtonGap = 5;
const CCPoint kOptionPlace(225, main_team_board::kHeight);
// Cards are added at 0, the highlight above them at 5 and the option buttons one higher, so the
// fading highlight never covers the buttons.
constexpr int kHighlightZ = 5;
constexpr int kHideActionTag = 1;

void send(Message* message) {
    if (message) NetworkLogic::send_message(message);
}

// Gives -1 while there is no hero or his info is not set.
int32_t heroId() {
    const Hero* hero = Hero::Instance();
    return hero && hero->getInfo() ? hero->getInfo()->getId() : -1;
}

// The member's player when he is on the scene.
PlayerBase* onScene(int32_t id) {
    // The hero himself gives null, as does a role that is not a player, so callers treat both as
    // not on the scene.
    RoleManager* roles = RoleManager::Instance();
    return roles && id != heroId() ? dynamic_cast<PlayerBase*>(roles->getRole(id, kPlayerKind)) : nullptr;
}
}  // namespace

// A member card.

main_team_member_cell* main_team_member_cell::createCell() {
    // Has to come before the file is read, or the reader could not make the root node as this
    // class.
    registerLayoutClass<main_team_member_cellLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

bool main_team_member_cell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    // Only variables meant for this card are bound. A name missing from the layout leaves its
    // member unassigned, which is why later code tests the members before using them.
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("blood_bar_", RatioBar, m_bar)
    CCB_MEMBER_ASSIGN("player_name_", CCLabelTTF, m_name)
    CCB_MEMBER_ASSIGN("ccb_level_", CCLabelTTF, m_level)
    CCB_MEMBER_ASSIGN("_bottom", CCSprite, m_bottom)
    CCB_MEMBER_ASSIGN("_flag", CCSprite, m_flag)
    return false;
}

void main_team_member_cell::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) { AddStroke(m_name); }

// Null hides the flag. The name is stored even before the sprite is bound, and a frame that cannot
// be found leaves the present picture in place.
void main_team_member_cell::setFlag(const char* frame) {
    m_flagFrame = frame;
    if (!m_flag) return;
    m_flag->setVisible(frame != nullptr);
    if (!frame) return;
    if (CCSpriteFrame* picture = getSpriteFrame(frame)) m_flag->setDisplayFrame(picture);
}

void main_team_member_cell::setBottom(const char* frame) {
    m_bottomFrame = frame;
    if (!m_bottom) return;
    if (CCSpriteFrame* picture = getSpriteFrame(frame)) m_bottom->setDisplayFrame(picture);
}

// The first call fills the card from the team's record even if the player is on the scene; later
// calls leave such a player to draw. Without a team or a record the name is blanked and the bar
// emptied.
void main_team_member_cell::set_value(int32_t playerId) {
    const bool hadId = m_id != -1;
    m_id = playerId;
    // A player on the scene refreshes his card as it draws.
    if (hadId && onScene(playerId)) return;
    const Team* team = Team::getTeam();
    const PlayerBattleAgent* record = team ? team->mapFindIter(playerId) : nullptr;
    if (record) {
        refresh(record);
        return;
    }
    if (m_name) m_name->setString("");
    if (m_bar) m_bar->setRatio(0, false);
}

// Takes either a live player's data or the team's stored record, so both sources give the same
// look. Null changes nothing.
void main_team_member_cell::refresh(const PlayerBattleAgent* record) {
    if (!record) return;
    const Team* team = Team::getTeam();
    if (team && team->isCaptain(record->getId())) {
        // Captain pictures are set only when the card takes on that role, not on every frame. A
        // captain keeps his flag even when offline; only the grey bar then tells.
        if (!m_captainStyle) {
            m_captainStyle = true;
            setBottom(kCaptainBottom);
            setFlag(kCaptainFlag);
        }
    } else {
        if (m_captainStyle) {
            m_captainStyle = false;
            setBottom(kBottom);
        }
        // Offline takes precedence over following, and a member who is neither offline nor
        // following shows no flag.
        if (!record->getOnline()) {
            setFlag(kOfflineFlag);
        } else if (team && team->is_follow(record->getId())) {
            setFlag(kFollowFlag);
        } else {
            setFlag(nullptr);
        }
    }
    // Compared first because this runs on every frame for a player on the scene, and setting a
    // label's text makes it redraw.
    if (m_name && record->getName() != m_name->getString()) m_name->setString(record->getName().c_str());
    if (m_level) m_level->setString(std::to_string(record->getLevel()).c_str());
    // An offline member keeps his last ratio. The cast avoids integer division, so 150 of 600 HP
    // gives 0.25, and a total of 0 gives 0 without dividing.
    if (record->getOnline() && m_bar) {
        const float ratio = record->getTotalHP() > 0 ? static_cast<float>(record->getHp()) / record->getTotalHP() : 0.0f;
        // The second argument is false for the first ratio and true for every later one.
        m_bar->setRatio(ratio, m_barInited);
        m_barInited = true;
    }
    const GMapLayer* map = Global::Instance()->getMap();
    if (!map) return;
    const std::string& where = record->getMapShowName();
    // The bar is grey for a member who is offline, dead or on another map. An empty map name means
    // his place is not known and does not count as another map.
    const bool grey = !record->getOnline() || record->getDead() || (!where.empty() && where != map->getShowName());
    // The grey effect is applied only when the state changes, as this may run on every frame.
    if (grey != m_grey) {
        m_grey = grey;
        if (m_bar) GraySprite::setIsGray(m_bar, grey);
    }
}

// Doubles as the per-frame update, so a card needs no schedule of its own. An id of -1 means no
// player has been set yet.
void main_team_member_cell::draw() {
    CCNode::draw();
    if (m_id == -1) return;
    PlayerBase* player = onScene(m_id);
    if (player && player->getInfo()) {
        m_present = true;
        const PlayerBattleAgent* live = player->getInfo();
        refresh(live);
        Team* team = Team::getTeam();
        if (PlayerBattleAgent* stored = team ? team->mapFindIter(m_id) : nullptr) {
            // Keeps the stored record current while live data is at hand, so these values do not
            // jump back when the player leaves the scene.
            stored->setLevel(live->getLevel());
            stored->setDead(live->getDead());
            stored->setMapShowName(live->getMapShowName());
        }
    } else if (m_present) {
        m_present = false;
        set_value(m_id);
    }
}

// The board.

main_team_board* main_team_board::create() {
    auto* board = new main_team_board();
    if (!board->init()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

// Balances the retain made in cardTapped when the highlight was created.
main_team_board::~main_team_board() { CC_SAFE_RELEASE_NULL(m_highlight); }

bool main_team_board::init() {
    if (!CCNode::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    // The cards have a parent of their own, so clearing them or looking them up by tag never
    // touches the buttons or the highlight.
    m_cards = CCNode::create();
    addChild(m_cards);
    schedule(schedule_selector(main_team_board::schedule_req), kQuerySeconds);
    return true;
}

void main_team_board::onEnter() {
    CCNode::onEnter();
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(main_team_board::reupdate),
                                                                  Team::kNotification, nullptr);
    // The last argument makes the board swallow the touches it claims, so delegates after it do
    // not get them.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    // Catches up with team changes that happened while the board was not on the scene and so not
    // observing.
    reupdate();
}

// Mirrors onEnter. The touch dispatcher holds a reference to its delegates, so leaving the board
// registered would keep it alive and taking touches.
void main_team_board::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, Team::kNotification);
    CCNode::onExit();
}

void main_team_board::schedule_req(float dt) {
    const Team* team = Team::getTeam();
    if (!team) return;
    for (int32_t id : team->getMemberIds()) {
        // Players on the scene already supply live data through their cards, so only the others
        // are asked for.
        if (id == heroId() || onScene(id)) continue;
        send(GameMessageFactory::construct_TEAM_QUERY_PLAYER_REQ(id));
    }
}

main_team_member_cell* main_team_board::cardAt(int tag) const {
    return dynamic_cast<main_team_member_cell*>(m_cards->getChildByTag(tag));
}

// Cards are tagged 0, 1, 2 and so on in member order without the hero, and existing ones are
// reused with a new id, not rebuilt.
void main_team_board::reupdate(CCObject* object) {
    checkTeamBtn();
    const Team* team = Team::getTeam();
    if (!team) {
        m_cards->removeAllChildrenWithCleanup(true);
        return;
    }
    int shown = 0;
    int walked = 0;
    for (int32_t id : team->getMemberIds()) {
        // The hero counts as walked too, although he gets no card.
        if (walked++ >= kMaxCards) break;
        if (id == heroId()) continue;
        main_team_member_cell* card = cardAt(shown);
        ++shown;
        if (!card) {
            card = main_team_member_cell::createCell();
            // The slot number is already taken, so a card that could not be made leaves a gap and
            // the others keep their places.
            if (!card) continue;
            // The slot count is already raised, so the first card's lower edge lies one card
            // height below the top, the second's two heights below it.
            card->setPosition(CCPoint(0, kHeight - shown * card->getContentSize().height));
            m_cards->addChild(card, 0, shown - 1);
        }
        card->set_value(id);
    }
    // Removes the cards left from a larger team: with two mates shown, tags 2 and up go.
    for (int tag = shown; tag < kMaxCards; ++tag) m_cards->removeChildByTag(tag, true);
}

// Without the picture the button is made plain, so its label and handler still work.
CCNode* main_team_board::makeButton(const char* frame, const char* text, SEL_MenuHandler handler) {
    UDButton* button = getSpriteFrame(frame) ? UDButton::createWithSpriteFrameName(frame) : UDButton::create();
    if (!button) return nullptr;
    CCLabelTTF* label = CCLabelTTF::create(text, "Arial", 20);
    const CCSize size = button->getContentSize();
    label->setPosition(CCPoint(size.width / 2, size.height / 2));
    button->addChild(label);
    button->registerMenuHandler(this, handler);
    return button;
}

void main_team_board::checkTeamBtn() {
    const Team* team = Team::getTeam();
    // 0 stands for no team, 1 for a team of a single member, and -1 for the other sizes, which
    // show no team buttons.
    const int state = !team ? 0 : team->getMemberIds().size() == 1 ? 1 : -1;
    // Most team notifications leave the state as it is, so the buttons are rebuilt only when it
    // changes.
    if (state == m_buttonState) return;
    m_buttonState = state;
    if (state == -1) {
        if (m_teamButtons) m_teamButtons->removeFromParentAndCleanup(true);
        m_teamButtons = nullptr;
        return;
    }
    if (m_teamButtons) {
        m_teamButtons->removeAllChildrenWithCleanup(true);
    } else {
        m_teamButtons = CCNode::create();
        // The origin is the middle of the board's top edge, so the buttons hang down from it at
        // negative heights.
        m_teamButtons->setPosition(CCPoint(kWidth / 2, kHeight));
        addChild(m_teamButtons);
    }
    Strings* strings = Strings::shared();
    if (state == 0) {
        CCNode* create = makeButton(kTeamButtonFrame, strings->strForKey("createTeamBtn"),
                                    menu_selector(main_team_board::createTeam));
        if (!create) return;
        const float height = create->getContentSize().height;
        create->setPosition(CCPoint(0, -height / 2));
        if (auto* button = dynamic_cast<UDButton*>(create)) button->extendTouchRect(0, -5, 0, 0);
        m_teamButtons->addChild(create);
        if (CCNode* search = makeButton(kTeamButtonFrame, strings->strForKey("searchTeam"),
                                        menu_selector(main_team_board::openAroundTeam))) {
            // With buttons 40 high, the first is centred at -20 and this one at -40 - 5 - 20 =
            // -65, which leaves a gap of 5.
            search->setPosition(CCPoint(0, -height - kButtonGap - search->getContentSize().height / 2));
            m_teamButtons->addChild(search);
        }
    } else {
        int leave = 4;
        if (CCNode* button = makeButton(kTeamButtonFrame, strings->strForKey("teamMenu", leave),
                                        menu_selector(main_team_board::leaveTeam))) {
            button->setPosition(CCPoint(0, -button->getContentSize().height / 2));
            m_teamButtons->addChild(button);
        }
    }
}

void main_team_board::createTeam(CCObject* sender) { send(GameMessageFactory::construct_ORGANIZATION_INVITE_REQ(kTeamKind, -1)); }

void main_team_board::openAroundTeam(CCObject* sender) {
    if (MainMenuPage::openedView) MainMenuPage::openedView->openViewForType(kViewTeam, 0);
    // The tab can be chosen only on an open team window, so the window is asked for first and its
    // pointer tested afterwards.
    if (TeamView::openedView) TeamView::openedView->segmentChoosedAtIndexCallback(nullptr, 1);
}

void main_team_board::openTeamView(CCObject* sender) {
    if (MainMenuPage::openedView) MainMenuPage::openedView->openViewForType(kViewTeam, 0);
    hideOptBtn();
}

void main_team_board::leaveTeam(CCObject* sender) {
    send(GameMessageFactory::construct_ORGANIZATION_REMOVE_MEMBER_REQ(kTeamKind, heroId()));
    hideOptBtn();
}

// The two buttons are built on the first tap and from then on only shown and hidden.
void main_team_board::addOptBtn() {
    if (!m_optionButtons) {
        m_optionButtons = CCNode::create();
        m_optionButtons->setPosition(kOptionPlace);
        addChild(m_optionButtons, kHighlightZ + 1);
        Strings* strings = Strings::shared();
        if (CCNode* team = makeButton(kOptionFrame, strings->strForKey("team"), menu_selector(main_team_board::openTeamView))) {
            const CCSize size = team->getContentSize();
            team->setPosition(CCPoint(size.width / 2, -size.height / 2));
            m_optionButtons->addChild(team);
        }
        if (CCNode* leave = makeButton(kOptionFrame, strings->strForKey("leave"), menu_selector(main_team_board::leaveTeam))) {
            const CCSize size = leave->getContentSize();
            // Lies directly under the team button: at a height of 40 their centres are at -20 and
            // -60.
            leave->setPosition(CCPoint(size.width / 2, -3 * size.height / 2));
            m_optionButtons->addChild(leave);
        }
    }
    m_optionButtons->setVisible(true);
    // Every tap restarts the delay.
    m_optionButtons->stopActionByTag(kHideActionTag);
    CCAction* hide = CCSequence::create(CCDelayTime::create(kOptionSeconds),
                                        CCCallFunc::create(this, callfunc_selector(main_team_board::hideOptions)), nullptr);
    // The tag lets the next tap find and stop this pending action; otherwise an earlier delay
    // would hide the buttons too soon.
    hide->setTag(kHideActionTag);
    m_optionButtons->runAction(hide);
}

void main_team_board::hideOptBtn(float dt) {
    if (m_optionButtons) m_optionButtons->setVisible(false);
}

main_team_member_cell* main_team_board::cardUnder(CCTouch* touch) const {
    CCArray* cards = m_cards->getChildren();
    // The child array may be null while no card has been added, hence the test in the loop
    // condition.
    for (unsigned i = 0; cards && i < cards->count(); ++i) {
        auto* card = dynamic_cast<main_team_member_cell*>(cards->objectAtIndex(i));
        if (!card) continue;
        const CCPoint local = card->convertTouchToNodeSpace(touch);
        const CCSize size = card->getContentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) return card;
    }
    return nullptr;
}

// Claims a touch only when it starts on a card, so touches on the rest of the board pass through.
bool main_team_board::ccTouchBegan(CCTouch* touch, CCEvent* event) { return isVisible() && cardUnder(touch) != nullptr; }

void main_team_board::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    // The card is looked up again at the release point: lifting the finger outside the cards
    // cancels the tap, and lifting it over another card taps that one.
    if (main_team_member_cell* card = cardUnder(touch)) cardTapped(card);
}

void main_team_board::cardTapped(main_team_member_cell* card) {
    if (!card) return;
    if (!m_highlight && getSpriteFrame(kHighlightFrame)) {
        m_highlight = CCSprite::createWithSpriteFrameName(kHighlightFrame);
        // Retained because the member is used again for later taps; the destructor releases it.
        m_highlight->retain();
        const float height = m_highlight->getContentSize().height;
        if (height > 0) m_highlight->setScaleY(card->getContentSize().height / height);
        addChild(m_highlight, kHighlightZ);
    }
    if (m_highlight) {
        const CCSize size = card->getContentSize();
        // The card's position is its lower left corner, so half its size leads to the centre. This
        // relies on the card parent staying at the board's origin.
        m_highlight->setPosition(card->getPosition() + CCPoint(size.width / 2, size.height / 2));
        // A second tap during the fade would otherwise begin half transparent with two fades
        // running.
        m_highlight->stopAllActions();
        m_highlight->setOpacity(255);
        m_highlight->runAction(CCFadeOut::create(kFadeSeconds));
    }
    // A member who is not on the scene gives null here, so null is passed as the chosen role.
    if (RoleManager* roles = RoleManager::Instance()) roles->setRoleChoosed(onScene(card->getId()));
    addOptBtn();
}

void registerTeamBoard() {
    // The maker returns an autoreleased node, so whoever calls it has to add or retain the board
    // promptly.
    TeamTaskWindow::setBoardMaker([]() -> CCNode* { return main_team_board::create(); });
}
