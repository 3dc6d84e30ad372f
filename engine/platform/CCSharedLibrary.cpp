/*
 * Opens a library through the dynamic loader and looks up functions in it, keeping the reason for
 * the latest failure as text in m_error.
 */
#include "CCSharedLibrary.h"

#include <dlfcn.h>

CCSharedLibrary::CCSharedLibrary(const char* file) : m_handle(dlopen(file, RTLD_NOW | RTLD_LOCAL))
{
    if (!m_handle) {
        const char* reason = dlerror();
        m_error = reason ? reason : std::string(file) + " cannot be opened";
    }
}

void* CCSharedLibrary::symbol(const char* name)
{
    void* found = m_handle ? dlsym(m_handle, name) : nullptr;
    if (!found && m_handle) m_error = std::string("the library lacks ") + name;
    return found;
}
