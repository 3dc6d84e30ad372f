#ifndef QV_CCB_CCBLOADER_H
#define QV_CCB_CCBLOADER_H

class CCNode;
class CCNodeLoader;
class CCNodeLoaderLibrary;

// The process-wide loader library of the game's scene files: the engine's stock classes plus the game's own
// (CCBSlider, CCBButton, CCBClippingNode, CCLayoutBox, CCBEditBox, CCBSButton, CCBSpriteBatchNode, CCBCheckBox,
// CCBMusic, CCBAction). The plain clipping node keeps the stock name "CCClippingNode".
//
// The library is made on the first call of any operation and lives for the process. Making it also installs it as
// the library of the readers scripts make, and makes nested scene files ("ccbFile" properties) load through
// nodeFromCCBFile, so nested files know the game's classes whoever reads the outer one. Render thread only.
class CCBLoader {
public:
    static CCNodeLoaderLibrary* getLib();
    // A null name or loader is ignored.
    static void registerCCNodeLoader(const char* className, CCNodeLoader* loader);
    static void unregisterCCNodeLoader(const char* className);
    // The root of the file (autoreleased; its user object is the file's animation manager), or null for a null or
    // empty name and for a file that cannot be read (logged by the reader).
    static CCNode* nodeFromCCBFile(const char* file);
    // Forgets every parsed scene file, so the next read sees the files as they are now.
    static void cleanCache();
};

#endif
