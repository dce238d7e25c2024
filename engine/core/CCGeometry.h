// Points, sizes and rectangles in points, with the free helpers the game calls.
#pragma once

#include <cmath>

#include "core/ccMacros.h"

NS_CC_BEGIN

class CCPoint {
 public:
  // Coordinates are plain mutable floats, so a point can be changed field by field. Nothing here
  // checks for NaN or infinity.
  float x;
  float y;

  CCPoint() : x(0), y(0) {}
  CCPoint(float x_, float y_) : x(x_), y(y_) {}

  CCPoint operator+(const CCPoint& o) const { return CCPoint(x + o.x, y + o.y); }
  CCPoint operator-(const CCPoint& o) const { return CCPoint(x - o.x, y - o.y); }
  CCPoint operator-() const { return CCPoint(-x, -y); }
  CCPoint operator*(float a) const { return CCPoint(x * a, y * a); }
  CCPoint operator/(float a) const { return CCPoint(x / a, y / a); }
  // Exact float comparison: values that differ only by rounding are unequal. Use fuzzyEquals for
  // computed coordinates.
  bool operator==(const CCPoint& o) const { return x == o.x && y == o.y; }
  bool operator!=(const CCPoint& o) const { return !(*this == o); }

  void setPoint(float x_, float y_) { x = x_; y = y_; }
  bool equals(const CCPoint& o) const { return *this == o; }
  // Tests each axis on its own with inclusive limits, so the accepted area is a square and not a
  // circle. With a variance of 1, (10,10) matches (11,9) although the two are about 1.41 apart.
  bool fuzzyEquals(const CCPoint& o, float variance) const {
    return x - variance <= o.x && o.x <= x + variance && y - variance <= o.y && o.y <= y + variance;
  }
  float getLength() const { return std::sqrt(x * x + y * y); }
  // Skips the square root, so compare the result with a squared limit: a reach of 5 is tested
  // against 25.
  float getLengthSq() const { return x * x + y * y; }
  float getDistance(const CCPoint& o) const { return (*this - o).getLength(); }
  float getDistanceSq(const CCPoint& o) const { return (*this - o).getLengthSq(); }
  // Radians from -pi to pi, measured from the positive x axis; (0,1) gives pi/2.
  float getAngle() const { return std::atan2(y, x); }
  float dot(const CCPoint& o) const { return x * o.x + y * o.y; }
  // The z component of the 3D cross product. Its sign tells the turn from this vector to the
  // other: (1,0) with (0,1) gives 1, the swapped order gives -1.
  float cross(const CCPoint& o) const { return x * o.y - y * o.x; }
  // The zero vector has no direction, so it yields (1,0) in place of a division by zero; callers
  // always get a usable direction. (3,4) becomes (0.6,0.8).
  CCPoint normalize() const {
    float length = getLength();
    return length == 0 ? CCPoint(1, 0) : *this / length;
  }
  CCPoint rotateByAngle(const CCPoint& pivot, float angle) const;
  // Unit vector for an angle in radians, the counterpart of getAngle.
  static CCPoint forAngle(float a) { return CCPoint(std::cos(a), std::sin(a)); }
};

class CCSize {
 public:
  float width;
  float height;

  CCSize() : width(0), height(0) {}
  CCSize(float w, float h) : width(w), height(h) {}
  // Explicit, so a point is not silently accepted where a size is expected.
  explicit CCSize(const CCPoint& p) : width(p.x), height(p.y) {}

  CCSize operator+(const CCSize& o) const { return CCSize(width + o.width, height + o.height); }
  CCSize operator-(const CCSize& o) const { return CCSize(width - o.width, height - o.height); }
  CCSize operator*(float a) const { return CCSize(width * a, height * a); }
  CCSize operator/(float a) const { return CCSize(width / a, height / a); }
  bool operator==(const CCSize& o) const { return width == o.width && height == o.height; }
  bool operator!=(const CCSize& o) const { return !(*this == o); }

  void setSize(float w, float h) { width = w; height = h; }
  bool equals(const CCSize& o) const { return *this == o; }
};

// An origin corner plus a size. The sides are derived on demand and never normalised: with x 10
// and width -5, getMinX is 10 and getMaxX is 5, and containsPoint then rejects every point. Keep
// sizes non-negative.
class CCRect {
 public:
  CCPoint origin;
  CCSize size;

  CCRect() = default;
  CCRect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

  bool operator==(const CCRect& o) const { return origin == o.origin && size == o.size; }
  bool operator!=(const CCRect& o) const { return !(*this == o); }

