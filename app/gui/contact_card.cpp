// SPDX-License-Identifier: MIT
#include "app/gui/contact_card.h"

#include "app/document/contact_groups.h"
#include "app/document/kind_text.h"
#include "app/document/postal_lines.h"
#include "app/document/upcoming_events.h"
#include "app/files/text_codec.h"
#include "app/gui/days_to_go.h"
#include "interchange/names.h"
#include "model/contact.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <array>
#include <cstdlib>

using namespace orv::doc;
using orv::files::BytesToDisplay;

namespace orv::gui {

namespace {

const QUrl kPictureUrl(QStringLiteral("orv-card:picture"));

QString Html(const QString& text) {
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html;
}

QString Html(std::string_view bytes) { return Html(BytesToDisplay(bytes)); }

QString Link(const QString& href, const QString& text) {
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(href.toHtmlEscaped(), Html(text));
}

// A line of a section: the text, and its kind in brackets.
QString WithKind(const QString& html, std::string_view kind) {
    const QString caption = KindToDisplay(kind);
    return caption.isEmpty() ? html : html + QStringLiteral(" <small>(%1)</small>").arg(Html(caption));
}

// A tel: link keeps the digits and the leading plus a dialler takes.
QString TelUri(const QString& number) {
    QString digits;
    for (const QChar c : number)
        if (c.isDigit() || (c == QLatin1Char('+') && digits.isEmpty())) digits += c;
    return QStringLiteral("tel:") + (digits.isEmpty() ? number.simplified() : digits);
}

// A web address as typed ("example.org") opens as the browser would take it.
QString WebUri(const QString& url) {
    return url.contains(QLatin1String("://")) ? url : QStringLiteral("https://") + url;
}

// The colour of a contact's disc, from its name, so that it stays the same.
QColor DiscColour(const QString& name) {
    static const std::array<QRgb, 8> colours = {0x3b7dd8, 0xd8573b, 0x2f9e6a, 0x8e5bd6,
                                                0xc2913a, 0x3a9fb0, 0xc24f86, 0x6b7a8f};
    return QColor(colours[qHash(name) % colours.size()]);
}

QString DateText(QDate date, bool withYear) {
    const QLocale locale;
    return withYear ? locale.toString(date, QStringLiteral("d MMMM yyyy"))
                    : locale.toString(date, QStringLiteral("d MMMM"));
}

}  // namespace

CContactCard::CContactCard(QWidget* parent)
    : QWidget(parent), m_pText(new QTextBrowser(this)),
      m_open([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("contactCard"));
    m_pText->setObjectName(QStringLiteral("cardText"));
    m_pText->setAccessibleName(QCoreApplication::translate("ContactCard", "Contact card"));
    m_pText->setOpenLinks(false);
    m_pText->setFrameShape(QFrame::NoFrame);
    m_pText->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(m_pText, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { m_open(url); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pText);
    setMinimumWidth(180);
    ShowContact(nullptr);
}

void CContactCard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Showing the text polishes it anew, which comes back here.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) && !m_showing) SetHtml(m_html);
}

void CContactCard::SetHtml(const QString& html) {
    m_html = html;
    const QScopedValueRollback showing(m_showing, true);
    // A dark style sheet leaves the palette's link colour dark blue: links
    // then take a light one that reads on the background.
    const QPalette& palette = m_pText->palette();
    QColor link = palette.color(QPalette::Link);
    const QColor base = palette.color(QPalette::Base);
    if (std::abs(link.lightness() - base.lightness()) < 110)
        link = base.lightness() < 128 ? QColor(0x8a, 0xb4, 0xf8) : QColor(0x1a, 0x56, 0xc4);
    m_pText->document()->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(link.name()));
    m_pText->setHtml(html);
}

