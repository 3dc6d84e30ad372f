#ifndef QV_CCGEOMETRYSTRINGS_H
#define QV_CCGEOMETRYSTRINGS_H

#include "CCGeometry.h"

// Geometry written as text, the way sprite sheets store it: a point "{x,y}", a size "{w,h}", a rectangle
// "{{x,y},{w,h}}". Spaces are allowed anywhere; numbers are read as C's strtof reads them. Text of any other shape
// (a missing number, an extra one, a stray character, unbalanced braces) gives the zero value, so a damaged sheet
// yields empty frames instead of garbage.
CCPoint CCPointFromString(const char* text);
CCSize CCSizeFromString(const char* text);
CCRect CCRectFromString(const char* text);

#endif
