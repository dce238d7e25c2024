/*
 * Shows the account's roles as cards on pages that are swiped sideways, and lets the player enter
 * with one, delete one or create another. showViewAfterLoaded builds the screen off stage and
 * keeps it alive with a reference of its own; checkRoleImageLoading polls until the figures are
 * loaded and the login scene is running, then present hands the screen to that scene. Cards and
 * choice are indexes into the global role list, so loadAllRoles must run again when that list
 * changes. Going back drops the server connection and fetches the server list before sliding to
 * it.
 */
#include "entry/roles/GameChangeRole.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCActionInterval.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScheduler.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"
#include "entry/login/LoginScene.h"
#include "entry/login/ServerList.h"
#include "entry/roles/GameCreateRole.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/WorldEntryMessages.h"
#include "platform/account/HttpReq.h"
#include "platform/account/HttpUCRequests.h"
#include "ui/AlertView.h"
#include "ui/CommonRewardWin.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kSourceName = "GameChangeRole.cpp";

std::vector<PlayerBaseInfoPojo*>& roles() { return Global::Instance()->getRoleList(); }

const char* text(const char* key) { return Strings::shared()->strForKey(key); }

// At most `limit` bytes, never ending inside a UTF-8 character.
std::string cutAtCharacter(const std::string& textIn, size_t limit) {
    // Past this line the text is longer than limit, so reading the byte at limit below is in
    // range.
    if (textIn.size() <= limit) return textIn;
    // Continuation bytes have the form 10xxxxxx. With limit 4 and "abc" followed by a three-byte
    // character, byte 4 is a continuation and byte 3 the lead byte, so the cut falls at 3 and
    // leaves "abc".
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(textIn[end]) & 0xC0) == 0x80) --end;
    return textIn.substr(0, end);
}

// The login scene a screen slides through: its own parent, else the one on the stage.
LoginScene* loginSceneOf(CCNode* node) {
    // A screen still waiting to be shown has no parent; the cast of null gives null and the scene
    // on the stage is used.
    if (auto* scene = dynamic_cast<LoginScene*>(node->getParent())) return scene;
    return LoginScene::openedView;
}

// The login scene built for the role list (sequence 4) shows this screen.
const bool kRoleChoicePlugged = [] {
    // Runs during static initialization; the constant exists only so that this call happens
    // without anyone naming the class.
    LoginScene::setRoleChoiceOpener(
        [] { GameChangeRole::showViewAfterLoaded(GameChangeRole::kMoveTypeAdd, LoginScene::kScreenTag); });
    return true;
}();
}  // namespace

// Gives the centre x of slot i inside the container, for n roles. The create card asks for slot n,
// one past the last role.
float GameChangeRole::slotX(int i, int n, float width) {
    if (n >= 4) {
        // From four roles on, each page is cut into kCardsPerPage equal columns and a card sits in
        // the middle of its column. Slot kCardsPerPage therefore lands half a column into the
        // second page.
        const float spacing = width / kCardsPerPage;
        return static_cast<float>(i / kCardsPerPage) * width + spacing * (static_cast<float>(i % kCardsPerPage) + 0.5f);
    }
    // With fewer roles, the n cards and the create card share one page with equal gaps. At width
    // 960 and n = 3 the step is 960 / 5 = 192, so the roles stand at 192, 384 and 576 and the
    // create card at 768; with n = 0 it stands alone at 480.
    return width / static_cast<float>(n + 2) * static_cast<float>(i + 1);
}

GameChangeRole* GameChangeRole::createCCBNode() {
    registerLayoutClass<GameChangeRoleLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

void GameChangeRole::showViewAfterLoaded(kMoveType moveType, int tag) {
    GameChangeRole* view = createCCBNode();
    if (!view) {
        CCLog("[ERROR] %s: the role choice layout cannot be read", kClassName);
        return;
    }
    // The screen has no parent while it waits, so this reference keeps it alive. m_heldForShow
    // records it, and releaseHeld gives it back exactly once.
    view->retain();
    view->m_heldForShow = true;
    view->m_moveType = moveType;
    view->setTag(tag);
    // With no roles there are no figures to wait for, so the check runs now and can show the
    // screen straight away. If it did, m_heldForShow is false again and no polling starts.
    if (!view->m_waitingImages) view->checkRoleImageLoading(0);
    // Shown at once unless the login scene is not on the stage yet (it is being built): then the
    // screen waits for it like it waits for the figures.
    if (view->m_heldForShow) {
        s_waiting = view;
        view->m_polling = true;
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(GameChangeRole::checkRoleImageLoading), view, kImagePoll, false);
    }
}

