/*
 * Runs the world scene from its entry transition to its exit. A short countdown in update leads to
 * loadScene, which gathers the shared windows and calls exchangeMap; this drops the old map,
 * builds the new one and starts a time limit. When the layer reports mapCreateFinished, the scene
 * asks the server to enter, and enterGame later stops the limit and starts music and quests. The
 * hero, the main page and the window root are shared objects that the scene only borrows, so they
 * are detached rather than destroyed with a map.
 */
#include "world/GameScene.h"

#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "app/Global.h"
#include "app/ServerNumbers.h"
#include "app/Strings.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScene.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"
#include "ext/SimpleAudioEngine.h"
#include "roles/Team.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTextureCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkEvents.h"
#include "net/NetworkLogic.h"
#include "resources/GTexture.h"
#include "resources/ResManager.h"
#include "roles/BattleSystem.h"
#include "roles/Effect.h"
#include "roles/HangSettingManager.h"
#include "roles/Hero.h"
#include "roles/HudLinks.h"
#include "roles/QuestLinks.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "ui/AlertView.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "world/ControlStick.h"
#include "ui/widgets/UDMoveTo.h"
#include "world/LandObject.h"
#include "world/LoadingLayer.h"
#include "world/MiniMap.h"
#include "world/MapTileThread.h"

USING_NS_CC;

namespace {

// Map name to music type, 93 maps; every other map plays type 0.
const std::unordered_map<std::string_view, int>& musicTable() {
    // Built on the first call and kept. The string_view keys only point at their text, so a name
    // added here must be a literal or something else that outlives the table.
    static const std::unordered_map<std::string_view, int> table = [] {
        std::unordered_map<std::string_view, int> t;
        for (const char* name : {"banghui", "hangzhou", "jinling", "yishi", "youzhou"}) t[name] = 1;
        for (const char* name :
             {"beimangshan", "duanqintai", "fengmojindi", "luorixiagu", "lvyezhaoze", "moyangfeng", "qianxueconglin",
              "qixingze", "suimengling", "tianguanfu", "xianjiezhen", "xianzonglin", "xiaoyaoguan", "xinshoucun",
              "xinshoucun01", "xinshoucun02", "xiongshazhidi", "xuelianshan", "yangjiazhen", "youmingdong"})
            t[name] = 2;
        for (const char* name :
             {"biwu_jintao", "biwu_liming", "biwu_yaoxie", "biwu_zhaoxing", "biwu1", "biwu2", "biwu3", "biwu4",
              "biwu5", "biwu6", "biwu7", "biwu8", "biwu9", "biwu10", "biwu11", "biwu12", "biwu13", "biwu14", "biwu15",
              "biwu16", "biwu17", "biwu18", "biwu19", "biwu20", "biwu21", "biwu22", "biwu23", "biwu24", "biwu25",
              "biwujindi", "chengmoxinmeng", "fengmohuanjing", "fengmohuanjing2", "fengmozhilu", "fuhuozhidi",
              "huanjingliexi", "juehuanmizhen", "juhunzhen", "kuileizhen", "lihunxiang", "lingxiaohuanjing",
              "lingxiaojing-hangzhou", "luohuntang", "luoyinggu", "mizhenshenchu", "qunxianlunjian",
              "qunxianlunjian_close", "qunxianlunjianold", "shilianchang01", "shilianchang02", "tianqianhuanjing01_2",
              "tianqianhuanjing02_2", "tianqianhuanjing03_4", "tianqianhuanjing04_4", "xiandaomijing", "xiezhen",
              "xijingzhilu", "xinhuanjingliexi", "xiulianmisuo", "xuanbingzhidian", "yanzhizhen", "yaodangdating",
              "yinjuchu", "yunxianku", "yuxianchi", "yuxianti", "zhengxiandao", "zuixianju"})
            t[name] = 3;
        return t;
    }();
    return table;
}

// Four directions (0 up, 1 down, 2 left, 3 right) from a point towards another, in layer
// coordinates: the larger of the two distances decides.
int8_t fourDirTo(const CCPoint& from, const CCPoint& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // A tie goes to the horizontal pair, so two equal points give 3. From (100, 100) to (40, 130),
    // dx is -60 and dy is 30, so the answer is 2.
    if (std::abs(dx) >= std::abs(dy)) return dx < 0 ? 2 : 3;
    return dy > 0 ? 0 : 1;
}

// Moves a node from wherever it hangs to the new parent, keeping it alive across the move.
void reparent(CCNode* node, CCNode* parent, int zOrder) {
    if (node->getParent() == parent) return;
    node->retain();
    // Without cleanup the node keeps its running actions and scheduled calls through the move.
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    parent->addChild(node, zOrder);
    node->release();
}

}  // namespace

