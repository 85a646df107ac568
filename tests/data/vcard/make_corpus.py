#!/usr/bin/env python3
"""Writes the corpus files of this folder (run it here). They are kept in git;
the script records how the ones with exact bytes were made: CR LF or LF line
ends, Windows-1252, ISO-8859-1 and UTF-16 text."""
import os
def w(name, text, crlf=True, encoding='utf-8'):
    data = text.encode(encoding) if isinstance(text, str) else text
    if crlf:
        data = data.replace(b'\r\n', b'\n').replace(b'\n', b'\r\n')
    open(name, 'wb').write(data)

# Android's contacts app, "Export to .vcf": vCard 2.1, quoted-printable UTF-8.
w('android_2_1.vcf', """BEGIN:VCARD
VERSION:2.1
N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen;;;
FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen M=C3=BCller
TEL;CELL:+49 170 1234567
TEL;HOME:+49 30 123456
EMAIL;HOME:juergen@example.de
ADR;HOME;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;Hauptstra=C3=9Fe 5;Berlin;;10115;Deutschland
NOTE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Erste Zeile=0D=0AZweite Zeile mit einem sehr langen Text, der =
umbrochen wird
BDAY:1975-03-21
X-ANDROID-CUSTOM:vnd.android.cursor.item/nickname;Jogi;1;;;;;;;;;;;;;
PHOTO;ENCODING=BASE64;JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8UHRofHh0a
 HBwgJC4nICIsIxwcKDcpLDAxNDQ0Hyc5PTgyPC4zNDL/wAALCAABAAEBAREA/8QAFAABAAAA

END:VCARD
BEGIN:VCARD
VERSION:2.1
N:Ng;Mei;;;
FN:Mei Ng
TEL;WORK:+44 20 7946 0018
EMAIL;WORK:mei.ng@example.co.uk
END:VCARD
""")

# iPhone, "Share contact" / iCloud export: vCard 3.0 with Apple's grouped labels.
w('ios_3_0.vcf', """BEGIN:VCARD
VERSION:3.0
PRODID:-//Apple Inc.//iPhone OS 17.2//EN
N:Appleseed;Johnny;;;
FN:Johnny Appleseed
ORG:Apple Inc.;
item1.EMAIL;type=INTERNET;type=pref:johnny@example.com
item1.X-ABLabel:_$!<Other>!$_
EMAIL;type=INTERNET;type=WORK:j.appleseed@work.example.com
TEL;type=CELL;type=VOICE;type=pref:+1 (408) 555-0100
item2.TEL:+1 408 555 0199
item2.X-ABLabel:Summer house
item3.ADR;type=HOME;type=pref:;;1 Infinite Loop;Cupertino;CA;95014;United States
item3.X-ABADR:us
item4.X-ABRELATEDNAMES;type=pref:Jane Appleseed
item4.X-ABLabel:_$!<Spouse>!$_
BDAY;X-APPLE-OMIT-YEAR=1604:1604-04-12
NOTE:Met at WWDC\\, 2019.\\nLikes apples.
X-SOCIALPROFILE;type=twitter:https://twitter.com/johnny
END:VCARD
BEGIN:VCARD
VERSION:3.0
PRODID:-//Apple Inc.//iPhone OS 17.2//EN
N:;;;;
FN:Blue Bottle Coffee
ORG:Blue Bottle Coffee;
TEL;type=MAIN:+1 510 555 0123
X-ABShowAs:COMPANY
END:VCARD
""")

# Google Contacts, "Export > vCard (for iOS Contacts)".
w('google_3_0.vcf', """BEGIN:VCARD
VERSION:3.0
FN:Priya Raman
N:Raman;Priya;;;
EMAIL;TYPE=INTERNET;TYPE=HOME:priya.raman@gmail.example
EMAIL;TYPE=INTERNET;TYPE=WORK:p.raman@corp.example
TEL;TYPE=CELL:+91 98765 43210
TEL;TYPE=WORK:+91 80 4000 1234
ADR;TYPE=HOME:;;42 MG Road;Bengaluru;Karnataka;560001;India
ORG:Corp Example
TITLE:Engineer
BDAY:1988-09-03
item1.URL:https\\://priya.example
item1.X-ABLabel:blog
NOTE:Prefers e-mail.
CATEGORIES:myContacts,Work
END:VCARD
BEGIN:VCARD
VERSION:3.0
FN:Tom\u00e1s Ortega
N:Ortega;Tom\u00e1s;;;
item1.EMAIL;TYPE=INTERNET:tomas@club.example
item1.X-ABLabel:Football club
TEL;TYPE=CELL:+34 600 123 456
CATEGORIES:myContacts
END:VCARD
BEGIN:VCARD
VERSION:3.0
FN:Kate \\"Kit\\" Bell
N:Bell;Kate \\"Kit\\";;;
EMAIL;TYPE=INTERNET:kit@example.com
NOTE:Says \\"hi\\" first.
CATEGORIES:myContacts
END:VCARD
""")

