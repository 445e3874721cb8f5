#pragma once

#include <QObject>
#include <QStringList>
#include <optional>

namespace zuvo::desktop {

// The locations the router has shown, oldest first, for back and forward.
class DesktopRouteHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int kLimit = 50;

    using QObject::QObject;

    const QStringList& entries() const { return entries_; }
    // The current location's position; -1 while empty.
    int index() const { return index_; }

    // A location shown: drops the forward part unless it is the current entry again.
    void record(const QString& location);
    std::optional<QString> back();
    std::optional<QString> forward();

signals:
    void changed();

private:
    QStringList entries_;
    int index_ = -1;
};

} // namespace zuvo::desktop
