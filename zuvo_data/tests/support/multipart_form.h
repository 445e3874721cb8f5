/*
 * Turns a captured request body into its parts, in the order sent, and stops with a message at the
 * first thing out of place. readForm() walks from boundary to boundary and asks dispositionParam()
 * for each part's name and file name, which undoes the backslash escapes first and the percent
 * escapes after. Parts read before an error stay in the result, so a caller must look at the error
 * before using them.
 */
#pragma once

// A strict reader of a multipart/form-data body as a service reads it: the boundary from the
// content type, every part's header lines, and the Content-Disposition parameters as quoted
// strings (with backslash escapes) whose %22, %0D, %0A and %5C stand for '"', CR, LF and '\'.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace zuvo::data::test {

struct FormPart {
    QByteArray name;
    // None when the line has no filename parameter; an empty file name is a value and still marks
    // a file part.
    std::optional<QString> fileName;
    // Empty when the part has none.
    QByteArray contentType;
    // The bytes as sent, without the line break before the next boundary.
    QByteArray data;
    // Every header line of the part, as sent.
    QList<QByteArray> headerLines;
};

struct Form {
    QList<FormPart> parts;
    // Empty when the body was read to its end as a form.
    QString error;
};

// Only these four upper-case codes are undone; "%41" or "%0d" stays as it is. No replacement
// yields a '%', so one step cannot create a code for the next.
inline QByteArray percentDecoded(const QByteArray& in) {
    QByteArray out = in;
    out.replace("%22", "\"").replace("%0D", "\r").replace("%0A", "\n").replace("%5C", "\\");
    return out;
}

// The value of `param` in a Content-Disposition line, or none.
inline std::optional<QByteArray> dispositionParam(const QByteArray& line, const QByteArray& param) {
    // Starting after the colon keeps the header's own name from being read as a parameter.
    qsizetype i = line.indexOf(':');
    if (i < 0) {
        return std::nullopt;
    }
    ++i;
    const qsizetype n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == ';')) {
            ++i;
        }
        const qsizetype keyStart = i;
        while (i < n && line[i] != '=' && line[i] != ';') {
            ++i;
        }
        // The key is lower-cased but `param` is not, so callers pass it in lower case.
        const QByteArray key = line.mid(keyStart, i - keyStart).trimmed().toLower();
        if (i >= n || line[i] == ';') {
            continue; // a bare token ("form-data")
        }
        ++i; // '='
        QByteArray value;
        // Reading a quoted value as a unit keeps a ';' or "name=" inside a file name from starting
        // a new parameter.
        if (i < n && line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                const char c = line[i++];
                // The character after a backslash is taken literally: a\"b gives a"b and does not
                // end the value.
                if (c == '\\' && i < n) {
                    value += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    value += c;
                }
            }
            if (!closed) {
                return std::nullopt;
            }
        } else {
            while (i < n && line[i] != ';') {
                value += line[i++];
            }
        }
        if (key == param) {
            return percentDecoded(value);
        }
    }
    return std::nullopt;
}

inline Form readForm(const QByteArray& contentType, const QByteArray& body) {
    Form form;
    const QByteArray marker = "boundary=";
    const qsizetype at = contentType.indexOf(marker);
    if (!contentType.startsWith("multipart/form-data") || at < 0) {
        form.error = QStringLiteral("not a multipart form: ") + QString::fromUtf8(contentType);
        return form;
    }
    // Everything after "boundary=" is taken as it stands, so the boundary has to be the last
    // parameter and unquoted.
    const QByteArray boundary = "--" + contentType.mid(at + marker.size());
    if (!body.startsWith(boundary + "\r\n")) {
        form.error = QStringLiteral("the body does not open with the boundary");
        return form;
    }
    qsizetype pos = boundary.size() + 2;
    // The line break before a boundary belongs to the separator, so it is not counted as data, and
    // the boundary text in the middle of a line does not end a part.
    const QByteArray separator = "\r\n" + boundary;
    while (true) {
        const qsizetype end = body.indexOf(separator, pos);
        if (end < 0) {
            form.error = QStringLiteral("a part is not closed");
            return form;
        }
        const QByteArray raw = body.mid(pos, end - pos);
        const qsizetype split = raw.indexOf("\r\n\r\n");
        if (split < 0) {
            form.error = QStringLiteral("a part has no header end");
            return form;
        }
        FormPart part;
        part.headerLines = raw.left(split).split('\n');
        for (auto& line : part.headerLines) {
            if (line.endsWith('\r')) {
                line.chop(1);
            }
            const QByteArray lower = line.toLower();
            if (lower.startsWith("content-disposition:")) {
                if (!lower.contains("form-data")) {
                    form.error = QStringLiteral("not form-data: ") + QString::fromUtf8(line);
                    return form;
                }
                const auto name = dispositionParam(line, "name");
                if (!name) {
                    form.error = QStringLiteral("no name: ") + QString::fromUtf8(line);
                    return form;
                }
                part.name = *name;
                // Tells a line without a file name, which is fine, from one whose file name cannot
                // be read.
                if (line.toLower().contains("filename=")) {
                    const auto file = dispositionParam(line, "filename");
                    if (!file) {
                        form.error =
                            QStringLiteral("a broken file name: ") + QString::fromUtf8(line);
                        return form;
                    }
                    part.fileName = QString::fromUtf8(*file);
                }
            } else if (lower.startsWith("content-type:")) {
                // 13 is the length of "content-type:".
                part.contentType = line.mid(13).trimmed();
            }
        }
        part.data = raw.mid(split + 4);
        form.parts.append(std::move(part));
        pos = end + separator.size();
        // The closing mark must be the last four bytes; anything after it ends in the error below.
        if (body.mid(pos, 4) == "--\r\n" && pos + 4 == body.size()) {
            return form;
        }
        if (body.mid(pos, 2) != "\r\n") {
            form.error = QStringLiteral("text after a boundary");
            return form;
        }
        pos += 2;
    }
}

} // namespace zuvo::data::test
