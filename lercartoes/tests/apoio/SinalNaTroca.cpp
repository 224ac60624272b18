// Preloaded into lercartoes by a test (Linux): the program sends itself
// SIGTERM just before the Nth rename that gives an output its name
// (QUADREL_SINAL_NA_TROCA=N), the one moment a signal could split a
// command's outputs between named and removed.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<int> trocas{0};

void talvezSinal() {
    const char* n = std::getenv("QUADREL_SINAL_NA_TROCA");
    if (n && ++trocas == std::atoi(n))
        raise(SIGTERM);
}

template <typename F> F original(const char* nome) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome));
}

} // namespace

extern "C" int renameat2(int de, const char* a, int para, const char* b, unsigned int flags) noexcept {
    talvezSinal();
    using Funcao = int (*)(int, const char*, int, const char*, unsigned int);
    static const auto f = original<Funcao>("renameat2");
    return f(de, a, para, b, flags);
}

extern "C" int link(const char* a, const char* b) noexcept {
    talvezSinal();
    using Funcao = int (*)(const char*, const char*);
    static const auto f = original<Funcao>("link");
    return f(a, b);
}
