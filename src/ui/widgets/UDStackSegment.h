// A horizontal row of segment buttons for the sub-pages of a window. The chosen segment and those
// before it are flipped and stacked so that each overlaps the next, like the tabs of a folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/CCNode.h"

class UDButton;
class UDStackSegment;

class UDStackSegmentDelegate {
public:
    virtual ~UDStackSegmentDelegate() = default;
    virtual void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) = 0;
};

class UDStackSegment : public cocos2d::CCNode {
public:
    static constexpr int kTitleTag = 100;
    static constexpr int kNoticeTag = 101;
    static constexpr const char* kNoticeFrame = "notice_flag.png";
    static constexpr const char* kTitleFont = "Helvetica";
    static constexpr int kTitleSize = 26;

    // Null for an empty title list or a missing frame. style 0 or 1; empty font names give TTF titles.
    static UDStackSegment* create(const std::vector<std::string>& titles, bool flipY, float scaleX,
                                  const std::string& selectedFont, const std::string& unselectedFont, int style,
                                  const std::string& unselectedFrame, const std::string& selectedFrame);

    virtual UDStackSegmentDelegate* getDelegate() { return m_delegate; }
    virtual void setDelegate(UDStackSegmentDelegate* delegate) { m_delegate = delegate; }

    void chooseSegmentAtIndex(int index);
    void setTitleScale(float scale);
    void setTitleColor(const cocos2d::ccColor3B& colour);
    void addExclamationMarkAtIndex(int index);
    void removeExclamationMarkAtIndex(int index);

    int getSelectedIndex() const { return m_selectedIndex; }
    int getSegmentCount() const { return m_count; }
    UDButton* segmentAt(int index);

    // The segments' click handler.
    void segmentClicked(cocos2d::CCObject* sender);

private:
    bool init(const std::vector<std::string>& titles, bool flipY, float scaleX);
    cocos2d::CCNode* titleOf(int index);
    void showTitleFont(int index, const std::string& font);

    UDStackSegmentDelegate* m_delegate = nullptr;
    uint8_t m_selectedIndex = 0;
    uint8_t m_count = 0;
    uint8_t m_style = 0;
    std::string m_selectedFont;
    std::string m_unselectedFont;
    std::string m_unselectedFrame;
    std::string m_selectedFrame;
    cocos2d::ccColor3B m_titleColor = {153, 255, 255};
};
