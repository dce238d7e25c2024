// The guide character of a tutorial step: a picture with its name, and a speech box that pops up
// with the step's lines one at a time.
#pragma once
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCNode.h"
#include "gfx/CCSprite.h"

class UDFormatText;

class GuideTalk : public cocos2d::CCNode, public once_singleton<GuideTalk> {
public:
    static constexpr const char* kGuiderImage = "png/guider.png";
    static constexpr const char* kNameBoxFrame = "npc_namebox.png";
    static constexpr const char* kSpeechBoxFrame = "npc_window_speak.png";
    static constexpr const char* kNameKey = "guiderName";
    static constexpr int kNameSize = 24;
    static constexpr int kLineSize = 20;
    static constexpr float kPopDelay = 0.1f;
    static constexpr float kPopTime = 0.1f;
    static constexpr float kPopScale = 0.01f;

    // The talk on screen, or null.
    static GuideTalk* existing() {
        GuideTalk* talk = once_singleton<GuideTalk>::singleton;
        return talk && talk->getParent() ? talk : nullptr;
    }

    // Null for an empty list.
    static GuideTalk* createWithData(const cocos2d::CCPoint& point, const std::vector<std::string>& lines);
    // False for an empty list.
    bool initWithDate(const cocos2d::CCPoint& point, const std::vector<std::string>& lines);
    // Shows the next line; false when none is left.
    bool showTalk();
    void setGuiderPosition(const cocos2d::CCPoint& point);

    const std::vector<std::string>& getLines() const { return m_lines; }
    size_t getNextLine() const { return m_next; }
    cocos2d::CCSprite* getGuider() const { return m_guider; }
    cocos2d::CCSprite* getSpeechBox() const { return m_speechBox; }
    UDFormatText* getTextView() const { return m_textView; }

    void onEnter() override;
    void onExit() override;

    bool init() override;

private:
    void makePieces();
    void placeText(bool leftSide);
    void talkViewAction(float seconds);

    std::vector<std::string> m_lines;
    size_t m_next = 0;
    bool m_firstLinePending = false;
    cocos2d::CCSprite* m_guider = nullptr;     // child
    cocos2d::CCSprite* m_speechBox = nullptr;  // child
    UDFormatText* m_textView = nullptr;        // child of the speech box
};
