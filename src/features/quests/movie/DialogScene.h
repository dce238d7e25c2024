// The story dialogue: a full-screen conversation with a half-body portrait, the speaker's name and
// a line printed letter by letter. Its lines come from "SceneDialog.plist" of the configuration
// package, one entry "key<n>" per dialogue; a touch shows the next line, and the last one closes it.
#pragma once
#include <string>

#include "core/CCLayer.h"
#include "ext/CCStandardLoaders.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCArray;
class CCDictionary;
class CCLabelTTF;
class CCSprite;
}  // namespace cocos2d
class PrintShowLabel;

class DialogScene : public ccbClass<DialogScene, cocos2d::CCLayer> {
public:
    static constexpr const char* kClassName = "DialogScene";
    static constexpr const char* kFolder = "ccb/dialogScene";
    static constexpr const char* kDataEntry = "SceneDialog.plist";
    static constexpr int kTouchPriority = -148;
    static constexpr int kPortraitTag = 10;
    static constexpr int kPortraitZ = 10;
    static constexpr float kPortraitY = 35;
    static constexpr float kTextMargin = 10;
    static constexpr float kStartDelay = 0.5f;
    enum TalkType { kTalkSpeaker = 0, kTalkHero = 1 };

    // Reads the layout (registering its class first) and opens the dialogue of the key. Null when
    // the layout cannot be read.
    static DialogScene* createWithKey(int key);
    ~DialogScene() override;

    bool init() override;
    bool initWithKey(int key);
    // The next line; false when none is left.
    bool goNext();
    bool start() { return goNext(); }
    void adjustTalkingUI(int talkType);
    bool getIsMovieDialog() const { return m_isMovieDialog; }
    void setIsMovieDialog(bool movie) { m_isMovieDialog = movie; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override { return true; }
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

    PrintShowLabel* getTalkLabel() const { return m_talk; }
    cocos2d::CCNode* getNameBackground() const { return m_nameBgd; }
    cocos2d::CCNode* getIgnoreLabel() const { return m_ignoreLabel; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_personName; }
    cocos2d::CCSprite* getPortrait() const { return m_portrait; }
    unsigned getNextLine() const { return m_nextLine; }
    const std::string& getSpeakerName() const { return m_speakerName; }
    int getSpeakerIcon() const { return m_speakerIcon; }

private:
    void delayedStart(float dt);
    void setPortrait(int kind, int icon);
    void close();

    PrintShowLabel* m_talk = nullptr;
    cocos2d::CCNode* m_nameBgd = nullptr;
    cocos2d::CCNode* m_ignoreLabel = nullptr;
    cocos2d::CCLabelTTF* m_personName = nullptr;
    cocos2d::CCSprite* m_portrait = nullptr;  // a child, made on first use

    cocos2d::CCDictionary* m_data = nullptr;  // retained
    cocos2d::CCArray* m_npcs = nullptr;       // inside m_data
    cocos2d::CCDictionary* m_entry = nullptr;  // inside m_data
    cocos2d::CCArray* m_lines = nullptr;      // inside m_data
    unsigned m_nextLine = 0;
    std::string m_speakerName;
    int m_speakerIcon = 1;
    std::string m_heroName;
    bool m_isMovieDialog = false;
    bool m_closed = false;
};

class DialogSceneLoader : public ccbClassLoader<DialogScene, DialogSceneLoader, cocos2d::extension::CCLayerLoader> {};
