#include "world/GMapLayer.h"

#include <algorithm>
#include <cmath>

#include "app/Global.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "gfx/CCSprite.h"
#include "gfx/CCTexture2D.h"
#include "resources/GFileReader.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/widgets/UDMoveTo.h"
#include "world/GTelepoter.h"
#include "world/LandObject.h"
#include "world/CollisionGrid.h"
#include "world/MapGeometry.h"
#include "world/MapTileThread.h"

USING_NS_CC;

GMapLayer* GMapLayer::create(const std::string& mapName) {
    auto* layer = new GMapLayer();
    if (layer->initWithFile(mapName)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

GMapLayer::~GMapLayer() {
    for (auto& entry : m_tileSprites) entry.second->release();
    m_tileSprites.clear();
    CC_SAFE_RELEASE_NULL(m_telepoters);
    CC_SAFE_RELEASE_NULL(m_miniTexture);
    if (Global::existing() && Global::existing()->getMap() == this) Global::existing()->setMap(nullptr);
    CCLog("~GMapLayer");
}

bool GMapLayer::init() {
    if (!CCLayer::init()) return false;
    Global::nodeOfMap = [](GMapLayer* map) -> CCNode* { return map; };
    setTouchEnabled(false);
    if (!m_telepoters) {
        m_telepoters = CCArray::create();
        m_telepoters->retain();
    }
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_viewOrigin = CCPoint(-kViewMargin, -kViewMargin);
    m_viewSize = CCSize(win.width + 2 * kViewMargin, win.height + 2 * kViewMargin);
    return true;
}

bool GMapLayer::isPlainName(const std::string& name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

bool GMapLayer::initWithFile(const std::string& mapName) {
    if (!init()) return false;
    if (!isPlainName(mapName)) {
        CCLog("map name refused: %s", mapName.c_str());
        return false;
    }
    m_mapName = mapName;
    m_resName = mapName;
    const sMapConfig* config = ResManager::Instance()->getMapConfig(mapName);
    if (config) {
        if (!config->resName.empty() && isPlainName(config->resName)) m_resName = config->resName;
        m_isFlipped = config->flip;
    }
    if (!loadConfigs(MapFile::fileNameFor(mapName))) return false;
    addDebugPolygons();
    m_tracking = true;
    // Shown once every tile of the first view is on screen.
    setVisible(false);
    // Registered only once it is a map: a failed layer never becomes the current one.
    Global::Instance()->setMap(this);
    return true;
}

void GMapLayer::setMapWidth(int32_t width) {
    m_mapWidth = width;
    m_tileColumns = (std::max(0, width) + kTileSize - 1) / kTileSize;
    setContentSize(CCSize(float(m_mapWidth), float(m_mapHeight)));
}

void GMapLayer::setMapHeight(int32_t height) {
    m_mapHeight = height;
    m_tileRows = (std::max(0, height) + kTileSize - 1) / kTileSize;
    setContentSize(CCSize(float(m_mapWidth), float(m_mapHeight)));
}

void GMapLayer::setMiniTexture(CCTexture2D* texture) {
    if (texture == m_miniTexture) return;
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_miniTexture);
    m_miniTexture = texture;
}

void GMapLayer::setPolygons(const std::vector<MapPolygon>& polygons) {
    m_polygons.clear();
    m_collisionGrid.reset();
    for (const MapPolygon& polygon : polygons) {
        if (!polygon.empty()) m_polygons.push_back(polygon);
    }
}

void GMapLayer::setTelepoters(CCArray* telepoters) {
    if (telepoters == m_telepoters) return;
    CC_SAFE_RETAIN(telepoters);
    CC_SAFE_RELEASE(m_telepoters);
    m_telepoters = telepoters;
}

// ---- the map file ----

namespace {

bool readMapFile(const std::string& fileName, MapFileData& data) {
    if (!GMapLayer::isPlainName(fileName)) {
        CCLog("map file name refused: %s", fileName.c_str());
        return false;
    }
    GFileReader reader;
    reader.load(MapFile::pathFor(fileName).c_str());
    std::string error;
    if (!MapFile::parse(reader, data, error)) {
        CCLog("map file %s unreadable: %s", fileName.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool GMapLayer::loadConfigs(const std::string& fileName) {
    MapFileData data;
    if (!readMapFile(fileName, data)) return false;
    applyData(std::move(data), false);
    return true;
}

bool GMapLayer::reloadConfigs(const std::string& fileName) {
    // Read before anything is cleared, so a bad file leaves the map as it was.
    MapFileData data;
    if (!readMapFile(fileName, data)) return false;
    clearConfigs(true);
    applyData(std::move(data), true);
    addDebugPolygons();
    if (m_floorNode) {
        m_floorNode->removeAllChildrenWithCleanup(true);
        createOrnaments();
    }
    return true;
}

void GMapLayer::clearConfigs(bool keepBuildings) {
    m_polygons.clear();
    m_collisionGrid.reset();
    m_navigators.clear();
    CCObject* object = nullptr;
    CCARRAY_FOREACH(m_telepoters, object) {
        if (auto* node = dynamic_cast<CCNode*>(object)) node->removeFromParentAndCleanup(true);
    }
    m_telepoters->removeAllObjects();
    m_stallArea.clear();
    m_ornaments.clear();
    m_buildings.clear();
    m_markedCells.clear();
}

void GMapLayer::applyData(MapFileData&& data, bool keepBuildings) {
    m_showName = data.showName;
    m_reservedByte = data.reservedByte;
    m_allowBattle = data.allowBattle;
    m_allowFly = data.allowFly;
    setMapWidth(data.mapWidth);
    setMapHeight(data.mapHeight);
    CCLog("map size: %d, %d", m_mapWidth, m_mapHeight);
    m_stallTax = data.stallTax;
    m_polygons = std::move(data.polygons);
    m_collisionGrid.reset();
    m_navigators.clear();
    m_navigators.reserve(data.waypoints.size());
    for (size_t i = 0; i < data.waypoints.size(); ++i) m_navigators.emplace_back(int32_t(i), data.waypoints[i]);
    for (const MapLink& link : data.links) {
        m_navigators[size_t(link.a)].setNeighborPoint(link.b, link.length);
        m_navigators[size_t(link.b)].setNeighborPoint(link.a, link.length);
    }
    createTelepoters(data.teleporters);
    for (const std::string& area : data.stallAreaNames) CCLog("--- area: %s ---\n", area.c_str());
    m_stallArea = std::move(data.stallArea);
    m_markedCells = std::move(data.markedCells);
    m_ornaments = std::move(data.ornaments);
    CCLog("ornament count: %s, %d", m_mapName.c_str(), int(m_ornaments.size()));
    m_buildings = std::move(data.buildings);
    CCLog("building Count: %s, %d", m_mapName.c_str(), int(m_buildings.size()));
}

void GMapLayer::createTelepoters(const std::vector<MapTeleporterRecord>& records) {
    for (size_t i = 0; i < records.size(); ++i) {
        const MapTeleporterRecord& record = records[i];
        GTelepoter* gate = GTelepoter::createFromLayout();
        gate->setId(int(i));
        gate->setMapName(record.targetMap);
        gate->setShowName(record.showName);
        gate->setTargetPos(record.targetPosition);
        gate->addToMap(this, record.position, kTeleporterZBase - int(record.position.y));
        m_telepoters->addObject(gate);
        CCLog("telepoter: %s", record.targetMap.c_str());
    }
}

void GMapLayer::addDebugPolygons() {
    if (!m_polygons.empty()) return;
    m_polygons = MapFile::debugPolygons(float(m_mapWidth), float(m_mapHeight));
    m_collisionGrid.reset();
}

// ---- tiles ----

void GMapLayer::startLoad(GMapDelegate* delegate) {
    CCLog("[create map] map start load");
    m_delegate = delegate;
    initFloor();
}

void GMapLayer::initFloor() {
    getVertexIds(m_loadedCorners);
    m_pendingTileIds = getIds(m_loadedCorners);
    m_floorStarted = true;
    addImageOfIds(m_pendingTileIds);
    m_firstLoad = true;
    if (!m_floorNode) {
        m_floorNode = CCNode::create();
        addChild(m_floorNode, 1 - m_mapHeight);
        createOrnaments();
        createBuildings();
    }
}

void GMapLayer::createOrnaments() {
    ResManager* resources = ResManager::Instance();
    for (const sLandObject& o : m_ornaments) {
        LandObject* object = LandObject::create(resources->getLandObjectId(o.group, o.number));
        object->setPosition(CCPoint(o.x, o.y));
        m_floorNode->addChild(object, -int(o.y));
    }
}

void GMapLayer::createBuildings() {
    ResManager* resources = ResManager::Instance();
    for (const sLandObject& o : m_buildings) {
        LandObject* object = LandObject::create(resources->getLandObjectId(o.group, o.number));
        object->setPosition(CCPoint(o.x, o.y));
        addChild(object, -int(o.y));
    }
}

void GMapLayer::getVertexIds(int ids[4]) {
    const CCPoint p = convertToNodeSpace(m_viewOrigin);
    const float w = m_viewSize.width;
    const float h = m_viewSize.height;
    const CCPoint left(p.x, p.y), right(p.x + w, p.y);
    if (!m_isFlipped) {
        ids[0] = imageIdAt(CCPoint(left.x, p.y + h));
        ids[1] = imageIdAt(CCPoint(right.x, p.y + h));
        ids[2] = imageIdAt(left);
        ids[3] = imageIdAt(right);
    } else {
        // Columns count from the right edge: the view's right side is the grid's left.
        ids[0] = imageIdAt(CCPoint(right.x, p.y + h));
        ids[1] = imageIdAt(CCPoint(left.x, p.y + h));
        ids[2] = imageIdAt(right);
        ids[3] = imageIdAt(left);
    }
}

int GMapLayer::imageIdAt(const CCPoint& point) const {
    float x = m_isFlipped ? float(m_mapWidth) - point.x : point.x;
    float y = float(m_mapHeight) - point.y;
    auto clampTo = [](float v, float size) {
        if (!(v >= 0)) return 0.0f;  // NaN too
        if (v >= size) return size - kEdgeClamp;
        return v;
    };
    x = std::max(0.0f, clampTo(x, float(m_mapWidth)));
    y = std::max(0.0f, clampTo(y, float(m_mapHeight)));
    return m_tileColumns * int(y / kTileSize) + int(x / kTileSize);
}

std::vector<int> GMapLayer::getIds(const int corners[4]) const {
    std::vector<int> ids;
    if (m_tileColumns <= 0) return ids;
    const int total = m_tileColumns * m_tileRows;
    const int width = corners[1] - corners[0];
    if (width < 0 || corners[0] < 0 || corners[2] >= total) return ids;
    for (int rowStart = corners[0]; rowStart <= corners[2]; rowStart += m_tileColumns) {
        for (int id = rowStart; id <= rowStart + width; ++id) ids.push_back(id);
    }
    return ids;
}

CCPoint GMapLayer::posOfId(int id) const {
    float x = float(kTileSize * columOfId(id));
    const float y = float(m_mapHeight - kTileSize * (rowOfId(id) + 1));
    if (m_isFlipped) x = float(m_mapWidth) - x;
    return CCPoint(x, y);
}

std::string GMapLayer::tilePathOf(int id) const { return "map/" + m_resName + "/" + std::to_string(id); }

void GMapLayer::addImageOfIds(const std::vector<int>& ids) {
    std::vector<std::string> paths;
    std::vector<int> missing;
    for (int id : ids) {
        if (m_tileSprites.count(id)) continue;
        paths.push_back(tilePathOf(id));
        missing.push_back(id);
    }
    if (missing.empty()) return;
    MapTileThread* loader = MapTileThread::shared();
    loader->addTileFiles(paths, missing);
    loader->startLoad();
}

void GMapLayer::updateImages() {
    if (!m_floorStarted) return;
    int corners[4];
    getVertexIds(corners);
    const int* loaded = m_loadedCorners;
    if (rowOfId(corners[0]) >= rowOfId(loaded[0]) && columOfId(corners[0]) >= columOfId(loaded[0]) &&
        rowOfId(corners[2]) <= rowOfId(loaded[2]) && columOfId(corners[1]) <= columOfId(loaded[1])) {
        return;
    }
    m_pendingTileIds.clear();
    std::copy(corners, corners + 4, m_loadedCorners);
    const std::vector<int> ids = getIds(m_loadedCorners);
    std::vector<int> gone;
    for (const auto& entry : m_tileSprites) {
        if (!std::binary_search(ids.begin(), ids.end(), entry.first)) gone.push_back(entry.first);
    }
    for (int id : gone) removeImage(id);
    addImageOfIds(ids);
}

bool GMapLayer::isTileWithIdsAllLoaded(const std::vector<int>& ids) const {
    return std::all_of(ids.begin(), ids.end(), [this](int id) { return m_tileSprites.count(id) != 0; });
}

void GMapLayer::removeImage(int id) {
    auto it = m_tileSprites.find(id);
    if (it == m_tileSprites.end()) return;
    it->second->removeFromParentAndCleanup(true);
    it->second->release();  // the texture goes with its only sprite
    m_tileSprites.erase(it);
}

void GMapLayer::takeTileTexture(bool& took) {
    took = false;
    CCTexture2D* texture = MapTileThread::shared()->getTileTexture();
    if (!texture) return;
    took = true;
    const int id = MapTileThread::tileIdOf(texture);
    if (id < 0) {
        CCLog("un known map tile format");
        return;
    }
    // A tile asked for twice (the view left and came back) arrives twice; the first one stays.
    if (id >= m_tileColumns * m_tileRows || m_tileSprites.count(id)) return;
    // One the view has left while it was decoded is not wanted any more, unless a jump waits for it.
    const std::vector<int> inView = getIds(m_loadedCorners);
    if (!std::binary_search(inView.begin(), inView.end(), id) &&
        std::find(m_pendingTileIds.begin(), m_pendingTileIds.end(), id) == m_pendingTileIds.end()) {
        return;
    }
    CCSprite* sprite = CCSprite::createWithTexture(texture);
    if (!sprite) return;
    if (m_isFlipped) {
        sprite->setAnchorPoint(CCPoint(1, 0));
        sprite->setFlipX(true);
    } else {
        sprite->setAnchorPoint(CCPoint(0, 0));
    }
    sprite->setPosition(posOfId(id));
    sprite->retain();
    m_tileSprites[id] = sprite;
    addChild(sprite, -m_mapHeight);
}

// ---- queries ----

int GMapLayer::tileIdAt(const CCPoint& point) const {
    const float maxX = float(m_mapWidth) - kEdgeClamp;
    const float maxY = float(m_mapHeight) - kEdgeClamp;
    float x = point.x;
    float y = float(m_mapHeight) - point.y;
    if (!(x >= 0)) x = 0;
    if (x > maxX) x = std::max(0.0f, maxX);
    if (!(y >= 0)) y = 0;
    if (y > maxY) y = std::max(0.0f, maxY);
    return int(y) / MapFile::kHideCellSize * (m_mapWidth / MapFile::kHideCellSize + 1) +
           int(x) / MapFile::kHideCellSize;
}

bool GMapLayer::isTileMarked(int id) const { return std::binary_search(m_markedCells.begin(), m_markedCells.end(), id); }

bool GMapLayer::isWaylineIntersectCollisionLine(const CCPoint& from, const CCPoint& to) const {
    return collisionGrid().isWaylineIntersectCollisionLine(from, to, m_polygons, float(m_mapWidth), float(m_mapHeight));
}

const CollisionGrid& GMapLayer::collisionGrid() const {
    if (!m_collisionGrid) m_collisionGrid = std::make_shared<const CollisionGrid>(m_polygons);
    return *m_collisionGrid;
}

bool GMapLayer::isPointInCollisionRegion(const CCPoint& point) const {
    return MapGeometry::isPointInCollisionRegion(point, m_polygons, float(m_mapWidth), float(m_mapHeight));
}

CCPoint GMapLayer::getPosOfTeleporter(const std::string& mapName) const {
    Hero* hero = Hero::Instance();
    const CCPoint from = hero ? hero->getPosition() : CCPointZero;
    CCPoint best = CCPointZero;
    float bestDistance = -1;
    CCObject* object = nullptr;
    CCARRAY_FOREACH(m_telepoters, object) {
        auto* gate = dynamic_cast<GTelepoter*>(object);
        if (!gate || gate->getMapName() != mapName) continue;
        const float distance = gate->getPosition().getDistance(from);
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = gate->getPosition();
        }
    }
    return best;
}

// ---- jumps ----

CCPoint GMapLayer::layerPositionCentring(const CCPoint& point) const {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    auto axis = [](float screen, float map, float at) {
        // A map narrower than the screen sits in its middle, as the camera's follow keeps it.
        if (map <= screen) return (screen - map) / 2;
        return std::max(screen - map, std::min(0.0f, screen / 2 - at));
    };
    return CCPoint(axis(win.width, float(m_mapWidth), point.x),
                   axis(win.height, float(m_mapHeight), point.y + kHeroViewOffsetY));
}

void GMapLayer::moveHeroTo(const CCPoint& point) {
    stopAllActions();
    m_jumpHeroPosition = point;
    jumpTo(layerPositionCentring(point));
}

void GMapLayer::jumpTo(const CCPoint& layerPosition) {
    m_tracking = false;
    m_jumpMapPosition = layerPosition;
    m_jumping = true;
    const CCPoint current = getPosition();
    setPosition(layerPosition);
    int corners[4];
    getVertexIds(corners);
    const std::vector<int> ids = getIds(corners);
    setPosition(current);
    m_pendingTileIds.clear();
    for (int id : ids) {
        if (!m_tileSprites.count(id)) m_pendingTileIds.push_back(id);
    }
    addImageOfIds(m_pendingTileIds);
    m_tracking = true;
}

// ---- per frame ----

void GMapLayer::visit() {
    if (m_floorStarted) {
        if (m_tracking) updateImages();
        bool took = false;
        takeTileTexture(took);
        if (took && m_firstLoad && pendingAllLoaded()) {
            setVisible(true);
            m_firstLoad = false;
            if (m_delegate) m_delegate->mapCreateFinished();
        }
    }
    if (m_jumping && pendingAllLoaded()) {
        m_jumping = false;
        setPosition(m_jumpMapPosition);
        if (Hero* hero = Hero::Instance()) {
            hero->setPosition(m_jumpHeroPosition);
            UDFollow* follow = UDFollow::create(hero, CCRect(0, 0, float(m_mapWidth), float(m_mapHeight)),
                                                CCPoint(0, kHeroViewOffsetY));
            if (follow) runAction(follow);
        }
    }
    CCLayer::visit();
}

void GMapLayer::onExit() {
    CCLayer::onExit();
    Global* global = Global::existing();
    if (global && global->getMap() == this) global->setMap(nullptr);
}
