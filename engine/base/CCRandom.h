#ifndef QV_CCRANDOM_H
#define QV_CCRANDOM_H

// The one process-wide random generator of effects and motion, so that a seed replays a run exactly (pieces, cracks,
// jitter, shakes). Other code's use of the C library's generators does not disturb it. Render thread only.

// A non-negative 31-bit integer.
long ccRandom31();
// rand01: the 31-bit integer times 2^-31 in single precision, in [0, 1). The largest integers round up to 1 in single
// precision; they give the float just below 1.
float rand01();
// Restarts the generator; the same seed gives the same sequence.
void seedRand01(unsigned int seed);

#endif
