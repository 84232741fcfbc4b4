// Makes the dictionary and the crossword levels.

#include "common/Files.h"
#include "common/Text.h"
#include "words/Levels.h"

namespace lumi::content {
namespace {

/// The event modes take their answers from the themes, and open the dictionary on them too.
void CheckThemesAreDefined(const std::filesystem::path& folder, const Dictionary& dictionary) {
    for (const auto& file : ListFiles(folder, ".txt")) {
        for (const auto& line : ReadAsset(file)) {
            const bool isTitle = line.text.starts_with('[');
            for (const auto& word : Split(Upper(line.text))) {
                // Titles open with '[' and are skipped; any other word, raised to upper case for
                // the lookup, must have an entry in the dictionary.
                if (!isTitle && !dictionary.contains(word)) {
                    line.Fail("{} needs a definition in words/definitions.txt", word);
                }
            }
        }
    }
}

// The order matters: the themes are checked before the dictionary is written, the vocabulary is
// built from both lexicon and dictionary, and the levels pass through CheckLevels before
// WriteLevels gets them.
void MakeWords(const Folders& folders) {
    const Lexicon lexicon(folders.assets);
    const Dictionary dictionary = BuildDictionary(lexicon, folders.assets);
    CheckThemesAreDefined(folders.assets / "themes", dictionary);
    WriteDictionary(dictionary, folders.data / "db/config.db");
    ShipLicence(folders, "scowl");
    ShipLicence(folders, "wordnet-base");

    const Vocabulary vocabulary(lexicon, dictionary, folders.assets);
    const Levels levels = MakeLevels(vocabulary, lexicon, folders.assets);
    CheckLevels(levels, vocabulary);
    WriteLevels(levels, folders);
}

}  // namespace
}  // namespace lumi::content

// RunMaker gets MakeWords as a callback, and its result becomes the exit code.
int main(int argc, char** argv) {
    return lumi::content::RunMaker(argc, argv, lumi::content::MakeWords);
}
