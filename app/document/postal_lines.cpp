// SPDX-License-Identifier: MIT
#include "app/document/postal_lines.h"

#include <initializer_list>

#include "app/files/text_codec.h"

namespace orv::doc {

using orv::files::BytesToDisplay;

namespace {

// Picks the order PostalLines puts the parts in. The country is not part of a layout: it is
// appended after the switch for all of them.
enum class Layout {
    CodeTown,       // "10115 Berlin": most of Europe, and the default
    CodeTownState,  // "20121 Milano MI": Italy
    TownStateCode,  // "Springfield, IL 62704": US, Canada, Australia
    TownCodeLines,  // town, county, postcode on lines of their own: UK
    Japan,          // "100-0001", prefecture and town, street
};

struct CountryLayout {
    // Must be stored case-folded: LayoutOf folds only the address's country, so an entry "USA"
    // would never match.
    std::initializer_list<const char*> names;  // case does not count
    Layout layout;
};

const CountryLayout kCountries[] = {
    {{"us", "usa", "united states", "united states of america"}, Layout::TownStateCode},
    {{"ca", "canada"}, Layout::TownStateCode},
    {{"au", "australia"}, Layout::TownStateCode},
    {{"gb", "uk", "united kingdom", "great britain", "england", "scotland", "wales"}, Layout::TownCodeLines},
    {{"ie", "ireland"}, Layout::TownCodeLines},
    {{"jp", "japan", "\u65e5\u672c"}, Layout::Japan},
    {{"it", "italy", "italia"}, Layout::CodeTownState},
};

// Compares the whole name after trimming and folding: " USA " becomes "usa" and gives
// TownStateCode, while "U.S.A." matches nothing and falls to the default, as an empty country
// does.
Layout LayoutOf(const QString& country) {
    const QString name = country.trimmed().toCaseFolded();
    for (const CountryLayout& each : kCountries)
        for (const char* known : each.names)
            if (name == QString::fromUtf8(known)) return each.layout;
    return Layout::CodeTown;
}

// Puts the separator in only when both sides have text, so a missing part leaves no stray comma or
// space. Two empty sides give an empty string, which PostalLines drops later.
QString Join(const QString& a, const char* between, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() ? b : a;
    return a + QString::fromUtf8(between) + b;
}

}  // namespace

QStringList PostalLines(const orv::Address& address) {
    const QString box = BytesToDisplay(address.po_box);
    const QString street = Join(BytesToDisplay(address.name_or_number), " ", BytesToDisplay(address.street));
    const QString town = BytesToDisplay(address.town);
    const QString state = BytesToDisplay(address.state);
    const QString code = BytesToDisplay(address.code);
    const QString country = BytesToDisplay(address.country);
    QStringList lines;
    switch (LayoutOf(country)) {
        case Layout::CodeTown: lines << box << street << Join(code, " ", town) << state; break;
        case Layout::CodeTownState: lines << box << street << Join(Join(code, " ", town), " ", state); break;
        // With "Springfield", "IL" and "62704" the inner Join gives "IL 62704" and the outer one
        // "Springfield, IL 62704"; without a state it is "Springfield, 62704".
        case Layout::TownStateCode: lines << box << street << Join(town, ", ", Join(state, " ", code)); break;
        case Layout::TownCodeLines: lines << box << street << town << state << code; break;
        case Layout::Japan:
            // Without the postal mark, which few fonts but Japanese ones draw.
            lines << code << Join(state, " ", town) << street << box;
            break;
    }
    lines << country;
    // An empty QString equals a null one, so this removes every empty line, whichever part it came
    // from. The cases above can therefore add parts without testing them.
    lines.removeAll(QString());
    return lines;
}

QString PostalQuery(const orv::Address& address) {
    // Works on a copy, so the caller's address keeps its box.
    orv::Address place = address;
    place.po_box.clear();  // a map finds no box
    return PostalLines(place).join(QStringLiteral(", "));
}

}  // namespace orv::doc
