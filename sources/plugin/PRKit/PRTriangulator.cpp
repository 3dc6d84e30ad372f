/*
 * Provides the base triangulator, which answers null for every outline.
 */
#include "sources/plugin/PRKit/PRTriangulator.h"

CCPointArray* PRTriangulator::triangulateVertices(CCPointArray* vertices)
{
    (void)vertices;
    return nullptr;
}
