// The daily welfare page, first of the welfare hub: login rewards (type 20003, one card per login
// day), the offline experience taken free, for silver or for gold, and the VIP level's gift.
#pragma once
#include <cstdint>
#include <optional>

#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "net/messages/ActivityMessages.h"
#include "ui/NumberInputView.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"

class ClientTradeItemCell;
class UDButton;
class UDSelectBox;
class WelfareDaily;

// One login-day card. It is also a delegate for page cells, so touches on such a cell come back to
// the card through cellTouchedForTimes.
class WelfareDailyItem : public cocos2d::CCNode, public UDPageCellDelegate {
public:
    static constexpr float kWidth = 140;
    static constexpr float kHeight = 214;

    static WelfareDailyItem* create(const ActiveResData* data, int8_t state, WelfareDaily* page);

    int32_t getActiveId() const { return m_activeId; }
    // The id is -1 until one is set here, so -1 must not be treated as a real activity.
    void setActiveId(int32_t id) { m_activeId = id; }
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    cocos2d::CCSprite* getBg() const { return m_bg; }
    UDButton* getButton() const { return m_button; }
    cocos2d::CCNode* getCaption() const { return m_caption; }
    cocos2d::CCSprite* getVipBadge() const { return m_badge; }
    ClientTradeItemCell* getItemCell() const { return m_item; }

    void updateSelf(const ActiveResData* data, int8_t state);
    void applyState(int8_t state);
    void setVipFlag(int level, int times);
    void setCurLoginDay(bool on);
    // Rebuilds the item cell for the first award item (or asks for the awards).
    void updateItem(const ActiveResData* data);
    void getAwardCallBack();
    void cellTouchedForTimes(UDPageCell* cell, int times) override;

private:
    // Private, so callers get an initialised card through create, which takes the same three
    // arguments.
    bool initWithData(const ActiveResData* data, int8_t state, WelfareDaily* page);
    void buildTitle(const ActiveResData* data);

    // A plain pointer that does not keep the page alive; the card must not follow it once the page
    // is gone.
    WelfareDaily* m_page = nullptr;
    int32_t m_activeId = -1;
    int m_index = -1;
    // The node pointers from here on are raw and start null. They hold no reference of their own,
    // so each is usable only while its node is kept alive by a parent or a retain.
    cocos2d::CCSprite* m_bg = nullptr;
    UDButton* m_button = nullptr;
    cocos2d::CCNode* m_caption = nullptr;
    cocos2d::CCNode* m_title = nullptr;
    ClientTradeItemCell* m_item = nullptr;
    cocos2d::CCSprite* m_badge = nullptr;
    cocos2d::CCNode* m_badgeNumber = nullptr;
};

