#pragma once

// A private D-Bus session bus for one test: Debian's `dbus-daemon --session` listening on a
// socket in a temporary folder, stopped when the object goes.
//
//   PrivateSessionBus bus;
//   ASSERT_TRUE(bus.isRunning()) << bus.error();
//   QDBusConnection c = bus.connection();            // a named connection to it
//   bus.exportAsSessionBus();                        // DBUS_SESSION_BUS_ADDRESS for the code

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUuid>

class PrivateSessionBus {
public:
    PrivateSessionBus() {
        if (!dir_.isValid()) {
            error_ = QStringLiteral("no temporary folder");
            return;
        }
        // Sealed: no service is started on demand (a keyring or notifier installed on the
        // machine never joins in), only the test's own peers answer.
        const QString config = QDir(dir_.path()).filePath(QStringLiteral("bus.conf"));
        {
            QFile file(config);
            if (!file.open(QIODevice::WriteOnly)) {
                error_ = QStringLiteral("cannot write the bus configuration");
                return;
            }
            file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                       "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/"
                       "busconfig.dtd\">\n"
                       "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                       "<auth>EXTERNAL</auth><policy context=\"default\">"
                       "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                       "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        }
        daemon_.setProgram(QStringLiteral("dbus-daemon"));
        daemon_.setArguments({QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                              QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1"),
                              QStringLiteral("--address=unix:dir=") + dir_.path()});
        daemon_.setProcessChannelMode(QProcess::SeparateChannels);
        daemon_.start();
        if (!daemon_.waitForStarted(5000)) {
            error_ = QStringLiteral("dbus-daemon did not start: ") + daemon_.errorString();
            return;
        }
        while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
        }
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        if (address_.isEmpty()) {
            error_ = QStringLiteral("dbus-daemon gave no address: ") +
                     QString::fromUtf8(daemon_.readAllStandardError());
            return;
        }
        name_ = QStringLiteral("private-bus-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }

    ~PrivateSessionBus() {
        if (!name_.isEmpty()) {
            QDBusConnection::disconnectFromBus(name_);
        }
        if (hadSessionAddress_) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", previousSessionAddress_);
        } else if (exported_) {
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            if (!daemon_.waitForFinished(3000)) {
                daemon_.kill();
                daemon_.waitForFinished(3000);
            }
        }
    }

    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool isRunning() const { return !address_.isEmpty(); }
    const QString& error() const { return error_; }
    const QString& address() const { return address_; }

    // A connection of its own to the bus (for fake services and for the code under test).
    QDBusConnection connection() const { return QDBusConnection::connectToBus(address_, name_); }
    // Another connection, so that a fake service and a client are different peers.
    QDBusConnection newConnection(const QString& name) const {
        return QDBusConnection::connectToBus(address_, name_ + QLatin1Char('-') + name);
    }

    // Makes it the session bus of this process for code that asks for the session bus after
    // this call; the previous value comes back when the object goes.
    void exportAsSessionBus() {
        if (!exported_) {
            hadSessionAddress_ = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
            previousSessionAddress_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        }
        exported_ = true;
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
    }

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
    QString name_;
    QString error_;
    QByteArray previousSessionAddress_;
    bool hadSessionAddress_ = false;
    bool exported_ = false;
};
