// The layer that is the current map: it reads the map file, keeps the collision polygons, the
// waypoints, the teleporters, the stall area, the hide grid and the floor objects, shows the
// ground as 256-pixel tiles loaded around the view, and answers the geometric questions of
// movement. Map files and the server speak map coordinates (y down); the layer's are y up, so a
// file point (x, y) sits at (x, mapHeight - y) unless a field says otherwise.
//
// A layer made with create() and no map file is an empty map of the size its setters give; the
// window and effect code uses such layers before a map is loaded.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CCLayer.h"
#include "world/MapFile.h"
#include "world/Navigator.h"
#include "world/NavigatorGraph.h"

namespace cocos2d {
class CCArray;
class CCNode;
class CCSprite;
class CCTexture2D;
}  // namespace cocos2d
class GTelepoter;
class CollisionGrid;

// Told once, when every tile of the first view is on screen.
class GMapDelegate {
public:
    virtual ~GMapDelegate() = default;
    virtual void mapCreateFinished() = 0;
};

class GMapLayer : public cocos2d::CCLayer {
public:
    static constexpr int kTileSize = 256;
    // The screen grown by this much on each side keeps its tiles loaded.
    static constexpr float kViewMargin = 50;
    // Point lookups clamp this far inside the map's far edges.
    static constexpr float kEdgeClamp = 10;
    // The camera keeps the hero this far below the screen's centre.
    static constexpr float kHeroViewOffsetY = 40;
    // Teleporters sit at this z minus their layer y.
    static constexpr int kTeleporterZBase = 15;

    CREATE_FUNC(GMapLayer)
    // A layer for the map, registered as the current map; null when its file is missing or bad.
    static GMapLayer* create(const std::string& mapName);
    ~GMapLayer() override;

    bool init() override;
    bool initWithFile(const std::string& mapName);

    virtual int8_t getMapType() const { return m_mapType; }
    virtual void setMapType(int8_t type) { m_mapType = type; }
    virtual const std::string& getMapName() const { return m_mapName; }
    virtual void setMapName(const std::string& name) { m_mapName = name; }
    virtual const std::string& getShowName() const { return m_showName; }
    virtual void setShowName(const std::string& name) { m_showName = name; }
    virtual int32_t getMapWidth() const { return m_mapWidth; }
    // The layer's content size follows the map size.
    virtual void setMapWidth(int32_t width);
    virtual int32_t getMapHeight() const { return m_mapHeight; }
    virtual void setMapHeight(int32_t height);
    virtual bool getAllowBattle() const { return m_allowBattle; }
    virtual void setAllowBattle(bool allow) { m_allowBattle = allow; }
    virtual bool getAllowFly() const { return m_allowFly; }
    virtual void setAllowFly(bool allow) { m_allowFly = allow; }
    virtual const std::string& getStallTax() const { return m_stallTax; }
    virtual void setStallTax(const std::string& tax) { m_stallTax = tax; }
    virtual bool getFirstLoad() const { return m_firstLoad; }
    virtual void setFirstLoad(bool first) { m_firstLoad = first; }
    virtual GMapDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(GMapDelegate* delegate) { m_delegate = delegate; }
    virtual cocos2d::CCTexture2D* getMiniTexture() const { return m_miniTexture; }
    // Retained.
    virtual void setMiniTexture(cocos2d::CCTexture2D* texture);
    virtual std::vector<Navigator>& getNavigators() { return m_navigators; }
    virtual void setNavigators(const std::vector<Navigator>& navigators) { m_navigators = navigators; }
    // The waypoints in flat arrays, built again on first use after any waypoint changed.
    const NavigatorGraph& navigatorGraph() {
        m_navigatorGraph.update(getNavigators());
        return m_navigatorGraph;
    }
    virtual const std::vector<MapPolygon>& getPolygons() const { return m_polygons; }
    // Empty polygons are dropped: they have no edge to test.
    virtual void setPolygons(const std::vector<MapPolygon>& polygons);
    virtual cocos2d::CCArray* getTelepoters() const { return m_telepoters; }
    virtual void setTelepoters(cocos2d::CCArray* telepoters);
    virtual const std::vector<cocos2d::CCPoint>& getStallArea() const { return m_stallArea; }

    int8_t getReservedByte() const { return m_reservedByte; }
    bool getIsFlipped() const { return m_isFlipped; }
    void setIsFlipped(bool flipped) { m_isFlipped = flipped; }
    const std::string& getResName() const { return m_resName; }
    int getTileColumns() const { return m_tileColumns; }
    int getTileRows() const { return m_tileRows; }
    const std::vector<int32_t>& getMarkedCells() const { return m_markedCells; }
    const std::vector<sLandObject>& getOrnaments() const { return m_ornaments; }
    const std::vector<sLandObject>& getBuildings() const { return m_buildings; }
    cocos2d::CCNode* getFloorNode() const { return m_floorNode; }
    bool isTracking() const { return m_tracking; }
    bool isJumping() const { return m_jumping; }
    const std::vector<int>& getPendingTileIds() const { return m_pendingTileIds; }
    const int* getLoadedCorners() const { return m_loadedCorners; }
    // Tile id to sprite, for the ids on screen.
    const std::map<int, cocos2d::CCSprite*>& getTileSprites() const { return m_tileSprites; }

