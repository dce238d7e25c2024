// Buffs: into the skill centre, which owns them, and onto the heads of the hero and of the target
// the main page shows.
#include "net/handlers/MessageHandler.h"

#include "core/ccMacros.h"
#include "hud/MainUIPage.h"
#include "hud/panels/RoleInfo.h"
#include "hud/panels/RoleInfoBase.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/BuffPanel.h"
#include "roles/Hero.h"
#include "roles/RoleBase.h"
#include "roles/SkillCenter.h"
#include "ui/UIHandle.h"

namespace {
// A stored buff carries this target once it is attached (or was never waited for).
constexpr int32_t kNoBuffTarget = -1;

// Id and type must both match, since an id alone does not tell a player from another kind of role.
// Without a hero nothing matches.
bool isHeroTarget(int32_t id, int32_t type)
{
    Hero* hero = Hero::Instance();
    return hero != nullptr && type == kRoleTypePlayer && id == hero->getId();
}

// Gives null for a null node as well as for a node of another class, so callers need a single
// test.
RoleInfoBase* head(cocos2d::CCNode* node)
{
    return dynamic_cast<RoleInfoBase*>(node);
}

RoleInfoBase* heroHead()
{
    MainUIPage* page = MainUIPage::existing();
    return page ? head(page->getHeroInfo()) : nullptr;
}

// The target head, when it shows the role of that id and type.
RoleInfoBase* targetHeadShowing(int32_t id, int32_t type)
{
    MainUIPage* page = MainUIPage::existing();
    RoleInfoBase* target = page ? head(page->getTargetInfo()) : nullptr;
    // The player may have picked another target since the server was asked, so the role shown now
    // is compared rather than assumed.
    RoleBase* shown = target ? target->getTarget() : nullptr;
    if (shown == nullptr || shown->getId() != id || shown->getRoleType() != type) {
        return nullptr;
    }
    return target;
}

// The answer comes to handle_BUFF_INFOMATION_RES, which attaches the buffs waiting for it. A
// waiting buff must therefore have its target stored before this is called.
void requestDescription(int16_t descriptionId)
{
    CCLOG("request buff info %d", descriptionId);
    NetworkLogic::send_message(GameMessageFactory::construct_BUFF_INFOMATION_REQ(descriptionId));
}

// The stored buff, changed by the callback and stored again (the centre keeps buffs by value).
template <class Change>
void changeStored(int64_t iid, Change change)
{
    SkillCenter* skills = SkillCenter::Instance();
    // For an iid the centre does not know, the callback is not run and nothing is stored.
    if (const Buff* stored = skills->getBuff(iid)) {
        Buff copy = *stored;
        change(copy);
        skills->setBuff(copy);
    }
}

// Ends a buff's wait. With its target gone, a later description answer no longer matches it to a
// head and cannot attach it a second time.
void clearTarget(Buff& buff)
{
    buff.setTargetId(kNoBuffTarget);
    buff.setTargetType(kNoBuffTarget);
}

BuffPanel* openBuffPanel()
{
    UIHandle* root = UIHandle::existing();
    // The cast turns a different window under the same tag into null, which callers read as "panel
    // closed".
    return root ? dynamic_cast<BuffPanel*>(root->getChildByTag(RoleInfo::kBuffPanelTag)) : nullptr;
}

int panelRowTag(int64_t iid)
{
    // Keeps the low 32 bits of the iid, because a node tag is an int: 0x100000005 becomes 5.
    return static_cast<int>(static_cast<uint32_t>(iid & 0xffffffff));
}

// The skill centre keeps the list of the hero's shown buffs; the hero's head and an open buff
// panel show the same list.
void showOnHero(int64_t iid)
{
    SkillCenter* skills = SkillCenter::Instance();
    const Buff* buff = skills->getBuff(iid);
    if (buff == nullptr) {
        return;
    }
    BuffPanel* panel = openBuffPanel();
    // The centre's list decides whether the buff is new. One already listed must not get a second
    // icon on the head, so only the panel's row is rebuilt.
    if (skills->isBuffShowing(iid)) {
        // Renewed: the panel's row starts again with the new time.
        if (panel != nullptr) {
            panel->removeBuffWithIid(panelRowTag(iid));
            panel->addBuffCell(*buff);
        }
        return;
    }
    skills->addBuff(iid);
    if (RoleInfoBase* hero = heroHead()) {
        const BuffDescription* description = skills->getBuffDes(buff->getDescriptionId());
        // Callers come here once the description is known; icon 0 is only the fallback.
        hero->addBuff(iid, description ? description->icon : 0);
    }
    if (panel != nullptr) {
        panel->addBuffCell(*buff);
    }
}
} // namespace

// Stores a buff for the hero and shows it at once if its description is known; otherwise the buff
// waits with the hero as its target while the description is requested.
void MessageHandler::handle_BUFF_ADD_REQ(std::unique_ptr<Buff>& buff)
{
    Hero* hero = Hero::Instance();
    if (hero == nullptr) {
        CCLOG("[WARN] hero not create yet, recv this message too early");
        return;
    }
    if (!buff) {
        return;
    }
    SkillCenter* skills = SkillCenter::Instance();
    const int64_t iid = buff->getIid();
    const int64_t time = buff->getTime();
    buff->setTargetId(hero->getId());
    buff->setTargetType(kRoleTypePlayer);
    // A buff already stored is not replaced. Only its time and target are changed below, which is
    // how a renewal takes effect.
    if (!skills->isBuffExist(iid)) {
        skills->setBuff(*buff);
    }
    if (skills->isBuffDesExist(buff->getDescriptionId())) {
        // The new time must be stored before showOnHero, which reads the stored buff to fill the
        // panel's row.
        changeStored(iid, [&](Buff& stored) {
            stored.setTime(time);
            clearTarget(stored);
        });
        CCLOG("add buff to hero %d", buff->getDescriptionId());
        showOnHero(iid);
    } else {
        // The buff waits for its description with the hero as its target.
        changeStored(iid, [&](Buff& stored) {
            stored.setTime(time);
            stored.setTargetId(hero->getId());
            stored.setTargetType(kRoleTypePlayer);
        });
        requestDescription(buff->getDescriptionId());
    }
}

