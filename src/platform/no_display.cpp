// The line the game leaves when Qt can start no platform.
#include "platform/no_display.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quimbel {

namespace {

struct Held {
    QtMsgType type;
    QByteArray category;  // a copy: the plugin that named it may be unloaded by now
    QString message;
};

QtMessageHandler previousHandler = nullptr;
QList<Held>* held = nullptr;
QByteArray asked;  // the platforms -platform or QT_QPA_PLATFORM name, ";" between them

void passOn(const Held& held)
{
    previousHandler(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()),
                    held.message);
}

void replayHeld()
{
    for (const Held& message : *held)
        passOn(message);
    held->clear();
}

// "Available platform plugins are: xcb, offscreen, wayland." as Qt ends its message.
QStringList platformsThereAre(const QString& message)
{
    const QString lead = QStringLiteral("Available platform plugins are: ");
    const qsizetype at = message.indexOf(lead);
    if (at < 0)
        return {};
    QString names = message.mid(at + lead.size()).trimmed();
    if (names.endsWith(u'.'))
        names.chop(1);
    return names.split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

[[noreturn]] void noPlatform(const QString& message)
{
    const QStringList there = platformsThereAre(message);
    QString unknown;
    // "xcb;offscreen", each perhaps with options: "xcb:option".
    for (const QString& entry : QString::fromLocal8Bit(asked).split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0).trimmed();
        if (!there.isEmpty() && !there.contains(name))
            unknown = name;
    }
    QString line;
    if (!unknown.isEmpty()) {
        const QString list = there.join(QStringLiteral(", "));
        line = QStringLiteral("quimbel: Die Plattform \"%1\" gibt es nicht, vorhanden sind: %2. / "
                              "There is no platform \"%1\"; there are: %2.")
                   .arg(unknown, list);
    } else {
        line = QStringLiteral("quimbel: Kein Bildschirm gefunden; starten Sie das Spiel in einer "
                              "Desktop-Sitzung oder setzen Sie QT_QPA_PLATFORM. / No display found; "
                              "start the game from a desktop session, or set QT_QPA_PLATFORM.");
    }
    std::fputs(line.toLocal8Bit().append('\n').constData(), stderr);
    std::fflush(stderr);
    // No abort: there is nothing to debug in a core dump of a missing display.
    std::_Exit(1);
}

void watchingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool debugPlugins = qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS");
    if (type == QtFatalMsg && message.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        if (debugPlugins) {
            replayHeld();
            previousHandler(type, context, message);
        }
        noPlatform(message);
    }
    if (debugPlugins || type == QtFatalMsg) {
        replayHeld();
        previousHandler(type, context, message);
        return;
    }
    held->append({type, QByteArray(context.category), message});
}

}  // namespace

void watchPlatformStart(int argc, char** argv)
{
    asked = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            asked = argv[i + 1];
    held = new QList<Held>;
    previousHandler = qInstallMessageHandler(watchingHandler);
}

void platformStarted()
{
    qInstallMessageHandler(previousHandler);
    replayHeld();
    delete held;
    held = nullptr;
}

}  // namespace quimbel
