#ifndef QV_QVRANDOM_H
#define QV_QVRANDOM_H

// rand01: a uniform value in [0, 1], a non-negative 31-bit random integer times 2^-31 in single precision (the
// conversion to float rounds the largest integers up to exactly 1). The random motion of the actions draws from one
// process-wide generator, so that a seed replays a run exactly. Render thread only.
float rand01();
// Restarts the generator; the same seed gives the same sequence.
void seedRand01(unsigned int seed);

#endif
