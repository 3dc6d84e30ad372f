/*
 * Keeps settings as text in a sorted map and mirrors that map in one XML file. Typed getters fetch
 * text through lookup() and parse it, while typed setters format a value and pass it to store().
 * Both load the file on first use through ensureLoaded(), under m_mutex. Only flush() writes,
 * turning the whole map into a document that replaces the old file in one step. A separate mutex
 * guards the shared instance.
 */
#include "CCUserDefault.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <tinyxml2.h>
#include <unistd.h>

#include "CCFileUtils.h"
#include "CCLog.h"

namespace {

const char* const kFileName = "UserDefault.xml";
const char* const kRootElement = "userDefaultRoot";
const char* const kEntryElement = "entry";
const char* const kKeyAttribute = "key";

std::mutex s_instanceMutex;
CCUserDefault* s_instance = nullptr;

// The longest text asked for here, a negative "%.17g" with a three-digit exponent, takes 24
// characters, so the buffer has ample room.
std::string formatNumber(const char* format, double value)
{
    char buffer[64];
    snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The whole text must be the number: "12abc" is not an integer.
bool parseLong(const std::string& text, long& value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so a stale value from an earlier call
    // would make a good number fail.
    errno = 0;
    value = strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

bool parseDouble(const std::string& text, double& value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    value = strtod(text.c_str(), &end);
    return *end == '\0';
}

bool readText(const std::string& path, std::string& content, bool& missing)
{
    FILE* file = fopen(path.c_str(), "rb");
    // errno is read straight after fopen, before another call can change it. A file that does not
    // exist is told apart because the loader treats it as normal.
    missing = !file && errno == ENOENT;
    if (!file) return false;
    char chunk[8192];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, file)) > 0) content.append(chunk, n);
    // fread returns 0 at the end of the file and on an error alike; ferror separates the two.
    bool ok = !ferror(file);
    fclose(file);
    return ok;
}

// write() may accept only part of the data or be interrupted by a signal, so the loop continues
// from the first unwritten byte. On failure errno still describes the cause.
bool writeAll(int fd, const std::string& data)
{
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Temporary file, fsync, rename: readers and a crash only ever see a whole file.
bool replaceFileAtomically(const std::string& path, const std::string& data)
{
    std::string temporary = path + ".tmp";
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on an incomplete file.
    bool ok = writeAll(fd, data) && fsync(fd) == 0;
    // close() comes first in the expression so that the descriptor is released even when the write
    // failed.
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        // unlink may change errno, and flush() prints it after this function returns, so the first
        // failure's code is saved and restored.
        int error = errno;
        unlink(temporary.c_str());
        errno = error;
        return false;
    }
    // The rename itself is durable only once the folder is synced.
    std::string folder = path.substr(0, path.rfind('/') + 1);
    // The new file is already in place by now, so a folder that cannot be opened for syncing does
    // not turn the result into a failure.
    int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

}  // namespace

CCUserDefault* CCUserDefault::sharedUserDefault()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (!s_instance) s_instance = new CCUserDefault();
    return s_instance;
}

void CCUserDefault::purgeSharedUserDefault()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    delete s_instance;
    s_instance = nullptr;
}

// Does not lock: the caller must already hold m_mutex, which is not recursive.
void CCUserDefault::ensureLoaded()
{
    if (m_loaded) return;
    // Set before the work, so a missing, unreadable or damaged file is tried once and the store
    // then simply starts empty.
    m_loaded = true;
    m_path = CCFileUtils::sharedFileUtils()->getWritablePath() + kFileName;
    // A temporary file left by a flush that was killed holds nothing the store needs.
    const std::string temporary = m_path + ".tmp";
    if (unlink(temporary.c_str()) == 0) CCLog("removed %s, left by an unfinished write", temporary.c_str());
    std::string content;
    bool missing = false;
    if (!readText(m_path, content, missing)) {
        if (!missing) CCLog("cannot read %s: %s", m_path.c_str(), strerror(errno));
        return;
    }
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = nullptr;
    // A well-formed document with a different root element leaves root null too, and so counts as
    // damaged.
    if (doc.Parse(content.data(), content.size()) == tinyxml2::XML_SUCCESS) root = doc.FirstChildElement(kRootElement);
    if (!root) {
        // Kept aside, so that the next flush cannot destroy what may still be recovered from it.
        const std::string aside = m_path + ".damaged";
        if (rename(m_path.c_str(), aside.c_str()) == 0) {
            CCLog("%s is damaged; it is kept as %s and the user defaults start empty", m_path.c_str(), aside.c_str());
        } else {
            CCLog("%s is damaged and cannot be kept aside (%s); the user defaults start empty", m_path.c_str(),
                  strerror(errno));
        }
        return;
    }
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(kEntryElement); e;
         e = e->NextSiblingElement(kEntryElement)) {
        const char* key = e->Attribute(kKeyAttribute);
        const char* text = e->GetText();
        // GetText gives null for an entry without text, which is read as an empty string. An entry
        // without a key is skipped, and of two entries with the same key the later one wins.
        if (key) m_values[key] = text ? text : "";
    }
}

