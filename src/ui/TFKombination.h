#pragma once

#include <QWidget>

class QCloseEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zensoria {

// The combination window: a table of the 27 subject combinations, drawn by the
// program itself, with an editable legend. Created hidden once at start.
class TFKombination : public QWidget {
    Q_OBJECT
public:
    explicit TFKombination(QWidget *mainWindow); // "Zurück" (BzurueckClick): hide this, show mainWindow

public slots:
    void BzurueckClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *mainWindow_;
    QLabel *Image1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Bzurueck = nullptr;
};

} // namespace zensoria
