#ifndef QV_BINDINGS_LUAPACKMODULE_H
#define QV_BINDINGS_LUAPACKMODULE_H

struct lua_State;

// The "pack" module: binary strings built and read by a format, as string.pack(format, ...) and
// string.unpack(data, format [, init]); require "pack" installs both and returns the string table.
//
// Format letters, each optionally followed by a count:
//   < > =   little, big, native byte order from here on (native at the start)
//   c b     signed and unsigned char        h H   short, unsigned short
//   i I     int, unsigned int               l L   long, unsigned long (native sizes)
//   f d n   float, double, Lua number
//   z       zero-terminated string          A     raw string
//   p P a   string after its length as an unsigned byte, unsigned short or size_t
// Spaces and commas are ignored. For pack a count repeats the letter, each repetition taking the next argument;
// integers wrap to the letter's width (-1 packs as 255 with "b"), and a string too long for its "p" or "P" length
// is an error rather than a corrupted length. For unpack a count repeats the letter, except after "A", where it is
// the number of bytes to read (one byte without a count). unpack returns the position after the last value read,
// then the values; it stops at the first value the data is too short for, so the position tells how far it got.
// An unknown letter is an error.
class LuaPackModule {
public:
    static int open(lua_State* L);
};

#endif
