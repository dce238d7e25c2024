/*
 * Drives the world page, where regions are found by tag and matched to maps by resource name. A
 * tap on a WorldMapItem posts a notification with the item as its object; WorldMap observes it
 * between onEnter and onExit, moves the selection to that item and hands the region's picture to
 * the minimap window. Separately, the region of the hero's current map is marked with a bobbing,
 * colour-changing pulse. An item thus has three states, focused, selected and in-map, and the
 * first two share its colour and scale.
 */
#include "world/WorldMap.h"

#include "app/Global.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"
#include "ui/widgets/UDButton.h"
#include "world/GMapLayer.h"
#include "world/MiniMap.h"
#include "world/MiniMapDataManager.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr ccColor3B kWhite = {255, 255, 255};
constexpr ccColor3B kPressed = {200, 200, 200};
// Tags of regions whose buttons are switched off on loading. They index the name table below, so
// 15 is "qianxueconglin" and 19 is "beimangshan".
constexpr int kDisabledRegions[] = {15, 16, 18, 19};

// The position in this table is the region's tag, so the order must match the layout's tags. The
// names must equal the map names, because getMapItem() compares them.
constexpr const char* kMapResNames[WorldMap::kRegionCount] = {
    "jinling",     "hangzhou",    "youzhou",        "tianguanfu",     "xiaoyaoguan",  "yangjiazhen",
    "moyangfeng",  "qixingze",    "xianzonglin",    "suimengling",    "xuelianshan",  "duanqintai",
    "lvyezhaoze",  "youmingdong", "xiongshazhidi",  "qianxueconglin", "luorixiagu",   "xianjiezhen",
    "fengmojindi", "beimangshan", "xinshoucun01",   "xinshoucun02"};

// The pulse colour of the hero's region, by the region's part of the world.
ccColor3B pulseColour(int tag) {
    if (tag <= 2) return ccc3(166, 155, 17);
    if (tag <= 4) return ccc3(27, 150, 164);
    return ccc3(54, 144, 93);
}

// The child with the group's own tag inside the group with that tag.
CCNode* regionNode(CCNode* map, int tag) {
    CCNode* group = map->getChildByTag(tag);
    return group ? group->getChildByTag(tag) : nullptr;
}
}  // namespace

// One region.

const char* WorldMapItem::mapResNameForTag(int tag) {
    // A tag outside 0 to kRegionCount - 1 gives an empty name instead of reading past the table.
    return tag >= 0 && tag < WorldMap::kRegionCount ? kMapResNames[tag] : "";
}

std::string WorldMapItem::getMapResName() const { return mapResNameForTag(getTag()); }

void WorldMapItem::onEnter() {
    GraySprite::onEnter();
    // Colour and position are remembered so that setIsInMap(false) can undo whatever the pulse has
    // reached.
    m_enterColour = getColor();
    m_enterPosition = getPosition();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    m_registered = true;
}

void WorldMapItem::onExit() {
    if (m_registered) CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    m_registered = false;
    stopAllActions();
    GraySprite::onExit();
}

bool WorldMapItem::contains(CCTouch* touch) {
    const CCPoint p = convertTouchToNodeSpace(touch);
    const CCSize size = getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

bool WorldMapItem::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    // The dispatcher delivers touches to hidden nodes too, so the item and its ancestors must all
    // be visible before it claims one.
    for (CCNode* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    if (!contains(pTouch)) return false;
    setFoucs(true);
    return true;
}

void WorldMapItem::ccTouchEnded(CCTouch* pTouch, CCEvent*) {
    if (contains(pTouch)) {
        // An observer may take this page down during the notification, so the item holds itself
        // until it has dropped its focus.
        retain();
        CCNotificationCenter::sharedNotificationCenter()->postNotification(kSelectNotification, this);
        setFoucs(false);
        release();
        return;
    }
    setFoucs(false);
}

void WorldMapItem::setFoucs(bool on) {
    // A selected item ignores focus changes. After a tap that selects it, the closing
    // setFoucs(false) therefore leaves the pressed colour in place.
    if (m_selected || on == m_focused) return;
    m_focused = on;
    setColor(on ? kPressed : kWhite);
    setScale(on ? kFocusScale : 1.0f);
}

void WorldMapItem::setSelected(bool on) {
    if (on == m_selected) return;
    m_selected = on;
    if (on) {
        m_focused = false;
        setScale(1.0f);
    }
    setColor(on ? kPressed : kWhite);
}

void WorldMapItem::setIsInMap(bool on) {
    if (on == m_inMap) return;
    m_inMap = on;
    if (!on) {
        stopAllActions();
        setColor(m_enterColour);
        setPosition(m_enterPosition);
        return;
    }
    CCActionInterval* up = CCMoveBy::create(kPulseSeconds, CCPoint(0, kBobHeight));
    // The move is followed by its reverse, so each round ends where it began and the item does not
    // drift.
    runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(up, up->reverse())));
    const ccColor3B colour = pulseColour(getTag());
    runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(
        CCTintTo::create(kPulseSeconds, kWhite.r, kWhite.g, kWhite.b),
        CCTintTo::create(kPulseSeconds, colour.r, colour.g, colour.b))));
}

// The whole world.

void WorldMap::onNodeLoaded(CCNode*, CCNodeLoader*) {
    markCurrentMap();
    for (int tag : kDisabledRegions) {
        if (auto* button = dynamic_cast<UDButton*>(regionNode(this, tag))) button->setEnabled(false, false, false);
    }
}

void WorldMap::onEnter() {
    ccbClass::onEnter();
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(WorldMap::selectItem),
                                                                  WorldMapItem::kSelectNotification, nullptr);
}

void WorldMap::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, WorldMapItem::kSelectNotification);
    ccbClass::onExit();
}

WorldMapItem* WorldMap::getMapItem(const std::string& mapName) {
    for (int tag = 0; tag < kRegionCount; ++tag) {
        auto* item = dynamic_cast<WorldMapItem*>(regionNode(this, tag));
        if (item && item->getMapResName() == mapName) return item;
    }
    return nullptr;
}

void WorldMap::markCurrentMap() {
    GMapLayer* map = Global::Instance()->getMap();
    WorldMapItem* item = map ? getMapItem(map->getMapName()) : nullptr;
    // Without this test, marking the same region again would have no change to make; a null item
    // still goes on to clear the old mark.
    if (item == m_inMapItem) return;
    if (m_inMapItem) m_inMapItem->setIsInMap(false);
    m_inMapItem = item;
    if (item) item->setIsInMap(true);
}

void WorldMap::selectItem(CCObject* object) {
    auto* item = dynamic_cast<WorldMapItem*>(object);
    if (!item) return;
    // Tapping the region already selected does nothing, so its picture is not set again.
    if (m_selectedItem && m_selectedItem->getMapResName() == item->getMapResName()) return;
    // Showing the region's minimap takes this page out of the window.
    retain();
    if (m_selectedItem) m_selectedItem->setSelected(false);
    item->setSelected(true);
    m_selectedItem = item;
    if (MiniMap* window = MiniMap::singleton) {
        if (GMiniMapSprite* picture = MiniMapDataManager::Instance()->getMiniMapSprite(item->getMapResName()))
            window->setSelectTag(MiniMap::kSceneTab, picture);
    }
    release();
}
