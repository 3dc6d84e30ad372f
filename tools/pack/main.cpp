// qv-pack: script archives and sealed scripts for the script host.
//
//   qv-pack archive [--seal-entries] [--seal-archive] [KEY] [--sign TEXT] FOLDER OUT.zip
//   qv-pack seal KEY [--sign TEXT] IN OUT
//
// KEY is one of --build-key (the key this build opens scripts with), --key-env NAME (the key in an environment
// variable) or --key-file PATH (the file's bytes, without a trailing newline). The key is never printed, and a key
// on the command line is deliberately not offered: it would show in process lists and shell histories.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "QvBuildKeys.h"
#include "pack/ScriptPacker.h"

namespace {

int usage()
{
    fprintf(stderr,
            "usage: qv-pack archive [--seal-entries] [--seal-archive] [KEY] [--sign TEXT] FOLDER OUT.zip\n"
            "       qv-pack seal KEY [--sign TEXT] IN OUT\n"
            "KEY: --build-key | --key-env NAME | --key-file PATH\n");
    return 2;
}

bool readKeyFile(const std::string& path, std::string& key)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    key = buffer.str();
    while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
    return true;
}

struct Arguments {
    ScriptPacker::Options options;
    bool hasKey = false;
    std::vector<std::string> paths;
};

// Reads the options; false, with a message, for an unknown or incomplete one.
bool parse(int argc, char** argv, Arguments& args)
{
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seal-entries") {
            args.options.sealEntries = true;
        } else if (arg == "--seal-archive") {
            args.options.sealArchive = true;
        } else if (arg == "--build-key") {
            args.options.key = QV_SCRIPT_KEY;
            args.hasKey = true;
        } else if (arg == "--key-env" && hasValue) {
            const char* value = getenv(argv[++i]);
            if (!value) {
                fprintf(stderr, "qv-pack: the environment variable %s is not set\n", argv[i]);
                return false;
            }
            args.options.key = value;
            args.hasKey = true;
        } else if (arg == "--key-file" && hasValue) {
            if (!readKeyFile(argv[++i], args.options.key)) {
                fprintf(stderr, "qv-pack: cannot read the key file %s\n", argv[i]);
                return false;
            }
            args.hasKey = true;
        } else if (arg == "--sign" && hasValue) {
            args.options.sign = argv[++i];
        } else if (arg.compare(0, 2, "--") == 0) {
            fprintf(stderr, "qv-pack: unknown or incomplete option %s\n", arg.c_str());
            return false;
        } else {
            args.paths.push_back(arg);
        }
    }
    return true;
}

bool checkKey(const Arguments& args, bool needed)
{
    if (!needed) return true;
    if (!args.hasKey || args.options.key.empty() || args.options.sign.empty()) {
        fprintf(stderr, "qv-pack: sealing needs a non-empty key and sign\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return usage();
    const std::string command = argv[1];
    Arguments args;
    if (!parse(argc, argv, args) || args.paths.size() != 2) return usage();
    std::string error;
    bool done = false;
    if (command == "archive") {
        if (!checkKey(args, args.options.sealEntries || args.options.sealArchive)) return 2;
        done = ScriptPacker::packFolder(args.paths[0], args.paths[1], args.options, error);
    } else if (command == "seal") {
        if (!checkKey(args, true)) return 2;
        done = ScriptPacker::sealFile(args.paths[0], args.paths[1], args.options, error);
    } else {
        return usage();
    }
    if (!done) {
        fprintf(stderr, "qv-pack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
