// The member page of the gang window (quit or dissolve, join requests, the member actions), the
// join-request window, and the rows of both lists.
#pragma once
#include <string>

#include "app/AlertMsg.h"
#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "features/gangs/ui/MyGang.h"
#include "gfx/CCSprite.h"
#include "net/records/GangRecords.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
// Forward declarations are enough because the header holds only pointers to these classes; code
// that calls a method on a returned label, sprite or button must include that class's own header.
// The member and join-request records are held by value, so their full definitions come from
// GangRecords.h.
class CCLabelTTF;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d
class ScrollIndicator;
class UDButton;

namespace ganglayout {
// The row background of both lists, selected or not, kept at 0.99 by 0.9 of the row.
void showRowBackground(cocos2d::CCNode* holder, cocos2d::extension::CCScale9Sprite*& background, bool selected);
}

// A row that holds its own GangMemberPojo instead of an index into a list, so what it shows does
// not depend on where the list keeps that record.
class GangMemberCell : public ccbClass<GangMemberCell, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "GangMemberCell";

    static GangMemberCell* createWithData(const GangMemberPojo& member);
    bool initWithData(const GangMemberPojo& member);
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    // In cocos2d the base onEnter and onExit are what pass the call on to the children, so both
    // overrides have to call theirs; without that the labels under the row would not count as
    // running.
    void onEnter() override;
    void onExit() override;

    void setSlected(bool selected);
    bool getIsSelect() const { return m_selected; }
    // Returns a reference to the row's own record, not a copy. Take a copy before doing anything
    // that may release the row or fill it with another member.
    const GangMemberPojo& getMemberData() const { return m_member; }
    // The label getters return null until the layout has assigned the member of that name, so
    // callers check before use.
    cocos2d::CCLabelTTF* getPostLabel() const { return m_jobLab; }
    cocos2d::CCLabelTTF* getOnlineLabel() const { return m_onLineLab; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_nameLab; }

private:
    // Takes a CCObject* because that is the shape callfuncO_selector needs for a notification
    // handler; another parameter list would not convert.
    void postChanged(cocos2d::CCObject* object);
    void showPost();

    GangMemberPojo m_member;
    bool m_selected = false;
    cocos2d::CCNode* m_bg = nullptr;
    cocos2d::extension::CCScale9Sprite* m_background = nullptr;
    cocos2d::CCLabelTTF* m_nameLab = nullptr;
    cocos2d::CCLabelTTF* m_careerLab = nullptr;
    cocos2d::CCLabelTTF* m_levelLab = nullptr;
    cocos2d::CCLabelTTF* m_buildLab = nullptr;
    cocos2d::CCLabelTTF* m_jobLab = nullptr;
    cocos2d::CCLabelTTF* m_onLineLab = nullptr;
};

// The counterpart of GangMemberCell for a join request. It also keeps the player's id in a field
// of its own, beside the request.
class GangApplyCell : public ccbClass<GangApplyCell, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "GangApplyCell";

    static GangApplyCell* createWithData(const JoinRequest& request);
    bool initWithData(const JoinRequest& request);
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

    void setSlected(bool selected);
    bool getIsSelect() const { return m_selected; }
    const JoinRequest& getApplyInfo() const { return m_request; }
    int32_t getPlayerId() const { return m_playerId; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_nameLab; }
    cocos2d::CCLabelTTF* getRequestLabel() const { return m_requestInfo; }

private:
    JoinRequest m_request;
    // Stays -1 until a request has been put in, so -1 from getPlayerId means that the row has no
    // applicant yet.
    int32_t m_playerId = -1;
    bool m_selected = false;
    cocos2d::CCNode* m_bg = nullptr;
    cocos2d::extension::CCScale9Sprite* m_background = nullptr;
    cocos2d::CCLabelTTF* m_nameLab = nullptr;
    cocos2d::CCLabelTTF* m_careerLab = nullptr;
    cocos2d::CCLabelTTF* m_levelLab = nullptr;
    cocos2d::CCLabelTTF* m_requestInfo = nullptr;
};

