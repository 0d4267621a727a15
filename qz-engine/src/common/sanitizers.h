#pragma once
// Whether this build runs under the address sanitizer, which makes the code some ten times slower:
// a test that walks many cases allows for it.
namespace qz {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kBuiltWithSanitizers = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kBuiltWithSanitizers = true;
#else
inline constexpr bool kBuiltWithSanitizers = false;
#endif
#else
inline constexpr bool kBuiltWithSanitizers = false;
#endif

// Whether a generated test walks its case at `index`: in the sanitizer tree every `every`-th case
// (the same ones every run), which is enough to find a memory or undefined-behaviour fault; the
// release tree walks them all and holds the property.
inline constexpr bool walked_here(unsigned long index, unsigned long every) {
  return !kBuiltWithSanitizers || index % every == 0;
}

}  // namespace qz
