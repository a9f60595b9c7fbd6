// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/RecordRuleSet.h"

#include "base/RuleSet.h"
#include "base/qt/Failure.h"
#include "base/qt/FileAccess.h"
#include "base/qt/ScriptedDialogs.h"
#include "mss840/evaluation/Errechnen.h"
#include "mss840/sheet/Notenblatt.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zensoria::planner {

using namespace mss840;

namespace {

// One text for every way a load can fail, shared by the constructor, fromFile() and evaluate(). It
// is built on first use and handed out by reference.
const QString &loadError()
{
    static const QString text = u"Die Datei konnte nicht geladen werden! Bitte überprüfen Sie den Pfad"_s;
    return text;
}

} // namespace

// Checking the name lengths once is enough: evaluate() overwrites only number cells, so the length
// bytes stay as they were accepted here.
RecordRuleSet::RecordRuleSet(const record::Bytes &bytes) : m_bytes(bytes)
{
    // A length byte above 30 is refused by the load before the sheet changes.
    if (!record::isWellFormed(m_bytes))
        throw Failure(loadError());
}

RecordRuleSet RecordRuleSet::fromFile(const QString &path)
{
    ExistingFile file(path);
    if (!file.open())
        throw Failure(loadError());
    const std::optional<QByteArray> data = file.read(record::kSize);
    // close() stands first so that it runs even when the read failed, and the test for a value
    // comes before the size is looked at. A shorter file is refused; a longer one passes with its
    // first 424 bytes.
    if (!file.close() || !data || data->size() < record::kSize)
        throw Failure(loadError());
    record::Bytes bytes;
    std::copy_n(reinterpret_cast<const uint8_t *>(data->constData()), record::kSize, bytes.begin());
    return RecordRuleSet(bytes);
}

// Walks the layout instead of computing positions. A course block takes 31 + 4 = 35 bytes, so
// semester 13 gives 34, 69 and so on up to 384, and the examinations give 385 to 388.
QList<int> RecordRuleSet::offsets(OpenGroup group)
{
    QList<int> out;
    const std::optional<int> semester = semesterIndex(group);
    for (const record::Entry &e : record::kLayout) {
        if (e.slot != record::Slot::Number)
            continue;
        if (semester) {
            // The views compare the characters; comparing the bare pointers would compare
            // addresses from two separate tables.
            if (e.phase == record::Phase::Course && QStringView(e.suffix) == QStringView(kSemester[size_t(*semester)]))
                out.append(e.offset);
        } else if (e.phase == record::Phase::Examination && QStringView(e.field) != u"EBLL") {
            out.append(e.offset);
        }
    }
    return out;
}

std::string RecordRuleSet::regelwerk() const
{
    return std::string(base::ruleSetKey(base::RuleSet::Mss840));
}

Outcome RecordRuleSet::evaluate(const OpenGroups &open, int points) const
{
    // The open cells are set in a copy, so the calls do not affect each other. Points must be
    // 0..15, since each is stored in a single byte.
    record::Bytes bytes = m_bytes;
    for (OpenGroup g : open)
        for (int offset : offsets(g))
            bytes[size_t(offset)] = uint8_t(points);

    // The sheet of a fresh program run: what was typed before cannot leak
    // into the result, and the load's change and reset rules run as on "Laden".
    ScriptedDialogs dialogs(false);
    Notenblatt sheet(dialogs);
    // With NautoAus checked, the reset at the start of the load neither asks about the points nor
    // clears them.
    sheet.setChecked(u"NautoAus"_s, true);
    try {
        record::applyToSheet(sheet, bytes, QString());
    } catch (const Failure &) {
        throw Failure(loadError());
    }
    // The load may log messages of its own. Counting them here lets the code below tell whether
    // pErrechnen added one: after 2 from the load, a third is its reason for stopping.
    const qsizetype loadMessages = dialogs.log().size();
    const std::optional<Result> result = pErrechnen(sheet);

    // A run that stopped at its precondition says why in its message.
    if (!result) {
        const QStringList texts = dialogs.texts();
        throw Failure(texts.size() > loadMessages ? texts.last() : u"Die Auswertung hat kein Ergebnis geliefert."_s);
    }

    Outcome out;
    // A total exists only for a pass, so its presence decides `passed`. The note is filled in
    // either way and carries the failed text otherwise.
    out.passed = result->total.has_value();
    if (out.passed)
        out.total = *result->total;
    out.note = result->grade.toStdString();
    return out;
}

int RecordRuleSet::maximumTotal() const
{
    return 840;
}

int RecordRuleSet::thresholdTotal(Target target) const
{
    // Read off the evaluation's own grade table.
    for (int total = 0; total <= maximumTotal(); ++total) {
        // Totals without a grade are skipped, so for "bestehen" the first total that has one is
        // the answer.
        const std::optional<QString> grade = averageGrade(total);
        if (!grade)
            continue;
        if (target.isPass())
            return total;
        // Fewer tenths mean a better grade. For a target of 2,5 (25) a total graded 2,6 is passed
        // over, and the first one graded 2,5 or better is returned.
        if (const auto tenths = gradeTenths(grade->toStdString()); tenths && *tenths <= target.tenths)
            return total;
    }
    return maximumTotal();
}

} // namespace zensoria::planner
