#ifndef QV_UPDATE_UPDATESTAGING_H
#define QV_UPDATE_UPDATESTAGING_H

#include <string>
#include <vector>

// The staging folder of a storage path: "<storage>.qv-staging/". A package is unpacked whole into its "files/"
// folder; once every entry is unpacked and checked, a "ready" record is written (atomically, by rename) and only then
// are the files moved into the storage path. So a stop, a failure or a crash before the record leaves the installed
// files untouched and the staging folder is simply discarded; a crash after it is finished by recover() at the next
// start, so a mix of old and new files never stays in use.
//
// One manager at a time may use a storage path.
class UpdateStaging {
public:
    // What the commit records in the user-default store, and the package it deletes.
    struct InstallRecord {
        std::string keyOfVersion;
        std::string version;
        std::string keyOfDownloadedVersion;
        std::string packagePath;
    };

    explicit UpdateStaging(const std::string& storagePath);

    const std::string& filesPath() const { return m_filesPath; }

    // An empty files folder, whatever an earlier run left.
    bool reset();
    // False, with a log line, when a staged name would land on something of the other kind in the storage path (a
    // file over a folder or the reverse), on the staging folder itself or on the package.
    bool fitsStorage(const InstallRecord& record) const;
    bool markReady(const InstallRecord& record);
    // Moves every staged file into place, records the version (stored and flushed), deletes the package and the
    // staging folder. On a failed move the ready record stays, so recover() finishes the move later.
    bool commit(const InstallRecord& record);
    // At start-up: finishes a commit whose ready record exists and discards anything else. True when a version was
    // installed; record then tells which.
    bool recover(InstallRecord& record);
    void discard();

private:
    bool readReady(InstallRecord& record) const;
    // Paths relative to the files folder, each folder ("a/") before what it holds.
    std::vector<std::string> stagedNames() const;
    bool moveIntoPlace(const std::string& name) const;

    std::string m_storagePath;
    std::string m_root;
    std::string m_filesPath;
    std::string m_readyPath;
};

#endif
