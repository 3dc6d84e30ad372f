#ifndef QV_CCDRAWCOUNTER_H
#define QV_CCDRAWCOUNTER_H

// The number of GL draw calls issued since the director last reset it (once per frame). Every glDrawArrays or
// glDrawElements made for a node adds to it, so the frame statistics and the batching tests can see the cost.
inline unsigned int g_uNumberOfDraws = 0;

#define CC_INCREMENT_GL_DRAWS(n) (g_uNumberOfDraws += (n))

#endif