// The page plays three callback roles: data source and delegate for a table, and delegate for a
// page grid. Both widgets call back into this object, so it has to outlive any use they make of
// it.
class WelfareDaily : public ccbClass<WelfareDaily, cocos2d::CCNode>,
                     public cocos2d::extension::CCTableViewDataSource,
                     public cocos2d::extension::CCTableViewDelegate,
                     public UDPageViewGridDelegate {
public:
    static constexpr const char* kClassName = "WelfareDaily";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr int kCardTag = 12306;
    static constexpr int kKeypadTag = 29;
    // The enum has the same 16-bit type as m_way, so a choice converts to the field without
    // narrowing. Zero is not a listed way.
    enum Way : int16_t { kFree = 1, kSilver = 2, kGold = 3 };

    // Shared by the whole program and null by default, so callers check it before use. Being
    // inline, it has one definition however many sources include this header.
    static inline WelfareDaily* openedView = nullptr;

    static WelfareDaily* createCCBNode();
    // The table's start offset for the login cards, and the card it selects (unchanged when none).
    static float startOffset(int count, const int8_t* states, int& selected);
    // The offset an arrow snaps to before it moves by a page.
    static int snapOffset(int offset, bool right);

    void expDataReceived(const AmassExpData& data, int32_t hours);
    void vipGiftGetted();

    void selectBoxCallBack(cocos2d::CCObject* sender);
    void inputBtnClicked();
    // The value is 64 bits wide while the hours fields are int32_t, so anything stored there from
    // it has to fit the smaller type.
    void keyboardCallback(_sKeyBoardData* data, int64_t value);
    void offlineBtnClicked();
    void vipBtnClicked();
    void leftArrowClicked();
    void rightArrowClicked();

    cocos2d::extension::CCTableView* getTable() const { return m_table; }
    // Replaces the pointer only; the table passed in is neither retained nor added to the page by
    // this call.
    void setTable(cocos2d::extension::CCTableView* table) { m_table = table; }
    int getCurSelectCellIdx() const { return m_curSelectCellIdx; }
    void setCurSelectCellIdx(int index) { m_curSelectCellIdx = index; }
    int16_t getWay() const { return m_way; }
    int32_t getOfferedHours() const { return m_offeredHours; }
    int32_t getChosenHours() const { return m_chosenHours; }
    cocos2d::CCNode* getExpLabel() const { return _Exp; }
    cocos2d::CCNode* getExpDescription() const { return _getExpDes; }
    cocos2d::CCNode* getHoursLabel() const { return _expHours; }
    cocos2d::CCNode* getInputLabel() const { return _inputLabel; }
    UDButton* getVipRewardBtn() const { return _vipRewardBtn; }
    UDPageViewGrid* getVipGrid() const { return m_vipGrid; }
    // The shown card of an activity, or null.
    WelfareDailyItem* cardForId(int32_t id) const;

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    // The table asks for cells as they come into view, not all at once, so a given login day may
    // have no card at a given moment. That is why a lookup by activity has to allow for null.
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    // The table's delegate interface requires this and the two scroll callbacks below. Their empty
    // bodies mean that touching a table cell or scrolling triggers nothing through the table
    // itself.
    void tableCellTouched(cocos2d::extension::CCTableView*, cocos2d::extension::CCTableViewCell*) override {}
    void scrollViewDidScroll(cocos2d::extension::CCScrollView*) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView*) override {}

    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    void buildVip();
    void buildOfflineExp();
    void buildLoginRewards();
    void redraw();
    // Unlike the static startOffset, which gets everything through its arguments, this one is an
    // instance method and can read the page's own table and selected index.
    float computeStartOffset();
    // The flag has the same meaning as in snapOffset: true for right, false for left.
    void moveTable(bool right);
    // This handler and the three after it take a bare CCObject pointer, the form of a cocos2d-x
    // object selector. The payload arrives untyped and has to be cast before its data can be read.
    void onRecvActTypeData(cocos2d::CCObject* object);
    void onRecvActData(cocos2d::CCObject* object);
    void onActStateChg(cocos2d::CCObject* object);
    void onAwardGained(cocos2d::CCObject* object);

    // Empty until experience data is stored, which keeps "nothing received yet" apart from data
    // whose amounts are zero. Check it before reading.
    std::optional<AmassExpData> m_exp;
    int32_t m_offeredHours = 0;
    // Starts at 1 while the offered hours start at 0, so do not assume before data arrives that
    // the choice lies within the offer.
    int32_t m_chosenHours = 1;
    // Holds a Way value as a plain int16_t, beginning with the free one; the type itself does not
    // stop other numbers from being stored.
    int16_t m_way = kFree;
    int m_curSelectCellIdx = 0;
    cocos2d::extension::CCTableView* m_table = nullptr;
    UDPageViewGrid* m_vipGrid = nullptr;
    // The layout members from here down are null until assigned, so code that can run before the
    // layout has loaded must test them.
    UDSelectBox* _box1 = nullptr;
    UDSelectBox* _box2 = nullptr;
    UDSelectBox* _box3 = nullptr;
    UDButton* _inputBtn = nullptr;
    UDButton* _vipRewardBtn = nullptr;
    UDButton* _offlineExpBtn = nullptr;
    UDButton* _leftArrow = nullptr;
    UDButton* _rightArrow = nullptr;
    cocos2d::CCNode* _getExpDes = nullptr;
    cocos2d::CCNode* _Exp = nullptr;
    cocos2d::CCNode* _expHours = nullptr;
    cocos2d::CCNode* _inputLabel = nullptr;
};

// Pairs the page with its layout loader; the base template supplies the whole implementation. A
// loader has to be registered before a layout file naming its class is read.
class WelfareDailyLoader : public ccbClassLoader<WelfareDaily, WelfareDailyLoader, cocos2d::extension::CCNodeLoader> {};
