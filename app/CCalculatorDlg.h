// The main dialog: it owns a calculation state and the controls that show it; its command
// handlers move texts between the two, and its drawing and printing are members defined in
// the folder of their subsystem.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/CSortListCtrl.h"
#include "core/CCalculationState.h"
#include "platform/CDialog.h"
#include "platform/CListBox.h"
#include "platform/CMetaFileDC.h"
#include "platform/CPrinterDC.h"
#include "platform/WinTypes.h"
#include "report/CListPrinter.h"

class CalculationProgress;

class CCalculatorDlg : public CDialog {
public:
    // Builds the state and reads the stored formula and limit from the application's profile.
    explicit CCalculatorDlg(CDialog* pParent = nullptr);
    // Stores the formula and limit as the members stand.
    ~CCalculatorDlg() override;

    // Calculate (app/Calculate.cpp)
    void OnCalculate();

    // The window (app/MainWindow.cpp)
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id) override;
    void OnSysCommand(unsigned id, long param) override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnPaint() override;
    void OnAbout();

    // The result list's columns (app/controls/ResultList.cpp)
    void InitResultList();

    // The masses shown in the three labels and added to the result lines (app/Calculate.cpp).
    void ShowMasses();
    // The pattern's rows and the state's text lines moved into the two lists (app/Calculate.cpp).
    void ShowPattern();

    // Spectrum drawing, copy and print (spectrum/)
    // The stick spectrum inside m_rcSpectrum, for the paint handler (spectrum/PaintSpectrum.cpp).
    void PaintSpectrum(CDC* pDC);
    // The whole page on any device, measured on its attribute side (spectrum/DrawSpectrum.cpp).
    void DrawSpectrum(CDC* pDC);
    // The page copied as a picture and printed, and the parts tarnwick-cli shares
    // (spectrum/CopyAndPrint.cpp).
    void OnCopySpec();
    void OnPrint();
    EnhancedPicture SpectrumPicture();  // the page laid out on the screen, as the clipboard gets it
    // Document "test" of pages 1 to nToPage; 1 when printed, 0 when the printer refused.
    int PrintSpectrum(CPrinterDC* pPrinter, int nToPage);

    // Reports and printing (report/): the text report and clipboard text of the rows as the
    // list shows them (TextReport.cpp),
    // the table printer's start-up, Print setup and Print Table (PrintCommands.cpp)
    void OnCopy();
    void OnSaveAs();
    void WriteReport(const std::string& path);
    std::string ClipboardText() const;
    std::string ReportText() const;
    // Start-up: the list to print, the stored print settings, the result lines as header.
    void InitListPrinter();
    void OnPrintSetup();
    void OnPrintTable();
    int PrintTable();  // the result list as "Molecular Weight Listing"; 1 printed, 0 failed

    CCalculationState m_state;  // the calculation; the dialog moves texts in and out
    CListPrinter m_printer;
    CRect m_rcSpectrum;
    std::string m_strFormula;  // the formula edit's text; after Calculate the normalised formula
    CListBox m_listText;
    CSortListCtrl m_listResults;
    std::string m_strIntenLimit;
    int m_hIcon = 0;  // the program icon's resource id

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Shows the calculation's messages as message boxes owned by the dialog.
    class MessageBoxes final : public MessageSink {
    public:
        explicit MessageBoxes(CCalculatorDlg& dlg) : m_dlg(dlg) {}
        void ShowMessage(const CalculationMessage& message) override;

    private:
        CCalculatorDlg& m_dlg;
    };

    std::vector<PatternRow> ListRows() const;  // the result rows in the order shown

    MessageBoxes m_messageBoxes{*this};
    std::unique_ptr<CalculationProgress> m_pWindowProgress;  // while the window exists
};
