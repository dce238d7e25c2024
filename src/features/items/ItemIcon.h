// A light item picture for the forging screens and pet lists: frame, icon, count, lock flag and
// the strengthen level, or a pet's head with its level.
#pragma once
#include <cstdint>

#include "core/CCNode.h"

// Forward declarations are enough while this header only passes these types by pointer; code that
// looks inside one needs its own include.
struct Item;
struct EquipItem;
class Pet;

namespace cocos2d {
class CCSprite;
}  // namespace cocos2d

// Each create variant pairs with an init of the same parameters. The inits have names of their own
// instead of overloading init, so init() alone overrides the one of CCNode.
class ItemIcon : public cocos2d::CCNode {
public:
    static constexpr float kEmptySize = 68;
    static constexpr const char* kLockFlag = "item_locked_flag.png";
    // The level font is a bitmap font file and the count font a system font name, so they need
    // different label classes and can't be swapped.
    static constexpr const char* kLevelFont = "font/font_number.fnt";
    static constexpr const char* kCountFont = "Arial";
    static constexpr float kCountFontSize = 18;
    static constexpr float kLevelScale = 0.9f;
    static constexpr float kPetHeadScale = 0.8f;
    static constexpr int kPetHeadKind = 2;
    static constexpr int kEmptyFrameValue = 6;

    // All create calls give null when their init fails.
    static ItemIcon* create();
    static ItemIcon* createItemIconWithData(int64_t itemId, int32_t iconId, int colorType, int count, bool binding,
                                            bool alt);
    static ItemIcon* createItemIcon(Item* item, bool alt);
    static ItemIcon* createEquipIcon(EquipItem* item, bool alt, bool showLevel);
    static ItemIcon* createPetIcon(Pet* pet, bool withFrame);

    bool init() override;
    bool initItemIconWithData(int64_t itemId, int32_t iconId, int colorType, int count, bool binding, bool alt);
    bool initItemIcon(Item* item, bool alt);
    bool initEquipIcon(EquipItem* item, bool alt, bool showLevel);
    bool initPetIcon(Pet* pet, bool withFrame);

    // Counts below 2 show no number.
    void setCount(int n);
    const char* getImageName(int frameValue) const;
    int32_t getItemId() const { return m_itemId; }
    int32_t getNum() const { return m_num; }
    bool getIsBinding() const { return m_isBinding; }
    // These getters hand out raw pointers that start null, so callers must check them. Both labels
    // come typed as plain CCNode; the number is changed through setCount.
    cocos2d::CCNode* getCountLabel() const { return m_countLabel; }
    cocos2d::CCNode* getLevelLabel() const { return m_levelLabel; }
    cocos2d::CCSprite* getFrame() const { return m_frame; }
    cocos2d::CCSprite* getIcon() const { return m_icon; }
    cocos2d::CCSprite* getLockFlag() const { return m_lockFlag; }

private:
    void reset(bool alt);

    // Until an init stores something, the id reads -1 and the number 0.
    int32_t m_itemId = -1;
    int32_t m_num = 0;
    bool m_isBinding = false;
    bool m_altFrame = false;
    cocos2d::CCSprite* m_frame = nullptr;
    cocos2d::CCSprite* m_icon = nullptr;
    cocos2d::CCSprite* m_lockFlag = nullptr;
    cocos2d::CCNode* m_countLabel = nullptr;
    cocos2d::CCNode* m_levelLabel = nullptr;
};
