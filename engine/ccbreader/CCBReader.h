#ifndef QV_CCBREADER_H
#define QV_CCBREADER_H

#include <memory>
#include <string>

#include "CCObject.h"

class CCBAnimationManager;
class CCBMemberVariableAssigner;
class CCBSelectorResolver;
class CCNode;
class CCNodeLoader;
class CCNodeLoaderLibrary;
class CCNodeLoaderListener;
class CCSpriteFrame;
struct CCBDocument;
struct CCBNodeData;
struct CCBPropertyData;

// Reads scene files (see docs/scene-files.md) into node trees, building each node with the loader its class name
// chooses in the library.
//
// A read yields the root node, whose user object is the read's animation manager, or null with one log line naming
// the file and the fault (a missing or malformed file, an unknown class, a node its loader cannot make, a file that
// includes itself). The animation manager exists in every case, empty after a failure. When the file names an
// auto-play sequence it starts at once (its actions wait until the tree enters the running scene).
//
// Parsed files are cached by full path until purgeCache. Nested files ("ccbFile" properties) are read through the
// sub-file loader, which a framework may replace; files may nest up to 16 deep and never include themselves.
class CCBReader : public CCObject {
public:
    typedef CCNode* (*SubFileLoader)(const char* file, CCBReader* parentReader);

    // The library is retained; the assigner, resolver and listener are not (any may be null).
    explicit CCBReader(CCNodeLoaderLibrary* library, CCBMemberVariableAssigner* assigner = nullptr,
                       CCBSelectorResolver* resolver = nullptr, CCNodeLoaderListener* listener = nullptr);
    ~CCBReader() override;

    // Null for a null or empty name.
    CCNode* readNodeGraphFromFile(const char* file, CCObject* owner = nullptr);
    // Reads a scene held in memory; name only labels the log lines.
    CCNode* readNodeGraphFromString(const std::string& text, CCObject* owner = nullptr, const char* name = "(text)");

    CCBAnimationManager* getAnimationManager() const { return m_manager; }
    CCNodeLoaderLibrary* getNodeLoaderLibrary() const { return m_library; }
    CCBMemberVariableAssigner* getMemberVariableAssigner() const { return m_assigner; }
    CCBSelectorResolver* getSelectorResolver() const { return m_resolver; }
    CCNodeLoaderListener* getNodeLoaderListener() const { return m_listener; }
    CCObject* getOwner() const { return m_owner; }
    // While a loader creates a node: the text of the node's text-valued property of that name (string, text, font
    // file, texture or other file), for nodes that need a file before they exist. Null when there is none.
    const char* getCreationText(const char* propertyName) const;
    // In script-controlled mode the root's outlets and callbacks are recorded on the animation manager for scripts
    // instead of being resolved natively. Off by default.
    void setScriptControlled(bool controlled) { m_scriptControlled = controlled; }
    bool isScriptControlled() const { return m_scriptControlled; }
    // Multiplies the scales and float scales the file marks as resolution-dependent (1 by default).
    void setResolutionScale(float scale) { m_resolutionScale = scale; }
    float getResolutionScale() const { return m_resolutionScale; }

    static void setSubFileLoader(SubFileLoader loader);  // null restores the stock one
    static SubFileLoader getSubFileLoader();
    // The stock sub-file loader: a reader over the parent reader's library.
    static CCNode* readSubFile(const char* file, CCBReader* parentReader);
    static void purgeCache();
    // The library of readers that scripts make without naming one. A framework installs its own (retained); null
    // goes back to a new default library for each such reader.
    static void setScriptLibrary(CCNodeLoaderLibrary* library);
    static CCNodeLoaderLibrary* getScriptLibrary();

    // A frame of a sheet (loaded into the sprite-frame cache), or the whole of a picture when the sheet is empty.
    static CCSpriteFrame* spriteFrameFor(const std::string& sheet, const std::string& name);

private:
    CCNode* build(const std::shared_ptr<const CCBDocument>& doc, CCObject* owner, const char* name);
    CCNode* buildNode(const CCBNodeData& data, CCNode* parent);
    void applyProperty(CCNodeLoader* loader, CCNode* node, CCNode* parent, const CCBPropertyData& prop);
    void recordBaseValues(const CCBNodeData& data, CCNode* node);
    void assignMembers(const CCBNodeData& data, CCNode* node);
    CCObject* targetFor(const std::string& who) const;
    bool fail(int line, const std::string& message);
    void freshManager();

    CCNodeLoaderLibrary* m_library;
    CCBMemberVariableAssigner* m_assigner;
    CCBSelectorResolver* m_resolver;
    CCNodeLoaderListener* m_listener;
    CCBAnimationManager* m_manager = nullptr;
    CCObject* m_owner = nullptr;
    CCNode* m_root = nullptr;
    const CCBNodeData* m_creating = nullptr;
    std::string m_fileName;
    bool m_scriptControlled = false;
    bool m_failed = false;
    float m_resolutionScale = 1;
};

#endif
