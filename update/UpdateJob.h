#ifndef QV_UPDATE_UPDATEJOB_H
#define QV_UPDATE_UPDATEJOB_H

#include <string>

// The settings one update runs with, copied when it starts: the worker never reads the manager's own fields, so the
// setters stay safe while it runs, and the install step commits exactly what the worker unpacked.
struct UpdateJob {
    std::string packageUrl;
    std::string storagePath;  // ends with "/"
    std::string tempPackageFileName;
    std::string keyOfVersion;
    std::string keyOfDownloadedVersion;
    std::string keyOfStop;
    std::string version;            // fetched by the version check
    std::string downloadedVersion;  // the store's downloaded version when the update started
    unsigned long long maxUnpackedBytes = 0;  // the package's cap (PackageUnpacker)

    std::string packagePath() const { return storagePath + tempPackageFileName; }
};

#endif