GameChangeRole::GameChangeRole() {
    m_cards = CCArray::create();
    // CCArray::create returns an autoreleased array, so it is retained here and released in the
    // destructor.
    m_cards->retain();
    // Listening from construction lets the back key work while the screen is still waiting off
    // stage. stopMenuBack ends it when the screen is shown or left.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(GameChangeRole::menuBack),
                                                                  kMenuBack, nullptr);
    m_observingBack = true;
    CCLog("add NOTIFI_SYSTEM_MENUBACK_CLICKED for GameChangeRole");
}

// The notification center does not retain its observers, and openedView and s_waiting are plain
// pointers, so each of them has to forget this object here.
GameChangeRole::~GameChangeRole() {
    if (m_cards) m_cards->release();
    if (m_observingBack) {
        CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kMenuBack);
        CCLog("remove NOTIFI_SYSTEM_MENUBACK_CLICKED for GameChangeRole from destructor function");
    }
    if (openedView == this) openedView = nullptr;
    if (s_waiting == this) s_waiting = nullptr;
    // The container is still valid at this point, because the base class releases the children
    // only after this body has run.
    if (m_container) RolePanel::releaseSharedIn(m_container);
}

bool GameChangeRole::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("deleteBtn", UDButton, deleteBtn)
    CCB_MEMBER_ASSIGN("goBackBtn", UDButton, goBackBtn)
    CCB_MEMBER_ASSIGN("enterBtn", UDButton, enterBtn)
    return false;
}

void GameChangeRole::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (deleteBtn) {
        deleteBtn->registerCallFunc(this, callfunc_selector(GameChangeRole::deleteRole));
        deleteBtn->setVisible(false);
    } else {
        CCLog("%s function:%s line:%d", kSourceName, __FUNCTION__, __LINE__);
    }
    if (goBackBtn) {
        goBackBtn->registerCallFunc(this, callfunc_selector(GameChangeRole::goBack));
    } else {
        CCLog("%s function:%s line:%d", kSourceName, __FUNCTION__, __LINE__);
    }
    if (enterBtn) {
        enterBtn->registerCallFunc(this, callfunc_selector(GameChangeRole::login));
    } else {
        CCLog("%s function:%s line:%d", kSourceName, __FUNCTION__, __LINE__);
    }
    loadAllRoles();
    // Set after the cards are built; showViewAfterLoaded reads it to decide between an immediate
    // check and polling.
    m_waitingImages = !roles().empty();
}

void GameChangeRole::onEnter() {
    CCLayer::onEnter();
    setTouchEnabled(true);
    Global::Instance()->setLoginSeq(kLoginSeq);
    openedView = this;
}

void GameChangeRole::onExit() {
    // Another role screen may have entered before this one leaves, so the pointer is cleared only
    // while it still names this one.
    if (openedView == this) openedView = nullptr;
    CCLayer::onExit();
}

