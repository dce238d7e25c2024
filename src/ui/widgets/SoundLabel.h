// The button of a recorded voice message: a bar as wide as the message is long, the voice icon,
// the length and an unread dot. A tap asks for playback, at most once per 2 s.
#pragma once
#include <cstdint>

#include "core/CCNode.h"
#include "core/CCTouchDelegateProtocol.h"

namespace cocos2d {
class CCSprite;
}

class SoundLabel : public cocos2d::CCNode, public cocos2d::CCTargetedTouchDelegate {
public:
    static constexpr float kPlayLockSeconds = 2.0f;
    // Plays a voice message by its id; installed by the voice feature at start-up. Unset, a tap
    // plays nothing.
    static inline void (*playVoice)(int voiceId) = nullptr;

    // Null when the id or the length is below 1.
    static SoundLabel* createWithData(int voiceId, int8_t seconds);
    bool initWithData(int voiceId, int8_t seconds);

    int getSoundId() const { return m_voiceId; }
    int8_t getSoundTime() const { return m_seconds; }
    bool canPlay() const { return m_canPlay; }
    cocos2d::CCSprite* getIcon() { return m_icon; }
    cocos2d::CCSprite* getUnreadDot() { return m_unreadDot; }

    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    void onEnter() override;
    void onExit() override;

private:
    void unlockPlay(float dt);
    void playStarted(cocos2d::CCObject* object);
    void playEnded(cocos2d::CCObject* object);
    bool isMine(cocos2d::CCObject* object) const;

    int m_voiceId = 0;
    int8_t m_seconds = 0;
    bool m_canPlay = true;
    cocos2d::CCSprite* m_icon = nullptr;
    cocos2d::CCSprite* m_unreadDot = nullptr;
};
