// The attribute page of the pet window: the five attributes, growth and the combat values.
#pragma once
#include "net/records/Pet.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelBMFont;
}  // namespace cocos2d

// One list drives the fields, getters, name binding and load check. The first part is the node's
// name in the layout, the second the suffix of the member: ("grow", Grow) yields m_Grow and
// getGrow(). A new entry gets all four by itself, but its text must be added by hand in
// initWithPet.
#define PET_BASE_LABELS(X)                                                                                \
    X("strength", Strength) X("agility", Agility) X("spirit", Spirit) X("intelligence", Intelligence)    \
    X("endurance", Endurance) X("grow", Grow) X("phyAtk", PhyAtk) X("phyDef", PhyDef)                    \
    X("phyCrit", PhyCrit) X("phyHit", PhyHit) X("phyDodge", PhyDodge) X("magicAtk", MagicAtk)            \
    X("magicDef", MagicDef) X("magicCrit", MagicCrit) X("magicHit", MagicHit) X("magicDodge", MagicDodge)

class PetBase : public ccbClass<PetBase, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "PetBase";
    static constexpr const char* kFolder = "ccb/pet";
    static constexpr const char* kMissingMember = "jni/../../Classes_build/PetBase";

    // Registers the layout class, reads the layout and fills it; null when either fails.
    static PetBase* createWithPet(Pet* pet);
    // Can be called again to show another pet, as it overwrites the labels; false for null.
    bool initWithPet(Pet* pet);

// These return the label node, not the number shown in it.
#define PET_BASE_GETTER(NAME, MEMBER) \
    cocos2d::CCLabelBMFont* get##MEMBER() const { return m_##MEMBER; }
    PET_BASE_LABELS(PET_BASE_GETTER)
#undef PET_BASE_GETTER

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
// The null start value matters: the load check and the text helper both test for it.
#define PET_BASE_FIELD(NAME, MEMBER) cocos2d::CCLabelBMFont* m_##MEMBER = nullptr;
    PET_BASE_LABELS(PET_BASE_FIELD)
#undef PET_BASE_FIELD
};

// createWithPet registers this under kClassName before it reads the layout.
class PetBaseLoader : public ccbClassLoader<PetBase, PetBaseLoader, cocos2d::extension::CCNodeLoader> {};
