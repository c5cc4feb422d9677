// A save in a process of its own, for the cases of ReplaceFileTest that need
// other rights, a file size limit or a stop midway. Arguments: the settings
// (ProbeSettings), then one of
//   replace FILE                  the new content comes on the standard input
//   replace-killed-at-rename FILE as replace, killed just before the rename
//   read FILE
// It writes the refusal's text (nothing where the file was replaced), or the
// file's bytes ("(unreadable)" where it cannot read them).
#include "common/ProbeSettings.h"
#include "common/ReplaceSteps.h"
#include "platform/files/ReplaceFile.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

void write(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

}

int main(int argc, char **argv)
{
    const ProbeSettings settings = ProbeSettings::take(argc, argv);
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString name = QFile::decodeName(argv[2]);
    QByteArray content;
    if (std::strcmp(argv[1], "read") != 0) {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly))
            return 2;
        content = input.readAll();
    }
    if (const std::string failed = settings.apply(); !failed.empty()) {
        write(QByteArray::fromStdString(failed));
        return 3;
    }
    if (std::strcmp(argv[1], "read") == 0) {
        QFile file(name);
        write(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
        return 0;
    }
    const bool killed = std::strcmp(argv[1], "replace-killed-at-rename") == 0;
    if (!killed && std::strcmp(argv[1], "replace") != 0)
        return 2;
    const ReplaceStepHook hook([killed](platform::ReplaceStep step) {
        if (killed && step == platform::ReplaceStep::Rename)
            std::raise(SIGKILL);
        return 0;
    });
    QString error;
    if (platform::replaceFile(name, content, &error) != platform::ReplaceResult::Written)
        write(error.toUtf8());
    return 0;
}
