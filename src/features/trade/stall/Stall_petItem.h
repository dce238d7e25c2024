// One pet row of the stall windows: the hero's pets to put on or take off the stall, and another
// player's pets to buy. `StallPetCell` is the table cell that owns one row.
#pragma once
#include <cstdint>
#include <string>

#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "net/messages/ShopMessages.h"
#include "net/records/Pet.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
class CCSprite;
namespace extension {
class CCScale9Sprite;
}  // namespace extension
}  // namespace cocos2d

class UDButton;

enum Stall_petItemType {
    kStallPetEmpty = -1,
    kStallPetAdd = 0,
    kStallPetRemove = 1,
    kStallPetBuy = 2,
};

class Stall_petItem : public ccbClass<Stall_petItem, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "Stall_petItem";
    static constexpr const char* kFolder = "ccb/stall";
    static constexpr const char* kSelectedFrame = "panel_box_02_xuanzhong.png";
    static constexpr const char* kNormalFrame = "panel_box_02.png";
    static constexpr int kHeadTargetType = 2;

    static void registerLoader();
    // A null pet or entry, or a pet id of 0 or less, makes an empty row.
    static Stall_petItem* createWithPet(const Pet* pet, Stall_petItemType type);
    static Stall_petItem* createWithStallItem(const StallItem* item, Stall_petItemType type);
    static Stall_petItem* createWithData(int petId, int headId, const std::string& name, int price, int level,
                                         int grow, int petType, Stall_petItemType type);
    bool initWithPet(const Pet* pet, Stall_petItemType type);
    bool initWithStallItem(const StallItem* item, Stall_petItemType type);
    bool initWithData(int petId, int headId, const std::string& name, int price, int level, int grow, int petType,
                      Stall_petItemType type);
    void setSelected(bool selected);

    Stall_petItemType getItemType() const { return m_type; }
    void setItemType(Stall_petItemType type) { m_type = type; }
    int getPetId() const { return m_petId; }
    int getPrice() const { return m_price; }
    const std::string& getName() const { return m_name; }
    bool getSelected() const { return m_selected; }
    UDButton* getButton() const { return m_button; }
    cocos2d::CCNode* getItemView() const { return m_itemView; }
    cocos2d::CCLabelTTF* getButtonLab() const { return m_buttonLab; }
    cocos2d::CCLabelTTF* getGrowLab() const { return m_growLab; }
    cocos2d::CCSprite* getHead() const { return m_head; }
    // The row a row's button belongs to (the button's parent's parent), or null.
    static Stall_petItem* fromButton(cocos2d::CCObject* button);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

private:
    Stall_petItemType m_type = kStallPetEmpty;
    int m_petId = -1;
    int m_price = 0;
    std::string m_name;
    bool m_selected = false;
    cocos2d::CCSprite* m_head = nullptr;  // a child of iconBg

    cocos2d::extension::CCScale9Sprite* m_itemBg = nullptr;
    cocos2d::CCNode* m_itemView = nullptr;
    cocos2d::CCSprite* m_iconBg = nullptr;
    cocos2d::CCLabelTTF* m_levelLab = nullptr;
    cocos2d::CCLabelTTF* m_nameLab = nullptr;
    cocos2d::CCLabelTTF* m_growLab = nullptr;
    cocos2d::CCLabelTTF* m_buttonLab = nullptr;
    UDButton* m_button = nullptr;
};

class Stall_petItemLoader
    : public ccbClassLoader<Stall_petItem, Stall_petItemLoader, cocos2d::extension::CCNodeLoader> {};

class StallPetCell : public cocos2d::extension::CCTableViewCell {
public:
    static StallPetCell* createWithPet(const Pet* pet, Stall_petItemType type);
    static StallPetCell* createWithStallItem(const StallItem* item, Stall_petItemType type);
    // Refills the row, or makes it and takes its size; false when no row could be made.
    bool initWithPet(const Pet* pet, Stall_petItemType type);
    bool initWithStallItem(const StallItem* item, Stall_petItemType type);
    Stall_petItem* getItem() const { return m_item; }
    int getPetId() const { return m_item ? m_item->getPetId() : -1; }

private:
    bool adopt(Stall_petItem* item);
    Stall_petItem* m_item = nullptr;  // a child
};
