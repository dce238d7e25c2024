/*
 * Fills the target head for the chosen role and answers touches on it. setTarget does the work
 * needed once per role, namely the name, the percentage label and the head picture, while
 * updataStatus renews the percentage of a monster on each refresh. Role kinds decide which parts
 * show. The challenge button belongs to the main page, not to this head, so it is looked up at
 * each use and may be absent; setVisible and updateKillerModeFlag both switch it.
 */
#include "hud/panels/TargetInfo.h"

#include <cstdio>

#include "app/Global.h"
#include "core/CCTouch.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"
#include "hud/HudWindows.h"
#include "hud/MainUIPage.h"
#include "net/messages/PresenceMessages.h"
#include "net/messages/WorldEntryMessages.h"
#include "roles/CMonster.h"
#include "net/records/Monster.h"
#include "roles/NPC.h"
#include "roles/Player.h"
#include "net/records/PlayerBattleAgent.h"
#include "ui/MonsterInfoTip.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kPlayerKind = 0;
// The player menu of a player target, on the window root.
constexpr int kPlayerMenuTag = 36;
constexpr int kMonsterKind = 1;
constexpr int kNpcKind = 4;
const CCPoint kPercentPosition(170, 75);
constexpr float kPercentScale = 0.7f;
const CCPoint kMonsterTipPosition(200, -5);
const ccColor3B kKillerRed = {255, 0, 0};

// Null for a null role as well as for one that is no monster, so callers need only check the
// result.
const Monster* monsterRecord(RoleBase* role) {
    auto* monster = dynamic_cast<CMonster*>(role);
    return monster ? monster->getInfo() : nullptr;
}

std::string percentText(const Monster* record) {
    const double whole = record ? record->getTotalHP() : 0;
    // whole is a double, so the division keeps its fraction: 300 of 900 gives "33%". Rounding can
    // mislead at the ends: 1 of 1000 reads "0%" and 997 of 1000 reads "100%". A missing record or
    // a total of zero also gives "0%" instead of a division by zero.
    const double percent = whole > 0 ? record->getHp() / whole * 100 : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.0f%%", percent);
    return text;
}

UDButton* challengeButton() {
    MainUIPage* page = MainUIPage::existing();
    return page ? page->getChallengeBtn() : nullptr;
}
}  // namespace

bool TargetInfo::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("title", CCLabelTTF, m_title)
    return RoleInfoBase::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void TargetInfo::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    checkMembers();
    CCAssert(m_title, kMissingMember);
}

void TargetInfo::setTarget(RoleBase* role) {
    // Choosing the same role again changes nothing here; its changing values arrive through
    // updataStatus.
    if (role == getTarget()) return;
    RoleInfoBase::setTarget(role);
    if (!role) return;
    const int kind = role->getRoleType();
    if (kind != kMonsterKind && m_bloodRatio && m_bloodRatio->isVisible()) m_bloodRatio->setVisible(false);

    std::string name = role->getName();
    // An NPC's name comes from its record and a summoned monster's from its summon data; other
    // roles keep the name they report themselves.
    if (auto* npc = dynamic_cast<NPC*>(role); npc && npc->getInfo()) {
        name = npc->getInfo()->name;
    } else if (auto* monster = dynamic_cast<CMonster*>(role)) {
        if (SummonedMonster* summon = monster->getSummonedInfo()) name = summon->getName();
    }
    if (m_title) m_title->setString(name.c_str());

    if (kind == kMonsterKind) {
        // The label is made for the first monster and then only hidden and shown again. On reuse
        // its text is renewed by updataStatus, not here.
        if (!m_bloodRatio) {
            m_bloodRatio = CCLabelBMFont::create(percentText(monsterRecord(role)).c_str(), kPercentFont);
            if (m_bloodRatio) {
                // Anchored at its right edge, so the text grows to the left from x 170 as it goes
                // from "5%" to "100%".
                m_bloodRatio->setAnchorPoint(CCPoint(1, 0.5f));
                m_bloodRatio->setPosition(kPercentPosition);
                m_bloodRatio->setScale(kPercentScale);
                addChild(m_bloodRatio);
            }
        } else if (!m_bloodRatio->isVisible()) {
            m_bloodRatio->setVisible(true);
        }
        // An open tip was built from the previous monster's values, so it must not stay for the
        // new one.
        if (getChildByTag(kMonsterTipTag)) removeChildByTag(kMonsterTipTag, true);
    }
    updateHeadPicture(role);
}