# Outlook 2007 "Save as vCard": vCard 2.1 in Windows-1252, quoted-printable
# with soft line breaks.
w('outlook_2_1.vcf', """BEGIN:VCARD
VERSION:2.1
N;LANGUAGE=de;CHARSET=Windows-1252:Gr\u00f6\u00dfer;Anna
FN;CHARSET=Windows-1252:Anna Gr\u00f6\u00dfer
ORG;CHARSET=Windows-1252:M\u00fcller & S\u00f6hne GmbH
TITLE:Einkauf
TEL;WORK;VOICE:+49 (89) 1234-0
TEL;CELL;VOICE:+49 171 9876543
ADR;WORK;PREF;ENCODING=QUOTED-PRINTABLE;CHARSET=Windows-1252:;;Leopoldstra=DFe 10;M=FCnchen;Bayern;80802;Deutschland
LABEL;WORK;PREF;ENCODING=QUOTED-PRINTABLE;CHARSET=Windows-1252:Leopoldstra=DFe 10=0D=0A=
M=FCnchen, Bayern 80802=0D=0A=
Deutschland
EMAIL;PREF;INTERNET:anna.groesser@mueller-soehne.example
NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=Windows-1252:Bitte nur vormittags anrufen =96 danke!
X-MS-ANNIVERSARY:20010915
REV:20240115T093000Z
END:VCARD
""", encoding='cp1252')

# Thunderbird 115, address book export: vCard 4.0.
w('thunderbird_4_0.vcf', """BEGIN:VCARD
VERSION:4.0
EMAIL;PREF=1:sam.taylor@example.net
EMAIL;TYPE=work:sam@taylor-consulting.example
FN:Sam Taylor
N:Taylor;Sam;;;
NICKNAME:Sammy
NOTE:Call after 6pm.\\nBring the contract.
TEL;TYPE=cell;VALUE=TEXT:+1 555 0134
TEL;TYPE=work;VALUE=TEXT:+1 555 0199
ADR;TYPE=home:;;500 Elm Street;Springfield;IL;62704;USA
BDAY;VALUE=DATE:19820614
ANNIVERSARY;VALUE=DATE:20100904
URL;VALUE=URL:https://taylor-consulting.example
UID:8c2a1e0f-1b5c-4f3d-9a0e-7d6b5c4a3f21
END:VCARD
""")

# Evolution, "Save as vCard": 3.0 with Evolution's own properties.
w('evolution_3_0.vcf', """BEGIN:VCARD
VERSION:3.0
UID:pas-id-5F3A2B1C00000001
X-EVOLUTION-FILE-AS:Novak\\, Petra
FN:Petra Novak
N:Novak;Petra;;;
EMAIL;TYPE=HOME;X-EVOLUTION-UI-SLOT=1:petra.novak@example.cz
TEL;TYPE=CELL;X-EVOLUTION-UI-SLOT=1:+420 601 234 567
ADR;TYPE=HOME:;;Vinohradsk\u00e1 12;Praha;;120 00;\u010cesk\u00e1 republika
LABEL;TYPE=HOME:Vinohradsk\u00e1 12\\nPraha\\n120 00\\n\u010cesk\u00e1 republika
BDAY:1990-02-28
X-EVOLUTION-ANNIVERSARY:2015-06-20
X-EVOLUTION-SPOUSE:Jan Novak
REV:2024-02-01T10:00:00Z
END:VCARD
""")

