// A program that ends while bounded work still runs inside libcups, for the
// test that checks that its end waits for no such work (WaitOffGuiThreadTest).
// Arguments: the settings (ProbeSettings), then the print server's socket (one that never answers),
// then "during" (the program is asked to quit during the wait, from inside its event loop, as a
// session's end asks it) or "after" (it ends once the wait has given up).
#include "platform/windows/WaitOffGuiThread.h"

#include "common/ProbeSettings.h"

#include <QApplication>
#include <QTimer>

#include <cups/cups.h>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    ProbeSettings::take(argc, argv);
    if (argc != 3)
        return 2;
    QApplication app(argc, argv);
    const QByteArray server = argv[1];
    const bool during = std::strcmp(argv[2], "during") == 0;
    // libcups's own timeout: the question would hold its thread 60 s
    auto ask = [server] {
        http_t *http = httpConnect2(
            server.constData(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1, 30000, nullptr);
        ippDelete(cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
        httpClose(http);
        // only where the program's end waited for the work
        std::printf("work ended\n");
        std::fflush(stdout);
    };
    QTimer::singleShot(0, [&] {
        if (during)
            QTimer::singleShot(300, &app, &QCoreApplication::quit);
        const bool inTime = platform::waitOffGuiThread(
            platform::WaitClock::now() + std::chrono::milliseconds(during ? 30000 : 300), ask);
        std::printf("%s\n", inTime ? "in time" : "given up");
        std::fflush(stdout);
        if (!during)
            QCoreApplication::quit();
    });
    return app.exec();
}
