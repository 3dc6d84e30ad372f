/*
 * Animates ring waves over a textured mesh. initWithFile prepares the program, texture and mesh
 * and schedules update, which ages the ripples, adds mirrored ones at the window edges and uploads
 * them all. draw then only submits the mesh, relying on the uniforms already stored in the
 * program. The cached uniform locations belong to the program linked last, so each rebuild
 * discards them.
 */
#include "sources/effect/QVSpriteRipple.h"

#include <cstdio>

#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCNotificationCenter.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"

namespace {

// buildProgram binds "a_edge" to this index, and draw feeds and disables the same one.
constexpr GLuint kEdgeAttribute = 4;
const char* const kForegroundEvent = "event_come_to_foreground";
// uploadRipples addresses these fields by position, 0 to 4, so a change of order must be made
// there too.
const char* const kFieldNames[5] = {"center", "coor_center", "ripple_type", "run_time", "current_radius"};

}  // namespace

// The observer is removed first because the notification centre does not retain its targets and
// would call a destroyed node.
QVSpriteRipple::~QVSpriteRipple()
{
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kForegroundEvent);
    CC_SAFE_RELEASE(m_texture);
}

QVSpriteRipple* QVSpriteRipple::createWithFile(const char* imageFile)
{
    return ccCreate<QVSpriteRipple>([imageFile](QVSpriteRipple* node) { return node->initWithFile(imageFile); });
}

// On failure the node is left without a shader program, which makes draw and uploadRipples return
// early.
bool QVSpriteRipple::buildProgram()
{
    // Only a program this node made is rebuilt in place; a program set by others is left alone.
    CCGLProgram* program = m_ownProgram && getShaderProgram() == m_ownProgram ? m_ownProgram : nullptr;
    if (program) {
        program->reset();
    } else {
        program = new CCGLProgram();
        setShaderProgram(program);
        // The node's retain in setShaderProgram keeps the program alive; m_ownProgram is only a
        // plain pointer to it.
        program->release();
        m_ownProgram = program;
    }
    bool built = program->initWithVertexShaderFilename("res/plg/effect/QVSpriteRipple.vsh",
                                                       "res/plg/effect/QVSpriteRipple.fsh");
    if (built) {
        // Attribute bindings take effect at the next link, so they must come before link().
        program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
        program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
        program->addAttribute("a_edge", kEdgeAttribute);
        built = program->link();
    }
    if (!built) {
        CCLog("QVSpriteRipple: the ripple program could not be built from res/plg/effect/QVSpriteRipple.vsh and "
              "res/plg/effect/QVSpriteRipple.fsh");
        setShaderProgram(nullptr);
        m_ownProgram = nullptr;
        return false;
    }
    program->updateUniforms();
    m_textureMaxLocation = program->getUniformLocationForName("texture_max");
    m_rippleNumLocation = program->getUniformLocationForName("ripple_num");
    // Locations from an earlier link may not fit the new program; uploadRipples looks them up
    // again as needed.
    m_rippleLocations.clear();
    // During the first init there is no texture yet, and initWithFile sends this value later; on a
    // rebuild it has to be sent here.
    if (m_texture) program->setUniformLocationWith2f(m_textureMaxLocation, m_texture->getMaxS(), m_texture->getMaxT());
    return true;
}

// A freshly linked program starts with zeroed uniforms, so the live ripples are sent again at once
// instead of at the next update.
void QVSpriteRipple::contextRecreated(CCObject*)
{
    if (buildProgram()) uploadRipples();
}

bool QVSpriteRipple::initWithFile(const char* imageFile)
{
    if (!CCNode::init() || !buildProgram()) return false;
    CCTexture2D* texture = imageFile ? CCTextureCache::sharedTextureCache()->addImage(imageFile) : nullptr;
    if (!texture) return false;
    // The texture must be set before tesselate, which reads its size and coordinate limits without
    // a null check.
    setTexture(texture);
    setContentSize(texture->getContentSize());
    m_quadCountX = RIPPLE_DEFAULT_QUAD_COUNT_X;
    m_quadCountY = RIPPLE_DEFAULT_QUAD_COUNT_Y;
    tesselate();
    scheduleUpdate();
    CCGLProgram* program = getShaderProgram();
    program->use();
    program->setUniformLocationWith2f(m_textureMaxLocation, texture->getMaxS(), texture->getMaxT());
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    // Removing first keeps a repeated init from registering the node twice.
    centre->removeObserver(this, kForegroundEvent);
    centre->addObserver(this, callfuncO_selector(QVSpriteRipple::contextRecreated), kForegroundEvent, nullptr);
    return true;
}

