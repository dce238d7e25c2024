// The aptitude page of the pet window: growth limit, then each attribute's aptitude with the share
// the last training added and a bar of where it sits between its lowest and highest.
#pragma once
#include <string>

#include "net/records/Pet.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelBMFont;
}  // namespace cocos2d

class RatioBar;

namespace petaptitude {
// "A+(x.x%)" with x = (q - a) / q * 100; 0.0% for an aptitude of 0 or less.
std::string text(int32_t q, int32_t a);
// (q - low) / (high - low) within 0..1; an empty span is full once q reaches high.
float ratio(int32_t q, int32_t high, int32_t low);
}  // namespace petaptitude

class PetAptitude : public ccbClass<PetAptitude, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "PetAptitude";
    static constexpr const char* kFolder = "ccb/pet";
    static constexpr const char* kMissingMember = "jni/../../Classes_build/PetAptitude";

    static PetAptitude* createWithPet(Pet* pet);
    bool initWithPet(Pet* pet);

    cocos2d::CCLabelBMFont* getPerception() const { return m_perception; }
    cocos2d::CCLabelBMFont* getStrengthText() const { return m_strengthText; }
    cocos2d::CCLabelBMFont* getIntelligenceText() const { return m_intelligenceText; }
    cocos2d::CCLabelBMFont* getAgilityText() const { return m_agilityText; }
    cocos2d::CCLabelBMFont* getEnduranceText() const { return m_enduranceText; }
    cocos2d::CCLabelBMFont* getSpiritText() const { return m_spiritText; }
    RatioBar* getStrengthBar() const { return m_strengthBar; }
    RatioBar* getIntelligenceBar() const { return m_intelligenceBar; }
    RatioBar* getAgilityBar() const { return m_agilityBar; }
    RatioBar* getEnduranceBar() const { return m_enduranceBar; }
    RatioBar* getSpiritBar() const { return m_spiritBar; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    cocos2d::CCLabelBMFont* m_perception = nullptr;
    cocos2d::CCLabelBMFont* m_strengthText = nullptr;
    cocos2d::CCLabelBMFont* m_intelligenceText = nullptr;
    cocos2d::CCLabelBMFont* m_agilityText = nullptr;
    cocos2d::CCLabelBMFont* m_enduranceText = nullptr;
    cocos2d::CCLabelBMFont* m_spiritText = nullptr;
    RatioBar* m_strengthBar = nullptr;
    RatioBar* m_intelligenceBar = nullptr;
    RatioBar* m_agilityBar = nullptr;
    RatioBar* m_enduranceBar = nullptr;
    RatioBar* m_spiritBar = nullptr;
};

class PetAptitudeLoader : public ccbClassLoader<PetAptitude, PetAptitudeLoader, cocos2d::extension::CCNodeLoader> {};
