/*
 * Keeps an update's unpacked files apart from the installed ones until all of them can be moved.
 * The expected order is reset(), filling filesPath(), fitsStorage(), markReady() and then
 * commit(). Both the check and the moves work from the names that stagedNames() finds on disk, so
 * no file list is stored. The ready record holds what commit() needs besides the files, which lets
 * recover() run it in a later process.
 */
#include "update/UpdateStaging.h"

#include <dirent.h>
#include <stdio.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "CCLog.h"
#include "CCUserDefault.h"
#include "update/UpdatePaths.h"

namespace {

const char* const kStagingFolder = ".qv-staging/";

// Each field is written as "<length>:<bytes>\n", so versions and keys may hold any byte.
std::string encodeField(const std::string& field) {
    // For example, "1.2" becomes "3:1.2" and a line break.
    return std::to_string(field.size()) + ":" + field + "\n";
}

bool decodeField(std::istream& in, std::string& field) {
    size_t length = 0;
    // The limit is tested before the string is sized, so a damaged length cannot cause a huge
    // allocation.
    if (!(in >> length) || in.get() != ':' || length > 4096) return false;
    field.assign(length, '\0');
    return in.read(&field[0], static_cast<std::streamsize>(length)) && in.get() == '\n';
}

void listFolder(const std::string& base, const std::string& relative, std::vector<std::string>& names) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir((base + relative).c_str()), closedir);
    if (!dir) return;
    while (dirent* child = readdir(dir.get())) {
        std::string name = child->d_name;
        if (name == "." || name == "..") continue;
        std::string path = relative + name;
        if (UpdatePaths::isDirectory(base + path)) {
            // The folder goes in before its contents because commit() follows this order and a
            // file can only be renamed into a folder that exists.
            names.push_back(path + "/");
            listFolder(base, path + "/", names);
        } else {
            names.push_back(path);
        }
    }
}

}  // namespace

UpdateStaging::UpdateStaging(const std::string& storagePath)
    : m_storagePath(storagePath),
      m_root(storagePath + kStagingFolder),
      m_filesPath(m_root + "files/"),
      m_readyPath(m_root + "ready") {}

bool UpdateStaging::reset() {
    return UpdatePaths::removeTree(m_root) && UpdatePaths::makeDirectories(m_filesPath);
}

bool UpdateStaging::fitsStorage(const InstallRecord& record) const {
    for (const std::string& name : stagedNames()) {
        std::string target = m_storagePath + name;
        bool isFolder = name.back() == '/';
        // An entry inside the staging folder could overwrite the ready record or other staged
        // files. An entry with the package's own path would be installed and then deleted by
        // commit() as the used package.
        bool clash = name.compare(0, strlen(kStagingFolder), kStagingFolder) == 0 || target == record.packagePath ||
                     (isFolder ? UpdatePaths::exists(target) && !UpdatePaths::isDirectory(target)
                               : UpdatePaths::isDirectory(target));
        if (clash) {
            CCLog("AssetsManagerEx: the package entry %s clashes with %s", name.c_str(), target.c_str());
            return false;
        }
    }
    return true;
}

bool UpdateStaging::markReady(const InstallRecord& record) {
    std::string temporary = m_readyPath + ".tmp";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << encodeField(record.keyOfVersion) << encodeField(record.version)
            << encodeField(record.keyOfDownloadedVersion) << encodeField(record.packagePath);
        // Flushing here brings out a failed write, such as on a full disk, while the record still
        // has its temporary name.
        out.flush();
        if (!out) return false;
    }
    return rename(temporary.c_str(), m_readyPath.c_str()) == 0;
}

bool UpdateStaging::readReady(InstallRecord& record) const {
    std::ifstream in(m_readyPath, std::ios::binary);
    // The fields must be read in the order markReady() writes them. On false, record may be partly
    // filled and must not be used.
    return in && decodeField(in, record.keyOfVersion) && decodeField(in, record.version) &&
           decodeField(in, record.keyOfDownloadedVersion) && decodeField(in, record.packagePath);
}

std::vector<std::string> UpdateStaging::stagedNames() const {
    std::vector<std::string> names;
    listFolder(m_filesPath, "", names);
    return names;
}

bool UpdateStaging::moveIntoPlace(const std::string& name) const {
    std::string target = m_storagePath + name;
    if (name.back() == '/') return UpdatePaths::makeDirectories(target);
    // Staging lies inside the storage path, so both names are normally on one file system and the
    // rename replaces an old file without copying.
    if (rename((m_filesPath + name).c_str(), target.c_str()) == 0) return true;
    CCLog("AssetsManagerEx: cannot move %s into place", name.c_str());
    return false;
}

bool UpdateStaging::commit(const InstallRecord& record) {
    bool moved = true;
    // The list is complete before the first move, so moving does not disturb the folder reading.
    // One failed move does not stop the others.
    for (const std::string& name : stagedNames()) moved = moveIntoPlace(name) && moved;
    if (!moved) return false;
    CCUserDefault* store = CCUserDefault::sharedUserDefault();
    // The ready record goes last, with the staging folder. If the process ends earlier, recover()
    // repeats the commit without harm: files already moved are no longer listed, existing folders
    // are accepted and the same version is stored again.
    store->setStringForKey(record.keyOfVersion.c_str(), record.version);
    store->setStringForKey(record.keyOfDownloadedVersion.c_str(), "");
    store->flush();
    remove(record.packagePath.c_str());
    discard();
    return true;
}

bool UpdateStaging::recover(InstallRecord& record) {
    if (!UpdatePaths::exists(m_root)) return false;
    if (readReady(record)) {
        CCLog("AssetsManagerEx: finishing the interrupted install of version %s", record.version.c_str());
        return commit(record);
    }
    discard();
    return false;
}

void UpdateStaging::discard() {
    UpdatePaths::removeTree(m_root);
}
