/*
 * Shows the program in the system tray and turns clicks there into the show and quit actions.
 * DesktopTrayHost starts the install, follows the TrayProgress of the current download activity
 * and passes its summaries to showDownloads(), and SystemTray::draw() turns each into a tooltip
 * and a fresh menu on the PlatformTray. SystemTray ignores summaries until install() has
 * succeeded. Its coroutines may outlive the tray, so they hold a QPointer or their own share of
 * the platform across awaits.
 */
#include "zuvo_desktop/src/tray/desktop_tray.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_tokens/src/painting.h"
#include "zuvo_tokens/src/theme.h"

#include <QPainter>
#include <exception>

namespace zuvo::desktop {

namespace {

// Runs a platform step; what it throws, at once or later, is dropped.
template <class Step> QCoro::Task<bool> quietly(Step step) {
    try {
        // `step` is a by-value parameter, so the closure lives in this coroutine's frame until the
        // await ends. A lambda that is itself a coroutine needs that, as it reads its captures
        // through the closure after each suspension.
        auto call = step();
        co_await std::move(call);
        co_return true;
    } catch (...) {
        co_return false;
    }
}

} // namespace

const state::Provider<std::shared_ptr<DesktopTray>> desktopTrayProvider{
    "desktopTrayProvider",
    [](state::Ref&) -> std::shared_ptr<DesktopTray> { return std::make_shared<NoDesktopTray>(); }};

SystemTray::SystemTray(std::shared_ptr<PlatformTray> platform, QColor markColour, QObject* parent)
    : QObject(parent), platform_(std::move(platform)), markColour_(markColour) {}

QImage SystemTray::icon(const QColor& markColour) {
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it must be cleared before the mark is painted over
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    tokens::ZuvoMark::paintMark(&painter, QSizeF(64, 64), markColour);
    return image;
}

QCoro::Task<> SystemTray::install(Action onShow, Action onQuit) {
    QPointer<SystemTray> self(this);
    onShow_ = std::move(onShow);
    onQuit_ = std::move(onQuit);
    // Drops the connections of an earlier install; otherwise one click would be handled twice.
    for (auto& c : listening_) {
        disconnect(c);
    }
    listening_ = {connect(platform_.get(), &PlatformTray::button, this, &SystemTray::onButton),
                  connect(platform_.get(), &PlatformTray::itemClicked, this, &SystemTray::onItem)};
    auto step = quietly([self]() -> QCoro::Task<> {
        auto setIcon = self->platform_->setIcon(icon(self->markColour_));
        co_await std::move(setIcon);
        if (!self) {
            co_return;
        }
        auto drawing = self->draw({});
        co_await std::move(drawing);
    });
    const bool done = co_await std::move(step);
    // Both checks are needed: the step also ends normally when the tray was destroyed midway,
    // while a platform failure leaves `done` false and later summaries ignored.
    if (self && done) {
        self->installed_ = true;
    }
}

QCoro::Task<> SystemTray::showDownloads(TrayDownloads summary) {
    if (!installed_) {
        co_return;
    }
    QPointer<SystemTray> self(this);
    auto step = quietly([self, summary]() -> QCoro::Task<> {
        if (self) {
            auto drawing = self->draw(summary);
            co_await std::move(drawing);
        }
    });
    co_await std::move(step);
}

QCoro::Task<> SystemTray::remove() {
    for (auto& c : listening_) {
        disconnect(c);
    }
    listening_.clear();
    // Cleared before the await, so summaries that arrive during the removal are dropped.
    installed_ = false;
    // The lambda shares ownership of the platform, so destroy() can finish after this tray has
    // gone.
    auto platform = platform_;
    auto step = quietly([platform] { return platform->destroy(); });
    co_await std::move(step);
}

// The tooltip, then a new menu: the summary (not clickable), a separator, show and quit.
QCoro::Task<> SystemTray::draw(TrayDownloads summary) {
    QPointer<SystemTray> self(this);
    const QString label = summary.label();
    auto tip = platform_->setToolTip(label);
    co_await std::move(tip);
    if (!self) {
        co_return;
    }
    QHash<int, Action> clicks;
    QList<TrayMenuItem> items;
    const auto add = [&](TrayMenuItem::Kind kind, QString text, bool enabled, Action click) {
        // Ids run on from menu to menu: the first gets 1 to 4, the next 5 to 8. A late click on an
        // old menu therefore cannot match an entry of the new one.
        const int id = nextId_++;
        items.push_back({id, kind, std::move(text), enabled});
        // The summary line and the separator have no action and so no entry; onItem() ignores
        // their ids.
        if (click) {
            clicks.insert(id, std::move(click));
        }
    };
    add(TrayMenuItem::normal, label, false, {});
    add(TrayMenuItem::separator, QString(), false, {});
    add(TrayMenuItem::normal, QStringLiteral("نمایش برنامه"), true, [this] {
        if (onShow_) {
            onShow_();
        }
    });
    add(TrayMenuItem::normal, QStringLiteral("خروج"), true, [this] {
        if (onQuit_) {
            onQuit_();
        }
    });
    auto menu = platform_->setMenu(items);
    co_await std::move(menu);
    // Swapped only once the platform has taken the new menu. Until then, or if setMenu() throws,
    // clicks_ still answers for the previous one.
    if (self) {
        clicks_ = std::move(clicks);
    }
}

void SystemTray::onButton(PlatformTray::Button button) {
    switch (button) {
    case PlatformTray::Button::leftDown:
        if (onShow_) {
            onShow_();
        }
        break;
    case PlatformTray::Button::rightDown: {
        auto platform = platform_;
        // The platform is passed as a parameter, not captured: this temporary closure dies at the
        // end of the statement, while parameters live on in the coroutine's frame.
        core::runDetached(
            [](std::shared_ptr<PlatformTray> platform) -> QCoro::Task<> {
                auto step = quietly([platform] { return platform->popUpMenu(); });
                co_await std::move(step);
            }(std::move(platform)),
            "tray menu");
        break;
    }
    // Buttons act on the press; acting on the release as well would run each click twice.
    case PlatformTray::Button::leftUp:
    case PlatformTray::Button::rightUp:
        break;
    }
}

void SystemTray::onItem(int id) {
    const auto at = clicks_.constFind(id);
    if (at != clicks_.constEnd()) {
        const Action click = *at; // the click may redraw the menu
        click();
    }
}

DesktopTrayHost::DesktopTrayHost(state::ProviderContainer& container, DesktopTray::Action onShow,
                                 DesktopTray::Action onQuit, QObject* parent)
    : QObject(parent), container_(container), onShow_(std::move(onShow)),
      onQuit_(std::move(onQuit)) {}

DesktopTrayHost::~DesktopTrayHost() {
    // The subscription and the signal are cut first, so no summary is published once the removal
    // starts. tray_ is null if start() never ran.
    activity_.close();
    disconnect(sourceChanged_);
    if (tray_) {
        core::runDetached(tray_->remove(), "tray removal");
    }
}

void DesktopTrayHost::start() {
    tray_ = container_.read(desktopTrayProvider);
    // Not awaited: a summary published before it has finished is dropped.
    core::runDetached(tray_->install(onShow_, onQuit_), "tray install");
    // tray_ has to be set by now, because bind() publishes through it.
    activity_ = container_.listen(
        desktopDownloadActivityProvider,
        [this](const std::shared_ptr<DesktopDownloadActivity>& activity) {
            bind(activity ? activity->progress() : nullptr);
        },
        true);
}

// Publishes at once after switching, so the tray does not keep the former source's numbers. A null
// source gives the idle summary.
void DesktopTrayHost::bind(TrayProgress* source) {
    disconnect(sourceChanged_);
    source_ = source;
    if (source) {
        sourceChanged_ = connect(source, &TrayProgress::changed, this, [this] { publish(); });
    }
    publish();
}

void DesktopTrayHost::publish() {
    // source_ is a QPointer and reads as null once the TrayProgress is destroyed, which also gives
    // the idle summary.
    core::runDetached(tray_->showDownloads(source_ ? source_->value() : TrayDownloads{}),
                      "tray summary");
}

} // namespace zuvo::desktop
