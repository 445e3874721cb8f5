#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

namespace zuvo::data {

// An HLS media playlist as text: its non-empty trimmed lines and, among them, the segment
// addresses (the lines that are no tag or comment), in playlist order.
class HlsManifest {
public:
    static HlsManifest parse(QStringView text);

    const QStringList& lines() const { return lines_; }
    const QStringList& uris() const { return uris_; }
    // "#EXTM3U" first and at least one address.
    bool isPlayable() const;
    // The playlist with address n replaced by `name(n)`, lines joined by "\n", ending in one.
    QString localise(const std::function<QString(int)>& name) const;

private:
    QStringList lines_;
    QStringList uris_;
};

} // namespace zuvo::data
