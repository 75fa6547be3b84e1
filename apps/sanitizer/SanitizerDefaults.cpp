// Built into every executable of a sanitizer build (ASHWOOD_SANITIZE), so
// that the test suite, the player it starts and a developer's own runs all
// report the same way without any environment set.
//
// Leak suppressions name system libraries only, never code of ours:
// - fontconfig keeps one cache for the life of the process and never frees
//   it;
// - libdbus loses one read buffer (1 KiB) of the bus connection that SDL's
//   video start opens (for the screensaver and input methods); not even
//   dbus_shutdown() frees it.
#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace {

// Mesa's GL loader and drivers: "libGLX_mesa.so.0", ".../dri/swrast_dri.so".
bool isMesaGlDriver(const char* path) {
  return path && (std::strstr(path, "libGLX_mesa.so") || std::strstr(path, "_dri.so"));
}

}  // namespace

extern "C" {

const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

const char* __asan_default_options() { return "detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1"; }

// Closing the window unloads Mesa's GL driver, whose globals hold the only
// pointers to memory it allocated. Once the driver is unmapped, LeakSanitizer
// sees that memory as unreachable and reports it as leaked from an unknown
// module, which no suppression can name. In a sanitizer build the driver
// stays loaded until the process ends, as if the window were still open;
// every other library is unloaded as usual. This definition in the
// executable comes first for every caller in the process.
int dlclose(void* handle) {
  link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && isMesaGlDriver(map->l_name)) return 0;
  using Close = int (*)(void*);
  static const Close next = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "dlclose"));
  return next ? next(handle) : -1;
}
}
