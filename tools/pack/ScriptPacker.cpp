/*
 * Packs a folder's Lua scripts into a zip and can seal the entries, the finished archive or a
 * single file. packFolder checks the folder, then writeArchive lists the names, reads each script,
 * seals it if asked and adds it to the zip. Sealing the whole archive comes last, because it reads
 * the closed zip back from disk. Content moves between the steps as complete strings in memory,
 * and a failed step ends the run with a message in the error text.
 */
#include "pack/ScriptPacker.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <minizip/zip.h>

#include "CCXXTEA.h"

namespace fs = std::filesystem;

namespace {

// An empty file is a success with empty content: the failed insertion marks buffer, not in, and
// only in is tested.
bool readAll(const std::string& path, std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    content = buffer.str();
    return !in.bad();
}

bool writeAll(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out);
}

std::vector<std::string> scriptNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (item.is_regular_file() && item.path().extension() == ".lua") {
            names.push_back(item.path().lexically_relative(folder).generic_string());
        }
    }
    // Directory iteration has no guaranteed order, so the sort is what makes the entry order
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// Closes the archive on every path out of writeArchive.
struct ZipCloser {
    zipFile zip;
    ~ZipCloser()
    {
        if (zip) zipClose(zip, nullptr);
    }
};

bool addEntry(zipFile zip, const std::string& name, const std::string& content)
{
    zip_fileinfo info;
    memset(&info, 0, sizeof(info));
    // The fixed date is 1 January 1980, as the month stays 0 from the memset. The file's real time
    // would make the archive bytes change from run to run.
    info.tmz_date.tm_year = 1980;
    info.tmz_date.tm_mday = 1;
    if (zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION) != ZIP_OK) {
        return false;
    }
    // An empty script needs no write. The entry is closed below even when the write failed,
    // because the close is evaluated before written.
    const bool written = content.empty() ||
                         zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK;
    return zipCloseFileInZip(zip) == ZIP_OK && written;
}

bool writeArchive(const fs::path& folder, const std::string& zipPath, const ScriptPacker::Options& options,
                  std::string& error)
{
    ZipCloser closer{zipOpen(zipPath.c_str(), APPEND_STATUS_CREATE)};
    if (!closer.zip) {
        error = "cannot create " + zipPath;
        return false;
    }
    for (const std::string& name : scriptNames(folder)) {
        std::string content;
        if (!readAll((folder / name).string(), content)) {
            error = "cannot read " + (folder / name).string();
            return false;
        }
        // With both options on, an entry is sealed, deflated, and then sealed again as part of the
        // archive, so opening it takes the reverse order.
        if (options.sealEntries) content = CCXXTEA::seal(content, options.key, options.sign);
        if (!addEntry(closer.zip, name, content)) {
            error = "cannot write " + name + " into " + zipPath;
            return false;
        }
    }
    // Closing writes the zip's central directory, so its result decides success. The pointer is
    // then cleared to keep ZipCloser from closing the same handle twice.
    const bool closed = zipClose(closer.zip, nullptr) == ZIP_OK;
    closer.zip = nullptr;
    if (!closed) error = "cannot finish " + zipPath;
    return closed;
}

}  // namespace

bool ScriptPacker::packFolder(const std::string& folder, const std::string& zipPath, const Options& options,
                              std::string& error)
{
    std::error_code status;
    if (!fs::is_directory(folder, status)) {
        error = folder + " is not a folder";
        return false;
    }
    if (!writeArchive(folder, zipPath, options, error)) return false;
    if (!options.sealArchive) return true;
    std::string archive;
    // The archive is replaced in place: it must be read completely before writeAll truncates the
    // same path.
    if (!readAll(zipPath, archive) || !writeAll(zipPath, CCXXTEA::seal(archive, options.key, options.sign))) {
        error = "cannot seal " + zipPath;
        return false;
    }
    return true;
}

// The input is read and closed before the output is opened, so both may name the same file.
bool ScriptPacker::sealFile(const std::string& input, const std::string& output, const Options& options,
                            std::string& error)
{
    std::string content;
    if (!readAll(input, content)) {
        error = "cannot read " + input;
        return false;
    }
    if (!writeAll(output, CCXXTEA::seal(content, options.key, options.sign))) {
        error = "cannot write " + output;
        return false;
    }
    return true;
}
