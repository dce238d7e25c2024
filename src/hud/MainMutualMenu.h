// The small bar at the upper left of the main page with two tabs, task and team, above the
// quest/team box that lists the hero's quests or the team's members. Bar and box slide out to
// the left together and back in.
#pragma once
#include <functional>

#include "core/CCNode.h"

class UDButton;

// What the bar needs of the quest/team box (the quest folder's window implements it).
class TeamTaskBox {
public:
    virtual ~TeamTaskBox() = default;
    virtual void openTaskList() = 0;
    virtual void openTeamList() = 0;
    virtual void setTaskCellHighlight(int index) = 0;
};

class MainMutualMenu : public cocos2d::CCNode {
public:
    static constexpr const char* kTaskFrame = "hud_task.png";
    static constexpr const char* kTaskSelectedFrame = "hud_task_selected.png";
    static constexpr const char* kTeamFrame = "hud_team.png";
    static constexpr const char* kTeamSelectedFrame = "hud_team_selected.png";
    static constexpr float kBarDrop = 210;
    static constexpr float kBoxDrop = 35;
    static constexpr float kHiddenX = -300;
    static constexpr float kSetHiddenX = -260;
    static constexpr float kSpeed = 1000;
    static constexpr float kEaseRate = 2;
    static constexpr float kSetHiddenSeconds = 1.0f / 3;
    enum Page { kTeamPage = 0, kTaskPage = 1 };

    // Makes the quest/team box; set by the folder that builds it. Without one the bar slides alone.
    using BoxMaker = std::function<cocos2d::CCNode*()>;
    static void setBoxMaker(BoxMaker maker) { boxMaker() = std::move(maker); }

    CREATE_FUNC(MainMutualMenu)
    ~MainMutualMenu() override;
    bool init() override;
    void onEnter() override;
    // The box goes into the page beside the bar, where the bar is placed.
    void attachBox(cocos2d::CCNode* page);

    void open();
    void close();
    bool isOpen() const { return m_open; }
    void setHided(bool hide, bool animated);
    void switchToPage(int page);
    void setTaskHighlight(int index);
    int getCurWinIdx() const { return m_current == m_teamBtn ? 0 : 1; }
    void buttonCliked(cocos2d::CCObject* sender);

    UDButton* getTaskBtn() const { return m_taskBtn; }
    UDButton* getTeamBtn() const { return m_teamBtn; }
    UDButton* getCurrentBtn() const { return m_current; }
    cocos2d::CCNode* getTeamTaskWin() const { return m_box; }

private:
    static BoxMaker& boxMaker();
    void slide(cocos2d::CCNode* node, float x, float seconds);

    UDButton* m_taskBtn = nullptr;  // children
    UDButton* m_teamBtn = nullptr;
    UDButton* m_current = nullptr;
    cocos2d::CCNode* m_box = nullptr;  // retained: it lives in the page, beside the bar
    bool m_open = true;
};
