#pragma once

#include <QString>

namespace zuvo::feature::support {

// Texts the router, the thread pane and the new-ticket dialog share.
struct SupportCopy {
    // The first line of a ticket about an order: "دربارهٔ سفارش #1042:\n".
    static QString orderDraft(const QString& orderNumber);
    // The tooltip of a staged file's remove button.
    static QString removeAttachment(const QString& fileName);
    // "۲ کیلوبایت" below one MiB, "۱.۵ مگابایت" from there on.
    static QString fileSize(qint64 bytes);
};

} // namespace zuvo::feature::support
