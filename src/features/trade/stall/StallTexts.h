// What the stall windows share: the stall string table, the tab titles and the name rule.
#pragma once
#include <string>
#include <vector>

class UDStackSegment;
class UDStackSegmentDelegate;
namespace cocos2d {
class CCNode;
}  // namespace cocos2d

namespace stalltext {

constexpr const char* kTable = "stall_text";
constexpr int kNameMaxChars = 12;

// "stall_text"/key, or "" when the table lacks it.
std::string text(const char* key);
// A top-level key, or "".
std::string top(const char* key);
// The titles of a string array, in order.
std::vector<std::string> titles(const char* arrayKey);
// Leading and trailing blanks (spaces) removed.
std::string trimmed(const std::string& name);
// A stall or shop name fits when it is at most 12 wide, a multi-byte character counting 2.
bool nameFits(const std::string& name);

// The goods and pets tabs ("stallTab") of a stall window, added at 30 points from the left and
// `fromTop` below the window's top; null without titles or frames.
UDStackSegment* addTabs(cocos2d::CCNode* window, UDStackSegmentDelegate* delegate, float fromTop);
// Shows the goods container on tab 0 and the pets container on tab 1.
void showTabLayer(int tab, cocos2d::CCNode* goods, cocos2d::CCNode* pets);

}  // namespace stalltext
