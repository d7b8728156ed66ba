#pragma once
// Filling one record's fields from its source lines: numbers in range, texts, arrays filled by
// index or in order, name-with-amount pairs, statistic indexes and comparisons as words. Every
// slot written remembers its line, so later checks can point at it.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/datac/diagnostics.h"
#include "tools/datac/source.h"

namespace datac {

// Numbers and comparisons as the sources write them.
std::optional<long long> ParseNumber(const std::string& text);
// "at least N", "at most N", "exactly N" or a bare number: the stored number the game
// compares with. Empty optional (with the reason) when it cannot be written.
std::optional<long long> ParseComparison(const std::string& text, bool unsigned_field, std::string& why);
// "technical", "social", "health", "stress", "inspiration", "renown" or a digit 0 to 9.
std::optional<int> ParseStatIndex(const std::string& text);

// The lines each slot of a record was written on, and where arrays go on in order.
class RecordState {
public:
    explicit RecordState(Where header) : header_(std::move(header)) {}
    // The line of the slot (field, section, index); the header's when it was never written.
    Where LineOf(const std::string& field, int section = -1, int index = -1) const;
    const Where& Header() const { return header_; }

    // False when the slot was written before.
    bool Claim(const std::string& field, int section, int index, const Where& where);
    // Drops every slot of a field, so that a layout done again can claim them afresh.
    void Forget(const std::string& field, int section);
    int NextIndex(const std::string& field, int section) const;

private:
    static std::string Key(const std::string& field, int section, int index);
    Where header_;
    std::map<std::string, Where> slots_;
    std::map<std::string, int> next_;
};

enum class IndexKind { Plain, Stat };
enum class ValueKind { Plain, Comparison };

// One field line being applied to a record.
class FieldContext {
public:
    FieldContext(const SourceLine& line, int section, RecordState& state, Diagnostics& diagnostics)
        : line_(line), section_(section), state_(state), diagnostics_(diagnostics) {}

    const SourceLine& Line() const { return line_; }
    void Error(const std::string& message) { diagnostics_.Error(line_.where, message); }

    void Text(std::string& target);
    // A value the caller has read itself (a word standing for a number).
    template <typename T>
    void Set(T& target, long long value) {
        if (NoIndex() && ClaimSlot(line_.key, -1)) target = static_cast<T>(value);
    }
    template <typename T>
    void Number(T& target, long long lo, long long hi);
    // A text array: by index, or the next entry after the last one written.
    template <std::size_t N>
    void Texts(std::array<std::string, N>& target);
    // A number array: by index (a statistic word where IndexKind::Stat), or a comma list.
    template <typename T, std::size_t N>
    void Numbers(std::array<T, N>& target, long long lo, long long hi, IndexKind index_kind, ValueKind value_kind);
    // "name, amount" into the next free entry of both arrays (or the name alone by index);
    // `amount_field` is the key of the amount array, under which its entries count as set.
    template <typename T, std::size_t N>
    void Pair(std::array<std::string, N>& names, std::array<T, N>& amounts, const std::string& amount_field,
              long long lo, long long hi, ValueKind value_kind);

private:
    bool NoIndex();
    // The index written in brackets, checked against the size; -1 on error.
    int Index(std::size_t size, IndexKind kind);
    // Parses one value; false (reported) when it is malformed or out of range.
    bool Value(const std::string& text, long long lo, long long hi, ValueKind kind, long long& out);
    bool ClaimSlot(const std::string& field, int index);

    const SourceLine& line_;
    int section_;
    RecordState& state_;
    Diagnostics& diagnostics_;
};

template <typename T>
void FieldContext::Number(T& target, long long lo, long long hi) {
    long long value = 0;
    if (!NoIndex() || !Value(line_.value, lo, hi, ValueKind::Plain, value)) return;
    if (!ClaimSlot(line_.key, -1)) return;
    target = static_cast<T>(value);
}

template <std::size_t N>
void FieldContext::Texts(std::array<std::string, N>& target) {
    int index = line_.has_index ? Index(N, IndexKind::Plain) : state_.NextIndex(line_.key, section_);
    if (index < 0) return;
    if (static_cast<std::size_t>(index) >= N) {
        Error("'" + line_.key + "' holds " + std::to_string(N) + " entries; this would be one more");
        return;
    }
    if (!ClaimSlot(line_.key, index)) return;
    target[index] = line_.value;
}

template <typename T, std::size_t N>
void FieldContext::Numbers(std::array<T, N>& target, long long lo, long long hi, IndexKind index_kind,
                           ValueKind value_kind) {
    if (line_.has_index) {
        const int index = Index(N, index_kind);
        long long value = 0;
        if (index < 0 || !Value(line_.value, lo, hi, value_kind, value)) return;
        if (!ClaimSlot(line_.key, index)) return;
        target[index] = static_cast<T>(value);
        return;
    }
    std::size_t index = 0;
    std::string rest = line_.value;
    while (true) {
        const auto comma = rest.find(',');
        const std::string part = rest.substr(0, comma);
        if (index >= N) {
            Error("'" + line_.key + "' holds " + std::to_string(N) + " numbers");
            return;
        }
        long long value = 0;
        if (!Value(part, lo, hi, value_kind, value)) return;
        if (!ClaimSlot(line_.key, static_cast<int>(index))) return;
        target[index++] = static_cast<T>(value);
        if (comma == std::string::npos) break;
        rest = rest.substr(comma + 1);
    }
}

template <typename T, std::size_t N>
void FieldContext::Pair(std::array<std::string, N>& names, std::array<T, N>& amounts, const std::string& amount_field,
                        long long lo, long long hi, ValueKind value_kind) {
    if (line_.has_index) {
        Texts(names);
        return;
    }
    const auto comma = line_.value.rfind(',');
    if (comma == std::string::npos) {
        Error("'" + line_.key + "' takes \"name, amount\"");
        return;
    }
    const int index = state_.NextIndex(line_.key, section_);
    if (static_cast<std::size_t>(index) >= N) {
        Error("'" + line_.key + "' holds " + std::to_string(N) + " entries; this would be one more");
        return;
    }
    std::string name = line_.value.substr(0, comma);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    long long value = 0;
    if (!Value(line_.value.substr(comma + 1), lo, hi, value_kind, value)) return;
    if (!ClaimSlot(line_.key, index) || !ClaimSlot(amount_field, index)) return;
    names[index] = name;
    amounts[index] = static_cast<T>(value);
}

// Ranges of the file's number widths.
inline constexpr long long kI32Min = -2147483648LL, kI32Max = 2147483647LL;
inline constexpr long long kU16Max = 65535, kU8Max = 255;

}  // namespace datac
