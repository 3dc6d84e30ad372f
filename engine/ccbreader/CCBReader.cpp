/*
 * Turns a scene file or text into a node tree plus an animation manager holding its sequences,
 * timelines and base values. Both read functions end in build, which resets the per-read state and
 * starts buildNode, a recursion that creates a node through its class loader, applies its
 * properties, records its timelines, assigns members and then builds the children. A property
 * naming another scene file goes through the sub-file loader, by default a second reader with the
 * same library and owner. The document cache and the list of files being read are static, so
 * nested readers share them.
 */
#include "CCBReader.h"

#include <algorithm>
#include <map>
#include <vector>

#include "CCBAnimationManager.h"
#include "CCBDocument.h"
#include "CCBMemberVariableAssigner.h"
#include "CCBSelectorResolver.h"
#include "CCBSequence.h"
#include "CCArray.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCNode.h"
#include "CCNodeLoader.h"
#include "CCNodeLoaderLibrary.h"
#include "CCNodeLoaderListener.h"
#include "CCProtocols.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

namespace {

// Files deeper than this are refused: a chain of nested files this long is a mistake or a loop.
const size_t kMaxNesting = 16;
// Bigger files are refused before they are parsed.
const unsigned long kMaxFileBytes = 8 * 1024 * 1024;

// Never null, since setSubFileLoader puts the default back when given null; applyProperty calls it
// without a check.
CCBReader::SubFileLoader s_subFileLoader = &CCBReader::readSubFile;
// Parsed documents by full path. An entry stays until purgeCache, so a file changed on disk is not
// read again before that.
std::map<std::string, std::shared_ptr<const CCBDocument>> s_cache;
std::vector<std::string> s_reading;  // full paths of the files being read, outermost first
CCNodeLoaderLibrary* s_scriptLibrary = nullptr;

}  // namespace

// Only the library is retained here. The assigner, resolver and listener are stored as given, so
// they have to stay alive while the reader uses them. A null library is accepted, but build then
// refuses to make a tree.
CCBReader::CCBReader(CCNodeLoaderLibrary* library, CCBMemberVariableAssigner* assigner,
                     CCBSelectorResolver* resolver, CCNodeLoaderListener* listener)
    : m_library(library), m_assigner(assigner), m_resolver(resolver), m_listener(listener)
{
    if (m_library) m_library->retain();
    freshManager();
}

CCBReader::~CCBReader()
{
    if (m_library) m_library->release();
    if (m_manager) m_manager->release();
}

// Swaps in an empty manager. The new one is retained because create hands it over autoreleased,
// and the old one loses only the reader's reference, so a tree that holds it as its user object
// can go on animating.
void CCBReader::freshManager()
{
    CCBAnimationManager* manager = CCBAnimationManager::create();
    manager->retain();
    if (m_manager) m_manager->release();
    m_manager = manager;
}

void CCBReader::setSubFileLoader(SubFileLoader loader) { s_subFileLoader = loader ? loader : &readSubFile; }
CCBReader::SubFileLoader CCBReader::getSubFileLoader() { return s_subFileLoader; }
// A build under way is not disturbed, because readNodeGraphFromFile holds its own shared pointer
// to the document.
void CCBReader::purgeCache() { s_cache.clear(); }

void CCBReader::setScriptLibrary(CCNodeLoaderLibrary* library)
{
    // Retain comes before release so that setting the library already in place cannot drop its
    // last reference in between.
    if (library) library->retain();
    if (s_scriptLibrary) s_scriptLibrary->release();
    s_scriptLibrary = library;
}

CCNodeLoaderLibrary* CCBReader::getScriptLibrary() { return s_scriptLibrary; }

// The nested file gets its own reader, and with it its own document root and animation manager.
// Library, owner and resolution scale carry over, while the parent's assigner, resolver and
// listener are not passed on. The reader can be released at once because the root node holds the
// manager.
CCNode* CCBReader::readSubFile(const char* file, CCBReader* parentReader)
{
    CCBReader* reader = new CCBReader(parentReader ? parentReader->getNodeLoaderLibrary() : nullptr);
    if (parentReader) reader->setResolutionScale(parentReader->getResolutionScale());
    CCNode* node = reader->readNodeGraphFromFile(file, parentReader ? parentReader->getOwner() : nullptr);
    reader->release();
    return node;
}

