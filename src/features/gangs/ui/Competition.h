// The arena: the hero's ranking, challenges and cool-down, four opponent cards, the result notice
// after a fight, and the rank list and fight records panels that open from it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "gfx/CCSprite.h"
#include "net/messages/GangMessages.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/MyTable.h"

namespace cocos2d {
class CCLabelTTF;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d
class UDButton;

// One opponent card; it keeps the record it shows.
class CompetitionCell : public ccbClass<CompetitionCell, cocos2d::CCNode> {
public:
    static constexpr const char* kClassName = "CompetitionCell";
    // The tags must match those in the layout file, since onNodeLoaded finds the controls by them.
    enum ControlTag { kNameTag = 1, kRankingTag = 2, kEquipScoreTag = 3, kLevelTag = 4, kHeadTag = 5, kFightTag = 6 };

    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    // The card becomes the owner of the record and replaces the one it held.
    void setInfo(std::unique_ptr<PlayerCompetitionRankPojo> record);
    // Borrowed from the card: null before the first record, and no longer valid after the next
    // setInfo.
    const PlayerCompetitionRankPojo* getInfo() const { return m_record.get(); }
    // Does not look at the sender, so it can be called without one.
    void fightClicked(cocos2d::CCObject* sender = nullptr);
    cocos2d::CCLabelTTF* getNameLabel() const { return m_name; }

private:
    // Kept after it is drawn, because fightClicked needs the opponent's id and ranking.
    std::unique_ptr<PlayerCompetitionRankPojo> m_record;
    // These controls belong to the node tree and are null where the layout has no matching one.
    cocos2d::CCLabelTTF* m_name = nullptr;
    cocos2d::CCLabelTTF* m_ranking = nullptr;
    cocos2d::CCLabelTTF* m_equipScore = nullptr;
    cocos2d::CCLabelTTF* m_level = nullptr;
    cocos2d::CCSprite* m_head = nullptr;
    UDButton* m_fightBtn = nullptr;
};

// The arena window. initStatus and setPlayerInfos fill separate parts of it, so either may come
// first, but the cards read the hero's ranking through the singleton and cannot challenge until
// one is set. The status labels come from the layout, while the title and the ranking digits are
// built anew for each status.
class Competition : public ccbClass<Competition, cocos2d::CCSprite>,
                    public once_singleton<Competition>,
                    public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "Competition";
    static constexpr const char* kFolder = "ccb/ccb/";
    // A card's tag is this plus its index, so the four cards carry tags 10 to 13.
    static constexpr int kCardTag = 10;
    static constexpr int kCards = 4;
    // The property number that makes propertyChanged redraw the merit; other numbers are ignored.
    static constexpr int kMeritProperty = 47;
    static constexpr int kHelpId = 12;
    // Tags of the buttons in the layout. buttonClicked switches on them, so a changed value needs
    // the same change in the layout.
    enum Button { kRecords = 0, kRanks = 1, kHelp = 2, kMeritShop = 3, kNewOpponents = 4, kAddTimes = 5,
                  kClearCold = 6, kClose = 7 };

    // Made from its layout; asks for the hero's standing and the opponents.
    static Competition* createFromLayout();
    ~Competition() override;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onExit() override;
    // Returns true wherever the touch lands, so the arena claims it.
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return true; }

    // coldEndMs is the moment the cool-down ends, not its length; a moment already past starts no
    // countdown.
    void initStatus(int32_t titleId, int32_t ranking, int32_t leftTimes, int32_t addPrice, int64_t coldEndMs,
                    int32_t clearPrice);
    // Reorders the vector and moves the shown records out of it, so the caller must not read those
    // entries afterwards.
    void setPlayerInfos(std::vector<std::unique_ptr<PlayerCompetitionRankPojo>>& players);
    void setLeftCompetitionTimes(int32_t left, int32_t price);
    // Besides showing the price, this ends a running cool-down.
    void resetClearTimeCost(int32_t price);
    void buttonClicked(cocos2d::CCObject* sender);
    void timerTick(float dt);

    int32_t getMyRanking() const { return m_myRanking; }
    // Changes the number sent with a challenge, not the digits on screen; those are redrawn by
    // initStatus.
    void setMyRanking(int32_t ranking) { m_myRanking = ranking; }
    int getColdSeconds() const { return m_coldSeconds; }
    CompetitionCell* cellAtIndex(int index) const;
    cocos2d::CCLabelTTF* label(const char* member) const;
    cocos2d::CCNode* getColdTipNode() const { return m_coldTipNode; }

private:
    void propertyChanged(cocos2d::CCObject* object);
    void showMerit();
    void showCold();
    void openPanel(cocos2d::CCNode* panel);

    // -1 until a ranking is set; while it is negative the cards send no challenge.
    int32_t m_myRanking = -1;
    // Whole seconds left of the cool-down, 0 when there is none.
    int m_coldSeconds = 0;
    // True while timerTick is scheduled. It has to change together with the schedule, because
    // initStatus relies on it to decide whether to start the timer.
    bool m_timerOn = false;
    // Indexed by the StatusLabel enum of the source file; a slot is null if the layout lacks that
    // label.
    cocos2d::CCLabelTTF* m_labels[5] = {};
    cocos2d::CCNode* m_coldTipNode = nullptr;
    cocos2d::CCNode* m_leftTimesNode = nullptr;
    // Made by initStatus, not bound from the layout, and replaced at its next call.
    cocos2d::CCNode* m_title = nullptr;
    cocos2d::CCNode* m_rankingDigits = nullptr;
};

