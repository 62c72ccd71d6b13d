// The module's file name and the long-path walk.
#include <algorithm>
#include <cstring>
#include <vector>

#include "attribute_calculation.h"  // concatStrings
#include "module_objects.h"

namespace identity {

std::string readModuleFileName(ddos::ModuleFileName& service, ddos::ModuleHandle module)
{
    for (ddos::Dword size = ddos::kMaxPath;; size = std::min(2 * size, kLongestModulePath)) {
        std::vector<char> buffer(size, '\0');  // never read unset
        const ddos::Dword n = service.get(module, buffer.data(), size);
        if (n == 0) return std::string();
        buffer[size - 1] = '\0';  // a cut text may come without its zero
        if (n < size || size >= kLongestModulePath) return std::string(buffer.data());
        // Cut: ask again with room for a longer path.
    }
}

void computeModulePaths(const char* fileName, ddos::FileFinder& finder, CStrPP& longPath,
                        CStrPP& withoutExtension)
{
    const std::string text = fileName != nullptr ? fileName : "";
    CStrPP result;
    // Step 2: the first two characters (drive letter and colon) are not examined.
    std::size_t pos = std::min<std::size_t>(2, text.size());
    while (pos < text.size() && text[pos] != '\\') ++pos;
    if (pos == text.size()) {
        // Step 3: no backslash.
        result.assign(text.c_str());
    } else {
        // Step 4: the first piece, unchanged.
        result.assign(text.substr(0, pos).c_str());
        // Step 5: each further component by its long name.
        while (pos < text.size() && text[pos] == '\\') {
            ++pos;
            while (pos < text.size() && text[pos] != '\\') ++pos;
            const std::string prefix = text.substr(0, pos);
            ddos::FindData found{};
            const ddos::SearchHandle search = finder.findFirst(prefix.c_str(), &found);
            if (search == ddos::kInvalidSearchHandle) {
                result.assign(text.c_str());
                break;
            }
            finder.findClose(search);
            found.cFileName[sizeof found.cFileName - 1] = '\0';
            result = concatStrings(result, "\\");
            result = concatStrings(result, found.cFileName);
        }
    }
    // Step 6 (a path without "." is kept whole).
    const int dot = result.FindLast(".");
    longPath = result;
    withoutExtension = dot >= 0 ? result.Left(dot) : result;
}

}  // namespace identity
