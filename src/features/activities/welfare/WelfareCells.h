// What the welfare pages share: award cells and their tips, and string-table texts filled with
// values without ever using the table's text as a printf format.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/TextFormat.h"
#include "core/CCGeometry.h"

namespace cocos2d {
class CCNode;
class CCObject;
}  // namespace cocos2d
struct ClientTradeItem;
class UDPageCell;

namespace welfare {
// Left, bottom, right, top: a tip beside the cell it belongs to.
const cocos2d::CCRect kTipMargins(5, 5, 5, 20);

// Each conversion of the text ("%d", "%s", "%ld", "%5.2f", ...) takes the next part, "" once they
// run out; "%%" is a percent sign.
inline std::string fillFormat(const char* format, const std::vector<std::string>& parts) { return fillParts(format, parts); }
// The string-table text of a key, "" when it is missing.
const char* text(const char* key);
// A decimal text's value; 0 when it is not one.
int32_t decimal(const std::string& text);

// An award item's cell: an article by its id and count, any other kind as its own cell.
UDPageCell* awardCell(const ClientTradeItem* item);
// A recharge award's cell on the activity frame, lit by a glow; an empty frame without an item.
UDPageCell* rechargeAwardCell(const ClientTradeItem* item);
// An article's cell with its count, taps not doubled.
UDPageCell* articleCell(int32_t articleId, int32_t count);
// The item tip of an award item (an article by its id) on the parent, beside the cell.
void openAwardTip(cocos2d::CCNode* parent, cocos2d::CCNode* cell, const ClientTradeItem* item, int zOrder);
void openArticleTip(cocos2d::CCNode* parent, cocos2d::CCNode* cell, int32_t articleId, int zOrder);
// A bitmap-font label, or a plain "Arial" one of that size while the font cannot be read.
cocos2d::CCNode* fontLabel(const std::string& text, const char* fntFile, float fallbackSize = 20);
// A character-map number label (glyphs from '0'), or a plain one while the map cannot be read.
cocos2d::CCNode* charMapLabel(const std::string& text, const char* mapFile, unsigned width, unsigned height);
// The text of any label kind; nothing for a node that is not one.
void setLabelText(cocos2d::CCNode* label, const std::string& text);
std::string labelText(cocos2d::CCNode* label);
// The value of a notification's integer object; -1 for anything else.
int32_t intOf(cocos2d::CCObject* object);
// Every character of the text that is a decimal digit, in order.
std::string digitsOf(const std::string& text);
}  // namespace welfare