// The result is never null for a failed layer: the caller then gets an empty scene without a child
// under kSceneTag.
CCScene* GameScene::scene(const std::string& mapName) {
    CCScene* scene = CCScene::create();
    auto* layer = new GameScene();
    if (!layer->initWithMap(mapName)) {
        delete layer;
        return scene;
    }
    layer->autorelease();
    scene->addChild(layer, 0, kSceneTag);
    return scene;
}

int GameScene::musicTypeOf(const std::string& mapName) {
    const auto& table = musicTable();
    auto it = table.find(mapName);
    return it == table.end() ? 0 : it->second;
}

GameScene::GameScene() { setInstance(this); }

GameScene::~GameScene() {
    CCLog("~GameScene");
    dropTapMarker();
    // Both globals are cleared only while they still point here, so a scene that has registered
    // itself since then is left in place.
    if (openedView == this) openedView = nullptr;
    if (Global::Instance()->getScene() == this) Global::Instance()->setScene(nullptr);
    if (ResManager* res = ResManager::existing()) res->removeUnusedAnimationRes();
    // No map is left to load tiles for; the worker is joined, and the next world starts a new one.
    MapTileThread::purgeInstance();
}

// Only remembers the map's name and puts up the loading screen. The map itself is loaded after the
// entry transition, so the screen can show first.
bool GameScene::initWithMap(const std::string& mapName) {
    if (!CCLayer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    m_mapName = mapName;
    registerLayoutClass<LoadingLayerLoader>(LoadingLayer::kClassName);
    if (LoadingLayer* loading = LoadingLayer::createFile(LoadingLayer::kClassName, LoadingLayer::kFolder)) {
        loading->setEstimate(kFirstEstimate);
        addChild(loading, kLoadingZOrder, kLoadingTag);
    }
    return true;
}

void GameScene::registerWithTouchDispatcher() {
    // Targeted delegates with a lower number are asked first, so those get a touch before the
    // world does. The true swallows a touch once ccTouchBegan has claimed it.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void GameScene::onEnterTransitionDidFinish() {
    CCLayer::onEnterTransitionDidFinish();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(kLogoSheet);
    // With 2 frames, the first update lowers the count to 1 and the second to 0, which loads. The
    // frame drawn between them shows the loading screen before the slow work blocks the thread.
    m_loadCountdown = kLoadFrames;
    // The flag keeps the observer from being added twice if the scene enters again;
    // clearPlayerData removes the observer and resets it.
    if (!m_observingOffline) {
        CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(GameScene::offline), kOfflineNotification, nullptr);
        m_observingOffline = true;
    }
    openedView = this;
    Global::Instance()->setScene(this);
    NetworkLogic::send_message(GameMessageFactory::construct_GET_MAIL_LIST_REQ());
    if (Hero* hero = Hero::Instance()) {
        NetworkLogic::send_message(GameMessageFactory::construct_BUFF_QUERY_REQ(0, hero->getInfo()->getId()));
    }
    scheduleUpdate();
}

void GameScene::update(float dt) {
    // The count rests at -1 after loading, so later updates fall through and loadScene runs once
    // per entry.
    if (m_loadCountdown > 0 && --m_loadCountdown == 0) {
        m_loadCountdown = -1;
        loadScene();
    }
}

