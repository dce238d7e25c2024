// Reading standard property values of a layout; each returns false for a value of the wrong shape.
#pragma once
#include <cmath>
#include <string>

#include <json/value.h>

#include "core/CCGeometry.h"
#include "core/ccTypes.h"

// Checks JSON values and copies them into engine types. The readers of arrays test the length and
// then lean on number or byte, so a limit changed there reaches points, sizes, rectangles, scales
// and colours alike. An output may already be partly written when false comes back, so use it only
// after true.
NS_CC_EXT_BEGIN
namespace ccbprop {

inline bool number(const Json::Value& v, float& out) {
    if (!v.isNumeric()) return false;
    double d = v.asDouble();
    // Tested as a double, so NaN, infinity and magnitudes above 1e9 are refused before the value
    // is narrowed to float.
    if (!std::isfinite(d) || std::fabs(d) > 1e9) return false;
    out = static_cast<float>(d);
    return true;
}

inline bool integer(const Json::Value& v, int& out) {
    if (!v.isInt()) return false;
    out = v.asInt();
    return true;
}

inline bool boolean(const Json::Value& v, bool& out) {
    if (!v.isBool()) return false;
    out = v.asBool();
    return true;
}

inline bool text(const Json::Value& v, std::string& out) {
    if (!v.isString()) return false;
    out = v.asString();
    return true;
}

inline bool pair(const Json::Value& v, float& a, float& b) {
    if (!v.isArray() || v.size() != 2) return false;
    return number(v[0u], a) && number(v[1u], b);
}

inline bool point(const Json::Value& v, CCPoint& out) { return pair(v, out.x, out.y); }

inline bool size(const Json::Value& v, CCSize& out) {
    return pair(v, out.width, out.height) && out.width >= 0 && out.height >= 0;
}

inline bool byte(const Json::Value& v, unsigned char& out) {
    int i = 0;
    // The range test comes before the cast, which would turn 256 into 0 and -1 into 255.
    if (!integer(v, i) || i < 0 || i > 255) return false;
    out = static_cast<unsigned char>(i);
    return true;
}

inline bool color3(const Json::Value& v, ccColor3B& out) {
    if (!v.isArray() || v.size() != 3) return false;
    return byte(v[0u], out.r) && byte(v[1u], out.g) && byte(v[2u], out.b);
}

inline bool rect(const Json::Value& v, CCRect& out) {
    if (!v.isArray() || v.size() != 4) return false;
    // Read into locals first, so out changes only when all four numbers pass.
    float x, y, w, h;
    if (!number(v[0u], x) || !number(v[1u], y) || !number(v[2u], w) || !number(v[3u], h) || w < 0 || h < 0)
        return false;
    out = CCRect(x, y, w, h);
    return true;
}

// A scale is one number or [sx, sy].
inline bool scale(const Json::Value& v, float& sx, float& sy) {
    // A plain 2 gives (2, 2) and [1, -1] gives (1, -1): unlike a size, a scale may be negative.
    if (number(v, sx)) {
        sy = sx;
        return true;
    }
    return pair(v, sx, sy);
}

}  // namespace ccbprop
NS_CC_EXT_END