void TargetInfo::updateHeadPicture(RoleBase* role) {
    // Stays 0 when the role has no record, and the picture is then looked up with the kind and 0.
    int subKind = 0;
    const int kind = role->getRoleType();
    if (const Monster* record = monsterRecord(role); kind == kMonsterKind && record) {
        subKind = record->getMonsterType();
    } else if (auto* npc = dynamic_cast<NPC*>(role); kind == kNpcKind && npc && npc->getInfo()) {
        subKind = npc->getInfo()->appearance;
    } else if (auto* player = dynamic_cast<PlayerBase*>(role); kind == kPlayerKind && player && player->getInfo()) {
        subKind = player->getInfo()->getCareer();
    }
    CCTexture2D* texture = Global::shared()->getHeadTexture(kind, subKind);
    CCSprite* head = getHeadProfile();
    if (!texture || !head) return;
    // Only the cache lets the old picture go here; the sprite holds its own reference until
    // setTexture. Two roles can share one picture, and then it must stay cached.
    if (CCTexture2D* old = head->getTexture(); old && old != texture) CCTextureCache::sharedTextureCache()->removeTexture(old);
    head->setTexture(texture);
    // setTexture leaves the sprite's rectangle as it was, so a picture of another size would be
    // cropped without this.
    head->setTextureRect(CCRect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
}

void TargetInfo::updataStatus(float dt) {
    RoleInfoBase::updataStatus(dt);
    // Read after the base refresh, so a target let go during it is seen as null here.
    RoleBase* role = getTarget();
    if (!role || role->getRoleType() != kMonsterKind || !m_bloodRatio || !m_bloodRatio->isVisible()) return;
    m_bloodRatio->setString(percentText(monsterRecord(role)).c_str());
}

bool TargetInfo::targetIsSlaughterer() {
    auto* player = dynamic_cast<Player*>(getTarget());
    return player && player->getInfo() && player->getInfo()->getSlaughter();
}

void TargetInfo::setVisible(bool visible) {
    CCSprite::setVisible(visible);
    // Outside a running scene only the sprite's own flag changes; the main page's button is left
    // alone.
    if (!isRunning()) return;
    UDButton* challenge = challengeButton();
    if (!visible) {
        if (challenge) challenge->setVisible(false);
        if (getChildByTag(kMonsterTipTag)) removeChildByTag(kMonsterTipTag, true);
        return;
    }
    RoleBase* role = getTarget();
    if (!role || role->getRoleType() != kPlayerKind) {
        if (challenge) challenge->setVisible(false);
    } else if (targetIsSlaughterer() && challenge) {
        challenge->setVisible(true);
        Global::shared()->makeSpriteShine(challenge);
    }
}

// Switching off hides the button whatever the target is. Switching on shows it, tinted red, only
// for a player in slaughter mode, and hides it for a missing target or another kind of role.
void TargetInfo::updateKillerModeFlag(bool on) {
    UDButton* challenge = challengeButton();
    if (!challenge) return;
    if (!on) {
        challenge->setVisible(false);
        return;
    }
    RoleBase* role = getTarget();
    if (!role || role->getRoleType() != kPlayerKind) {
        challenge->setVisible(false);
    } else if (targetIsSlaughterer()) {
        challenge->setVisible(true);
        Global::shared()->makeSpriteTintTo(kKillerRed, challenge);
    }
}

void TargetInfo::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    RoleBase* role = getTarget();
    // The finger must also lift inside the head, so sliding off it cancels the touch.
    if (!role || !touchInRect(touch)) return;
    if (role->getRoleType() == kPlayerKind) {
        auto* player = dynamic_cast<PlayerBase*>(role);
        const PlayerBattleAgent* record = player ? player->getInfo() : nullptr;
        if (!record) return;
        CCNode* menu = hud::makePlayerMenu(record->getId(), record->getName(), record->getCareer(), record->getLevel());
        if (!menu) return;
        menu->setAnchorPoint(CCPoint(0, 1));
        // The menu goes to the window root rather than to this head, hence the world position.
        // With its top left corner as anchor it hangs down from the head's lower left corner.
        menu->setPosition(convertToWorldSpace(CCPoint(0, 0)));
        UIHandle::Instance()->addChild(menu, kPlayerMenuTag);
    } else if (role->getRoleType() == kMonsterKind) {
        const Monster* record = monsterRecord(role);
        // One tip at a time: neither a second one here nor one beside a tip open elsewhere.
        if (!record || getChildByTag(kMonsterTipTag) || MonsterInfoTip::singleton) return;
        MonsterInfoTip* tip = MonsterInfoTip::create(record->getHp(), record->getTotalHP(), record->getPropMark());
        if (!tip) return;
        tip->setPosition(kMonsterTipPosition);
        addChild(tip, 0, kMonsterTipTag);
    }
}

void TargetInfo::onEnter() {
    RoleInfoBase::onEnter();
    TargetHeadView::setCurrent(this);
}

void TargetInfo::onExit() {
    // Undoes onEnter in reverse: the head stops being the current one before the base class leaves
    // the scene.
    TargetHeadView::clearCurrent(this);
    RoleInfoBase::onExit();
}
