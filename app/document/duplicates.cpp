// SPDX-License-Identifier: MIT
#include "app/document/duplicates.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <numeric>
#include <set>
#include <unordered_map>
#include <utility>

#include "app/document/contact_import.h"
#include "app/files/text_codec.h"

namespace orv::doc {

using namespace orv::files;

namespace {

// A number with fewer digits is an extension or a short code, which
// different people share.
constexpr std::size_t fewest_phone_digits = 7;
// What is left of a number once the country code or the trunk prefix is
// set aside, as far as one can tell without knowing the country.
constexpr std::size_t national_digits = 9;

// Letters that no decomposition takes apart, as a person types them
// without the accent.
const char* Plain(char32_t c) {
    switch (c) {
        case U'ø': return "o";
        case U'ł': return "l";
        case U'đ': return "d";
        case U'æ': return "ae";
        case U'œ': return "oe";
        case U'ß': return "ss";
        case U'þ': return "th";
        case U'ı': return "i";
        default: return nullptr;
    }
}

bool IsMark(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// The digits of a number written with its country code ("+44 ..." or, as
// many countries dial it, "0044 ..."), without the 00; empty for another.
std::string InternationalDigits(std::string_view number) {
    const std::string digits = PhoneDigits(number);
    const std::size_t first = number.find_first_of("+0123456789");
    if (first != std::string_view::npos && number[first] == '+') return digits;
    if (digits.size() > 2 && digits[0] == '0' && digits[1] == '0') return digits.substr(2);
    return {};
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

class UnionFind {
public:
    explicit UnionFind(std::size_t size) : m_parent(size) { std::iota(m_parent.begin(), m_parent.end(), 0); }
    std::size_t Root(std::size_t i) {
        while (m_parent[i] != i) i = m_parent[i] = m_parent[m_parent[i]];
        return i;
    }
    // The smaller index stays the root, so that a group's root is its first contact.
    void Join(std::size_t a, std::size_t b) {
        a = Root(a);
        b = Root(b);
        if (a == b) return;
        if (b < a) std::swap(a, b);
        m_parent[b] = a;
    }

private:
    std::vector<std::size_t> m_parent;
};

// Every sign of every contact goes through here: the first contact with a
// key is remembered, and each later one is joined to it.
class SignIndex {
public:
    // The texts a sign is shown with stay in the book while the index lives.
    explicit SignIndex(std::size_t contacts) : m_groups(contacts) {
        m_first.reserve(4 * contacts);
        m_national.reserve(contacts);
        m_international.reserve(contacts);
    }

    // The contact at `index` has the sign, whose comparable form is `key`.
    // `text` is how the sign is shown.
    void Add(std::size_t index, DuplicateSign::Kind kind, std::string key, std::string_view text) {
        key.insert(key.begin(), static_cast<char>('0' + kind));
        const auto [entry, fresh] = m_first.try_emplace(std::move(key), Entry{index, text, false});
        if (!fresh) Meet(entry->second, index, kind);
    }
    // A phone number: the same digits, or the same last nine when only one
    // of the two has its country code.
    void AddPhone(std::size_t index, std::string_view number) {
        const std::string international_digits = InternationalDigits(number);
        const bool international = !international_digits.empty();
        const std::string digits = international ? international_digits : PhoneDigits(number);
        if (digits.size() < fewest_phone_digits) return;
        Add(index, DuplicateSign::Phone, digits, number);
        if (digits.size() < national_digits) return;
        const std::string last = digits.substr(digits.size() - national_digits);
        auto& mine = international ? m_international : m_national;
        auto& other = international ? m_national : m_international;
        if (const auto found = other.find(last); found != other.end()) Meet(found->second, index, DuplicateSign::Phone);
        mine.try_emplace(last, Entry{index, number, false});
    }

    // A text made here, to show a sign with, kept while the index lives.
    std::string_view Keep(orv::Bytes text) { return m_made.emplace_back(std::move(text)); }

    std::vector<DuplicateGroup> Groups(const std::vector<quint32>& keys) {
        std::vector<std::size_t> size(keys.size(), 0);
        for (std::size_t i = 0; i < keys.size(); ++i) ++size[m_groups.Root(i)];
        std::vector<std::size_t> groupOf(keys.size(), SIZE_MAX);
        std::vector<DuplicateGroup> groups;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::size_t root = m_groups.Root(i);
            if (size[root] < 2) continue;
            if (groupOf[root] == SIZE_MAX) {
                groupOf[root] = groups.size();
                groups.emplace_back();
            }
            groups[groupOf[root]].keys.push_back(keys[i]);
        }
        for (auto& [index, sign] : m_signs) {
            std::vector<DuplicateSign>& signs = groups[groupOf[m_groups.Root(index)]].signs;
            if (std::find(signs.begin(), signs.end(), sign) == signs.end()) signs.push_back(std::move(sign));
        }
        return groups;
    }

private:
    struct Entry {
        std::size_t first;
        std::string_view text;
        bool shown;  // its sign is one of the group's already
    };

    void Meet(Entry& entry, std::size_t index, DuplicateSign::Kind kind) {
        if (entry.first == index) return;  // the contact's own sign twice
        m_groups.Join(entry.first, index);
        if (entry.shown) return;
        entry.shown = true;
        m_signs.emplace_back(entry.first, DuplicateSign{kind, orv::Bytes(entry.text)});
    }

    UnionFind m_groups;
    std::unordered_map<std::string, Entry> m_first;
    std::unordered_map<std::string, Entry> m_national, m_international;  // by the last nine digits
    std::vector<std::pair<std::size_t, DuplicateSign>> m_signs;
    std::deque<orv::Bytes> m_made;  // by a contact of the group
};

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

void AddSigns(SignIndex& index, std::size_t i, const orv::Contact& contact) {
    if (!contact.m_uid.empty()) index.Add(i, DuplicateSign::Uid, contact.m_uid, contact.m_uid);
    const auto email = [&](const orv::Bytes& address) {
        const QString folded = FoldedEmail(address);
        if (!folded.isEmpty()) index.Add(i, DuplicateSign::Email, Utf8(folded), address);
    };
    email(contact.m_email);
    for (const orv::EmailAddress& more : contact.m_emails) email(more.m_address);
    for (const orv::Phone& phone : contact.m_phones) index.AddPhone(i, phone.m_number);

    // "first last", or the one of them there is, as the contact holds it.
    const bool both = !contact.m_first.empty() && !contact.m_last.empty();
    const std::string_view parts = both                      ? index.Keep(contact.m_first + ' ' + contact.m_last)
                                   : contact.m_first.empty() ? std::string_view(contact.m_last)
                                                             : std::string_view(contact.m_first);
    const QString name = FoldedName(parts);
    if (!name.isEmpty()) index.Add(i, DuplicateSign::Name, Utf8(name), parts);
    const orv::Bytes& formatted = contact.card().m_formatted_name;
    const QString fn = FoldedName(formatted);
    if (!fn.isEmpty() && fn != name) index.Add(i, DuplicateSign::Name, Utf8(fn), formatted);
}

}  // namespace

QString FoldedEmail(std::string_view address) {
    if (IsAscii(address)) return QString::fromLatin1(address.data(), qsizetype(address.size())).trimmed().toLower();
    return BytesToDisplay(address).trimmed().toCaseFolded();
}

QString FoldedName(std::string_view name) {
    // Most names are ASCII, which needs neither decoding nor decomposition.
    if (IsAscii(name)) return QString::fromLatin1(name.data(), qsizetype(name.size())).toLower().simplified();
    const QString decomposed = BytesToDisplay(name).normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString folded;
    folded.reserve(decomposed.size());
    for (const char32_t c : decomposed.toUcs4()) {
        if (IsMark(c)) continue;
        if (const char* plain = Plain(c))
            folded += QLatin1String(plain);
        else
            folded += QString::fromUcs4(&c, 1);
    }
    return folded.simplified();
}

std::string PhoneDigits(std::string_view number) {
    std::string digits;
    for (const char c : number)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

std::vector<DuplicateGroup> FindDuplicates(const orv::ContactBook& book) {
    std::vector<quint32> keys;
    keys.reserve(book.size());
    SignIndex index(book.size());
    for (const auto& [key, contact] : book) {
        AddSigns(index, keys.size(), contact);
        keys.push_back(key);
    }
    return index.Groups(keys);
}

std::size_t LookAlikeCount(const orv::ContactBook& book, const std::vector<quint32>& added) {
    const std::set<quint32> news(added.begin(), added.end());
    std::size_t count = 0;
    for (const DuplicateGroup& group : FindDuplicates(book)) {
        std::size_t mine = 0;
        for (const quint32 key : group.keys) mine += news.count(key);
        if (mine < group.keys.size()) count += mine;
    }
    return count;
}

QString LookAlikeText(std::size_t count) {
    if (count == 0) return {};
    if (count == 1)
        return QCoreApplication::translate("Document",
                                           "1 of them looks like a contact you had: Edit > Find Duplicates");
    return QCoreApplication::translate("Document", "%1 of them look like contacts you had: Edit > Find Duplicates")
        .arg(count);
}

QString ImportedWithLookAlikes(std::size_t count, std::size_t lookAlikes) {
    const QString imported = ImportedText(count);
    return lookAlikes == 0 ? imported : imported + QStringLiteral("; ") + LookAlikeText(lookAlikes);
}

QString SignText(const DuplicateSign& sign) {
    static const char* const kinds[] = {"UID", "e-mail", "phone", "name"};
    return QLatin1String(kinds[sign.kind]) + QLatin1Char(' ') + BytesToDisplay(sign.value);
}

}  // namespace orv::doc
