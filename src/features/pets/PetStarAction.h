// The pet's star row: five stars showing a value in tenths of a star, and the training centre's
// animation that lights them one after another.
#pragma once
#include <cstdint>

#include "core/CCObject.h"

namespace cocos2d {
class CCNode;
class CCSprite;
}  // namespace cocos2d

namespace petstars {
constexpr int kStarCount = 5;
constexpr const char* kFullFrame = "common_flag_star_full.png";
constexpr const char* kHalfFrame = "common_flag_star_half_grey.png";
constexpr const char* kGreyFrame = "common_flag_star_grey.png";

// The frame of star `index` for a value in tenths: full below value / 10, half at it when there is
// a remainder, grey otherwise.
const char* frameFor(int index, int value);
// Shows the frame on the row's child with tag `index` when both exist.
void showFrame(cocos2d::CCNode* row, int index, const char* frameName);
// Every star of the row by frameFor.
void showValue(cocos2d::CCNode* row, int value);
}  // namespace petstars

class PetStarAction : public cocos2d::CCObject {
public:
    static constexpr float kStartScale = 2.5f;
    static constexpr unsigned char kStartOpacity = 80;

    // The row is retained while the action lives.
    explicit PetStarAction(cocos2d::CCNode* starRow);
    ~PetStarAction() override;

    // False, changing nothing, for the value already shown; else greys every star and starts over.
    bool reset(int value);
    void playStarAction();
    // Ends a running animation where it is; the running star's call back holds this object until then.
    void stop() { stopStar(); }

    int32_t getStarIndex() const { return m_starIndex; }
    int32_t getStarValue() const { return m_starValue; }
    cocos2d::CCSprite* getAnimatedStar() const { return m_star; }

private:
    void stopStar();
    void animateStar(cocos2d::CCNode* star, bool full);

    int32_t m_starIndex = -1;
    int32_t m_starValue = 0;
    cocos2d::CCNode* m_row = nullptr;
    cocos2d::CCSprite* m_star = nullptr;  // a child of a star, retained while it plays
};
