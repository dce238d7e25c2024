#include "roles/Shadow.h"

#include "roles/RoleBase.h"

USING_NS_CC;

Shadow* Shadow::createWithPic(const char* picture) {
    auto* shadow = new Shadow();
    if (!picture || !shadow->initWithFile(picture)) {
        delete shadow;
        return nullptr;
    }
    shadow->autorelease();
    return shadow;
}

void Shadow::setTarget(RoleBase* role) {
    m_target = role;
    m_targetType = role ? role->getRoleType() : -1;
    m_targetId = role ? role->getId() : -1;
}

void Shadow::visit() {
    if (m_target && m_target->getParent()) setPosition(m_target->getPosition());
    CCSprite::visit();
}
