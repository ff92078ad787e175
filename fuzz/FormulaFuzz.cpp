// libFuzzer target: any text a user can type or paste into the formula edit, through
// expansion, validation and the masses.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "app/CCalculatorDlg.h"
#include "platform/CUserServices.h"

namespace {

// Nobody to answer message boxes: they are counted and closed.
class SilentUserServices final : public CUserServices {
public:
    int MessageBox(const std::string&, const std::string&, unsigned) override {
        ++shown;
        return IDOK;
    }
    bool GetSaveFileName(const SaveFileRequest&, std::string&) override { return false; }
    bool SetClipboardText(const std::string&) override { return false; }
    bool SetClipboardPicture(const std::string&, const std::string&) override { return false; }
    std::unique_ptr<CPrinterDC> PrintDialog(const PrintDialogRequest&) override { return nullptr; }
    bool FontDialog(LOGFONT&, int&) override { return false; }
    int shown = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1024) {
        return -1;  // the edit holds no more
    }
    SilentUserServices user;
    CUserServices::Scope scope(user);
    CCalculatorDlg dlg;
    dlg.m_strFormula.assign(reinterpret_cast<const char*>(data), size);
    dlg.ExpandFormula();

    std::strncpy(dlg.m_szFormula, dlg.m_strFormula.c_str(), 80);
    dlg.m_szFormula[80] = '\0';
    dlg.m_composition.nEntries = 0;
    if (dlg.ParseFormula(dlg.m_szFormula) != 0) {
        dlg.ShowMasses();
    }
    return 0;
}