CCNode* CCBReader::readNodeGraphFromFile(const char* file, CCObject* owner)
{
    // A manager with a root belongs to a tree from an earlier read; filling it again would replace
    // that tree's sequences and owner.
    if (m_manager->getRootNode()) freshManager();
    if (!file || !*file) {
        CCLog("scene file: no file name given");
        return nullptr;
    }
    // The full path is the key for both the loop check and the cache, so two spellings that
    // resolve to the same file count as one.
    const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(file);
    // If A includes B and B includes A, the list is A, B when A comes up again, and the read ends
    // here. Files that are merely used twice side by side pass, as the first has left the list by
    // then.
    if (std::find(s_reading.begin(), s_reading.end(), path) != s_reading.end()) {
        CCLog("scene file '%s': includes itself", file);
        return nullptr;
    }
    // Sixteen files may be open at once; the seventeenth is refused.
    if (s_reading.size() >= kMaxNesting) {
        CCLog("scene file '%s': nested more than %zu deep", file, kMaxNesting);
        return nullptr;
    }
    std::shared_ptr<const CCBDocument> doc;
    auto cached = s_cache.find(path);
    if (cached != s_cache.end()) {
        doc = cached->second;
    } else {
        unsigned long size = 0;
        unsigned char* bytes = CCFileUtils::sharedFileUtils()->getFileData(path.c_str(), "rb", &size);
        if (!bytes) {
            CCLog("scene file '%s': cannot be read", file);
            return nullptr;
        }
        // The buffer from getFileData belongs to the caller. Copying it by size keeps any zero
        // bytes, and freeing it right away leaves nothing to release on the error returns below.
        std::string text(reinterpret_cast<const char*>(bytes), size);
        delete[] bytes;
        if (size > kMaxFileBytes) {
            CCLog("scene file '%s': larger than %lu bytes", file, kMaxFileBytes);
            return nullptr;
        }
        std::string error;
        doc = CCBDocument::parse(text, &error);
        if (!doc) {
            CCLog("scene file '%s': %s", file, error.c_str());
            return nullptr;
        }
        // Only documents that parsed are kept, so a broken file is read and reported again on the
        // next call.
        s_cache[path] = doc;
    }
    // Nested files are read inside build, so the path has to be on the list for exactly that long.
    // Leaving it there would make the next read of the same file look like a loop.
    s_reading.push_back(path);
    CCNode* root = build(doc, owner, file);
    s_reading.pop_back();
    return root;
}

// Text has no path, so it is neither cached nor put on the list of files being read. The name
// serves only as a label in log messages.
CCNode* CCBReader::readNodeGraphFromString(const std::string& text, CCObject* owner, const char* name)
{
    if (m_manager->getRootNode()) freshManager();
    const char* label = name ? name : "(text)";
    std::string error;
    std::shared_ptr<const CCBDocument> doc = CCBDocument::parse(text, &error);
    if (!doc) {
        CCLog("scene file '%s': %s", label, error.c_str());
        return nullptr;
    }
    return build(doc, owner, label);
}

// Logs only the first failure of a read. The flag is also how applyProperty, which returns
// nothing, tells buildNode to stop.
bool CCBReader::fail(int line, const std::string& message)
{
    if (!m_failed) CCLog("scene file '%s': line %d: %s", m_fileName.c_str(), line, message.c_str());
    m_failed = true;
    return false;
}

