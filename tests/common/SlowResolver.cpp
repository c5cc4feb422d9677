// A name server that takes its time, for the names that end in
// ".slow.invalid", as when a name server is down and the next one answers:
// each is found as 127.0.0.1 after the seconds that the name gives just
// before that ending ("print.25.slow.invalid": 25 s). A name that gives none
// takes TARNO_SLOW_RESOLVER_SECONDS (30 when unset), read once as the program
// loads, before it has threads: the look-ups run on libcups's threads, which
// must not read the environment while a test's main thread changes it.
// Built into a test program, or preloaded (LD_PRELOAD) into another, it
// stands in for the C library's getaddrinfo(); other names go to that.
#include <dlfcn.h>
#include <netdb.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

const unsigned DefaultSeconds = [] {
    const char *seconds = std::getenv("TARNO_SLOW_RESOLVER_SECONDS");
    return seconds ? unsigned(std::atoi(seconds)) : 30u;
}();

// The seconds that the name gives in its label before `end`.
unsigned secondsOf(const char *node, const char *end)
{
    const char *label = end;
    while (label > node && std::isdigit(static_cast<unsigned char>(label[-1])))
        --label;
    if (label == end || (label > node && label[-1] != '.'))
        return DefaultSeconds;
    return unsigned(std::strtoul(label, nullptr, 10));
}

}

extern "C" int getaddrinfo(
    const char *node, const char *service, const struct addrinfo *hints, struct addrinfo **res)
{
    using Real = int (*)(const char *, const char *, const struct addrinfo *, struct addrinfo **);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
    static const char Suffix[] = ".slow.invalid";
    const size_t length = node ? std::strlen(node) : 0;
    if (length >= sizeof Suffix - 1
        && std::strcmp(node + length - (sizeof Suffix - 1), Suffix) == 0) {
        ::sleep(secondsOf(node, node + length - (sizeof Suffix - 1)));
        node = "127.0.0.1";
    }
    return real(node, service, hints, res);
}
