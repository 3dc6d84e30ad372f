/*
 * Generates a random branching bolt and draws it as one mesh. The end points set the number of
 * halvings; genSeges then splits one straight segment that many times into a tree of segments, and
 * genMesh turns each segment into a textured quad. Moving and jittering change the tree and
 * rebuild the mesh, while the flash cycle repeats jitter, fade and a fresh bolt through actions.
 * The segment list owns all segments; the father and child links only refer to them.
 */
#include "sources/plugin/EffectNodes/ClightningBoltSprite.h"

#include <algorithm>
#include <cmath>

#include "CCActionColor.h"
#include "CCActionComposite.h"
#include "CCArray.h"
#include "CCCallFunc.h"
#include "CCDrawingPrimitives.h"
#include "CCTexture2D.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "sources/plugin/EffectNodes/ensMath.h"

namespace ens {
namespace lightningBolt {

ClightningBoltSprite* ClightningBoltSprite::create()
{
    return ccCreate<ClightningBoltSprite>([](ClightningBoltSprite* s) { return s->init(); });
}

ClightningBoltSprite::~ClightningBoltSprite()
{
    for (ClineSeg* seg : m_segList) delete seg;
}

bool ClightningBoltSprite::init()
{
    m_program.reset(CGLProgramWithUnifos::create("res/plg/en/s/lightningBolt.vsh", "res/plg/en/s/lightningBolt.fsh",
                                                 {"u_opacity"}));
    if (!m_program || !initWithFile("res/plg/en/i/lightingSeg.png")) return false;
    setAnchorPoint(CCPoint(0, 0));
    // Additive blending weighted by alpha, so overlapping quads brighten each other.
    setBlendFunc({GL_SRC_ALPHA, GL_ONE});
    getTexture()->setAntiAliasTexParameters();
    m_mesh.reset(Cmesh::create());
    return true;
}

ClineSeg* ClightningBoltSprite::getSegByIndex(int i) const
{
    return i >= 0 && i < static_cast<int>(m_segList.size()) ? m_segList[i] : nullptr;
}

// Counts how often the bolt must be halved to get segments no longer than the limit. A midpoint
// pushed aside by k times the length makes each half sqrt(k * k + 0.25) long, hence the factor for
// the longest first split. An L of 100 with a limit of 10 passes 50, 25, 12.5 and 6.25, which
// gives 4.
void ClightningBoltSprite::updateNGeneration()
{
    float L = 2 * m_start.getDistance(m_end) * std::sqrt(m_k * m_k + 0.25f);
    int n = 0;
    // A limit of 0 or less would never end the halving.
    const float limit = std::max(m_segLenMin, 1e-3f);
    while (L > limit) {
        L *= 0.5f;
        ++n;
    }
    m_nGeneration = n;
}

ClineSeg* ClightningBoltSprite::newSeg()
{
    ClineSeg* seg = new ClineSeg();
    m_segList.push_back(seg);
    return seg;
}

// Leaves the links of other segments alone, so the caller must detach the segment from its father
// and children first.
void ClightningBoltSprite::deleteSeg(ClineSeg* seg)
{
    m_segList.erase(std::remove(m_segList.begin(), m_segList.end(), seg), m_segList.end());
    delete seg;
}

// Takes the points in the parent's space and stores them in the sprite's own. An existing bolt is
// moved along with them; the new generation count takes effect when segments are next generated.
void ClightningBoltSprite::setStartAndEnd(const CCPoint& start, const CCPoint& end)
{
    const CCAffineTransform toOwn = parentToNodeTransform();
    const CCPoint newStart = CCPointApplyAffineTransform(start, toOwn);
    const CCPoint newEnd = CCPointApplyAffineTransform(end, toOwn);
    if (m_headSeg && m_tailSeg) moveBolt(newStart, newEnd);
    m_start = newStart;
    m_end = newEnd;
    updateNGeneration();
}

// Turns, scales and shifts every segment so that the bolt keeps its shape between the new ends.
// With an old bolt from (0, 0) to (10, 0), a new one from (5, 5) to (5, 25) and cosSin (0, 1), the
// scale is 2 and the point (5, 1) lands on (3, 15).
void ClightningBoltSprite::moveBolt(const CCPoint& start, const CCPoint& end)
{
    // A copy, because the loop below moves the head segment itself.
    const CCPoint oldStart = m_headSeg->startPoint;
    const CCPoint oldVec = m_tailSeg->endPoint - oldStart, newVec = end - start;
    const float oldLength = oldVec.getLength();
    const float scale = oldLength > 0 ? newVec.getLength() / oldLength : 1;
    // A bolt of no length, or moved onto one, keeps its direction.
    const CCPoint cosSin = calculateCosASinAOfVec1ToVec2(oldVec, newVec);
    auto move = [&](const CCPoint& p) {
        const CCPoint d = p - oldStart;
        return start + CCPoint(d.x * cosSin.x - d.y * cosSin.y, d.x * cosSin.y + d.y * cosSin.x) * scale;
    };
    for (ClineSeg* seg : m_segList) {
        seg->startPoint = move(seg->startPoint);
        seg->endPoint = move(seg->endPoint);
        // Only the first segment of a branch leaving the main bolt needs its branch end moved;
        // doJitter reads it from no other.
        if (seg->branchID == 1 && seg->father && seg->father->branchID == 0) {
            seg->branchEndPoint = move(seg->branchEndPoint);
        }
    }
    genMesh();
}

void ClightningBoltSprite::genSeges()
{
    for (ClineSeg* seg : m_segList) delete seg;
    m_segList.clear();
    ClineSeg* seg = newSeg();
    seg->init(m_start, m_end);
    seg->branchEndPoint = m_end;
    // With no halvings the single segment is the bolt; genSegesFromBranchSeg would return an empty
    // list, and front and back need at least one entry.
    std::vector<ClineSeg*> bolt = m_nGeneration == 0 ? std::vector<ClineSeg*>{seg}
                                                     : genSegesFromBranchSeg(seg, m_nGeneration);
    m_headSeg = bolt.front();
    m_tailSeg = bolt.back();
}

// Replaces the whole list once per generation, so branches born in one pass are split in the next.
// Without branches, three generations give 2, 4 and then 8 segments. The segment passed in is
// deleted on the way, so callers must not use it afterwards.
std::vector<ClineSeg*> ClightningBoltSprite::genSegesFromBranchSeg(ClineSeg* seg, int generations)
{
    if (generations < 1) return {};
    std::vector<ClineSeg*> list{seg};
    const int first = seg->branchStartGenerationID + 1;
    for (int g = first; g < first + generations; ++g) {
        std::vector<ClineSeg*> next;
        for (ClineSeg* s : list) {
            std::vector<ClineSeg*> parts = splitSeg(s, g);
            next.insert(next.end(), parts.begin(), parts.end());
            deleteSeg(s);
        }
        list.swap(next);
    }
    return list;
}

// Replaces a segment by two halves that meet at a midpoint shifted sideways, perhaps with a branch
// starting there. The halves take over its links, and the caller deletes it. The shift grows with
// the length, so later generations add finer kinks.
std::vector<ClineSeg*> ClightningBoltSprite::splitSeg(ClineSeg* seg, int g)
{
    const float len = seg->getLen();
    const float offset = randomInRange(-len * m_k, len * m_k);
    const CCPoint m = seg->getMidPoint() + seg->getRightNormal() * offset;
    ClineSeg* first = newSeg();
    ClineSeg* second = newSeg();
    for (ClineSeg* half : {first, second}) {
        half->branchID = seg->branchID;
        half->branchStartGenerationID = seg->branchStartGenerationID;
        half->branchEndPoint = seg->branchEndPoint;
        half->generationID = seg->generationID + 1;
    }
    first->init(seg->startPoint, m);
    second->init(m, seg->endPoint);
    if (seg->father) {
        // The first half takes the old segment's place in the father's list, so a walk from the
        // head still reaches it.
        std::replace(seg->father->childList.begin(), seg->father->childList.end(), seg, first);
        first->father = seg->father;
    }
    first->addChildRef(second);
    second->father = first;
    // Children start where their father ends, so they pass to the second half.
    second->childList = seg->childList;
    for (ClineSeg* child : second->childList) child->father = second;
    seg->childList.clear();
    seg->father = nullptr;
    std::vector<ClineSeg*> result{first};
    // Branches thin out with each generation: the probability is 1 for g = 1, 0.6 for g = 2 and
    // 0.36 for g = 3.
    if (catchProbability(std::pow(0.6f, static_cast<float>(g - 1)))) {
        const CCPoint direction = rotateVector2(first->getVec(), randomInRange(-3, 3));
        const float lengthFactor = std::pow(m_kBranchLen, static_cast<float>(seg->branchID)) * 0.6f;
        ClineSeg* branch = newSeg();
        branch->init(m, m + direction * lengthFactor);
        branch->branchEndPoint = branch->endPoint;
        branch->branchID = seg->branchID + 1;
        // Recorded so that doJitter can give a replacement the same depth: a branch born in
        // generation 2 of 5 has 3 splits left.
        branch->branchStartGenerationID = g;
        branch->generationID = seg->generationID + 1;
        branch->father = first;
        first->addChildRef(branch);
        result.push_back(branch);
    }
    // Added after the branch so that the last entry of the list stays on the line being split;
    // genSeges takes it as the tail.
    result.push_back(second);
    return result;
}

// Gives each segment its own four vertices and two triangles. Width and opacity fall with the
// branch level: 12 and 1 on the main bolt, 3.6 and 0.4 on its branches, 1.08 and 0.16 on theirs.
void ClightningBoltSprite::genMesh()
{
    m_mesh->clear();
    for (const ClineSeg* seg : m_segList) {
        const float w = std::pow(0.3f, static_cast<float>(seg->branchID)) * 12;
        const float opacity = std::pow(0.4f, static_cast<float>(seg->branchID));
        const CCPoint r = seg->getRightNormal() * (w / 2);
        const CCPoint mid = seg->getMidPoint();
        const CCPoint corners[4] = {seg->endPoint + r, seg->endPoint - r, seg->startPoint - r, seg->startPoint + r};
        const ccTex2F uv[4] = {tex2(0, 0), tex2(0, 1), tex2(1, 1), tex2(1, 0)};
        int ids[4];
        for (int k = 0; k < 4; ++k) {
            // Enlarges the quad eight times about its middle, lengthwise as well as across, so
            // neighbouring quads overlap widely.
            const CCPoint p = mid + (corners[k] - mid) * 8;
            ids[k] = m_mesh->addVertex(vertex2(p.x, p.y), uv[k], ccc4f(1, 1, 1, opacity));
        }
        m_mesh->addTriangle(ids[0], ids[1], ids[2]);
        m_mesh->addTriangle(ids[0], ids[2], ids[3]);
    }
    // The store holds copies, so without this the old shape would stay on screen.
    m_indexVBO.submit(*m_mesh, GL_DYNAMIC_DRAW);
}

void ClightningBoltSprite::genLighting()
{
    genSeges();
    genMesh();
}

// Deletes a segment and everything that grows from it. The root is unlinked first, or its father
// would keep a pointer to freed memory, and each child list is read before its segment goes.
void ClightningBoltSprite::removeBranch(ClineSeg* root)
{
    if (root->father) root->father->removeChildRef(root);
    std::vector<ClineSeg*> pending{root};
    while (!pending.empty()) {
        ClineSeg* seg = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), seg->childList.begin(), seg->childList.end());
        deleteSeg(seg);
    }
}

