// Leaks on purpose, to show that the sanitizer build still catches a leak of
// the program's own while the D-Bus library's buffer is passed over.
//
//   leak_check own    loses 4242 bytes from new[]: LeakSanitizer must fail it
//   leak_check dbus   loses a message made by the D-Bus library: suppressed
//   leak_check both   both of the above: only the first is reported
//   leak_check none   loses nothing
//
// The D-Bus library is opened at run time, as Qt does; only its shared object
// is needed, not its headers.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>

namespace {

// Written once and cleared, so that no copy of the pointer is left to find.
void* volatile kept = nullptr;

[[gnu::noinline]] void lose_own() {
    kept = new char[4242];
    static_cast<char*>(kept)[0] = 1;
    kept = nullptr;
}

// A message made by the library and never given back: everything in it is
// allocated inside the library, as its own lasting buffer is.
[[gnu::noinline]] bool lose_in_dbus() {
    void* library = dlopen("libdbus-1.so.3", RTLD_NOW);
    if (library == nullptr) {
        std::fprintf(stderr, "leak_check: %s\n", dlerror());
        return false;
    }
    using NewMessage = void* (*)(int);
    const auto dbus_message_new = reinterpret_cast<NewMessage>(dlsym(library, "dbus_message_new"));
    if (dbus_message_new == nullptr) {
        std::fprintf(stderr, "leak_check: no dbus_message_new in libdbus-1.so.3\n");
        return false;
    }
    constexpr int kMethodCall = 1;  // DBUS_MESSAGE_TYPE_METHOD_CALL
    kept = dbus_message_new(kMethodCall);
    const bool made = kept != nullptr;
    kept = nullptr;
    return made;  // the library stays loaded, so its frames can be named at exit
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: leak_check own|dbus|both|none\n");
        return 2;
    }
    const bool own = std::strcmp(argv[1], "own") == 0 || std::strcmp(argv[1], "both") == 0;
    const bool dbus = std::strcmp(argv[1], "dbus") == 0 || std::strcmp(argv[1], "both") == 0;
    if (own) lose_own();
    if (dbus && !lose_in_dbus()) return 3;
    if (!own && !dbus && std::strcmp(argv[1], "none") != 0) {
        std::fprintf(stderr, "leak_check: unknown case %s\n", argv[1]);
        return 2;
    }
    return 0;
}
