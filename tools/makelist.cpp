// makelist: turns a plain word list (one word a line) into a scrambled .vlm list file.
//   makelist <words.txt> <list.vlm>
// Words must be 1 to 12 capital letters A to Z; blank lines are passed over. The words are
// written in ascending order, the order in which the game's list box holds them.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/atomicfile.h"
#include "wordlists/listfile.h"

namespace {

constexpr std::size_t kLongestWord = 12;

bool isWord(const std::string& word) {
  return !word.empty() && word.size() <= kLongestWord &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: makelist <words.txt> <list.vlm>\n");
    return 2;
  }
  const auto text = atomicfile::read(argv[1]);
  if (!text) {
    std::fprintf(stderr, "makelist: cannot read %s\n", argv[1]);
    return 1;
  }

  std::vector<std::string> words;
  std::size_t lineNo = 0;
  std::size_t start = 0;
  while (start < text->size()) {
    std::size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(start, end - start);
    start = end + 1;
    ++lineNo;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.pop_back();
    if (line.empty()) continue;
    if (!isWord(line)) {
      std::fprintf(stderr, "%s:%zu: \"%s\" is not 1 to 12 capital letters\n", argv[1], lineNo,
                   line.c_str());
      return 1;
    }
    words.push_back(line);
  }
  if (words.size() > static_cast<std::size_t>(listfile::kMaxWords)) {
    std::fprintf(stderr, "%s: more than %d words\n", argv[1], listfile::kMaxWords);
    return 1;
  }
  std::sort(words.begin(), words.end());

  if (!atomicfile::write(argv[2], listfile::encodeListFile(words))) {
    std::fprintf(stderr, "makelist: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
