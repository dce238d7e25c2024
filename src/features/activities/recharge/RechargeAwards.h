// The recharge award windows: the tiers of accumulated recharge (type 40001, from the bonus hub)
// and of daily recharge (type 40002), one row each with its name, up to five rewards and a button
// that claims the tier or leads to the recharge centre. Both are one window with the values of its
// type.
#pragma once
#include <cstdint>
#include <string>

#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"

class ActiveResData;
class UDButton;

// What sets the two windows apart.
struct RechargeAwardLook {
    int32_t type;
    const char* sheet;  // loaded while the window lives; null for none
    cocos2d::CCSize tableSize;
    cocos2d::CCSize rowSize;
    cocos2d::CCSize backgroundSize;
    cocos2d::CCPoint backgroundAnchor;
    cocos2d::CCPoint backgroundPosition;
    cocos2d::CCPoint buttonPosition;
    cocos2d::CCPoint namePosition;
    float nameScale;
    int gridGap;
    cocos2d::CCPoint gridPosition;
};

// One tier's row. It is a table cell and also the delegate of its reward grid, so the grid asks
// the row for its cells and reports taps back to it.
class RechargeAwardCell : public cocos2d::extension::CCTableViewCell, public UDPageViewGridDelegate {
public:
    static RechargeAwardCell* create(const RechargeAwardLook& look);
    // The title of a state: "get" for 0 and 1, "gained2" for 2.
    static std::string btnStateTitle(int8_t state);

    ActiveResData* getData() const { return m_data; }
    // Only stores the pointer. It changes nothing on screen, so a row that must show other values
    // needs refresh as well.
    void setData(ActiveResData* data) { m_data = data; }
    void refresh(ActiveResData* record);
    void onBtnClicked();
    UDButton* getButton() const { return m_button; }
    cocos2d::CCNode* getButtonTitle() const { return m_title; }
    UDPageViewGrid* getGrid() const { return m_grid; }

    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    // The empty frames after the rewards.
    UDPageCell* defaultCellInPageView(UDPageViewGrid* grid) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;

    void onEnter() override;
    void onExit() override;

private:
    bool initWithLook(const RechargeAwardLook& look);
    void recvActiveData(cocos2d::CCObject* object);
    void activeStateChanged(cocos2d::CCObject* object);
    void activeAwardGained(cocos2d::CCObject* object);
    bool isMine(cocos2d::CCObject* object) const;
    void showState(int8_t state);

    // A pointer, not a copy: the look must outlive the row.
    const RechargeAwardLook* m_look = nullptr;
    ActiveResData* m_data = nullptr;  // the award store's
    // Stays at -1 until the row has been given an id.
    int32_t m_id = -1;
    cocos2d::CCNode* m_name = nullptr;
    cocos2d::CCNode* m_title = nullptr;
    UDButton* m_button = nullptr;
    UDPageViewGrid* m_grid = nullptr;
};

// The window both types share. It is loaded from a CocosBuilder layout and acts as its table's
// data source, so the table asks it for the row count, the row size and the rows. setOpened is
// pure, so only the concrete windows can be created; they supply the look and keep track of which
// one is open.
class RechargeAwards : public ccbClass<RechargeAwards, cocos2d::CCSprite>, public cocos2d::extension::CCTableViewDataSource {
public:
    ~RechargeAwards() override;

    void setDescription(const std::string& description, int amount);
    void recvActiveTypeData(cocos2d::CCObject* object);
    cocos2d::extension::CCTableView* getTable() const { return m_table; }
    int32_t getType() const { return m_look.type; }
    cocos2d::CCNode* getEndTime() const { return _endTime; }
    cocos2d::CCNode* getRechargeNum() const { return _rechargeNum; }
    RechargeAwardCell* rowAt(unsigned index) const;

    // One size holds for the whole table; rows can't differ in height.
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override { return m_look.rowSize; }
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;

    void onEnter() override;
    void onExit() override;
    // The layout reader calls this for each named node; returning true tells it the node has been
    // taken.
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

protected:
    explicit RechargeAwards(const RechargeAwardLook& look);
    // The window of this type that is open, kept by the concrete class.
    virtual void setOpened(bool open) = 0;

private:
    void closeClicked();

    RechargeAwardLook m_look;
    bool m_observing = false;
    cocos2d::extension::CCTableView* m_table = nullptr;
    cocos2d::CCNode* _endTime = nullptr;
    cocos2d::CCNode* _rechargeNum = nullptr;
    UDButton* _close = nullptr;
};

class AccumRecharge : public RechargeAwards {
public:
    static constexpr const char* kClassName = "AccumRecharge";
    static constexpr const char* kFolder = "ccb/ccb/";
    static const RechargeAwardLook kLook;
    // A plain pointer that owns nothing; null while no window of this class is open. Being a
    // member of this class rather than of the base, it is independent of DailyRecharge's.
    static inline AccumRecharge* openedView = nullptr;

    AccumRecharge() : RechargeAwards(kLook) {}
    static AccumRecharge* create();
    static AccumRecharge* createCCBNode();

private:
    // Closing clears the pointer only if it still names this window. If window A is open and B
    // opens, the pointer is B; when A closes afterwards it stays B, so callers don't lose the
    // newer window.
    void setOpened(bool open) override { openedView = open ? this : (openedView == this ? nullptr : openedView); }
};

// Differs from AccumRecharge in its look, its class name and its own openedView; the behaviour is
// the base's.
class DailyRecharge : public RechargeAwards {
public:
    static constexpr const char* kClassName = "DailyRecharge";
    static constexpr const char* kFolder = "ccb/ccb/";
    static const RechargeAwardLook kLook;
    static inline DailyRecharge* openedView = nullptr;

    DailyRecharge() : RechargeAwards(kLook) {}
    static DailyRecharge* create();
    static DailyRecharge* createCCBNode();

private:
    void setOpened(bool open) override { openedView = open ? this : (openedView == this ? nullptr : openedView); }
};

// Each loader ties its class to the layout reader. The base is CCSpriteLoader because the windows
// are sprites, so the sprite properties of the layout's root are handled as well.
class AccumRechargeLoader : public ccbClassLoader<AccumRecharge, AccumRechargeLoader, cocos2d::extension::CCSpriteLoader> {};
class DailyRechargeLoader : public ccbClassLoader<DailyRecharge, DailyRechargeLoader, cocos2d::extension::CCSpriteLoader> {};