// The page is data source and delegate of its table in one object, so the table refers back to the
// page and must not be used after the page is gone.
class MyGang_member : public ccbClass<MyGang_member, MyGangSegView>,
                      public once_singleton<MyGang_member>,
                      public cocos2d::extension::CCTableViewDataSource,
                      public cocos2d::extension::CCTableViewDelegate,
                      public AlertViewDelegate {
public:
    static constexpr const char* kClassName = "MyGang_member";
    // The four tags double as indexes into m_buttons. A fifth button needs a new tag, a longer
    // array and a higher bound in button(), all changed together.
    static constexpr int kPreviousTag = 0;
    static constexpr int kNextTag = 1;
    static constexpr int kQuitTag = 2;
    static constexpr int kApplyTag = 3;
    enum AlertTag { kDissolveAlert = 0, kQuitAlert = 1, kKickAlert = 2 };
    // The values are written out and have gaps, so give a new entry its own number: one placed
    // after kQuit without a value would silently become 5. The int8_t base keeps each value in one
    // byte.
    enum Operation : int8_t { kAcceptJoin = 1, kRefuseJoin = 2, kQuit = 4, kKickOut = 7, kDissolve = 10 };
    // Has the same value as MyGang_offer::kMasterPost, but the two are separate constants, so a
    // change to one must be made to the other.
    static constexpr int kMasterPost = 4;
    // Among children of one parent cocos2d draws the higher z later, so a child added at 20 covers
    // one added at 10.
    static constexpr int kOfferZ = 20;
    static constexpr int kMenuZ = 10;

    static MyGang_member* createFromLayout();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;

    // Static, so it can be called when no page exists; for the same reason it cannot read m_page,
    // and the caller has to name the page wanted.
    static void requestMemberListByPage(int page);
    void KickOutMember(int32_t memberId);
    // Opens (or re-fills) the post dialog on the selected member.
    void setOfferByMemberId(int32_t memberId);
    void openApplyView();
    void buttonClicked(cocos2d::CCObject* sender);
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;
    // The gang member menu of the selected row closed: the row is deselected.
    void memberMenuClosed();

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                           unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    // The table's delegate interface asks for both scroll callbacks; the bodies are empty because
    // nothing on the page depends on the scroll offset.
    void scrollViewDidScroll(cocos2d::extension::CCScrollView*) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView*) override {}

    int getPage() const { return m_page; }
    int getPageCount() const { return m_pageCount; }
    int32_t getSelectedId() const { return m_selectedId; }
    // The range test comes before the array access: tag 3 gives the last slot, while -1 or 4 gives
    // null instead of reading outside the array. A slot whose button was not assigned is null as
    // well.
    UDButton* button(int tag) const { return tag >= 0 && tag < 4 ? m_buttons[tag] : nullptr; }
    cocos2d::CCLabelTTF* getQuitLabel() const { return m_quitLab; }
    cocos2d::CCLabelTTF* getPageLabel() const { return m_pageLab; }
    cocos2d::extension::CCTableView* getTable() const { return m_table; }
    // Looks up by member id, not by row number. A table view keeps cells just for the rows in
    // sight, so a listed member may have no cell at the moment.
    GangMemberCell* cellOfMember(int32_t memberId) const;

private:
    void listChanged(cocos2d::CCObject* object);
    void refresh();
    void showQuitText();
    bool heroIsMaster() const;

    // Pages count from 1. With both values at 1 the page is first and last at once until other
    // numbers are set.
    int m_page = 1;
    int m_pageCount = 1;
    // The selection is kept as an id, with -1 for none, and not as a cell pointer, because a table
    // view hands its cells on to other rows while it scrolls.
    int32_t m_selectedId = -1;
    cocos2d::extension::CCTableView* m_table = nullptr;
    cocos2d::CCLabelTTF* m_pageLab = nullptr;
    cocos2d::CCLabelTTF* m_quitLab = nullptr;
    UDButton* m_buttons[4] = {};
};

class MyGang_applyList : public ccbClass<MyGang_applyList, cocos2d::CCSprite>,
                         public once_singleton<MyGang_applyList>,
                         public cocos2d::extension::CCTableViewDataSource,
                         public cocos2d::extension::CCTableViewDelegate,
                         public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "MyGang_applyList";
    static constexpr int kPreviousTag = 0;
    static constexpr int kNextTag = 1;
    // kFirstAnswer and kSecondAnswer name places in the menu, not accepting or refusing. That they
    // equal kAcceptJoin and kRefuseJoin, 1 and 2, is no reason to send a choice as an operation.
    enum Choice { kViewDetails = 0, kFirstAnswer = 1, kSecondAnswer = 2, kPrivateChat = 3 };

    static MyGang_applyList* createFromLayout();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    // In cocos2d the result decides who owns the touch: true claims it together with its later
    // moves and its end, false leaves it to other handlers.
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    static void requestApplyListByPage(int page);
    void buttonClicked(cocos2d::CCObject* sender);
    // Takes a plain int, so a value outside Choice can reach it and has to be allowed for.
    void menuChosen(int choice);
    void menuClosed();

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                           unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(cocos2d::extension::CCScrollView*) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView*) override {}

    int getPage() const { return m_page; }
    int getPageCount() const { return m_pageCount; }
    int32_t getSelectedId() const { return m_selectedId; }
    cocos2d::extension::CCTableView* getTable() const { return m_table; }
    ScrollIndicator* getScrollIndicator() const { return m_indicator; }
    GangApplyCell* cellOfApplicant(int32_t playerId) const;

private:
    void listChanged(cocos2d::CCObject* object);
    void refresh();
    void closeClicked(cocos2d::CCObject* sender);

    int m_page = 1;
    int m_pageCount = 1;
    int32_t m_selectedId = -1;
    cocos2d::extension::CCTableView* m_table = nullptr;
    ScrollIndicator* m_indicator = nullptr;
    UDButton* m_close = nullptr;
    cocos2d::CCLabelTTF* m_pageLab = nullptr;
    // Just the two paging buttons, indexed by kPreviousTag and kNextTag; the close button has no
    // tag here and is kept in m_close.
    UDButton* m_buttons[2] = {};
};

// The loaders have no code of their own: the template gets the node class, the loader itself and
// the base loader. The base loader has to suit the node's base class, here a plain CCNode.
class GangMemberCellLoader : public ccbClassLoader<GangMemberCell, GangMemberCellLoader, cocos2d::extension::CCNodeLoader> {};
class GangApplyCellLoader : public ccbClassLoader<GangApplyCell, GangApplyCellLoader, cocos2d::extension::CCNodeLoader> {};
class MyGang_memberLoader : public ccbClassLoader<MyGang_member, MyGang_memberLoader, cocos2d::extension::CCNodeLoader> {};
// The window derives from CCSprite, so its loader builds on CCSpriteLoader, which knows the sprite
// properties in a layout; CCNodeLoader would reject them as unexpected.
class MyGang_applyListLoader
    : public ccbClassLoader<MyGang_applyList, MyGang_applyListLoader, cocos2d::extension::CCSpriteLoader> {};
