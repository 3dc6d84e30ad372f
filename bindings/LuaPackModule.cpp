/*
 * Adds pack and unpack to Lua's string table; a format string of letters with optional counts
 * drives the conversion between Lua values and bytes. pack appends each argument to one buffer
 * through packOne, while unpack moves a Reader over the data and advances it only past values that
 * were read whole. Values are laid end to end without padding, in the sizes of the native C types,
 * so the layout of letters such as 'l' and 'a' depends on the platform.
 */
#include "bindings/LuaPackModule.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <lua.hpp>

// Errors here unwind with longjmp, so these functions keep no object with a destructor on the stack.

namespace {

bool nativeIsLittle()
{
    // A little-endian machine stores the low byte of 0x0001 first, so the first byte in memory is
    // 1 there and 0 on a big-endian one.
    const uint16_t one = 1;
    unsigned char first = 0;
    memcpy(&first, &one, 1);
    return first == 1;
}

struct Reader {
    const char* data;
    size_t length;
    size_t position;  // 0-based
    bool swap;

    // Subtracting instead of adding keeps a huge size from overflowing. It relies on position
    // never passing length, which unpack ensures at the start and each read preserves.
    bool has(size_t size) const { return size <= length - position; }
};

// Byte order is set by "<", ">" and "=" and applies to every letter after it.
bool readOrder(char letter, bool& swap)
{
    // swap is relative to the machine: on a little-endian one '<' gives false and '>' gives true.
    switch (letter) {
    case '<': swap = !nativeIsLittle(); return true;
    case '>': swap = nativeIsLittle(); return true;
    case '=': swap = false; return true;
    default: return false;
    }
}

// The count after a letter; -1 when there is none.
long readCount(lua_State* L, const char*& format)
{
    if (!isdigit(static_cast<unsigned char>(*format))) return -1;
    long count = 0;
    while (isdigit(static_cast<unsigned char>(*format))) {
        // Tested before the multiplication, so count stays within int: 214748363 may take one more
        // digit, giving at most 2147483639, while 214748364 may not.
        if (count > (INT_MAX - 9) / 10) luaL_error(L, "pack: count too large in the format");
        count = count * 10 + (*format++ - '0');
    }
    return count;
}

void putBytes(luaL_Buffer* buffer, const void* value, size_t size, bool swap)
{
    const auto* bytes = static_cast<const unsigned char*>(value);
    if (!swap) {
        luaL_addlstring(buffer, reinterpret_cast<const char*>(bytes), size);
        return;
    }
    // i runs from size down to 1 because an unsigned index could not fall below 0 to end the loop.
    for (size_t i = size; i > 0; --i) luaL_addchar(buffer, static_cast<char>(bytes[i - 1]));
}

void getBytes(void* value, const char* from, size_t size, bool swap)
{
    auto* bytes = static_cast<unsigned char*>(value);
    for (size_t i = 0; i < size; ++i) bytes[swap ? size - 1 - i : i] = static_cast<unsigned char>(from[i]);
}

// A Lua number as the two's-complement bits of a 64-bit integer, saturating outside that range; NaN is 0.
uint64_t wrapped(lua_Number number)
{
    // Casting a floating value outside the target's range is undefined, so the limits, 2^64 and
    // -2^63, are tested before any cast.
    if (!(number == number)) return 0;
    if (number >= 18446744073709551616.0) return UINT64_MAX;
    if (number >= 0) return static_cast<uint64_t>(number);
    if (number < -9223372036854775808.0) return static_cast<uint64_t>(INT64_MIN);
    return static_cast<uint64_t>(static_cast<int64_t>(number));
}

template <class T>
void packInteger(lua_State* L, luaL_Buffer* buffer, int argument, bool swap)
{
    // Narrowing from 64 bits keeps the low bytes: with letter 'b', 300 is stored as 44 and -1 as
    // 255. A fraction is cut toward zero first.
    const T value = static_cast<T>(wrapped(luaL_checknumber(L, argument)));
    putBytes(buffer, &value, sizeof value, swap);
}

template <class T>
void packFloat(lua_State* L, luaL_Buffer* buffer, int argument, bool swap)
{
    lua_Number number = luaL_checknumber(L, argument);
    // Applies where T is narrower than a Lua number: a finite value beyond the float range, such
    // as 1e39, is made infinite explicitly before the cast.
    if (sizeof(T) < sizeof(lua_Number) && number == number) {
        if (number > FLT_MAX) number = HUGE_VAL;
        if (number < -FLT_MAX) number = -HUGE_VAL;
    }
    const T value = static_cast<T>(number);
    putBytes(buffer, &value, sizeof value, swap);
}

template <class Length>
void packCounted(lua_State* L, luaL_Buffer* buffer, int argument, bool swap, size_t limit)
{
    size_t length = 0;
    const char* text = luaL_checklstring(L, argument, &length);
    // limit is the largest value the length field can hold. Without the test, 300 bytes under 'p'
    // would be announced as 44. "ABC" under 'p' becomes the bytes 3, 65, 66, 67.
    if (length > limit) luaL_argerror(L, argument, "string too long for its length field");
    const Length field = static_cast<Length>(length);
    putBytes(buffer, &field, sizeof field, swap);
    luaL_addlstring(buffer, text, length);
}

void packOne(lua_State* L, luaL_Buffer* buffer, char letter, int argument, bool swap)
{
    switch (letter) {
    case 'c': packInteger<signed char>(L, buffer, argument, swap); break;
    case 'b': packInteger<unsigned char>(L, buffer, argument, swap); break;
    case 'h': packInteger<short>(L, buffer, argument, swap); break;
    case 'H': packInteger<unsigned short>(L, buffer, argument, swap); break;
    case 'i': packInteger<int>(L, buffer, argument, swap); break;
    case 'I': packInteger<unsigned int>(L, buffer, argument, swap); break;
    case 'l': packInteger<long>(L, buffer, argument, swap); break;
    case 'L': packInteger<unsigned long>(L, buffer, argument, swap); break;
    case 'f': packFloat<float>(L, buffer, argument, swap); break;
    case 'd': packFloat<double>(L, buffer, argument, swap); break;
    case 'n': packFloat<lua_Number>(L, buffer, argument, swap); break;
    case 'p': packCounted<unsigned char>(L, buffer, argument, swap, UCHAR_MAX); break;
    case 'P': packCounted<unsigned short>(L, buffer, argument, swap, USHRT_MAX); break;
    case 'a': packCounted<size_t>(L, buffer, argument, swap, SIZE_MAX); break;
    case 'z':
    case 'A': {
        size_t length = 0;
        const char* text = luaL_checklstring(L, argument, &length);
        luaL_addlstring(buffer, text, length);
        if (letter == 'z') luaL_addchar(buffer, '\0');
        break;
    }
    default: luaL_error(L, "pack: bad format letter '%c'", letter);
    }
}

int pack(lua_State* L)
{
    const char* format = luaL_checkstring(L, 1);
    int argument = 2;
    bool swap = false;
    luaL_Buffer buffer;
    // The buffer may keep pieces on the Lua stack while it grows, so arguments are reached by
    // their index from the bottom, never relative to the top.
    luaL_buffinit(L, &buffer);
    while (*format) {
        const char letter = *format++;
        if (letter == ' ' || letter == ',' || readOrder(letter, swap)) continue;
        long count = readCount(L, format);
        // No count means one value, but an explicit 0 takes no argument. "b2h" packs arguments 2
        // and 3 as bytes and argument 4 as a short.
        if (count < 0) count = 1;
        while (count-- > 0) packOne(L, &buffer, letter, argument++, swap);
    }
    luaL_pushresult(&buffer);
    return 1;
}

template <class T>
bool unpackNumber(lua_State* L, Reader& reader)
{
    T value;
    if (!reader.has(sizeof value)) return false;
    getBytes(&value, reader.data + reader.position, sizeof value, reader.swap);
    reader.position += sizeof value;
    lua_pushnumber(L, static_cast<lua_Number>(value));
    return true;
}

bool unpackBytes(lua_State* L, Reader& reader, size_t length)
{
    if (!reader.has(length)) return false;
    lua_pushlstring(L, reader.data + reader.position, length);
    reader.position += length;
    return true;
}

template <class Length>
bool unpackCounted(lua_State* L, Reader& reader)
{
    Length length;
    if (!reader.has(sizeof length)) return false;
    getBytes(&length, reader.data + reader.position, sizeof length, reader.swap);
    reader.position += sizeof length;
    // With the bytes 3, 'A', 'B' under 'p', the length reads as 3 but only two bytes remain, so
    // this fails.
    if (unpackBytes(L, reader, static_cast<size_t>(length))) return true;
    reader.position -= sizeof length;  // the value is not there: the position stays before it
    return false;
}

bool unpackZeroTerminated(lua_State* L, Reader& reader)
{
    const void* end = memchr(reader.data + reader.position, '\0', reader.length - reader.position);
    if (!end) return false;
    const size_t length = static_cast<size_t>(static_cast<const char*>(end) - (reader.data + reader.position));
    // Cannot fail, as the terminator was found inside the data. From position 0 in "ab\0c" it
    // pushes "ab", and the step after it skips the zero to reach position 3.
    unpackBytes(L, reader, length);
    ++reader.position;
    return true;
}

// Pushes one value; false, with nothing pushed, when the data is too short for it.
bool unpackOne(lua_State* L, Reader& reader, char letter)
{
    luaL_checkstack(L, 1, "too many values to unpack");
    switch (letter) {
    case 'c': return unpackNumber<signed char>(L, reader);
    case 'b': return unpackNumber<unsigned char>(L, reader);
    case 'h': return unpackNumber<short>(L, reader);
    case 'H': return unpackNumber<unsigned short>(L, reader);
    case 'i': return unpackNumber<int>(L, reader);
    case 'I': return unpackNumber<unsigned int>(L, reader);
    case 'l': return unpackNumber<long>(L, reader);
    case 'L': return unpackNumber<unsigned long>(L, reader);
    case 'f': return unpackNumber<float>(L, reader);
    case 'd': return unpackNumber<double>(L, reader);
    case 'n': return unpackNumber<lua_Number>(L, reader);
    case 'p': return unpackCounted<unsigned char>(L, reader);
    case 'P': return unpackCounted<unsigned short>(L, reader);
    case 'a': return unpackCounted<size_t>(L, reader);
    case 'z': return unpackZeroTerminated(L, reader);
    // luaL_error does not return; the comparison only gives the statement a bool type.
    default: return luaL_error(L, "unpack: bad format letter '%c'", letter) != 0;
    }
}

int unpack(lua_State* L)
{
    Reader reader{};
    reader.data = luaL_checklstring(L, 1, &reader.length);
    const char* format = luaL_checkstring(L, 2);
    const lua_Integer init = luaL_optinteger(L, 3, 1);
    luaL_argcheck(L, init >= 1, 3, "position must be 1 or more");
    // Converts to a 0-based position and clamps it to the end: for 5 bytes, a start of 9 becomes
    // 5, so nothing can be read there and the returned position is 6.
    reader.position = static_cast<size_t>(init - 1) < reader.length ? static_cast<size_t>(init - 1) : reader.length;
    // Fixes the stack at two entries so that the placeholder lands in slot 3, below the values.
    // The position can then be the first result although it is known last.
    lua_settop(L, 2);
    lua_pushnil(L);  // replaced by the position at the end
    int values = 0;
    bool complete = true;
    while (*format && complete) {
        const char letter = *format++;
        if (letter == ' ' || letter == ',' || readOrder(letter, reader.swap)) continue;
        const long count = readCount(L, format);
        if (letter == 'A') {
            // For 'A' the count is a byte length, not a repetition: "A3" reads one string of three
            // bytes, whereas pack takes three string arguments for it.
            complete = unpackBytes(L, reader, count < 0 ? 1 : static_cast<size_t>(count));
            values += complete;
            continue;
        }
        // Short data is no error: the first value that does not fit ends both loops, and the
        // script receives those read before it.
        for (long i = 0; i < (count < 0 ? 1 : count) && complete; ++i) {
            complete = unpackOne(L, reader, letter);
            values += complete;
        }
    }
    // Back to 1-based, this is the first unread byte, which a script can pass as the third
    // argument to continue.
    lua_pushnumber(L, static_cast<lua_Number>(reader.position + 1));
    lua_replace(L, 3);
    return values + 1;
}

}  // namespace

int LuaPackModule::open(lua_State* L)
{
    static const luaL_Reg functions[] = {{"pack", pack}, {"unpack", unpack}, {nullptr, nullptr}};
    // Adds to the existing string table if there is one, keeping its other functions, and leaves
    // that table on the stack as the result.
    luaL_register(L, LUA_STRLIBNAME, functions);
    return 1;
}
