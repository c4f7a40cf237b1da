// A shared library that the game loads when it first needs it (the sound
// server's, the game controllers'), not when the program starts, and the
// functions it takes from it by name.
#pragma once

#include <string>

namespace quillbar {

class DynamicLibrary {
  public:
    // Loads the library of this file name, looked up the system's way. It
    // stays loaded until the process ends, also after this object is gone:
    // the libraries the game loads do not expect to be unloaded.
    explicit DynamicLibrary(const char* fileName);

    bool isLoaded() const { return handle_ != nullptr; }

    // Sets FUNCTION to the library's function of this name; false if the
    // library has none (or is not loaded).
    template <typename Function>
    bool resolve(const char* name, Function& function) {
        function = reinterpret_cast<Function>(find(name));
        return function != nullptr;
    }

    // Why the library could not be loaded, or why the last resolve() failed,
    // in the system's words.
    const std::string& error() const { return error_; }

  private:
    void* find(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace quillbar
