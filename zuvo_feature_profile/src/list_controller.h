#pragma once

#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

namespace zuvo::feature::profile {

// A list of the account's, read from the service: its state, the rows shown of it and
// `stateChanged`. The first read is queued on construction.
class ListController : public QObject {
    Q_OBJECT

public:
    virtual QCoro::Task<> refresh() = 0;

signals:
    void stateChanged();

protected:
    ListController(state::Ref ref, QObject* parent);

    // Awaits a request made for this list; none when the list or its account went meanwhile,
    // and the answer is dropped.
    template <class Answer> QCoro::Task<std::optional<Answer>> answer(QCoro::Task<Answer> request) {
        QPointer<ListController> self(this);
        const auto ref = ref_;
        auto result = co_await std::move(request);
        if (!self || !ref.isCurrent()) {
            co_return std::nullopt;
        }
        co_return std::optional<Answer>(std::move(result));
    }

    state::Ref ref_;
};

// A list controller whose `State` shows as `Row` rows, built by `rowsOf`.
template <class State, class Row> class ListOf : public ListController {
public:
    using Rows = QList<Row> (*)(const State&);

    const State& state() const { return state_; }

protected:
    ListOf(state::Ref ref, Rows rowsOf, QObject* parent)
        : ListController(std::move(ref), parent), rowsOf_(rowsOf) {}

    ui::GadgetListModel<Row>* rows() const { return rows_; }
    void publish(State next) {
        state_ = std::move(next);
        rows_->set(rowsOf_(state_));
        emit stateChanged();
    }

    State state_;

private:
    Rows rowsOf_;
    ui::GadgetListModel<Row>* rows_ = new ui::GadgetListModel<Row>(this);
};

// The factory of a list's provider: its dependents are told of each state.
template <class Controller> std::shared_ptr<Controller> makeList(state::Ref& ref) {
    auto controller = std::make_shared<Controller>(ref);
    ref.notifyOn(controller.get(), &ListController::stateChanged);
    return controller;
}

} // namespace zuvo::feature::profile
