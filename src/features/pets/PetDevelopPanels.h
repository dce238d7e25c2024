// The training centre's work panels: the reset panel (tab 0), the skill panel (tab 1) and the skill
// level-up window the skill tab opens. Each shows the pet the centre has selected; the server's
// answers arrive as pet field changes and skill updates, which refresh them through notifications.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "features/pets/Pet.h"
#include "features/pets/PetDevelopView.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
}  // namespace cocos2d

// Forward declarations are enough here because the header holds just pointers to these types. The
// include of PetDevelopView.h is needed all the same: petDevelopSegmentView is a base class of
// both panels, and the level-up window has a PetDevelop_petItem field.
class ItemIcon;
class OutsideLight;
class PetSkillCell;
class PetStarAction;
class RatioBar;
class UDButton;
class UDFormatText;

// The five aptitudes: the text "value+(share%)" and the bar's place between the low and high bounds.
namespace petaptitude {
// Both bounds start at 0, so an aptitude that was never filled describes a range of zero width;
// code that divides by high minus low has to allow for that.
struct Aptitude {
    int32_t qualification = 0;
    int32_t high = 0;
    int32_t low = 0;
    int32_t base = 0;  // the A part
};
std::string text(const Aptitude& a);
float ratio(const Aptitude& a);
}  // namespace petaptitude

// PetDevelopView builds this panel when tab 0 is chosen and hands it another pet through
// initWithPet when a different row is touched. One instance therefore serves many pets in turn,
// and nothing from the previous pet may survive a refill.
class PetDevelop_reset : public ccbClass<PetDevelop_reset, petDevelopSegmentView>, public once_singleton<PetDevelop_reset> {
public:
    static constexpr const char* kClassName = "PetDevelop_reset";
    static constexpr const char* kFolder = "ccb/pet";
    // Sizes both m_texts and m_bars and bounds their getters, so text i and bar i belong to the
    // same aptitude. Raising it also needs matching nodes in the layout.
    static constexpr int kAttributes = 5;

    ~PetDevelop_reset() override;
    // A null result is an expected outcome: PetDevelopView then leaves the panel it already shows
    // in place.
    static PetDevelop_reset* createWithPet(Pet* pet);
    bool initWithPet(Pet* pet) override;
    void initStar(int stars, bool animate);
    void setAttribute(Pet* pet, bool animate);

    int32_t getPetId() const { return m_petId; }
    cocos2d::CCNode* getStarLayer() const { return m_starLayer; }
    // Valid indices are 0 to 4. An index of 5 or -1 gives null instead of reading past the array,
    // and an entry that was never assigned is null as well, so callers must test the result.
    cocos2d::CCLabelBMFont* getAttributeText(int i) const { return i >= 0 && i < kAttributes ? m_texts[i] : nullptr; }
    RatioBar* getAttributeBar(int i) const { return i >= 0 && i < kAttributes ? m_bars[i] : nullptr; }

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

private:
    // Takes a CCObject* because the notification centre calls observers through that signature.
    void petInfoChanged(cocos2d::CCObject* payload);

    // Holds the id, not the Pet pointer, so the pet can be looked up afresh when a notification
    // arrives. -1 stands for no pet yet.
    int32_t m_petId = -1;
    ItemIcon* m_icon = nullptr;  // a child of the icon layer
    PetStarAction* m_stars = nullptr;
    cocos2d::CCNode* m_petIconLayer = nullptr;
    cocos2d::CCLabelTTF* m_petNameLab = nullptr;
    cocos2d::CCNode* m_starLayer = nullptr;
    // The empty braces zero the whole array, which lets code tell an unassigned label from an
    // assigned one.
    cocos2d::CCLabelBMFont* m_texts[kAttributes] = {};
    RatioBar* m_bars[kAttributes] = {};
};

