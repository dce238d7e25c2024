// Colours and blend functions. Blend factors are GL enum values, spelled here without the GL
// headers so this area builds without them.
#pragma once

#include "core/CCGeometry.h"

// Plain value types for colours, blend factors and text alignment, with inline helpers that build,
// compare and convert them. Byte colours hold 0 to 255 per channel, float colours are scaled to 0
// to 1, and the conversions cross between the two by a factor of 255.
NS_CC_BEGIN

struct ccColor3B {
  unsigned char r;
  unsigned char g;
  unsigned char b;
};
inline bool operator==(const ccColor3B& a, const ccColor3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline bool operator!=(const ccColor3B& a, const ccColor3B& b) { return !(a == b); }

struct ccColor4B {
  unsigned char r;
  unsigned char g;
  unsigned char b;
  unsigned char a;
};
inline bool operator==(const ccColor4B& x, const ccColor4B& y) {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

struct ccColor4F {
  float r;
  float g;
  float b;
  float a;
};

inline ccColor3B ccc3(unsigned char r, unsigned char g, unsigned char b) { return ccColor3B{r, g, b}; }
inline ccColor4B ccc4(unsigned char r, unsigned char g, unsigned char b, unsigned char o) {
  return ccColor4B{r, g, b, o};
}
inline ccColor4F ccc4f(float r, float g, float b, float a) { return ccColor4F{r, g, b, a}; }
// The byte colour carries no alpha, so the result is fully opaque: {255, 127, 0} becomes about {1,
// 0.498, 0, 1}.
inline ccColor4F ccc4FFromccc3B(ccColor3B c) { return ccColor4F{c.r / 255.f, c.g / 255.f, c.b / 255.f, 1.f}; }
inline ccColor4F ccc4FFromccc4B(ccColor4B c) {
  return ccColor4F{c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}
// The casts drop the fraction: 0.5 * 255 = 127.5 gives 127. Channels must lie in 0 to 1, because
// converting a product that does not fit an unsigned char is undefined.
inline ccColor4B ccc4BFromccc4F(ccColor4F c) {
  return ccColor4B{(unsigned char)(c.r * 255), (unsigned char)(c.g * 255), (unsigned char)(c.b * 255),
                   (unsigned char)(c.a * 255)};
}

static const ccColor3B ccWHITE = {255, 255, 255};
static const ccColor3B ccYELLOW = {255, 255, 0};
static const ccColor3B ccBLUE = {0, 0, 255};
static const ccColor3B ccGREEN = {0, 255, 0};
static const ccColor3B ccRED = {255, 0, 0};
static const ccColor3B ccMAGENTA = {255, 0, 255};
static const ccColor3B ccBLACK = {0, 0, 0};
static const ccColor3B ccORANGE = {255, 127, 0};
static const ccColor3B ccGRAY = {166, 166, 166};

struct ccBlendFunc {
  unsigned int src;
  unsigned int dst;
};
inline bool operator==(const ccBlendFunc& a, const ccBlendFunc& b) { return a.src == b.src && a.dst == b.dst; }

// GL_ONE and GL_ONE_MINUS_SRC_ALPHA: the default for premultiplied textures.
#define CC_BLEND_SRC 1u
#define CC_BLEND_DST 0x0303u
// GL_ONE and GL_ZERO: the source replaces what is already there, with no mixing.
static const ccBlendFunc kCCBlendFuncDisable = {1u, 0u};

enum CCTextAlignment { kCCTextAlignmentLeft, kCCTextAlignmentCenter, kCCTextAlignmentRight };
enum CCVerticalTextAlignment {
  kCCVerticalTextAlignmentTop,
  kCCVerticalTextAlignmentCenter,
  kCCVerticalTextAlignmentBottom
};

NS_CC_END
