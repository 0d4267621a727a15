// The reader index, its cache, the candidate ranking and the capability search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "ask/index_cache.h"
#include "ask/ranking.h"
#include "ask/reader_index.h"
#include "ask/search.h"
#include "ask_test_model.h"
#include "engine_test_util.h"

namespace qz::ask {
namespace {

using test::small_model;

TEST(AskIndex, EmptyModelGivesAnEmptyIndex) {
  ReaderIndex ix = build_reader_index(ModelPack{});
  EXPECT_TRUE(ix.entries.empty() && ix.idf.empty() && ix.vocabulary.empty() && ix.documented.empty() &&
              ix.input_symbols.empty() && ix.name_words.empty() && ix.signatures.empty());
}

TEST(AskIndex, GroupsAndWeights) {
  ReaderIndex ix = build_reader_index(small_model());
  ASSERT_EQ(ix.entries.size(), 3u);
  const CapabilityEntry& eoq = ix.entries[0];
  EXPECT_EQ(eoq.key, "t_eoq");
  EXPECT_EQ(eoq.topic, "inventory / lot sizing");
  ASSERT_EQ(eoq.groups.size(), 7u);
  const float weights[] = {4.0f, 3.5f, 3.0f, 2.0f, 1.5f, 1.0f, 0.7f};
  for (size_t g = 0; g < 7; ++g) EXPECT_EQ(eoq.groups[g].weight, weights[g]);
  // "eoq" stands in the key and keyword groups but counts once: df 1 of N 3 gives ln(4).
  EXPECT_TRUE(eoq.groups[1].words.count("eoq") && eoq.groups[2].words.count("eoq"));
  EXPECT_EQ(ix.idf.at("eoq"), static_cast<float>(std::log(4.0)));
  // "demand" is in two capabilities: ln(3/2 + 1).
  EXPECT_EQ(ix.idf.at("demand"), static_cast<float>(std::log(2.5)));
  // An empty topic reads "other", with its group kept (empty).
  EXPECT_EQ(ix.entries[2].topic, "other");
  EXPECT_EQ(ix.entries[2].groups.size(), 7u);
  EXPECT_TRUE(ix.entries[2].groups[3].words.empty());
  // A name of stop words only.
  EXPECT_TRUE(ix.name_words[2].words.empty());
  EXPECT_EQ(ix.name_words[2].weight, 0.0f);
  EXPECT_EQ(ix.name_words[0].words, (WordList{"economic", "order", "quantity"}));
  EXPECT_TRUE(std::is_sorted(ix.vocabulary.begin(), ix.vocabulary.end()));
  EXPECT_EQ(ix.vocabulary.size(), ix.idf.size());
  EXPECT_TRUE(ix.input_symbols.count("holding_cost"));
}

TEST(AskIndex, Signatures) {
  ReaderIndex ix = build_reader_index(small_model());
  InputSignature three = {{"number", "number"}, {"number", "number"}, {"number", "number"}};
  EXPECT_EQ(ix.signatures.at(three), (std::vector<std::string>{"t_eoq"}));
  InputSignature required = {{"number", "number"}, {"number", "number"}};
  EXPECT_EQ(ix.signatures.at(required), (std::vector<std::string>{"t_safety_stock"}));
  InputSignature all = three;
  all.emplace_back("*", "all");
  EXPECT_EQ(ix.signatures.at(all), (std::vector<std::string>{"t_eoq", "t_safety_stock"}));
  // An empty type reads "number".
  EXPECT_EQ(ix.signatures.at(InputSignature{{"number", "number"}}), (std::vector<std::string>{"t_zz"}));
}

TEST(AskIndex, SipHash13MatchesCPython) {
  // CPython 3.11 hashes bytes with SipHash-1-3; PYTHONHASHSEED=0 makes its key all zero.
  EXPECT_EQ(siphash13("abc"), 13851880170939887858ULL);
  EXPECT_EQ(siphash13("industrial_engineering\xff" "1.0.0\xff"), 12118961064261534031ULL);
  std::string range;
  for (int i = 0; i < 64; ++i) range.push_back(static_cast<char>(i));
  EXPECT_EQ(siphash13(range), 8493894268803903686ULL);
}

TEST(AskIndexCache, FingerprintCoversWhatTheIndexNeeds) {
  const ModelPack base = small_model();
  const uint64_t f = model_fingerprint(base);
  ModelPack m = base;
  m.procedures[0].keywords.push_back("order size");
  m.procedures[0].method = "other";
  m.distribution = "x";
  m.labels["how far"] = {"length", "plain"};
  EXPECT_EQ(model_fingerprint(m), f);
  for (int change = 0; change < 4; ++change) {
    ModelPack c = base;
    if (change == 0) c.procedures[1].name = "Buffer";
    if (change == 1) c.procedures[1].templates.push_back("t");
    if (change == 2) c.procedures[1].inputs.push_back(test::input("z", "z"));
    if (change == 3) c.forms.push_back(json::Value::object());
    EXPECT_NE(model_fingerprint(c), f) << change;
  }
}

TEST(AskIndexCache, SharesOneIndexPerModel) {
  const ModelPack a = small_model();
  SharedIndex first = reader_index(a);
  EXPECT_EQ(reader_index(a).get(), first.get());
  const ModelPack copy = a;  // equal contents, another model
  EXPECT_NE(reader_index(copy).get(), first.get());
}

TEST(AskIndexCache, ChangedContentsGetAnIndexOfTheirOwn) {
  ModelPack m = small_model();
  SharedIndex before = reader_index(m);
  m.procedures[1].name = "Buffer stock";
  SharedIndex after = reader_index(m);
  EXPECT_NE(after.get(), before.get());
  EXPECT_EQ(after->entries[1].name, "Buffer stock");
  m.procedures[1].keywords = {"reserve"};  // not in the fingerprint: the cached index serves
  EXPECT_EQ(reader_index(m).get(), after.get());
}

TEST(AskIndexCache, AModelBuiltWhereAFreedOneLivedIsNotServedItsIndex) {
  std::optional<ModelPack> slot;
  slot.emplace(small_model());
  const ModelPack* address = &*slot;
  SharedIndex old = reader_index(*slot);
  slot.reset();
  ModelPack next = small_model();
  next.procedures[0].keywords = {"batch"};  // same fingerprint, other contents
  slot.emplace(std::move(next));
  ASSERT_EQ(&*slot, address);
  SharedIndex fresh = reader_index(*slot);
  EXPECT_NE(fresh.get(), old.get());
  EXPECT_TRUE(fresh->entries[0].groups[2].words.count("batch"));
}

TEST(AskIndexCache, KeepsTheNewest64) {
  std::vector<ModelPack> models(kIndexCacheCapacity + 1, small_model());
  SharedIndex first = reader_index(models[0]);
  for (size_t i = 1; i < models.size(); ++i) reader_index(models[i]);
  EXPECT_EQ(reader_index_cache_size(), kIndexCacheCapacity);
  // The evicted index stays readable by its holder, and a new one is built for its model.
  EXPECT_EQ(first->entries.size(), 3u);
  EXPECT_NE(reader_index(models[0]).get(), first.get());
  EXPECT_EQ(reader_index(models[64]).get(), reader_index(models[64]).get());
}

TEST(AskIndexCache, ABrokenCacheBuildsEveryTime) {
  EXPECT_EXIT(
      {
        const ModelPack m = small_model();
        const size_t size = reader_index_cache_size();
        reader_index_cache_break();
        bool fresh = reader_index(m).get() != reader_index(m).get();
        std::exit(fresh && reader_index_cache_size() == size ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

std::vector<std::string> ranked_keys(const ReaderIndex& ix, std::vector<std::string> words) {
  std::vector<QueryWord> q;
  for (std::string& w : words) q.push_back({WordChoice{std::move(w), 1.0f}});
  std::vector<std::string> out;
  for (const RankedCandidate& c : rank_candidates(ix, q)) out.push_back(ix.entries[c.entry].key);
  return out;
}

TEST(AskRanking, ScoresAndOrder) {
  ReaderIndex ix = build_reader_index(small_model());
  EXPECT_TRUE(ranked_keys(ix, {"zebra"}).empty());
  EXPECT_EQ(ranked_keys(ix, {"eoq"}), (std::vector<std::string>{"t_eoq"}));
  // "stock": both in a name (4.0) and "safety" only in one.
  EXPECT_EQ(ranked_keys(ix, {"stock"}).front(), "t_safety_stock");
  // A word in two groups counts once with the larger weight; a covered name adds exactly 4.
  std::vector<RankedCandidate> r = rank_candidates(ix, {{WordChoice{"economic", 1.0f}}, {WordChoice{"order", 1.0f}},
                                                        {WordChoice{"quantity", 1.0f}}});
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r[0].entry, 0u);
  const float overlap = 4.0f * ix.idf.at("economic") + 4.0f * ix.idf.at("order") + 4.0f * ix.idf.at("quantity");
  EXPECT_FLOAT_EQ(r[0].score, overlap + 4.0f);
  // Choices below 1.0 give no name bonus.
  std::vector<RankedCandidate> weak = rank_candidates(ix, {{WordChoice{"economic", 0.7f}}});
  EXPECT_FLOAT_EQ(weak[0].score, 4.0f * 0.7f * ix.idf.at("economic"));
}

TEST(AskRanking, EqualScoresInKeyOrder) {
  ModelPack m;
  for (const char* key : {"ab_x", "ab", "b"}) {
    ProcedureRecord p;
    p.key = key;
    p.name = "Same words";
    m.procedures.push_back(p);
  }
  ReaderIndex ix = build_reader_index(m);
  EXPECT_EQ(ranked_keys(ix, {"same"}), (std::vector<std::string>{"ab", "ab_x", "b"}));
}

TEST(AskSearch, Hits) {
  const ModelPack m = small_model();
  EXPECT_EQ(search_capabilities(m, "", 60), "[]");
  EXPECT_EQ(search_capabilities(m, "the ", 60), "[]");
  EXPECT_EQ(search_capabilities(m, "anything", 0), "[]");
  json::Value hits = qz::test::J(search_capabilities(m, "t eoq", 60));
  ASSERT_GE(hits.items().size(), 1u);
  EXPECT_EQ(hits.items()[0].find("key")->text(), "t_eoq");
  // A misspelt word of 7 or more characters, two letters wrong.
  json::Value typo = qz::test::J(search_capabilities(m, "ecanomik ", 1));
  ASSERT_EQ(typo.items().size(), 1u);
  EXPECT_EQ(typo.items()[0].find("key")->text(), "t_eoq");
  // The word being typed matches by prefix.
  json::Value typing = qz::test::J(search_capabilities(m, "safe", 60));
  ASSERT_FALSE(typing.items().empty());
  EXPECT_EQ(typing.items()[0].find("key")->text(), "t_safety_stock");
  const json::Value& hit = typing.items()[0];
  std::vector<std::string> keys;
  for (const json::Member& mem : hit.members()) keys.push_back(mem.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"key", "name", "kind", "topic", "score", "snippet"}));
}

// Everyday terms are the search's words alone: a word only a term holds finds its capability, a
// term said whole leads over a capability that shares one of its words in its name, a term's word
// said alone counts for nothing, and the question reader's words and rarities stay the model's.
TEST(AskSearch, EverydayTerms) {
  ModelPack m = small_model();
  m.procedures[1].everyday_terms = {"cushion"};
  m.procedures[2].everyday_terms = {"standing order"};
  auto first_key = [&](const char* query) {
    json::Value hits = qz::test::J(search_capabilities(m, query, 60));
    return hits.items().empty() ? std::string("nothing") : hits.items()[0].find("key")->text();
  };
  EXPECT_EQ(first_key("cushion "), "t_safety_stock");
  EXPECT_EQ(first_key("standing order "), "t_zz");  // "order" is a word of t_eoq's name
  EXPECT_EQ(first_key("order "), "t_eoq");
  EXPECT_EQ(first_key("standing "), "nothing");
  const ReaderIndex ix = build_reader_index(m);
  EXPECT_EQ(ix.idf.count("cushion"), 0u);
  EXPECT_TRUE(std::binary_search(ix.search_vocabulary.begin(), ix.search_vocabulary.end(), "cushion"));
  EXPECT_EQ(ix.vocabulary, build_reader_index(small_model()).vocabulary);
}

TEST(AskSearch, MatchVocabulary) {
  WordList vocab = {"ab", "abc", "abcd", "abd", "order", "orders"};
  QueryWord two = match_vocabulary(vocab, "ab", false);
  EXPECT_EQ(two.size(), 1u);
  QueryWord typed = match_vocabulary(vocab, "ab", true);
  EXPECT_EQ(typed.size(), 4u);
  EXPECT_EQ(typed[0].word, "ab");
  EXPECT_EQ(typed[1].weight, 0.85f);
  QueryWord three = match_vocabulary(vocab, "abc", false);
  ASSERT_EQ(three.size(), 2u);
  EXPECT_EQ(three[1].weight, 0.7f);
  QueryWord typo = match_vocabulary(vocab, "ordr", false);
  ASSERT_EQ(typo.size(), 1u);
  EXPECT_EQ(typo[0].word, "order");
  EXPECT_EQ(typo[0].weight, 0.65f);
}

TEST(AskSearch, SnippetIsCutAt160Characters) {
  ModelPack m = small_model();
  m.procedures[1].templates = {"safety " + std::string(153, 'x')};  // 160 characters
  json::Value whole = qz::test::J(search_capabilities(m, "safety ", 1));
  EXPECT_EQ(whole.items()[0].find("snippet")->text().size(), 160u);
  m = small_model();  // a new model: the cached index of the first knows only its template count
  m.procedures[1].templates = {"safety " + std::string(154, 'x')};
  json::Value cut = qz::test::J(search_capabilities(m, "safety ", 1));
  EXPECT_EQ(cut.items()[0].find("snippet")->text(), "safety " + std::string(153, 'x') + "\u2026");
}

}  // namespace
}  // namespace qz::ask
