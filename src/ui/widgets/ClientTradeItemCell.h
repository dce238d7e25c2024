// The grid cell of one award entry: an empty or locked slot frame, the icon of the entry's kind
// and a count badge. Award grids of mail, sign-in, welfare, offers and gang bags use it.
#pragma once
#include <cstdint>
#include <string>

#include "net/records/ClientTradeItem.h"
#include "ui/widgets/UDPageCell.h"

namespace cocos2d {
class CCLabelTTF;
class CCTexture2D;
}  // namespace cocos2d

class ClientTradeItemCell : public UDPageCell {
public:
    static constexpr const char* kLockedFrame = "bag_locaked.png";
    static constexpr const char* kEmptyFrame = "bag_empty.png";
    static constexpr const char* kCountBackground = "article_count_bg.png";
    static constexpr const char* kExpTexture = "icon/item/735.pvr.ccz";
    static constexpr int32_t kLockedIcon = -2;

    static ClientTradeItemCell* create(int32_t index, const ClientTradeItem* item, bool enabled, bool doubleTouch);
    bool initWithItem(int32_t index, const ClientTradeItem* item, bool enabled, bool doubleTouch);

    void setIcon(int32_t iconId, const std::string& type);
    void setCount(int32_t count);
    void hideBg();
    static cocos2d::CCTexture2D* get_article_texture(int number);

    // The icon and the badge fade with the cell.
    void setOpacity(unsigned char opacity) override;

    const std::string& getType() const { return m_type; }
    cocos2d::CCNode* getIcon() const { return m_icon; }
    cocos2d::CCSprite* getCountBg() const { return m_countBg; }
    cocos2d::CCLabelTTF* getCountLabel() const { return m_countLabelTTF; }

private:
    cocos2d::CCSprite* m_countBg = nullptr;
    cocos2d::CCNode* m_icon = nullptr;
    cocos2d::CCLabelTTF* m_countLabelTTF = nullptr;
    std::string m_type;
};
