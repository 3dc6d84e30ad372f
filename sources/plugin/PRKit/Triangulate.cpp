#include "sources/plugin/PRKit/Triangulate.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "CCPointArray.h"
#include "sources/plugin/PRKit/RemainingVertices.h"
#include "sources/plugin/PRKit/Vector2d.h"

namespace {

typedef std::vector<Vector2d> Vector2dVector;

const float kConvexEpsilon = 1e-10f;

float signedArea(const Vector2dVector& contour)
{
    const size_t n = contour.size();
    float twiceArea = 0.0f;
    for (size_t p = n - 1, q = 0; q < n; p = q++) {
        twiceArea += contour[p].GetX() * contour[q].GetY() - contour[q].GetX() * contour[p].GetY();
    }
    return twiceArea * 0.5f;
}

// The corner (u, v, w) of the remaining outline is an ear when it turns left and holds no other remaining vertex.
bool isEar(const RemainingVertices& remaining, int u, int v, int w)
{
    const Vector2d& A = remaining.at(u);
    const Vector2d& B = remaining.at(v);
    const Vector2d& C = remaining.at(w);
    float turn = (B.GetX() - A.GetX()) * (C.GetY() - A.GetY()) - (B.GetY() - A.GetY()) * (C.GetX() - A.GetX());
    if (!(turn >= kConvexEpsilon)) return false;
    return !remaining.anyInside(u, v, w, turn);
}

// Walks the corners of the counter-clockwise outline from its last vertex, clipping each ear found and going on from
// the corner after it.
bool clipEars(const Vector2dVector& contour, Vector2dVector& result)
{
    const int n = static_cast<int>(contour.size());
    if (n < 3) return false;
    bool counterClockwise = signedArea(contour) > 0.0f;
    Vector2dVector ordered(contour);
    if (!counterClockwise) std::reverse(ordered.begin(), ordered.end());
    RemainingVertices remaining(ordered);

    // Every remaining corner may be tested twice without finding an ear before the outline is declared not simple;
    // this bound is what ends the loop on a degenerate outline.
    int count = 2 * n;
    for (int u = n - 1; remaining.count() > 2;) {
        if (count <= 0) return false;
        int v = remaining.next(u);
        int w = remaining.next(v);
        if (!isEar(remaining, u, v, w)) {
            --count;
            u = v;
            continue;
        }
        result.push_back(remaining.at(u));
        result.push_back(remaining.at(v));
        result.push_back(remaining.at(w));
        remaining.remove(v);
        count = 2 * remaining.count();
        u = w;
    }
    return true;
}

Vector2dVector toVectors(CCPointArray* points)
{
    Vector2dVector vectors;
    if (!points) return vectors;
    for (const CCPoint& p : points->getControlPoints()) vectors.emplace_back(p.x, p.y);
    return vectors;
}

float readNumber(const std::string& text)
{
    return text.empty() ? 0.0f : std::strtof(text.c_str(), nullptr);
}

Vector2dVector parseContour(const std::string& text)
{
    Vector2dVector contour;
    size_t begin = 0;
    while (begin <= text.size()) {
        size_t end = text.find('|', begin);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(begin, end - begin);
        if (!piece.empty()) {
            size_t comma = piece.find(',');
            float x = readNumber(piece.substr(0, comma));
            float y = comma == std::string::npos ? 0.0f : readNumber(piece.substr(comma + 1));
            contour.emplace_back(x, y);
        }
        begin = end + 1;
    }
    return contour;
}

std::string formatCorner(const Vector2d& corner)
{
    int length = std::snprintf(nullptr, 0, "%.3f,%.3f", corner.GetX(), corner.GetY());
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), "%.3f,%.3f", corner.GetX(), corner.GetY());
    text.resize(static_cast<size_t>(length));
    return text;
}

}  // namespace

bool Triangulate::Process(CCPointArray* contour, CCPointArray* result)
{
    Vector2dVector corners;
    bool simple = clipEars(toVectors(contour), corners);
    if (result) {
        for (const Vector2d& corner : corners) result->addControlPoint(CCPoint(corner.GetX(), corner.GetY()));
    }
    return simple;
}

std::string Triangulate::Process(const std::string& contour)
{
    Vector2dVector corners;
    clipEars(parseContour(contour), corners);
    std::string text;
    for (size_t i = 0; i < corners.size(); ++i) {
        if (i > 0) text += '|';
        text += formatCorner(corners[i]);
    }
    return text;
}

float Triangulate::Area(CCPointArray* contour)
{
    Vector2dVector vectors = toVectors(contour);
    return vectors.empty() ? 0.0f : signedArea(vectors);
}

bool Triangulate::InsideTriangle(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Px, float Py)
{
    float cCrossBP = (Cx - Bx) * (Py - By) - (Cy - By) * (Px - Bx);
    float aCrossCP = (Ax - Cx) * (Py - Cy) - (Ay - Cy) * (Px - Cx);
    float bCrossAP = (Bx - Ax) * (Py - Ay) - (By - Ay) * (Px - Ax);
    return cCrossBP >= 0.0f && aCrossCP >= 0.0f && bCrossAP >= 0.0f;
}