// Replaces a random choice of the branches on the main bolt and leaves the main line as it is. The
// first loop follows the main line through children of branch 0 and collects the first segment of
// each branch. No such branch contains another collected one, so deleting one leaves the other
// pointers valid.
void ClightningBoltSprite::doJitter()
{
    std::vector<ClineSeg*> branches;
    for (ClineSeg* seg = m_headSeg; seg;) {
        ClineSeg* next = nullptr;
        for (ClineSeg* child : seg->childList) {
            if (child->branchID == 0) next = child;
            else if (child->branchID == 1) branches.push_back(child);
        }
        seg = next;
    }
    for (ClineSeg* root : branches) root->needReGenerate = catchProbability(m_kBranchReGenerate);
    for (ClineSeg* root : branches) {
        if (!root->needReGenerate) continue;
        ClineSeg* father = root->father;
        // Everything the replacement needs is copied out before removeBranch frees the root.
        const CCPoint start = root->startPoint;
        // The new branch reaches 0.7 times as far as the old, and its end is stored for the next
        // round: 10 becomes 7, then 4.9, until genLighting builds a new bolt.
        const CCPoint end = start + rotateVector2(root->branchEndPoint - start, randomInRange(-3, 3)) * 0.7f;
        const int startGeneration = root->branchStartGenerationID, branchID = root->branchID;
        const int generationID = root->generationID;
        removeBranch(root);
        // A branch born in the last generation has no splits left, so it disappears without a
        // replacement.
        if (m_nGeneration - startGeneration <= 0) continue;
        ClineSeg* copy = newSeg();
        copy->init(start, end);
        copy->branchEndPoint = end;
        copy->branchID = branchID;
        copy->branchStartGenerationID = startGeneration;
        copy->generationID = generationID;
        copy->father = father;
        // Linked before splitting, because splitSeg puts the first half into the father's list in
        // place of this segment.
        if (father) father->addChildRef(copy);
        genSegesFromBranchSeg(copy, m_nGeneration - startGeneration);
    }
    genMesh();
}

