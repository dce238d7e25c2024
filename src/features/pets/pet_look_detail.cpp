/*
 * Runs the pet tab from entry to answer: entering the scene sends a query for the stored player
 * id, and the answer calls one of the two show() overloads, which switch between the note and an
 * attribute panel. The player id has to be set before the node enters, since it is read only then.
 */
#include "features/pets/pet_look_detail.h"

#include "features/pets/PetAttribute.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int32_t kAnyPet = -1;
}  // namespace

pet_look_detail::pet_look_detail() { openedView = this; }

pet_look_detail::~pet_look_detail() {
    // A newer tab may have taken the pointer already, so a tab clears it only while it still names
    // itself.
    if (openedView == this) openedView = nullptr;
}

pet_look_detail* pet_look_detail::createFromLayout() {
    registerLayoutClass<pet_look_detailLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

bool pet_look_detail::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("noPetLabel", CCLabelTTF, m_noPetLabel)
    return false;
}

void pet_look_detail::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    CCAssert(m_noPetLabel, kMissingMember);
    if (m_noPetLabel) m_noPetLabel->setVisible(false);
    if (m_close) m_close->registerMenuHandler(this, menu_selector(pet_look_detail::closeWindows));
}

void pet_look_detail::onEnter() {
    ccbClass<pet_look_detail, CCNode>::onEnter();
    NetworkLogic::send_message(GameMessageFactory::construct_PET_QUERY_DATA_REQ(m_playerId, kAnyPet));
}

void pet_look_detail::closeWindows(CCObject* sender) { UIHandle::Instance()->closeViews(); }

void pet_look_detail::show() {
    if (m_panel) {
        // The panel is held by its parent alone, so the pointer must be cleared together with the
        // removal or it would dangle.
        m_panel->removeFromParentAndCleanup(true);
        m_panel = nullptr;
    }
    if (m_noPetLabel) m_noPetLabel->setVisible(true);
}

void pet_look_detail::show(Pet pet) {
    // A second answer replaces the first panel instead of stacking on it.
    if (m_panel) {
        m_panel->removeFromParentAndCleanup(true);
        m_panel = nullptr;
    }
    if (m_noPetLabel) m_noPetLabel->setVisible(false);
    // The address is that of this call's own parameter and is valid only until show() returns.
    m_panel = PetAttribute::createWithPet(&pet, kPetBaseViewAttribute);
    if (!m_panel) return;
    m_panel->setAnchorPoint(CCPoint(0, 0));
    m_panel->setPosition(CCPoint(kPanelX, kPanelY));
    addChild(m_panel);
}
