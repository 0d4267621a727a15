#pragma once
// Trimming typed text by the Unicode White_Space property, over UTF-8.
#include <string_view>

namespace vornik {

std::string_view trim_unicode(std::string_view s);        // both ends
std::string_view trim_unicode_start(std::string_view s);  // the start only
std::string_view trim_unicode_end(std::string_view s);    // the end only

}  // namespace vornik
