#include "roles/Hero.h"

#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "ui/TagParser.h"

namespace {
constexpr const char* kPropertyChanged = "propertyChanged";

// What rich text shows of the hero: nothing before the world entry made one.
TagHeroInfo heroForMarkup() {
    TagHeroInfo info;
    Hero* hero = Hero::Instance();
    if (!hero) return info;
    const PlayerBattleAgent* record = hero->getInfo();
    info.present = true;
    info.level = record->getLevel();
    info.career = record->getCareer();
    info.sex = record->getSex();
    info.name = record->getName();
    info.gangName = record->getGangName();
    return info;
}
}  // namespace

PlayerBase::PlayerBase() : m_info(std::make_unique<PlayerBattleAgent>()) { m_info->setDelegate(this); }

void PlayerBase::moveWithDirectionID(int direction) {
    if (direction >= kDirectionUp && direction <= kDirectionRight) m_info->setDirection(static_cast<int8_t>(direction));
}

void PlayerBase::setInfo(std::unique_ptr<PlayerBattleAgent> info) {
    if (!info) info = std::make_unique<PlayerBattleAgent>();
    m_info = std::move(info);
    m_info->setDelegate(this);
}

Hero::Hero() {
    getInfo()->setIsHero(true);
    m_moveManager.setRole(this);
}

Hero* Hero::makeInstance() {
    if (!s_instance) {
        s_instance = new Hero();
        s_instance->init();
        TagParser::setHeroSource(&heroForMarkup);
    }
    return s_instance;
}

Hero* Hero::makeInstance(std::unique_ptr<PlayerBattleAgent> record) {
    Hero* hero = makeInstance();
    hero->setInfo(std::move(record));
    hero->getInfo()->setInited(true);
    return hero;
}

void Hero::clearInstance() {
    Hero* hero = s_instance;
    s_instance = nullptr;
    if (hero) hero->release();
}

void Hero::setInfo(std::unique_ptr<PlayerBattleAgent> info) {
    if (!info) info = std::make_unique<PlayerBattleAgent>();
    info->setIsHero(true);
    PlayerBase::setInfo(std::move(info));
}

void Hero::playerValueChanged(kPlayerMem member) {
    cocos2d::CCNotificationCenter::sharedNotificationCenter()->postNotification(
        kPropertyChanged, cocos2d::CCInteger::create(member));
}
