// The small panel in the main page's upper right corner that describes the current scene's goal,
// with a countdown to the scene's end; its button folds the description away.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCNodeLoader.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d

class UDButton;
class UDFormatText;

// The INIT_SCENE_PANEL_INFO_REQ handler looks at the inherited `singleton` first: it refills an
// open panel through initWithData and calls createWithData only when that pointer is null. A
// second panel must therefore not be created while one is up.
class InstanceSchedule : public ccbClass<InstanceSchedule, cocos2d::CCNode>, public once_singleton<InstanceSchedule> {
public:
    static constexpr const char* kClassName = "InstanceSchedule";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr float kInfoWidth = 210;
    static constexpr float kInfoHeightTimed = 120;
    static constexpr float kInfoHeight = 150;
    static constexpr int kFontSize = 20;
    static constexpr size_t kMaxValues = 10;

    // Null when the layout cannot be read.
    static InstanceSchedule* createWithData(int8_t type, int64_t endTime, const std::vector<std::string>& lines,
                                            const std::vector<std::string>& values);
    // Also runs on a panel that is already on show when the server sends new scene data, so it
    // must not assume a freshly built object with default fields.
    void initWithData(int8_t type, int64_t endTime, const std::vector<std::string>& lines,
                      const std::vector<std::string>& values);
    // Takes values alone. The update message carries neither lines nor an end time, so a new goal
    // text or a new countdown has to come through initWithData.
    void updateView(const std::vector<std::string>& values);
    void btnClickCallBack(cocos2d::CCObject* sender);
    void closeView();
    // Has the signature of a cocos2d scheduler selector, where dt is the time in seconds since the
    // previous call.
    void countdownSchedule(float dt);

    static std::string getTimeStr(int64_t seconds);
    std::string getDesc(const std::vector<std::string>& values) const;

    // The layout reader calls this for a node that the layout binds to a member name; true tells
    // it that the name was taken.
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;

    int64_t getRemaining() const { return m_remaining; }
    bool isUnfolded() const { return m_unfolded; }
    cocos2d::CCNode* getTimeLayer() const { return m_timeLayer; }
    cocos2d::CCLabelTTF* getTimerLabel() const { return m_timerLab; }
    cocos2d::CCLabelTTF* getTimeTitleLabel() const { return m_timeTitleLab; }
    UDFormatText* getInfoField() const { return m_infoField; }
    cocos2d::CCNode* getFoldingView() const { return m_view; }
    cocos2d::CCLabelTTF* getButtonLabel() const { return m_btnLab; }

private:
    // The node pointers start as null and the getters hand them out as they are, so a caller must
    // allow for null.
    cocos2d::CCNode* m_view = nullptr;
    cocos2d::extension::CCScale9Sprite* m_bg = nullptr;
    cocos2d::CCNode* m_timeLayer = nullptr;
    cocos2d::CCLabelTTF* m_timeTitleLab = nullptr;
    cocos2d::CCLabelTTF* m_timerLab = nullptr;
    UDFormatText* m_infoField = nullptr;
    cocos2d::CCLabelTTF* m_btnLab = nullptr;
    UDButton* m_btn = nullptr;
    std::string m_format;
    int64_t m_remaining = 0;
    bool m_unfolded = true;
};

class InstanceScheduleLoader
    : public ccbClassLoader<InstanceSchedule, InstanceScheduleLoader, cocos2d::extension::CCNodeLoader> {};
