// A name server that takes its time, for the names that end in
// ".slow.invalid": each is found as 127.0.0.1 after TARNO_SLOW_RESOLVER_SECONDS
// (30 when unset), as when a name server is down and the next one answers.
// Built into a test program, or preloaded (LD_PRELOAD) into another, it
// stands in for the C library's getaddrinfo(); other names go to that.
#include <dlfcn.h>
#include <netdb.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern "C" int getaddrinfo(
    const char *node, const char *service, const struct addrinfo *hints, struct addrinfo **res)
{
    using Real = int (*)(const char *, const char *, const struct addrinfo *, struct addrinfo **);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
    static const char Suffix[] = ".slow.invalid";
    const size_t length = node ? std::strlen(node) : 0;
    if (length >= sizeof Suffix - 1
        && std::strcmp(node + length - (sizeof Suffix - 1), Suffix) == 0) {
        const char *seconds = std::getenv("TARNO_SLOW_RESOLVER_SECONDS");
        ::sleep(seconds ? unsigned(std::atoi(seconds)) : 30u);
        node = "127.0.0.1";
    }
    return real(node, service, hints, res);
}
