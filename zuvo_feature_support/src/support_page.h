#pragma once

#include "zuvo_feature_support/src/support_controller.h"
#include "zuvo_feature_support/src/support_rows.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QtQml/qqml.h>
#include <functional>
#include <vector>

namespace zuvo::feature::support {

// /support: the ticket list beside the selected ticket's thread. The selection is the
// location's `ticket` key; the filter, the query and the reply's staged files live here.
class SupportPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::support::TicketListSummary list READ list NOTIFY listChanged)
    // The visible tickets of `list`.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* tickets READ tickets CONSTANT)
    Q_PROPERTY(zuvo::feature::support::TicketThreadSummary thread READ thread NOTIFY threadChanged)
    // The selected ticket's messages.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* messages READ messages CONSTANT)
    // The files staged for the reply.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* staged READ staged CONSTANT)
    Q_PROPERTY(zuvo::feature::support::TicketDraftForm draft READ draft NOTIFY draftChanged)
    // The files staged for the new ticket.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* draftFiles READ draftFiles CONSTANT)
public:
    SupportPage(ui::PageHost& host);

    TicketListSummary list() const;
    ui::GadgetListModel<TicketRow>* tickets() { return &tickets_; }
    TicketThreadSummary thread() const;
    ui::GadgetListModel<TicketMessageRow>* messages() { return &messages_; }
    ui::GadgetListModel<TicketFileRow>* staged() { return &stagedRows_; }
    TicketDraftForm draft() const;
    ui::GadgetListModel<TicketFileRow>* draftFiles() { return &draftRows_; }
    // The location's ticket, trimmed; empty without a selection.
    QString selected() const;

    Q_INVOKABLE void openTicket(const QString& number);
    Q_INVOKABLE void setFilter(int filter);
    Q_INVOKABLE void setQuery(const QString& query);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void retryThread();
    // Sends the reply with the staged files; `replyDone` tells whether it went.
    Q_INVOKABLE void reply(const QString& text);
    Q_INVOKABLE void closeTicket();
    Q_INVOKABLE void reopenTicket();
    Q_INVOKABLE void pick();
    Q_INVOKABLE void removeStaged(int index);

    // A new ticket: `composing` asks the page to open the form with its first text (the
    // order's draft when the location names one).
    Q_INVOKABLE void compose();
    Q_INVOKABLE void pickForDraft();
    Q_INVOKABLE void removeDraftFile(int index);
    // Opens the ticket; once it is made the list has been reloaded, `draftDone` closes the
    // form and the new ticket is selected.
    Q_INVOKABLE void submitDraft(const QString& subject, const QString& category,
                                 const QString& body);
    // The form closed without a ticket: a submission still running selects nothing.
    Q_INVOKABLE void cancelDraft();

signals:
    void listChanged();
    void threadChanged();
    void draftChanged();
    void replyDone(bool sent);
    void composing(const QString& prefill);
    void draftDone();

private:
    // Stages the picked files into `files` while `stillOpen` (read only while the page lives)
    // says the pick still belongs there; `changed` then tells.
    void pickInto(StagedFiles SupportPage::*files, std::function<bool()> stillOpen,
                  void (SupportPage::*changed)(), const char* what);
    void follow();
    std::shared_ptr<ThreadController> controller() const;
    void syncTickets();
    void syncThread();
    void syncDraft();

    ui::GadgetListModel<TicketRow> tickets_;
    ui::GadgetListModel<TicketMessageRow> messages_;
    ui::GadgetListModel<TicketFileRow> stagedRows_;
    ui::GadgetListModel<TicketFileRow> draftRows_;
    std::vector<state::Subscription> watching_;
    state::Subscription threadWatch_;
    QString following_;
    TicketFilter filter_ = TicketFilter::all;
    QString query_;
    StagedFiles stagedFiles_;
    // The open form's files, state and generation (a new form or a cancel moves it on).
    StagedFiles draftStaged_;
    bool submitting_ = false;
    QString draftFailure_;
    quint64 draftGeneration_ = 0;
};

} // namespace zuvo::feature::support
