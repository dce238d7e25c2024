// The mentor's dialog for dismissing a student: the hero's students as the server lists them;
// the chosen one is dismissed with the button, and leaves the list when the server says so.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/CCTouchDelegateProtocol.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "gfx/CCSprite.h"
#include "net/messages/SocialMessages.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/CBTableView.h"

// A forward declaration is enough here, as the class holds only pointers to it; code that uses its
// members needs the full type.
class CellNodeIter;

// The dialog is at once the laid-out sprite, a touch handler, the table's source of rows and its
// delegate. The cocos2d-x touch dispatcher retains a registered delegate, so a registration left
// in place would keep the dialog alive after it leaves the screen.
class ExileStudent : public ccbClass<ExileStudent, cocos2d::CCSprite>,
                     public cocos2d::CCTargetedTouchDelegate,
                     public cocos2d::extension::CCTableViewDataSource,
                     public CBTableViewDelegate {
public:
    static constexpr const char* kClassName = "ExileStudent";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr int kTag = 10022;
    static constexpr int kRowTag = 1;
    static constexpr int kTouchPriority = -128;
    // Lower numbers are served first in cocos2d-x, so a handler at -129 is offered a touch before
    // one at -128. Keep this value below kTouchPriority.
    static constexpr int kTableTouchPriority = -129;
    static constexpr int kCloseSound = 18;
    static constexpr const char* kHighlightFrame = "all_text_bg03.png";
    static constexpr const char* kPlainFrame = "all_text_bg02.png";

    static ExileStudent* createDialog();
    ~ExileStudent() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    // For a targeted delegate, returning true claims the touch, and only a claimed touch has its
    // later phases delivered.
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    // Takes the students over.
    void initSelf(std::vector<std::unique_ptr<FireStuInfo>>& students);
    void removeStudent(const FireStuInfo& student);
    const FireStuInfo* getStudent(int index) const;
    void menuItemOption(cocos2d::CCObject* sender = nullptr);
    void close(cocos2d::CCObject* sender = nullptr);

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void tableCellTouched(cocos2d::extension::CCTableView* table, cocos2d::extension::CCTableViewCell* cell) override;
    // The scroll delegate interface requires both callbacks, but the dialog does nothing on
    // scrolling or zooming.
    void scrollViewDidScroll(cocos2d::extension::CCScrollView* view) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView* view) override {}

    size_t studentCount() const { return m_students.size(); }
    int getChosenIndex() const { return m_chosen; }
    CBTableView* getTable() const { return m_table; }

private:
    CellNodeIter* m_template = nullptr;
    cocos2d::CCNode* m_centerLayer = nullptr;
    cocos2d::CCNode* m_buttons = nullptr;
    cocos2d::CCNode* m_close = nullptr;
    CBTableView* m_table = nullptr;
    // Owns the records: erasing an entry destroys its FireStuInfo, so a raw pointer or reference
    // to it must not be used afterwards.
    std::vector<std::unique_ptr<FireStuInfo>> m_students;
    // Starts at 0 even while the list is empty, so compare it with studentCount() before using it
    // as an index.
    int m_chosen = 0;
    CellNodeIter* m_highlighted = nullptr;
    cocos2d::CCSprite* m_highlight = nullptr;
    cocos2d::CCNode* m_plain = nullptr;
};

class ExileStudentLoader : public ccbClassLoader<ExileStudent, ExileStudentLoader, cocos2d::extension::CCSpriteLoader> {};