    // Reads the map file into the lists; false (the lists as they were) when it is missing or bad.
    bool loadConfigs(const std::string& fileName);
    // The arena's two states: everything the file gives is read again; buildings stay as they are.
    bool reloadConfigs(const std::string& fileName);
    void addDebugPolygons();

    void startLoad(GMapDelegate* delegate);
    void initFloor();

    // Tile ids at the corners of the view rectangle: top-left, top-right, bottom-left, bottom-right.
    void getVertexIds(int ids[4]);
    int imageIdAt(const cocos2d::CCPoint& point) const;
    std::vector<int> getIds(const int corners[4]) const;
    int rowOfId(int id) const { return m_tileColumns > 0 ? id / m_tileColumns : 0; }
    int columOfId(int id) const { return m_tileColumns > 0 ? id % m_tileColumns : 0; }
    cocos2d::CCPoint posOfId(int id) const;
    std::string tilePathOf(int id) const;
    void addImageOfIds(const std::vector<int>& ids);
    void updateImages();
    bool isTileWithIdsAllLoaded(const std::vector<int>& ids) const;
    void removeImage(int id);

    int tileIdAt(const cocos2d::CCPoint& point) const;
    bool isTileMarked(int id) const;
    bool isHidedAt(const cocos2d::CCPoint& point) const { return isTileMarked(tileIdAt(point)); }

    bool isWaylineIntersectCollisionLine(const cocos2d::CCPoint& from, const cocos2d::CCPoint& to) const;
    // The collision edges by cell, built on first use after the polygons change.
    const CollisionGrid& collisionGrid() const;
    bool isPointInCollisionRegion(const cocos2d::CCPoint& point) const;
    // The teleporter to the map nearest to the hero (to the origin without a hero); zero when none.
    cocos2d::CCPoint getPosOfTeleporter(const std::string& mapName) const;

    // The server put the hero somewhere: the camera jumps there once the tiles around are shown.
    void moveHeroTo(const cocos2d::CCPoint& point);
    void jumpTo(const cocos2d::CCPoint& layerPosition);
    // The layer position that centres point + (0, 40) on the screen, kept inside the map.
    cocos2d::CCPoint layerPositionCentring(const cocos2d::CCPoint& point) const;

    // Whether a map name can name a file: letters, digits, '_' and '-' only. Names come from the
    // server and must not reach other folders.
    static bool isPlainName(const std::string& name);

    void visit() override;
    void onExit() override;

private:
    void applyData(MapFileData&& data, bool keepBuildings);
    void clearConfigs(bool keepBuildings);
    void createTelepoters(const std::vector<MapTeleporterRecord>& records);
    void createOrnaments();
    void createBuildings();
    void takeTileTexture(bool& took);
    bool pendingAllLoaded() const { return isTileWithIdsAllLoaded(m_pendingTileIds); }

    int8_t m_mapType = 0;
    std::string m_mapName;
    std::string m_showName;
    std::string m_resName;
    int32_t m_mapWidth = 0;
    int32_t m_mapHeight = 0;
    bool m_allowBattle = false;
    bool m_allowFly = false;
    std::string m_stallTax;
    bool m_firstLoad = false;
    GMapDelegate* m_delegate = nullptr;
    cocos2d::CCTexture2D* m_miniTexture = nullptr;
    std::vector<Navigator> m_navigators;
    NavigatorGraph m_navigatorGraph;
    std::vector<MapPolygon> m_polygons;
    // Built on the first way-line test after the polygons change.
    mutable std::shared_ptr<const CollisionGrid> m_collisionGrid;
    cocos2d::CCArray* m_telepoters = nullptr;
    std::vector<cocos2d::CCPoint> m_stallArea;
    int8_t m_reservedByte = -1;
    bool m_isFlipped = false;
    int m_tileColumns = 0;
    int m_tileRows = 0;
    std::vector<int32_t> m_markedCells;
    std::vector<sLandObject> m_ornaments;
    std::vector<sLandObject> m_buildings;
    std::map<int, cocos2d::CCSprite*> m_tileSprites;  // retained
    std::vector<int> m_pendingTileIds;
    int m_loadedCorners[4] = {0, 0, 0, 0};
    bool m_floorStarted = false;  // the tiles are asked for only after startLoad
    cocos2d::CCPoint m_viewOrigin;
    cocos2d::CCSize m_viewSize;
    bool m_tracking = false;
    bool m_jumping = false;
    cocos2d::CCPoint m_jumpMapPosition;
    cocos2d::CCPoint m_jumpHeroPosition;
    cocos2d::CCNode* m_floorNode = nullptr;  // a child of the layer
};
