// The prompt band of games without messages of their own: which texts each code writes, and where.
#include "prompt_catalogue.h"

using namespace prompt_catalogue;

namespace {

const std::vector<PromptCase>& cases() {
  static const std::vector<PromptCase> all = {
      {"GinDemo", GAME_GIN, MODE_DEMO, nullptr, 1, {kDemo1, kDemo2}},
      {"GinTrue", GAME_GIN, MODE_TRUE, nullptr, 1, {}},
  };
  return all;
}

class PromptOfOtherGames : public PromptCatalogueTest {};

TEST_P(PromptOfOtherGames, WritesTheMessage) {
  check();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PromptOfOtherGames, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
