// Global UI helpers shared by every screen: the pop-in of new windows, the scissor clip around
// custom drawing, touch and width helpers, the label stroke shader, and text helpers.
// The ones that keep caches are members of Global (Global.h, defined in GlobalUI.cpp).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/CCGeometry.h"
#include "core/ccTypes.h"

namespace cocos2d {
class CCNode;
class CCTouch;
}  // namespace cocos2d

// Key of the stroke program in the engine's shader cache. The highlight program
// ("node_hilight", setHightlight) lives with the buttons in ui/widgets/GraySprite.h.
constexpr const char* kLabelStrokeShader = "label_stroke";

// Scale set to `from`, then an ease-back-out scale to `to` over 0.25 s.
void ShowWithBackOutAct(cocos2d::CCNode* node, float from, float to);
void ShowWithBackOutAct(cocos2d::CCNode* node);

// Clips what is drawn until the matching afterDraw to the rectangle (world points), inside any
// clip already in force. Pairs nest: each afterDraw restores the state of its own beforeDraw.
void beforeDraw(const cocos2d::CCRect& rect);
void afterDraw();

// Half the window size, taken once.
cocos2d::CCPoint ScreenCenter();
// Whether the touch lies in the node's own box (its content, scaled, from (0,0)).
bool isContainTouch(cocos2d::CCNode* node, cocos2d::CCTouch* touch);
// A tip's touch: one beginning inside the tip's box is claimed; one outside takes the tip away
// (kept alive to the end of the frame, as the window root may be walking it) and is left to others.
bool claimTouchOrClose(cocos2d::CCNode* tip, cocos2d::CCTouch* touch);
// Squeezes the node horizontally to fit the width, or gives it back its full width.
void LimitNodeWidth(cocos2d::CCNode* node, float maxWidth);

// Gives a one-line label the stroke program; multi-line labels keep theirs.
void AddStroke(cocos2d::CCNode* node, bool multiLine);
void AddStroke(cocos2d::CCNode* node);

// The colour of a number by its size class (white outside 1000 to 99,999,999).
cocos2d::ccColor3B NumberColorByValue(int64_t value);
// Line feeds after every `perLine` UTF-8 characters, none after the last one.
std::string ChangeStringToMultiLine(const std::string& text, int perLine);
// The pieces between any of the delimiter characters; empty pieces are dropped.
std::vector<std::string> clipStr(const std::string& text, const std::string& delimiters);
