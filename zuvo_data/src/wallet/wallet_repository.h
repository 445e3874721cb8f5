#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/wallet/wallet.h"

namespace zuvo::data {

// The wallet: balance, one statement page, top-ups and withdrawals to a bank account.
class WalletRepository {
public:
    virtual ~WalletRepository() = default;

    virtual Outcome<domain::WalletBalance> balance() = 0;
    virtual Outcome<domain::StatementPage> statement(domain::StatementQuery query) = 0;
    // `driver` is the chosen gateway's code; the answer is followed like an order's payment.
    virtual Outcome<domain::TopupIntent> topup(qint64 amount, QString driver) = 0;
    virtual Outcome<domain::Withdrawal> withdraw(qint64 amount, QString holderName,
                                                 QString iban) = 0;
};

} // namespace zuvo::data
