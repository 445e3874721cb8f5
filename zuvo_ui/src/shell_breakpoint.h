#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::ui {

// The window's width classes, narrowest first.
class ZuvoShellBreakpoint {
public:
    enum Value { rail, compact, fluid, baseline };

    constexpr ZuvoShellBreakpoint(Value v = rail) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }

    // The class of a window width; a width that is not a number is `rail`.
    static ZuvoShellBreakpoint of(double windowWidth);
    // Width of a side column: 280 while the window is `rail` or `compact`, else `preferred`.
    double asideWidth(double preferred) const;
    // The widest the page content gets; none (0) below `baseline`.
    double contentMaxWidth() const;

private:
    Value value_;
};

// ZuvoShellBreakpoint for the views: `ZuvoShellBreakpoint.of(Window.width)`.
class ZuvoShellBreakpointQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZuvoShellBreakpoint)
    QML_SINGLETON

public:
    enum Class { Rail, Compact, Fluid, Baseline };
    Q_ENUM(Class)

    using QObject::QObject;

    Q_INVOKABLE int of(double windowWidth) const { return ZuvoShellBreakpoint::of(windowWidth); }
    Q_INVOKABLE double asideWidth(double windowWidth, double preferred) const {
        return ZuvoShellBreakpoint::of(windowWidth).asideWidth(preferred);
    }
    Q_INVOKABLE double contentMaxWidth(double windowWidth) const {
        return ZuvoShellBreakpoint::of(windowWidth).contentMaxWidth();
    }
};

} // namespace zuvo::ui