void GameChangeRole::registerWithTouchDispatcher() {
    // The last argument leaves touches unswallowed, so a touch taken here for paging can still
    // reach the cards and buttons.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

// Builds the cards from the role list, on loading and again after a change. A rebuild reuses the
// container, so the page the player was on is kept, and the choice goes back to the first role.
void GameChangeRole::loadAllRoles() {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const float width = win.width;
    const float height = win.height;
    const std::vector<PlayerBaseInfoPojo*>& list = roles();
    const int n = static_cast<int>(list.size());
    // Rounds up, so a partly filled last page counts as a page.
    m_pages = n / kCardsPerPage + (n % kCardsPerPage ? 1 : 0);
    if (!m_container) {
        m_container = CCNode::create();
        addChild(m_container);
    } else {
        m_container->removeAllChildrenWithCleanup(true);
        m_cards->removeAllObjects();
        // A page that is gone (a role deleted on the last page) would leave an empty screen that
        // no swipe can leave once a single page remains.
        const float lastPageX = -static_cast<float>(std::max(m_pages - 1, 0)) * width;
        // At width 960, going from two pages to one while the container is at -960 gives a limit
        // of 0, so it is moved to 0. A slide still running is stopped first, or it would carry the
        // container away again.
        if (m_container->getPositionX() < lastPageX) {
            m_container->stopAllActions();
            m_container->setPositionX(lastPageX);
        }
    }
    m_container->setContentSize(CCSize(static_cast<float>(m_pages) * width, height));
    // The old button went with the container's children, so the pointer must not outlive them.
    m_createButton = nullptr;
    m_choosedTag = -1;
    choosed_id = 0;

    CCArray* careers = Strings::shared()->strArrayForKey("careerMgr");
    const float y = height / 2 - kCardDrop;
    for (int i = 0; i < n; ++i) {
        PlayerBaseInfoPojo* role = list[static_cast<size_t>(i)];
        RolePanel* card = RolePanel::createCCBNode();
        // A skipped entry leaves its slot empty: position, id and tag all come from the list
        // index, so the remaining cards still match their roles.
        if (!card || !role) continue;
        card->setPosition(ccp(slotX(i, n, width), y));
        if (CCLabelTTF* level = card->getLevelLabel()) {
            level->setString(("Lv." + std::to_string(role->getLevel())).c_str());
        }
        if (CCLabelTTF* name = card->getNameLabel()) name->setString(role->getName().c_str());
        if (CCLabelTTF* career = card->getCareerLabel()) {
            int index = role->getCareer();
            // A negative career or a missing table gives an empty label.
            const char* careerName = careers && index >= 0 ? Strings::shared()->strForKey("careerMgr", index) : "";
            career->setString(careerName ? careerName : "");
        }
        card->setID(i);
        card->setDelegate(this);
        card->setPlayerRole(role);
        card->setTag(i);
        m_container->addChild(card);
        m_cards->addObject(card);
        if (i == 0) {
            choosed_id = 0;
            m_choosedTag = 0;
            // Choosing starts the figure's repeated attack.
            card->setChoosed(true);
        }
    }

    // At kMaxRoles roles no create card is added.
    if (n > kMaxRoles - 1) return;
    RolePanel* empty = RolePanel::createCCBNode();
    if (!empty) return;
    for (CCLabelTTF* label : {empty->getLevelLabel(), empty->getNameLabel(), empty->getCareerLabel()}) {
        if (label) label->setString("");
    }
    // The create card is only a backdrop for the button. It takes no touches and is not put into
    // m_cards, so the image check does not wait for it.
    empty->setTouchEnabled(false);
    empty->setPosition(ccp(slotX(n, n, width), y));
    m_container->addChild(empty);
    m_createButton = UDButton::createWithSpriteFrameName(kCreateFrame);
    if (m_createButton) {
        m_createButton->setAnchorPoint(ccp(0.45f, 0.05f));
        if (CCSprite* cloud = empty->getCloud()) m_createButton->setPosition(cloud->getPosition());
        m_createButton->registerCallFunc(this, callfunc_selector(GameChangeRole::newRole));
        empty->addChild(m_createButton);
    } else {
        CCLog("[ERROR] %s: no frame %s", kClassName, kCreateFrame);
    }
}

// True for an empty list of cards, which is what lets a screen without roles pass.
bool GameChangeRole::isAllRoleImageLoaded() {
    // Every card is asked, not only up to the first one still loading: asking is what starts a
    // figure's images, and they should all load at once.
    bool all = true;
    for (unsigned i = 0; i < m_cards->count(); ++i) {
        auto* card = static_cast<RolePanel*>(m_cards->objectAtIndex(i));
        if (!card->isRoleImagesLoaded()) all = false;
    }
    return all;
}

// Returning early leaves the poll running, so the next tick tries again. The elapsed time is not
// used.
void GameChangeRole::checkRoleImageLoading(float dt) {
    if (!isAllRoleImageLoaded()) return;
    LoginScene* scene = LoginScene::openedView;
    // The scene may exist while it is still being built; the screen is handed over only once it is
    // running.
    if (!scene || !scene->isRunning()) return;
    stopMenuBack();
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    m_waitingImages = false;
    // A direct call from showViewAfterLoaded has scheduled nothing yet, so there is nothing to
    // take off then.
    if (m_polling) {
        m_polling = false;
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(GameChangeRole::checkRoleImageLoading), this);
    }
    present();
}

