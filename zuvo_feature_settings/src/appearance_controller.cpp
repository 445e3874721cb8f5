/*
 * Applies a palette in memory first, then writes it to the local store and last to the account.
 * choose carries a choice made here, followAccount one that comes from the account. Both are
 * coroutines that hold a QPointer and test it before they touch the controller after a wait, as it
 * may be gone by then.
 */
#include "zuvo_feature_settings/src/appearance_controller.h"

#include <QPointer>
#include <qcoro/qcorosignal.h>

namespace zuvo::feature::settings {

using tokens::ZuvoPalette;

PaletteController::PaletteController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)),
      state_(ZuvoPalette::fromId(
          ref_.read(appearanceStoreProvider)->paletteId().value_or(QString()))) {}

void PaletteController::setState(ZuvoPalette palette) {
    if (palette != state_) {
        state_ = palette;
        emit stateChanged();
    }
}

void PaletteController::chooseIndex(int index) {
    const auto all = ZuvoPalette::all();
    if (index >= 0 && index < all.size()) {
        choose(all[index]); // the task runs on by itself
    }
}

QCoro::Task<> PaletteController::choose(ZuvoPalette palette) {
    if (palette == state_) {
        co_return;
    }
    QPointer<PaletteController> self(this);
    // Copied into the coroutine frame, since ref_ goes away with the controller.
    const auto ref = ref_;
    setState(palette);
    const auto store = ref.read(appearanceStoreProvider);
    auto writeTask = store->choosePalette(palette.id());
    co_await std::move(writeTask);
    if (!self) {
        co_return;
    }
    // One account update at a time, in the order of the choices.
    const quint64 turn = nextTurn_++;
    // Two choices holding turns 0 and 1 with servedTurn_ at 0: the first goes on, the second
    // sleeps until servedTurn_ is 1. turnDone wakes all who wait, so each checks its number again.
    while (self && servedTurn_ != turn) {
        auto turnTask = qCoro(this, &PaletteController::turnDone);
        co_await std::move(turnTask);
    }
    if (!self) {
        co_return;
    }
    // The destructor ends the turn on every way out: no account, a failed update or success.
    // Without it later choices would wait forever. The count rises before the signal because those
    // woken compare against it.
    struct Served {
        QPointer<PaletteController> owner;
        ~Served() {
            if (owner) {
                ++owner->servedTurn_;
                emit owner->turnDone();
            }
        }
    } served{self};
    const auto account = ref.read(paletteAccountProvider);
    if (!account) {
        co_return;
    }
    data::ProfileUpdate update;
    update.preferredPalette = palette.id();
    auto updateTask = account->updateProfile(std::move(update));
    const auto result = co_await std::move(updateTask);
    if (!self || !result.isOk()) {
        co_return;
    }
    auto rememberTask = store->rememberServerPalette(palette.id());
    co_await std::move(rememberTask);
}

QCoro::Task<> PaletteController::followAccount(std::optional<QString> paletteId) {
    if (!paletteId || paletteId->isEmpty()) {
        co_return;
    }
    QPointer<PaletteController> self(this);
    const auto store = ref_.read(appearanceStoreProvider);
    if (store->appliedServerPaletteId() == paletteId) {
        co_return;
    }
    // Remembered before the lookup, so an id that matches no palette is recorded too and changes
    // nothing else.
    auto rememberTask = store->rememberServerPalette(*paletteId);
    co_await std::move(rememberTask);
    if (!self) {
        co_return;
    }
    for (const auto palette : ZuvoPalette::all()) {
        if (palette.id() == *paletteId) {
            setState(palette);
            auto chooseTask = store->choosePalette(palette.id());
            co_await std::move(chooseTask);
            co_return;
        }
    }
}

QCoro::Task<> PaletteController::forgetAccount() {
    auto forgetTask = ref_.read(appearanceStoreProvider)->rememberServerPalette(std::nullopt);
    co_await std::move(forgetTask);
}

} // namespace zuvo::feature::settings
