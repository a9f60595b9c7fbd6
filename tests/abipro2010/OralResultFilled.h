// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference of the tables of additional oral results: the document's own
// result object once the oral result is written into its file text and the
// file is read back, the way a pupil would enter it.

#include "abipro2010/DocumentFile.h"
#include "abipro2010/Evaluation.h"
#include "abipro2010/ResultJson.h"
#include "base/qt/QtText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace zensoria::abipro2010::testing {

using namespace Qt::Literals::StringLiterals;

// The result object of the document after writing `points` as the oral
// result of the subject `fach` into its file text and reading that back
// (with `points` nothing: the document as it is).
inline QJsonObject ownResult(const QByteArray &documentJson, const QString &fach, std::optional<int> points)
{
    QJsonObject file = QJsonDocument::fromJson(documentJson).object();
    if (points) {
        QJsonArray subjects = file.value(u"faecher"_s).toArray();
        bool found = false;
        for (int i = 0; i < subjects.size(); ++i) {
            QJsonObject s = subjects[i].toObject();
            if (s.value(u"name"_s).toString() != fach)
                continue;
            QJsonObject exam = s.value(u"pruefung"_s).toObject();
            exam[u"muendlich"_s] = *points;
            s[u"pruefung"_s] = exam;
            subjects[i] = s;
            found = true;
        }
        if (!found)
            qFatal("no subject %s", qPrintable(fach));
        file[u"faecher"_s] = subjects;
    }
    const QByteArray text = QJsonDocument(file).toJson();
    const LoadResult load = abipro2010::loadDocument(std::string_view(text.constData(), size_t(text.size())));
    if (!load.valid())
        qFatal("not valid: %s", load.errors.empty() ? "" : load.errors.front().c_str());
    const std::string result = resultJson(evaluate(*load.document));
    return QJsonDocument::fromJson(QByteArray(result.data(), qsizetype(result.size()))).object();
}

// The four values of a row as the result object gives them.
inline QJsonObject rowOf(const QJsonObject &result)
{
    return QJsonObject{{u"EII"_s, result.value(u"block2"_s).toObject().value(u"EII"_s)},
        {u"gesamtpunkte"_s, result.value(u"gesamt"_s)}, {u"note"_s, result.value(u"note"_s)},
        {u"bestanden"_s, result.value(u"bestanden"_s)}};
}

// The row of the document with that oral result: "EII", "gesamtpunkte", "note", "bestanden".
inline QJsonObject ownRow(const Document &d, const QString &fach, std::optional<int> points)
{
    const std::string text = toJson(d);
    return rowOf(ownResult(QByteArray(text.data(), qsizetype(text.size())), fach, points));
}

} // namespace zensoria::abipro2010::testing
