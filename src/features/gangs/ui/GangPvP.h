// The gang battle's two server-pushed lists: the gangs signed up, and the battle's score table.
// While either is on screen the gang window is hidden.
#pragma once
#include <memory>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "gfx/CCSprite.h"
#include "net/records/GangRecords.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
}
class UDButton;

// One gang's row in the sign-up list. The label fields start null and are bound by layout name
// through onAssignCCBMemberVariable while the layout loads, so they are of no use before that.
class GangPvPListCell : public ccbClass<GangPvPListCell, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "GangPvPListCell";
    // The record is borrowed. The cell has label fields only and none for the record, so what it
    // shows has to be copied into the labels during initWithData.
    static GangPvPListCell* createWithData(const GangPojo* gang);
    bool initWithData(const GangPojo* gang);
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    cocos2d::CCLabelTTF* getCountLabel() const { return m_numLab; }

private:
    cocos2d::CCLabelTTF* m_gangNameLab = nullptr;
    cocos2d::CCLabelTTF* m_level = nullptr;
    cocos2d::CCLabelTTF* m_bossNameLab = nullptr;
    cocos2d::CCLabelTTF* m_numLab = nullptr;
};

class GangPvPResultCell : public ccbClass<GangPvPResultCell, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "GangPvPResultCell";
    static GangPvPResultCell* createWithData(const GangPojo* gang, int rank);
    bool initWithData(const GangPojo* gang, int rank);
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    // The medal's frame while one shows, else "".
    std::string medalShown() const;
    cocos2d::CCLabelTTF* getRankLabel() const { return m_rank; }

private:
    cocos2d::CCLabelTTF* m_rank = nullptr;
    cocos2d::CCLabelTTF* m_gangNameLab = nullptr;
    cocos2d::CCLabelTTF* m_level = nullptr;
    cocos2d::CCLabelTTF* m_numLab = nullptr;
    cocos2d::CCLabelTTF* m_score = nullptr;
    cocos2d::CCLabelTTF* m_fightPower = nullptr;
    cocos2d::CCSprite* m_medal = nullptr;
    // Kept as text for medalShown, because a cocos2d sprite holds a texture and a rectangle and
    // not the name of the frame it was made from. It has to change together with m_medal.
    std::string m_medalFrame;
};

// What both windows share: the close button, the held gangs, the table, hiding the gang window.
class GangBattleListBase : public cocos2d::CCSprite,
                           public cocos2d::extension::CCBSelectorResolver,
                           public cocos2d::extension::CCBMemberVariableAssigner,
                           public cocos2d::extension::CCNodeLoaderListener,
                           public UIHandleTouchDelegate,
                           public cocos2d::extension::CCTableViewDataSource {
public:
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    // Both resolvers answer null, so a layout cannot wire a button here by selector name. m_close
    // and closeClicked, which has the signature of a menu handler, serve the close button instead.
    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject*, const char*) override { return nullptr; }
    cocos2d::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(cocos2d::CCObject*, const char*) override {
        return nullptr;
    }
    // CocosBuilder calls this for a node after its children have been read, so the members bound
    // by name can be used here, while in the constructor they are still null.
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    // Takes the records over; the handler's list is left empty.
    void initWithData(std::vector<std::unique_ptr<GangPojo>>& gangs);
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    // tableCellAtIndex is the data source call left open here. That keeps this base abstract, and
    // each window supplies its own kind of row.
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    const std::vector<std::unique_ptr<GangPojo>>& getGangs() const { return m_gangs; }
    cocos2d::extension::CCTableView* getTable() const { return m_table; }

protected:
    static constexpr int kRowTag = 1;
    void closeClicked(cocos2d::CCObject* sender);
    // The window owns the records and frees them when it is destroyed, so a raw GangPojo pointer
    // taken from here must not be kept past that.
    std::vector<std::unique_ptr<GangPojo>> m_gangs;
    cocos2d::extension::CCTableView* m_table = nullptr;
    UDButton* m_close = nullptr;
};

// once_singleton is instantiated per class, so this window and GangPvPResult have separate
// singletons, and the presence of one says nothing about the other.
class GangPvPList : public GangBattleListBase, public once_singleton<GangPvPList> {
public:
    static constexpr const char* kClassName = "GangPvPList";
    CREATE_FUNC(GangPvPList)
    static GangPvPList* createWithData(std::vector<std::unique_ptr<GangPojo>>& gangs);
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                           unsigned int idx) override;
};

class GangPvPResult : public GangBattleListBase, public once_singleton<GangPvPResult> {
public:
    static constexpr const char* kClassName = "GangPvPResult";
    CREATE_FUNC(GangPvPResult)
    static GangPvPResult* createWithData(std::vector<std::unique_ptr<GangPojo>>& gangs);
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                           unsigned int idx) override;
};

class GangPvPListCellLoader : public ccbClassLoader<GangPvPListCell, GangPvPListCellLoader, cocos2d::extension::CCNodeLoader> {};
class GangPvPResultCellLoader
    : public ccbClassLoader<GangPvPResultCell, GangPvPResultCellLoader, cocos2d::extension::CCNodeLoader> {};
// The loader base has to match the node base: the windows are sprites and take CCSpriteLoader, the
// cells are plain nodes and take CCNodeLoader, which does not know the sprite properties a layout
// can hold.
class GangPvPListLoader : public ccbClassLoader<GangPvPList, GangPvPListLoader, cocos2d::extension::CCSpriteLoader> {};
class GangPvPResultLoader : public ccbClassLoader<GangPvPResult, GangPvPResultLoader, cocos2d::extension::CCSpriteLoader> {};
