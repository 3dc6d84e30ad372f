#ifndef QV_PLUGIN_EFFECTNODES_ENSTEXTURES_H
#define QV_PLUGIN_EFFECTNODES_ENSTEXTURES_H

class CCTexture2D;

namespace ens {

// A shared 2 x 2 opaque white texture for meshes that are coloured by their shader alone (made on first use, kept
// for the process; the texture cache rebuilds it after a context loss). Render thread only.
CCTexture2D* whiteTexture();

}  // namespace ens

#endif
