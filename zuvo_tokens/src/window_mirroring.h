#pragma once

#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace zuvo::tokens {

// Mirrors the whole window right to left, the overlay that holds its popups (menus, sheets,
// dialogs) included: a popup is drawn there, outside the page that opened it. `context` is any
// context that imports QtQuick (it names the attached LayoutMirroring type).
inline bool mirrorWindow(QQuickWindow& window, QQmlContext* context) {
    QQuickItem* content = window.contentItem();
    return content && context &&
           QQmlProperty(content, QStringLiteral("LayoutMirroring.enabled"), context).write(true) &&
           QQmlProperty(content, QStringLiteral("LayoutMirroring.childrenInherit"), context)
               .write(true);
}

} // namespace zuvo::tokens
