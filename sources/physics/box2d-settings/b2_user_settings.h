// Box2D's settings for this project, read by Box2D's own settings header when B2_USER_SETTINGS is defined. The build
// defines it for the library and for every file that includes Box2D: both sides must agree on these values, or the
// layouts of shapes and user data differ between them.
#pragma once

#include <stdarg.h>
#include <stdint.h>

#include <box2d/b2_types.h>

// Box2D itself works in metres.
#define b2_lengthUnitsPerMeter 1.0f

// Shape files hold convex polygons of up to 9 points, each made into one fixture.
#define b2_maxPolygonVertices 9

// The user data of bodies, fixtures and joints is one plain pointer, null by default: a body holds its GB2Node, a
// fixture the interned id of its shape file fixture, and scripts store whatever pointer they like. It converts to and
// from void* so that definitions and objects can be given and read a pointer directly.
struct b2PointerUserData {
    b2PointerUserData() = default;
    b2PointerUserData(void* value) : pointer(value) {}
    operator void*() const { return pointer; }

    void* pointer = nullptr;
};

struct b2BodyUserData : b2PointerUserData {
    using b2PointerUserData::b2PointerUserData;
};

struct b2FixtureUserData : b2PointerUserData {
    using b2PointerUserData::b2PointerUserData;
};

struct b2JointUserData : b2PointerUserData {
    using b2PointerUserData::b2PointerUserData;
};

// Box2D's default allocation and logging (malloc, free, vprintf), defined inside the library.
void* b2Alloc_Default(int32 size);
void b2Free_Default(void* mem);
void b2Log_Default(const char* string, va_list args);

inline void* b2Alloc(int32 size)
{
    return b2Alloc_Default(size);
}

inline void b2Free(void* mem)
{
    b2Free_Default(mem);
}

inline void b2Log(const char* string, ...)
{
    va_list args;
    va_start(args, string);
    b2Log_Default(string, args);
    va_end(args);
}
