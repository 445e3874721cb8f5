/*
 * Answers the wallet interface by calling the wallet API. The constructors come from the shared
 * area base, so the class adds only its four calls, each of which reports a value or a failure as
 * an Outcome.
 */
#pragma once

#include "zuvo_api/src/api/wallet_api.h"
#include "zuvo_data/src/area_repository.h"
#include "zuvo_data/src/wallet/wallet_repository.h"

namespace zuvo::data {

// Statement pages hold `api::WalletApi::statementPageSize` rows.
class ApiWalletRepository final : public AreaRepository<WalletRepository, api::WalletApi> {
public:
    using AreaRepository::AreaRepository;

    Outcome<domain::WalletBalance> balance() override;
    Outcome<domain::StatementPage> statement(domain::StatementQuery query) override;
    Outcome<domain::TopupIntent> topup(qint64 amount, QString driver) override;
    Outcome<domain::Withdrawal> withdraw(qint64 amount, QString holderName, QString iban) override;
};

} // namespace zuvo::data
