// One question a user would type, with the capability and the values it means.
#pragma once

namespace ie::own_words {

struct OwnQuestion {
  const char* family;
  const char* key;
  const char* question;
  const char* inputs;  // the values meant, as a JSON object
};

}  // namespace ie::own_words
