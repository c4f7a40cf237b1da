/*
 * Loads a library with dlopen, finds its functions with dlsym, and keeps dlerror's text on
 * failure.
 */
#include "dynamiclibrary.h"

#include <dlfcn.h>

namespace quillbar {

namespace {

std::string lastError() {
    // dlerror() clears the message it returns, so it is called once per failure.
    const char* error = ::dlerror();
    return error != nullptr ? error : "";
}

}  // namespace

DynamicLibrary::DynamicLibrary(const char* fileName)
    : handle_(::dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) {
        error_ = lastError();
    }
}

void* DynamicLibrary::find(const char* name) {
    // Returning early leaves error_ saying why the load failed.
    if (handle_ == nullptr) {
        return nullptr;
    }
    void* symbol = ::dlsym(handle_, name);
    if (symbol == nullptr) {
        error_ = lastError();
    }
    return symbol;
}

}  // namespace quillbar