void GameScene::visit() {
    // One texture upload per frame across the loaders: the flag is cleared before the map draws.
    s_loadedImageInThisFrame = false;
    // LandObject::visit sets this flag when it starts an animation, so at most one land object
    // does so per drawn frame.
    s_addNewAnimationInThisFrame = false;
    CCLayer::visit();
}

void GameScene::loadScene() {
    Hero* hero = Hero::Instance();
    if (ResManager* res = ResManager::Instance(); res && hero) {
        char sheet[32];
        std::snprintf(sheet, sizeof sheet, "skillIcon_%d", hero->getInfo()->getCareer());
        res->loadIfNotExist(sheet);
    }
    BattleSystem::Instance();
    LoadingLayer::increase(kLoadStep);

    // The HUD's page; a scene with no HUD installed has none, and no stick.
    CCNode* page = hud_links::scenePage();
    if (page) reparent(page, this, 0);
    // The page and the window root share z order 0, where the one added later draws on top; adding
    // the root second keeps windows above the page.
    reparent(UIHandle::Instance(), this, 0);
    if (!m_floaterLayer) {
        m_floaterLayer = CCNode::create();
        addChild(m_floaterLayer, kFloaterZOrder);
    }
    // The page's own stick is reused if it has one. The scene keeps a plain pointer without a
    // retain, so it must be cleared when the page goes, as onExit does.
    m_stick = page ? dynamic_cast<ControlStick*>(hud_links::pageStick()) : nullptr;
    if (page && !m_stick) {
        CCLog("add stick");
        m_stick = ControlStick::create();
        hudLinks.setPageStick(m_stick);
    }
    if (m_stick && hero) m_stick->setTarget(hero);
    LoadingLayer::increase(kLoadStep);
    exchangeMap(m_mapName);
    quest_links::call(questLinks.sceneLoaded);
}

void GameScene::discardMapConfigs() {
    // Drops and their open rolls belong to the map that goes.
    if (featureCleaners.mapDiscarded) featureCleaners.mapDiscarded();
    if (m_floaterLayer) m_floaterLayer->removeAllChildrenWithCleanup(true);
    // The marker hangs on the map layer, so it is dropped while that layer still exists.
    dropTapMarker();
    // The hero outlives the map. It must be detached before the map's children are removed with
    // cleanup, and without cleanup itself, so that its actions and timers survive.
    if (Hero* hero = Hero::Instance(); hero && hero->getParent()) hero->removeFromParentAndCleanup(false);
    if (m_map) {
        m_map->stopAllActions();
        m_map->removeAllChildrenWithCleanup(true);
        m_map->removeFromParentAndCleanup(true);
        // The scene holds no reference of its own, so the layer may be gone after its removal; the
        // null tells the other methods that there is no map.
        m_map = nullptr;
    }
    MapTileThread::shared()->removeAllLoadedTiles();
    if (RoleManager* roles = RoleManager::existing()) roles->setAutoExplore(0);
}

void GameScene::exchangeMap(const std::string& mapName) {
    // The old map goes first, which also frees the hero from its parent so that loadMap can add it
    // to the new layer.
    discardMapConfigs();
    m_mapName = mapName;
    loadMap(mapName);
    if (m_map) {
        // The file's name until the server's answer names the map.
        hud_links::call(hudLinks.mapEntered, m_map->getAllowFly());
    }
    // Unscheduling first gives each map change the full 60 seconds, whatever was left of an
    // earlier limit. The limit also runs when no map could be made.
    unschedule(schedule_selector(GameScene::checkTimeout));
    scheduleOnce(schedule_selector(GameScene::checkTimeout), kChangeTimeout);
    MiniMap::isInstanceMap = false;
}

