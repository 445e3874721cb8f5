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

    QString url() const { return text_; }
    void setUrl(const QString& url);
    double radius() const { return radius_; }
    void setRadius(double radius);
    Status status() const { return status_; }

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

    QString text_;
    QUrl source_;
    double radius_ = 0;
    Status status_ = Null;
    QPointer<QNetworkReply> reply_;
    QByteArray bytes_;
    QImage image_;
    QSize decodedFor_;
    int generation_ = 0;
};

} // namespace zuvo::ui