// Relies on checkRoleImageLoading having just found a login scene, and does not check for null
// itself.
void GameChangeRole::present() {
    LoginScene* scene = LoginScene::openedView;
    switch (m_moveType) {
        case kMoveTypeLeft: scene->toLeft(this); break;
        case kMoveTypeRight: scene->toRight(this); break;
        default: scene->addChild(this); break;
    }
    // Comes last, after the scene has taken the screen, because the held reference may be the only
    // one before that.
    releaseHeld();
}

// Can be called twice, since the flag is cleared before the release. Outside present, the release
// may drop the last reference, so a caller that goes on using the object needs its own, as goBack
// takes.
void GameChangeRole::releaseHeld() {
    if (s_waiting == this) s_waiting = nullptr;
    if (!m_heldForShow) return;
    m_heldForShow = false;
    release();
}

void GameChangeRole::roleChoosed(int id) { choosed_id = id; }

// Moves only the highlight. The index used by login and deleteRole is choosed_id, which
// roleChoosed sets.
void GameChangeRole::touchRoleCallBack(RolePanel* panel) {
    if (!panel || panel->getTag() == m_choosedTag) return;
    // -1 means no card is chosen, and it is also the cocos2d value for a node without a tag, so it
    // must not be looked up.
    if (m_choosedTag >= 0) {
        if (auto* chosen = dynamic_cast<RolePanel*>(m_container->getChildByTag(m_choosedTag))) chosen->setChoosed(false);
    }
    panel->setChoosed(true);
    m_choosedTag = panel->getTag();
}

bool GameChangeRole::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    // With a single page there is nothing to swipe, and the touch is not claimed.
    if (m_pages <= 1 || !m_container) return false;
    const float y = touch->getLocation().y;
    const float half = getContentSize().height / 2;
    // Paging starts only in a band of kSwipeBand above and below the middle of the screen.
    if (!(y > half - kSwipeBand && y <= half + kSwipeBand)) return false;
    // Stops a slide still under way, so the container follows the finger alone and the start
    // position below holds still.
    m_container->stopAllActions();
    m_touchStartX = m_container->getPositionX();
    m_paging = true;
    return true;
}

void GameChangeRole::ccTouchMoved(CCTouch* touch, CCEvent* event) {
    if (!m_paging) return;
    m_container->setPositionX(m_container->getPositionX() + touch->getDelta().x);
}

void GameChangeRole::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    if (!m_paging) return;
    m_paging = false;
    const float width = CCDirector::sharedDirector()->getWinSize().width;
    if (width <= 0) return;
    const float x = m_container->getPositionX();
    // The container's x is minus the page number times the width: at width 960 a start of -960 is
    // page 1.
    const int page = static_cast<int>(-m_touchStartX / width);
    const float movedBy = x - m_touchStartX;
    int target = page;
    // The distance is measured from the start of the touch. From -960 to -1200 is -240; if that
    // exceeds kPageSwipe and a third page exists, the target is page 2 at x -1920. A shorter drag,
    // or one past either end, slides back to the starting page.
    if (movedBy < -kPageSwipe && page < m_pages - 1) {
        target = page + 1;
    } else if (movedBy > kPageSwipe && page > 0) {
        target = page - 1;
    }
    const float targetX = -static_cast<float>(target) * width;
    const float distance = targetX - x;
    if (distance == 0) return;
    // Dividing the distance by kPageSpeed keeps the speed the same for short and long slides: the
    // 720 left in that example take 720 / kPageSpeed seconds.
    m_container->runAction(CCMoveTo::create(std::fabs(distance) / kPageSpeed, ccp(targetX, 0)));
}

void GameChangeRole::login() {
    const std::vector<PlayerBaseInfoPojo*>& list = roles();
    // choosed_id is also 0 when there are no roles, so the empty list has to be ruled out before
    // indexing.
    if (list.empty() || choosed_id < 0 || choosed_id >= static_cast<int>(list.size())) return;
    WaitingLayer::instance()->show(text("enterGame"), kWaitSeconds);
    NetworkLogic::send_message(
        GameMessageFactory::construct_SELECT_PLAYER_REQ(list[static_cast<size_t>(choosed_id)]->getPlayerId()));
}

