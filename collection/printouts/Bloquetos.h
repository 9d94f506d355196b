#pragma once
// The pre-printed boleto forms of seven banks on a dot-matrix printer (Blq0001, Blq0104,
// Blq0399, Blq0237, Blq0041, Blq0353, Blq0356): one text layout each, 32 lines by 120 columns
// at eight lines per inch, reading the print form's datasets positioned by ImprimeBloqueto.
// Fields are named by their dataset: "Dup.Vencimento", "Conta.Aceite", "Cliente.RazaoSocial".
#include "platform/print/DataSetLayoutSource.h"
#include "platform/print/TextLayout.h"

#include <memory>

namespace cv::collection::printouts {

class TForm_Blq;

// The record of the forms: the duplicata, the account and the payer of the print form.
class FonteDoBloqueto : public print::layout::LayoutSource {
public:
    explicit FonteDoBloqueto(TForm_Blq &form);
    ~FonteDoBloqueto() override;

    QString text(const QString &field) const override;
    double number(const QString &field) const override;
    bool isNull(const QString &field) const override;
    int rowCount(const QString &) const override { return 0; }
    QString rowText(const QString &, int, const QString &) const override { return QString(); }
    double rowNumber(const QString &, int, const QString &) const override { return 0; }
    bool predicate(const QString &name) const override;
    QStringList lookup(const QString &) const override { return {}; }

private:
    std::pair<const print::layout::DataSetLayoutSource *, QString> onde(const QString &field) const;
    std::unique_ptr<print::layout::DataSetLayoutSource> m_dup, m_conta, m_cliente;
};

// The form of the bank's three-digit code, or null for a bank without one.
const print::layout::TextLayout *LayoutDoBloqueto(const QString &banco);

const print::layout::TextLayout &Blq0001();
const print::layout::TextLayout &Blq0104();
const print::layout::TextLayout &Blq0399();
const print::layout::TextLayout &Blq0237();
const print::layout::TextLayout &Blq0041();
const print::layout::TextLayout &Blq0353();
const print::layout::TextLayout &Blq0356();

// Prints the form of the bank on the print form's rows; true when the page went out. After a
// printed Blq0356 the invoice is marked "FATURA IMPRESSA" by the billing server's
// FaturaImpressa; its refusal reaches the caller.
bool ImprimeBlq(const QString &banco, TForm_Blq &form);

} // namespace cv::collection::printouts
