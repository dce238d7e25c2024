/*
 * Turns a pet's possession effect and attach skills into one markup string and puts it in the text
 * area of a layout-built view. The layout reader fills the two members through
 * onAssignCCBMemberVariable, so initSkillInfo has a text area to write to only after
 * createFromLayout. The close button and the touch test work without any pet data.
 */
#include "features/pets/AttachedInfoView.h"

#include "app/Strings.h"
#include "core/CCTouch.h"
#include "features/pets/PetDataManager.h"
#include "ui/TagParser.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const ccColor3B kRed = {255, 0, 0};
const ccColor3B kGreen = {0, 255, 0};
}  // namespace

AttachedInfoView* AttachedInfoView::createFromLayout() {
    registerLayoutClass<AttachedInfoViewLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

bool AttachedInfoView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_infoArea", UDFormatText, m_infoArea)
    if (std::string(pMemberVariableName) == "_btnClose") {
        // A node of another type under this name is logged and refused, which leaves m_btnClose as
        // it was.
        if (auto* button = dynamic_cast<UDButton*>(pNode)) {
            m_btnClose = button;
            m_btnClose->registerCallFunc(this, callfunc_selector(AttachedInfoView::closeView));
            return true;
        }
        ccb::logWrongMember("_btnClose", "UDButton", pNode, __FUNCTION__, __LINE__);
        return false;
    }
    return false;
}

// Each entry is a red heading followed by green text, with a line break call after each. The pet's
// default effect comes first, then the skills in list order.
std::string AttachedInfoView::createSkillInfoStr(int petId) {
    std::string str;
    PetDataManager* pets = PetDataManager::shared();
    Pet* pet = pets->getPet(petId);
    if (!pet) return str;
    Strings* strings = Strings::shared();
    TagParser::addText(str, kRed, kTextSize, strings->strForKey("petText", "petDefBuff"));
    TagParser::addBlankLine(str, 0);
    TagParser::addText(str, kGreen, kTextSize, pet->getDefaultPossessionEffect());
    TagParser::addBlankLine(str, 0);
    for (PetSkillPojo* skill : pets->getAttachSkillList(petId)) {
        if (!skill || skill->skillId <= 0) continue;
        TagParser::addText(str, kRed, kTextSize, skill->name);
        // The level is a signed byte; going through uint8_t prints a stored -56 as 200, and
        // to_string then gets a number, not a character.
        TagParser::addText(str, kRed, kTextSize,
                           "(" + std::to_string(static_cast<uint8_t>(skill->skillLevel)) + strings->strForKey("level") + ")");
        TagParser::addBlankLine(str, 0);
        TagParser::addText(str, kGreen, kTextSize, skill->extraText);
        TagParser::addBlankLine(str, 0);
    }
    return str;
}

void AttachedInfoView::initSkillInfo(int petId) {
    if (!PetDataManager::shared()->getPet(petId)) return;
    const std::string markup = createSkillInfoStr(petId);
    CCLog("all skill desc : %s", markup.c_str());
    if (m_infoArea) m_infoArea->setText(markup, false, kTextSize);
}

void AttachedInfoView::closeView() {
    retain();
    autorelease();  // runs inside its own button's touch
    removeFromParentAndCleanup(true);
}

bool AttachedInfoView::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    CCNode* parent = getParent();
    // boundingBox is expressed in the parent's coordinates, so the touch must be converted to that
    // space and not to this node's own.
    const CCPoint at = parent ? parent->convertToNodeSpace(pTouch->getLocation()) : pTouch->getLocation();
    return boundingBox().containsPoint(at);
}
