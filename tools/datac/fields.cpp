/*
 * Turns the text of a field line into checked numbers and records, per record, which slot was
 * written on which line. The usual path is bracket index, then value, then claim, and a value is
 * stored in its target only after its claim succeeds. Failures are reported against the current
 * line and come back as an empty optional, false or -1. FieldContext only refers to the
 * RecordState, which carries the claims on from one line to the next.
 */
#include "tools/datac/fields.h"

#include <cstdlib>

namespace datac {

namespace {

// A comparison is packed into one number: 0 to 999 is at least that much, a negative number is at
// most its absolute value, and 1000 + N is exactly N. The limit of 999 keeps the first form from
// running into the third.
constexpr long long kExactlyBase = 1000;
constexpr long long kLargestAtLeast = 999;

// Strips spaces only; a tab stays in the text and makes ParseNumber refuse it.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<long long> ParseNumber(const std::string& raw) {
    const std::string text = Trimmed(raw);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Refuses an empty text and a lone sign. With at most 12 digits left, strtoll below cannot
    // overflow.
    if (i == text.size() || text.size() - i > 12) return std::nullopt;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    }
    return std::strtoll(text.c_str(), nullptr, 10);
}

// The words are matched in lower case at the start of the text: "at least 5" gives 5, "at most 5"
// gives -5 and "exactly 5" gives 1005. A negative number after a word is refused, since the sign
// is what marks "at most".
std::optional<long long> ParseComparison(const std::string& raw, bool unsigned_field, std::string& why) {
    const std::string text = Trimmed(raw);
    struct Word {
        const char* prefix;
        int form;  // 0 at least, 1 at most, 2 exactly
    };
    static constexpr Word kWords[] = {{"at least ", 0}, {"at most ", 1}, {"exactly ", 2}};
    for (const Word& word : kWords) {
        const std::string prefix = word.prefix;
        if (text.rfind(prefix, 0) != 0) continue;
        const auto n = ParseNumber(text.substr(prefix.size()));
        if (!n || *n < 0) {
            why = "expected a number of 0 or more after \"" + Trimmed(prefix) + "\"";
            return std::nullopt;
        }
        switch (word.form) {
            case 0:
                if (*n > kLargestAtLeast) {
                    why = "\"at least\" can be written up to 999";
                    return std::nullopt;
                }
                return *n;
            case 1:
                if (*n == 0) return kExactlyBase;  // at most none is exactly none
                if (unsigned_field) {
                    why = "\"at most\" cannot be written here (the amount is unsigned)";
                    return std::nullopt;
                }
                return -*n;
            default: return kExactlyBase + *n;
        }
    }
    // A bare number counts as already packed, so -5 means the same as "at most 5" and 1005 the
    // same as "exactly 5". The 999 limit and the unsigned check are not applied here; the range
    // check in Value decides.
    const auto n = ParseNumber(text);
    if (!n) why = "expected a number or \"at least N\", \"at most N\", \"exactly N\"";
    return n;
}

std::optional<int> ParseStatIndex(const std::string& text) {
    static constexpr std::pair<const char*, int> kStats[] = {{"technical", 0}, {"social", 1},      {"health", 2},
                                                             {"stress", 3},    {"inspiration", 5}, {"renown", 7}};
    for (const auto& [word, index] : kStats) {
        if (text == word) return index;
    }
    // A single digit passes even when it has no word, such as 4; Index then checks it against the
    // array size.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') return text[0] - '0';
    return std::nullopt;
}

std::string RecordState::Key(const std::string& field, int section, int index) {
    return field + "#" + std::to_string(section) + "#" + std::to_string(index);
}

Where RecordState::LineOf(const std::string& field, int section, int index) const {
    auto found = slots_.find(Key(field, section, index));
    return found == slots_.end() ? header_ : found->second;
}

// The first claim wins: emplace leaves an existing entry alone, so LineOf goes on naming the first
// line. next_ is one past the highest index claimed: after 0 and 4 it is 5, and the gap is not
// filled later. A field claimed with index -1 leaves it at 0.
bool RecordState::Claim(const std::string& field, int section, int index, const Where& where) {
    if (!slots_.emplace(Key(field, section, index), where).second) return false;
    int& next = next_[field + "#" + std::to_string(section)];
    if (index + 1 > next) next = index + 1;
    return true;
}

void RecordState::Forget(const std::string& field, int section) {
    const std::string prefix = field + "#" + std::to_string(section) + "#";
    // The map is sorted, so the keys with this prefix lie side by side. The closing # keeps
    // section 1 from matching section 10.
    for (auto it = slots_.lower_bound(prefix); it != slots_.end() && it->first.rfind(prefix, 0) == 0;) {
        it = slots_.erase(it);
    }
    next_.erase(field + "#" + std::to_string(section));
}

int RecordState::NextIndex(const std::string& field, int section) const {
    auto found = next_.find(field + "#" + std::to_string(section));
    return found == next_.end() ? 0 : found->second;
}

void FieldContext::Text(std::string& target) {
    if (!NoIndex() || !ClaimSlot(line_.key, -1)) return;
    target = line_.value;
}

bool FieldContext::NoIndex() {
    if (!line_.has_index) return true;
    Error("'" + line_.key + "' is not an array");
    return false;
}

int FieldContext::Index(std::size_t size, IndexKind kind) {
    std::optional<long long> index;
    if (kind == IndexKind::Stat) {
        if (auto stat = ParseStatIndex(line_.index)) index = *stat;
    } else {
        index = ParseNumber(line_.index);
    }
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= size) {
        Error("index '" + line_.index + "' of '" + line_.key + "' must be " +
              (kind == IndexKind::Stat ? "a statistic (technical, social, health, stress, "
                                         "inspiration, renown) or "
                                       : std::string()) +
              "0 to " + std::to_string(size - 1));
        return -1;
    }
    return static_cast<int>(*index);
}

bool FieldContext::Value(const std::string& text, long long lo, long long hi, ValueKind kind, long long& out) {
    std::string why;
    std::optional<long long> value;
    if (kind == ValueKind::Comparison) {
        // A range starting at 0 or above marks an unsigned field, which has no room for the
        // negative form.
        value = ParseComparison(text, lo >= 0, why);
    } else {
        value = ParseNumber(text);
        if (!value) why = "expected a whole number, got '" + Trimmed(text) + "'";
    }
    if (!value) {
        Error("'" + line_.key + "': " + why);
        return false;
    }
    // The range applies to the packed number: "exactly 5" is tested as 1005, so hi must reach that
    // far.
    if (*value < lo || *value > hi) {
        Error("'" + line_.key + "': " + std::to_string(*value) + " is outside " + std::to_string(lo) + " to " +
              std::to_string(hi));
        return false;
    }
    out = *value;
    return true;
}

// The error goes to the repeated line and names the first one. Index -1 stands for a field without
// brackets, so none are printed.
bool FieldContext::ClaimSlot(const std::string& field, int index) {
    if (state_.Claim(field, section_, index, line_.where)) return true;
    const Where first = state_.LineOf(field, section_, index);
    // Built by appending: gluing literals in front makes GCC 12 at -O3 see an overlapping copy
    // (-Wrestrict) that is not there.
    std::string name = "'";
    name += field;
    if (index >= 0) {
        name += '[';
        name += std::to_string(index);
        name += ']';
    }
    Error(name + "' was already given on line " + std::to_string(first.line));
    return false;
}

}  // namespace datac