class PetDevelop_resetLoader
    : public ccbClassLoader<PetDevelop_reset, PetDevelop_resetLoader, cocos2d::extension::CCNodeLoader> {};

// Shown for tab 1 and reused for other pets through initWithPet, like the reset panel. It holds
// two grids, so the grid callbacks must look at their grid argument to know whether the fight list
// or the attach list is meant.
class PetDevelop_skill : public ccbClass<PetDevelop_skill, petDevelopSegmentView>,
                         public once_singleton<PetDevelop_skill>,
                         public UDPageViewGridDelegate,
                         public UDPageCellDelegate {
public:
    static constexpr const char* kClassName = "PetDevelop_skill";
    static constexpr const char* kFolder = "ccb/pet";
    // The number of cells in a grid, whatever the pet has learned; see numberOfCellsInPageView.
    static constexpr int kGridCells = 6;

    ~PetDevelop_skill() override;
    static PetDevelop_skill* createWithPet(Pet* pet);
    bool initWithPet(Pet* pet) override;

    int32_t getSelectSkillId() const { return m_selectSkillId; }
    // Returns a plain pointer, so test it for null and do not keep it across a change of the pet's
    // skills.
    PetSkillPojo* getSkillById(int id);
    int getLockSkillCountByType(int type);
    PetSkillCell* getLargeCell() const { return m_largeCell; }
    UDPageViewGrid* getFightGrid() const { return m_fightGrid; }
    UDPageViewGrid* getAttachGrid() const { return m_attachGrid; }

    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    // The answer does not depend on the lists. With two skills in a list the grid still counts six
    // cells, so gridCellAtIndex has to cope with indices 2 to 5, which lie beyond the end of that
    // list.
    int numberOfCellsInPageView(UDPageViewGrid* grid) override { return kGridCells; }
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;
    // Comes from UDPageCellDelegate and names no grid, while pageCellTouchedForTimes comes from
    // the grid's delegate and does.
    void cellTouchedForTimes(UDPageCell* cell, int times) override;

    void onEnter() override;
    void onExit() override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void rebuild();
    void clearSelection();
    void touch(PetSkillCell* cell);
    void moveGlow(cocos2d::CCNode* cell, const cocos2d::CCPoint& at);
    void showTip(PetSkillPojo* skill, cocos2d::CCNode* cell);
    void askLock();
    void sendLock();
    std::string lockWord(const PetSkillPojo& skill) const;
    void skillChanged(cocos2d::CCObject* payload);
    void lockChanged(cocos2d::CCObject* payload);

    // An id, not a pointer, so the selection can be found again after the lists are rebuilt. -1
    // means nothing is selected.
    int32_t m_selectSkillId = -1;
    int32_t m_petId = -1;
    // Kept apart from m_selectSkillId because the selection may move while the question is open;
    // the answer must still apply to the skill that was asked about.
    int32_t m_lockSkillId = -1;  // the skill the open question is about
    OutsideLight* m_glow = nullptr;
    PetSkillCell* m_largeCell = nullptr;
    UDPageViewGrid* m_fightGrid = nullptr;
    UDPageViewGrid* m_attachGrid = nullptr;
    PetSkillCell* m_touched = nullptr;  // retained while it is the selection
    // Both vectors hold plain pointers: clearing them frees no skill, and an entry is valid just
    // as long as the skill object it points to.
    std::vector<PetSkillPojo*> m_fightList;
    std::vector<PetSkillPojo*> m_attachList;
};

class PetDevelop_skillLoader
    : public ccbClassLoader<PetDevelop_skill, PetDevelop_skillLoader, cocos2d::extension::CCNodeLoader> {};

