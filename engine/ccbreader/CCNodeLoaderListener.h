#ifndef QV_CCNODELOADERLISTENER_H
#define QV_CCNODELOADERLISTENER_H

class CCNode;
class CCNodeLoader;

// Told when a node and its whole subtree have been read: a node that implements it hears about itself, the reader's
// listener about the root.
class CCNodeLoaderListener {
public:
    virtual ~CCNodeLoaderListener() {}
    virtual void onNodeLoaded(CCNode* node, CCNodeLoader* nodeLoader) = 0;
};

#endif
