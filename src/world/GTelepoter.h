// A teleporter on the map: where it stands and where it leads. The gate's look (its layout) and
// its trigger (the hero standing still beside it) come with the map objects.
#pragma once
#include <string>

#include "core/CCNode.h"

class GTelepoter : public cocos2d::CCNode {
public:
    CREATE_FUNC(GTelepoter)

    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    virtual const std::string& getTargetMapName() const { return m_targetMapName; }
    virtual void setTargetMapName(const std::string& name) { m_targetMapName = name; }
    virtual const std::string& getShowName() const { return m_showName; }
    virtual void setShowName(const std::string& name) { m_showName = name; }
    // On the target map, in map coordinates.
    virtual const cocos2d::CCPoint& getTargetPosition() const { return m_targetPosition; }
    virtual void setTargetPosition(const cocos2d::CCPoint& position) { m_targetPosition = position; }

private:
    int m_id = 0;
    std::string m_targetMapName;
    std::string m_showName;
    cocos2d::CCPoint m_targetPosition;
};
