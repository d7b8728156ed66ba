#pragma once
// Titled amounts the heroine's sales journal records for the receipt.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class TAccount {
public:
    virtual ~TAccount() = default;

    std::string Title;
    std::int32_t amount = 0;
    std::string tags;
};

class TJournal {
public:
    virtual ~TJournal() = default;

    std::string Title;
    std::map<std::string, std::shared_ptr<TAccount>> accounts;

    static std::shared_ptr<TJournal> Create(const std::string& title);
    // A new account under its title; an earlier one of the same title is replaced, not added to.
    int AddAccount(const std::string& title, std::int32_t amount);
};

// Journals by title. Nothing in play makes one.
class TLedger {
public:
    virtual ~TLedger() = default;

    std::map<std::string, std::shared_ptr<TJournal>> Journals;

    static std::shared_ptr<TLedger> Create();
    // A new journal of that title, replacing one of the same title.
    int AddJournal(const std::string& title);
};