void ClightningBoltSprite::runFlashCycle(float flashTime, float delay)
{
    if (!(flashTime > 0)) return;
    // Kept in a field because the delayed callback takes no arguments.
    m_flashTime = flashTime;
    if (delay > 0) {
        runAction(CCSequence::createWithTwoActions(
            CCDelayTime::create(delay),
            CCCallFunc::create(this, callfunc_selector(ClightningBoltSprite::startFlashCycle))));
    } else {
        startFlashCycle();
    }
}

void ClightningBoltSprite::startFlashCycle()
{
    const float ft = m_flashTime;
    CCArray* flicker = CCArray::create();
    // Runs twice, for sums of 0 and ft / 6, so the branches jitter at one sixth and one third of
    // the cycle.
    for (float sum = 0; sum < ft * 0.25f; sum += ft / 6) {
        flicker->addObject(CCDelayTime::create(ft / 6));
        flicker->addObject(CCCallFunc::create(this, callfunc_selector(ClightningBoltSprite::doJitter)));
    }
    // The opacity is reset first because the fade starts from the current value, which the
    // previous cycle left at 80. A new bolt is generated when the fade ends.
    CCFiniteTimeAction* fade = CCSequence::create(
        CCCallFunc::create(this, callfunc_selector(ClightningBoltSprite::flashOn)), CCFadeTo::create(ft, 80),
        CCCallFunc::create(this, callfunc_selector(ClightningBoltSprite::genLighting)), nullptr);
    // The spawn lasts as long as its longer part, the fade, so each repetition takes ft seconds.
    runAction(CCRepeatForever::create(
        CCSpawn::createWithTwoActions(CCSequence::createWithArray(flicker), fade)));
}

void ClightningBoltSprite::flashOn() { setOpacity(255); }

// Draws the stored mesh instead of the sprite's own rectangle. The program must be in use before
// its uniforms are set.
void ClightningBoltSprite::draw()
{
    if (!m_program || !getTexture()) return;
    ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
    m_program->use();
    m_program->setUniformsForBuiltins();
    // Scales 0..255 to 0..1, so the end of a fade at 80 gives about 0.31 when no parent dims it
    // further.
    m_program->passUnifoValue1f("u_opacity", getDisplayedOpacity() / 255.0f);
    ccGLBindTexture2D(getTexture()->getName());
    m_indexVBO.draw();
    if (m_isDrawDebug) {
        for (const ClineSeg* seg : m_segList) ccDrawLine(seg->startPoint, seg->endPoint);
    }
}

}  // namespace lightningBolt
}  // namespace ens
