#pragma once
// The reader's fixed word tables, kept with its other tables in the lexicon (lexicon_words.cpp):
// membership is exact, byte for byte.
#include <string_view>
#include <vector>

namespace qz::ask {

bool is_stop_word(std::string_view w);       // 110 stop words
bool is_connector_word(std::string_view w);  // 55 words that end a noun phrase
bool is_opening_word(std::string_view w);    // 50 words that open a question asking nothing
bool is_request_word(std::string_view w);    // 14 words that open what a question asks for
bool is_list_word(std::string_view w);       // 26 words naming a list or a generic value
bool is_operation_word(std::string_view w);  // 30 words naming an arithmetic operation
bool is_negation_word(std::string_view w);   // 27 words whose meaning the reader cannot take in

// The phrases that open a request and are read past before its words ("please", "can you", "what
// is", "tell me"), each a sequence of lower-case words.
const std::vector<std::vector<std::string_view>>& request_lead_phrases();

// Whether a lower-case word names a month ("march").
bool month_name(std::string_view lower);
// Whether a lower-case word before a whole number names that period of a series ("week 8").
bool period_label_word(std::string_view lower);

}  // namespace qz::ask
