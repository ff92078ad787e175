// The main window with real widgets offscreen and a real settings file: start-up, the keys
// that close it, what gets stored, resizing, the edits' limits, the About box and the list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/CCalculatorDlg.h"
#include "platform/DialogWidget.h"
#include "res/resource.h"
#include "tests/support/RecordingUserServices.h"
#include "tests/support/TestApp.h"

namespace {

// Each test builds its dialog itself, so that it can first put values into the settings file.
// RunModal blocks until the dialog ends, so whatever needs the live window happens in the act
// callback, and checks of what the destructor stores follow dlg.reset().
class MainWindow : public ::testing::Test {
protected:
    // Runs the dialog modally; act runs once the window is up and normally ends it. A dialog
    // still open after ten seconds is cancelled, so a failed step cannot hang the run.
    int RunModal(CDialog& dialog, const std::function<void()>& act) {
        // Ending with -1 lets a timed-out run be told from one closed with IDOK or IDCANCEL,
        // wherever the test checks the result.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] { dialog.EndDialog(-1); });
        watchdog.start(10000);
        // Polled, since events may be processed before the modal run has shown the window.
        QTimer poll;
        // Capturing the locals by reference is sound because DoModal runs within this call; both
        // timers are gone once RunModal returns.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (dialog.Window() && dialog.Window()->isVisible()) {
                // Stopped before act runs, since act may spin event loops of its own (a modal box,
                // a long calculation, a wait) and a poll still ticking there would call act a
                // second time.
                poll.stop();
                act();
            }
        });
        poll.start(0);
        return dialog.DoModal();
    }

    // Needs dlg to hold a dialog whose window exists, so the tests call it inside the callback
    // given to RunModal. The cast gives null if the control is of another widget class.
    template <class Widget>
    Widget* Control(int id) {
        return qobject_cast<Widget*>(dlg->Window()->Control(id));
    }

    // Opens the file anew on each call, so it sees what the dialog has written by then. A missing
    // key also reads as an empty text, so comparing with "" does not tell the two apart.
    QString Stored(const char* key) {
        return QSettings(QString::fromStdString(app.IniPath()), QSettings::IniFormat)
            .value(QString("ISO/") + key)
            .toString();
    }

    // The temporary QSettings is destroyed at the end of the statement and writes the file then;
    // call this before dlg.emplace(), as the dialog reads its texts while being built.
    void Store(const char* key, const QVariant& value) {
        QSettings(QString::fromStdString(app.IniPath()), QSettings::IniFormat)
            .setValue(QString("ISO/") + key, value);
    }

    // Closes whatever modal box is up with Escape, once it has appeared, noting its title.
    void CloseNextModal(QString* title) {
        // Must be queued before the action that opens the box: that action does not return until
        // the box is closed, so the timer fires inside the box's own event loop. The title pointer
        // has to stay valid until then.
        QTimer::singleShot(0, [title] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            *title = modal->windowTitle();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
    }

    // Members are destroyed in reverse order, so dlg goes first, while the application whose
    // settings file its destructor writes to still exists. Keep dlg last.
    TestApp app;
    RecordingUserServices user;
    std::optional<CCalculatorDlg> dlg;
};

