/*
 * Shows either a scene picture or the world page in one scroll view and turns taps on the picture
 * into walking orders. setSelectTag picks the page, the two setMap overloads install it through
 * showInView, and each clears the other's pointer, so m_current and m_worldMap are never both set.
 * While m_isCurrentMap is true, visit scrolls the picture after the map layer before drawing; a
 * touch in the view ends that, and enterMap or a new picture of the current map starts it again.
 */
#include "world/MiniMap.h"

#include <algorithm>

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCTouch.h"
#include "core/ccMacros.h"
#include "ext/CCScrollView.h"
#include "gfx/CCLabelTTF.h"
#include "core/CCLayer.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/widgets/UDButton.h"
#include "world/GMapLayer.h"
#include "ui/widgets/UDCutNode.h"
#include "world/GMiniMapSprite.h"
#include "world/NpcListView.h"
#include "world/WorldMap.h"

USING_NS_CC;
using cocos2d::extension::CCScale9Sprite;
using cocos2d::extension::CCScrollView;

namespace {

// Guards the optional art: a frame that is not in the cache leaves its piece out, and init still
// succeeds.
bool hasFrame(const char* name) { return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name); }

}  // namespace

MiniMap* MiniMap::create() {
    auto* window = new MiniMap();
    if (!window->init()) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

MiniMap::~MiniMap() = default;

bool MiniMap::init() {
    if (!CCNode::init()) return false;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    setTag(kWindowTag);
    setContentSize(CCSize(kContentWidth, kContentHeight));
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setPosition(CCPoint(win.width / 2, win.height / 2));

    // The screen behind the window darkens.
    CCLayerColor* shade = CCLayerColor::create(ccc4(0, 0, 0, 127), win.width, win.height);
    // Child positions count from the window's lower left corner, so the shade is moved back to the
    // screen's corner. On a 960x640 screen the window starts at (62, 107) and the shade goes to
    // (-62, -107).
    shade->setPosition(CCPoint(kContentWidth / 2 - win.width / 2, kContentHeight / 2 - win.height / 2));
    addChild(shade, -2);
    if (hasFrame(kFrame)) {
        CCScale9Sprite* frame = CCScale9Sprite::createWithSpriteFrameName(kFrame);
        frame->setContentSize(getContentSize());
        frame->setAnchorPoint(CCPointZero);
        addChild(frame, -1);
    }
    m_mapView = CCScrollView::create(CCSize(kViewWidth, kViewHeight));
    m_mapView->setPosition(CCPoint(kViewInset, kViewInset));
    addChild(m_mapView);

    auto* holder = UDCutNode::create();
    holder->setUseCut(true);
    holder->setContentSize(CCSize(kContentWidth - 12, kContentHeight - 16));
    // Anchored by its right edge: 824 wide and ending at x = 831, the holder spans 7 to 831, and
    // vertically 8 to 418, just inside the window.
    holder->setAnchorPoint(CCPoint(1, 0.5f));
    holder->setPosition(CCPoint(kContentWidth - 5, kContentHeight / 2));
    addChild(holder, 1);
    m_listHolder = holder;

    if (hasFrame(kCloseFrame)) {
        UDButton* closeButton = UDButton::createWithSpriteFrameName(kCloseFrame);
        closeButton->setPosition(CCPoint(kContentWidth, kContentHeight));
        closeButton->registerCallFunc(this, callfunc_selector(MiniMap::close));
        addChild(closeButton, 2);
    }
    Strings* strings = Strings::Instance();
    m_tabs[kSceneTab] = makeTab(kSceneTab, strings->strForKey("mapLabel", "scene"), 20);
    m_tabs[kWorldTab] = makeTab(kWorldTab, strings->strForKey("mapLabel", "world"), 200);
    // Has to come last: it reaches setMap, which uses m_mapView and m_listHolder, and it recolours
    // the tabs.
    setSelectTag(kSceneTab);
    return true;
}

CCNode* MiniMap::makeTab(int tag, const char* text, float x) {
    // The null ends up in m_tabs, and setSelectTag skips it when it changes the look of the tabs.
    if (!hasFrame(kTabFrame)) return nullptr;
    UDButton* tab = UDButton::createWithSpriteFrameName(kTabFrame);
    tab->setAnchorPoint(CCPointZero);
    tab->setPosition(CCPoint(x, kContentHeight));
    tab->setTag(tag);
    tab->registerCallFunc(this, tag == kSceneTab ? callfunc_selector(MiniMap::onSceneTab)
                                                 : callfunc_selector(MiniMap::onWorldTab));
    CCLabelTTF* label = CCLabelTTF::create(text ? text : "", "font/font_button.fnt", 22);
    label->setPosition(CCPoint(tab->getContentSize().width / 2, tab->getContentSize().height / 2));
    // The last argument is the tag under which setSelectTag finds the label to recolour it.
    tab->addChild(label, 1, 1);
    addChild(tab, 1);
    return tab;
}

void MiniMap::show() { UIHandle::Instance()->addChildWithShader(this); }

void MiniMap::close() { removeFromParentAndCleanup(true); }

void MiniMap::setSelectTag(int tag, GMiniMapSprite* picture) {
    // Besides ignoring a repeated choice, this keeps the index into m_tabs at 1 or 2; slot 0 stays
    // unused.
    if ((tag != kSceneTab && tag != kWorldTab) || tag == m_selectedTag) return;
    auto select = [](CCNode* node, bool on) {
        auto* tab = dynamic_cast<CCSprite*>(node);
        const char* frame = on ? kTabSelectedFrame : kTabFrame;
        if (!tab || !hasFrame(frame)) return;
        tab->setDisplayFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame));
        if (auto* label = dynamic_cast<CCLabelTTF*>(tab->getChildByTag(1))) {
            label->setColor(on ? ccc3(255, 212, 120) : ccc3(255, 255, 255));
        }
    };
    // m_selectedTag starts at -1, so the first choice has no earlier tab to reset.
    if (m_selectedTag > 0) select(m_tabs[m_selectedTag], false);
    select(m_tabs[tag], true);
    m_selectedTag = tag;
    if (tag == kWorldTab) {
        if (WorldMap* world = MiniMapDataManager::Instance()->getWorldMap()) setMap(world);
        return;
    }
    if (!picture) {
        // Without a given picture the scene page shows the map the hero is on. With no map, or no
        // config for it, the view keeps what it had.
        GMapLayer* map = Global::Instance()->getMap();
        if (map) picture = MiniMapDataManager::Instance()->getMiniMapSprite(map->getMapName());
    }
    if (picture) setMap(picture);
}

