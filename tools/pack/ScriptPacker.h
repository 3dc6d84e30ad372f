#ifndef QV_SCRIPTPACKER_H
#define QV_SCRIPTPACKER_H

#include <string>

// Builds the script archives and sealed scripts that the script host loads.
//
// An archive holds every ".lua" file under the folder (recursively), as source text, named by its path relative to
// the folder with "/" separators, in name order and with a fixed timestamp so the same folder gives the same bytes.
// Sealing (CCXXTEA) can apply to each entry, to the archive as a whole, or to both. Error texts never contain the key.
class ScriptPacker {
public:
    struct Options {
        std::string key;
        std::string sign = "XXTEA";
        bool sealEntries = false;
        bool sealArchive = false;
    };

    static bool packFolder(const std::string& folder, const std::string& zipPath, const Options& options,
                           std::string& error);
    static bool sealFile(const std::string& input, const std::string& output, const Options& options,
                         std::string& error);
};

#endif
