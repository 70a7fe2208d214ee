#pragma once
// Names the cases of a parameterised table after the case's own `name`, so that every run lists
// the same, readable test names ("Table/Utf8Table.Decodes/CutShort") rather than the bytes of the
// case. Words are joined in CamelCase; anything but letters and digits is dropped.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace testing_support {

inline std::string CamelCaseName(std::string_view words) {
    std::string name;
    bool upper = true;
    for (const char c : words) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(u)) : c;
        upper = false;
    }
    return name;
}

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CamelCaseName(info.param.name);
    }
};

}  // namespace testing_support