void QVSpriteRipple::setTexture(CCTexture2D* texture) { CC_ASSIGN_RETAINED(m_texture, texture); }

// Each strip is a row of cells stored as bottom and top vertex pairs, from left to right. With 100
// x 60 cells a strip has 2 * 101 = 202 vertices and the mesh 12120; rows between neighbouring
// strips are stored twice, so every strip can be drawn by itself.
void QVSpriteRipple::tesselate()
{
    const int columns = std::max(1, m_quadCountX), strips = std::max(1, m_quadCountY);
    m_verticesPrStrip = 2 * (columns + 1);
    m_buffSize = strips * m_verticesPrStrip;
    m_vertice.assign(static_cast<size_t>(m_buffSize), ccVertex2F{0, 0});
    m_textureCoordinate.assign(static_cast<size_t>(m_buffSize), ccVertex2F{0, 0});
    m_edgeVertice.assign(static_cast<size_t>(m_buffSize), 0);
    const CCSize size = m_texture->getContentSize();
    const float maxS = m_texture->getMaxS(), maxT = m_texture->getMaxT();
    for (int k = 0; k < strips; ++k) {
        for (int l = 0; l <= columns; ++l) {
            for (int b = 0; b < 2; ++b) {
                const size_t i = static_cast<size_t>(k * m_verticesPrStrip + 2 * l + b);
                const float u = static_cast<float>(l) / columns, v = static_cast<float>(k + b) / strips;
                m_vertice[i] = {u * size.width, v * size.height};
                // The vertical coordinate is flipped: the bottom of the node (v = 0) takes maxT,
                // and the top takes 0.
                m_textureCoordinate[i] = {u * maxS, maxT - v * maxT};
                // Marks the outer border of the whole mesh, not the seams between strips.
                const bool edge = l == 0 || l == columns || (k == 0 && b == 0) || (k == strips - 1 && b == 1);
                m_edgeVertice[i] = edge ? 1.0f : 0.0f;
            }
        }
    }
    // Kept apart from the public counts, whose setters can change them without rebuilding the
    // arrays.
    m_meshStrips = strips;
    m_meshStripLength = m_verticesPrStrip;
}

// Uses the same flip as the mesh. In a 200 x 100 node with both limits 1, (50, 25) gives (0.25,
// 0.75); a mirrored centre at x = -50 gives -0.25, as nothing is clamped.
CCPoint QVSpriteRipple::coordinateOf(const CCPoint& point) const
{
    const CCSize size = getContentSize();
    const float maxS = m_texture ? m_texture->getMaxS() : 1, maxT = m_texture ? m_texture->getMaxT() : 1;
    return CCPoint(point.x / size.width * maxS, maxT - point.y / size.height * maxT);
}

void QVSpriteRipple::addRipple(const CCPoint& position, int type, float strength)
{
    if (m_rippleList.size() >= RIPPLE_MAX_COUNT) return;
    auto ripple = std::make_unique<rippleData>();
    *ripple = rippleData{true,     {false, false, false, false},  type, position, coordinateOf(position),
                         RIPPLE_DEFAULT_RADIUS, strength, 0, 0, RIPPLE_DEFAULT_RIPPLE_CYCLE,
                         RIPPLE_DEFAULT_LIFESPAN};
    m_rippleList.push_back(std::move(ripple));
}

// The child copies the parent's runtime, so it carries on at that age instead of starting from
// zero. As it is no parent itself, it is never mirrored again, which limits each parent to four
// children.
void QVSpriteRipple::addChild(rippleData& parent, int side, const CCPoint& mirrored)
{
    // The side's flag stays false when the list is full, so update tries again while the parent
    // lives.
    if (m_rippleList.size() >= RIPPLE_MAX_COUNT) return;
    auto child = std::make_unique<rippleData>(parent);
    child->parent = false;
    child->strength *= RIPPLE_CHILD_MODIFIER;
    child->center = mirrored;
    child->centerCoordinate = coordinateOf(mirrored);
    parent.childCreated[side] = true;
    m_rippleList.push_back(std::move(child));
}

