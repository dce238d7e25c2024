// The pet window's main panel: the pet's animation, level, attack kind, training limit, stars,
// health and experience bars, and three tab pages (attributes, aptitudes, skills) in a scroll view.
#pragma once
#include <memory>

#include "net/records/Pet.h"
#include "features/pets/PetSkill.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d {
class CCLabelBMFont;
namespace extension {
class CCScrollView;
}  // namespace extension
}  // namespace cocos2d

class NormalAniNode;
class PetSkillInfoView;
class RatioBar;

// The three page values start at 0 and run in step, so they can serve as tab indices, while -1
// lies outside them and means no page.
enum PetBaseViewType {
    kPetBaseViewNone = -1,
    kPetBaseViewAttribute = 0,
    kPetBaseViewAptitude = 1,
    kPetBaseViewSkill = 2,
};

// Two callback interfaces feed the panel: one reports a chosen tab by index, the other a picked
// skill. It works on its own pet copy, so a change made to the pet in the store shows up here only
// after that pet is handed in again.
class PetAttribute : public ccbClass<PetAttribute, cocos2d::CCNode>,
                     public UDStackSegmentDelegate,
                     public PetSkillDelegate {
public:
    static constexpr const char* kClassName = "PetAttribute";
    static constexpr const char* kFolder = "ccb/pet";
    static constexpr const char* kMissingMember = "jni/../../Classes_build/PetAttribute";
    // The page height of 201 appears again as kTabY, so a change to one calls for a look at the
    // other.
    static constexpr float kPageWidth = 488;
    static constexpr float kPageHeight = 201;
    static constexpr float kPageX = 10;
    static constexpr float kTabX = 10;
    static constexpr float kTabY = 201;
    static constexpr float kTipWidth = 350;
    static constexpr float kTipHeight = 410;
    static constexpr float kTipX = 10;
    static constexpr float kTipY = 40;

    ~PetAttribute() override;

    // Registers the layout class, reads the layout, then shows the pet on tab `tab`; null on failure.
    static PetAttribute* createWithPet(Pet* pet, PetBaseViewType tab);
    // Keeps its own copy of the pet; false for null.
    bool initWithPet(Pet* pet);

    // The index comes as a plain int, the type that showPage takes and m_tab stores.
    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;
    void PetSkillSelectCallBack(PetSkillPojo* skill) override;

    // The getters from here to getAnimBg return nodes bound by name from the layout. They are null
    // until the layout has been read, and the caller gets no ownership.
    cocos2d::CCLabelBMFont* getAttkTypeLab() const { return m_attkTypeLab; }
    cocos2d::CCLabelBMFont* getLevelLab() const { return m_levelLab; }
    cocos2d::CCLabelBMFont* getTrainLimitLab() const { return m_trainLimitLab; }
    cocos2d::CCLabelBMFont* getHpLab() const { return m_hpLab; }
    cocos2d::CCLabelBMFont* getExpLab() const { return m_expLab; }
    RatioBar* getHpBar() const { return m_hpBar; }
    RatioBar* getExpBar() const { return m_expBar; }
    cocos2d::CCNode* getStarLayer() const { return m_starLayer; }
    cocos2d::CCNode* getAnimBg() const { return m_animBg; }

    // Null until a pet has been taken in. The pointer belongs to the panel and must not outlive
    // it.
    const Pet* getPet() const { return m_pet.get(); }
    // Gives -1 as long as no tab has been recorded.
    int getTabIndex() const { return m_tab; }
    UDStackSegment* getSegment() const { return m_segment; }
    cocos2d::extension::CCScrollView* getPageView() const { return m_pageView; }
    cocos2d::CCNode* getPage() const { return m_page; }
    NormalAniNode* getAnimation() const { return m_animation; }
    PetSkillInfoView* getSkillTip() const { return m_skillTip; }

    // The layout reader calls this for each named node, and that is how the label, bar and layer
    // pointers below get their values.
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void showStars();
    void showAnimation();
    void showBars();
    void preparePages();
    void showPage(int tab);
    void closeSkillTip();

    // Sole owner of the copy, so removing the pet from the store cannot leave the panel with a
    // dangling pointer.
    std::unique_ptr<Pet> m_pet;
    // Starts at a value that equals no real tab, so even tab 0 differs from it at first.
    int m_tab = kPetBaseViewNone;
    // Plain pointers keep no node alive; they are good only while the node tree, or an explicit
    // retain, holds the node.
    UDStackSegment* m_segment = nullptr;
    cocos2d::extension::CCScrollView* m_pageView = nullptr;
    cocos2d::CCNode* m_page = nullptr;
    NormalAniNode* m_animation = nullptr;
    PetSkillInfoView* m_skillTip = nullptr;  // retained while shown

    cocos2d::CCLabelBMFont* m_attkTypeLab = nullptr;
    cocos2d::CCLabelBMFont* m_levelLab = nullptr;
    cocos2d::CCLabelBMFont* m_trainLimitLab = nullptr;
    cocos2d::CCLabelBMFont* m_hpLab = nullptr;
    cocos2d::CCLabelBMFont* m_expLab = nullptr;
    RatioBar* m_hpBar = nullptr;
    RatioBar* m_expBar = nullptr;
    cocos2d::CCNode* m_starLayer = nullptr;
    cocos2d::CCNode* m_animBg = nullptr;
};

class PetAttributeLoader : public ccbClassLoader<PetAttribute, PetAttributeLoader, cocos2d::extension::CCNodeLoader> {};
