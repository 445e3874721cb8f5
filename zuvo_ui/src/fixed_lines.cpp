/*
 * Merges a fixed line height into every block of a text document, and again each time the document
 * reports changed contents, so paragraphs added later get it too. Both setters end in apply(),
 * which does nothing until there is a document and a height above zero, so they may be called in
 * either order.
 */
#include "zuvo_ui/src/fixed_lines.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace zuvo::ui {

ZuvoFixedLines::ZuvoFixedLines(QObject* parent) : QObject(parent) {}

void ZuvoFixedLines::setDocument(QQuickTextDocument* document) {
    if (document_ == document) {
        return;
    }
    disconnect(contents_);
    document_ = document;
    if (document_ && document_->textDocument()) {
        contents_ = connect(document_->textDocument(), &QTextDocument::contentsChanged, this,
                            &ZuvoFixedLines::apply);
    }
    apply();
    emit documentChanged();
}

void ZuvoFixedLines::setLineHeight(qreal lineHeight) {
    if (qFuzzyCompare(lineHeight_, lineHeight)) {
        return;
    }
    lineHeight_ = lineHeight;
    apply();
    emit lineHeightChanged();
}

void ZuvoFixedLines::apply() {
    QTextDocument* doc = document_ ? document_->textDocument() : nullptr;
    if (applying_ || !doc || lineHeight_ <= 0) {
        return;
    }
    // Merging the format makes the document emit contentsChanged, which calls apply() again; the
    // flag ends that recursion.
    applying_ = true;
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    QTextBlockFormat lines;
    lines.setLineHeight(lineHeight_, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(lines);
    applying_ = false;
}

} // namespace zuvo::ui
