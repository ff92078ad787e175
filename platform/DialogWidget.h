// The Qt window of a CDialog (inside the platform layer only): the controls of its template,
// laid out in dialog units, with their events routed to the dialog's handlers.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QSize>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CDialog;
class CListBox;
class CListCtrl;
struct AcceleratorTemplate;
struct ControlTemplate;

class DialogWidget final : public QDialog {
public:
    DialogWidget(CDialog& owner, QWidget* pParent);
    ~DialogWidget() override;

    // Ends the modal run with a result (closing the window without asking the dialog).
    void End(int result);

    // The size the window was created with goes to OnSize once, as creation does.
    void SendCreationSize();

    // Puts the focus on the first visible control that takes it, in template order.
    void FocusFirstTabStop();

    QWidget* Control(int id) const;
    void SetControlText(int id, const std::string& text);
    bool ControlText(int id, std::string& text) const;
    void SetControlLimit(int id, int maxChars);
    void SetControlCheck(int id, int checked);
    bool ControlCheck(int id, int& checked) const;

    // Shows a control object in the window's control of that id, until the window goes.
    void AttachListBox(int id, CListBox& control);
    void AttachListCtrl(int id, CListCtrl& control);

    // Dialog units to pixels, through the dialog font's average character size.
    int UnitsToPixelsX(int units) const;
    int UnitsToPixelsY(int units) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateControl(const ControlTemplate& control);
    void CreateAccelerator(const AcceleratorTemplate& accelerator);
    // Widens a one-line label or a check box to the right until its text fits, but not over
    // the next control to its right; the window widens when the text would pass its edge.
    void FitToText(QWidget* widget);

    CDialog& m_owner;
    std::map<int, QWidget*> m_controls;  // owned by Qt as children
    std::vector<QWidget*> m_tabOrder;
    std::vector<std::unique_ptr<QObject>> m_views;
    std::vector<CListBox*> m_attachedListBoxes;
    std::vector<CListCtrl*> m_attachedListCtrls;
    int m_nBaseX = 0;
    int m_nBaseY = 0;
    QSize m_lastSize;  // the size OnSize was last told of
    bool m_bEnding = false;
};

// The pixmap of an icon or bitmap resource; null when there is none.
QPixmap IconResource(int id, int size);
QPixmap BitmapResource(int id);