# A Nextcloud address book as vdirsyncer or a browser download gives it:
# LF line ends, Sabre's quoted TYPE lists, a folded base64 photo.
w('nextcloud_3_0.vcf', """BEGIN:VCARD
VERSION:3.0
PRODID:-//Sabre//Sabre VObject 4.5.4//EN
UID:3f6b8f2e-9c41-4d8e-a2b7-5e0c1d9f4a63
FN:Lena Fischer
ADR;TYPE=HOME:;;Gartenweg 3;Hamburg;;20095;Germany
EMAIL;TYPE=HOME:lena@fischer.example
TEL;TYPE="HOME,VOICE":+49 40 123456
TEL;TYPE=CELL:+49 151 23456789
N:Fischer;Lena;;;
PHOTO;ENCODING=b;TYPE=image/png:iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDw
 AChwGA60e6kgAAAABJRU5ErkJggg==
REV;VALUE=DATE-AND-OR-TIME:20240301T120000Z
END:VCARD
""", crlf=False)

# Several cards in a VADDRESSBOOK wrapper, lower-case names, LF.
w('wrapped_lower_case.vcf', """BEGIN:VADDRESSBOOK
BEGIN:VCARD
VERSION:4.0
fn:Kim Park
n:Park;Kim;;;
email;type=home:kim@park.example
tel;type="cell,text":+82 10 1234 5678
bday:--1224
END:VCARD
begin:vcard
version:3.0
fn:Olu Adeyemi
end:vcard
END:VADDRESSBOOK
""", crlf=False)

# Every form the reader takes and every problem it reports, one card each.
edge = """This file tries every form the reader takes.
It is not a card.
BEGIN:VCARD
VERSION:3.0
N:O'Brien;Se\u00e1n;Patrick;Dr.;PhD
FN:Dr. Se\u00e1n Patrick O'Brien PhD
TEL;CELL:+353 1 234 5678
TEL;TYPE=home,work:+353 1 876 5432
EMAIL;TYPE=INTERNET:sean@example.ie
NOTE:Escapes: comma\\, semicolon\\; backslash\\\\ line\\nand\\Nmore.
BDAY:19700101
X-FOO;X-PARAM="^'quoted^' ^^caret^nnext":value
item1.TEL:+353 99 000
item1.X-ABLabel:Boat
END:VCARD
BEGIN:VCARD
VERSION:4.0
FN:Folded Name
N:Na
 me;Folded;;;
NOTE:a long note folded with a space and
\t a tab
BDAY;VALUE=text:circa 1800
ANNIVERSARY:1990-04-12T15:30:00Z
EMAIL:
TEL;TYPE=cell:
ADR:;;;;;;
END:VCARD
BEGIN:VCARD
VERSION:5.0
FN:Version Five
NOTE;CHARSET=KOI8-R:plain
BDAY:April 12
X-ORV-EVENT:Party;x;y
this line is not a property
END:VCARD
BEGIN:VCARD
VERSION:2.1
N:Virtanen;Aino
TEL;PREF;CELL:+358 40 1234567
NOTE;ENCODING=QUOTED-PRINTABLE:broken soft break=
END:VCARD
BEGIN:VCARD
VERSION:2.1
END:VCARD
BEGIN:VCARD
VERSION:3.0
FN:Never Closed
BEGIN:VCARD
VERSION:3.0
FN:Grace Hopper
EMAIL;TYPE=work;TYPE=pref:only@example.org
EMAIL;PREF=1:first-pref@example.org
END:VCARD
BEGIN:VCARD
VERSION:3.0
FN:Cut Off
"""
w('edge_cases.vcf', edge, crlf=True)

# vCard 2.1 of an old phone: latin-1 text, base64 running on over lines that
# are not indented and ending with an empty line.
data = ("""BEGIN:VCARD
VERSION:2.1
N;CHARSET=ISO-8859-1:Lef\u00e8vre;Am\u00e9lie
TEL;PREF;CELL:+33 6 12 34 56 78
PHOTO;ENCODING=BASE64;TYPE=GIF:R0lGODlhAQABAIAAAAAAAP
///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7

END:VCARD
""").encode('latin-1').replace(b'\n', b'\r\n')
open('old_phone_2_1.vcf', 'wb').write(data)