// Only asks; the request is sent by doDeleteRole once alertViewCallback gets the confirm button.
void GameChangeRole::deleteRole() {
    const std::vector<PlayerBaseInfoPojo*>& list = roles();
    if (list.empty() || choosed_id < 0 || choosed_id >= static_cast<int>(list.size())) return;
    // The table's text only gets the name where it says "%s"; any other conversion stays text.
    std::string question = cutAtCharacter(
        formatWithParts(text("delRole"), {list[static_cast<size_t>(choosed_id)]->getName()}), kMaxDeleteText);
    AlertView::Instance()->show(question.c_str(), static_cast<AlertViewDelegate*>(this), true);
}

void GameChangeRole::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    if (button == kAlertBtnSure) doDeleteRole();
}

void GameChangeRole::doDeleteRole() {
    const std::vector<PlayerBaseInfoPojo*>& list = roles();
    // The role list is read afresh after the question was open, so the index is checked against
    // its present size.
    if (choosed_id < 0 || choosed_id >= static_cast<int>(list.size())) return;
    WaitingLayer::instance()->show(text("enterGame"), kWaitSeconds);
    NetworkLogic::send_message(
        GameMessageFactory::construct_DELETE_PLAYER_REQ(list[static_cast<size_t>(choosed_id)]->getPlayerId()));
}

void GameChangeRole::newRole() {
    // Checked here again, because the list can have grown since the create button was built.
    if (roles().size() >= static_cast<size_t>(kMaxRoles)) {
        AlertView::Instance()->show(text("roleTooMany"));
        return;
    }
    LoginScene* scene = loginSceneOf(this);
    if (!scene) return;
    GameCreateRole* create = GameCreateRole::createCCBNode();
    if (!create) {
        CCLog("[ERROR] %s: the role creation layout cannot be read", kClassName);
        return;
    }
    // The slide removes this screen at once; it must outlive its own callback.
    retain();
    autorelease();
    scene->toLeft(create);
}

void GameChangeRole::menuBack(CCObject* object) { goBack(); }

// The flag makes a second call harmless and tells the destructor whether an observer is left to
// remove.
void GameChangeRole::stopMenuBack() {
    if (!m_observingBack) return;
    m_observingBack = false;
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kMenuBack);
}

// Reached from the back button and from the back key. The key is unhooked first, so pressing it
// again does not start a second request from this screen.
void GameChangeRole::goBack() {
    CCLog("GameChangeRole::close called");
    stopMenuBack();
    // releaseHeld below may give up the only reference to a screen that was never shown, so
    // another one is taken until the autorelease pool is drained.
    retain();
    autorelease();
    // Gone back before the figures came: the screen must not slide in over the server list later.
    if (m_polling) {
        m_polling = false;
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(GameChangeRole::checkRoleImageLoading), this);
    }
    releaseHeld();
    NetworkLogic::disconnect_server();
    Global* global = Global::Instance();
    HttpGetServerListReq request;
    request.setAppId(global->getGameId());
    request.setUserId(global->getPlatformUserId());
    request.setMinVer(global->getServerlistMinVer());
    request.setMaxVer(global->getServerlistMaxVer());
    HttpReq::sendUCGetReq(&request, this, httpresponse_selector(GameChangeRole::serverListAnswer));
    WaitingLayer::instance()->show(text("wait"), kWaitSeconds);
}

void GameChangeRole::serverListAnswer(CCHttpClient* client, CCHttpResponse* response) {
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    std::string body;
    if (!HttpReq::getHttpRes(response, body)) {
        // On a failed request the alert shows whatever getHttpRes left in the body.
        AlertView::Instance()->show(body.c_str());
        return;
    }
    HttpGetServerListRes answer;
    answer.filterResData(body);
    // Only code 1 counts as success; with anything else the screen stays as it is behind the
    // alert.
    if (answer.getCode() != 1) {
        AlertView::Instance()->show(HttpGetServerListRes::failureText().c_str());
        return;
    }
    if (LoginScene* scene = loginSceneOf(this)) {
        if (ServerList* list = ServerList::createCCBNode()) {
            // The slide can remove this screen while its own callback is running, as in newRole.
            retain();
            autorelease();
            scene->toRight(list);
        }
    }
}
