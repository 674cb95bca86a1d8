#pragma once
// A C library that the program's start does not need, loaded where its
// functions are first wanted instead of with the program: every library the
// program links costs each start its loading and binding. Its function
// pointers are bound by name, each to the library's function of that name.
#include <QLibrary>
#include <QString>

namespace tarvelo {

class LateLibrary {
public:
    // By name and major version: ("sqlite3", 0) is libsqlite3.so.0.
    LateLibrary(const char* name, int major_version) : library_(QString::fromLatin1(name), major_version) {}

    // `pointer` is declared as the function's own type, decltype(&::name).
    template <typename Pointer>
    void bind(Pointer& pointer, const char* name)
    {
        pointer = reinterpret_cast<Pointer>(library_.resolve(name));
        complete_ = complete_ && pointer;
    }

    // The library loaded and every function bound to it found. It stays
    // loaded to the end of the process.
    bool complete() const { return complete_; }

private:
    QLibrary library_;
    bool complete_ = true;
};

}  // namespace tarvelo
