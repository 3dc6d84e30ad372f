#ifndef QV_QVFRAGMENTEFFECT_H
#define QV_QVFRAGMENTEFFECT_H

#include <string>
#include <vector>

class CCGLProgram;
class CCNode;

// A 4 x 4 colour matrix in upload order, column after column. A colour c becomes, component j,
// dot(c, column j), column j being _matrix[4j .. 4j + 3].
struct QVMatrix44 {
    float _matrix[16];
};

// A node registered with QVFragmentEffect. _pNode is not retained; it reads null once the node is gone.
struct QVEffectListNode {
    CCNode* _pNode;
    int _uniformMatrix;  // location of "matrixEffect" in the node's program
    int _effectMode;     // index of the matrix in use
    CCGLProgram* program;  // the registered program, retained by the registry
};

enum {
    EM_NONE = 0,
    EM_BLACK_AND_WHITE = 1,
    EM_OLD_PHOTOS = 2,
    EM_INVERT = 3,
    EM_BURNS = 4,
    EM_POISONING = 5,
    EM_COLD = 6,
    EM_USER_DEFINED = 7,
};

// The process-wide registry that shades nodes through a colour matrix: a registered node draws its texture colour
// times the matrix of its mode (its own colour and opacity no longer tint it). Seven matrices are built in (the EM_
// constants); more are added from values or text.
//
// The registry retains the program it gave each node, so it can switch a mode without touching the node, and it
// knows a node is gone when it holds the program's last reference: the entry then stays in the list (indices keep
// their meaning) but reads as gone, with _pNode null, and refuses further changes. On "event_come_to_foreground" (the
// context was re-created) it builds every program again in place, with the matrix of its mode. Render thread only.
class QVFragmentEffect {
public:
    static QVFragmentEffect* getInstance();
    // Frees the registry; the next getInstance starts again with the seven matrices.
    static void destroy();

    // Gives the node the colour-matrix program with matrix 0; its index in the list, or -1 when the program cannot
    // be built or the node is null.
    int addEffectNode(CCNode* node);
    // The index of the new matrix.
    int addEffectMatrix(const QVMatrix44& matrix);
    // Up to 16 numbers separated by "|" (C locale), in upload order; entries not given keep the identity's value,
    // and an empty text adds the identity.
    int addEffectMatrix(const char* text);
    // False for an unknown or gone entry or node, or a mode that is not a matrix index.
    bool setEffect(int index, int mode);
    bool setEffect(CCNode* node, int mode);
    // -1 when there is no such entry.
    int getEffectMode(int index);
    int getEffectMode(CCNode* node);

    int matrixCount() const { return static_cast<int>(m_matrices.size()); }
    // Null out of range.
    const QVMatrix44* matrixAt(int mode) const;
    const QVEffectListNode* entry(int index);

private:
    class Observer;

    QVFragmentEffect();
    ~QVFragmentEffect();
    void rebuildPrograms();
    int indexOf(CCNode* node);
    bool live(int index);
    void upload(QVEffectListNode& entry, int mode);

    std::vector<QVMatrix44> m_matrices;
    std::vector<QVEffectListNode> m_nodes;
    Observer* m_observer;
};

#endif
