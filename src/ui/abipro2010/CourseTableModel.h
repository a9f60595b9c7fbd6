// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "abipro2010/Document.h"
#include "abipro2010/Evaluation.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <optional>

namespace zensoria {

// The course table of a 900-point document: a row per subject, in the order
// of the certificate. The model owns the document and its result; every
// change that is stored evaluates the document anew and says so, so the
// window never keeps a result of its own. Input that the data file could not
// hold (points outside 0..15, an empty or repeated name) is refused with the
// reason and never stored.
class CourseTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Name,
        Kind,
        Leistungsfach,
        Freiwillig,
        Semester11_2,
        Semester12_1,
        Semester12_2,
        Semester13,
        Written,
        Oral,
        ColumnCount
    };
    // The subject's kind as an index into kindCaptions().
    static constexpr int KindIndexRole = Qt::UserRole + 1;
    // True on a semester cell whose course is brought in.
    static constexpr int BroughtInRole = Qt::UserRole + 2;

    explicit CourseTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    const abipro2010::Document &document() const { return m_document; }
    const abipro2010::Result &result() const { return m_result; }
    void setDocument(const abipro2010::Document &document);

    // The parts of the document below and above the table.
    void setPupilName(const QString &name);
    void setFacharbeit(const std::optional<abipro2010::Facharbeit> &facharbeit);
    void setBll(const std::optional<abipro2010::Bll> &bll);
    // Keeps every entry; only the rules and with them the result change.
    void setRules(abipro2010::Rules rules);

    // A new subject "Neues Fach" (numbered when taken) at the row; returns its row.
    int insertSubject(int row);
    void removeSubject(int row);
    // Moves a subject one place up (-1) or down (+1); false at the edge.
    bool moveSubject(int row, int step);

    // The reason why the text is no valid points value, or nothing when it is
    // one ("" is "nicht belegt").
    static std::optional<QString> pointsRefusal(const QString &text);
    static std::optional<int> pointsValue(const QString &text);
    // The subject and the column of a points cell: "Deutsch, 12/1".
    QString placeOf(const QModelIndex &index) const;
    // "Deutsch", "Fremdsprache (fortgeführt)", … in the order of abipro2010::Kind.
    static const QStringList &kindCaptions();
    static std::optional<int> semesterOfColumn(int column);

signals:
    // Something of the document changed and the result is new.
    void documentChanged();
    // An input was refused; the text says why.
    void refused(const QString &reason);

private:
    void changed(bool wholeTable = true);
    bool refuse(const QString &reason);
    std::optional<int> points(const abipro2010::Subject &subject, int column) const;

    abipro2010::Document m_document;
    abipro2010::Result m_result;
};

} // namespace zensoria
