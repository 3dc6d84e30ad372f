#ifndef QV_CCDEVICE_H
#define QV_CCDEVICE_H

// Facts about the screen the game runs on. The desktop player has no reliable screen density, so the value is a
// setting: 160 dots per inch (one point per pixel at scale 1) until the player or a test fixes another.
class CCDevice {
public:
    static int getDPI();
    // Ignored, with a log line, unless positive: distances in inches are divided by it.
    static void setDPI(int dpi);

    static const int kDefaultDPI = 160;
};

#endif
