#ifndef QV_UTILS_FILEUTILSSCRIPT_H
#define QV_UTILS_FILEUTILSSCRIPT_H

struct lua_State;

// The script module FileUtils (row 6 of the binding table): the generated class plus writeStringToFile, which takes
// its content with the string's length, so binary content with NUL bytes is written whole. Like tolua++ for texts
// passed by reference, it returns the result followed by the content and the path:
//     local ok, content, path = FileUtils:writeStringToFile(bytes, path, append)
namespace FileUtilsScript {

int open(lua_State* L);

}  // namespace FileUtilsScript

#endif