// Copies the text out under the lock, so the getters can parse their copy after the lock is
// released. A null key counts as absent.
bool CCUserDefault::lookup(const char* key, std::string& text)
{
    if (!key) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    auto found = m_values.find(key);
    if (found == m_values.end()) return false;
    text = found->second;
    return true;
}

void CCUserDefault::store(const char* key, const std::string& text)
{
    if (!key) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    m_values[key] = text;
}

bool CCUserDefault::getBoolForKey(const char* key, bool defaultValue)
{
    std::string text;
    if (!lookup(key, text)) return defaultValue;
    // Just these two words count as a bool: a key stored as the integer 1 holds "1" and yields the
    // default here.
    if (text == "true") return true;
    if (text == "false") return false;
    return defaultValue;
}

int CCUserDefault::getIntegerForKey(const char* key, int defaultValue)
{
    std::string text;
    long value = 0;
    // The checks run left to right, so value is compared only once parsed. Where long has 64 bits,
    // "3000000000" parses but exceeds INT_MAX and gives the default instead of a wrapped number.
    if (!lookup(key, text) || !parseLong(text, value) || value < INT_MIN || value > INT_MAX) return defaultValue;
    return static_cast<int>(value);
}

float CCUserDefault::getFloatForKey(const char* key, float defaultValue)
{
    std::string text;
    double value = 0;
    if (!lookup(key, text) || !parseDouble(text, value)) return defaultValue;
    return static_cast<float>(value);
}

double CCUserDefault::getDoubleForKey(const char* key, double defaultValue)
{
    std::string text;
    double value = 0;
    if (!lookup(key, text) || !parseDouble(text, value)) return defaultValue;
    return value;
}

std::string CCUserDefault::getStringForKey(const char* key, const std::string& defaultValue)
{
    std::string text;
    return lookup(key, text) ? text : defaultValue;
}

void CCUserDefault::setBoolForKey(const char* key, bool value) { store(key, value ? "true" : "false"); }
void CCUserDefault::setIntegerForKey(const char* key, int value) { store(key, std::to_string(value)); }
// Enough digits that the text reads back as the same number.
void CCUserDefault::setFloatForKey(const char* key, float value) { store(key, formatNumber("%.9g", value)); }
void CCUserDefault::setDoubleForKey(const char* key, double value) { store(key, formatNumber("%.17g", value)); }
void CCUserDefault::setStringForKey(const char* key, const std::string& value) { store(key, value); }

// The lock is held through the disk write, so other accessors wait until it ends. Loading first
// matters: a flush before any read would otherwise write an empty map over the saved values.
bool CCUserDefault::flush()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    tinyxml2::XMLPrinter printer;
    printer.PushHeader(false, true);
    printer.OpenElement(kRootElement);
    for (const auto& value : m_values) {
        printer.OpenElement(kEntryElement);
        printer.PushAttribute(kKeyAttribute, value.first.c_str());
        // The printer escapes markup characters, so a value such as "a<b" is written as "a&lt;b"
        // and parses back unchanged.
        printer.PushText(value.second.c_str());
        printer.CloseElement();
    }
    printer.CloseElement();
    // CStrSize counts the terminating null, which must not end up in the file.
    if (replaceFileAtomically(m_path, std::string(printer.CStr(), printer.CStrSize() - 1))) return true;
    CCLog("cannot write %s: %s", m_path.c_str(), strerror(errno));
    return false;
}

std::string CCUserDefault::filePath()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureLoaded();
    return m_path;
}
