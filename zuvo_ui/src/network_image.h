#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QNetworkReply;

namespace zuvo::ui {

// A picture from the network, fit to cover the item and clipped to rounded corners. Only
// http and https addresses load (the text is trimmed first); anything else stays Null and
// asks nothing. Downloads go through the engine's network (ImageNetwork) and are decoded
// off the interface thread at the shown size × device pixel ratio; recent downloads are
// kept in a small shared cache.
class ZuvoNetworkImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit ZuvoNetworkImage(QQuickItem* parent = nullptr);
    ~ZuvoNetworkImage() override;

    QString url() const { return _text; }
    void setUrl(const QString& url);
    double radius() const { return _radius; }
    void setRadius(double radius);
    Status status() const { return _status; }

    // The address a text stands for, or an empty one when it may not be loaded.
    static QUrl loadable(const QString& text);

    void paint(QPainter* painter) override;

signals:
    void urlChanged();
    void radiusChanged();
    void statusChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void load();
    void cancel();
    void finished(QNetworkReply* reply);
    void decode();
    void setStatus(Status status);
    QSize targetSize() const;

    QString _text;
    QUrl _source;
    double _radius = 0;
    Status _status = Null;
    QPointer<QNetworkReply> _reply;
    QByteArray _bytes;
    QImage _image;
    QSize _decodedFor;
    int _generation = 0;
};

} // namespace zuvo::ui
