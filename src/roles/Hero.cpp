#include "roles/Hero.h"

RoleBase::~RoleBase() { setTarget(nullptr); }

void RoleBase::setTarget(RoleBase* target) {
    if (target) target->retain();
    if (m_target) m_target->release();
    m_target = target;
}

Hero* Hero::makeInstance() {
    if (!s_instance) {
        s_instance = new Hero();
        s_instance->init();
    }
    return s_instance;
}

void Hero::clearInstance() {
    Hero* hero = s_instance;
    s_instance = nullptr;
    if (hero) hero->release();
}