// The short notice after an arena fight: the result, the new ranking and its move; gone after 5 s.
class CompetitionResult : public ccbClass<CompetitionResult, cocos2d::CCNode>, public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "CompetitionResult";
    static constexpr int kRootTag = 48;
    static constexpr int kSeconds = 5;

    static CompetitionResult* createFromLayout();
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return true; }

    // Meant for one call per notice, since each call adds digits and a sign. The record is read
    // during the call and not kept.
    void setRecord(const PlayerCompetitionRecordPojo& record);
    void tick(float dt);
    void closeClicked(cocos2d::CCObject* sender = nullptr);
    int getCountdown() const { return m_countdown; }
    const std::string& getMoveSign() const { return m_moveSign; }
    UDButton* getButton() const { return m_button; }

private:
    // Lowered by tick once a second; the tick that finds 1 removes the notice.
    int m_countdown = kSeconds;
    // The frame name of the ranking's move, empty until setRecord.
    std::string m_moveSign;
    cocos2d::CCSprite* m_resultSign = nullptr;
    cocos2d::CCLabelTTF* m_timer = nullptr;
    UDButton* m_button = nullptr;
};

// A row of the rank list or the fight records: background, selection, labels made on first use.
class CompetitionRow : public cocos2d::extension::CCTableViewCell {
public:
    static constexpr float kWidth = 560;
    static constexpr float kHeight = 68;
    static CompetitionRow* create();
    bool init() override;
    // Does nothing if the row already has a background for this state, so repeated calls are
    // cheap.
    void changeSelectedState(bool selected);
    bool isSelected() const { return m_selected; }
    // The label at a place, made on first use.
    cocos2d::CCLabelTTF* labelAt(int slot, float x, float size);
    // The sprite at a place, made on first use; an empty frame name hides it.
    void showSprite(int slot, float x, const char* frame);
    // The name last asked for, even if no such frame was found and the sprite is hidden.
    const std::string& spriteFrame(int slot) const { return m_frames[slot]; }
    // The player the row shows, -1 for a new row. setRankRow leaves the row as it is when the id
    // matches.
    int32_t shownId = -1;
    int64_t shownTime = -1;

private:
    bool m_selected = false;
    cocos2d::extension::CCScale9Sprite* m_background = nullptr;
    // Filled by labelAt as columns are needed; unused slots stay null.
    cocos2d::CCLabelTTF* m_labels[6] = {};
    cocos2d::CCSprite* m_sprites[3] = {};
    std::string m_frames[3];
};

// The arena rank list: the hero's own entry pinned above the leading players.
class CompetitionRank : public cocos2d::extension::CCScale9Sprite,
                        public once_singleton<CompetitionRank>,
                        public cocos2d::extension::CCTableViewDataSource,
                        public MyTableDelegate,
                        public UIHandleTouchDelegate {
public:
    static CompetitionRank* create();
    bool initPanel();
    // The first record must be the hero's own. The others are listed in the order given, as
    // nothing sorts them here. An accepted vector is left empty.
    void showRank(std::vector<std::unique_ptr<PlayerCompetitionRankPojo>>& records);
    static void setRankRow(CompetitionRow* row, const PlayerCompetitionRankPojo& record);

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                           unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void myTableCellSelected(cocos2d::extension::CCTableViewCell* cell, bool selected) override;
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return true; }

    CompetitionRow* getOwnRow() const { return m_own; }
    // Does not include the hero's own entry, which showRank takes out.
    const std::vector<std::unique_ptr<PlayerCompetitionRankPojo>>& getRecords() const { return m_records; }
    MyTable* getTable() const { return m_table; }

private:
    void closeClicked(cocos2d::CCObject* sender);
    std::vector<std::unique_ptr<PlayerCompetitionRankPojo>> m_records;
    // Set by the first answer with entries; later answers are then ignored.
    bool m_shown = false;
    // Null until showRank makes it; a child of the panel, not one of the table's cells.
    CompetitionRow* m_own = nullptr;
    MyTable* m_table = nullptr;
};

// The hero's arena fights, newest first.
class CompetitionReport : public cocos2d::extension::CCScale9Sprite,
                          public once_singleton<CompetitionReport>,
                          public cocos2d::extension::CCTableViewDataSource,
                          public MyTableDelegate,
                          public UIHandleTouchDelegate {
public:
    static CompetitionReport* create();
    bool initPanel();
    // Accepts the records in any order and sorts them itself. An accepted vector is left empty.
    void showReport(std::vector<std::unique_ptr<PlayerCompetitionRecordPojo>>& records);
    // Needs no panel: it works from the row, the record and the current hero's name, which is left
    // blank if there is no hero.
    static void setReportRow(CompetitionRow* row, const PlayerCompetitionRecordPojo& record);

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table,
                                                           unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    void myTableCellSelected(cocos2d::extension::CCTableViewCell* cell, bool selected) override;
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return true; }

    const std::vector<std::unique_ptr<PlayerCompetitionRecordPojo>>& getRecords() const { return m_records; }
    MyTable* getTable() const { return m_table; }

private:
    void closeClicked(cocos2d::CCObject* sender);
    // The table's cell index is an index into this vector, so a change of order or size needs a
    // reload of the table.
    std::vector<std::unique_ptr<PlayerCompetitionRecordPojo>> m_records;
    bool m_shown = false;
    MyTable* m_table = nullptr;
};

// The base loader follows the node type: the arena is a CCSprite and takes the sprite loader,
// while the card and the result notice are plain nodes and take the node loader.
class CompetitionLoader : public ccbClassLoader<Competition, CompetitionLoader, cocos2d::extension::CCSpriteLoader> {};
class CompetitionCellLoader : public ccbClassLoader<CompetitionCell, CompetitionCellLoader, cocos2d::extension::CCNodeLoader> {};
class CompetitionResultLoader
    : public ccbClassLoader<CompetitionResult, CompetitionResultLoader, cocos2d::extension::CCNodeLoader> {};
