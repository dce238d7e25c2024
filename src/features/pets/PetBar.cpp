/*
 * Draws one pet's head, bars, level and action mode, and turns taps into server requests. While
 * the bar is on stage it listens for pet changes: updata drops notices about other pets, fetches
 * the stored pet from PetDataManager and passes it to initWithPet. That method compares the pet
 * with the values drawn last and touches just the widgets whose values differ. The requests leave
 * the display as it is; the mode picture changes when setWarType is called. onEnter and onExit
 * must stay a matched pair, since they add and remove the same registrations.
 */
#include "features/pets/PetBar.h"

#include <cstdio>
#include <string>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "core/CCDirector.h"
#include "core/CCNumbers.h"
#include "core/CCTouchDispatcher.h"
#include "features/pets/PetDataManager.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kHeadTargetType = 2;

// A whole of 0 counts as full, which also avoids a division by zero. The casts keep the fraction:
// 30 of 120 gives 0.25, where integer division would give 0.
float ratioOf(int32_t value, int32_t whole) {
    return whole == 0 ? 1.0f : static_cast<float>(value) / static_cast<float>(whole);
}
}  // namespace

bool PetBar::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("headProfile", UDButton, m_headProfile)
    CCB_MEMBER_ASSIGN("bloodBar", RatioBar, m_bloodBar)
    CCB_MEMBER_ASSIGN("expBar", RatioBar, m_expBar)
    CCB_MEMBER_ASSIGN("warType", CCSprite, m_warTypeSprite)
    CCB_MEMBER_ASSIGN("level", CCLabelBMFont, m_level)
    CCB_MEMBER_ASSIGN("fightTypeBtn", UDButton, m_fightTypeBtn)
    return false;
}

// Runs once the named nodes have been assigned. The asserts are for debug builds, so the later
// code still tests each pointer. The closing call with null puts the bar in its blank state until
// a pet arrives.
void PetBar::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    CCAssert(m_headProfile, kMissingMember);
    CCAssert(m_bloodBar, kMissingMember);
    CCAssert(m_expBar, kMissingMember);
    CCAssert(m_warTypeSprite, kMissingMember);
    CCAssert(m_level, kMissingMember);
    CCAssert(m_fightTypeBtn, kMissingMember);
    if (m_headProfile) {
        m_headProfile->registerCallFunc(this, callfunc_selector(PetBar::onHeadTouched));
        m_headProfile->extendTouchRect(-50, 0, 0, 0);
    }
    if (m_fightTypeBtn) m_fightTypeBtn->registerCallFunc(this, callfunc_selector(PetBar::onFightTypeBtn));
    initWithPet(nullptr);
}

void PetBar::initWithPet(Pet* pet) {
    if (!pet) {
        if (m_headProfile) m_headProfile->setVisible(false);
        if (m_bloodBar) m_bloodBar->setRatio(0, false);
        if (m_expBar) m_expBar->setRatio(0, false);
        if (m_level) m_level->setString("0");
        if (m_warTypeSprite) m_warTypeSprite->setVisible(false);
        return;
    }
    // Stored before any drawing, because updata filters by this id and both requests send it.
    m_petId = pet->getId();
    // The ratio depends on both numbers, so a change in either redraws the bar: 50 of 100 becoming
    // 50 of 200 moves it from 0.5 to 0.25.
    if (pet->getHp() != m_hp || pet->getTotalHp() != m_totalHp) {
        m_hp = pet->getHp();
        m_totalHp = pet->getTotalHp();
        if (m_bloodBar) m_bloodBar->setRatio(ratioOf(m_hp, m_totalHp), false);
    }
    if (pet->getCurExp() != m_curExp || pet->getNextLevelExp() != m_nextLevelExp) {
        m_curExp = pet->getCurExp();
        m_nextLevelExp = pet->getNextLevelExp();
        if (m_expBar) m_expBar->setRatio(ratioOf(m_curExp, m_nextLevelExp), false);
    }
    if (pet->getLevel() != m_levelValue) {
        m_levelValue = pet->getLevel();
        if (m_level) m_level->setString(std::to_string(m_levelValue).c_str());
    }
    // Status 0 is shown as mode 1, so the frame name ends in 01.png for both 0 and 1.
    setWarType(pet->getActionStatus() == 0 ? 1 : pet->getActionStatus());
    if (pet->getMonsterType() != m_monsterType) {
        m_monsterType = pet->getMonsterType();
        if (m_headProfile) {
            m_headProfile->setVisible(true);
            // Without a head image the old one stays.
            if (CCTexture2D* head = Global::shared()->getHeadTexture(kHeadTargetType, m_monsterType)) {
                m_headProfile->setTexture(head);
                // The rect starts at the origin and takes the new texture's full size, so a head
                // of another size than the last is not cut by the old rect.
                CCRect rect = CCRectZero;
                rect.size = head->getContentSize();
                m_headProfile->setTextureRect(rect);
            }
        }
    }
}