CCNode* CCBReader::build(const std::shared_ptr<const CCBDocument>& doc, CCObject* owner, const char* name)
{
    if (!m_library) {
        CCLog("scene file '%s': the reader has no loader library", name);
        return nullptr;
    }
    m_fileName = name;
    m_owner = owner;
    m_root = nullptr;
    m_failed = false;
    CCArray* sequences = CCArray::create();
    for (const CCBSequenceData& seq : doc->sequences)
        sequences->addObject(CCBSequence::create(seq.id, seq.name.c_str(), seq.duration, seq.chainedId));
    m_manager->setSequences(sequences);
    m_manager->setAutoPlaySequenceId(doc->autoPlaySequenceId);
    m_manager->setOwner(owner);
    // Has to be set before buildNode, because the root has no parent and its percent and corner
    // units are worked out against this size.
    m_manager->setRootContainerSize(CCDirector::sharedDirector()->getWinSize());

    CCNode* root = buildNode(doc->root, nullptr);
    if (!root) {
        // Nothing of the failed tree may stay reachable: its nodes go with the autorelease pool.
        freshManager();
        m_root = nullptr;
        return nullptr;
    }
    // The node retains its user object, which keeps the manager alive after the reader is gone.
    root->setUserObject(m_manager);
    // The reader's listener hears only of the root, once the whole tree stands and after the
    // nodes' own onNodeLoaded calls. Autoplay starts last, so a listener can still prepare the
    // tree before the first sequence runs. Sequence id 0 is valid; a negative id means no
    // autoplay.
    if (m_listener) m_listener->onNodeLoaded(root, m_library->getCCNodeLoader(doc->root.className.c_str()));
    if (doc->autoPlaySequenceId >= 0) m_manager->runAnimationsForSequenceIdTweenDuration(doc->autoPlaySequenceId, 0);
    return root;
}

// Returns null as soon as anything in the subtree fails, and the null travels up to build. A
// node's properties are applied before its children are built, because children resolve percent
// and corner units against the parent's content size. A child is added to its parent only when its
// own subtree is complete.
CCNode* CCBReader::buildNode(const CCBNodeData& data, CCNode* parent)
{
    CCNodeLoader* loader = m_library->getCCNodeLoader(data.className.c_str());
    if (!loader) {
        fail(data.line, "no loader for class '" + data.className + "'");
        return nullptr;
    }
    // Set only around createCCNode, so that a loader can ask getCreationText for a value the node
    // needs at construction, before properties are applied.
    m_creating = &data;
    CCNode* node = loader->createCCNode(parent, this);
    m_creating = nullptr;
    if (!node) {
        fail(data.line, "the loader of class '" + data.className + "' made no node");
        return nullptr;
    }
    // The first node created is the document root. It is set before the properties so that a
    // selector or member on the root itself can already target it.
    if (!m_root) {
        m_root = node;
        m_manager->setRootNode(node);
    }
    for (const CCBPropertyData& prop : data.properties) {
        applyProperty(loader, node, parent, prop);
        if (m_failed) return nullptr;
    }
    // Follows the properties so that the recorded values are those the file gave the node, not the
    // defaults of its class.
    recordBaseValues(data, node);
    for (const CCBTimelineData& timeline : data.timelines) m_manager->addNode(node, timeline);
    assignMembers(data, node);
    for (const CCBNodeData& childData : data.children) {
        CCNode* child = buildNode(childData, node);
        if (!child) return nullptr;
        node->addChild(child);
    }
    if (CCNodeLoaderListener* listener = dynamic_cast<CCNodeLoaderListener*>(node)) listener->onNodeLoaded(node, loader);
    return node;
}

