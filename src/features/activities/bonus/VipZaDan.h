// The golden-egg draw: eight eggs over the prizes the server lists. Hidden prizes are dealt to the
// unsmashed eggs at random (only a preview: the server decides what a smash wins); the smash button
// closes, gathers and deals the eggs, and a tapped egg asks the server what it held.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "net/messages/ActivityMessages.h"
#include "ui/ccb/CcbObject.h"

class UDButton;
class UDPageCell;
class VipZaDan;

class goldenEggNode : public cocos2d::CCNode {
public:
    static constexpr float kWidth = 130;
    static constexpr float kHeight = 160;
    static constexpr int kPrizeTag = 1234;

    static goldenEggNode* create(VipZaDan* board);

    UDButton* getWholeEgg() const { return m_whole; }
    void setWholeEgg(UDButton* egg) { m_whole = egg; }
    cocos2d::CCNode* getSeparateEgg() const { return m_separate; }
    void setSeparateEgg(cocos2d::CCNode* egg) { m_separate = egg; }
    UDPageCell* getAwardCell() const { return m_award; }
    void setAwardCell(UDPageCell* cell) { m_award = cell; }
    bool getIsBreaked() const { return m_breaked; }
    void setIsBreaked(bool on) { m_breaked = on; }
    bool getIsBreaking() const { return m_breaking; }
    void setIsBreaking(bool on) { m_breaking = on; }
    bool isOpen() const { return m_open; }

    void breakEgg();
    void openEgg(bool animated);
    void closeEgg();

private:
    bool initWithBoard(VipZaDan* board);
    void showOpened();
    void showWhole();

    VipZaDan* m_board = nullptr;  // the egg's parent
    UDButton* m_whole = nullptr;
    cocos2d::CCNode* m_separate = nullptr;
    cocos2d::CCSprite* m_upper = nullptr;
    cocos2d::CCSprite* m_lower = nullptr;
    UDPageCell* m_award = nullptr;
    bool m_breaked = false;
    bool m_breaking = false;
    bool m_open = false;
};

class VipZaDan : public ccbClass<VipZaDan, cocos2d::CCSprite> {
public:
    static constexpr const char* kClassName = "VipZaDan";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr int kEggs = 8;
    static constexpr int kFirstEggTag = 100;
    static constexpr int kUsedOut = 8;

    static inline VipZaDan* openedView = nullptr;
    // The shuffle's source: a number from 0 to bound − 1. Replaceable so a board can be dealt
    // the same way twice.
    static inline std::function<unsigned(unsigned bound)> random;

    static void registerLoader();
    static VipZaDan* createCCBNode();
    ~VipZaDan() override;

    void refreshEggData(int8_t count, int32_t valueNoVip, int8_t valueVip, const std::string& endTime,
                        std::vector<std::unique_ptr<EggContent>>& contents);
    void breakOneEgg(int8_t eggId, int8_t location, int32_t valueNoVip, int8_t valueVip);
    const EggContent* getEggInfoAtLoc(uint8_t location) const;
    const EggContent* getEggInfoForId(int eggId) const;
    void btnZaDanClicked();
    void onClickItem(cocos2d::CCObject* sender);
    // Sends the smash of the egg at a location, 1 to 8.
    void requestBreak(int location);

    goldenEggNode* eggAt(int location) const;
    UDButton* getZaDanBtn() const { return _btnZaDan; }
    cocos2d::CCNode* getTipTitle() const { return _lblTipTitle; }
    cocos2d::CCNode* getTipValue() const { return _lblTipValue; }
    const EggContent* prizeOn(int location) const;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void initEggs();
    void setTip(int32_t valueNoVip, int8_t valueVip);
    void placePrize(goldenEggNode* egg, const EggContent* content);
    void gather();
    void deal();
    void eggGathered(cocos2d::CCNode* egg);
    void eggDealt(cocos2d::CCNode* egg);
    void closeClicked();

    std::vector<std::unique_ptr<EggContent>> m_contents;
    std::vector<const EggContent*> m_prizeOf;  // by location − 1; the record shown on that egg
    int8_t m_count = 0;
    bool m_someBroken = false;
    UDButton* _btnZaDan = nullptr;
    UDButton* _close = nullptr;
    cocos2d::CCNode* _endTime = nullptr;
    cocos2d::CCNode* _lblTipTitle = nullptr;
    cocos2d::CCNode* _lblTipValue = nullptr;
};

class VipZaDanLoader : public ccbClassLoader<VipZaDan, VipZaDanLoader, cocos2d::extension::CCSpriteLoader> {};