void MessageHandler::handle_BUFF_REMOVE_REQ(int64_t iid, int16_t)
{
    CCLOG("%s", "handle_BUFF_REMOVE_REQ");
    SkillCenter* skills = SkillCenter::Instance();
    // An unknown iid ends here, so a repeated removal does nothing. For a known one the views are
    // cleared first and the centre's entry goes last.
    if (!skills->isBuffExist(iid)) {
        return;
    }
    if (RoleInfoBase* hero = heroHead()) {
        hero->removeBuff(iid);
    }
    if (BuffPanel* panel = openBuffPanel()) {
        panel->removeBuffWithIid(panelRowTag(iid));
    }
    skills->removeBuff(iid);
}

// Second half of the wait begun by the add and query handlers: stores the description, then goes
// through the buffs that use it and puts each on the head its stored target names.
void MessageHandler::handle_BUFF_INFOMATION_RES(int16_t descriptionId, std::unique_ptr<BuffDescription>& description)
{
    if (!description) {
        return;
    }
    CCLOG("%s, id: %d, icon %d", "handle_BUFF_INFOMATION_RES", descriptionId, description->icon);
    SkillCenter* skills = SkillCenter::Instance();
    // The first description received for an id is kept, so the icon below is read from the centre
    // and not from this message.
    if (!skills->isBuffDesExist(descriptionId)) {
        skills->setBuffDes(*description, descriptionId);
    }
    const int icon = skills->getBuffDes(descriptionId)->icon;
    for (const Buff& waiting : skills->getBuffsById(descriptionId)) {
        if (isHeroTarget(waiting.getTargetId(), waiting.getTargetType())) {
            CCLOG("add buff to hero %d", descriptionId);
            showOnHero(waiting.getIid());
        } else if (RoleInfoBase* target = targetHeadShowing(waiting.getTargetId(), waiting.getTargetType())) {
            CCLOG("add buff to target %d", descriptionId);
            target->addBuff(waiting.getIid(), icon);
        }
        // The wait ends even when no head matched. A buff whose target is no longer shown is
        // dropped from waiting instead of turning up later.
        changeStored(waiting.getIid(), clearTarget);
    }
}

// Handles the list of buffs for one role, the hero or another. Known descriptions lead to an icon
// at once, unknown ones to a wait like that of handle_BUFF_ADD_REQ.
void MessageHandler::handle_BUFF_QUERY_RES(int8_t targetType, int32_t targetId, std::vector<std::unique_ptr<Buff>>& buffs)
{
    CCLOG("%s, %d, id: %d, count: %ld", "handle_BUFF_QUERY_RES", targetType, targetId, static_cast<long>(buffs.size()));
    const bool forHero = isHeroTarget(targetId, targetType);
    if (forHero) {
        if (RoleInfoBase* hero = heroHead()) {
            hero->removeAllBuff();
        }
    } else if (RoleInfoBase* target = targetHeadShowing(targetId, targetType)) {
        // Old icons go before the loop, so an empty list leaves the target's head with no buffs.
        target->removeAllBuff();
    }
    SkillCenter* skills = SkillCenter::Instance();
    for (const std::unique_ptr<Buff>& buff : buffs) {
        if (!buff) {
            continue;
        }
        const int64_t iid = buff->getIid();
        if (!skills->isBuffExist(iid)) {
            skills->setBuff(*buff);
        }
        // Read from the stored buff, which may be an earlier one with this iid; the lines above
        // make sure there is one.
        const int16_t descriptionId = skills->getBuff(iid)->getDescriptionId();
        if (!skills->isBuffDesExist(descriptionId)) {
            // Attached once its description arrives.
            changeStored(iid, [&](Buff& stored) {
                // Only the hero's buffs take the new time. A target's head is given just the iid
                // and the icon.
                if (forHero) {
                    stored.setTime(buff->getTime());
                }
                stored.setTargetId(targetId);
                stored.setTargetType(targetType);
            });
            requestDescription(descriptionId);
            // Skips the clearing at the end of the loop, which would erase the target just stored
            // and leave the coming description with no head to go to.
            continue;
        }
        if (forHero) {
            // As in the add handler, the time is stored before the panel's row is built from it.
            changeStored(iid, [&](Buff& stored) { stored.setTime(buff->getTime()); });
            CCLOG("add buff to hero %d", descriptionId);
            showOnHero(iid);
        } else if (RoleInfoBase* target = targetHeadShowing(targetId, targetType)) {
            // The message's role, not the stored buff's: a buff that never waited has no target.
            const int icon = skills->getBuffDes(descriptionId)->icon;
            CCLOG("add buff to target %d, icon %d", descriptionId, icon);
            target->addBuff(iid, icon);
        }
        // Reached also when the target's head has moved on to another role: the buff stays stored,
        // without a target.
        changeStored(iid, clearTarget);
    }
}