// Stores the resting value of each animated property. Numbers are read back from the node, so
// units are already resolved: a position of 50 50 in percent of a 480 by 320 container is recorded
// as 240, 160. Opacity and colour are skipped for a node without the colour protocol.
void CCBReader::recordBaseValues(const CCBNodeData& data, CCNode* node)
{
    CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(node);
    for (const CCBTimelineData& timeline : data.timelines) {
        const std::string& p = timeline.property;
        std::vector<float> numbers;
        std::vector<std::string> texts;
        if (p == "position") numbers = {node->getPositionX(), node->getPositionY()};
        else if (p == "scale") numbers = {node->getScaleX(), node->getScaleY()};
        else if (p == "rotation") numbers = {node->getRotationX()};
        else if (p == "visible") numbers = {node->isVisible() ? 1.f : 0.f};
        else if (p == "opacity" && rgba) numbers = {static_cast<float>(rgba->getOpacity())};
        else if (p == "color" && rgba) {
            ccColor3B c = rgba->getColor();
            numbers = {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
        } else if (p == "displayFrame") {
            // A node cannot tell which sheet and name its frame came from, so these are taken from
            // the file's property. If it occurs twice the last one counts; without one there is no
            // base value.
            for (const CCBPropertyData& prop : data.properties)
                if (prop.type == kCCBPropTypeSpriteFrame && prop.name == "displayFrame") texts = prop.texts;
            if (texts.empty()) continue;
        } else {
            continue;
        }
        m_manager->setBaseValue(node, p, numbers, texts);
    }
}

// Gives the first text of the named property, or null outside node creation. Sprite frames and
// blocks are passed over because their meaning needs two texts. The pointer refers into the parsed
// document, so it must not be kept beyond the document's life.
const char* CCBReader::getCreationText(const char* propertyName) const
{
    if (!m_creating || !propertyName) return nullptr;
    for (const CCBPropertyData& prop : m_creating->properties)
        if (prop.name == propertyName && prop.type != kCCBPropTypeSpriteFrame && prop.type != kCCBPropTypeBlock &&
            prop.type != kCCBPropTypeBlockCCControl && !prop.texts.empty())
            return prop.texts[0].c_str();
    return nullptr;
}

// Anything other than the two known words gives null, as does "owner" when the read was given no
// owner.
CCObject* CCBReader::targetFor(const std::string& who) const
{
    if (who == "root") return m_root;
    if (who == "owner") return m_owner;
    return nullptr;
}

void CCBReader::assignMembers(const CCBNodeData& data, CCNode* node)
{
    for (const CCBMemberData& member : data.members) {
        // In script-controlled mode the root's members are only recorded. Name and node are added
        // together so that the two lists stay in step, and no assigner is asked.
        if (member.target == kCCBTargetTypeDocumentRoot && m_scriptControlled) {
            m_manager->addDocumentOutletName(member.name.c_str());
            m_manager->addDocumentOutletNode(node);
            continue;
        }
        CCObject* target = member.target == kCCBTargetTypeDocumentRoot ? m_root
                           : member.target == kCCBTargetTypeOwner      ? m_owner
                                                                       : nullptr;
        // A member of an absent owner is skipped silently, whereas a target that exists but leaves
        // the name untaken is logged below.
        if (!target) continue;
        CCBMemberVariableAssigner* own = dynamic_cast<CCBMemberVariableAssigner*>(target);
        bool taken = own && own->onAssignCCBMemberVariable(target, member.name.c_str(), node);
        // The reader's assigner is asked only when the target itself does not implement the
        // interface or declined the name.
        if (!taken && m_assigner) taken = m_assigner->onAssignCCBMemberVariable(target, member.name.c_str(), node);
        if (!taken) CCLog("scene file '%s': member variable '%s' was not assigned", m_fileName.c_str(),
                          member.name.c_str());
    }
}

// With no sheet, the name is an image file and the frame covers the whole texture. Otherwise the
// sheet is loaded only if the cache lacks the frame, so a frame of the same name from another
// sheet already in the cache is used as it is. Null means that nothing was found.
CCSpriteFrame* CCBReader::spriteFrameFor(const std::string& sheet, const std::string& name)
{
    if (name.empty()) return nullptr;
    if (sheet.empty()) {
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(name.c_str());
        if (!texture) return nullptr;
        const CCSize size = texture->getContentSize();
        return CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height));
    }
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    if (!cache->spriteFrameByName(name.c_str())) cache->addSpriteFramesWithFile(sheet.c_str());
    return cache->spriteFrameByName(name.c_str());
}

namespace {

// Converts to a point measured from the bottom-left corner. In a 480 by 320 container, 10 20
// becomes (10, 300) for type 1, (470, 300) for type 2 and (470, 20) for type 3; 50 25 as type 4
// becomes (240, 80).
CCPoint positionIn(const CCSize& container, float x, float y, int type)
{
    switch (type) {
    case 1: return CCPoint(x, container.height - y);                    // from the top-left corner
    case 2: return CCPoint(container.width - x, container.height - y);  // from the top-right corner
    case 3: return CCPoint(container.width - x, y);                     // from the bottom-right corner
    case 4: return CCPoint(x * container.width / 100, y * container.height / 100);  // percent of the container
    default: return CCPoint(x, y);
    }
}

// In a 480 by 320 container, 50 50 as type 1 gives 240 by 160, and 20 20 as type 2 gives 460 by
// 300.
CCSize sizeIn(const CCSize& container, float w, float h, int type)
{
    switch (type) {
    case 1: return CCSize(w * container.width / 100, h * container.height / 100);  // percent of the container
    case 2: return CCSize(container.width - w, container.height - h);             // the container less the value
    default: return CCSize(w, h);
    }
}

// Casts without clamping, so the number must already lie in 0..255; converting a float outside the
// byte range is undefined.
GLubyte byteAt(const CCBPropertyData& prop, size_t i) { return static_cast<GLubyte>(prop.numbers[i]); }

}  // namespace

