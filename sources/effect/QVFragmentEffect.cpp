/*
 * Gives nodes a shader program that multiplies their colour by a 4x4 matrix, and switches effects
 * by uploading another matrix. Two lists carry the state: registered nodes, each with its own
 * program, and matrices, whose position is the mode number. Indices handed out stay valid because
 * neither list ever shrinks. The registry doesn't own the nodes; it learns that one is gone from
 * the reference count of the program they share. After the context is re-created, each program is
 * rebuilt in place and its current matrix uploaded again.
 */
#include "sources/effect/QVFragmentEffect.h"

#include <cstring>
#include <locale>
#include <sstream>

#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCNode.h"
#include "CCNotificationCenter.h"
#include "ccGLStateCache.h"
#include "ccShaders.h"

namespace {

QVFragmentEffect* g_instance = nullptr;
const char* const kForegroundEvent = "event_come_to_foreground";

const char* const kMatrixFragment = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat4 matrixEffect;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * matrixEffect;
}
)";

// Compiles and links the colour-matrix stages into `program` (fresh or reset); false when that fails.
bool buildMatrixProgram(CCGLProgram* program)
{
    if (!program->initWithVertexShaderByteArray(ccPositionTextureColor_vert, kMatrixFragment)) return false;
    program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
    if (!program->link()) return false;
    program->updateUniforms();
    return true;
}

// Copies the groups in order into the 16 floats. OpenGL reads those column by column, so each
// inner brace is one column and makes one output channel.
QVMatrix44 columns(const float (&c)[4][4])
{
    QVMatrix44 m;
    std::memcpy(m._matrix, c, sizeof m._matrix);
    return m;
}

const QVMatrix44 kIdentity = columns({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}});

}  // namespace

// The registry is no engine object; this one receives its notification.
class QVFragmentEffect::Observer : public CCObject {
public:
    explicit Observer(QVFragmentEffect* owner) : m_owner(owner) {}
    void contextRecreated(CCObject*) { m_owner->rebuildPrograms(); }

private:
    QVFragmentEffect* m_owner;
};

QVFragmentEffect* QVFragmentEffect::getInstance()
{
    if (!g_instance) g_instance = new QVFragmentEffect();
    return g_instance;
}

// Every index and pointer obtained earlier is void after this; the next getInstance() starts with
// no nodes and only the built-in matrices.
void QVFragmentEffect::destroy()
{
    delete g_instance;
    g_instance = nullptr;
}

QVFragmentEffect::QVFragmentEffect() : m_observer(new Observer(this))
{
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        m_observer, callfuncO_selector(QVFragmentEffect::Observer::contextRecreated), kForegroundEvent, nullptr);
    const float grey[4] = {0.299f, 0.587f, 0.184f, 0};
    // The position here is the mode number. The identity must stay first, since new nodes start in
    // mode 0; the first matrix added later becomes mode 7.
    m_matrices = {
        kIdentity,
        columns({{grey[0], grey[1], grey[2], 0}, {grey[0], grey[1], grey[2], 0}, {grey[0], grey[1], grey[2], 0},
                 {0, 0, 0, 1}}),
        columns({{0.299f, 0.587f, 0.184f, 0.3137f}, {0.299f, 0.587f, 0.184f, 0.1686f},
                 {0.299f, 0.587f, 0.184f, -0.0901f}, {0, 0, 0, 1}}),
        columns({{-1, 0, 0, 1}, {0, -1, 0, 1}, {0, 0, -1, 1}, {0, 0, 0, 1}}),
        columns({{1, 0, 0, 0}, {0, 0.6f, 0, 0}, {0, 0, 0.6f, 0}, {1, 0, 0, 1}}),
        columns({{0.6f, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0.6f, 0}, {0, 1, 0, 1}}),
        columns({{0.6f, 0, 0, 0}, {0, 0.6f, 0, 0}, {0, 0, 1, 0}, {0, 0, 1, 1}}),
    };
}

QVFragmentEffect::~QVFragmentEffect()
{
    // Unregistered first, so that no notification can reach the observer once its owner is going
    // away.
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(m_observer, kForegroundEvent);
    m_observer->release();
    for (QVEffectListNode& node : m_nodes) CC_SAFE_RELEASE(node.program);
}

void QVFragmentEffect::rebuildPrograms()
{
    for (QVEffectListNode& entry : m_nodes) {
        // Reset in place, not replaced: the node holds this same object, and live() relies on the
        // two sharing it.
        entry.program->reset();
        if (!buildMatrixProgram(entry.program)) {
            CCLog("QVFragmentEffect: the colour-matrix program could not be built again");
            continue;
        }
        // A new link may place the uniform elsewhere and starts with fresh uniform values, so both
        // the location and the matrix are set again.
        entry._uniformMatrix = entry.program->getUniformLocationForName("matrixEffect");
        upload(entry, entry._effectMode);
    }
}

