#pragma once
// The written cheques printed on the banks' pre-printed forms (17 cpi, 8 lines per inch, 24 lines
// by 123 columns, Epson, no preview, one job per cheque). The layout is chosen by the first three
// characters of the account's bank; each is a row of positions of one shared set of cells. A
// cheque is marked "CHEQUE IMPRESSO" only after its job went out, by the server's
// MarcaChequeImpresso (state and a "SISTEMA" history line in one transaction); a bank without a
// layout prints nothing, is told and stays as it was.

#include "platform/print/TextLayout.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { struct TConfig; }

namespace cv::finance::cheques {

// The amount in words on the cheque's two lines of 95: the words lose every "*" and their blanks
// at the ends; longer than 95 they break at 94 and the rest is filled with "*" to 95; otherwise
// line 1 is filled to `largura1` (95, or 90 on the layout that says so) and line 2 is 95 "*".
std::pair<QString, QString> linhasDoExtenso(const QString &palavras, int largura1 = 95);

// One cheque as it prints.
struct ChequeImpresso {
    double valor = 0;
    QString portador;
    QString conta;        // CodigoDaConta
    qint64 numero = 0;
    QDate data;           // DataDeLancamento
    QDate bomPara;        // Vencimento
};

// The layout of the bank code on this installation; none for a bank without one (and for "237"
// in the PORVENDIL installation).
std::optional<print::layout::TextLayout> layoutDoCheque(const QString &banco, bool porvendil);

// The record a cheque layout reads: Valor, Extenso1, Extenso2, Portador, Cidade, Data, BomPara and
// the predicate "BomParaPosterior".
class FonteDoCheque : public print::layout::LayoutSource {
public:
    FonteDoCheque(const ChequeImpresso &c, const QString &cidade, int largura1);
    QString text(const QString &field) const override;
    double number(const QString &field) const override;
    bool isNull(const QString &field) const override;
    int rowCount(const QString &) const override { return 0; }
    QString rowText(const QString &, int, const QString &) const override { return {}; }
    double rowNumber(const QString &, int, const QString &) const override { return 0; }
    bool predicate(const QString &name) const override;
    QStringList lookup(const QString &) const override { return {}; }

private:
    ChequeImpresso m_cheque;
    QString m_cidade, m_extenso1, m_extenso2;
};

// The job of one cheque: 17 cpi, Epson, 8 lines per inch, 24 by 123, no preview, no port test.
print::TextSettings ajustesDoCheque();

// Prints the cheque's layout on the open job; false when the bank has no layout.
bool ImprimeLayoutDoCheque(print::TextJob &job, const QString &banco, const ChequeImpresso &c, const shell::TConfig &config);

// ImprimeCheques of the issue screen over the financial broker.
class ImpressaoDeCheque {
public:
    explicit ImpressaoDeCheque(remote::ConnectionBroker *faturamento);

    // With `lista` every row whose Selecionado is set, in list order, each with its own values
    // (the list's Situacao follows); without it the one cheque given. Returns how many cheques were
    // printed and marked.
    int ImprimeCheques(const QString &portador, const QString &conta, data::ClientDataSet *lista, const QDate &bomPara,
                       const QDate &data, qint64 numero, double valor);

    // The pause between two cheques' jobs (the printer's spooler takes each job whole).
    int pausaEntreChequesMs = 1000;
    // The first three characters of the account's trimmed Banco.
    std::function<QString(const QString &conta)> bancoDaConta;

private:
    bool marca(const QString &conta, qint64 numero);
    remote::ConnectionBroker *m_faturamento;
};

} // namespace cv::finance::cheques
