#ifndef QV_CCGRIDBASE_H
#define QV_CCGRIDBASE_H

#include <GLES2/gl2.h>

#include "CCGeometry.h"
#include "CCObject.h"
#include "CCStrongRef.h"

class CCGLProgram;
class CCGrabber;
class CCNode;
class CCTexture2D;

// The grid size: columns and rows of cells.
struct ccGridSize {
    int x;
    int y;
};
inline ccGridSize ccg(int x, int y) { return ccGridSize{x, y}; }

// A mesh that a node is drawn through.
//
// While a grid is active on a node (CCNode::setGrid), the node's visit draws the node and its children into the grid's
// texture (window-sized, in pixels) instead of the frame, and then draws the texture through the mesh. Mesh vertices
// are in window pixels, (0, 0) at the bottom-left of the window; a fresh mesh covers the window, so it shows the
// node as it would have been drawn. The mesh is drawn through a perspective projection whose plane z = 0 matches the
// window exactly, so z displacements show as depth.
//
// The texture and its framebuffer are made by init and live as long as the grid; after the GL context is re-created
// (and the textures reloaded) the next draw makes the framebuffer anew, so a running grid keeps working.
class CCGridBase : public CCObject {
public:
    ~CCGridBase() override;

    // False (with a log line) for an empty or too fine grid size, or when the director has no window size yet.
    bool initWithSize(const ccGridSize& gridSize);

    bool isActive() const { return m_bActive; }
    void setActive(bool active) { m_bActive = active; }
    // How many grid actions used this grid in a row; a grid action reuses the grid of its target when it is not 0.
    int getReuseGrid() const { return m_nReuseGrid; }
    void setReuseGrid(int reuseGrid) { m_nReuseGrid = reuseGrid; }
    const ccGridSize& getGridSize() const { return m_sGridSize; }
    // Size of one cell in pixels.
    const CCPoint& getStep() const { return m_obStep; }
    CCTexture2D* getTexture() const { return m_pTexture; }

    // Called by CCNode::visit around the node's own drawing.
    void beforeDraw();
    void afterDraw(CCNode* target);

    // For a grid action that takes over this grid (getReuseGrid() > 0): the current mesh becomes the untouched one, so
    // the next effect starts where the last one ended; counts the reuse down by one.
    virtual void reuse() = 0;

protected:
    CCGridBase();
    // Fills the mesh from m_sGridSize and m_obStep; false when the mesh would need more than 65536 vertices.
    virtual bool calculateVertexPoints() = 0;
    // Draws the mesh with the texture bound and the program in use.
    virtual void blit() = 0;

    ccGridSize m_sGridSize = {0, 0};
    CCPoint m_obStep;
    CCSize m_obTextureSize;  // pixels
    CCStrongRef<CCTexture2D> m_pTexture;
    CCGrabber* m_pGrabber = nullptr;
    CCGLProgram* m_pShaderProgram = nullptr;
    bool m_bActive = false;
    int m_nReuseGrid = 0;
    GLint m_oldViewport[4] = {0, 0, 0, 0};
};

#endif
