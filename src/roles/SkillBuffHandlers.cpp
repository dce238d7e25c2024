// The skill table and the skill uses the server broadcasts: into the skill centre, which owns them.
#include "net/handlers/MessageHandler.h"

#include "core/CCNotificationCenter.h"
#include "core/ccMacros.h"
#include "world/CutScene.h"
#include "roles/HangSettingManager.h"
#include "roles/RoleBase.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"

namespace {
constexpr const char* kSkillTableDone = "recvSkillEnd";

// Hands each loaded skill of one kind to the skill centre, which stores all kinds in one map
// through their ActiveSkill base; the casts later find the kind again with dynamic_cast. Null
// entries are skipped, and the list, left with moved-out pointers, is emptied.
template <class Skill>
void keepSkills(std::vector<std::unique_ptr<Skill>>& skills)
{
    for (std::unique_ptr<Skill>& skill : skills) {
        if (skill) {
            SkillCenter::Instance()->setActiveSkill(std::unique_ptr<ActiveSkill>(std::move(skill)));
        }
    }
    skills.clear();
}
} // namespace

void MessageHandler::handle_ACTIVE_SKILL_DATA_REQ(int32_t part, int32_t partCount, ActiveSkillData& skills)
{
    keepSkills(skills.verticalEffect);
    keepSkills(skills.trackEffect);
    keepSkills(skills.lineEffect);
    keepSkills(skills.changePosition);
    keepSkills(skills.targetChangePosition);
    keepSkills(skills.range);
    keepSkills(skills.self);
    CCLOG("recv skill data: %d, %d", part, partCount);
    // The table arrives in parts, and the notification waits for the one whose number equals the
    // count, as 3 of 3. It goes out after the skills above are stored, so an observer can already
    // look them up.
    if (part == partCount) {
        CCLOG("receive skill data finish");
        cocos2d::CCNotificationCenter::sharedNotificationCenter()->postNotification(kSkillTableDone);
    }
}

void MessageHandler::handle_TARGET_SKILL_BROADCAST_REQ(int8_t casterType, int32_t casterId, int8_t targetType,
                                                       int32_t targetId, int32_t, int32_t, int32_t skillId,
                                                       int32_t skillLevel)
{
    // While a cut scene shows, the cast is dropped, not kept for later.
    if (CutScene::isShowing) {
        return;
    }
    // A player casting at us while auto-battle runs is struck back.
    if (HangSettingManager* hang = HangSettingManager::existing(); hang && hang->getIsHanging() && casterType == kRoleTypePlayer)
        hang->fightBack(casterId);
    SkillCenter::Instance()->useSkill(skillId, skillLevel, casterId, casterType, targetId, targetType, false);
}

void MessageHandler::handle_SELF_SKILL_BROADCAST_REQ(int8_t casterType, int32_t casterId, int32_t skillId, int32_t skillLevel)
{
    CCLOG("%s, %d", "handle_SELF_SKILL_BROADCAST_REQ", RoleManager::Instance()->isHero(casterId, false));
    // The caster is passed as its own target too, since useOtherRoleSkill shows nothing without a
    // target.
    SkillCenter::Instance()->useSkill(skillId, skillLevel, casterId, casterType, casterId, casterType, false);
}
