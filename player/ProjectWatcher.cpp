/*
 * Sums up the watched folders as one text, with a line of path, size and write time for each
 * regular file, and finds a change by comparing it with the text of the scan before. The
 * constructor takes the first one, so only later changes count.
 */
#include "ProjectWatcher.h"

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

// scan() reads m_projectDir, so that member must stay declared ahead of m_signature.
ProjectWatcher::ProjectWatcher(const std::string& projectDir) : m_projectDir(projectDir), m_signature(scan()) {}

bool ProjectWatcher::changed()
{
    // Calls 1 to 9 return here; the 10th scans.
    if (++m_calls % kScanInterval != 0) return false;
    std::string signature = scan();
    if (signature == m_signature) return false;
    m_signature.swap(signature);
    return true;
}

std::string ProjectWatcher::scan() const
{
    // Sorted, so the order a folder lists its entries in never reads as a change.
    std::set<std::string> entries;
    for (const char* folder : {"scripts", "res"}) {
        // With an error code, a missing folder simply adds no entries instead of throwing.
        std::error_code error;
        fs::recursive_directory_iterator it(fs::path(m_projectDir) / folder, error), end;
        for (; !error && it != end; it.increment(error)) {
            std::error_code statError;
            if (!it->is_regular_file(statError)) continue;
            const auto size = it->file_size(statError);
            const auto written = it->last_write_time(statError).time_since_epoch().count();
            if (statError) continue;
            entries.insert(it->path().string() + '\t' + std::to_string(size) + '\t' + std::to_string(written));
        }
    }
    std::string signature;
    for (const std::string& entry : entries) signature += entry + '\n';
    return signature;
}
