/*
 * Adds a table of neighbour offsets to a caller-shaded sprite. The grid size must be set before
 * the program is built, because the table is computed and sent during the uniform lookup, not at
 * each draw.
 */
#include "sources/effect/QVSpriteImageProcess.h"

#include <algorithm>
#include <vector>

#include "CCGLProgram.h"

QVSpriteImageProcess* QVSpriteImageProcess::create(const char* imageFile, const char* vertexShaderSource,
                                                   const char* fragmentShaderSource)
{
    return ccCreate<QVSpriteImageProcess>([&](QVSpriteImageProcess* sprite) {
        return sprite->initWithFile(imageFile, vertexShaderSource, fragmentShaderSource);
    });
}

void QVSpriteImageProcess::setOffsetColumns(int count)
{
    if (count >= 1) offsetColumns = count;
}

void QVSpriteImageProcess::setOffsetRows(int count)
{
    if (count >= 1) offsetRows = count;
}

void QVSpriteImageProcess::lookUpUniforms(CCGLProgram* program)
{
    const CCRect& rect = getTextureRect();
    // The size is cut to whole texels and held at 1 or more, so an empty rectangle cannot cause a
    // division by zero.
    const float stepX = 1.0f / static_cast<float>(std::max(1u, static_cast<unsigned int>(rect.size.width)));
    const float stepY = 1.0f / static_cast<float>(std::max(1u, static_cast<unsigned int>(rect.size.height)));
    std::vector<GLfloat> offsets;
    offsets.reserve(static_cast<size_t>(offsetColumns) * static_cast<size_t>(offsetRows) * 2);
    for (int i = 0; i < offsetColumns; ++i) {
        for (int j = 0; j < offsetRows; ++j) {
            // For a rectangle 100 wide, stepX is 0.01, so five columns run from -0.02 to 0.02.
            offsets.push_back(-2.0f * stepX + static_cast<float>(i) * stepX);
            offsets.push_back(-2.0f * stepY + static_cast<float>(j) * stepY);
        }
    }
    // The count is in vec2 entries, not floats: 25 for a 5 x 5 grid holding 50 floats.
    program->setUniformLocationWith2fv(program->getUniformLocationForName("u_TextureCoordOffset"), offsets.data(),
                                       static_cast<unsigned int>(offsetColumns * offsetRows));
}
