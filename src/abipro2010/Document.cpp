// SPDX-License-Identifier: GPL-3.0-or-later
#include "abipro2010/Document.h"

#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::abipro2010 {

namespace {

constexpr const char16_t *kKindKeys[] = {
    u"deutsch",
    u"mathematik",
    u"fremdsprache",
    u"fremdsprache_neu",
    u"naturwissenschaft",
    u"gesellschaftswissenschaft",
    u"religion_ethik",
    u"kunst",
    u"sport",
    u"informatik",
    u"sonstiges",
};

} // namespace

QString semesterName(int semester)
{
    static const QString names[kSemesterCount] = {u"11/2"_s, u"12/1"_s, u"12/2"_s, u"13"_s};
    return semester >= 0 && semester < kSemesterCount ? names[semester] : QString();
}

Document convert(const Document &document, Rules rules)
{
    Document converted = document;
    converted.rules = rules;
    return converted;
}

QString kindKey(Kind kind)
{
    return QString::fromUtf16(kKindKeys[int(kind)]);
}

std::optional<Kind> kindFromKey(QStringView key)
{
    for (int i = 0; i < int(std::size(kKindKeys)); ++i)
        if (key == QStringView(kKindKeys[i]))
            return Kind(i);
    return std::nullopt;
}

QString formatName(Rules rules)
{
    return rules == Rules::Bis2026 ? u"zensoria-mss2014"_s : u"zensoria-mss2027"_s;
}

std::optional<Rules> rulesFromFormat(QStringView format)
{
    if (format == u"zensoria-mss2014")
        return Rules::Bis2026;
    if (format == u"zensoria-mss2027")
        return Rules::Ab2027;
    return std::nullopt;
}

QString resultFormatName(Rules rules)
{
    return formatName(rules) + u"-ergebnis"_s;
}

QString rulesKey(Rules rules)
{
    return rules == Rules::Bis2026 ? u"mss2014"_s : u"mss2027"_s;
}

QString rulesTitle(Rules rules)
{
    return rules == Rules::Bis2026 ? u"Abitur bis 2026 (900 Punkte)"_s : u"Abitur ab 2027"_s;
}

QString rulesProvisionalNote(Rules rules)
{
    return rules == Rules::Bis2026
        ? QString()
        : u"Abitur ab 2027 (vorläufig: Änderung der AbiPrO vom 31.01.2024, Wortlaut nicht geprüft)"_s;
}

} // namespace zensoria::abipro2010
