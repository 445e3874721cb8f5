/*
 * Answers all calls in one handler, which picks a branch by interface or member name, builds the
 * reply and sends it on the connection the call came from. CreateItem files attributes and a
 * secret under an object path, SearchItems turns attributes into paths, and GetSecrets or
 * GetSecret turn paths into secrets. Clients get answers only after start has succeeded. Stopping
 * leaves the items in memory, so a later start serves them again unless forget was called.
 */
#pragma once

// A small Secret Service (freedesktop) for one test, on a connection to a private session bus:
// one unlocked collection, plain sessions only, items kept in memory. Enough for libsecret's
// password store and lookup.
//
//   PrivateSessionBus bus;
//   bus.exportAsSessionBus();
//   FakeSecretService secrets(bus.newConnection("secrets"));
//   ASSERT_TRUE(secrets.start());
//   ...
//   secrets.stop();      // the name leaves the bus: lookups fail as with no service at all
//   secrets.forget();    // the service answers, and holds nothing

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The secret structure as it travels over D-Bus. The stream operators must write and read the
// fields in this same order, which gives the signature (oayays).
struct FakeSecretValue {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};
Q_DECLARE_METATYPE(FakeSecretValue)

inline QDBusArgument& operator<<(QDBusArgument& out, const FakeSecretValue& s) {
    // Without the structure markers the four fields would go out as separate values and the
    // signature would not match.
    out.beginStructure();
    out << s.session << s.parameters << s.value << s.contentType;
    out.endStructure();
    return out;
}
inline const QDBusArgument& operator>>(const QDBusArgument& in, FakeSecretValue& s) {
    in.beginStructure();
    in >> s.session >> s.parameters >> s.value >> s.contentType;
    in.endStructure();
    return in;
}

using FakeSecretValues = QMap<QDBusObjectPath, FakeSecretValue>;
// The reply type of GetSecrets, a dictionary from item path to secret. The alias is needed because
// the comma in the template would split the macro's argument.
Q_DECLARE_METATYPE(FakeSecretValues)

class FakeSecretService final : public QDBusVirtualObject {
public:
    static constexpr auto serviceName = "org.freedesktop.secrets";
    static constexpr auto root = "/org/freedesktop/secrets";

    explicit FakeSecretService(QDBusConnection connection) : connection_(std::move(connection)) {
        // Qt D-Bus can marshal these types only once they are registered, so this comes before any
        // message is handled.
        qDBusRegisterMetaType<FakeSecretValue>();
        qDBusRegisterMetaType<FakeSecretValues>();
        qDBusRegisterMetaType<QMap<QString, QString>>();
    }
    ~FakeSecretService() override { stop(); }
    FakeSecretService(const FakeSecretService&) = delete;
    FakeSecretService& operator=(const FakeSecretService&) = delete;

    // Answers on the bus under the service's name.
    bool start() {
        // With SubPath this one object receives the calls for the root and for each session,
        // collection and item path below it. The objects are registered before the name, so a
        // client that sees the name appear already finds them answering.
        return connection_.registerVirtualObject(QString::fromLatin1(root), this,
                                                 QDBusConnection::SubPath) &&
               connection_.registerService(QString::fromLatin1(serviceName));
    }
    // Gone from the bus: the name is free and the objects answer nothing, as when no Secret
    // Service runs (a client that still knows the old owner gets an error too).
    void stop() {
        connection_.unregisterService(QString::fromLatin1(serviceName));
        connection_.unregisterObject(QString::fromLatin1(root), QDBusConnection::UnregisterTree);
    }
    // Drops every item.
    void forget() { items_.clear(); }
    int itemCount() const { return int(items_.size()); }
    // The members called, in order ("SearchItems", "CreateItem", ...).
    const QStringList& calls() const { return calls_; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString member = message.member();
        const QString path = message.path();
        const QList<QVariant> args = message.arguments();
        // Recorded before dispatch, so refused and unknown calls show up in calls() too.
        calls_ << member;
        QDBusMessage reply;
        // Property calls are told apart by interface; the branches below look at the member name
        // alone.
        if (message.interface() == u"org.freedesktop.DBus.Properties") {
            reply = properties(message, path);
        } else if (member == u"OpenSession") {
            // Refusing other algorithms means secrets cross the private bus unencrypted and no key
            // exchange is needed here.
            if (args.value(0).toString() != u"plain") {
                reply = message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error."
                                                                "NotSupported"),
                                                 QStringLiteral("plain sessions only"));
            } else {
                // The first value is the algorithm's output, empty for a plain session. Each
                // client gets the same session path, and no session is tracked.
                reply = message.createReply(
                    {QVariant::fromValue(QDBusVariant(QString())),
                     QVariant::fromValue(QDBusObjectPath(QString::fromLatin1(root) +
                                                         QStringLiteral("/session/s1")))});
            }
        } else if (member == u"SearchItems") {
            const auto wanted = qdbus_cast<QMap<QString, QString>>(args.value(0));
            QList<QDBusObjectPath> found;
            for (auto it = items_.cbegin(); it != items_.cend(); ++it) {
                if (matches(it->attributes, wanted)) {
                    found << QDBusObjectPath(it.key());
                }
            }
            // The reply has two lists, unlocked and locked items. Nothing is ever locked here, so
            // the second is empty.
            reply = message.createReply(
                {QVariant::fromValue(found), QVariant::fromValue(QList<QDBusObjectPath>{})});
        } else if (member == u"GetSecrets") {
            FakeSecretValues out;
            const auto wanted = qdbus_cast<QList<QDBusObjectPath>>(args.value(0));
            const auto session = qdbus_cast<QDBusObjectPath>(args.value(1));
            for (const auto& item : wanted) {
                // Unknown paths are left out of the reply instead of failing the whole call.
                if (items_.contains(item.path())) {
                    out.insert(item, valueFor(item.path(), session));
                }
            }
            reply = message.createReply(QVariant::fromValue(out));
        } else if (member == u"GetSecret") {
            reply = message.createReply(
                QVariant::fromValue(valueFor(path, qdbus_cast<QDBusObjectPath>(args.value(0)))));
        } else if (member == u"Unlock") {
            // Reports everything asked for as unlocked. The path "/" stands for "no prompt
            // needed", here and in the replies to CreateItem and Delete.
            reply = message.createReply(
                {args.value(0), QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))});
        } else if (member == u"ReadAlias") {
            // Any alias name leads to the one collection.
            reply = message.createReply(QVariant::fromValue(QDBusObjectPath(collection())));
        } else if (member == u"CreateItem") {
            reply = createItem(message, args);
        } else if (member == u"Delete") {
            // The call is addressed to the item itself, so the message path is the key. A path
            // that holds no item gets the same reply.
            items_.remove(path);
            reply = message.createReply(QVariant::fromValue(QDBusObjectPath(QStringLiteral("/"))));
        } else {
            // Tells Qt D-Bus that the call was not handled; no reply is sent from here.
            return false;
        }
        connection.send(reply);
        return true;
    }

    QString introspect(const QString&) const override { return {}; }