TEST_F(MainWindow, FirstStartShowsBenzeneAndEscapeStoresTheNormalisedFormula) {
    dlg.emplace();
    // Stays -1 if the callback never runs, which tells that failure from an empty list.
    int rowsWhenShown = -1;
    const int result = RunModal(*dlg, [&] {
        rowsWhenShown = dlg->m_listResults.GetItemCount();
        EXPECT_EQ(Control<QLineEdit>(IDC_FORMULA)->text(), "C6H6");
        EXPECT_EQ(Control<QLineEdit>(IDC_INTENLIMIT)->text(), "0.000001");
        EXPECT_EQ(Control<QTableWidget>(IDC_RESULTLIST)->rowCount(), 7);
        EXPECT_EQ(Control<QTableWidget>(IDC_RESULTLIST)->item(0, 0)->text(), "78.046950");
        EXPECT_EQ(dlg->Window()->focusWidget(), Control<QLineEdit>(IDC_FORMULA));
        QLineEdit* formula = Control<QLineEdit>(IDC_FORMULA);
        // Ph counts as C6H5, so two of them and an O give C12H10O, the text expected after
        // Calculate.
        formula->setText("Ph2O");
        QTest::mouseClick(Control<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
        QTest::keyClick(formula, Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(rowsWhenShown, 7);
    // The control's text can still be read after the modal run, as long as the dialog object has
    // not been reset.
    EXPECT_EQ(dlg->GetDlgItemText(IDC_NORMFORMULA), "C12H10O");
    dlg.reset();
    EXPECT_EQ(Stored("Formula"), "C12H10O") << "the normalised formula, not the typed text";
    EXPECT_EQ(Stored("IntenLimit"), "0.000001");
}

TEST_F(MainWindow, EnterInTheFormulaEditClosesAndStoresWhatIsTyped) {
    dlg.emplace();
    const int result = RunModal(*dlg, [&] {
        QLineEdit* formula = Control<QLineEdit>(IDC_FORMULA);
        formula->setText("(CH3)3COH");
        Control<QLineEdit>(IDC_INTENLIMIT)->setText("0.01");
        QTest::keyClick(formula, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    // Read while the dialog still exists, so it is closing with OK that wrote these texts, not the
    // destructor. Calculate was not pressed, so the formula is stored as typed rather than
    // normalised.
    EXPECT_EQ(Stored("Formula"), "(CH3)3COH");
    EXPECT_EQ(Stored("IntenLimit"), "0.01");
    dlg.reset();
    EXPECT_EQ(Stored("Formula"), "(CH3)3COH") << "the destructor stores the same again";
}

TEST_F(MainWindow, EnterOnAButtonPressesIt) {
    dlg.emplace();
    const int result = RunModal(*dlg, [&] {
        Control<QLineEdit>(IDC_FORMULA)->setText("H2O");
        QPushButton* calculate = Control<QPushButton>(IDC_CALCULATE);
        // With the focus on a button, Return must press that button; in the formula edit the same
        // key closes the window with IDOK.
        calculate->setFocus();
        QTest::keyClick(calculate, Qt::Key_Return);
        EXPECT_TRUE(dlg->Window()->isVisible()) << "Calculate does not close the window";
        EXPECT_EQ(dlg->GetDlgItemText(IDC_NORMFORMULA), "H2O");
        dlg->Window()->close();  // the close box
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(MainWindow, ARefusedFormulaIsStoredEmptyAndRefusedAgainAtTheNextStart) {
    dlg.emplace();
    RunModal(*dlg, [&] {
        // Xx is no formula the program accepts. The refusal empties the formula, and that empty
        // text is what the destructor stores.
        Control<QLineEdit>(IDC_FORMULA)->setText("Xx");
        QTest::mouseClick(Control<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
        dlg->Window()->close();
    });
    dlg.reset();
    EXPECT_EQ(Stored("Formula"), "");
    EXPECT_EQ(user.Texts(), std::vector<std::string>{"Bad Formula"});

    // Cleared so that the second start is judged by its own message alone.
    user.messages.clear();
    dlg.emplace();
    RunModal(*dlg, [&] {
        // The stored empty text is taken as a formula and refused by the start-up calculation; it
        // is not replaced by C6H6, which stands in when no usable text is stored.
        EXPECT_EQ(user.Texts(), std::vector<std::string>{"Bad Formula"})
            << "refused before the window shows";
        EXPECT_EQ(Control<QLineEdit>(IDC_FORMULA)->text(), "");
        dlg->EndDialog(IDCANCEL);
    });
}

TEST_F(MainWindow, StoredValuesThatCannotBeUsedAsTheyAre) {
    // The two entries read back from the INI file as a list, which has no single text to use.
    Store("Formula", QStringList{"C6H6", "H2O"});  // not a text at all: the default
    Store("IntenLimit", QString(40, '9'));         // longer than the limit edit takes
    dlg.emplace();
    EXPECT_EQ(dlg->m_strFormula, "C6H6");
    RunModal(*dlg, [&] {
        // All 40 characters stay although the edit takes no more than 28 by typing: the limit
        // binds the keyboard, while text set by the program is caught later, by the exchange.
        EXPECT_EQ(Control<QLineEdit>(IDC_INTENLIMIT)->text().size(), 40) << "shown whole";
        dlg->SendCommand(IDOK);  // the exchange refuses it and the window stays
        EXPECT_TRUE(dlg->Window()->isVisible());
        // A limit short enough lets the second OK through, which ends the modal run without adding
        // a message.
        Control<QLineEdit>(IDC_INTENLIMIT)->setText("0.1");
        dlg->SendCommand(IDOK);
    });
    // Once from the start-up calculation, twice from the refused OK (its own exchange, then
    // the dialog's OK operation's).
    EXPECT_EQ(user.Texts(), std::vector<std::string>(3, "Enter no more than 28 characters."));
    dlg.reset();
    EXPECT_EQ(Stored("IntenLimit"), "0.1");
}

TEST_F(MainWindow, ASettingsFileThatCannotBeWrittenDoesNotStopTheProgram) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    // The path treats a plain file as a folder, so creating the settings file fails whatever
    // rights the test runs with. It is set before the dialog is built, so that loading and storing
    // both meet it.
    app.App().Profile().UseFile(dir.filePath("blocker/tarnwick.ini").toStdString());
    dlg.emplace();
    const int result = RunModal(*dlg, [&] {
        Control<QLineEdit>(IDC_FORMULA)->setText("H2O");
        QTest::keyClick(Control<QLineEdit>(IDC_FORMULA), Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    // The destructor tries to store once more; this must get through the same failure without
    // ending the program.
    dlg.reset();
}

TEST_F(MainWindow, TheEditsRefuseTypingPastTheirLimits) {
    dlg.emplace();
    RunModal(*dlg, [&] {
        QLineEdit* formula = Control<QLineEdit>(IDC_FORMULA);
        // The program fills the edit exactly to its limit, so the next typed character is the
        // first one too many.
        formula->setText(QString(1024, 'C'));
        // Moves the cursor to the end and selects nothing; with text selected, the typed character
        // would replace it and the length would prove nothing.
        formula->end(false);
        QTest::keyClicks(formula, "H");
        EXPECT_EQ(formula->text().size(), 1024);
        QLineEdit* limit = Control<QLineEdit>(IDC_INTENLIMIT);
        limit->setText(QString(28, '1'));
        limit->end(false);
        QTest::keyClicks(limit, "2");
        EXPECT_EQ(limit->text().size(), 28);
        dlg->EndDialog(IDCANCEL);
    });
}

TEST_F(MainWindow, ResizingWidensTheListAndStretchesTheSpectrum) {
    dlg.emplace();
    RunModal(*dlg, [&] {
        CRect box;
        // The box as the template lays it out serves as the reference: its top has to stay the
        // same through the resizing.
        ASSERT_TRUE(dlg->GetItemRect(IDC_SPECTRUMAREA, box));
        EXPECT_EQ(dlg->m_rcSpectrum, box) << "the size message of creation changed nothing";
        CRect list;
        dlg->GetItemRect(IDC_RESULTLIST, list);

        dlg->Window()->resize(1000, 800);
        // A resize may take effect later, so this keeps processing events until the width arrives,
        // for five seconds at most.
        QTRY_COMPARE_WITH_TIMEOUT(dlg->Window()->width(), 1000, 5000);
        // The spectrum starts at x 10, reaches the full width of 1000 and ends 10 above the
        // bottom: 800 - 10 = 790.
        EXPECT_EQ(dlg->m_rcSpectrum, (CRect{10, box.top, 1000, 790}));
        CRect wider;
        dlg->GetItemRect(IDC_RESULTLIST, wider);
        // Of the list's four edges the right one alone moves, out to the window's width.
        EXPECT_EQ(wider, (CRect{list.left, list.top, 1000, list.bottom}));

        // A minimise reports a size of 0 by 0. Taken as a real size, it would put the spectrum's
        // right edge at 0 and its bottom at -10.
        dlg->OnSize(SIZE_MINIMIZED, 0, 0);  // a minimise is ignored
        EXPECT_EQ(dlg->m_rcSpectrum, (CRect{10, box.top, 1000, 790}));
        dlg->EndDialog(IDCANCEL);
    });
}

TEST_F(MainWindow, TheAboutBoxOpensFromTheButtonTheHelpKeyAndTheWindowMenu) {
    dlg.emplace();
    std::vector<QString> titles;
    RunModal(*dlg, [&] {
        QString title;
        // Each call comes before the action that opens the box. The click, the key and the command
        // return once the box is closed, so title is filled by the time it is pushed.
        CloseNextModal(&title);
        QTest::mouseClick(Control<QPushButton>(IDC_HELPBUTTON), Qt::LeftButton);
        titles.push_back(title);
        CloseNextModal(&title);
        QTest::keyClick(Control<QLineEdit>(IDC_FORMULA), Qt::Key_F1);
        titles.push_back(title);
        CloseNextModal(&title);
        dlg->OnSysCommand(IDM_ABOUTBOX, 0);
        titles.push_back(title);
        dlg->EndDialog(IDCANCEL);
    });
    EXPECT_EQ(titles, std::vector<QString>(3, "About Tarnwick"));
}

// The main window that notes its commands instead of carrying them out.
class CommandRecorder : public CCalculatorDlg {
public:
    // OK and Cancel still reach the real handler so that the window can close. Other commands are
    // noted and reported as handled, so no calculation, print or file dialog starts when a key is
    // tried.
    bool OnCommand(int id) override {
        if (id == IDOK || id == IDCANCEL) {
            return CCalculatorDlg::OnCommand(id);
        }
        commands.push_back(id);
        return true;
    }
    std::vector<int> commands;
};

TEST_F(MainWindow, TheCommandKeysWorkFromTheEditAndTheListAndTheButtonsNameThem) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        // Serves both as the command expected from the key and as the id of the button whose tip
        // names that key.
        int command;
        const char* tip;
    };
    const Case cases[] = {
        {Qt::Key_S, Qt::ControlModifier, IDC_SAVEAS, "SaveAs (Ctrl+S)"},
        {Qt::Key_P, Qt::ControlModifier, IDC_PRINT, "Print (Ctrl+P)"},
        {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, IDC_PRINTTABLE,
         "Print Table (Ctrl+Shift+P)"},
        {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, IDC_COPY, "Copy (Ctrl+Shift+C)"},
        {Qt::Key_F5, Qt::NoModifier, IDC_CALCULATE, "Calculate (F5)"},
        {Qt::Key_F1, Qt::NoModifier, IDC_HELPBUTTON, "HELP (F1)"},
    };
    // A local dialog of the derived class; the fixture's Control helper works on dlg, which is
    // empty here, so the controls are fetched through recorder.Window().
    CommandRecorder recorder;
    std::vector<int> expected;
    RunModal(recorder, [&] {
        // Window keys belong to the active window, as the user's window is when typed in.
        recorder.Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(recorder.Window()));
        QWidget* targets[] = {recorder.Window()->Control(IDC_FORMULA),
                              recorder.Window()->Control(IDC_RESULTLIST)};
        // Six keys from each of two focus targets make twelve commands. The edit and the list
        // handle some keys themselves, so a key swallowed by the focused widget would show up as a
        // missing command.
        for (QWidget* target : targets) {
            target->setFocus();
            for (const Case& c : cases) {
                QTest::keyClick(target, static_cast<Qt::Key>(c.key), c.modifiers);
                expected.push_back(c.command);
            }
        }
        for (const Case& c : cases) {
            EXPECT_EQ(recorder.Window()->Control(c.command)->toolTip(), c.tip);
        }
        recorder.EndDialog(IDCANCEL);
    });
    // Compares order and number as well, so a key that fires twice or triggers its neighbour, such
    // as Ctrl+P for Ctrl+Shift+P, fails too.
    EXPECT_EQ(recorder.commands, expected);
}

TEST_F(MainWindow, AltWithALetterTypesNothingAndCtrlCStaysTheEditsCopy) {
    dlg.emplace();
    QString typed;
    QString copied;
    RunModal(*dlg, [&] {
        auto* formula = Control<QLineEdit>(IDC_FORMULA);
        formula->setText("C6H6");
        formula->setFocus();
        formula->end(false);
        // The cursor is at the end with nothing selected, so a letter let through would give
        // C6H6x.
        QTest::keyClick(formula, Qt::Key_X, Qt::AltModifier);
        QTest::keyClick(formula, Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier);
        typed = formula->text();
        formula->selectAll();
        // Emptied first, so that the text found afterwards can come from this Ctrl+C alone. The
        // window's own copy command has Shift as well and must not take this key over.
        QApplication::clipboard()->clear();
        QTest::keyClick(formula, Qt::Key_C, Qt::ControlModifier);
        copied = QApplication::clipboard()->text();
        dlg->EndDialog(IDCANCEL);
    });
    EXPECT_EQ(typed, "C6H6");
    EXPECT_EQ(copied, "C6H6");
}

TEST_F(MainWindow, HeaderClicksSortAndTheSelectionTravelsWithItsRow) {
    dlg.emplace();
    RunModal(*dlg, [&] {
        QTableWidget* table = Control<QTableWidget>(IDC_RESULTLIST);
        // Selecting the second-highest peak gives the sorts a row to carry along; the list's own
        // item state must agree with the table's selection.
        table->selectRow(1);  // 79.050336
        EXPECT_EQ(dlg->m_listResults.GetItemState(1, LVIS_SELECTED), LVIS_SELECTED);

        QHeaderView* header = table->horizontalHeader();
        // Clicks five pixels inside the section, in the header viewport's coordinates, so the real
        // mouse path from header to sort is exercised.
        const auto clickHeader = [&](int column) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 5, 5));
        };
        const int paintsAsked = dlg->InvalidationCount();
        clickHeader(1);  // by intensity, ascending
        EXPECT_GT(dlg->InvalidationCount(), paintsAsked) << "the spectrum is drawn anew";
        EXPECT_EQ(table->item(0, 1)->text(), "0.000000");
        // Seven rows in ascending intensity put the strongest peak, 78.046950, last, at index 6.
        EXPECT_EQ(table->item(6, 0)->text(), "78.046950");
        HeaderItem item;
        dlg->m_listResults.GetHeaderItem(1, item);
        EXPECT_EQ(item.bitmap, IDB_SORT_UP);
        clickHeader(1);  // the same column again: descending
        dlg->m_listResults.GetHeaderItem(1, item);
        EXPECT_EQ(item.bitmap, IDB_SORT_DOWN);
        // Descending, 78.046950 leads and 79.050336 follows at index 1. Both selection checks look
        // at that row, since Qt's selection and the list's own state could drift apart.
        EXPECT_EQ(table->item(1, 0)->text(), "79.050336");
        EXPECT_TRUE(table->selectionModel()->isRowSelected(1, {}));
        EXPECT_EQ(dlg->m_listResults.GetItemState(1, LVIS_SELECTED), LVIS_SELECTED);

        // Another column starts ascending whatever the last direction was, so the lowest mass
        // comes first.
        clickHeader(0);
        EXPECT_EQ(dlg->m_listResults.m_nSortColumn, 0);
        EXPECT_EQ(table->item(0, 0)->text(), "78.046950");
        EXPECT_TRUE(table->selectionModel()->isRowSelected(1, {}))
            << "79.050336 is the second row again, still selected";
        dlg->EndDialog(IDCANCEL);
    });
}

TEST_F(MainWindow, TabStopsOnceAtTheListAndGoesOnToTheButtons) {
    dlg.emplace();
    RunModal(*dlg, [&] {
        QWidget* window = dlg->Window();
        std::vector<QWidget*> visited{window->focusWidget()};
        // Three presses must leave the list after one stop. Were Tab to step through the table's
        // cells, the list would show up twice in visited.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            visited.push_back(window->focusWidget());
        }
        EXPECT_EQ(visited,
                  (std::vector<QWidget*>{
                      Control<QLineEdit>(IDC_FORMULA), Control<QTableWidget>(IDC_RESULTLIST),
                      Control<QPushButton>(IDC_CALCULATE), Control<QPushButton>(IDC_PRINT)}));
        dlg->EndDialog(IDCANCEL);
    });
}

// Millions of atoms: far longer than the half second after which progress shows.
constexpr const char* kLongFormula = "C2000000";

TEST_F(MainWindow, ALongCalculationShowsProgressAndCancelLeavesAnEmptyList) {
    dlg.emplace();
    bool progressShown = false;
    RunModal(*dlg, [&] {
        Control<QLineEdit>(IDC_FORMULA)->setText(kLongFormula);
        // Set before the click, because the click returns only when the calculation is over. The
        // timer can still fire in between since a long calculation processes events, and 1500 ms
        // is well past the half second after which progress shows.
        QTimer::singleShot(1500, [&] {
            auto* progress = dlg->Window()->findChild<QProgressDialog*>();
            ASSERT_NE(progress, nullptr);
            progressShown = progress->isVisible();
            progress->cancel();
        });
        QTest::mouseClick(Control<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
        // Cancelling drops the result altogether: no partial rows remain, and the main window
        // stays open.
        EXPECT_EQ(dlg->m_listResults.GetItemCount(), 0);
        EXPECT_TRUE(dlg->Window()->isVisible());
        dlg->EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(progressShown);
}

// Keys typed at the window, as the window system delivers them (a modal box blocks them).
void TypeAtWindow(QWidget* window, const QString& text) {
    // Sends the key to the native window instead of a widget, so Qt applies modal blocking and
    // picks the focused widget as it does for a user. A key sent straight to the edit would arrive
    // even with a box in the way. The text must be Latin-1.
    for (const QChar c : text) {
        QTest::keyClick(window->windowHandle(), c.toLatin1());
    }
}

TEST_F(MainWindow, AfterALongCalculationTheFocusIsBackAndTypingArrivesAtOnce) {
    dlg.emplace();
    RunModal(*dlg, [&] {
        QLineEdit* formula = Control<QLineEdit>(IDC_FORMULA);
        formula->setText(kLongFormula);
        formula->setFocus();
        bool progressShown = false;
        QTimer::singleShot(1500, [&] {
            auto* progress = dlg->Window()->findChild<QProgressDialog*>();
            ASSERT_NE(progress, nullptr);
            progressShown = progress->isVisible();
            EXPECT_EQ(progress->windowTitle(), QString::fromStdString(app.App().AppName()));
            progress->cancel();
        });
        // Sent as a command because a click on the button could move the focus by itself. It
        // returns after the cancelled calculation, when the focus must be back in the edit.
        dlg->SendCommand(IDC_CALCULATE);
        EXPECT_TRUE(progressShown);
        EXPECT_EQ(dlg->Window()->focusWidget(), formula);

        formula->setText("H2");
        dlg->SendCommand(IDC_CALCULATE);  // short: no progress of its own
        // Gives a progress box that was left behind the chance to show itself before the checks
        // look for one.
        QTest::qWait(100);
        EXPECT_EQ(QApplication::activeModalWidget(), dlg->Window()) << "no progress left up";
        EXPECT_EQ(dlg->Window()->findChild<QProgressDialog*>(), nullptr)
            << "none kept to show itself later";
        EXPECT_EQ(dlg->Window()->focusWidget(), formula);
        // The O lands after H2 only if no box blocks the window and the edit has the focus with
        // its cursor at the end.
        TypeAtWindow(dlg->Window(), "O");
        EXPECT_EQ(formula->text(), "H2O");
        dlg->EndDialog(IDCANCEL);
    });
}

TEST_F(MainWindow, ClosingTheWindowDuringALongCalculationEndsIt) {
    dlg.emplace();
    const int result = RunModal(*dlg, [&] {
        Control<QLineEdit>(IDC_FORMULA)->setText(kLongFormula);
        // 200 ms falls inside the calculation but before the progress box is due, so the close
        // reaches the main window itself.
        QTimer::singleShot(200, [&] { dlg->Window()->close(); });
        QTest::mouseClick(Control<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg->m_listResults.GetItemCount(), 0);
    // Ending the calculation this way is no error, so the user is told nothing.
    EXPECT_TRUE(user.messages.empty());
    dlg.reset();
    // Unlike a refused formula, which is stored empty, the formula of an interrupted calculation
    // is kept as typed.
    EXPECT_EQ(Stored("Formula"), "C2000000");
}

}  // namespace
