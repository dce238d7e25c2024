/*
 * Builds the login backdrop and moves the entry screens through it. scene() installs the login
 * routes, reads the layout and runs initWithType, which records the login sequence; onEnter reads
 * that sequence back to decide whether a login view must slide in. Every screen change goes
 * through slide(), which removes the child tagged kScreenTag and gives the tag to the newcomer, so
 * currentScreen() finds one screen at a time. The sequence is shared through Global, and the
 * screens change it in their own onEnter. Cranes run beside all this as a chain of one-shot
 * timers.
 */
#include "entry/login/LoginScene.h"

#include <algorithm>
#include <ctime>
#include <random>

#include "app/Global.h"
#include "app/Strings.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScene.h"
#include "entry/login/LoginRoad.h"
#include "entry/login/LoginView.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTextureCache.h"
#include "platform/LoginSeq.h"
#include "resources/GTexture.h"
#include "resources/ResManager.h"
#include "ui/AlertView.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

LoginScene* LoginScene::openedView = nullptr;

namespace {
constexpr int kLoginMusicType = 0;
// Both values are below the default z order of 0, so screens and labels added without one are
// drawn over the cranes, and the cranes over the background.
constexpr int kBackgroundZ = -2;
constexpr int kCraneZ = -1;
constexpr float kVersionFontSize = 22.f;
constexpr float kVersionMargin = 5.f;
constexpr float kCraneRowHeight = 100.f;
constexpr float kCraneEndX = -30.f;
constexpr int kCraneRows = 4;
constexpr int kCraneMinDelay = 5;
constexpr int kCraneDelaySpread = 10;
// The switch's touch area reaches this far below it.
constexpr float kSoundTouchBelow = 20.f;

// The function-local static is built on first use, so setRoleChoiceOpener may also be called from
// another file's static initialization.
std::function<void()>& roleChoiceOpener() {
    static std::function<void()> open;
    return open;
}
}  // namespace

void LoginScene::setRoleChoiceOpener(std::function<void()> open) {
    roleChoiceOpener() = std::move(open);
}

CCScene* LoginScene::scene(int sequence) {
    LoginRoad::install();
    registerLayoutClass<LoginSceneLoader>(kClassName);
    LoginScene* layer = createFile(kClassName, kFolder);
    if (!layer) {
        CCLog("[ERROR] LoginScene: the layout %s/%s cannot be read", kFolder, kClassName);
        return nullptr;
    }
    // The sequence has to be set before the scene is shown, because onEnter reads it from Global.
    layer->initWithType(sequence);
    CCScene* scene = CCScene::create();
    scene->addChild(layer);
    return scene;
}

LoginScene::LoginScene() {
    playLoginMusic();
    ResManager::shared()->loadIfNotExist(kSheet);
}

LoginScene::~LoginScene() {
    // A newer login scene may already have taken openedView; clearing it unconditionally would
    // wipe out that scene's entry.
    if (openedView == this) openedView = nullptr;
    if (ResManager* resources = ResManager::existing()) resources->unCacheFileForName(kSheet);
    CCTextureCache::sharedTextureCache()->removeTextureForKey(kBackgroundTexture);
}

void LoginScene::playLoginMusic() {
    media_manager::Instance()->playGameMusicByType(kLoginMusicType, -1, true);
}

bool LoginScene::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                           CCNode* pNode) {
    CCB_MEMBER_ASSIGN("background", CCSprite, m_background)
    CCB_MEMBER_ASSIGN("soundCtrl", UDButton, m_soundCtrl)
    return false;
}

void LoginScene::initWithType(int sequence) {
    m_sliding = false;
    setTag(kScreenTag);
    setKeypadEnabled(true);
    setTouchEnabled(true);
    if (m_background) m_background->setZOrder(kBackgroundZ);
    player_setting_manager* settings = Utility::Singleton<player_setting_manager>::shared();
    // The switch shows its off picture only when music and effects are both denied; with one of
    // them allowed it keeps the layout's picture.
    if (settings->is_deny(kMusicSetting) && settings->is_deny(kEffectsSetting)) setSoundFrame(kSoundOffFrame);

    CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCLabelTTF* version =
        CCLabelTTF::create(Global::Instance()->getVersionString().c_str(), "Arial", kVersionFontSize);
    version->setColor(ccc3(255, 255, 255));
    version->setAnchorPoint(ccp(0, 0));
    // The anchor is the label's lower left corner, so its height is subtracted too. In a window
    // 640 high a label 26 high sits at y = 640 - 26 - 5 = 609, leaving 5 above it.
    version->setPosition(ccp(kVersionMargin, win.height - version->getContentSize().height - kVersionMargin));
    addChild(version);

    Global::Instance()->setLoginSeq(sequence);
    if (sequence == kLoginSeqChooseRole) {
        // The old screen goes first, so that the opener finds the place free for the role choice.
        removeChildByTag(kScreenTag, true);
        if (roleChoiceOpener())
            roleChoiceOpener()();
        else
            CCLog("[ERROR] LoginScene: no role choice screen to show");
    }
}