void MiniMap::setMap(GMiniMapSprite* picture) {
    if (!picture || picture == m_current) return;
    m_isCurrentMap = picture->showsCurrentMap();
    if (picture->getTexture()) picture->getTexture()->setAliasTexParameters();
    picture->setAnchorPoint(CCPointZero);
    picture->setPosition(CCPointZero);
    m_current = picture;
    // The scroll view now gets another container, so the old page's pointer must not be used any
    // more.
    m_worldMap = nullptr;
    showInView(picture);
    // Needs both m_current and the view size that showInView has just set.
    refresh();
    if (MapConfig* config = picture->getInfo()) {
        // The list is built once and refilled for later pictures, until the world page removes it.
        if (m_npcList) {
            m_npcList->initWithMapConfig(config);
        } else if ((m_npcList = NpcListView::createWithMapConfig(config))) {
            m_npcList->setAnchorPoint(CCPoint(1, 0.5f));
            // The list's right edge meets the holder's left edge, so it starts wholly outside the
            // clipped area.
            m_npcList->setPosition(CCPoint(0, m_listHolder->getContentSize().height / 2));
            m_listHolder->addChild(m_npcList);
        }
    }
}

void MiniMap::showInView(CCNode* content) {
    // A picture smaller than the view shrinks the view to it, centred in the window.
    m_mapView->setContainer(content);
    const CCSize size = content->getContentSize();
    // A 600x300 picture gives a 600x300 view at (118, 63); one larger than the view both ways
    // gives 820x410 at (8, 8), the inset used in init.
    const CCSize view(std::min(size.width, kViewWidth), std::min(size.height, kViewHeight));
    m_mapView->setViewSize(view);
    m_mapView->setPosition(CCPoint((kContentWidth - view.width) / 2, (kContentHeight - view.height) / 2));
    m_mapView->setContentSize(size);
}

void MiniMap::setMap(WorldMap* world) {
    if (!world || world == m_worldMap) return;
    if (m_npcList) {
        m_npcList->removeFromParentAndCleanup(true);
        // Cleared with the removal, so the next scene picture builds a new list instead of
        // refilling one that is gone.
        m_npcList = nullptr;
    }
    m_isCurrentMap = false;
    if (world->getTexture()) world->getTexture()->setAliasTexParameters();
    m_worldMap = world;
    m_current = nullptr;
    showInView(world);
    adjustMapPosition();
}

void MiniMap::adjustMapPosition() {
    if (!m_worldMap) return;
    const CCSize view = m_mapView->getViewSize();
    const CCSize size = m_worldMap->getContentSize();
    CCPoint point(size.width / 2, size.height / 2);
    if (WorldMapItem* item = m_worldMap->getInMapItem()) {
        // The item may sit in a nested node, so its position goes through world space into the
        // world map's own space.
        const CCPoint at = item->getParent() ? m_worldMap->convertToNodeSpace(item->getParent()->convertToWorldSpace(item->getPosition()))
                                             : item->getPosition();
        point = at + CCPoint(item->getContentSize().width / 2, kWorldMarkRise);
    }
    // Keeps the view inside the page: with a 2000-wide page and an 820-wide view the centre stays
    // within 410 to 1590, so a region at x = 100 gives offset 0 and one at 1500 gives -1090. If
    // the page is narrower than the view, showInView has shrunk the view to it and both limits
    // coincide.
    point.x = std::max(view.width / 2, std::min(point.x, size.width - view.width / 2));
    point.y = std::max(view.height / 2, std::min(point.y, size.height - view.height / 2));
    m_mapView->setContentOffset(CCPoint(view.width / 2, view.height / 2) - point, false);
}

