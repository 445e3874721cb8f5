#pragma once

#include "zuvo_data/src/contact/contact_repository.h"
#include "zuvo_data/src/support/support_repository.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_domain/src/support/support.h"
#include "zuvo_feature_support/src/ticket_live_event.h"
#include "zuvo_state/src/container.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::support {

// Live events of one ticket: `TicketLiveUpdates(reference, listener)` calls the listener with
// each event until the handle it answers is released. Empty = periodic refresh only.
using TicketLiveListener = std::function<void(const TicketLiveEvent&)>;
using TicketLiveUpdates =
    std::function<std::shared_ptr<void>(QString reference, TicketLiveListener listener)>;
inline const auto ticketLiveUpdatesProvider =
    state::Provider<TicketLiveUpdates>::withDefault("ticketLiveUpdatesProvider");

// Lets the user choose files for a ticket; empty = no picker.
using AttachmentPicker = std::function<QCoro::Task<QList<domain::TicketDraftFile>>()>;
inline const auto attachmentPickerProvider =
    state::Provider<AttachmentPicker>::withDefault("attachmentPickerProvider");

inline const auto supportRepositoryProvider =
    state::Provider<std::shared_ptr<data::SupportRepository>>::port("supportRepositoryProvider");
// The labels of ticket categories and states; empty until the service's table is bound.
inline const auto supportLabelsProvider =
    state::Provider<domain::EnumLabels>::withDefault("supportLabelsProvider");

// Sends the contact page's message form.
inline const auto contactMessageRepositoryProvider =
    state::Provider<std::shared_ptr<data::ContactMessageRepository>>::port(
        "contactMessageRepositoryProvider");

} // namespace zuvo::feature::support