// A window in its own right, not a tab panel, which is why it derives from CCSprite and declares
// its own initWithPet. PetDevelopView::menuCallBack creates it for the selected pet, centres it on
// the screen, adds it to UIHandle and hides the centre's parent.
class PetDevelop_skillLevelUp : public ccbClass<PetDevelop_skillLevelUp, cocos2d::CCSprite>,
                                public once_singleton<PetDevelop_skillLevelUp>,
                                public UDPageViewGridDelegate {
public:
    static constexpr const char* kClassName = "PetDevelop_skillLevelUp";
    static constexpr const char* kFolder = "ccb/pet/";
    static constexpr int kFightList = 0;
    static constexpr int kAttachList = 1;
    // Lies outside the two list kinds, so neither list counts as chosen until one is selected.
    static constexpr int kNoList = 255;
    // Button tags of the layout.
    static constexpr int kTagClose = 0;
    // These tags belong to this window's layout alone. The level-up button is 1 here, while the
    // training centre uses 5 for its own, so the two sets must not be mixed.
    static constexpr int kTagLevelUp = 1;
    static constexpr int kTagFight = 2;
    static constexpr int kTagAttach = 3;

    ~PetDevelop_skillLevelUp() override;
    static PetDevelop_skillLevelUp* createWithPet(Pet* pet);
    virtual bool initWithPet(Pet* pet);
    bool isSkillCanLevelUp();
    PetSkillPojo* getSkillById(int id);
    void selectList(int kind);

    int32_t getSelectSkillId() const { return m_selectSkillId; }
    int getListKind() const { return m_listKind; }
    // Returns a reference to the member, not a copy: its contents change when the list is rebuilt,
    // and it must not outlive the window.
    const std::vector<PetSkillPojo*>& getListedSkills() const { return m_skills; }
    cocos2d::CCNode* getTitleLayer() const { return m_titleLayer; }
    cocos2d::CCNode* getSkillInfoLayer() const { return m_skillInfoLayer; }
    UDFormatText* getSkillInfoLab() const { return m_skillInfoLab; }
    cocos2d::CCNode* getConditionLayer() const { return m_conditionLayer; }
    UDFormatText* getConditionLab() const { return m_conditionLab; }
    cocos2d::CCLabelBMFont* getMaxLevelLab() const { return m_maxLevelLab; }
    UDButton* getBattleBtn() const { return m_battleBtn; }
    UDButton* getPossessionBtn() const { return m_possessionBtn; }
    UDButton* getUpdataSkillBtn() const { return m_updataSkillBtn; }
    UDPageViewGrid* getGrid() const { return m_grid; }

    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    PetSkillPojo* selected();
    void rebuildList();
    void redraw();
    void drawTitle(PetSkillPojo* skill);
    void drawConditions(PetSkillPojo* skill);
    void menuCallBack(cocos2d::CCObject* sender);
    void skillChanged(cocos2d::CCObject* payload);
    void articleArrived(cocos2d::CCObject* payload);

    int32_t m_selectSkillId = -1;
    int32_t m_petId = -1;
    int m_listKind = kNoList;
    // The same row class that the training centre uses for its pet list, filled here with the one
    // pet this window is about.
    PetDevelop_petItem* m_petRow = nullptr;
    OutsideLight* m_glow = nullptr;
    UDPageViewGrid* m_grid = nullptr;
    std::vector<PetSkillPojo*> m_skills;
    cocos2d::CCNode* m_titleLayer = nullptr;
    cocos2d::CCNode* m_skillInfoLayer = nullptr;
    cocos2d::CCNode* m_conditionLayer = nullptr;
    UDFormatText* m_skillInfoLab = nullptr;
    UDFormatText* m_conditionLab = nullptr;
    cocos2d::CCLabelBMFont* m_maxLevelLab = nullptr;
    UDButton* m_battleBtn = nullptr;
    UDButton* m_possessionBtn = nullptr;
    UDButton* m_updataSkillBtn = nullptr;
};

class PetDevelop_skillLevelUpLoader
    : public ccbClassLoader<PetDevelop_skillLevelUp, PetDevelop_skillLevelUpLoader, cocos2d::extension::CCSpriteLoader> {};
