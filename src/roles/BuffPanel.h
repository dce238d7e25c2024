// The hero's buffs as a draggable list: each row a buff's picture counting its time down, its
// name, level and text. The rows follow the skill centre's showing list.
#pragma once
#include <cstdint>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/ListCell.h"
#include "ui/widgets/PanelStyleOne.h"

namespace cocos2d {
class CCLabelTTF;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d
class Buff;
class ListView;
class StrokeLabel;

// Holds an end time and shows what is left of it when updateTimer is called; it has no schedule of
// its own.
class BuffIcon : public ccbClass<BuffIcon, cocos2d::CCSprite> {
public:
    // Also the initial end time, so an icon that was given no duration does not run out.
    static constexpr int64_t kForever = -1;
    // An update blinks from 9 seconds left down to 0, both included.
    static constexpr int kBlinkSeconds = 9;
    static constexpr unsigned char kBlinkOpacity = 150;
    // Has to stay below BuffPanel::kUpdateSeconds, or one blink would run into the next and not be
    // seen to end.
    static constexpr float kBlinkHold = 0.5f;

    bool init() override;
    int getBuffId() const { return m_buffId; }
    void setBuffId(int id) { m_buffId = id; }
    // Seconds from now; kForever for a buff without end.
    void setDuration(int64_t seconds);
    // False once the time is over.
    bool updateTimer();
    // Ends one blink; called by the action that updateTimer starts.
    void recoverColor();
    cocos2d::CCLabelTTF* getTimeLabel() const { return m_time; }

private:
    int m_buffId = 0;
    // In seconds of the clock nowSeconds reads, not in the server's milliseconds.
    int64_t m_endTime = kForever;
    cocos2d::CCLabelTTF* m_time = nullptr;  // a child
};

// A list row whose members are filled by name from the ccb layout and are null until then. Its
// height follows its description.
class BuffPanelCell : public ccbClass<BuffPanelCell, ListCell> {
public:
    static constexpr const char* kClassName = "BuffPanelCell";
    static constexpr const char* kFolder = "ccb/ccb";
    // A text 40 high still gives a row of 96, one 130 high a row of 130.
    static constexpr float kMinHeight = 96;
    // Children with this tag stay where they are when the row's height changes.
    static constexpr int kKeepTag = 1;

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    BuffIcon* getIcon() const { return m_icon; }
    StrokeLabel* getName() const { return m_name; }
    cocos2d::CCLabelTTF* getLevel() const { return m_level; }
    cocos2d::CCLabelTTF* getTime() const { return m_timeLabel; }
    cocos2d::CCLabelTTF* getDescriptionLabel() const { return m_description; }
    void setDescription(const std::string& text) override;

private:
    BuffIcon* m_icon = nullptr;
    StrokeLabel* m_name = nullptr;
    cocos2d::CCLabelTTF* m_level = nullptr;
    cocos2d::CCLabelTTF* m_timeLabel = nullptr;
    cocos2d::CCLabelTTF* m_description = nullptr;
    cocos2d::extension::CCScale9Sprite* m_bgd = nullptr;
};

// Runs the one tick that all its icons share, and takes the touches that drag or close it.
class BuffPanel : public ccbClass<BuffPanel, cocos2d::CCSprite>, public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "BuffPanel";
    static constexpr float kUpdateSeconds = 1.0f;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

    void addBuffCell(const Buff& buff);
    // Takes the row's tag, the iid cut to 32 bits; an unknown one changes nothing.
    void removeBuffWithIid(int iid);
    // The elapsed time is ignored, since the icons read the clock themselves.
    void updataTimers(float dt);
    ListView* getList() const { return m_list; }

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    ListView* m_list = nullptr;         // a child
    cocos2d::CCNode* m_close = nullptr;  // bound
    // Asked during a move whether the touch began on the head or close part; ccTouchBegan has it
    // checked.
    PanelStyleOne m_frame;
    // The drag's previous point, renewed at each move so that the steps add up.
    cocos2d::CCPoint m_lastTouch;
};

// These let the ccb reader create the classes by name; addBuffCell registers the icon's and the
// row's.
class BuffIconLoader : public ccbClassLoader<BuffIcon, BuffIconLoader, cocos2d::extension::CCSpriteLoader> {};
class BuffPanelCellLoader : public ccbClassLoader<BuffPanelCell, BuffPanelCellLoader, cocos2d::extension::CCNodeLoader> {};
class BuffPanelLoader : public ccbClassLoader<BuffPanel, BuffPanelLoader, cocos2d::extension::CCSpriteLoader> {};