void GameScene::loadMap(const std::string& mapName) {
    m_map = GMapLayer::create(mapName);
    if (!m_map) {
        // The limit's alert takes the player back to the login scene.
        CCLog("GameScene: no map \"%s\"", mapName.c_str());
        return;
    }
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const float mapWidth = static_cast<float>(m_map->getMapWidth());
    const float mapHeight = static_cast<float>(m_map->getMapHeight());
    CCPoint heroAt;
    if (Hero* hero = Hero::Instance()) {
        // The hero's position is in map coordinates until it stands on the layer.
        const CCPoint mapPoint = hero->getPosition();
        // Map coordinates count y from the top and the layer from the bottom. On a map 2000 high,
        // y 300 becomes 1700. This flip must happen once per map load, since it overwrites the
        // hero's position.
        heroAt = CCPoint(mapPoint.x, mapHeight - mapPoint.y);
        hero->setPosition(heroAt);
        m_map->addChild(hero, servernum::zOrderForY(heroAt.y));
    }
    const CCPoint offset(0, GMapLayer::kHeroViewOffsetY);
    float x = win.width / 2 - (heroAt.x + offset.x);
    float y = win.height / 2 - (heroAt.y + offset.y);
    // Centres the view on the hero but stops at the map's edges. With a window 960 wide, a map
    // 3000 wide and no x offset, a hero at 200 gives 280, cut to 0, and a hero at 2900 gives
    // -2420, raised to -2040.
    x = std::max(std::min(x, 0.0f), win.width - mapWidth);
    y = std::max(std::min(y, 0.0f), win.height - mapHeight);
    m_map->setPosition(CCPoint(x, y));
    addChild(m_map, kMapZOrder);
    if (Hero* hero = Hero::Instance()) {
        // The follow gets the same offset and the map's bounds, so it carries on from the position
        // set above.
        if (UDFollow* follow = UDFollow::create(hero, CCRect(0, 0, mapWidth, mapHeight), offset)) m_map->runAction(follow);
    }
    // The scene passes itself as the delegate whose mapCreateFinished continues the entry, so the
    // map is placed and added before loading starts.
    m_map->startLoad(this);
    removeChildByTag(kBackgroundTag, true);
}

// Normally this only sends the enter request; enterGame comes later by another call, and the time
// limit keeps running until then. With m_adjustingHeroPos set, no request is sent: the scene
// enters at once and the hero moves on towards the next map. The flag is used up by one map.
void GameScene::mapCreateFinished() {
    CCLog("mapCreateFinished");
    if (!m_adjustingHeroPos) {
        NetworkLogic::send_message(GameMessageFactory::construct_ENTER_GAME_REQ());
        return;
    }
    m_adjustingHeroPos = false;
    enterGame();
    if (Hero* hero = Hero::Instance()) hero->getMoveManager()->movetoNextMap();
}

void GameScene::enterGame() {
    m_firstEnter = false;
    // The map has been entered in time, so the alert of checkTimeout must not appear any more.
    unschedule(schedule_selector(GameScene::checkTimeout));
    if (auto* minimap = dynamic_cast<MiniMap*>(UIHandle::Instance()->getChildByTag(MiniMap::kWindowTag))) {
        minimap->enterMap();
    }

    quest_links::call(questLinks.mapEntered);

    if (CCNode* loading = getChildByTag(kLoadingTag)) {
        LoadingLayer::increase(kLoadEnd);
        if (m_map) m_map->setVisible(true);
        (void)loading;
    } else {
        CCLog("can't find loading layer");
    }

    if (!player_setting_manager::Instance()->is_deny(kMusicDenySetting)) {
        // The old track has to stop first, because playBgMusic returns at once while any music is
        // playing.
        CocosDenshion::SimpleAudioEngine::sharedEngine()->stopBackgroundMusic();
        playBgMusic();
    }

    if (Hero* hero = Hero::Instance()) {
        if (hero->getInfo()->getDead()) {
            hero->playerValueChanged(static_cast<kPlayerMem>(3));
        } else if (m_map) {
            const CCPoint centre(m_map->getMapWidth() / 2.0f, m_map->getMapHeight() / 2.0f);
            // Turns the hero towards the middle of the map. On a map of 2000 by 1000 with the hero
            // at (300, 500), dx is 700 and dy is 0, which gives 3, right. The position is already
            // in layer coordinates here, as fourDirTo needs.
            hero->getInfo()->setDirection(fourDirTo(hero->getPosition(), centre));
        }
    }

    Hero* hero = Hero::Instance();
    // The order of the tests matters: showWelcome is called only for a level 1 hero. If it reports
    // true, both the shortcut windows and the start of the first quest are skipped here.
    if (hero && hero->getInfo()->getLevel() == 1 && quest_links::showWelcome()) {
        hud_links::call(hudLinks.skipShortcutWindows);
        return;
    }
    // The notice or the daily activity comes first; the first quest starts once they are closed.
    if (hud_links::showShortcutWindows()) return;
    quest_links::call(questLinks.beginFirstQuest);
}

