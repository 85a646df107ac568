// SPDX-License-Identifier: MIT
#include "interchange/person_name.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "interchange/ascii.h"

namespace orv::interchange {

namespace {

// Takes a name apart in stages, working on views into the caller's text that are copied only when
// a part is joined. Suffixes set off by commas are peeled from the end first, so that a comma
// still left can only mean the last name comes first. What remains is cut into words, and prefixes
// and suffixes are taken from the two ends before the words between are shared out as given,
// additional and family names. Text that fits neither order comes back whole in `formatted`, with
// the other parts empty.
bool is_space(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

// The words are views into `text`, so they last only as long as its characters do. A run of blanks
// separates like a single one, and no empty word is returned.
std::vector<std::string_view> words_of(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < text.size();) {
        while (i < text.size() && is_space(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !is_space(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

bool is_one_of(std::string_view word, std::initializer_list<std::string_view> list) {
    for (const std::string_view known : list)
        if (iequals(word, known)) return true;
    return false;
}

// The whole word is compared, dot included, which is why "Dr" and "Dr." are both listed.
bool is_prefix(std::string_view word) {
    return is_one_of(word, {"Dr", "Dr.", "Prof", "Prof.", "Mr", "Mr.", "Mrs", "Mrs.", "Ms", "Ms.", "Mx", "Mx.", "Miss",
                            "Sir", "Dame", "Rev", "Rev."});
}

bool is_suffix(std::string_view word) {
    return is_one_of(word, {"Jr", "Jr.", "Sr", "Sr.", "II", "III", "IV", "PhD", "Ph.D.", "MD", "M.D.", "Esq", "Esq.",
                            "MBA", "MSc", "M.Sc.", "BSc", "B.Sc."});
}

// A word that joins the last name after it, when written in lower case.
bool is_particle(std::string_view word) {
    static constexpr std::string_view particles[] = {"van", "von", "der", "den", "de",  "da",  "del", "della",
                                                     "di",  "du",  "la",  "le",  "ten", "ter", "dos", "das",
                                                     "do",  "bin", "ibn", "al",  "el",  "zu",  "y"};
    // Compared exactly, unlike the prefixes and suffixes: "van" joins the last name, while "Van"
    // in the middle of a name counts as an additional name.
    for (const std::string_view particle : particles)
        if (word == particle) return true;
    return false;
}

// Joins the half-open range [from, to); an empty range gives an empty text.
Bytes joined(const std::vector<std::string_view>& words, std::size_t from, std::size_t to, std::string_view gap) {
    Bytes text;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) text += gap;
        text += words[i];
    }
    return text;
}

// "Ann Marie" of "Lee, Ann Marie": the first name, then middle names.
void given_and_middle(const std::vector<std::string_view>& words, std::size_t from, std::size_t to, NameParts& parts) {
    // "Lee," has no words after its comma, so the given name stays empty and the family name
    // stands alone.
    if (from >= to) return;
    parts.given = words[from];
    parts.additional = joined(words, from + 1, to, ", ");
}

}  // namespace

NameParts split_person_name(std::string_view name) {
    NameParts parts;
    name = trimmed(name);
    if (name.empty()) return parts;
    const std::string_view whole = name;

    // Suffixes after commas at the end: "Ann Lee, PhD", "Lee, Ann, Jr.".
    std::vector<std::vector<std::string_view>> tails;  // from the last
    // Each round drops one comma group made up wholly of suffixes. "Lee, Ann, Jr." loses "Jr." and
    // then stops at "Ann", leaving "Lee, Ann" with the one comma that marks the order.
    for (std::size_t comma = name.rfind(','); comma != std::string_view::npos; comma = name.rfind(',')) {
        std::vector<std::string_view> tail = words_of(name.substr(comma + 1));
        // An empty tail must stop the loop too, or a closing comma would pass as a group of
        // suffixes.
        bool all = !tail.empty();
        for (const std::string_view word : tail) all = all && is_suffix(word);
        if (!all) break;
        tails.push_back(std::move(tail));
        name = trimmed(name.substr(0, comma));
    }
    const bool comma_before_suffixes = !tails.empty();
    std::vector<std::string_view> trailing;  // the suffixes after the name's own
    // The groups were collected from the last to the first, so walking them backwards restores the
    // written order: "Ann Lee, Jr., PhD" gives Jr., then PhD.
    for (auto tail = tails.rbegin(); tail != tails.rend(); ++tail)
        trailing.insert(trailing.end(), tail->begin(), tail->end());

    const std::size_t comma = name.find(',');
    // Uses `whole` because `name` may have lost its suffixes by now: "A, B, C, PhD" is returned
    // with its PhD.
    const auto as_it_stands = [whole] {
        NameParts formatted_only;
        formatted_only.formatted = Bytes(whole);
        return formatted_only;
    };
    if (words_of(name).empty() ||
        (comma != std::string_view::npos && name.find(',', comma + 1) != std::string_view::npos))
        return as_it_stands();
    std::vector<std::string_view> words;
    if (comma != std::string_view::npos) {
        // "Lee, Dr. Ann Marie": the last name, then the others.
        const std::vector<std::string_view> family = words_of(name.substr(0, comma));
        parts.family = joined(family, 0, family.size(), " ");
        words = words_of(name.substr(comma + 1));
        std::size_t first = 0;
        while (first + 1 < words.size() && is_prefix(words[first])) ++first;
        parts.prefixes = joined(words, 0, first, ", ");
        // At least one word stays as the given name. In "Lee, Ann Jr." the tail "Ann Jr." is not
        // all suffixes, so "Jr." is taken off here instead.
        std::size_t end = words.size();
        while (end > first + 1 && is_suffix(words[end - 1])) --end;
        std::vector<std::string_view> suffixes(words.begin() + static_cast<std::ptrdiff_t>(end), words.end());
        suffixes.insert(suffixes.end(), trailing.begin(), trailing.end());
        parts.suffixes = joined(suffixes, 0, suffixes.size(), ", ");
        given_and_middle(words, first, end, parts);
    } else {
        words = words_of(name);
        std::size_t first = 0;
        while (first + 1 < words.size() && is_prefix(words[first])) ++first;
        // Two words must remain after the prefixes, so "Ann Lee MD" gives up its MD while "Ann MD"
        // keeps it as the last name.
        std::size_t end = words.size();
        while (end > first + 2 && is_suffix(words[end - 1])) --end;
        std::vector<std::string_view> suffixes(words.begin() + static_cast<std::ptrdiff_t>(end), words.end());
        suffixes.insert(suffixes.end(), trailing.begin(), trailing.end());
        parts.suffixes = joined(suffixes, 0, suffixes.size(), ", ");
        parts.prefixes = joined(words, 0, first, ", ");
        if (end - first == 1) {
            // "Cher", but "Dr. Lee".
            (first > 0 ? parts.family : parts.given) = words[first];
        } else {
            // Starts at the last word and moves left over particles, stopping at `first + 1` so
            // that a given name is left. For "Oscar de la Hoya" it goes from 3 to 1, making the
            // family name "de la Hoya".
            std::size_t family = end - 1;
            while (family > first + 1 && is_particle(words[family - 1])) --family;
            parts.family = joined(words, family, end, " ");
            given_and_middle(words, first, family, parts);
        }
    }
    // ", Jr." or "," name no one.
    if (parts.given.empty() && parts.family.empty()) return as_it_stands();
    parts.formatted = formatted_name(parts, comma_before_suffixes);
    return parts;
}

}  // namespace orv::interchange
