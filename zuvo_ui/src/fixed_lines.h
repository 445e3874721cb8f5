#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

namespace zuvo::ui {

// Qt Quick 6.4's TextEdit has no line height: gives every paragraph of `document` (a
// TextEdit's textDocument) lines `lineHeight` pixels high, again whenever its text changes.
class ZuvoFixedLines : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(qreal lineHeight READ lineHeight WRITE setLineHeight NOTIFY lineHeightChanged)

public:
    explicit ZuvoFixedLines(QObject* parent = nullptr);

    QQuickTextDocument* document() const { return document_; }
    void setDocument(QQuickTextDocument* document);
    qreal lineHeight() const { return lineHeight_; }
    void setLineHeight(qreal lineHeight);

signals:
    void documentChanged();
    void lineHeightChanged();

private:
    void apply();

    QPointer<QQuickTextDocument> document_;
    QMetaObject::Connection contents_;
    qreal lineHeight_ = 0;
    bool applying_ = false;
};

} // namespace zuvo::ui
