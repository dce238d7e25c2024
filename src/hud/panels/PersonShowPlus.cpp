/*
 * Shows a role's name, figure, career and level on a panel. ShowPlayerRB finds the battle record
 * behind a role and passes it to ShowPlayerPBA, which fills the widgets that exist.
 */
#include "hud/panels/PersonShowPlus.h"

#include <string>
#include <vector>

#include "app/Strings.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "resources/AnimationNode.h"
#include "roles/CareerManager.h"
#include "roles/Hero.h"
#include "roles/Player.h"
#include "net/records/PlayerBattleAgent.h"

USING_NS_CC;

void PersonShowPlus::ShowPlayerRB(RoleBase* role) {
    Hero* hero = Hero::Instance();
    // The hero is recognised by id and uses the Hero instance's record; a role that is neither
    // hero nor Player leaves the panel unchanged.
    if (hero && role && role->getId() == hero->getId()) {
        ShowPlayerPBA(hero->getInfo());
    } else if (auto* player = dynamic_cast<Player*>(role)) {
        ShowPlayerPBA(player->getInfo());
    }
}

void PersonShowPlus::ShowPlayerPBA(PlayerBattleAgent* record) {
    if (!record) return;
    setPlayerName(record->getName().c_str());
    if (m_roleImageBg) {
        const std::string& avatar = record->getAvatar();
        const std::vector<uint8_t> parts(avatar.begin(), avatar.end());
        // A figure from an earlier call is found by its tag and updated, so figures do not pile
        // up.
        if (auto* figure = dynamic_cast<AvatarAniNode*>(m_roleImageBg->getChildByTag(kFigureTag))) {
            figure->setCareer(record->getCareer());
            figure->setSex(record->getSex());
            figure->setAvatar(parts);
        } else if (AvatarAniNode* made = AvatarAniNode::create(record->getCareer(), record->getSex(), 0, 0, 1, parts)) {
            const CCSize bg = m_roleImageBg->getContentSize();
            // Centred, a fifth of the way up: 60 on a background 300 high.
            made->setPosition(CCPoint(bg.width / 2, bg.height * 0.2f));
            m_roleImageBg->addChild(made, 0, kFigureTag);
        }
    }
    updateLevelLabel(record);
}

void PersonShowPlus::setPlayerName(const char* text) {
    if (m_nameLabel) m_nameLabel->setString(text);
}

void PersonShowPlus::updateLevelLabel(const PlayerBattleAgent* record) {
    if (!m_careerLevelLabel || !record) return;
    // Career name, level number and the level word are joined without spaces.
    const std::string line = CareerManager::shared()->getCareerName(record->getCareer()) + std::to_string(record->getLevel()) +
                             Strings::shared()->strForKey("level");
    m_careerLevelLabel->setString(line.c_str());
}
