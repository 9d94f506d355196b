#pragma once
// "RPA - Recibo de Pagamento de Autonomo": the receipt as a page report (layout code "9999"),
// from the print data holder: the session's company and the receipt, one line per movement
// entry the receipt took with its debit and credit, the two totals, the receipt text with the
// amount in words and the signature block, and in the page footer the bills carried under the
// receipt two per line. No logo is printed.

#include "contracts/rpa/ImpressaoRPA.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <memory>

namespace cv::print { class Report; class RowSource; }

namespace cv::contracts::rpa {

// One bill of the footer: its number and the party the goods go to.
struct ConhecimentoDoRPA {
    QString conhecimento, nome, cidade, uf;
    bool temRedespacho = false;
    QString nomeRedespacho, cidadeRedespacho, ufRedespacho;
};
// The footer memo: heading, a rule, two bills per line (the redispatch party when there is
// one), a rule.
QStringList memorandoDoRPA(const QList<ConhecimentoDoRPA> &conhecimentos);

class TForm_ImpRPANovoZanquesa : public QObject {
    Q_OBJECT
public:
    TForm_ImpRPANovoZanquesa(TForm_ImpressaoRPA &dados, const shell::TConfig &config);
    ~TForm_ImpRPANovoZanquesa() override;

    std::unique_ptr<print::Report> QuickRep_Relatorio;
    double totalDebito() const { return m_debito; }
    double totalCredito() const { return m_credito; }

    // Previews (telling whether it was printed from the preview) or prints; copies back to 1.
    ResultadoDaImpressaoRPA imprime(bool previa);

private:
    TForm_ImpressaoRPA &m_dados;
    std::unique_ptr<print::RowSource> m_linhas;
    QDate m_impressoEm;
    double m_debito = 0, m_credito = 0;
};

} // namespace cv::contracts::rpa
