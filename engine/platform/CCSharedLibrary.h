#ifndef QV_CCSHAREDLIBRARY_H
#define QV_CCSHAREDLIBRARY_H

#include <string>

// A shared library opened at run time rather than linked, for the dependencies a game may never use (transfers,
// audio): a launch that does not need them does not load them, nor the libraries they bring. Once open, a library
// stays loaded for the process, so the entry points found in it never dangle.
class CCSharedLibrary {
public:
    // Opens file (a library name, searched as the loader does); see isOpen.
    explicit CCSharedLibrary(const char* file);

    bool isOpen() const { return m_handle != nullptr; }
    // Why the library did not open, or which entry point it lacked.
    const std::string& error() const { return m_error; }

    // Sets entry to the named function; false, with the name in error(), when the library has none.
    template <class Function>
    bool find(const char* name, Function& entry)
    {
        entry = reinterpret_cast<Function>(symbol(name));
        return entry != nullptr;
    }

private:
    void* symbol(const char* name);

    void* m_handle;
    std::string m_error;
};

#endif