void GameScene::checkTimeout(float dt) {
    // The alerts share one callback, so the reason is stored for alertViewCallback to choose
    // between quitting and going back to the login scene.
    m_alertReason = kAlertTimeout;
    AlertView::Instance()->show(Strings::shared()->strForKey("dlServerBusy"), this, false);
}

void GameScene::keyBackClicked() {
    // Pressing back again while the question is open does nothing; the flag is reset by whichever
    // button answers it.
    if (m_alertShown) return;
    m_alertShown = true;
    m_alertReason = kAlertQuit;
    AlertView::Instance()->show(Strings::shared()->strForKey("toQuit"), this, true);
}

// Any button but the sure one only closes the alert. Otherwise the hero stops first; then a quit
// sends the offline request before ending the director, and a timeout leads back to the login
// scene.
void GameScene::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    m_alertShown = false;
    if (button != kAlertBtnSure) return;
    if (Hero* hero = Hero::Instance()) hero->getMoveManager()->stopMove();
    if (m_alertReason == kAlertQuit) {
        NetworkLogic::send_message(GameMessageFactory::construct_OFF_LINE_REQ(0));
        CCDirector::sharedDirector()->end();
    } else {
        NetworkEvents::current().goBackLoginScene();
    }
}

void GameScene::offline(CCObject* object) { NetworkEvents::current().goBackLoginScene(); }

bool GameScene::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    BattleSystem* battle = BattleSystem::Instance();
    // With roles chosen, the touch goes to the battle system and is refused here, so no
    // ccTouchEnded follows and the hero does not walk.
    if (!battle->getChoosedRoles().empty()) {
        battle->touchOnRolesEnd();
        return false;
    }
    if (Hero* hero = Hero::Instance()) hero->setIsDoubleChoosedTarget(false);
    return true;
}

void GameScene::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    // Lifting the finger while the stick is shown ends the steering: it hides the stick and must
    // not count as a tap on the ground.
    if (m_stick && m_stick->isShown()) {
        m_stick->show(false);
        return;
    }
    Hero* hero = Hero::Instance();
    // A hero that is pulling, being pulled or rushing ignores the tap, so no walk is started
    // during these moves.
    if (!hero || !m_map || hero->getIsPulling() || hero->getIsBeingPull() || hero->getIsRushing()) return;
    Global::Instance()->breakoffByAction(kBreakoffTap);
    // Takes the map's scroll out of the tap. With an unscaled map at (-500, -200), a tap at (100,
    // 300) on the screen means (600, 500) on the map.
    const CCPoint at = m_map->convertToNodeSpace(touch->getLocation());
    showTapMarker(at);
    hero->getMoveManager()->moveTo(at, 0);
    CCLog("touch: %g, %g", at.x, at.y);
}

void GameScene::showTapMarker(const CCPoint& at) {
    dropTapMarker();
    m_tapMarker = Effect::create(kTapMarker);
    if (!m_tapMarker) return;
    // The marker may leave the map by itself when its timeline ends; this reference keeps the
    // pointer valid until dropTapMarker releases it.
    m_tapMarker->retain();
    m_tapMarker->addToMap(m_map, at, 2 - m_map->getMapHeight());
}

