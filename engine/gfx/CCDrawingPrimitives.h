// Immediate drawing of points, lines, rectangles, polygons and circles in the space of the
// node being drawn, in the current draw colour. Each call is one "primitive" in the draw log.
#pragma once
#include "core/CCGeometry.h"
#include "core/ccTypes.h"

namespace cocos2d {

void ccDrawInit();
void ccDrawFree();
void ccDrawColor4B(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
void ccDrawColor4F(float r, float g, float b, float a);
void ccPointSize(float pointSize);

void ccDrawPoint(const CCPoint& point);
void ccDrawPoints(const CCPoint* points, unsigned int numberOfPoints);
void ccDrawLine(const CCPoint& origin, const CCPoint& destination);
void ccDrawRect(CCPoint origin, CCPoint destination);
void ccDrawSolidRect(CCPoint origin, CCPoint destination, ccColor4F color);
void ccDrawPoly(const CCPoint* vertices, unsigned int numOfVertices, bool closePolygon);
void ccDrawSolidPoly(const CCPoint* vertices, unsigned int numOfVertices, ccColor4F color);
void ccDrawCircle(const CCPoint& center, float radius, float angle, unsigned int segments, bool drawLineToCenter);

}  // namespace cocos2d