# Windows' own Contacts export: UTF-16 little-endian with a byte order mark.
text = """BEGIN:VCARD
VERSION:3.0
N:Sato;Yuki;;;
FN:Sato Yuki
EMAIL;TYPE=INTERNET:yuki.sato@example.jp
NOTE:\u65e5\u672c\u8a9e\u306e\u30e1\u30e2
END:VCARD
""".replace('\n', '\r\n')
open('windows_utf16.vcf', 'wb').write(b'\xff\xfe' + text.encode('utf-16-le'))

# The examples of RFC 6350 (vCard 4.0): the author's card of section 8 and
# an organisation (6.1.4), which has FN and no N.
w('rfc6350_4_0.vcf', """BEGIN:VCARD
VERSION:4.0
FN:Simon Perreault
N:Perreault;Simon;;;ing. jr,M.Sc.
BDAY:--0203
ANNIVERSARY:20090808T1430-0500
GENDER:M
LANG;PREF=1:fr
LANG;PREF=2:en
ORG;TYPE=work:Viagenie
ADR;TYPE=work:;Suite D2-630;2875 Laurier;Quebec;QC;G1V 2M2;Canada
TEL;VALUE=uri;TYPE="work,voice";PREF=1:tel:+1-418-656-9254;ext=102
TEL;VALUE=uri;TYPE="work,cell,voice,video,text":tel:+1-418-262-6501
EMAIL;TYPE=work:simon.perreault@viagenie.ca
GEO;TYPE=work:geo:46.772673,-71.282945
KEY;TYPE=work;VALUE=uri:http://www.viagenie.ca/simon.perreault/simon.asc
TZ:-0500
URL;TYPE=home:http://nomis80.org
END:VCARD
BEGIN:VCARD
VERSION:4.0
KIND:org
FN:ABC Marketing
ORG:ABC\\, Inc.;North American Division;Marketing
END:VCARD
""")

# The examples of RFC 2426 (vCard 3.0): its properties' examples in one card
# (the binary values shortened), then the authors' cards, which have FN and
# no N.
import base64
photo = base64.b64encode(bytes(range(0, 256, 5))).decode()
key = base64.b64encode(b'-----BEGIN CERTIFICATE-----' + bytes(range(40))).decode()
w('rfc2426_3_0.vcf', """BEGIN:VCARD
VERSION:3.0
PROFILE:VCARD
NAME:RFC 2426 examples
SOURCE:ldap://cn=bjorn%20Jensen,%20o=university%20of%20michigan,%20c=US
FN:Mr. John Q. Public\\, Esq.
N:Public;John;Quinlan;Mr.;Esq.
NICKNAME:Robbie
PHOTO;ENCODING=b;TYPE=JPEG:""" + photo + """
BDAY:1996-04-15
ADR;TYPE=dom,home,postal,parcel:;;123 Main Street;Any Town;CA;91921-1234
LABEL;TYPE=dom,home,postal,parcel:Mr.John Q. Public\\, Esq.\\nMail Drop: TNE QB\\n123 Main Street\\nAny Town\\, CA  91921-1234\\nU.S.A.
TEL;TYPE=work,voice,pref,msg:+1-213-555-1234
EMAIL;TYPE=internet:jqpublic@xyz.dom1.com
MAILER:PigeonMail 2.1
TZ:-05:00
GEO:37.386013;-122.082932
TITLE:Director\\, Research and Development
ORG:ABC\\, Inc.;North American Division;Marketing
NOTE:This fax number is operational 0800 to 1715 EST\\, Mon-Fri.
CLASS:PUBLIC
KEY;ENCODING=b:""" + key + """
END:VCARD
BEGIN:vCard
VERSION:3.0
FN:Frank Dawson
ORG:Lotus Development Corporation
ADR;TYPE=WORK,POSTAL,PARCEL:;;6544 Battleford Drive
 ;Raleigh;NC;27613-3502;U.S.A.
TEL;TYPE=VOICE,MSG,WORK:+1-919-676-9515
TEL;TYPE=FAX,WORK:+1-919-676-9564
EMAIL;TYPE=INTERNET,PREF:Frank_Dawson@Lotus.com
EMAIL;TYPE=INTERNET:fdawson@earthlink.net
URL:http://home.earthlink.net/~fdawson
END:vCard
""")