void GameScene::dropTapMarker() {
    if (!m_tapMarker) return;
    // A marker that has already ended has no parent and needs only the release, which balances the
    // retain in showTapMarker.
    if (m_tapMarker->getParent()) m_tapMarker->removeEffectFromParent();
    m_tapMarker->release();
    m_tapMarker = nullptr;
}

// Does nothing without a map or while music plays. Otherwise it starts the map's track and a check
// each second, which it first unschedules so that only one is running.
void GameScene::playBgMusic() {
    if (!m_map || CocosDenshion::SimpleAudioEngine::sharedEngine()->isBackgroundMusicPlaying()) return;
    media_manager::Instance()->playGameMusicByType(1, musicTypeOf(m_map->getMapName()), true);
    unschedule(schedule_selector(GameScene::checkBgMusicState));
    schedule(schedule_selector(GameScene::checkBgMusicState), kMusicCheckInterval);
}

// Once the music is found silent, the check stops itself and playBgMusicDelay tries again 10
// seconds later. That call starts the check anew, so the cycle repeats for as long as the scene
// has a map.
void GameScene::checkBgMusicState(float dt) {
    if (CocosDenshion::SimpleAudioEngine::sharedEngine()->isBackgroundMusicPlaying()) return;
    unschedule(schedule_selector(GameScene::checkBgMusicState));
    scheduleOnce(schedule_selector(GameScene::playBgMusicDelay), kMusicRetryDelay);
}

void GameScene::playBgMusicDelay(float dt) { playBgMusic(); }

void GameScene::showHurtEffect() {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    extension::CCScale9Sprite* flash = extension::CCScale9Sprite::create(kHurtPicture);
    if (!flash) return;
    flash->setContentSize(win);
    flash->setAnchorPoint(CCPoint(0.5f, 0.5f));
    flash->setPosition(CCPoint(win.width / 2, win.height / 2));
    addChild(flash, 0);
    // The flash fades for 0.3 seconds and then removes itself, so no pointer to it is kept and
    // hits in quick succession may overlap.
    flash->runAction(CCSequence::createWithTwoActions(CCFadeOut::create(kHurtFadeTime), CCRemoveSelf::create()));
}

// The order matters: the map goes while the hero instance still exists, so the hero is detached
// before clearInstance, and the stick pointer is cleared once the page that holds it has left. The
// base class runs last.
void GameScene::onExit() {
    quest_links::call(questLinks.skipCutScene);
    discardMapConfigs();
    UIHandle::Instance()->removeAllChildren();
    Global::Instance()->breakoffByAction(kBreakoffAll);
    // The page goes with the scene; the next world entry builds a new one.
    hud_links::call(hudLinks.pageLeaves, this);
    m_stick = nullptr;
    Hero::clearInstance();
    clearPlayerData();
    if (openedView == this) openedView = nullptr;
    if (Global::Instance()->getScene() == this) Global::Instance()->setScene(nullptr);
    CCLayer::onExit();
}

void GameScene::clearPlayerData() {
    quest_links::call(questLinks.leavingWorld);
    if (SkillCenter* skills = SkillCenter::existing()) skills->clearShowingBuffs();
    Team::setTeam(nullptr);
    if (featureCleaners.leavingWorld) featureCleaners.leavingWorld();
    if (m_observingOffline) {
        CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kOfflineNotification);
        m_observingOffline = false;
    }
    if (!player_setting_manager::Instance()->is_deny(kMusicDenySetting)) {
        unschedule(schedule_selector(GameScene::checkBgMusicState));
        unschedule(schedule_selector(GameScene::playBgMusicDelay));
    }
    // Alerts keep the scene as their delegate, so its messages are withdrawn before it can be
    // destroyed, or a later button press would call into it.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    Global::Instance()->cleanGuideState();
    if (HangSettingManager* hang = HangSettingManager::existing()) hang->stopHangByClient();
    Global::Instance()->setDeltaTime(0);
    quest_links::call(questLinks.welcomeForgotten);
}
