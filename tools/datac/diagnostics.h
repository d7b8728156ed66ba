#pragma once
// Where a problem in the content sources is, and the list of problems found.
#include <string>
#include <vector>

namespace datac {

struct Where {
    std::string file;
    int line = 0;
};

struct Problem {
    Where where;
    std::string message;
    // "file:line: message", as compilers write it.
    std::string Text() const;
};

class Diagnostics {
public:
    void Error(const Where& where, const std::string& message) { problems_.push_back({where, message}); }
    bool Ok() const { return problems_.empty(); }
    const std::vector<Problem>& Problems() const { return problems_; }

private:
    std::vector<Problem> problems_;
};

}  // namespace datac
