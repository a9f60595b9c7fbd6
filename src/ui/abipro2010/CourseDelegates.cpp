// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseDelegates.h"

#include "CourseTableModel.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace zensoria {

QValidator::State PointsValidator::validate(QString &input, int &) const
{
    if (const auto reason = CourseTableModel::pointsRefusal(input)) {
        emit refused(*reason);
        return Invalid;
    }
    return Acceptable;
}

QWidget *PointsDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(u"pointsEditor"_s);
    editor->setPlaceholderText(u"nicht belegt"_s);
    editor->setAlignment(Qt::AlignCenter);
    editor->setFrame(false);
    auto *validator = new PointsValidator(editor);
    connect(validator, &PointsValidator::refused, this, &PointsDelegate::refused);
    editor->setValidator(validator);
    return editor;
}

void PointsDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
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
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentIndex(index.data(CourseTableModel::KindIndexRole).toInt());
}

void KindDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        model->setData(index, combo->currentIndex(), Qt::EditRole);
}

} // namespace zensoria
