#ifndef QV_UTILS_FILEUTILSSCRIPT_H
#define QV_UTILS_FILEUTILSSCRIPT_H

struct lua_State;

// The script module FileUtils (row 6 of the binding table). tolua_FileUtils_open registers the generated class
// (FileUtils.pkg, opened as FileUtilsClasses) and adds writeStringToFile, written by hand so that the content is read
// with its length and binary content with zero bytes is written whole. Like tolua++ for texts passed by reference,
// it returns the result followed by the content and the path:
//     local ok, content, path = FileUtils:writeStringToFile(bytes, path, append)
int tolua_FileUtils_open(lua_State* L);

#endif
