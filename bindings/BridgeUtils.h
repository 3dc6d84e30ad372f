#ifndef QV_BINDINGS_BRIDGEUTILS_H
#define QV_BINDINGS_BRIDGEUTILS_H

#include <string>
#include <vector>

class CCArray;
struct CCPoint;
struct ccColor4F;
struct b2Vec2;

// Script data turned into native arrays, for bound functions that take a raw array (bound as BridgeUtils).
//
// Every array is new[]-allocated and belongs to whoever consumes it, who frees it with delete[]; a script only
// passes it on and never frees it. Texts hold items separated by "|" and the numbers of an item by ","
// ("1,2|3.5,4"); every element starts at zero, so an item with fewer numbers than its element needs keeps zeros for
// the rest. Numbers are read in the C locale; a part that does not start with a number reads as 0.
class BridgeUtils {
public:
    // The boxed numbers of the array in order (an element that is not a boxed number gives 0); null for a null or
    // empty array.
    static int* fromCCArrayToIntArray(CCArray* array);
    static float* fromCCArrayToFloatArray(CCArray* array);

    // One element per item, from x,y items; null for empty text.
    static b2Vec2* arrb2Vec2(const char* text);
    static CCPoint* arrPoint(const char* text);
    // One colour per item, from r,g,b,a items read as integers ("0.5" reads as 0, "1" as 1.0); null for empty text.
    static ccColor4F* arrColor4f(const char* text);

    // The pieces between separators: "a||b" gives a, an empty piece and b; "a" gives a; "a|" gives a and an empty
    // piece; an empty separator gives the whole text as one piece.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);

    // Kept for scripts that call it: does nothing and returns 0.
    static int LuaTable2Vector(int tableIndex);
};

#endif