QImage CContactCard::Picture(const orv::Contact& contact) {
    const qreal ratio = devicePixelRatioF();
    const int side = int(kPictureSide * ratio);
    const orv::Photo& photo = contact.card().m_photo;
    if (!photo.m_data.empty()) {
        if (photo.m_data != m_photoBytes) {
            m_photoBytes = photo.m_data;
            m_photo = QImage::fromData(reinterpret_cast<const uchar*>(m_photoBytes.data()), int(m_photoBytes.size()));
            if (!m_photo.isNull()) m_photo = m_photo.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        if (!m_photo.isNull() && m_photo.width() <= side && m_photo.height() <= side &&
            (m_photo.width() == side || m_photo.height() == side)) {
            QImage shown = m_photo;
            shown.setDevicePixelRatio(ratio);
            return shown;
        }
    }
    // No photo here (none, a web address, an image Qt cannot read): the initials.
    QImage disc(side, side, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    const QString initials = BytesToDisplay(interchange::initials(contact)).toUpper();
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(DiscColour(BytesToDisplay(interchange::derived_full_name(contact))));
    painter.drawEllipse(QRectF(0, 0, side, side));
    QFont font = this->font();
    font.setPixelSize(side * 2 / 5);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, initials.isEmpty() ? QStringLiteral("?") : initials);
    painter.end();
    disc.setDevicePixelRatio(ratio);
    return disc;
}

void CContactCard::ShowContact(const orv::Contact* contact, QDate today) {
    QTextDocument* document = m_pText->document();
    if (!contact) {
        SetHtml(QStringLiteral("<p><i>%1</i></p>")
                    .arg(Html(QCoreApplication::translate("ContactCard", "No contact selected"))));
        return;
    }
    const orv::CardFields& card = contact->card();
    document->addResource(QTextDocument::ImageResource, kPictureUrl, Picture(*contact));

    QString html;
    const auto section = [&html](const QString& title, const QStringList& lines) {
        if (lines.isEmpty()) return;
        html += QStringLiteral("<h4 style=\"margin-top:10px; margin-bottom:2px\">%1</h4>").arg(Html(title));
        html += lines.join(QStringLiteral("<br>"));
    };

    // The head: picture, name, nicknames, title and organisation.
    orv::Bytes name = interchange::shown_name(*contact);
    if (name.empty()) name = interchange::formatted_name(interchange::name_parts(*contact));
    if (name.empty()) name = interchange::derived_full_name(*contact);
    QString head = QStringLiteral("<b style=\"font-size:large\">%1</b>")
                       .arg(name.empty() ? Html(QCoreApplication::translate("ContactCard", "(no name)")) : Html(name));
    if (!card.m_nicknames.empty())
        head += QStringLiteral("<br>\u201c%1\u201d").arg(Html(interchange::joined_names(card.m_nicknames)));
    QStringList work;
    if (!card.m_title.empty()) work << Html(card.m_title);
    if (!card.m_role.empty()) work << Html(card.m_role);
    if (!card.m_org.empty()) {
        QString org = Html(card.m_org);
        for (const orv::Bytes& unit : card.m_org_units)
            if (!unit.empty()) org += QStringLiteral(" \u00b7 ") + Html(unit);
        work << org;
    }
    if (!work.isEmpty()) head += QStringLiteral("<br>") + work.join(QStringLiteral("<br>"));
    html += QStringLiteral(
                "<table cellspacing=\"0\" cellpadding=\"0\"><tr><td><img src=\"%1\" width=\"%2\" "
                "height=\"%2\"></td><td style=\"padding-left:10px; vertical-align:middle\">%3</td></tr>"
                "</table>")
                .arg(kPictureUrl.toString())
                .arg(kPictureSide)
                .arg(head);

    QStringList emails;
    const auto email = [&emails](const orv::Bytes& address, std::string_view kind) {
        const QString text = BytesToDisplay(address);
        if (!text.isEmpty()) emails << WithKind(Link(QStringLiteral("mailto:") + text, text), kind);
    };
    email(contact->m_email, contact->m_email_kind);
    for (const orv::EmailAddress& each : contact->m_emails) email(each.m_address, each.m_kind);
    section(QCoreApplication::translate("ContactCard", "E-mail"), emails);

    QStringList phones;
    for (const orv::Phone& phone : contact->m_phones) {
        const QString number = BytesToDisplay(phone.m_number);
        if (!number.isEmpty()) phones << WithKind(Link(TelUri(number), number), phone.m_kind);
    }
    section(QCoreApplication::translate("ContactCard", "Phone"), phones);

    QStringList webs;
    for (const orv::WebAddress& web : card.m_urls) {
        const QString url = BytesToDisplay(web.m_url);
        if (!url.isEmpty()) webs << WithKind(Link(WebUri(url), url), web.m_kind);
    }
    section(QCoreApplication::translate("ContactCard", "Web"), webs);

    QStringList ims;
    for (const orv::ImAddress& im : card.m_impps) {
        const QString uri = BytesToDisplay(im.m_uri);
        if (!uri.isEmpty()) ims << WithKind(Link(uri, uri), im.m_kind);
    }
    section(QCoreApplication::translate("ContactCard", "Instant messaging"), ims);

    for (const orv::Address& address : contact->m_addresses) {
        const QStringList lines = PostalLines(address);
        if (lines.isEmpty()) continue;
        QStringList shown;
        for (const QString& line : lines) shown << Html(line);
        QUrl map(QStringLiteral("https://www.openstreetmap.org/search"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("query"), PostalQuery(address));
        map.setQuery(query);
        shown << QStringLiteral("<small>%1</small>")
                     .arg(Link(map.toString(QUrl::FullyEncoded),
                               QCoreApplication::translate("ContactCard", "Show on map")));
        const QString caption = KindToDisplay(address.kind);
        section(caption.isEmpty() ? QCoreApplication::translate("ContactCard", "Address")
                                  : QCoreApplication::translate("ContactCard", "Address (%1)").arg(caption),
                shown);
    }

    for (const auto& event : contact->m_events) {
        const std::optional<NextOccurrence> next = NextOf(*event, today);
        if (!next) continue;
        const bool birthday = std::string_view(event->class_name()) == orv::birthday_name;
        const auto& dated = static_cast<const orv::Event&>(*event);
        const bool withYear = next->years.has_value();
        const QDate date(int(dated.m_date.year()), int(dated.m_date.month()), int(dated.m_date.day()));
        QString line = Html(DateText(date, withYear));
        // "age 40, turns 41 in 12 days"; "10 years tomorrow"; "in 5 days".
        QString when = DaysToGoText(next->days);
        if (withYear) {
            const QString years = birthday ? QCoreApplication::translate("ContactCard", "turns %1").arg(*next->years)
                                           : QCoreApplication::translate("ContactCard", "%1 years").arg(*next->years);
            when = years + QLatin1Char(' ') + when;
            if (birthday && next->days > 0)
                when = QCoreApplication::translate("ContactCard", "age %1").arg(*next->yearsNow) +
                       QStringLiteral(", ") + when;
        }
        line += QStringLiteral("<br><small>%1</small>").arg(Html(when));
        section(birthday ? QCoreApplication::translate("ContactCard", "Birthday")
                         : QCoreApplication::translate("ContactCard", "Anniversary"),
                {line});
    }

    if (!card.m_categories.empty()) {
        QStringList groups;
        for (const orv::Bytes& group : card.m_categories) groups << BytesToDisplay(group);
        section(QCoreApplication::translate("ContactCard", "Groups"), {Html(groups.join(QStringLiteral(", ")))});
    }
    if (!contact->m_note.empty())
        section(QCoreApplication::translate("ContactCard", "Note"),
                {QStringLiteral("<span style=\"white-space:pre-wrap\">%1</span>")
                     .arg(BytesToDisplay(contact->m_note).toHtmlEscaped())});
    SetHtml(html);
}

}  // namespace orv::gui