private:
    struct Item {
        QMap<QString, QString> attributes;
        QByteArray secret;
        QString contentType;
    };

    static QString collection() { return QString::fromLatin1(root) + "/collection/login"; }

    // The item may have more attributes than wanted: {a: 1, b: 2} matches a search for {a: 1}. An
    // empty search matches every item.
    static bool matches(const QMap<QString, QString>& have, const QMap<QString, QString>& wanted) {
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            if (have.value(it.key()) != it.value()) {
                return false;
            }
        }
        return true;
    }

    FakeSecretValue valueFor(const QString& item, const QDBusObjectPath& session) const {
        // On a const map, operator[] returns a default Item by value for an unknown path, and the
        // reference keeps that temporary alive. Such a path therefore yields an empty secret and
        // adds nothing to the map.
        const Item& i = items_[item];
        return {session, {}, i.secret, i.contentType};
    }

    QDBusMessage createItem(const QDBusMessage& message, const QList<QVariant>& args) {
        const auto props = qdbus_cast<QVariantMap>(args.value(0));
        const auto secret = qdbus_cast<FakeSecretValue>(args.value(1));
        const bool replace = args.value(2).toBool();
        const QVariant attributesArg =
            props.value(QStringLiteral("org.freedesktop.Secret.Item.Attributes"));
        // Nested containers arrive still marshalled, so they need qdbus_cast to become a map.
        const auto attributes = qdbus_cast<QMap<QString, QString>>(attributesArg);
        QString path;
        // Without replace the loop does not run and a new item is made even if the attributes are
        // taken. Replacing needs equal attributes, not just a subset as in a search.
        for (auto it = items_.cbegin(); replace && it != items_.cend(); ++it) {
            if (it->attributes == attributes) {
                path = it.key();
            }
        }
        if (path.isEmpty()) {
            // The counter is not reset by forget, so paths are not reused: after two items and a
            // forget, the next one ends in /i3.
            path = collection() + QStringLiteral("/i%1").arg(++made_);
        }
        // Under a found path this overwrites the old secret, and the item keeps its path.
        items_.insert(path, Item{attributes, secret.value, secret.contentType});
        return message.createReply({QVariant::fromValue(QDBusObjectPath(path)),
                                    QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))});
    }

    QDBusMessage properties(const QDBusMessage& message, const QString& path) const {
        QVariantMap all;
        // The path alone decides which properties exist: the root lists the collection, a known
        // item shows its attributes, and any other path is described as the unlocked collection.
        // The interface named in the call is not looked at.
        if (path == QString::fromLatin1(root)) {
            all.insert(QStringLiteral("Collections"),
                       QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(collection())}));
        } else if (items_.contains(path)) {
            all.insert(QStringLiteral("Locked"), false);
            all.insert(QStringLiteral("Label"), QStringLiteral("item"));
            all.insert(QStringLiteral("Created"), quint64(0));
            all.insert(QStringLiteral("Modified"), quint64(0));
            all.insert(QStringLiteral("Attributes"), QVariant::fromValue(items_[path].attributes));
        } else {
            all.insert(QStringLiteral("Locked"), false);
            all.insert(QStringLiteral("Label"), QStringLiteral("Login"));
            all.insert(QStringLiteral("Created"), quint64(0));
            all.insert(QStringLiteral("Modified"), quint64(0));
        }
        if (message.member() == u"Get") {
            // Get names the interface first and the property second, hence index 1. Its reply must
            // be a D-Bus variant, so the value is wrapped.
            return message.createReply(QVariant::fromValue(
                QDBusVariant(all.value(message.arguments().value(1).toString()))));
        }
        if (message.member() == u"GetAll") {
            return message.createReply(all);
        }
        return message.createReply(); // Set: nothing is kept
    }

    QDBusConnection connection_;
    // Keyed by object path; the map is sorted, so searches list items in path order.
    QMap<QString, Item> items_;
    int made_ = 0;
    QStringList calls_;
};
