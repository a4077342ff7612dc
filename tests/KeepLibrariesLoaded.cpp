#include <dlfcn.h>

// A test's display closes with its application, and the OpenGL driver is then unloaded. The leak check runs
// at exit, when the memory that the driver's globals held has nothing left pointing to it, and would report
// it. So in the tests no library is ever unloaded: this definition takes the place of the system's for every
// library.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
