/*
 * Builds the small parts that the welfare pages are made of: item cells, the tips placed beside
 * them, and labels with a plain fallback. An award counts as an article when its type equals
 * kArticleKind; its key is then read as the article id and its value as the count, and both the
 * cell and the tip go by that id. Awards of another kind are handed on whole. The functions keep
 * no state between calls.
 */
#include "features/activities/welfare/WelfareCells.h"

#include <cctype>
#include <charconv>

#include "app/Strings.h"
#include "core/CCNumbers.h"
#include "features/items/BagItemCell.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "features/items/ItemInfoView.h"
#include "net/records/ClientTradeItem.h"
#include "ui/UIHelper.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "ui/widgets/OutsideLight.h"
#include "gfx/CCSpriteFrameCache.h"

USING_NS_CC;

namespace welfare {
namespace {
constexpr const char* kArticleKind = "ARTICLEITEM";
}  // namespace

const char* text(const char* key) {
    const char* value = Strings::Instance()->strForKey(key);
    return value ? value : "";
}

// from_chars stops at the first character that is not part of the number, so "12ab" gives 12,
// while an empty text, a leading space or a plus sign gives 0. A number too large for 32 bits also
// gives 0.
int32_t decimal(const std::string& text) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

UDPageCell* articleCell(int32_t articleId, int32_t count) {
    BagItemCell* cell = BagItemCell::createArticle(articleId, true, -1, false);
    if (!cell) return nullptr;
    cell->setCount(count);
    cell->enableDoubleTouchMode(false);
    return cell;
}

UDPageCell* awardCell(const ClientTradeItem* item) {
    if (!item) return nullptr;
    if (item->type == kArticleKind) {
        BagItemCell* cell = BagItemCell::createArticle(decimal(item->key), true, item->iconId, false);
        if (cell) cell->setCount(decimal(item->value));
        return cell;
    }
    return ClientTradeItemCell::create(0, item, true, false);
}

UDPageCell* rechargeAwardCell(const ClientTradeItem* item) {
    constexpr const char* kFrame = "bag_huodong.png";
    if (!item) {
        UDPageCell* empty = UDPageCell::createWithSpriteFrameName(kFrame);
        return empty ? empty : UDPageCell::create();
    }
    ClientTradeItemCell* cell = ClientTradeItemCell::create(0, item, true, false);
    if (!cell) return nullptr;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kFrame)) cell->setDisplayFrame(frame);
    cell->hideBg();
    cell->setOpacity(255);
    // The glow takes its size from the cell, so it is made after the frame swap, which can change
    // that size.
    if (OutsideLightBig* glow = OutsideLightBig::create(cell->getContentSize())) cell->addChild(glow, 2);
    return cell;
}

void openAwardTip(CCNode* parent, CCNode* cell, const ClientTradeItem* item, int zOrder) {
    if (!parent || !cell || !item) return;
    if (item->type == kArticleKind) {
        openArticleTip(parent, cell, decimal(item->key), zOrder);
        return;
    }
    ItemInfoView* tip = ItemInfoView::create(item);
    if (!tip) return;
    parent->addChild(tip, zOrder);
    ccnode_adjust_postion(tip, cell, kTipMargins);
}

void openArticleTip(CCNode* parent, CCNode* cell, int32_t articleId, int zOrder) {
    if (!parent || !cell) return;
    ItemInfoView* tip = ItemInfoView::create(articleId);
    if (!tip) return;
    parent->addChild(tip, zOrder);
    ccnode_adjust_postion(tip, cell, kTipMargins);
}

CCNode* fontLabel(const std::string& text, const char* fntFile, float fallbackSize) {
    if (CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), fntFile)) return label;
    return CCLabelTTF::create(text.c_str(), "Arial", fallbackSize);
}

// The map must hold its glyphs in character order from '0'. The fallback uses the glyph height as
// its font size, so a 19 by 24 map falls back to size 24.
CCNode* charMapLabel(const std::string& text, const char* mapFile, unsigned width, unsigned height) {
    if (CCLabelAtlas* label = CCLabelAtlas::create(text.c_str(), mapFile, width, height, '0')) return label;
    return CCLabelTTF::create(text.c_str(), "Arial", static_cast<float>(height));
}

void setLabelText(CCNode* label, const std::string& text) {
    // A null label comes out of dynamic_cast as null, so callers may pass a label that was never
    // made.
    if (auto* protocol = dynamic_cast<CCLabelProtocol*>(label)) protocol->setString(text.c_str());
}

std::string labelText(CCNode* label) {
    auto* protocol = dynamic_cast<CCLabelProtocol*>(label);
    const char* text = protocol ? protocol->getString() : nullptr;
    return text ? text : "";
}

int32_t intOf(CCObject* object) {
    auto* value = dynamic_cast<CCInteger*>(object);
    return value ? value->getValue() : -1;
}

// Signs and separators are dropped and the remaining digits run together: "3/12" becomes "312".
std::string digitsOf(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
}
}  // namespace welfare