void PetBar::setWarType(signed char mode) {
    // A repeated mode ends here, before the name is built and the frame looked up.
    if (mode == m_warType && m_warType != -1) return;
    // Kept even if no frame is found, because onFightTypeBtn decides by this value and not by the
    // picture. Without a frame the sprite stays as it was.
    m_warType = mode;
    char name[64];
    std::snprintf(name, sizeof name, kWarTypeFrame, static_cast<int>(mode));
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    if (frame && m_warTypeSprite) {
        m_warTypeSprite->setVisible(true);
        m_warTypeSprite->setDisplayFrame(frame);
    }
}

void PetBar::updata(CCObject* payload) {
    // The cast gives null for a missing payload or one of another type; the log then prints -1 and
    // the notice is dropped. If the id matches but the store no longer holds the pet, getPet
    // returns null and initWithPet blanks the bar.
    auto* intObj = dynamic_cast<CCInteger*>(payload);
    CCLog("intObj->getValue(): %d", intObj ? intObj->getValue() : -1);
    CCLog("m_id: %d", m_petId);
    if (!intObj || m_petId <= 0 || intObj->getValue() != m_petId) return;
    initWithPet(PetDataManager::shared()->getPet(m_petId));
}

void PetBar::requestChangePetState(char operation) {
    NetworkLogic::send_message(GameMessageFactory::construct_PET_OPERATION_REQ(m_petId, static_cast<int8_t>(operation)));
}

void PetBar::onHeadTouched() {
    // A tap counts only while the head's tag is 0. The next test wants no fighting pet (an id
    // below 0) and a shown pet (an id of 0 or more); the store's starting shown id of -2 therefore
    // sends nothing.
    if (!m_headProfile || m_headProfile->getTag() != 0) return;
    PetDataManager* pets = PetDataManager::shared();
    if (pets->getWarPetID() < 0 && pets->getShowPetID() >= 0) requestChangePetState(kSummon);
}

void PetBar::onFightTypeBtn() {
    PetDataManager* pets = PetDataManager::shared();
    const int warPet = pets->getWarPetID();
    // The button acts only for the pet that is fighting now, and only from mode 1 or 2; from any
    // other mode nothing is sent.
    if (warPet < 0 || m_petId <= 0 || m_petId != warPet) return;
    if (m_warType != 1 && m_warType != 2) return;
    const int8_t next = m_warType == 1 ? 2 : 1;
    // The message carries the other mode, 2 when 1 is shown. m_warType is not changed here, so the
    // picture does not run ahead of the pet data.
    NetworkLogic::send_message(GameMessageFactory::construct_PET_SET_ACTION_MODE_REQ(m_petId, next));
    addFightTypeCahangeDelay();
}

void PetBar::addFightTypeCahangeDelay() {
    if (m_fightTypeBtn) m_fightTypeBtn->setEnabled(false, false, false);
    // The one-shot timer belongs to this node, so it pauses while the bar is off stage and the
    // button's rest ends after the bar returns.
    scheduleOnce(schedule_selector(PetBar::fightTypeCahangeDelayCallBack), kFightTypeDelay);
}

void PetBar::fightTypeCahangeDelayCallBack(float dt) {
    if (m_fightTypeBtn) m_fightTypeBtn->setEnabled(true, false, false);
}

void PetBar::onEnter() {
    CCSprite::onEnter();
    // The notification center does not retain its observers, so onExit has to remove this one
    // before the bar can be freed. The final true in the touch registration makes a claimed touch
    // stop at this bar.
    PetDataManager::AddPetInfoChangeNotify(this, callfuncO_selector(PetBar::updata));
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void PetBar::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    PetDataManager::RemovePetInfoChangeNotify(this);
    CCSprite::onExit();
}

// Returning true claims the touch, which keeps it from delegates asked later.
bool PetBar::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) { return isContainTouch(this, pTouch); }
