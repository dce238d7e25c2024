// The sprite lying under a role on the map; it follows the role each frame.
#pragma once
#include "gfx/CCSprite.h"

class RoleBase;

class Shadow : public cocos2d::CCSprite {
public:
    static constexpr const char* kPicture = "png/shadow.png";
    // Null when the picture is missing; a picture found missing is not looked for again on the
    // same map.
    static Shadow* create();
    static Shadow* createWithPic(const char* picture);

    // Not retained: the role owns its shadow and takes it away when it leaves.
    void setTarget(RoleBase* role);
    RoleBase* getTarget() const { return m_target; }
    int getTargetType() const { return m_targetType; }
    int getTargetId() const { return m_targetId; }
    void visit() override;

private:
    RoleBase* m_target = nullptr;
    int m_targetType = -1;
    int m_targetId = -1;
};
