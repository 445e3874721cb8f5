#pragma once

#include "zuvo_feature_settings/src/appearance_providers.h"
#include "zuvo_feature_settings/src/observed_controller.h"
#include "zuvo_state/src/container.h"
#include "zuvo_tokens/src/palette.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::settings {

// The palette the program is drawn with: chosen here, stored on this machine and, while an
// account is loaded, on the account too.
class PaletteController : public QObject {
    Q_OBJECT
    Q_PROPERTY(zuvo::tokens::ZuvoPalette state READ state NOTIFY stateChanged)

public:
    explicit PaletteController(state::Ref ref, QObject* parent = nullptr);

    tokens::ZuvoPalette state() const { return state_; }

    // The state changes at once; the account updates of overlapping choices go out in order.
    QCoro::Task<> choose(tokens::ZuvoPalette palette);
    // The loaded account's palette id (none when loading failed): taken over when it is one
    // this machine has not seen from the account before.
    QCoro::Task<> followAccount(std::optional<QString> paletteId);
    QCoro::Task<> forgetAccount();

    // The palette at `index` of the four, for the views.
    Q_INVOKABLE void chooseIndex(int index);

signals:
    void stateChanged();
    void turnDone();

private:
    void setState(tokens::ZuvoPalette palette);

    state::Ref ref_;
    tokens::ZuvoPalette state_;
    quint64 nextTurn_ = 0;
    quint64 servedTurn_ = 0;
};

inline const state::Provider<std::shared_ptr<PaletteController>> paletteProvider{
    "paletteProvider", &observedController<PaletteController>};

} // namespace zuvo::feature::settings
