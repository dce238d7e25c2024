// The translucent red layer over the game while the hero is dead: the server's comment with a
// countdown and the revival choices it offered; a choice sends the revival request. The layer goes
// by itself once the hero lives again.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/Lifeline.h"

#include "core/CCLayer.h"

class popup_menu;
class SpriteBatchNumber;

class DeathLayer : public cocos2d::CCLayerColor, public virtual Lifeline {
public:
    static constexpr int kTag = 26;
    static constexpr int kRootKind = 1;
    static constexpr int kRootZOrder = 3;
    static constexpr int kNumberTag = 12306;
    static constexpr const char* kFont = "Arial";
    static constexpr int kFontSize = 30;
    static constexpr float kCommentHeight = 0.765625f;
    static constexpr const char* kMenuBackground = "role_relive_bgd.png";
    static constexpr const char* kMenuButton = "role_relive_btn.png";
    // The dead information's time left while no layer is open.
    static constexpr int8_t kNoLayerTime = int8_t(255);

    static DeathLayer* create();
    ~DeathLayer() override;

    // The hero's dead information: choice names and types, seconds left and the comment.
    void initSelf(const std::vector<std::string>& names, const std::vector<int8_t>& types, int timeLeft,
                  const std::string& comment);
    void loops(float dt);
    // Sends the revival type at the index.
    void pop_callBack(int index);
    void menuClosed();

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override { return true; }

    float getRemainTime() const { return m_remainTime; }
    const std::vector<int8_t>& getTypes() const { return m_types; }
    popup_menu* getMenu() const { return m_menu; }
    SpriteBatchNumber* getNumber() const { return m_number; }

private:
    void leave();

    float m_remainTime = 0;
    int m_shownSeconds = -1;
    std::vector<int8_t> m_types;
    popup_menu* m_menu = nullptr;        // a child while offered
    SpriteBatchNumber* m_number = nullptr;  // a child
};
