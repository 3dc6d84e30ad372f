#include "sources/plugin/PRKit/Triangulate.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "CCPointArray.h"
#include "sources/plugin/PRKit/RemainingVertices.h"
#include "sources/plugin/PRKit/Vector2d.h"

namespace {

typedef std::vector<Vector2d> Vector2dVector;

const float kConvexEpsilon = 1e-10f;

// Sums the cross products of neighbouring vertices, p trailing q by one and starting at the last
// to close the outline. The square (0,0), (2,0), (2,2), (0,2) sums to 8 and gives 4.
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
// the corner after it. Each ear's corners go to emit(const Vector2d&) as it is clipped.
template <typename Emit>
bool clipEars(Vector2dVector contour, Emit emit)
{
    const int n = static_cast<int>(contour.size());
    if (n < 3) return false;
    if (!(signedArea(contour) > 0.0f)) std::reverse(contour.begin(), contour.end());
    RemainingVertices remaining(std::move(contour));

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
        emit(remaining.at(u));
        emit(remaining.at(v));
        emit(remaining.at(w));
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
    // Begin may equal the size after a trailing separator; that pass finds an empty piece, and the
    // next begin lies past the end.
    while (begin <= text.size()) {
        size_t end = text.find('|', begin);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(begin, end - begin);
        if (!piece.empty()) {
            size_t comma = piece.find(',');
            // Without a comma the whole piece is x, so "5" becomes (5, 0).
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
    // The first call only measures. The second needs one more byte for the terminator, which is
    // cut off afterwards.
    int length = std::snprintf(nullptr, 0, "%.3f,%.3f", corner.GetX(), corner.GetY());
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), "%.3f,%.3f", corner.GetX(), corner.GetY());
    text.resize(static_cast<size_t>(length));
    return text;
}

}  // namespace

bool Triangulate::Process(CCPointArray* contour, CCPointArray* result)
{
    return clipEars(toVectors(contour), [result](const Vector2d& corner) {
        if (result) result->addControlPoint(CCPoint(corner.GetX(), corner.GetY()));
    });
}

std::string Triangulate::Process(const std::string& contour)
{
    std::string text;
    clipEars(parseContour(contour), [&text](const Vector2d& corner) {
        if (!text.empty()) text += '|';
        text += formatCorner(corner);
    });
    return text;
}

float Triangulate::Area(CCPointArray* contour)
{
    Vector2dVector vectors = toVectors(contour);
    return vectors.empty() ? 0.0f : signedArea(vectors);
}