  void setRect(float x, float y, float w, float h) {
    origin.setPoint(x, y);
    size.setSize(w, h);
  }
  bool equals(const CCRect& o) const { return *this == o; }
  float getMinX() const { return origin.x; }
  float getMidX() const { return origin.x + size.width / 2.0f; }
  float getMaxX() const { return origin.x + size.width; }
  float getMinY() const { return origin.y; }
  float getMidY() const { return origin.y + size.height / 2.0f; }
  float getMaxY() const { return origin.y + size.height; }
  // All four edges count as inside, so a point on a border shared by two rectangles belongs to
  // both. (0,0,10,10) contains (10,10).
  bool containsPoint(const CCPoint& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  // Looks for a gap on either axis and negates the result. The comparisons are strict, so
  // rectangles that merely touch intersect: (0,0,10,10) and (10,0,5,5) give true.
  bool intersectsRect(const CCRect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  // The overlap of two rectangles; a zero rectangle when they do not overlap.
  CCRect intersection(const CCRect& r) const;
  CCRect unionWithRect(const CCRect& r) const;
};

inline CCPoint ccp(float x, float y) { return CCPoint(x, y); }
// The macros cast each argument, so ints and doubles can be passed without narrowing warnings, and
// they name the namespace in full so they also work outside it.
#define CCPointMake(x, y) ::cocos2d::CCPoint((float)(x), (float)(y))
#define CCSizeMake(width, height) ::cocos2d::CCSize((float)(width), (float)(height))
#define CCRectMake(x, y, width, height) ::cocos2d::CCRect((float)(x), (float)(y), (float)(width), (float)(height))

// A const at namespace scope has internal linkage by default; extern makes all users share one
// definition.
extern const CCPoint CCPointZero;
extern const CCSize CCSizeZero;
extern const CCRect CCRectZero;

// Free-function spellings that forward to the members, so both forms follow the same edge rules.
inline bool CCPointEqualToPoint(const CCPoint& a, const CCPoint& b) { return a == b; }
inline bool CCSizeEqualToSize(const CCSize& a, const CCSize& b) { return a == b; }
inline bool CCRectEqualToRect(const CCRect& a, const CCRect& b) { return a == b; }
inline bool CCRectContainsPoint(const CCRect& r, const CCPoint& p) { return r.containsPoint(p); }
inline bool CCRectIntersectsRect(const CCRect& a, const CCRect& b) { return a.intersectsRect(b); }
inline float CCRectGetMinX(const CCRect& r) { return r.getMinX(); }
inline float CCRectGetMaxX(const CCRect& r) { return r.getMaxX(); }
inline float CCRectGetMidX(const CCRect& r) { return r.getMidX(); }
inline float CCRectGetMinY(const CCRect& r) { return r.getMinY(); }
inline float CCRectGetMaxY(const CCRect& r) { return r.getMaxY(); }
inline float CCRectGetMidY(const CCRect& r) { return r.getMidY(); }

// Parsers of the "{x,y}", "{w,h}" and "{{x,y},{w,h}}" forms of property lists. Malformed text
// gives the zero value.
CCPoint CCPointFromString(const char* pszContent);
CCSize CCSizeFromString(const char* pszContent);
CCRect CCRectFromString(const char* pszContent);

inline CCPoint ccpAdd(const CCPoint& a, const CCPoint& b) { return a + b; }
inline CCPoint ccpSub(const CCPoint& a, const CCPoint& b) { return a - b; }
inline CCPoint ccpNeg(const CCPoint& a) { return -a; }
inline CCPoint ccpMult(const CCPoint& a, float s) { return a * s; }
inline CCPoint ccpMidpoint(const CCPoint& a, const CCPoint& b) { return (a + b) * 0.5f; }
inline float ccpDot(const CCPoint& a, const CCPoint& b) { return a.dot(b); }
inline float ccpCross(const CCPoint& a, const CCPoint& b) { return a.cross(b); }
// Quarter turn counter-clockwise with y pointing up: (1,0) becomes (0,1). ccpRPerp turns the other
// way, to (0,-1).
inline CCPoint ccpPerp(const CCPoint& a) { return CCPoint(-a.y, a.x); }
inline CCPoint ccpRPerp(const CCPoint& a) { return CCPoint(a.y, -a.x); }
inline float ccpLength(const CCPoint& a) { return a.getLength(); }
inline float ccpLengthSQ(const CCPoint& a) { return a.getLengthSq(); }
inline float ccpDistance(const CCPoint& a, const CCPoint& b) { return a.getDistance(b); }
inline float ccpDistanceSQ(const CCPoint& a, const CCPoint& b) { return a.getDistanceSq(b); }
inline CCPoint ccpNormalize(const CCPoint& a) { return a.normalize(); }
inline CCPoint ccpForAngle(float a) { return CCPoint::forAngle(a); }
inline float ccpToAngle(const CCPoint& a) { return a.getAngle(); }
// Alpha 0 gives a and 1 gives b. Alpha is not clamped: 1.5 between (0,0) and (10,0) gives (15,0).
inline CCPoint ccpLerp(const CCPoint& a, const CCPoint& b, float alpha) { return a * (1.f - alpha) + b * alpha; }
inline bool ccpFuzzyEqual(const CCPoint& a, const CCPoint& b, float variance) { return a.fuzzyEquals(b, variance); }
inline CCPoint ccpCompMult(const CCPoint& a, const CCPoint& b) { return CCPoint(a.x * b.x, a.y * b.y); }
inline CCPoint ccpRotateByAngle(const CCPoint& v, const CCPoint& pivot, float angle) { return v.rotateByAngle(pivot, angle); }
// Accepts the bounds in either order by swapping them first: clampf(12, 10, 0) becomes the range 0
// to 10 and returns 10.
inline float clampf(float value, float minInclusive, float maxInclusive) {
  if (minInclusive > maxInclusive) {
    float t = minInclusive;
    minInclusive = maxInclusive;
    maxInclusive = t;
  }
  return value < minInclusive ? minInclusive : value < maxInclusive ? value : maxInclusive;
}
// Clamps each axis separately, so any two opposite corners describe the box, even when only one
// axis is reversed.
inline CCPoint ccpClamp(const CCPoint& p, const CCPoint& minInclusive, const CCPoint& maxInclusive) {
  return CCPoint(clampf(p.x, minInclusive.x, maxInclusive.x), clampf(p.y, minInclusive.y, maxInclusive.y));
}

NS_CC_END
