/*
 * Builds a panel that describes one pet skill as tagged text. createInfoStr turns the record into
 * a string, initWithPetSkill hands it to the text area, and createWithPetSkill wraps both in a
 * framed panel. An empty string is the signal for no skill, and it makes creation fail with null.
 */
#include "features/pets/PetSkillInfoView.h"

#include <cstdio>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCTouch.h"
#include "ui/TagParser.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const ccColor3B kWhite = {255, 255, 255};
const ccColor3B kYellow = {255, 255, 0};
const ccColor3B kGrey = {166, 166, 166};
constexpr const char* kTable = "petSkillInfo";

// Appends to the string in place and closes the line, so the next text starts on a new one.
void addLine(std::string& str, const ccColor3B& colour, const std::string& text) {
    TagParser::addText(str, colour, PetSkillInfoView::kTextSize, text);
    TagParser::addChangeLine(str);
}

std::string entry(const char* key) { return Strings::shared()->strForKey(kTable, key); }
}  // namespace

std::string PetSkillInfoView::createInfoStr(PetSkillPojo* skill) {
    std::string str;
    if (!skill || skill->skillId <= 0) return str;
    // The record's bytes are unsigned on the wire.
    const unsigned level = static_cast<uint8_t>(skill->skillLevel);
    const unsigned maxLevel = static_cast<uint8_t>(skill->maxLevel);
    const unsigned type = static_cast<uint8_t>(skill->skillType);
    addLine(str, kYellow, skill->name);
    addLine(str, kYellow, entry("skillLevel") + std::to_string(level));
    addLine(str, kYellow, entry("maxLevelLimit") + std::to_string(maxLevel));
    addLine(str, kWhite, entry("requireLevel") + std::to_string(skill->requiredLevel));
    TagParser::addBlankLineByRow(str, 1);
    char typeKey[32];
    // The type is at most 255, so the longest key has 13 characters. Type 2 looks up
    // "skillType_2".
    std::snprintf(typeKey, sizeof typeKey, "skillType_%u", type);
    addLine(str, kYellow, entry(typeKey));
    // The description goes in as it stands, without a colour or size from here, and leaves its
    // line open.
    str += skill->description;
    // Both sides are already unsigned, so a level of 200 does not compare as -56. Level 3 of 5
    // adds the next level's section; 5 of 5 ends after the description.
    if (level < maxLevel) {
        // Closes the line the description left open; without it the blank row would not stand
        // apart.
        TagParser::addChangeLine(str);
        TagParser::addBlankLineByRow(str, 1);
        addLine(str, kWhite, entry("nextLevel"));
        addLine(str, kGrey, entry("requireLevel") + std::to_string(skill->nextRequiredLevel));
        TagParser::addBlankLineByRow(str, 1);
        addLine(str, kGrey, entry(type != 0 ? "pSkill" : "zSkill"));
        str += skill->nextDescription;
    }
    return str;
}

PetSkillInfoView* PetSkillInfoView::createWithPetSkill(PetSkillPojo* skill, const CCSize& size) {
    auto* view = new PetSkillInfoView();
    if (view->initWithSpriteFrameName(kPanelFrame)) {
        // The frame must be loaded before it can be stretched to the wanted size. The same size is
        // then used for the text area.
        view->setPreferredSize(size);
        view->setAnchorPoint(CCPoint(0, 0));
        if (view->initWithPetSkill(skill, size)) {
            view->autorelease();
            return view;
        }
    }
    delete view;
    return nullptr;
}

bool PetSkillInfoView::initWithPetSkill(PetSkillPojo* skill, const CCSize& size) {
    const std::string text = createInfoStr(skill);
    // Tested before anything is changed, so a call without a skill leaves the text already shown
    // in place.
    if (text.empty()) return false;
    if (!m_infoArea) {
        // The area is created once, so on a later call only the text changes and the size passed
        // then has no effect.
        m_infoArea = UDFormatText::createWithContentSize(size);
        if (!m_infoArea) return false;
        addChild(m_infoArea);
    }
    m_infoArea->setText(text, false, kShownSize);
    return true;
}

bool PetSkillInfoView::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    // The result tells cocos2d whether this view receives the rest of the touch.
    return claimTouchOrClose(this, pTouch);
}
