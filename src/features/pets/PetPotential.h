// The pet window's potential view: the attribute page on top and five attribute rows whose add
// buttons place the pet's free points locally; confirm sends the distribution, recommend offers
// all points on the attack kind's main attribute. The server's field changes reset the rows.
#pragma once
#include <array>
#include <cstdint>

#include "net/records/Pet.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelBMFont;
namespace extension {
class CCScrollView;
}  // namespace extension
}  // namespace cocos2d

class PetBase;
class UDButton;
class UDTouchStyleButton;

class PetPotential : public ccbClass<PetPotential, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "PetPotential";
    static constexpr const char* kFolder = "ccb/pet";
    static constexpr const char* kMissingMember = "jni/../../Classes_build/PetPotential";
    static constexpr float kPageWidth = 488;
    static constexpr float kPageHeight = 201;
    static constexpr float kPageX = 10;
    // Row attribute order: Strength, Intelligence, Agility, Endurance, Spirit.
    enum Attribute { kStrength = 0, kIntelligence = 1, kAgility = 2, kEndurance = 3, kSpirit = 4, kAttributeCount = 5 };
    enum ButtonTag { kResetTag = 0, kConfirmTag = 1, kRecommendTag = 2 };
    static constexpr int kValueTag = 0;
    static constexpr int kAddedTag = 1;

    ~PetPotential() override;

    static PetPotential* createWithPet(Pet* pet);
    bool initWithPet(Pet* pet);

    void addPoint(UDTouchStyleButton* button);
    void resetPoint();
    void checkBtnTouchEnabled();
    void recommend();
    void recommendCallBack();
    void menuCallBack(cocos2d::CCObject* sender);
    void addCallBack(cocos2d::CCObject* sender);

    cocos2d::CCLabelBMFont* getFreePoint() const { return m_freePoint; }
    UDTouchStyleButton* getStrengthBtn() const { return m_add[kStrength]; }
    UDTouchStyleButton* getIntelligenceBtn() const { return m_add[kIntelligence]; }
    UDTouchStyleButton* getAgilityBtn() const { return m_add[kAgility]; }
    UDTouchStyleButton* getEnduranceBtn() const { return m_add[kEndurance]; }
    UDTouchStyleButton* getSpiritBtn() const { return m_add[kSpirit]; }
    UDButton* getConfirmBtn() const { return m_confirm; }
    UDButton* getResetBtn() const { return m_reset; }
    UDButton* getRecommendBtn() const { return m_recommend; }
    int getAddedPoints(int attribute) const { return m_added.at(static_cast<size_t>(attribute)); }
    int getRemainingPoints() const { return m_remaining; }
    PetBase* getBasePage() const { return m_base; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    bool initBaseView(Pet* pet);
    void initPointView(Pet* pet);
    // The row label of an add button (kValueTag or kAddedTag), or null.
    cocos2d::CCNode* rowLabel(int attribute, int tag) const;
    int attributeOf(UDTouchStyleButton* button) const;
    void sendPoints(const std::array<int, kAttributeCount>& points);

    std::array<int, kAttributeCount> m_added{};
    int32_t m_petId = -1;
    int32_t m_total = 0;
    int32_t m_remaining = 0;
    PetBase* m_base = nullptr;
    cocos2d::extension::CCScrollView* m_pageView = nullptr;

    cocos2d::CCLabelBMFont* m_freePoint = nullptr;
    std::array<UDTouchStyleButton*, kAttributeCount> m_add{};
    UDButton* m_confirm = nullptr;
    UDButton* m_reset = nullptr;
    UDButton* m_recommend = nullptr;
};

class PetPotentialLoader : public ccbClassLoader<PetPotential, PetPotentialLoader, cocos2d::extension::CCNodeLoader> {};