void LoginScene::setSoundFrame(const char* frame) {
    if (!m_soundCtrl) return;
    // A frame missing from the cache leaves the button's present picture in place.
    if (CCSpriteFrame* f = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame)) {
        m_soundCtrl->setNormalImage(f);
        m_soundCtrl->setDisplayFrame(f);
    }
}

void LoginScene::onEnter() {
    // The screens enter first: a server list or role screen already in place has set the sequence.
    ccbClass<LoginScene, CCLayer>::onEnter();
    openedView = this;
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    if (m_background) {
        CCSize size = m_background->getContentSize();
        if (size.width > 0 && size.height > 0) {
            // Taking the larger ratio covers the window and lets the other direction overflow. An
            // 800x600 picture in a 960x640 window gets max(1.2, 1.07) = 1.2 and becomes 960x720;
            // the smaller ratio would leave bare strips at the sides.
            m_background->setScale(std::max(win.width / size.width, win.height / size.height));
        }
    }
    if (m_soundCtrl) {
        m_soundCtrl->registerCallFunc(this, callfunc_selector(LoginScene::controlSound));
        CCRect box = m_soundCtrl->boundingBox();
        CCPoint corner = box.origin;
        // The area is relative to the button's lower left corner and runs to the right and top
        // edges of the window. With the corner at (860, 580) in a 960x640 window it starts at (0,
        // -20) and measures 100 by 80, so it ends 60 above the corner, at the window's top.
        m_soundCtrl->setTouchRect(
            CCRect(0, -kSoundTouchBelow, win.width - corner.x, win.height - (corner.y - kSoundTouchBelow)));
    }
    // Later sequences bring their own screen, and sliding a login view in would remove it.
    if (Global::Instance()->getLoginSeq() <= kLoginSeqSdkLogin) {
        if (LoginView* view = LoginView::createCCBNode()) toRight(view);
    }
    playLoginMusic();
    addCranes();
}

void LoginScene::onExit() {
    if (openedView == this) openedView = nullptr;
    // Alerts shown by keyBackClicked hold this scene as their delegate. Dropping them here keeps a
    // later button press from calling a scene that is gone, and the flag is reset because no
    // callback will do it any more.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    m_quitAlert = false;
    ccbClass<LoginScene, CCLayer>::onExit();
}

void LoginScene::visit() {
    if (isRunning()) s_loadedImageInThisFrame = false;
    ccbClass<LoginScene, CCLayer>::visit();
}

CCNode* LoginScene::currentScreen() {
    return getChildByTag(kScreenTag);
}

void LoginScene::toRight(CCNode* node) {
    slide(node, -CCDirector::sharedDirector()->getWinSize().width);
}

void LoginScene::toLeft(CCNode* node) {
    slide(node, CCDirector::sharedDirector()->getWinSize().width);
}

// Makes node the current screen and starts it one window width away. With a width of 960, toRight
// places it at x = -960 and moves it by +960 to 0; toLeft mirrors this. A null node changes
// nothing, so the old screen stays.
void LoginScene::slide(CCNode* node, float from) {
    if (!node) return;
    if (CCNode* current = currentScreen(); current && current != node) {
        // Screens slide the next one in from their own callbacks: keep the old one alive until
        // the frame ends so its callback can return.
        current->retain();
        current->autorelease();
        // This also drops an unfinished slide's closing callback, which would otherwise clear
        // m_sliding in the middle of the new slide.
        current->stopAllActions();
        removeChild(current, true);
        m_sliding = false;
    }
    m_sliding = true;
    node->stopAllActions();
    node->setAnchorPoint(ccp(0, 0));
    node->setPosition(ccp(from, 0));
    node->setTag(kScreenTag);
    // A screen that is slid in again is already a child, and cocos2d-x does not accept a node that
    // has a parent.
    if (node->getParent() != this) addChild(node);
    node->runAction(CCSequence::createWithTwoActions(
        CCMoveBy::create(kSlideSeconds, ccp(-from, 0)),
        CCCallFunc::create(this, callfunc_selector(LoginScene::slideEnded))));
    // Read after addChild on purpose: in a running scene the new screen enters at once, and a
    // login view or server list sets the sequence in its onEnter. The switch is then shown or
    // hidden for the new screen, not the old one.
    const int seq = Global::Instance()->getLoginSeq();
    if (m_soundCtrl) {
        m_soundCtrl->setVisible(seq == kLoginSeqFresh || seq == kLoginSeqLoginView ||
                                seq == kLoginSeqSdkLogin);
    }
}

