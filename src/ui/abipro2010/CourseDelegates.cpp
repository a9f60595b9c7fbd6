// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseDelegates.h"

#include "CourseTableModel.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

// Supplies the cell editors of the course table and carries their values to and from the model.
// The points editor names its cell through placeOf() and, while the pupil types, sends the outcome
// of pointsRefusal() out as refused(); nothing is stored until setModelData() passes the text to
// the model, which checks it again. The kind editor works with indexes into kindCaptions(), read
// through KindIndexRole and written back as the combo box's current index.
QWidget *PointsDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(u"pointsEditor"_s);
    editor->setPlaceholderText(u"nicht belegt"_s);
    editor->setAlignment(Qt::AlignCenter);
    editor->setFrame(false);
    const auto *model = qobject_cast<const CourseTableModel *>(index.model());
    const QString place = model ? model->placeOf(index) : QString();
    editor->setAccessibleName(place);
    connect(editor, &QLineEdit::textEdited, this, [this, place](const QString &text) {
        const auto reason = CourseTableModel::pointsRefusal(text);
        emit refused(reason ? u"%1: %2"_s.arg(place, *reason) : QString());
    });
    return editor;
}

void PointsDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    // Blanks around the text are cut, so an entry of blanks alone reaches the model as "", which
    // means "nicht belegt".
    model->setData(index, line->text().trimmed(), Qt::EditRole);
}

QWidget *KindDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QComboBox(parent);
    editor->setObjectName(u"kindEditor"_s);
    editor->addItems(CourseTableModel::kindCaptions());
    return editor;
}

void KindDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Needs the index, since EditRole would give the caption.
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentIndex(index.data(CourseTableModel::KindIndexRole).toInt());
}

void KindDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        model->setData(index, combo->currentIndex(), Qt::EditRole);
}

} // namespace zensoria
