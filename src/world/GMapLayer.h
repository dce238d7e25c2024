// The map layer of the current scene. So far what windows, effects and the global helpers need
// of it: a layer they can add to, the map's name and its size in pixels. The layer's position
// gives the part of the map on screen (Global::getVisibaleMapRect).
#pragma once
#include <cstdint>
#include <string>

#include "core/CCLayer.h"

class GMapLayer : public cocos2d::CCLayer {
public:
    CREATE_FUNC(GMapLayer)

    virtual const std::string& getMapName() const { return m_mapName; }
    virtual void setMapName(const std::string& name) { m_mapName = name; }
    virtual int32_t getMapWidth() const { return m_mapWidth; }
    // The layer's content size follows the map size.
    virtual void setMapWidth(int32_t width) {
        m_mapWidth = width;
        setContentSize(cocos2d::CCSize(static_cast<float>(m_mapWidth), static_cast<float>(m_mapHeight)));
    }
    virtual int32_t getMapHeight() const { return m_mapHeight; }
    virtual void setMapHeight(int32_t height) {
        m_mapHeight = height;
        setContentSize(cocos2d::CCSize(static_cast<float>(m_mapWidth), static_cast<float>(m_mapHeight)));
    }

private:
    std::string m_mapName;
    int32_t m_mapWidth = 0;
    int32_t m_mapHeight = 0;
};