void LoginScene::slideEnded() {
    m_sliding = false;
}

// Launches one crane and books the next launch through craneTimer, so one call from onEnter keeps
// the chain going. A flight takes 20 s and the next crane follows after 5 to 14 s, so flights
// overlap.
void LoginScene::addCranes() {
    if (m_cranesStopped) return;
    CCNode* crane = ccb::readLayout("crane", kCraneLayout);
    if (!crane) {
        CCLog("read crane animation fail");
        // Without this flag a scene entered again would retry a layout that cannot be read; the
        // return also leaves the chain without a next timer.
        m_cranesStopped = true;
        return;
    }
    static std::minstd_rand random(static_cast<unsigned>(std::time(nullptr)));
    const unsigned r1 = random(), r2 = random();
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCNode* holder = CCNode::create();
    holder->addChild(crane);
    // The remainder picks one of four rows, 100 to 400 below the top. For r1 = 6 it is 6 % 4 + 1 =
    // 3, so the crane starts 300 below the top edge; r2 picks the row it ends in the same way.
    holder->setPosition(ccp(win.width, win.height - (r1 % kCraneRows + 1) * kCraneRowHeight));
    addChild(holder, kCraneZ);
    holder->runAction(CCSequence::createWithTwoActions(
        CCMoveTo::create(kCraneFlightSeconds,
                         ccp(kCraneEndX, win.height - (r2 % kCraneRows + 1) * kCraneRowHeight)),
        CCRemoveSelf::create(true)));
    scheduleOnce(schedule_selector(LoginScene::craneTimer),
                 static_cast<float>(random() % kCraneDelaySpread + kCraneMinDelay));
}

void LoginScene::controlSound() {
    player_setting_manager* settings = Utility::Singleton<player_setting_manager>::shared();
    // The music setting alone decides the direction, and effects follow it. If music is allowed
    // but effects are denied, a press denies both.
    if (settings->is_deny(kMusicSetting)) {
        settings->set_deny(kMusicSetting, false, false);
        settings->set_deny(kEffectsSetting, false, false);
        setSoundFrame(kSoundOnFrame);
        playLoginMusic();
    } else {
        settings->set_deny(kMusicSetting, true, false);
        settings->set_deny(kEffectsSetting, true, false);
        setSoundFrame(kSoundOffFrame);
        media_manager::Instance()->pauseBgdMusic();
    }
    settings->save_settings();
}

void LoginScene::keyBackClicked() {
    CCLog("LoginScene::keyBackClicked");
    CCNode* screen = currentScreen();
    // Both tests are false for a missing screen, so past the fresh sequence the press is then
    // passed on as a notification.
    const bool loginScreen = dynamic_cast<LoginView*>(screen) || LoginRoad::isOwnAccountLogin(screen);
    if (Global::Instance()->getLoginSeq() != kLoginSeqFresh && !loginScreen) {
        CCLog("LoginScene::keyBackClicked : system back menu clicked");
        // ServerList listens for this and answers with goBack(), which logs out and disconnects.
        CCNotificationCenter::sharedNotificationCenter()->postNotification(kMenuBackNotification);
        return;
    }
    // Repeated presses must not pile up quit alerts. The flag falls again when the alert is
    // answered or the scene leaves the stage.
    if (m_quitAlert) return;
    m_quitAlert = true;
    AlertView::Instance()->show(Strings::shared()->strForKey("toQuit"), this, true);
}

void LoginScene::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    m_quitAlert = false;
    if (button == kAlertBtnSure) CCDirector::sharedDirector()->end();
}
