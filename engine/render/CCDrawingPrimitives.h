#ifndef QV_CCDRAWINGPRIMITIVES_H
#define QV_CCDRAWINGPRIMITIVES_H

#include <GLES2/gl2.h>

#include "CCGeometry.h"
#include "ccTypes.h"

// Immediate drawing of points, lines and polygons in points of the current model-view-projection, through the stock
// program "ShaderPosition_uColor" (position at attribute 0, colour in "u_color"). Each call is one draw call and adds
// one to the draw counter. Outlines use the current colour (opaque white at first); the solid shapes take their own
// colour and leave the current one alone. The blend function is whatever is current.

// Looks up the program (building the stock programs if needed). Every draw call does this on demand.
void ccDrawInit();
// Forgets the program and resets the colour and point size; call it when the context is re-created.
void ccDrawFree();

void ccDrawPoint(const CCPoint& point);
void ccDrawPoints(const CCPoint* points, unsigned int numberOfPoints);
void ccDrawLine(const CCPoint& origin, const CCPoint& destination);
// Axis-aligned, between two opposite corners.
void ccDrawRect(CCPoint origin, CCPoint destination);
void ccDrawSolidRect(CCPoint origin, CCPoint destination, ccColor4F color);
void ccDrawPoly(const CCPoint* vertices, unsigned int numOfVertices, bool closePolygon);
// Filled as a triangle fan from the first vertex: exact for convex polygons.
void ccDrawSolidPoly(const CCPoint* vertices, unsigned int numOfVertices, ccColor4F color);
// `angle` (radians) turns the starting point; with drawLineToCenter a radius closes the outline.
void ccDrawCircle(const CCPoint& center, float radius, float angle, unsigned int segments, bool drawLineToCenter);
void ccDrawCircle(const CCPoint& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                  float scaleX, float scaleY);
void ccDrawQuadBezier(const CCPoint& origin, const CCPoint& control, const CCPoint& destination,
                      unsigned int segments);
void ccDrawCubicBezier(const CCPoint& origin, const CCPoint& control1, const CCPoint& control2,
                       const CCPoint& destination, unsigned int segments);

void ccDrawColor4F(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
void ccDrawColor4B(GLubyte r, GLubyte g, GLubyte b, GLubyte a);
// Point diameter in points (converted to pixels with the content scale).
void ccPointSize(GLfloat pointSize);

#endif
