// The reader on the model it ships with: the statistics of its index, and questions that are
// outside input (too long, too many tokens, control characters, broken UTF-8, huge numbers,
// deep brackets, format directives), each answered with a message or a sound reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ask/index_cache.h"
#include "ask/reader_index.h"
#include "ie_test_util.h"
#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"

namespace ie {
namespace {

using qz::json::Value;

using testing::text_of;

TEST(AskReaderModel, IndexStatistics) {
  const qz::ModelPack& model = ie_model();
  qz::ask::SharedIndex index = qz::ask::reader_index(model);
  EXPECT_EQ(qz::ask::reader_index(model), index);  // built once, then shared

  ASSERT_EQ(index->entries.size(), 94u);
  EXPECT_EQ(index->documented.size(), 456u);  // every documented question makes an entry
  EXPECT_EQ(index->input_symbols.size(), 158u);
  EXPECT_EQ(index->name_words.size(), 94u);

  // Every key begins with "ie_", so ie is in every capability: ln(94/94 + 1).
  EXPECT_EQ(index->idf_of("ie"), 0.6931472f);
  // A word of one capability alone: ln(94/1 + 1).
  EXPECT_EQ(index->idf_of("kanban"), 4.5538769f);
  EXPECT_EQ(index->idf_of("weibull") > index->idf_of("cost"), true);
  for (const auto& [word, idf] : index->idf) {
    EXPECT_GE(idf, 0.6931472f) << word;
    EXPECT_LE(idf, 4.5538769f) << word;
  }

  // Seven word groups per procedure; each key stays whole while its words stand in a group.
  for (const qz::ask::CapabilityEntry& e : index->entries) {
    EXPECT_EQ(e.groups.size(), 7u) << e.key;
    EXPECT_EQ(e.kind, "procedure");
    EXPECT_EQ(e.key.rfind("ie_", 0), 0u);
  }
  const qz::ask::CapabilityEntry* eoq = index->entry_of("ie_eoq");
  ASSERT_NE(eoq, nullptr);
  EXPECT_EQ(eoq->topic, "inventory / EOQ");
  const bool holds_eoq = std::any_of(eoq->groups.begin(), eoq->groups.end(),
                                     [](const qz::ask::WordGroup& g) { return g.words.count("eoq") > 0; });
  EXPECT_TRUE(holds_eoq);

  // The vocabulary is every weighed word once, in byte order.
  EXPECT_EQ(index->vocabulary.size(), index->idf.size());
  EXPECT_TRUE(std::is_sorted(index->vocabulary.begin(), index->vocabulary.end()));
  EXPECT_EQ(std::adjacent_find(index->vocabulary.begin(), index->vocabulary.end()), index->vocabulary.end());

  // Every procedure is listed under its two signatures.
  size_t listed = 0;
  for (const auto& [signature, keys] : index->signatures) listed += keys.size();
  EXPECT_EQ(listed, 2 * 94u);
}

TEST(AskReaderModel, OutsideInputGetsAMessageOrASoundReading) {
  struct Case {
    std::string question;
    std::string outcome;  // empty: any outcome, as long as the response is whole
    std::string message;  // empty: not checked
  };
  std::string deep;
  for (int i = 0; i < 300; ++i) deep += '[';
  deep += '1';
  for (int i = 0; i < 300; ++i) deep += ']';
  std::string many_tokens;
  for (int i = 0; i < 400; ++i) many_tokens += "a ";
  std::string broken = "What is the EOQ with demand \xff\xfe 1200 and \xc3 order cost 100?";
  const std::vector<Case> cases = {
      {std::string(2001, 'x'), "INVALID_INPUT", "The question is longer than 2000 characters."},
      // 2000 characters, each two bytes: the limit counts characters.
      {[] {
         std::string s;
         for (int i = 0; i < 2000; ++i) s += "\xc3\xa9";
         return s;
       }(),
       "", ""},
      {many_tokens, "INVALID_INPUT", "The question is too long to read."},
      {"", "UNRECOGNIZED_FORMAT", "Type a question, e.g. one of the documented examples."},
      {"   \t\n ", "UNRECOGNIZED_FORMAT", "Type a question, e.g. one of the documented examples."},
      {"?!.,;:", "UNRECOGNIZED_FORMAT",
       "No capability of this model matches these words. Search the capabilities or use one of the "
       "documented examples."},
      {"##", "UNRECOGNIZED_FORMAT", ""},
      {"%n %s %x %n", "", ""},
      {std::string("EOQ\x01\x02\x1b[31m with demand\x7f 1200"), "", ""},
      {broken, "", ""},
      {"Economic order quantity with annual demand = 1e999, ordering cost = 100, carrying cost = 6.", "", ""},
      {"EOQ with demand " + std::string(1900, '9') + " and order cost 5", "", ""},
      {"Series system reliability with component reliabilities = " + deep + ".", "", ""},
      {"What is the EOQ ( ( ( ( ( 1, 2 ) ) ) ) [[[[[1]]]]] ((1,2),(3,4))", "", ""},
      {"What is the reliability of -0 and -1e-400 and 1e308 and 0x1F?", "", ""},
  };
  for (const Case& c : cases) {
    const Value response = ie::ask(c.question);
    const std::string written = qz::json::write(response);
    SCOPED_TRACE(c.question.substr(0, 120) + "\n  -> " + written.substr(0, 400));
    ASSERT_TRUE(response.is_object());
    EXPECT_FALSE(text_of(response, "outcome").empty());
    EXPECT_FALSE(text_of(response, "message").empty());
    if (!c.outcome.empty()) {
      EXPECT_EQ(text_of(response, "outcome"), c.outcome);
    }
    if (!c.message.empty()) {
      EXPECT_EQ(text_of(response, "message"), c.message);
    }
    // What the reader writes reads back as JSON (its texts stay valid UTF-8).
    EXPECT_TRUE(qz::json::parse(written).is_ok());
  }
}

TEST(AskReaderModel, NegationWordsKeepEveryReadingFromBeingAnswered) {
  const Value response = ie::ask("What is the reorder point if demand rate is 40 and lead time is 5, not counting safety stock?");
  EXPECT_NE(text_of(response, "outcome"), "SOLVED");
  EXPECT_EQ(response.find("answer"), nullptr);
}

}  // namespace
}  // namespace ie
