// The pet window's list rows: `PetItem` is a row read from its layout (one pet, or a free place),
// `PetCell` the table cell that owns one, and `AddPetCell` the list's last row.
#pragma once
#include <cstdint>

#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "net/records/Pet.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
// The header uses these classes only through pointers, so declarations are enough here.
class CCLabelTTF;
class CCSprite;
namespace extension {
class CCScale9Sprite;
}  // namespace extension
}  // namespace cocos2d

class UDButton;

// The mark a row shows through setUseType, one at a time. None is -1, so a row's starting value of
// -2 differs from all three.
enum PetUseType {
    kPetUseNone = -1,
    kPetUseFight = 0,
    kPetUsePossession = 1,
};

// A row that is filled again and again by initWithPet. It remembers the pet's id and the index it
// was given, but not the pet itself, so later changes to the pet show only after another fill.
class PetItem : public ccbClass<PetItem, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "PetItem";
    static constexpr const char* kFolder = "ccb/pet";
    // The message of the assertion in onNodeLoaded, not a path that is opened.
    static constexpr const char* kMissingMember = "jni/../../Classes_build/PetItem";
    static constexpr const char* kSelectedFrame = "panel_box_04_small_down.png";
    // Also the background of the button in AddPetCell.
    static constexpr const char* kNormalFrame = "panel_box_04.png";
    static constexpr int kHeadTargetType = 2;
    // Free places with an index from 0 to 9 get a numbered text; the limit itself is excluded.
    static constexpr int kEmptyRows = 10;

    // Returns null when the layout yields no row.
    static PetItem* createWithPet(Pet* pet, int index);
    // A null pet makes the row a free place.
    bool initWithPet(Pet* pet, int index);
    // Swaps the background frame; a call with the current state returns at once.
    void setSelected(bool selected);
    // Changes only the two marks, and does nothing when the type is the one last set.
    void setUseType(PetUseType type);

    int32_t getPetId() const { return m_petId; }
    bool getSelected() const { return m_selected; }
    int32_t getIndex() const { return m_index; }
    cocos2d::CCSprite* getHeadIcon() const { return m_headIcon; }

    cocos2d::extension::CCScale9Sprite* getItemBg() const { return m_itemBg; }
    cocos2d::CCNode* getItemLayer() const { return m_itemLayer; }
    cocos2d::CCNode* getEmptyView() const { return m_emptyView; }
    cocos2d::CCNode* getItemView() const { return m_itemView; }
    cocos2d::CCLabelTTF* getItemText() const { return m_itemText; }
    cocos2d::CCNode* getIconLayer() const { return m_iconLayer; }
    cocos2d::CCLabelTTF* getLevelLab() const { return m_levelLab; }
    cocos2d::CCLabelTTF* getNameLab() const { return m_nameLab; }
    cocos2d::CCLabelTTF* getGrowLab() const { return m_growLab; }
    cocos2d::CCSprite* getChuzhanSprite() const { return m_chuzhan; }
    cocos2d::CCSprite* getFutiSprite() const { return m_futi; }
    UDButton* getItemBtn() const { return m_itemBtn; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    int32_t m_petId = -1;
    bool m_selected = false;
    int32_t m_index = -1;
    // A child of m_iconLayer, replaced at each fill with a pet; null when no head texture was
    // found.
    cocos2d::CCSprite* m_headIcon = nullptr;
    int m_useType = -2;  // so that the first setUseType(-1) takes effect

    // This pointer and those below are set by name while the layout loads. They hold no references
    // themselves, and the methods test them for null before use.
    cocos2d::extension::CCScale9Sprite* m_itemBg = nullptr;
    cocos2d::CCNode* m_itemLayer = nullptr;
    cocos2d::CCNode* m_emptyView = nullptr;
    cocos2d::CCNode* m_itemView = nullptr;
    cocos2d::CCLabelTTF* m_itemText = nullptr;
    cocos2d::CCNode* m_iconLayer = nullptr;
    cocos2d::CCLabelTTF* m_levelLab = nullptr;
    cocos2d::CCLabelTTF* m_nameLab = nullptr;
    cocos2d::CCLabelTTF* m_growLab = nullptr;
    // Shown when the pet is the store's war pet, or for kPetUseFight.
    cocos2d::CCSprite* m_chuzhan = nullptr;
    // Shown when the pet is the store's possession pet, or for kPetUsePossession.
    cocos2d::CCSprite* m_futi = nullptr;
    UDButton* m_itemBtn = nullptr;
};

class PetItemLoader : public ccbClassLoader<PetItem, PetItemLoader, cocos2d::extension::CCNodeLoader> {};

// Keeps one row for its whole life and passes each new pet to it, so a reused cell does not load
// the layout again.
class PetCell : public cocos2d::extension::CCTableViewCell {
public:
    static PetCell* createWithPet(Pet* pet, int index);
    // Refills the row, or makes it and takes its size; false when no row could be made.
    bool initWithPet(Pet* pet, int index);
    // Gives -1 while there is no row.
    int32_t getPetId() const;
    bool getSelected() const;
    PetItem* getItem() const { return m_item; }

private:
    PetItem* m_item = nullptr;  // a child
};

// A row of fixed size built in code instead of from a layout, with one centred button that almost
// fills it.
class AddPetCell : public cocos2d::extension::CCTableViewCell {
public:
    static constexpr float kWidth = 308;
    static constexpr float kHeight = 100;
    static constexpr float kButtonWidth = 292;
    static constexpr float kButtonHeight = 94;

    static AddPetCell* create();
    // Called by create; false when the base class or the button fails, while missing artwork only
    // leaves the button plainer.
    bool init() override;
    UDButton* getButton() const { return m_button; }
    void onAddPressed(cocos2d::CCObject* sender);

private:
    // A child of the cell, created in init.
    UDButton* m_button = nullptr;
};
