// Small pieces the activity windows share: string-table texts, labels that may lack their font,
// the waiting layer, and item tips beside a cell.
#pragma once
#include <string>
#include <vector>

#include "core/CCArray.h"
#include "core/CCNode.h"

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;
}  // namespace cocos2d

class ClientTradeItem;

namespace activityui {

constexpr const char* kLabelFont = "font/font_label.fnt";
constexpr const char* kButtonFont = "font/font_button.fnt";
constexpr const char* kLabelDictionary = "activeLable";
constexpr const char* kWaitKey = "wait";
constexpr float kWaitSeconds = 30;

// The table's text, empty when missing.
std::string text(const char* key);
std::string text(const char* dictionary, const char* key);
std::vector<std::string> textsOf(cocos2d::CCArray* array);
// The integer a notification carries, -1 for none.
int intOf(cocos2d::CCObject* object);
// The text of a TTF or bitmap-font label, empty for anything else; and setting it.
std::string labelString(cocos2d::CCNode* label);
void setLabelString(cocos2d::CCNode* label, const std::string& text);

// An Arial label, stroked.
cocos2d::CCLabelTTF* arial(const std::string& text, float size, const cocos2d::ccColor3B& colour);
// A bitmap-font label; null when the font cannot be read.
cocos2d::CCLabelBMFont* bitmap(const std::string& text, const char* font);

// The sprite of a frame; an empty sprite when the frame is not loaded.
cocos2d::CCSprite* frameSprite(const char* name);

// A nine-slice panel of a frame at that size; a plain node of that size when the frame is not loaded.
cocos2d::CCNode* panel(const char* frame, const cocos2d::CCSize& size);

void showWaiting();
void hideWaiting();

// The item tip of a reward entry, above and left of the cell, on the window root.
void showRewardTip(const ClientTradeItem* entry, cocos2d::CCNode* cell);
// The item tip of an article beside the cell, on the window root.
void showArticleTip(int articleId, cocos2d::CCNode* cell);

}  // namespace activityui
