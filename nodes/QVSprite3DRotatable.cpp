/*
 * Turns a sprite about its vertical axis by rewriting the corners of its quad, working from a copy
 * taken once the file has loaded.
 */
#include "nodes/QVSprite3DRotatable.h"

#include <cmath>

#include "ccMacros.h"

QVSprite3DRotatable* QVSprite3DRotatable::create(const char* file)
{
    return ccCreate<QVSprite3DRotatable>([&](QVSprite3DRotatable* sprite) {
        if (!file || !sprite->initWithFile(file)) return false;
        sprite->baseQuad = sprite->getQuad();
        return true;
    });
}

void QVSprite3DRotatable::rotateY(float degrees)
{
    const float theta = degrees * 0.01745328f;
    const float c = std::cos(theta), s = std::sin(theta);
    ccV3F_C4B_T2F_Quad quad = getQuad();
    auto turn = [&](ccV3F_C4B_T2F& corner, const ccV3F_C4B_T2F& base) {
        // Starting from the base corner makes the angle absolute, so calls do not add up: at 90
        // degrees (10, 0, 0) becomes (0, 0, -10).
        const ccVertex3F& v = base.vertices;
        corner.vertices = vertex3(v.x * c + v.z * s, v.y, -v.x * s + v.z * c);
    };
    turn(quad.tl, baseQuad.tl);
    turn(quad.bl, baseQuad.bl);
    turn(quad.tr, baseQuad.tr);
    turn(quad.br, baseQuad.br);
    setQuad(quad);
}