void MiniMap::enterMap() {
    if (m_selectedTag == kWorldTab) {
        if (m_worldMap) {
            m_worldMap->markCurrentMap();
            adjustMapPosition();
        }
        return;
    }
    if (m_selectedTag != kSceneTab) return;
    // The right picture is already up and only following has to be switched on again, which spares
    // building a new one.
    if (m_current && m_current->showsCurrentMap()) {
        m_isCurrentMap = true;
        refresh();
        return;
    }
    GMapLayer* map = Global::Instance()->getMap();
    if (map) setMap(MiniMapDataManager::Instance()->getMiniMapSprite(map->getMapName()));
}

void MiniMap::refreshMonster(const std::vector<CCPoint>& points) {
    if (m_current) m_current->refreshMonster(points);
}

void MiniMap::refreshMonsterArea(const std::string& mapName, const MiniMapDataManager::MonsterAreas& areas) {
    if (m_current) m_current->refreshMonsterArea(mapName, areas);
}

void MiniMap::refresh() {
    GMapLayer* map = Global::Instance()->getMap();
    if (!m_current || !map || !m_current->showsCurrentMap()) return;
    const float scale = m_current->getViewScale();
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const CCSize view = m_mapView->getViewSize();
    // Puts the point at the middle of the screen into the middle of the view. With scale 0.25, a
    // 960x640 screen, an 820x410 view and the map at (-2000, -1000), the offset is (-500, -250) +
    // (290, 125) = (-210, -125). The screen's middle is map point (2480, 1320), on the picture
    // (620, 330), which then lands at (410, 205), the view's centre.
    const CCPoint offset = map->getPosition() * scale +
                           CCPoint(view.width - win.width * scale, view.height - win.height * scale) * 0.5f;
    m_mapView->setContentOffset(offset, false);
}

void MiniMap::visit() {
    // Scrolled before the children are drawn, so the picture matches the map layer's position in
    // this same frame.
    if (m_isCurrentMap) refresh();
    CCNode::visit();
}

bool MiniMap::touchInView(CCTouch* touch) const {
    const CCPoint p = m_mapView->convertToNodeSpace(touch->getLocation());
    // The view size and not the content size, which showInView sets to the whole picture.
    const CCSize view = m_mapView->getViewSize();
    return p.x >= 0 && p.y >= 0 && p.x <= view.width && p.y <= view.height;
}

bool MiniMap::ccTouchBegan(CCTouch* touch, CCEvent*) {
    m_dragging = false;
    // Stops following, or the next visit would undo the player's drag. The flag therefore means
    // that the picture follows the screen; whether it depicts the current map is asked of
    // showsCurrentMap. Touches outside the view are claimed too but leave following on.
    if (touchInView(touch)) m_isCurrentMap = false;
    return true;
}

// One move event is enough to make the touch a drag, and its end then gives no walking order.
void MiniMap::ccTouchMoved(CCTouch*, CCEvent*) { m_dragging = true; }

void MiniMap::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (m_dragging || !m_current || m_selectedTag != kSceneTab || !touchInView(touch)) return;
    Hero* hero = Hero::Instance();
    if (!hero || hero->getIsPulling() || hero->getIsBeingPull() || hero->getIsRushing()) return;
    const float scale = m_current->getViewScale();
    // The scale is divided by below.
    if (scale <= 0) return;
    // Placed after the early returns, so an ignored tap does not interrupt what the hero is doing.
    Global::Instance()->breakoffByAction(kActionTypeMove);
    const CCPoint onPicture = m_current->convertToNodeSpace(touch->getLocation());
    // From picture to map units: at scale 0.25 a tap at (200, 100) means map point (800, 400).
    CCPoint point = onPicture * (1 / scale);
    MoveManager* move = hero->getMoveManager();
    if (m_current->showsCurrentMap()) {
        move->moveTo(point, MoveManager::kStyleNone);
    } else {
        // The order for another map counts y from the top. With a picture 300 high at scale 0.25
        // the map is 1200 high, so y = 400 becomes 800.
        point.y = m_current->getContentSize().height / scale - point.y;
        move->moveToMap(m_current->getCurMapResName(), nullptr, true, point);
        m_current->setTouchedPos(onPicture);
    }
    NetworkLogic::send_message(GameMessageFactory::construct_PLAYER_AUTO_CONTROL_REQ(0));
}
