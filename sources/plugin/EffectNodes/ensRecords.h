/*
 * Holds plain data for the effect nodes: float vectors, an index pair, the vertex indexes of a
 * triangle or a line, and an outline made of points. Each record starts zeroed or empty and owns
 * its storage. Reads by position check the range first, so a bad index yields a fixed value
 * instead of running past the array. The values themselves are stored unchecked.
 */
#ifndef QV_PLUGIN_EFFECTNODES_ENSRECORDS_H
#define QV_PLUGIN_EFFECTNODES_ENSRECORDS_H

#include <utility>
#include <vector>

#include "CCGeometry.h"

// Small value records of the effect node collection, script-constructible with `new`.
namespace ens {

class Cv2 {
public:
    Cv2() = default;
    Cv2(float x, float y) { init(x, y); }
    void init(float x, float y) { v[0] = x, v[1] = y; }
    float x() const { return v[0]; }
    float y() const { return v[1]; }
    void setx(float value) { v[0] = value; }
    void sety(float value) { v[1] = value; }
    // Points into this record, in x, y order: later setter calls show through it, and it must not
    // outlive the record.
    const float* getArray() const { return v; }

private:
    float v[2] = {0, 0};
};

class Cv4 {
public:
    Cv4() = default;
    Cv4(float x, float y, float z, float w) { init(x, y, z, w); }
    void init(float x, float y, float z, float w) { v[0] = x, v[1] = y, v[2] = z, v[3] = w; }
    float x() const { return v[0]; }
    float y() const { return v[1]; }
    float z() const { return v[2]; }
    float w() const { return v[3]; }
    void setx(float value) { v[0] = value; }
    void sety(float value) { v[1] = value; }
    void setz(float value) { v[2] = value; }
    void setw(float value) { v[3] = value; }
    const float* getArray() const { return v; }

private:
    float v[4] = {0, 0, 0, 0};
};

struct Cij {
    int m_i = 0;
    int m_j = 0;
};

// Vertex indexes of one triangle or one line; an index out of range reads as -1 and is not stored.
class CIDTriangle {
public:
    void init(int a, int b, int c) { m_vID[0] = a, m_vID[1] = b, m_vID[2] = c; }
    // A stored id of -1 reads the same as an index out of range.
    int getvIDByIndex(int i) const { return i >= 0 && i < 3 ? m_vID[i] : -1; }
    void setvIDByIndex(int i, int id)
    {
        if (i >= 0 && i < 3) m_vID[i] = id;
    }
    int m_vID[3] = {0, 0, 0};
};

class CIDLine {
public:
    void init(int a, int b) { m_vID[0] = a, m_vID[1] = b; }
    int getvIDByIndex(int i) const { return i >= 0 && i < 2 ? m_vID[i] : -1; }
    void setvIDByIndex(int i, int id)
    {
        if (i >= 0 && i < 2) m_vID[i] = id;
    }
    int m_vID[2] = {0, 0};
};

// A closed outline.
struct Cpolygon {
    Cpolygon() = default;
    // Taken by value and moved, so a temporary list passes its points on without copying them.
    explicit Cpolygon(std::vector<CCPoint> points) : m_pointList(std::move(points)) {}
    void addPoint(const CCPoint& p) { m_pointList.push_back(p); }
    int getPointCount() const { return static_cast<int>(m_pointList.size()); }
    // Point i (from 0), or (0, 0) outside the list.
    CCPoint getPoint(int i) const
    {
        // An outline may contain (0, 0) itself, so compare with getPointCount() to tell the two
        // cases apart.
        return i >= 0 && i < getPointCount() ? m_pointList[i] : CCPoint(0, 0);
    }
    std::vector<CCPoint> m_pointList;
};

}  // namespace ens

#endif
