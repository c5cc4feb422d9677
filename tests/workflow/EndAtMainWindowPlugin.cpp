// A Qt plugin that the start-up test has Qt load into the program
// (QT_QPA_GENERIC_PLUGINS), so that the program itself never asks whether a
// test is running: once the main window shows it says so and ends with 0.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>

#include <cstdio>
#include <cstring>

namespace {

class EndAtMainWindow : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // by its class's name: the plugin links no library of the program
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && std::strcmp(watched->metaObject()->className(), "Main") == 0) {
            std::fputs("main window shown\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        return false;
    }
};

}

class EndAtMainWindowPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "EndAtMainWindowPlugin.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        // Qt deletes what a generic plugin made as the application ends
        auto *filter = new EndAtMainWindow;
        qApp->installEventFilter(filter);
        return filter;
    }
};

#include "EndAtMainWindowPlugin.moc"
