/*
 * Supplies the point and rectangle arithmetic that is not inline, and reads points, sizes and
 * rectangles from brace-delimited text. The three string readers share parsePair, which splits a
 * pair and converts both halves; malformed or null text yields the zero value and no error.
 */
#include "core/CCGeometry.h"

#include <cstdlib>
#include <string>
#include <vector>

NS_CC_BEGIN

const CCPoint CCPointZero = CCPoint(0, 0);
const CCSize CCSizeZero = CCSize(0, 0);
const CCRect CCRectZero = CCRect(0, 0, 0, 0);

// The angle is in radians and turns from x towards y: (2,1) about (1,1) by a quarter turn gives
// (1,2).
CCPoint CCPoint::rotateByAngle(const CCPoint& pivot, float angle) const {
  CCPoint r = *this - pivot;
  float c = std::cos(angle);
  float s = std::sin(angle);
  return pivot + CCPoint(r.x * c - r.y * s, r.x * s + r.y * c);
}

CCRect CCRect::intersection(const CCRect& r) const {
  float minX = MAX(getMinX(), r.getMinX());
  float minY = MAX(getMinY(), r.getMinY());
  float maxX = MIN(getMaxX(), r.getMaxX());
  float maxY = MIN(getMaxY(), r.getMaxY());
  // Rectangles that only share an edge count as not overlapping, and the result then carries no
  // position.
  if (maxX <= minX || maxY <= minY) {
    return CCRectZero;
  }
  return CCRect(minX, minY, maxX - minX, maxY - minY);
}

// An empty rectangle still counts by its position: joining (10,10,5,5) with CCRectZero gives
// (0,0,15,15).
CCRect CCRect::unionWithRect(const CCRect& r) const {
  float minX = MIN(getMinX(), r.getMinX());
  float minY = MIN(getMinY(), r.getMinY());
  float maxX = MAX(getMaxX(), r.getMaxX());
  float maxY = MAX(getMaxY(), r.getMaxY());
  return CCRect(minX, minY, maxX - minX, maxY - minY);
}

namespace {

// Splits "{a,b}" into its two number texts; false when the braces or the comma are missing.
bool splitPair(const std::string& text, std::string& first, std::string& second) {
  size_t open = text.find('{');
  // Searching from the right takes the outermost braces, so nested ones end up in inner and are
  // refused below. Text outside the braces is ignored.
  size_t close = text.rfind('}');
  if (open == std::string::npos || close == std::string::npos || close < open) {
    return false;
  }
  std::string inner = text.substr(open + 1, close - open - 1);
  if (inner.find('{') != std::string::npos || inner.find('}') != std::string::npos) {
    return false;
  }
  size_t comma = inner.find(',');
  if (comma == std::string::npos || inner.find(',', comma + 1) != std::string::npos) {
    return false;
  }
  first = inner.substr(0, comma);
  second = inner.substr(comma + 1);
  return true;
}

bool parseFloat(const std::string& text, float& out) {
  const char* begin = text.c_str();
  char* end = nullptr;
  out = std::strtof(begin, &end);
  // strtof consumed nothing, so the text is empty or not a number. Leading blanks are skipped by
  // strtof itself, and trailing ones by the loop below.
  if (end == begin) {
    return false;
  }
  while (*end == ' ' || *end == '\t') {
    ++end;
  }
  return *end == '\0';
}

// On failure a may already be written, as with "{1,x}", so callers must return their zero value
// and not the outputs.
bool parsePair(const std::string& text, float& a, float& b) {
  std::string first;
  std::string second;
  return splitPair(text, first, second) && parseFloat(first, a) && parseFloat(second, b);
}

}  // namespace

CCPoint CCPointFromString(const char* pszContent) {
  float x = 0;
  float y = 0;
  if (pszContent && parsePair(pszContent, x, y)) {
    return CCPoint(x, y);
  }
  return CCPointZero;
}

CCSize CCSizeFromString(const char* pszContent) {
  float w = 0;
  float h = 0;
  if (pszContent && parsePair(pszContent, w, h)) {
    return CCSize(w, h);
  }
  return CCSizeZero;
}

CCRect CCRectFromString(const char* pszContent) {
  if (!pszContent) {
    return CCRectZero;
  }
  std::string text(pszContent);
  size_t outerOpen = text.find('{');
  size_t outerClose = text.rfind('}');
  if (outerOpen == std::string::npos || outerClose == std::string::npos || outerClose <= outerOpen) {
    return CCRectZero;
  }
  std::string inner = text.substr(outerOpen + 1, outerClose - outerOpen - 1);
  size_t firstClose = inner.find('}');
  if (firstClose == std::string::npos) {
    return CCRectZero;
  }
  // Starting at the first closing brace skips the comma inside the first pair. For "{{1,2},{3,4}}"
  // inner is "{1,2},{3,4}", the brace is at 4 and the comma at 5, which leaves "{1,2}" and "{3,4}"
  // for parsePair.
  size_t comma = inner.find(',', firstClose);
  if (comma == std::string::npos) {
    return CCRectZero;
  }
  float x = 0, y = 0, w = 0, h = 0;
  if (!parsePair(inner.substr(0, firstClose + 1), x, y) || !parsePair(inner.substr(comma + 1), w, h)) {
    return CCRectZero;
  }
  return CCRect(x, y, w, h);
}

NS_CC_END
