// The VIP badge: a picture with the level in green digits. Style 0 (the VIP window) follows the
// level its owner's source gives each time it is drawn; style 1 (the role heads) is set by its owner.
#pragma once
#include "gfx/CCSprite.h"

namespace cocos2d {
class CCLabelAtlas;
}  // namespace cocos2d

class VIPLabel : public cocos2d::CCSprite {
public:
    static constexpr const char* kFlagPicture = "vip_flag.png";
    static constexpr const char* kPanelPicture = "vip_panel.png";
    static constexpr const char* kDigitsFont = "font/num_charmap_green.png";

    // Null for a style other than 0 and 1.
    static VIPLabel* create(char style);

    void setLevel(const char& level);
    int getShownLevel() const { return m_lastLevel; }
    bool getAutoRefresh() const { return m_autoRefresh; }
    void setAutoRefresh(bool on) { m_autoRefresh = on; }
    // Where an auto-refreshing badge reads the level (the VIP window gives the VIP store's); a
    // badge without one keeps the level it was given.
    using LevelSource = int (*)();
    void setLevelSource(LevelSource source) { m_levelSource = source; }
    bool isGray() const { return m_gray; }
    cocos2d::CCLabelAtlas* getDigits() const { return m_digits; }

    void visit() override;

private:
    bool initWithStyle(char style);

    char m_style = 0;
    bool m_autoRefresh = true;
    LevelSource m_levelSource = nullptr;
    int m_lastLevel = -1;
    bool m_gray = false;
    cocos2d::CCLabelAtlas* m_digits = nullptr;  // a child once made
};
