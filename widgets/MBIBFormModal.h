#pragma once

// It lives above the forms so that its message is the forms' own label control.

#include <QDialog>
#include <QRectF>
#include <QString>

class Label;
class QLineEdit;
class QPushButton;

// The one modal box behind ShowMessageBox and ShowInputBox. It handles its own events and takes
// no part in the generic forms' routing. The public variables are the callers' arguments; they
// live and die with the box.
class MBIBFormModal : public QDialog
{
    Q_OBJECT

public:
    explicit MBIBFormModal(QWidget* parent);
    ~MBIBFormModal() override;

    // Loads and lays out the box from the variables, shows it modally and returns once it has
    // closed. A box that ends any other way counts as cancelled.
    void ShowModal();
    // 13 accepts, 27 cancels; only the first close counts.
    void CloseWith(int key);

    Label* label1() const { return m_label; }
    QLineEdit* text1() const { return m_text; }
    // Element 0 or 1 of the button array; nullptr while it does not exist.
    QPushButton* button1(int index) const;

    QString glOpenFormAs;
    QString glTitle;
    double glLeft = 0;
    double glTop = 0;
    double glWidth = 0;
    QString glMsgStr;
    QString glIBTitle;
    QString glIBDefStr;
    double glIBWidth = 0;
    double glIBHeight = 0;
    double glIBGIWidth = 0;
    qint32 glIBForeColor = 0;
    qint32 glIBBackColor = 0;
    qint16 glIBMaxLen = 0;
    qint16 glButtonStyle = 0;
    qint16 glDefButton = 0;
    qint32 glForeColor = 0;
    qint32 glBackColor = 0;
    QString glFontName;
    qint16 glFontSize = 0;
    QString glTextJusti;
    QString glBUI;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void load();
    void layOutMessage();
    void layOutInput();
    void placeBox(const QRectF& design);
    void placeButton(int index, const QRect& geometry, const QString& caption, bool bold);
    void placeFocus();
    bool previewKey(const QKeyEvent* event);
    bool fieldKey(const QKeyEvent* event);
    bool isInputBox() const;
    void publishResults() const;

    Label* m_label;
    QLineEdit* m_text;
    QPushButton* m_buttons[2] = {nullptr, nullptr};
    QRectF m_design; // the box's outer edges, design pixels
    bool m_replaceOnFirstKey = false;
    bool m_focusPlaced = false;
    bool m_closed = false;
    int m_closeKey = 0;
    QString m_closedText;
};
