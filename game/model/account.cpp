/*
 * Creates journals and accounts and files each in its owner's map under its title.
 */
#include "game/model/account.h"

std::shared_ptr<TJournal> TJournal::Create(const std::string& title) {
    auto journal = std::make_shared<TJournal>();
    journal->Title = title;
    return journal;
}

int TJournal::AddAccount(const std::string& title, std::int32_t amount) {
    auto account = std::make_shared<TAccount>();
    account->Title = title;
    account->amount = amount;
    // Whoever still holds a replaced account keeps the old object with its old amount.
    accounts[title] = account;
    return 0;
}

std::shared_ptr<TLedger> TLedger::Create() { return std::make_shared<TLedger>(); }

int TLedger::AddJournal(const std::string& title) {
    Journals[title] = TJournal::Create(title);
    return 0;
}
