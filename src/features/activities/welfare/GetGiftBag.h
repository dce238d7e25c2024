// Gift codes: the hub's page that takes a code and lists the kinds of code gift bags with their
// contents, and the small code dialog the window opener shows. The server judges every code.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "net/messages/ActivityMessages.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDPageViewGrid.h"

namespace cocos2d {
namespace extension {
class CCEditBox;
class CCScrollView;
}  // namespace extension
}  // namespace cocos2d
class BagItemCell;
class UDButton;
class UDTextView;

namespace giftcode {
// The code as typed, when the Part's rule lets it go: not empty, and short enough for the
// protocol's 16-bit length to carry it whole.
bool sendable(const std::string& code);
// Sends the code when it is sendable; true when it went.
bool submit(const std::string& code);
}  // namespace giftcode

class GetGiftBag;

class GetGiftBagItem : public cocos2d::CCNode {
public:
    static constexpr float kWidth = 150;
    static constexpr float kHeight = 170;
    static GetGiftBagItem* create(const ActivityCodeInfo* record, GetGiftBag* page);

    cocos2d::CCSprite* getBg() const { return m_bg; }
    void setBg(cocos2d::CCSprite* bg) { m_bg = bg; }
    BagItemCell* getCell() const { return m_cell; }
    void setCell(BagItemCell* cell) { m_cell = cell; }
    cocos2d::CCNode* getTitle() const { return m_title; }
    void setTitle(cocos2d::CCNode* title) { m_title = title; }
    int getIdx() const { return m_idx; }
    void setIdx(int idx) { m_idx = idx; }
    const ActivityCodeInfo* getRecord() const { return m_record; }

    void setSelected(bool selected);
    void GiftBagClicked();

private:
    bool initWithRecord(const ActivityCodeInfo* record, GetGiftBag* page);

    const ActivityCodeInfo* m_record = nullptr;  // owned by the page
    GetGiftBag* m_page = nullptr;
    cocos2d::CCSprite* m_bg = nullptr;
    BagItemCell* m_cell = nullptr;
    cocos2d::CCNode* m_title = nullptr;
    int m_idx = -1;
};

class GetGiftBag : public ccbClass<GetGiftBag, cocos2d::CCNode>, public UDPageViewGridDelegate {
public:
    static constexpr const char* kClassName = "GetGiftBag";
    static constexpr const char* kFolder = "ccb/ccb/";
    using Records = std::vector<std::unique_ptr<ActivityCodeInfo>>;

    static inline GetGiftBag* openedView = nullptr;

    static GetGiftBag* createCCBNode();

    // The server's bag list; the page keeps the records.
    void updateAfterData(Records& records);
    void updatePageCell(int index);
    void ExchangeGift();

    int getSelectedIndex() const { return m_selected; }
    const Records& getRecords() const { return m_records; }
    cocos2d::extension::CCScrollView* getBagView() const { return m_bagView; }
    UDPageViewGrid* getGrid() const { return m_grid; }
    UDTextView* getTextView() const { return _textView; }
    GetGiftBagItem* bagAt(int index) const;

    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    const ActivityCodeInfo* selectedRecord() const;

    Records m_records;
    int m_selected = -1;
    cocos2d::extension::CCScrollView* m_bagView = nullptr;
    cocos2d::CCNode* m_row = nullptr;
    UDPageViewGrid* m_grid = nullptr;
    UDTextView* _textView = nullptr;
    cocos2d::CCNode* _attention = nullptr;
    UDButton* _exchangeGift = nullptr;
};

class GetGiftBagLoader : public ccbClassLoader<GetGiftBag, GetGiftBagLoader, cocos2d::extension::CCNodeLoader> {};

class ActiveCode : public ccbClass<ActiveCode, cocos2d::CCNode>, public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "ActiveCode";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr int kWindowType = 18;

    // Window type 18 reads the dialog's layout once this is registered.
    static void registerLoader();

    void clickSureBtn();
    void close();
    cocos2d::extension::CCEditBox* getEditBox() const { return m_editBox; }

    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch*, cocos2d::CCEvent*) override {}

    void onEnter() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;

private:
    cocos2d::extension::CCEditBox* m_editBox = nullptr;
    UDButton* m_sure = nullptr;
    UDButton* m_cancel = nullptr;
};

class ActiveCodeLoader : public ccbClassLoader<ActiveCode, ActiveCodeLoader, cocos2d::extension::CCNodeLoader> {};