// Resolves units, frames, textures, nested files and selectors, then hands the finished value to
// the loader callback for the type. Numbers and texts are indexed without a length check, so the
// parser must deliver as many as the type reads here; a new type needs both sides changed
// together.
void CCBReader::applyProperty(CCNodeLoader* loader, CCNode* node, CCNode* parent, const CCBPropertyData& prop)
{
    const char* name = prop.name.c_str();
    const std::vector<float>& n = prop.numbers;
    const CCSize container = parent ? parent->getContentSize() : m_manager->getRootContainerSize();
    // The unit is the third number of a position, size or scale pair and the second of a single
    // scale. Other types have none and count as 0, which passes the range check.
    const int unit = (prop.type == kCCBPropTypePosition || prop.type == kCCBPropTypeSize ||
                      prop.type == kCCBPropTypeScaleLock)
                         ? static_cast<int>(n[2])
                         : prop.type == kCCBPropTypeFloatScale ? static_cast<int>(n[1]) : 0;
    const int maxUnit = prop.type == kCCBPropTypePosition ? 4 : prop.type == kCCBPropTypeSize ? 2 : 1;
    if (unit < 0 || unit > maxUnit) {
        fail(prop.line, "property '" + prop.name + "' has unit type " + std::to_string(unit) + ", not 0.." +
                            std::to_string(maxUnit));
        return;
    }
    // Used only by the two scale types: 0.5 with unit 1 and a resolution scale of 2 reaches the
    // loader as 1, with unit 0 as 0.5. For positions and sizes, unit 1 has its own meaning in the
    // helpers above.
    const float scale = unit == 1 ? m_resolutionScale : 1.f;
    switch (prop.type) {
    case kCCBPropTypePosition:
        loader->onHandlePropTypePosition(node, parent, name, positionIn(container, n[0], n[1], unit), this);
        break;
    case kCCBPropTypeSize:
        loader->onHandlePropTypeSize(node, parent, name, sizeIn(container, n[0], n[1], unit), this);
        break;
    case kCCBPropTypePoint:
        loader->onHandlePropTypePoint(node, parent, name, CCPoint(n[0], n[1]), this);
        break;
    case kCCBPropTypeScaleLock:
        loader->onHandlePropTypeScaleLock(node, parent, name, n[0] * scale, n[1] * scale, this);
        break;
    case kCCBPropTypeDegrees: loader->onHandlePropTypeDegrees(node, parent, name, n[0], this); break;
    case kCCBPropTypeFloat: loader->onHandlePropTypeFloat(node, parent, name, n[0], this); break;
    case kCCBPropTypeInteger:
        loader->onHandlePropTypeInteger(node, parent, name, static_cast<int>(n[0]), this);
        break;
    case kCCBPropTypeIntegerLabeled:
        loader->onHandlePropTypeIntegerLabeled(node, parent, name, static_cast<int>(n[0]), this);
        break;
    case kCCBPropTypeFloatScale: loader->onHandlePropTypeFloatScale(node, parent, name, n[0] * scale, this); break;
    case kCCBPropTypeCheck: loader->onHandlePropTypeCheck(node, parent, name, n[0] != 0, this); break;
    case kCCBPropTypeByte: loader->onHandlePropTypeByte(node, parent, name, byteAt(prop, 0), this); break;
    case kCCBPropTypeColor3:
        loader->onHandlePropTypeColor3(node, parent, name, ccc3(byteAt(prop, 0), byteAt(prop, 1), byteAt(prop, 2)),
                                       this);
        break;
    case kCCBPropTypeColor4:
        loader->onHandlePropTypeColor4(
            node, parent, name, ccc4(byteAt(prop, 0), byteAt(prop, 1), byteAt(prop, 2), byteAt(prop, 3)), this);
        break;
    case kCCBPropTypeBlendFunc: {
        ccBlendFunc blend = {static_cast<GLenum>(n[0]), static_cast<GLenum>(n[1])};
        loader->onHandlePropTypeBlendFunc(node, parent, name, blend, this);
        break;
    }
    case kCCBPropTypeSpriteFrame:
        loader->onHandlePropTypeSpriteFrame(node, parent, name, spriteFrameFor(prop.texts[0], prop.texts[1]), this);
        break;
    case kCCBPropTypeTexture: {
        const std::string& file = prop.texts[0];
        CCTexture2D* texture = file.empty() ? nullptr : CCTextureCache::sharedTextureCache()->addImage(file.c_str());
        loader->onHandlePropTypeTexture(node, parent, name, texture, this);
        break;
    }
    case kCCBPropTypeFontFile: loader->onHandlePropTypeFontFile(node, parent, name, prop.texts[0].c_str(), this); break;
    case kCCBPropTypeText: loader->onHandlePropTypeText(node, parent, name, prop.texts[0].c_str(), this); break;
    case kCCBPropTypeString: loader->onHandlePropTypeString(node, parent, name, prop.texts[0].c_str(), this); break;
    case kCCBPropTypeFontTTF: loader->onHandlePropTypeFontTTF(node, parent, name, prop.texts[0].c_str(), this); break;
    case kCCBPropTypeSound: loader->onHandlePropTypeSound(node, parent, name, prop.texts[0].c_str(), this); break;
    case kCCBPropTypeCCBFile: {
        // A nested file that fails gives null, which goes to the loader like an empty name does.
        // The failure flag belongs to the nested reader, so the outer tree is still built.
        CCNode* fileNode = prop.texts[0].empty() ? nullptr : s_subFileLoader(prop.texts[0].c_str(), this);
        loader->onHandlePropTypeCCBFile(node, parent, name, fileNode, this);
        break;
    }
    case kCCBPropTypeBlock:
    case kCCBPropTypeBlockCCControl: {
        const std::string& selector = prop.texts[0];
        CCObject* target = targetFor(prop.texts[1]);
        // Script-controlled callbacks on the root are recorded by name and node. Clearing the
        // target then keeps resolvers from being asked and the missing-selector message from being
        // logged, and the loader receives a null block.
        if (m_scriptControlled && prop.texts[1] == "root") {
            m_manager->addDocumentCallbackName(selector.c_str());
            m_manager->addDocumentCallbackNode(node);
            target = nullptr;
        }
        CCBSelectorResolver* own = dynamic_cast<CCBSelectorResolver*>(target);
        const bool isControl = prop.type == kCCBPropTypeBlockCCControl;
        SEL_MenuHandler menuSel = nullptr;
        SEL_CCControlHandler controlSel = nullptr;
        // The target's own resolver comes first and the reader's second; the first selector found
        // ends the search. Without a target neither is asked.
        for (CCBSelectorResolver* resolver : {own, target ? m_resolver : nullptr}) {
            if (!resolver || menuSel || controlSel) continue;
            if (isControl) controlSel = resolver->onResolveCCBCCControlSelector(target, selector.c_str());
            else menuSel = resolver->onResolveCCBCCMenuItemSelector(target, selector.c_str());
        }
        if (target && !menuSel && !controlSel)
            CCLog("scene file '%s': selector '%s' was not found", m_fileName.c_str(), selector.c_str());
        if (isControl) {
            // The block lives on this stack frame, so a loader has to copy what it needs before
            // returning. It gets null instead when no selector was resolved.
            BlockCCControlData block = {controlSel, target, static_cast<CCControlEvent>(n[0])};
            loader->onHandlePropTypeBlockCCControl(node, parent, name, controlSel ? &block : nullptr, this);
        } else {
            BlockData block = {menuSel, target};
            loader->onHandlePropTypeBlock(node, parent, name, menuSel ? &block : nullptr, this);
        }
        break;
    }
    }
}
