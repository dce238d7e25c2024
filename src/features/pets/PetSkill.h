// The two-row skill page of the pet window's attribute panel: a grid of the 7 fight skills over a
// grid of the 6 attach skills, a glow on the selected skill, and the touched skill for a delegate.
#pragma once
#include <cstdint>
#include <vector>

#include "net/records/Pet.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"

class OutsideLight;
class UDPageCell;

class PetSkillDelegate {
public:
    virtual ~PetSkillDelegate() = default;
    virtual void PetSkillSelectCallBack(PetSkillPojo* skill) = 0;
};

class PetSkill : public ccbClass<PetSkill, cocos2d::CCNode>, public UDPageViewGridDelegate {
public:
    static constexpr const char* kClassName = "PetSkill";
    static constexpr const char* kFolder = "ccb/pet";
    static constexpr int kFightCells = 7;
    static constexpr int kAttachCells = 6;
    static constexpr int kRows = 2;
    static constexpr int kColumns = 5;
    static constexpr int kGapX = 5;
    static constexpr int kGapY = 8;

    ~PetSkill() override;

    // Registers the layout class, reads the layout and fills it; null when either fails.
    static PetSkill* createWithPet(Pet* pet);
    bool initWithPet(Pet* pet);
    // The list is the pet's own: it must outlive the page or be replaced by the next initWithPet.
    void initSkill(std::vector<PetSkillPojo>* list);

    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;
    virtual int32_t getSelectSkillId() const { return m_selectSkillId; }
    virtual PetSkillDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(PetSkillDelegate* delegate) { m_delegate = delegate; }

    int32_t getPetId() const { return m_petId; }
    UDPageViewGrid* getFightGrid() const { return m_fightGrid; }
    UDPageViewGrid* getAttachGrid() const { return m_attachGrid; }
    OutsideLight* getSelectLight() const { return m_light; }

private:
    UDPageViewGrid* makeGrid(const cocos2d::CCPoint& at);

    int32_t m_selectSkillId = -1;
    int32_t m_petId = -1;
    PetSkillDelegate* m_delegate = nullptr;
    OutsideLight* m_light = nullptr;
    UDPageViewGrid* m_fightGrid = nullptr;
    UDPageViewGrid* m_attachGrid = nullptr;
    std::vector<PetSkillPojo>* m_skills = nullptr;  // not owned
};

class PetSkillLoader : public ccbClassLoader<PetSkill, PetSkillLoader, cocos2d::extension::CCNodeLoader> {};
