#pragma once
// Name rules shared by the banks: entries are keyed by their upper-cased name, and lookups
// compare case-insensitively without making an upper-cased copy of the name asked for.
#include <string>
#include <string_view>

#include "framework/base/text_helpers.h"

struct UpperNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        const std::size_t n = a.size() < b.size() ? a.size() : b.size();
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned char ca = static_cast<unsigned char>(UpperChar(a[i]));
            const unsigned char cb = static_cast<unsigned char>(UpperChar(b[i]));
            if (ca != cb) return ca < cb;
        }
        return a.size() < b.size();
    }
};

// The path of a bank load: the bank's path, the name without its extension, and "." + that
// extension, or the bank's default extension when the name has none. An extension is the
// text after the last "." with no "/" or "\" after it.
std::string BankLoadPath(const std::string& bankPath, const std::string& name, const std::string& defaultExt);
