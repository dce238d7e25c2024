/*
 * Creates the wing, quest mark and route effect from their layout files and switches the first two
 * between named timelines. Each creator registers its loader before reading the layout. The
 * setters check their argument first, then store it and run the matching timeline if an animation
 * manager is present.
 */
#include "roles/Wing.h"

#include <string>

USING_NS_CC;
USING_NS_CC_EXT;

Wing* Wing::create(int id) {
    if (id < 1) return nullptr;
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
    if (!library->getCCNodeLoader(kClassName)) registerLayoutClass<WingLoader>(kClassName);
    const std::string name = "wing" + std::to_string(id);
    Wing* wing = createFile(name.c_str(), kLayoutFolder);
    if (wing) wing->m_wingId = id;
    return wing;
}

bool Wing::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN(kImageMember, CCSprite, m_imgNode)
    return false;
}

void Wing::setDirection(int direction) {
    static const char* const kSequences[] = {"up", "down", "left", "right"};
    if (direction < 0 || direction > 3) {
        CCLOG("wing direction set error: %d", direction);
        return;
    }
    // Setting the same direction again leaves the running timeline alone. The starting value 8 is
    // outside 0 to 3, so the first valid direction always gets through.
    if (direction == m_direction) return;
    m_direction = direction;
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(kSequences[direction]);
    setZOrder(direction == 1 ? kBehindZ : 0);
    if (m_pParent) m_pParent->reorderChild(this, getZOrder());
    // Direction 3 mirrors the image; any other direction clears the mirroring left from it.
    if (m_imgNode) m_imgNode->setFlipX(direction == 3);
}

TaskFlag* TaskFlag::createFlag() {
    registerLayoutClass<TaskFlagLoader>(kClassName);
    return createFile(kClassName, kLayoutFolder);
}

const char* TaskFlag::sequenceFor(int state) {
    static const char* const kSequences[] = {"q_black", "e_blue", "e_yellow", "e_black", "q_blue", "q_yellow"};
    // States count from 1 and the table from 0: state 1 gives "q_black", 6 gives "q_yellow", and 0
    // or 7 gives null.
    return state >= 1 && state <= 6 ? kSequences[state - 1] : nullptr;
}

void TaskFlag::setState(int state) {
    const char* sequence = sequenceFor(state);
    // An unknown state leaves before m_state changes. Unlike a wing's direction, a repeated state
    // runs its timeline again.
    if (!sequence) return;
    m_state = state;
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(sequence);
}

AutoFindWayEffect* AutoFindWayEffect::createEffect() {
    registerLayoutClass<AutoFindWayEffectLoader>(kClassName);
    return createFile(kClassName, kLayoutFolder);
}
