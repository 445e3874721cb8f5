#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::ui {

class ZuvoLiveRegionAttached;

// Qt Quick 6.4 has no live regions: an item with `ZuvoLiveRegion.message` set sends an
// accessibility Alert when it appears and whenever the message changes while it is shown.
class ZuvoLiveRegion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("attached only")
    QML_ATTACHED(zuvo::ui::ZuvoLiveRegionAttached)

public:
    static ZuvoLiveRegionAttached* qmlAttachedProperties(QObject* object);
};

class ZuvoLiveRegionAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)

public:
    explicit ZuvoLiveRegionAttached(QObject* parent);
    QString message() const { return message_; }
    void setMessage(const QString& message);

signals:
    void messageChanged();
    // After each Alert sent.
    void announced();

private:
    void announce();
    bool shown() const;

    QPointer<QQuickItem> item_;
    QString message_;
    bool wasShown_ = false;
};

} // namespace zuvo::ui
