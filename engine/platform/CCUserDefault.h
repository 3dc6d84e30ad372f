#ifndef QV_CCUSERDEFAULT_H
#define QV_CCUSERDEFAULT_H

#include <map>
#include <mutex>
#include <string>

// A small persistent key-value store: the file "UserDefault.xml" in the writable path, loaded on first use.
//
// Values are kept as text; a typed getter returns its default when the key is absent or its text is not a value of that
// type. Setters change memory only: flush() writes the file. The write is atomic (a temporary file in the same folder,
// synced, then renamed over the old one), so a crash leaves either the old or the new file, never a torn one; a
// temporary file such a crash leaves is removed at the next load. A file that cannot be parsed loads as an empty store,
// with one log line, and is renamed to "UserDefault.xml.damaged" (replacing an older one) so that no flush overwrites
// it.
//
// Every accessor takes an internal lock, so a worker thread may read while the render thread writes and flushes.
// purgeSharedUserDefault() must not race with such readers, and does not flush.
class CCUserDefault {
public:
    static CCUserDefault* sharedUserDefault();
    static void purgeSharedUserDefault();

    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0.0f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = std::string());

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    // False, with a log line, when the file could not be written; the old file is then left as it was.
    bool flush();

    // The store's file; the writable path is read on first use.
    std::string filePath();

private:
    CCUserDefault() = default;
    void ensureLoaded();
    bool lookup(const char* key, std::string& text);
    void store(const char* key, const std::string& text);

    std::mutex m_mutex;
    bool m_loaded = false;
    std::string m_path;
    std::map<std::string, std::string> m_values;
};

#endif