void QVSpriteRipple::update(float dt)
{
    // The frame that removes the last ripple still gets past this test and uploads a count of
    // zero; later frames have nothing to send.
    if (m_rippleList.empty()) return;
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    const float w = window.width, h = window.height;
    for (size_t i = 0; i < m_rippleList.size();) {
        rippleData& r = *m_rippleList[i];
        // Uses the age before this step: with radius 400 and lifespan 4, an age of 1 second gives
        // 100 points.
        r.currentRadius = r.runtime * r.radius / r.lifespan;
        r.runtime += dt;
        if (r.runtime >= r.lifespan) {
            // The next ripple moves into slot i, so the index is not advanced; `r` must not be
            // used after this.
            m_rippleList.erase(m_rippleList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (r.parent) {
            // Ripples are held by pointer, so `r` stays valid while children are appended.
            const CCPoint c = r.center;
            if (!r.childCreated[RIPPLE_CHILD_LEFT] && r.currentRadius > c.x)
                addChild(r, RIPPLE_CHILD_LEFT, CCPoint(-c.x, c.y));
            if (!r.childCreated[RIPPLE_CHILD_TOP] && r.currentRadius > h - c.y)
                addChild(r, RIPPLE_CHILD_TOP, CCPoint(c.x, 2 * h - c.y));
            // The mirror image lies as far beyond the edge as the centre is before it. In a window
            // 800 wide, a centre at x = 600 gets a child at x = 1000 once the radius passes 200.
            if (!r.childCreated[RIPPLE_CHILD_RIGHT] && r.currentRadius > w - c.x)
                addChild(r, RIPPLE_CHILD_RIGHT, CCPoint(2 * w - c.x, c.y));
            if (!r.childCreated[RIPPLE_CHILD_BOTTOM] && r.currentRadius > c.y)
                addChild(r, RIPPLE_CHILD_BOTTOM, CCPoint(c.x, -c.y));
        }
        ++i;
    }
    uploadRipples();
}

void QVSpriteRipple::uploadRipples()
{
    CCGLProgram* program = getShaderProgram();
    if (!program) return;
    // Uniform values go to the program in use, so it must be made current before any upload.
    program->use();
    program->setUniformLocationWith1i(m_rippleNumLocation, static_cast<GLint>(m_rippleList.size()));
    // The cache grows to the longest list seen and is keyed by list position, so removing ripples
    // does not invalidate it. Position 3 yields names such as "ripples[3].run_time".
    while (m_rippleLocations.size() < m_rippleList.size()) {
        std::array<GLint, 5> locations;
        for (int field = 0; field < 5; ++field) {
            char name[64];
            snprintf(name, sizeof name, "ripples[%d].%s", static_cast<int>(m_rippleLocations.size()), kFieldNames[field]);
            locations[static_cast<size_t>(field)] = program->getUniformLocationForName(name);
        }
        m_rippleLocations.push_back(locations);
    }
    for (size_t i = 0; i < m_rippleList.size(); ++i) {
        const rippleData& r = *m_rippleList[i];
        const std::array<GLint, 5>& at = m_rippleLocations[i];
        program->setUniformLocationWith2f(at[0], r.center.x, r.center.y);
        program->setUniformLocationWith2f(at[1], r.centerCoordinate.x, r.centerCoordinate.y);
        program->setUniformLocationWith1i(at[2], r.rippleType);
        program->setUniformLocationWith1f(at[3], r.runtime);
        program->setUniformLocationWith1f(at[4], r.currentRadius);
    }
}

void QVSpriteRipple::draw()
{
    CCGLProgram* program = getShaderProgram();
    if (!program || !m_texture || m_meshStrips == 0) return;
    program->use();
    program->setUniformsForBuiltins();
    // This blend expects colours already multiplied by their alpha.
    ccGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ccGLBindTexture2D(m_texture->getName());
    // The arrays are read from CPU memory, so they must stay unchanged until the draw calls below
    // are made.
    ccGLPointVertices(ccVertexArrays()
                          .positions(m_vertice.data())
                          .texCoords(m_textureCoordinate.data())
                          .extra(kEdgeAttribute, m_edgeVertice.data(), 1));
    // One call per strip keeps the end of a row from being joined to the start of the next by
    // stray triangles.
    for (int k = 0; k < m_meshStrips; ++k) ccGLDrawArrays(GL_TRIANGLE_STRIP, k * m_meshStripLength, m_meshStripLength);
    // Left enabled, this slot would still point at the node's own array during later draws.
    glDisableVertexAttribArray(kEdgeAttribute);
}