// Returns the node's index, or -1 for a null node or a failed build, which leaves the node's
// program as it was. Adding a node twice gives it a second program; the first entry then counts as
// dead, and indexOf() finds the newer one.
int QVFragmentEffect::addEffectNode(CCNode* node)
{
    if (!node) return -1;
    auto* program = new CCGLProgram();
    if (!buildMatrixProgram(program)) {
        CCLog("QVFragmentEffect: the colour-matrix program could not be built");
        program->release();
        return -1;
    }
    node->setShaderProgram(program);
    // The reference from new stays with the registry and the node holds another, which is what
    // live() tests.
    m_nodes.push_back({node, program->getUniformLocationForName("matrixEffect"), 0, program});
    upload(m_nodes.back(), 0);
    return static_cast<int>(m_nodes.size()) - 1;
}

int QVFragmentEffect::addEffectMatrix(const QVMatrix44& matrix)
{
    m_matrices.push_back(matrix);
    return static_cast<int>(m_matrices.size()) - 1;
}

// Reads up to 16 numbers separated by '|', in column order, over an identity matrix. Missing
// pieces keep the identity's value, further ones are ignored and an unreadable one counts as 0:
// "0.5|x" sets the first entry to 0.5 and the second to 0. Null text adds a plain identity.
int QVFragmentEffect::addEffectMatrix(const char* text)
{
    QVMatrix44 matrix = kIdentity;
    std::istringstream pieces(text ? text : "");
    pieces.imbue(std::locale::classic());
    std::string piece;
    for (int i = 0; i < 16 && std::getline(pieces, piece, '|'); ++i) {
        std::istringstream number(piece);
        // The classic locale keeps '.' as the decimal point, whatever the global locale is.
        number.imbue(std::locale::classic());
        float value = 0;
        number >> value;
        matrix._matrix[i] = value;
    }
    return addEffectMatrix(matrix);
}

// Clearing the pointer is final: a new node that happens to get the old address is not mistaken
// for the dead one.
bool QVFragmentEffect::live(int index)
{
    if (index < 0 || index >= static_cast<int>(m_nodes.size())) return false;
    QVEffectListNode& entry = m_nodes[static_cast<size_t>(index)];
    // Only the registry still holds the program: the node is gone, or draws through another program now.
    if (entry._pNode && entry.program->isSingleReference()) entry._pNode = nullptr;
    return entry._pNode != nullptr;
}

const QVMatrix44* QVFragmentEffect::matrixAt(int mode) const
{
    return mode >= 0 && mode < matrixCount() ? &m_matrices[static_cast<size_t>(mode)] : nullptr;
}

const QVEffectListNode* QVFragmentEffect::entry(int index)
{
    // Called for its side effect, so the entry returned shows a null node when that node is gone.
    live(index);
    return index >= 0 && index < static_cast<int>(m_nodes.size()) ? &m_nodes[static_cast<size_t>(index)] : nullptr;
}

int QVFragmentEffect::indexOf(CCNode* node)
{
    for (size_t i = 0; node && i < m_nodes.size(); ++i) {
        // live() comes first, so a stale pointer is cleared before it is compared.
        if (live(static_cast<int>(i)) && m_nodes[i]._pNode == node) return static_cast<int>(i);
    }
    return -1;
}

// The mode must be a valid position, as it is not checked here: setEffect() tests it, and a
// rebuild passes one that was uploaded before.
void QVFragmentEffect::upload(QVEffectListNode& entry, int mode)
{
    // Uniform values go to the program in use, so it has to be made current first.
    entry.program->use();
    entry.program->setUniformLocationWithMatrix4fv(entry._uniformMatrix, m_matrices[static_cast<size_t>(mode)]._matrix,
                                                   1);
    entry._effectMode = mode;
}

bool QVFragmentEffect::setEffect(int index, int mode)
{
    if (mode < 0 || mode >= matrixCount() || !live(index)) return false;
    upload(m_nodes[static_cast<size_t>(index)], mode);
    return true;
}

// An unknown node gives index -1, which live() refuses, so the result is false.
bool QVFragmentEffect::setEffect(CCNode* node, int mode) { return setEffect(indexOf(node), mode); }

// Also answers for an entry whose node is gone, with the last mode uploaded; the form taking a
// node gives -1 then.
int QVFragmentEffect::getEffectMode(int index)
{
    if (index < 0 || index >= static_cast<int>(m_nodes.size())) return -1;
    return m_nodes[static_cast<size_t>(index)]._effectMode;
}

int QVFragmentEffect::getEffectMode(CCNode* node) { return getEffectMode(indexOf(node)); }
