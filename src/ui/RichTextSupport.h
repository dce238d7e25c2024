// Helpers the rich text and the special labels share: the standard text outline, the touch
// test in node space, the shine of the voice icon, splitting at delimiters, and the two guards of
// the markup (text that may not carry markup, image names that must stay in the image folders).
#pragma once
#include <string>
#include <vector>

namespace cocos2d {
class CCNode;
class CCTouch;
}  // namespace cocos2d

namespace richtext {

// Gives the node the "label_stroke" program (built once). Nothing for a null node, an empty
// node without children, or multi-line text.
void addStroke(cocos2d::CCNode* node, bool multiLine = false);
// Whether the touch, in the node's own space, lies in the node's size placed at the origin.
bool isContainTouch(cocos2d::CCNode* node, cocos2d::CCTouch* touch);
// Pulsing opacity under action tag 100 while the node runs; stopShine puts it back to 255.
int makeSpriteShine(cocos2d::CCNode* node);
void stopShineAction(cocos2d::CCNode* node);
// Pieces of the text between any of the delimiter characters; empty pieces are dropped.
std::vector<std::string> clipStr(const std::string& text, const char* delimiters);

// The markup characters '<', '>' and '|' become their full-width forms, so a player's text
// shows as typed and cannot open, close or split a tag.
std::string neutraliseMarkup(const std::string& text);
// Letters, digits, '_', '-', '.', and '/' between parts; no ".." part, no leading '/'.
bool isSafeImageName(const std::string& name);

}  // namespace richtext
